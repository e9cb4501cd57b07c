// The company parameter row: opening the list's MainTable on one company through Query against the
// same statement prepared once and read column by column through the raw SQLite API; and creating
// and showing the parameter editor on that row (the scripted user closes it at once) against the
// raw read of the row and of the editor's own queries. Best of several rounds each; prints the
// times and their ratios.

#include "frame_parametros/AplicacaoXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "host/Accounts.h"
#include "host/HostDatabase.h"
#include "host/HostSession.h"
#include "parametros_venda/LinhaParametros.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/db/OracleAdapter.h"
#include "platform/db/Query.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ScriptedUser.h"

#include <sqlite3.h>

#include "bench/RawSqlite.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
constexpr int kRounds = 5;
constexpr int kOpens = 50;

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

}  // namespace

int main()
{
    host::Connection connection = host::CreateHostDatabase(":memory:");
    sqlite3* db = connection.get();
    host::CreateAccount(db, {"BENCH", "senha-do-bench", {}, true, {}, 1000});
    Exec(db, R"(INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um');
                INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (10, 'Central', 1);
                INSERT INTO "VORDA.UNIDADE" (ID_UNIDADE, CODIGO_EMPRESA, DBLINK) VALUES (1, 1, 'LINK');
                INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, ALMOXARIFADO_PRODUTO_1, OBSERVACAO) VALUES (1, 10, 'obs');)");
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
    double query = 1e300, raw = 1e300;
    double checksum = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < kOpens; ++i) {
            lista.MainTable->Close();
            lista.MainTable->Open();
        }
        query = std::min(query, Seconds(start) / kOpens);
        start = Clock::now();
        for (int i = 0; i < kOpens; ++i) checksum += rawLinha.Read();
        raw = std::min(raw, Seconds(start) / kOpens);
    }
    if (lista.MainTable->RecordCount() != 1)
        std::printf("warning: the list holds %d rows\n", lista.MainTable->RecordCount());
    std::printf("MainTable open: Query %.3f ms, raw SQLite %.3f ms, ratio %.2fx\n", query * 1e3, raw * 1e3,
                query / raw);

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
        for (const char* nome :
             {"Q_PermissaoUsuario", "Q_AnaliseCredito", "Q_PermissoesControleVida", "Q_Permissao_Agente",
              "Q_Certificado_Inspecao", "Q_NFE_Contingencia", "Q_Autorizacao_Download_XML", "QParametroUsuarioCobranca",
              "Q_ExcecaoPorAgenteVendas", "Q_CancelamentoRomaneio", "Q_RemocaoPedido"})
            doEditor.push_back(modelo->Find<ui::QueryComponent>(nome).SQL.Text());
        ui::Free(modelo);
    }
    Raw rawEditor(session.Handle(), doEditor);
    double editor = 1e300, rawDetalhe = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Clock::now();
        for (int i = 0; i < kOpens; ++i) {
            user.CloseForm();
            auto* e = ui::Create<parametros_venda::TF_ParametrosVendaDetalhe>(
                &lista, &parametros_venda::F_ParametrosVendaDetalhe);
            e->AlteraRegistro(*lista.MainTable);
            ui::Free(e);
        }
        editor = std::min(editor, Seconds(start) / kOpens);
        start = Clock::now();
        for (int i = 0; i < kOpens; ++i) checksum += rawEditor.Read();
        rawDetalhe = std::min(rawDetalhe, Seconds(start) / kOpens);
    }
    std::printf("Editor create and show: %.3f ms, raw read of the row and its queries %.3f ms, ratio %.2fx\n",
                editor * 1e3, rawDetalhe * 1e3, editor / rawDetalhe);
    std::printf("(checksum %.0f)\n", checksum);
    frame_parametros::Application().FreeInOrder(parametros_venda::F_ParametrosVenda, frame_parametros::Global_Library);
    return 0;
}
