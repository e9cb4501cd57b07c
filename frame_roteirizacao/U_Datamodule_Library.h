#pragma once
#include <filesystem>

#include "platform/i18n/LangDispatcher.h"
#include "platform/i18n/Localizer.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"

namespace vorda::frame_roteirizacao {

// The routing library's one data module: the database "Data_Base" through which every query of
// the library runs (attached to the host's own session by DBSync), the interface language and the
// localizer of the grid components.
class TDataModule_Library : public ui::DataModule {
public:
    explicit TDataModule_Library(ui::Component* owner);
    static void Publish(ui::Publisher& p);

    ui::DatabaseComponent* Database1 = nullptr;             // "Data_Base"
    i18n::LangDispatcher* siLangDispatcher_Main = nullptr;  // 1 Portuguese, 2 Spanish, 3 English
    i18n::Localizer* cxLocalizer = nullptr;

    void DataModuleCreate(ui::Component* Sender);
    // Runs when Database1 connects from its own parameters (never when the host's handle is
    // attached): the role, the NLS settings and the company of "DEFAULT COMPANY" (1 by default).
    void Database1AfterConnect(db::Database& Sender);
    // Selects the company that the session works for.
    void SetEmpresa(double codigo_empresa);
};

extern TDataModule_Library* DataModule_Library;

// The grid components' translation file, beside the host program.
inline constexpr const char* kArquivoTraducaoGrid = "traducaodevexpress.ini";

// The folder of the host program's executable (the process's, not the library's).
std::filesystem::path PastaDoProgramaHost();

}  // namespace vorda::frame_roteirizacao
