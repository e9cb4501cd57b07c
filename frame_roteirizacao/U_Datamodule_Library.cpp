/*
 * Sets up the database session and the grid translation that the library's forms share. When the
 * module is created, it looks for the translation file beside the host's executable and activates
 * the localizer if the file is there. The session and company work is passed on to the frame_comum
 * routines, both after a connection and when SetEmpresa changes the company.
 */
#include "frame_roteirizacao/U_Datamodule_Library.h"

#include <system_error>

#include "frame_comum/RotinasComuns.h"
#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// Fallback handed to EmpresaPadrao together with the connection's parameters.
constexpr double kEmpresaPadrao = 1;

}  // namespace

std::filesystem::path PastaDoProgramaHost()
{
    std::error_code erro;
    // The error_code overload does not throw when the link cannot be read; the result is then an
    // empty path, and DataModuleCreate looks for the file relative to the current directory.
    const auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path{} : programa.parent_path();
}

TDataModule_Library::TDataModule_Library(ui::Component* owner) : ui::DataModule(owner) {}

void TDataModule_Library::Publish(ui::Publisher& p)
{
    p.UsesClass(i18n::LangDispatcher::StaticInfo());
    p.UsesClass(i18n::Localizer::StaticInfo());
    p.Resource(Formulario("U_Datamodule_Library.form"));
    p.Field("Database1", &TDataModule_Library::Database1);
    p.Field("siLangDispatcher_Main", &TDataModule_Library::siLangDispatcher_Main);
    p.Field("cxLocalizer", &TDataModule_Library::cxLocalizer);
    p.Handler("DataModuleCreate", &TDataModule_Library::DataModuleCreate);
    p.Handler("Database1AfterConnect", &TDataModule_Library::Database1AfterConnect);
}

void TDataModule_Library::DataModuleCreate(ui::Component*)
{
    const auto arquivo = PastaDoProgramaHost() / kArquivoTraducaoGrid;
    std::error_code erro;
    // With the error_code overload, a failed check also gives false, so a missing or unreachable
    // file just leaves the localizer unconfigured and does not stop the module's creation.
    if (!std::filesystem::exists(arquivo, erro)) return;
    cxLocalizer->SetFileName(arquivo.string());
    cxLocalizer->SetLanguageIndex(1);
    cxLocalizer->SetActive(true);
}

void TDataModule_Library::Database1AfterConnect(db::Database& Sender)
{
    frame_comum::PreparaSessao(Sender, frame_comum::EmpresaPadrao(Sender.Params, kEmpresaPadrao));
}

// Needs Database1 to be bound already, since the pointer is dereferenced unchecked.
void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    frame_comum::SelecionaEmpresa(*Database1, codigo_empresa);
}

}  // namespace vorda::frame_roteirizacao
