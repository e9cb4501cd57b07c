// The save of a company row with every switch on: the editor's save (the 68 rules with their
// look-ups, the job statements and the apply, in one transaction) against running the same
// statements through the raw SQLite API (each prepared, stepped to its end and finalized, in a
// transaction that is rolled back so that every round starts from the same jobs). The statements
// are those the save runs, recorded from one save; those a host procedure runs inside a call are
// left to the call, and the transaction's own statements to the replay. The two sides run by turns
// (bench/ByTurns.h).

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "host/HostSession.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedUser.h"

#include <sqlite3.h>

#include "bench/ByTurns.h"
#include "bench/EmpresaCompleta.h"
#include "bench/RawSqlite.h"
#include "bench/RecordedStatements.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
constexpr int kPairs = 9;
constexpr int kSaves = 20;

}  // namespace

int main()
{
    host::Connection connection = host::CreateHostDatabase(":memory:");
    sqlite3* db = connection.get();
    host::CreateAccount(db, {"BENCH", "senha-do-bench", {}, true, {}, 1000});
    Exec(db, kEmpresa);
    host::HostSession session(std::move(connection), "BENCH");

    frame_parametros::Application().CreateForm(frame_parametros::Global_Library);
    frame_parametros::Global_Library->DBXConnection->AttachHandle(session.Handle());
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    frame_parametros::Application().CreateForm(parametros_venda::F_ParametrosVenda);
    parametros_venda::TF_ParametrosVenda& lista = *parametros_venda::F_ParametrosVenda;
    lista.Show();
    auto* editor =
        ui::Create<parametros_venda::TF_ParametrosVendaDetalhe>(&lista, &parametros_venda::F_ParametrosVendaDetalhe);
    // The editor's save as its save button runs it, without the window.
    editor->MainTable = lista.MainTable;
    lista.Q_ObservacaoBloqueioDevolucao->Open();

    const auto grava = [&] {
        lista.MainTable->Edit();
        lista.MainTable->FieldByName("PERCENTUAL_LIMITE_TROCA").SetAsFloat(7);
        editor->Grava();
    };
    grava();  // the first save creates the jobs; the later ones keep them and renew the exposure job
    std::vector<std::string> comandos;
    {
        StatementRecorder gravador(session.Handle());
        grava();
        comandos = gravador.Statements();
    }
    const std::string jobs = [&] {
        db::Query q(frame_parametros::Global_Library->DBXConnection);
        q.SQL.Add("SELECT COUNT(*) N FROM DBA_JOBS");
        q.Open();
        return q.Fields(0).AsString();
    }();

    double checksum = 0;
    const Comparison gravacao = ByTurns(
        kPairs,
        [&] {
            return CpuTime([&] {
                for (int i = 0; i < kSaves; ++i) checksum += Replay(session.Handle(), comandos);
            });
        },
        [&] {
            return CpuTime([&] {
                for (int i = 0; i < kSaves; ++i) grava();
            });
        },
        3);
    const std::string what =
        "save with every switch on (" + std::to_string(comandos.size()) + " statements, " + jobs + " jobs), per save";
    Print(what.c_str(), gravacao, kSaves);
    std::printf("(checksum %.0f)\n", checksum);
    ui::Free(editor);
    frame_parametros::Application().FreeInOrder(parametros_venda::F_ParametrosVenda, frame_parametros::Global_Library);
    return 0;
}
