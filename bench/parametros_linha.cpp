// The company parameter row: opening the list's MainTable on one company through Query against the
// same statement prepared once and read column by column through the raw SQLite API; creating
// and showing the parameter editor on that row (the scripted user closes it at once) against the
// raw read of the row and of the editor's own queries; and the user's path through the editor:
// "Alterar" on the list against the raw read of the row (no goal: it shows the row's share) and
// against every statement the open ran, replayed raw, each prepared as it runs (the editor keeps
// its statements prepared from one open to the next, so this is no floor), "Gravar" against the
// statements the save ran, replayed raw. The sides run by turns (bench/ByTurns.h).

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "host/HostSession.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/linha/LinhaParametros.h"
#include "platform/db/Query.h"
#include "platform/db/oracle/OracleAdapter.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ScriptedUser.h"

#include <sqlite3.h>

#include "bench/ByTurns.h"
#include "bench/EmpresaCompleta.h"
#include "bench/RawSqlite.h"
#include "bench/RecordedStatements.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
constexpr int kPairs = 9;
constexpr int kTimes = 20;  // opens or saves of one sample

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Every statement of the Oracle text prepared once, each run stepped to its end and every column read.
class Raw {
public:
    Raw(sqlite3* db, const std::vector<std::string>& oracle)
    {
        for (const std::string& o : oracle) {
            sqlite3_stmt* stmt = nullptr;
            const std::string sql = db::TranslateOracle(o).statements.at(0);
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
                throw std::runtime_error(sqlite3_errmsg(db));
            stmts_.push_back(stmt);
        }
    }
    ~Raw()
    {
        for (sqlite3_stmt* s : stmts_) sqlite3_finalize(s);
    }
    double Read()
    {
        double checksum = 0;
        for (sqlite3_stmt* stmt : stmts_) {
            for (int p = 1; p <= sqlite3_bind_parameter_count(stmt); ++p) sqlite3_bind_double(stmt, p, 1);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                        checksum += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c))).size();
                    else
                        checksum += sqlite3_column_double(stmt, c);
                }
            sqlite3_reset(stmt);
        }
        return checksum;
    }

private:
    std::vector<sqlite3_stmt*> stmts_;
};

// The user's path through the editor, as examples/parametros-altera.vscript plays it: "Alterar"
// on the list opens the editor on the row (timed until the editor is the user's), and the user
// closes it; or, in the editor, the user types the exchange limit and presses "Gravar", which
// saves and closes the editor (timed until the editor hides; the list reloads after).
class UserPath {
public:
    UserPath(ui::ScriptedUser& user, sqlite3* db) : user_(user), db_(db) {}

    double Opens(int times)
    {
        double spent = 0;
        for (int i = 0; i < times; ++i)
            Open([this] { start_ = CpuSeconds(); }, [this, &spent] { spent += CpuSeconds() - start_; });
        return spent;
    }

    // The statements that one open runs, from the press of "Alterar" until the editor is the user's.
    std::vector<std::string> OpenStatements()
    {
        std::optional<StatementRecorder> recorder;
        std::vector<std::string> statements;
        Open([&] { recorder.emplace(db_); },
             [&] {
                 statements = recorder->Statements();
                 recorder.reset();
             });
        return statements;
    }

    double Saves(int times)
    {
        double spent = 0;
        for (int i = 0; i < times; ++i)
            Save([this] { start_ = CpuSeconds(); }, [this, &spent] { spent += CpuSeconds() - start_; });
        return spent;
    }

    // The statements of one save; of a second one, since the first save creates the row's jobs
    // and the later ones keep them.
    std::vector<std::string> SaveStatements()
    {
        Saves(1);
        std::optional<StatementRecorder> recorder;
        std::vector<std::string> statements;
        Save([&] { recorder.emplace(db_); },
             [&] {
                 statements = recorder->Statements();
                 recorder.reset();
             });
        return statements;
    }

private:
    // One open: `pressed` just before the press of "Alterar", `shown` once the editor is the user's.
    void Open(std::function<void()> pressed, std::function<void()> shown)
    {
        user_.Do(
            "presses Alterar", [&](ui::Form&) { pressed(); }, "F_ParametrosVenda");
        user_.Click("F_ParametrosVenda.btnAltera");
        user_.Do("sees the editor", [&](ui::Form&) { shown(); });
        user_.CloseForm();
        user_.RunPending();
    }

