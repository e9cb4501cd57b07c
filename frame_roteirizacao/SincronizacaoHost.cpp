#include "frame_roteirizacao/SincronizacaoHost.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "frame_roteirizacao/U_Erro.h"

namespace vorda::frame_roteirizacao {
namespace {

TDataModule_Library& ModuloDeDados()
{
    if (!DataModule_Library) throw std::logic_error("DataModule_Library does not exist (LibExit ran)");
    return *DataModule_Library;
}

// The whole number of the text, or `padrao` when the text is not one.
int InteiroOuPadrao(const std::string& texto, int padrao)
{
    int valor = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return erro == std::errc{} && fim == texto.data() + texto.size() && !texto.empty() ? valor : padrao;
}

void InstalaTratadorDeExcecoes()
{
    // The hook goes when the error dialog goes (LibExit), so nothing calls into a freed dialog.
    if (TF_Erro* erro = F_Erro)
        Application().SetOnException(
            [erro](ui::Component* Sender, const std::exception& E) { erro->Translate(Sender, E); }, erro);
    else
        Application().ClearOnException();
}

}  // namespace

void SincronizaComHost(sqlite3* handle)
{
    // The library has no window of its own to create: the application object needs none.
    InstalaTratadorDeExcecoes();
    db::Database& banco = *ModuloDeDados().Database1;
    banco.CloseDatasets();
    banco.Close();
    banco.AttachHandle(handle);
    const std::string parametros = LeParametrosSessao();
    banco.Detach();
    banco.Params.SetText(parametros);
    banco.AttachHandle(handle);
    ModuloDeDados().siLangDispatcher_Main->SetActiveLanguage(InteiroOuPadrao(banco.Params.Values("LANGUAGE"), 1));
}

}  // namespace vorda::frame_roteirizacao
