#pragma once
#include <string>

#include "platform/db/Database.h"
#include "platform/db/datasets/FieldType.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"

namespace vorda::frame_parametros {

// The holder of the parameters library's connections: a form that is never shown. Every query
// of the library runs on DBXConnection, a session of the library's own on the host's database,
// which DBSyncXE opens with the host's credentials. The second connection stays closed: it serves
// an offline point-of-sale mode that nothing in this library switches on.
class TGlobal_Library : public ui::Form {
public:
    explicit TGlobal_Library(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);
    void Loaded() override;

    ui::DatabaseComponent* DBXConnection = nullptr;
    ui::DatabaseComponent* SQLconectionThreads = nullptr;
    bool FePDVOFFLine = false;

    void FormCreate(ui::Component* Sender);
    // Prepares a session that has just connected: role, NLS settings, company of "DEFAULT COMPANY".
    void DBXConnectionAfterConnect(db::Database& Sender);
    // Fills the second connection's parameters before it connects.
    void SQLconectionThreadsBeforeConnect(db::Database& Sender);
    void SQLconectionThreadsAfterConnect(db::Database& Sender);

    void SetEmpresa(double codigo_empresa);
    // Appends a message to the day's log file in the folder "LogPDV" beside the host program.
    void SaveLog(const std::string& Mensagem, const std::string& Nome);
};

// The field types that the library's queries receive, by declared precision and scale; Unknown
// leaves a declaration to the platform's own mapping.
db::FieldType TipoDoCampoOracle(const db::DeclaredType& declarado);

extern TGlobal_Library* Global_Library;

// The connection of Global_Library; fails when the holder does not exist (before the library's
// start or after LibExit).
db::Database& ConexaoDaBiblioteca();

}  // namespace vorda::frame_parametros