    // One save: `pressed` just before the press of "Gravar", `hidden` once the editor hides.
    void Save(std::function<void()> pressed, std::function<void()> hidden)
    {
        user_.Click("F_ParametrosVenda.btnAltera").Type("DBEdit4", std::to_string(5 + ++saves_ % 2));
        user_.Do("presses Gravar", [&](ui::Form& editor) {
            editor.OnHide = [shown = editor.OnHide, &hidden](ui::Component* sender) {
                if (shown) shown(sender);
                hidden();
            };
            pressed();
        });
        user_.Click("B_Grava");
        user_.RunPending();
    }

    ui::ScriptedUser& user_;
    sqlite3* db_;
    double start_ = 0;
    int saves_ = 0;
};

}  // namespace

int main()
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    host::Connection connection = host::CreateHostDatabase(":memory:");
    sqlite3* db = connection.get();
    host::CreateAccount(db, {"BENCH", "senha-do-bench", {}, true, {}, 1000});
    Exec(db, kEmpresa);
    // The window's save also checks the CT-e categories, which the saved row leaves out; with the
    // integration off the editor clears its columns when it shows the row.
    Exec(db, R"(UPDATE "VORDA_VEN.PARAMETROS" SET ATIVAR_INTEGRACAO_MULTI_CTE = 0, CODIGO_FILIAL_INTEG_MULTI_CTE = NULL,
                                               ID_INTEGRACAO_API_MULTI_CTE = NULL)");

    host::HostSession session(std::move(connection), "BENCH");

    frame_parametros::Application().CreateForm(frame_parametros::Global_Library);
    frame_parametros::Global_Library->DBXConnection->AttachHandle(session.Handle());
    ui::ScriptedUser user;
    user.AnswerEveryBox(ui::mrOk);
    ui::ScopedUser scoped{user};
    frame_parametros::Application().CreateForm(parametros_venda::F_ParametrosVenda);
    parametros_venda::TF_ParametrosVenda& lista = *parametros_venda::F_ParametrosVenda;
    lista.Show();

    const std::vector<std::string> linha{Joined(parametros_venda::ComandoDaLinha())};
    Raw rawLinha(session.Handle(), linha);
    double checksum = 0;
    const auto rawReads = [&](Raw& raw) {
        return [&] {
            return CpuTime([&] {
                for (int i = 0; i < kTimes; ++i) checksum += raw.Read();
            });
        };
    };
    Print("MainTable open, per open",
          ByTurns(
              kPairs, rawReads(rawLinha),
              [&] {
                  return CpuTime([&] {
                      for (int i = 0; i < kTimes; ++i) {
                          lista.MainTable->Close();
                          lista.MainTable->Open();
                      }
                  });
              },
              1.5),
          kTimes);
    if (lista.MainTable->RecordCount() != 1)
        std::printf("warning: the list holds %d rows\n", lista.MainTable->RecordCount());

    std::vector<std::string> doEditor = linha;
    for (const char* sql :
         {"select * from vorda_ven.parametros where codigo_empresa = :codigo_empresa",
          "SELECT P.CODIGO_EMPRESA, P.ID_SETOR_INDUSTRIA, P.ID_MOTIVO_BLOQUEIO, P.OBSERVACAO FROM "
          "VORDA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
          "select codigo_empresa, razao_social nome, '('||to_char(codigo_empresa,'09')||') '||razao_social "
          "razao_social from vorda_fis.empresa where VORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1 order by "
          "empresa.razao_social",
          "SELECT PERMITE_ENDERECAR_CAMARA FROM VORDA_PCP.PARAMETRO_BALANCA WHERE ESTACAO = :P_ESTACAO AND "
          "CODIGO_EMPRESA = :CODIGO_EMPRESA"})
        doEditor.emplace_back(sql);
    // The company's detail lists and permission lists that the show opens, as the form gives them.
    {
        auto* modelo = ui::Create<parametros_venda::TF_ParametrosVendaDetalhe>(&lista);
        for (const char* nome : {"Q_PermissaoUsuario",
                                 "Q_AnaliseCredito",
                                 "Q_PermissoesControleVida",
                                 "Q_Permissao_Agente",
                                 "Q_Certificado_Inspecao",
                                 "Q_NFE_Contingencia",
                                 "Q_Autorizacao_Download_XML",
                                 "QParametroUsuarioCobranca",
                                 "Q_ExcecaoPorAgenteVendas",
                                 "Q_CancelamentoRomaneio",
                                 "Q_RemocaoPedido",
                                 "Q_LayoutIntegracao",
                                 "Q_LayoutIntegracaoMonitoramento",
                                 "Q_TipoMonitoramento",
                                 "Q_LayoutEtiqueta",
                                 "Q_LayoutEtiquetaClienteOsso",
                                 "Q_LayoutEtiquetaPesagemPallet",
                                 "Q_AutoTexto",
                                 "Q_TipoMovimentacao",
                                 "Q_Camaras",
                                 "Q_Layout",
                                 "Q_ExcecoesExpedicao",
                                 "Q_ModalidadePadrao",
                                 "Q_ModalidadeFrete",
                                 "Q_EntidadeConsultaSefaz",
                                 "QryCategoriasHabilitadas",
                                 "Q_ClientesSafeTrace",
                                 "Q_UsuarioFormaExpedicao",
                                 "Q_ExcecoesUsuarioPedidos",
                                 "Q_ExcecoesUsuarioDataEntrega"})
            doEditor.push_back(modelo->Find<ui::QueryComponent>(nome).SQL.Text());
        ui::Free(modelo);
    }
    Raw rawEditor(session.Handle(), doEditor);
    Print("editor create and show on the row (its own queries as raw), per show",
          ByTurns(
              kPairs, rawReads(rawEditor),
              [&] {
                  return CpuTime([&] {
                      for (int i = 0; i < kTimes; ++i) {
                          user.CloseForm();
                          auto* e = ui::Create<parametros_venda::TF_ParametrosVendaDetalhe>(
                              &lista, &parametros_venda::F_ParametrosVendaDetalhe);
                          e->AlteraRegistro(*lista.MainTable);
                          ui::Free(e);
                      }
                  });
              },
              3),
          kTimes);

    UserPath path(user, session.Handle());
    // A whole form's open against one statement's read: how much of the open is the row itself.
    // No goal: the open's floor is the line below, its own statements.
    PrintWithoutGoal("user's path: Alterar opens the editor (raw: the row's read), per open",
                     ByTurns(
                         kPairs, rawReads(rawLinha), [&] { return path.Opens(kTimes); }, 0),
                     kTimes);
    // The same opens against every statement that an open runs, each prepared again.
    const std::vector<std::string> abertura = path.OpenStatements();
    const std::string open =
        "user's path: Alterar (raw: its " + std::to_string(abertura.size()) + " statements), per open";
    Print(open.c_str(),
          ByTurns(
              kPairs,
              [&] {
                  return CpuTime([&] {
                      for (int i = 0; i < kTimes; ++i) checksum += Replay(session.Handle(), abertura);
                  });
              },
              [&] { return path.Opens(kTimes); }, 3),
          kTimes);
    const std::vector<std::string> gravacao = path.SaveStatements();
    const std::string save =
        "user's path: Gravar (raw: its " + std::to_string(gravacao.size()) + " statements), per save";
    Print(save.c_str(),
          ByTurns(
              kPairs,
              [&] {
                  return CpuTime([&] {
                      for (int i = 0; i < kTimes; ++i) checksum += Replay(session.Handle(), gravacao);
                  });
              },
              [&] { return path.Saves(kTimes); }, 3),
          kTimes);
    user.Verify();
    std::printf("(checksum %.0f)\n", checksum);
    frame_parametros::Application().FreeInOrder(parametros_venda::F_ParametrosVenda, frame_parametros::Global_Library);
    return 0;
}
