// The save of a company row as the user makes it: the real plug-in loaded with dlopen, its list
// and editor driven by the scripted user, the host database read back. Each case starts from a
// database of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/parametros/PluginParametros.h"
#include "host/Accounts.h"
#include "host/Loader.h"
#include "platform/db/LockWait.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScriptedUser.h"
#include "support/OtherSessionWrite.h"
#include "support/TestHost.h"

using namespace vorda;
using test::PluginParametros;

namespace {

// The registers in kCadastros spell this name out when they grant registration types 1 and 3, so
// both must change together. Type 2 (ATACADO) is left ungranted, which is what the case of a type
// not permitted relies on.
constexpr const char* kContaGravacaoParametros = "RESTRITO";

// Companies 1 and 3 have rows that save as they stand; the registers hold a row that each rule
// accepts and one that it refuses.
constexpr const char* kCadastros = R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (1, 'Empresa Um', 'GO'), (2, 'Empresa Dois', 'SP'), (3, 'Empresa Três', 'MG');
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1), (3, 1, 1);
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA, OPERACAO) VALUES
  (41, 'Remessa', 1, 'R'), (42, 'Venda', 1, 'V'), (43, 'Desativada', 0, 'R');
INSERT INTO "VORDA_FIN.ESPECIE_TITULO" (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (41, 'DUP', 'Duplicata');
INSERT INTO "VORDA_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA, VISIVEL_FINANCEIRO, POSSUI_CENTRO_CUSTO) VALUES
  (42, 21002, 'ICMS-ST antecipado', 1, 1, 1, 0);
INSERT INTO "VORDA_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (41, 'Comercial', 1);
INSERT INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES
  (41, 501, 'Pedágio', 'C'), (43, 503, 'Multa', 'D');
INSERT INTO "VORDA_FRO.CATEGORIA_VIAGEM" (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES (41, 'ENT', 'Entrega');
INSERT INTO "VORDA_FIN.SITUACAO_CLIENTE" (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (41, 'BLQ', 'Bloqueado');
INSERT INTO "VORDA_FIN.ESPECIE_COMISSAO" (SEQUENCIAL_ESPECIE_COMISSAO, CODIGO_ESPECIE, NOME) VALUES (41, 'EST', 'Estorno');
INSERT INTO "VORDA_FIN.TIPO_CADASTRO" (ID_TIPO_CADASTRO, CODIGO, DESCRICAO) VALUES (1, 'VAREJ', 'Varejo'), (2, 'ATACADO', 'Atacado'), (3, '07', 'Sete');
INSERT INTO "VORDA_FIN.TIPO_CADASTRO_USUARIO" (ID_TIPO_CADASTRO, USUARIO) VALUES (1, 'RESTRITO'), (3, 'RESTRITO');
INSERT INTO "VORDA.AUTO_TEXTO" (ID_AUTO_TEXTO, NOME, ID_PROCESSO_NOTIFICACAO) VALUES (41, 'Lembrete', 1), (42, 'Frete', 5), (43, 'Preço', 7);
INSERT INTO "VORDA_PCP.SETOR_INDUSTRIA" (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, ATIVO) VALUES (41, 'QUAL', 'Qualidade', 1), (42, 'EXPD', 'Expedição antiga', 0);
INSERT INTO "VORDA_PCP.MOTIVO_BLOQUEIO" (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, ATIVO) VALUES
  (41, 'DEV', 'Devolução', 'B', 1), (42, 'LIB', 'Liberação', 'L', 1);
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME) VALUES (41, 'Multi CT-e');
INSERT INTO "VORDA_MAT.ALMOXARIFADO" (CODIGO_ALMOXARIFADO, NOME, CODIGO_EMPRESA) VALUES (41, 'Recepção', 1), (42, 'Outra empresa', 2);
INSERT INTO "VORDA_MAT.ESPECIE" (CODIGO_ESPECIE, DESCRICAO, INCIDE_VALOR_CUSTO, SOBREPOR_VALOR_CUSTO) VALUES (41, 'Estorno', 0, 0), (42, 'Compra', 1, 0);
INSERT INTO "VORDA_MAT.TIPO_MOVIMENTACAO" (CODIGO_TIPO_MOVIMENTACAO, DESCRICAO, CODIGO_ESPECIE, OPERACAO) VALUES (41, 'Estorno', 41, 'E'), (42, 'Compra', 42, 'E');
INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (41, 4101, 'Transportes', 1), (42, 4102, 'Inativa', 0);
INSERT INTO "VORDA_VEN.TRANSPORTADORA" (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES
  (41, 'Transportes', 41, 1), (42, 'Inativa', 42, 0);
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, ATIVO_SAFE_TRACE) VALUES (101, 'Cliente rastreado', 1);
)";

// What an active Multi CT-e integration needs before the row's rules see it.
const std::string kMultiCteContabil =
    "MULTICTE_CATEGORIA = 41, MULTICTE_COMP_CATEGORIA = 41, MULTICTE_CONTA_CONTABIL = 21002";

// The controls of the scheduled jobs' hours are the row's hour text columns.
struct Valor {
    // A field name of the list's dataset, handed to FieldByName. In the expected values of a
    // Normalizacao the same text goes into a SELECT through Coluna instead.
    const char* coluna;
    const char* texto;  // "" clears the column
};

// A case runs in a fixed order: NovoHost builds the database, the calls on usuario queue the
// user's steps, Abre opens the form and lets those steps run, Verify reports what the script met,
// and then the database is read back. Steps queued after Abre would find no form, and a Retrato
// meant as the state before the save has to be taken before Abre or inside a step.
class GravacaoParametros : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the password reaches the environment
    // after the plug-in object exists but before any host database or connection is made. The last
    // argument overwrites a value that the environment may already hold.
    GravacaoParametros() : escopo(usuario) { setenv("VORDA_ROLE_PASSWORD", test::kTestRolePassword, 1); }
    // The destructor body runs before the members go, so the plug-in is told to leave while the
    // host, its file and the scripted user still exist.
    ~GravacaoParametros() override { plugin.LibExit(); }

    // A database of the case's own: the registers, then the case's statements.
    void NovoHost(const std::string& sql = {})
    {
        // The counter gives each call its own file: host1.db, then host2.db. Tests that loop over
        // cases call this repeatedly, and make_unique builds the new host before the assignment
        // destroys the old one, so a reused name would have two hosts on one file.
        arquivo = (dir / ("host" + std::to_string(++bancos) + ".db")).string();
        host = std::make_unique<test::TestHost>(test::TestHost::Schema, arquivo);
        // The registers come first because the case's statements update rows inserted here, such
        // as company 1's, and refer to keys 41, 42 and 43.
        host->Exec(kCadastros);
        if (!sql.empty()) host->Exec(sql);
        // A saved row carries its greatest-accumulation hour: the editor refuses a save without one.
        host->Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET HR_EXECUCAO_MAIOR_ACUMULO = 0 WHERE HR_EXECUCAO_MAIOR_ACUMULO IS "
            "NULL");
        // Abre logs on with this same name and password, so the account has to be created again in
        // each new database.
        host::CreateAccount(
            host->db(), {kContaGravacaoParametros, test::kTestPassword, {}, false, {1, 2, 3}, test::kTestIterations});
    }
    // Opens the list for a company and runs the queued script to its end. The script must close
    // the list as its last step, as those of the callers do, because the database is read after
    // this returns.
    void Abre(double empresa = 1)
    {
        // The connection text is one NAME=value pair to a line, ended by CR LF. The server name is
        // the path of the current database file, which ties the plug-in to the host that the last
        // NovoHost built.
        plugin.DBSyncXE("SERVER NAME=" + arquivo + "\r\nUSER NAME=" + kContaGravacaoParametros +
                        "\r\nPASSWORD=" + test::kTestPassword + "\r\n");
        plugin.SetEmpresa(empresa);
        // The failure text is compared with what stood before the call, not with an empty text, so
        // a failure left by an earlier case is not charged to this one.
        const std::string antes = host::LastExportFailure();
        plugin.MostraFormulario(true);
        // A failed ASSERT leaves this method alone, not the test that called it: the caller still
        // goes on to Verify and its own checks.
        ASSERT_EQ(host::LastExportFailure(), antes) << "the export failed";
    }
    static db::Query& Linhas()
    {
        // The editor works on the dataset of the list form, so this one query shows both the rows
        // of the list and the state of the row being edited. The list must be open, since the form
        // found is dereferenced at once; that is why the calls sit inside steps of the script.
        return ui::TheScreen().FindForm("F_ParametrosVenda")->Find<ui::QueryComponent>("MainTable");
    }
    // The text is placed in the SELECT as it stands, so an expression works as well as a column:
    // "round(HR_EXECUCAO_JOB_CANCEL_PEDIDO, 4)" turns seven hours, 7/24 = 0.29166..., into
    // "0.2917". A null comes back as "".
    std::string Coluna(const std::string& coluna, int empresa = 1) const
    {
        return host->Text("SELECT " + coluna +
                          " FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = " + std::to_string(empresa));
    }
    std::string Jobs() const
    {
        // The inner SELECT sorts before the numbers are joined, so jobs 9 and 10 read "9,10"
        // whatever the order of their insertion. With no job at all the result is "".
        return host->Text("SELECT group_concat(JOB, ',') FROM (SELECT JOB FROM \"DBA_JOBS\" ORDER BY JOB)");
    }
    // Everything a save could write: every column of every company row, the jobs and the
    // customers' Safe Trace marks.
    std::string Retrato() const
    {
        // Two snapshots are compared as plain text, so the rows are sorted and the fields, rows
        // and tables get separators. A difference anywhere, even in a column that no case names,
        // makes the texts differ.
        std::string retrato;
        for (const char* tabela : {"SELECT * FROM \"VORDA_VEN.PARAMETROS\" ORDER BY CODIGO_EMPRESA",
                                   "SELECT * FROM \"DBA_JOBS\" ORDER BY JOB",
                                   "SELECT CODIGO_CLIENTE, ATIVO_SAFE_TRACE FROM \"VORDA_FIN.CLIENTE\" ORDER BY 1"}) {
            sqlite3_stmt* comando = nullptr;
            // A statement that fails to prepare is reported here and leaves the pointer null. The
            // step below then returns an error code instead of a row, so the loop is skipped and
            // finalize has nothing to do.
            EXPECT_EQ(sqlite3_prepare_v2(host->db(), tabela, -1, &comando, nullptr), SQLITE_OK);
            while (sqlite3_step(comando) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(comando); ++c) {
                    const auto* texto = sqlite3_column_text(comando, c);
                    // A null is written as a word of its own, so a save that turned null into an
                    // empty text, or the reverse, would show. The text is copied at once because
                    // SQLite's pointer does not outlive the next step.
                    retrato += texto ? reinterpret_cast<const char*>(texto) : "<null>";
                    retrato += ',';
                }
                retrato += '\n';
            }
            sqlite3_finalize(comando);
            retrato += "|";
        }
        return retrato;
    }
    // Queues a step that writes the values straight into the dataset's fields, without passing
    // through the editor's controls. This reaches columns on pages that are not showing, and fires
    // no exit handler of a control.
    void Muda(const std::vector<Valor>& valores)
    {
        // With nothing to change no step is queued, so callers may pass {} when typing the limit
        // is change enough.
        if (valores.empty()) return;
        // The values are captured by copy: the step runs later, inside Abre, when the temporary
        // list that many callers pass is already gone.
        usuario.Do("changes the row", [valores](ui::Form&) {
            for (const Valor& v : valores) {
                db::Field& campo = Linhas().FieldByName(v.coluna);
                // Clear stores a null where an empty text might count as a value, and many of the
                // rules tested here turn on a column being null.
                if (*v.texto)
                    campo.SetAsString(v.texto);
                else
                    campo.Clear();
            }
        });
    }
    // Edits the current company of the list (the first, company 1) and saves.
    void EditaEGrava(const std::vector<Valor>& valores)
    {
        // The 7 typed in DBEdit4 lands in PERCENTUAL_LIMITE_TROCA. It gives the row a change even
        // when the list is empty, and reading it back as "7" proves that the save wrote the row.
        usuario.Click("btnAltera").Type("DBEdit4", "7");
        Muda(valores);
        usuario.Click("B_Grava");
    }
    // Gives the name of the page showing, or "" when the control has none, so that a comparison
    // with an expected page fails instead of following a null pointer.
    static std::string PaginaAtiva(ui::Form& f, const char* paginas = "PageControl1")
    {
        ui::TabSheet* ativa = f.Find<ui::PageControl>(paginas).ActivePage();
        return ativa ? ativa->Name() : std::string();
    }
    // The procedures a job's block calls are procedures of the host.
    void BlocosChamamSoProcedimentosDoHost() const
    {
        // The host's procedures are looked up as SQL functions registered on its connection. Their
        // names are compared in capitals because the blocks mix cases, as in
        // vorda.pkg_vorda.Set_Empresa.
        std::set<std::string> funcoes;
        sqlite3_stmt* comando = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(host->db(), "SELECT upper(name) FROM pragma_function_list", -1, &comando, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(comando) == SQLITE_ROW)
            funcoes.insert(reinterpret_cast<const char*>(sqlite3_column_text(comando, 0)));
        sqlite3_finalize(comando);
        // The joined text is kept in a variable, as is the pattern below, because the regex
        // iterators refer to both and would dangle on temporaries.
        const std::string blocos = host->Text("SELECT group_concat(WHAT, ' ') FROM \"DBA_JOBS\"");
        // Without a job the loop would find no name and pass having tested nothing, so an empty
        // text ends the check here.
        ASSERT_FALSE(blocos.empty());
        // Takes names with at least one dot that are followed by "(" or ";". From " begin
        // vorda.pkg_vorda.Set_Empresa(1 ) ; VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA; COMMIT;
        // end;" it yields the two procedures, while COMMIT and end have no dot and are passed
        // over.
        const std::regex chamada(R"(([A-Za-z_]+(\.[A-Za-z_]+)+)\s*[;(])");
        for (auto it = std::sregex_iterator(blocos.begin(), blocos.end(), chamada); it != std::sregex_iterator();
             ++it) {
            std::string nome = (*it)[1];
            // The cast to unsigned char comes first because toupper is undefined for a negative
            // char, which a byte of an accented letter can be.
            for (char& c : nome) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            EXPECT_TRUE(funcoes.count(nome)) << nome << " in " << blocos;
        }
    }

    // The members are destroyed from the last to the first. The directory is declared first so
    // that it outlives the host whose files lie in it, and the plug-in is declared last so that it
    // goes before everything it used.
    test::TempDir dir;
    // Counts the databases made in this test; it serves to keep their file names apart.
    int bancos = 0;
    std::string arquivo;
    std::unique_ptr<test::TestHost> host;
    // Declared before escopo, which is built from it and so must not outlive it.
    ui::ScriptedUser usuario;
    ui::ScopedUser escopo;
    PluginParametros plugin;
};

// ---- Refusals

struct Recusa {
    // Names the case in the trace of a failure, since one test runs a whole table of them.
    const char* caso;
    std::string sql;             // company 1's row and the registers before the editor opens
    std::vector<Valor> valores;  // what the user changes in the editor
    const char* mensagem;        // nullptr: the save passes
    // The page that must be showing after the refusal; when it is nullptr the page is not checked.
    const char* pagina = nullptr;
    // The button that answers the refusal's message. The cases leave it at OK.
    ui::ModalResult resposta = ui::mrOk;
};

// The statement carries its own semicolon, so it can follow an INSERT in the same text, as the
// cases with price tables and layouts do. It touches company 1 alone, the row on which the list
// opens.
std::string Linha(const std::string& atribuicoes)
{
    return "UPDATE \"VORDA_VEN.PARAMETROS\" SET " + atribuicoes + " WHERE CODIGO_EMPRESA = 1;";
}

class Recusas : public GravacaoParametros {
protected:
    // A refused save shows its message, leaves the editor in edit on the page named, and writes
    // nothing anywhere; a passing one writes the user's value.
    void Verifica(const std::vector<Recusa>& casos)
    {
        // Each case gets a new database and a full run of the form, so no case sees rows or jobs
        // left by the one before.
        for (const Recusa& c : casos) {
            SCOPED_TRACE(c.caso);
            NovoHost(c.sql);
            // Taken after the case's statements and before the form opens, so that whatever the
            // refused save changes is a difference.
            const std::string antes = Retrato();
            usuario.Click("btnAltera").Type("DBEdit4", "7");
            Muda(c.valores);
            if (c.mensagem) {
                // The box is announced before the click that raises it, because the click does not
                // come back until the box has been answered.
                usuario.ExpectBox(c.mensagem, c.resposta).Click("B_Grava");
                // The case is captured by reference, which holds because Abre runs this step
                // within the same turn of the loop.
                usuario.Do("stays in the editor", [&c](ui::Form& f) {
                    EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
                    // The row must still be in edit: a refusal that had cancelled or posted it
                    // would lose the user's entries or save them.
                    EXPECT_EQ(Linhas().State(), db::DataSetState::Edit);
                    if (c.pagina) {
                        EXPECT_EQ(PaginaAtiva(f), c.pagina);
                    }
                    // A refused code that kept the focus would be refused again on leaving: the
                    // user empties it first.
                    auto* edicao = dynamic_cast<ui::DBEdit*>(f.ActiveControl());
                    if (edicao && edicao->OnExit) edicao->SetText("");
                });
                // Closing the editor on a changed row asks whether to save. The answer no drops
                // the changes, which the comparison of the two snapshots then confirms.
                usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
            } else {
                usuario.Click("B_Grava");
            }
            // This second close is for the list, which is in front again once the editor has gone.
            usuario.CloseForm();
            Abre();
            usuario.Verify();
            // Verify has already reported this case's failures; clearing them keeps the next case
            // from reporting them again.
            usuario.ClearFailures();
            // A refusal is checked against the whole snapshot, a passing save by the typed 7
            // alone. What else a save changes in the row is the matter of TheSaveNormalisesTheRow.
            if (c.mensagem)
                EXPECT_EQ(Retrato(), antes);
            else
                EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA"), "7");
        }
    }
};

// These messages are shared by several cases. They are compared as texts with the box the user
// sees, so accents, punctuation and blanks count.
constexpr const char* kDias = "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0";
constexpr const char* kSerieEntrada =
    "Série de NF-e Entrada Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!";
// The CR LF between the sentences and the blank at the end belong to the expected message.
constexpr const char* kTrecho =
    "Atenção: Verifique nos Dados Adicionais DANFE, o trecho de observação para consumidor final.\r\nA variável "
    "<inicio_trecho_consumidor_final> deve estar posicionada ANTES da variável <final_trecho_consumidor_final> ";
constexpr const char* kGrupoSt =
    "Se algum campo da aba ICMS, Parâmetros para Pagamentos da Guia de ICMS-ST Antecipado estiver preenchido, os "
    "demais "
    "também deverão conter valores! ";

TEST_F(Recusas, TheFirstRulesRefuseWhatTheyMust)
{
    // The limits are tried on both sides: 0 and 1 for the days, 919 and 920, 969 and 970 for the
    // series. A null is refused for the days but accepted for the series. The marker rule is not
    // symmetrical: a start without an end is refused, an end without a start passes. Category 43
    // is inactive and is refused when the user changes to it, yet passes when the row already held
    // it, so that rule looks at the change and not at the value.
    Verifica({
        {"days null", Linha("LIMITA_DATA_ROMANEIO = 1"), {}, kDias},
        {"days 0", Linha("LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 0"), {}, kDias},
        {"days -1", Linha("LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = -1"), {}, kDias},
        {"days 1", Linha("LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 1"), {}, nullptr},
        {"series 919", Linha("SERIE_NFE_ENT_PRODUTOR_RURAL = '919'"), {}, kSerieEntrada},
        {"series 920", Linha("SERIE_NFE_ENT_PRODUTOR_RURAL = '920'"), {}, nullptr},
        {"series 969", Linha("SERIE_NFE_ENT_PRODUTOR_RURAL = '969'"), {}, nullptr},
        {"series 970", Linha("SERIE_NFE_ENT_PRODUTOR_RURAL = '970'"), {}, kSerieEntrada},
        {"series empty", Linha("SERIE_NFE_ENT_PRODUTOR_RURAL = NULL"), {}, nullptr},
        {"exit series 970",
         Linha("SERIE_NFE_SAI_PRODUTOR_RURAL = '970'"),
         {},
         "Série de NF-e Saída Produtor Rural fora do intervalo permitido (920 a 969)! Por favor, verifique!"},
        {"inactivity without days",
         Linha("PROCESSA_BLOQUEIO_INATIVIDADE = 1"),
         {},
         "Por Favor preencha o campo \" Desbloqueado a mais de \" na aba Bloqueio / Desbloqueio Cliente"},
        {"no write-off type",
         Linha("CODIGO_BAIXA_CANCELAMENTO_NOTA = NULL"),
         {},
         "É necessário informar o \"Tipo Baixa\", aba Faturamento / Cancelamento Nota. Verifique!"},
        {"no instruction",
         Linha("CODIGO_INSTRUCAO_CANCELAMENTO = NULL"),
         {},
         "É necessário informar a \"Instrução\", aba Faturamento / Cancelamento Nota. Verifique!"},
        {"start marker alone", Linha("DADOS_ADICIONAIS_DANFE = 'a <inicio_trecho_consumidor_final> b'"), {}, kTrecho},
        {"end marker first",
         Linha("DADOS_ADICIONAIS_DANFE = '<final_trecho_consumidor_final> a <inicio_trecho_consumidor_final>'"),
         {},
         kTrecho},
        {"end marker alone", Linha("DADOS_ADICIONAIS_DANFE = 'a <final_trecho_consumidor_final>'"), {}, nullptr},
        {"no marker", Linha("DADOS_ADICIONAIS_DANFE = 'texto'"), {}, nullptr},
        {"markers in order",
         Linha("DADOS_ADICIONAIS_DANFE = '<inicio_trecho_consumidor_final> a <final_trecho_consumidor_final>'"),
         {},
         nullptr},
        {"changed to an unknown category", "", {{"CATEGORIA_FRETE_SAIDA", "99"}}, "Categoria não cadastrada!"},
        {"changed to an inactive category",
         "",
         {{"CATEGORIA_TRANSFERENCIA", "43"}},
         "Atenção! Esta categoria está desativada!"},
        {"an unchanged inactive category", Linha("CATEGORIA_FRETE_SAIDA = 43"), {}, nullptr},
    });
}

TEST_F(Recusas, CodesThatNameNothingAreRefusedNotCleared)
{
    // The user's entry is a code, while the row keeps a key: BLQ and ENT must both end up as key
    // 41. The trip category case starts with key 41 in place, so a save that cleared the key for
    // the unknown code XX would show in the snapshot.
    Verifica({
        {"client situation",
         "",
         {{"codigo_situacao", "XYZ"}},
         "Código XYZ não cadastrado: Situação do Cliente no Bloqueio Automático."},
        {"ICMS species", "", {{"CODIGO_ESPECIE", "NAO"}}, "Código NAO não cadastrado: Espécie Título ICMS."},
        {"trip category",
         Linha("ID_CATEGORIA_VIAGEM = 41"),
         {{"CODIGO_CATEGORIA_VIAGEM", "XX"}},
         "Código XX não cadastrado: Categoria Viagem."},
        {"known codes", "", {{"codigo_situacao", "BLQ"}, {"CODIGO_CATEGORIA_VIAGEM", "ENT"}}, nullptr},
    });
    // Only the database of the last case is still open here, so the case with the known codes has
    // to stay at the end of the table for these two checks to mean anything.
    EXPECT_EQ(Coluna("SITUACAO_CLIENTE_AUTO_BLOQUEIO"), "41");
    EXPECT_EQ(Coluna("ID_CATEGORIA_VIAGEM"), "41");
}

TEST_F(Recusas, TheIcmsStAdvanceIsAllOrNone)
{
    // Despite its name this holds three of the four values the rule wants: the cases below show it
    // refused alone and accepted once a cost object joins it. The 42 is the key of the ledger
    // account, not its number 21002.
    const std::string todos =
        "EMPRESA_LOCAL_ICMSST_ANT = 1, CONTA_CONTABIL_ICMSST_ANT = 42, ESPECIE_TITULO_ICMSST_ANT = 41";
    Verifica({
        {"local company only", Linha("EMPRESA_LOCAL_ICMSST_ANT = 1"), {}, kGrupoSt},
        {"company and species", Linha("EMPRESA_LOCAL_ICMSST_ANT = 1, ESPECIE_TITULO_ICMSST_ANT = 41"), {}, kGrupoSt},
        {"account only", Linha("CONTA_CONTABIL_ICMSST_ANT = 42"), {}, kGrupoSt},
        {"all three without a cost object", Linha(todos), {}, kGrupoSt},
        {"all three with a cost object", Linha(todos + ", OBJETO_CUSTO_ICMSST_ANT = 41"), {}, nullptr},
    });
}

TEST_F(Recusas, TheMiddleRulesRefuseWhatTheyMust)
{
    // The refusals lean on the second rows of the registers. Category 42 has operation V where 41
    // has R; movement 42 belongs to a species that counts in the cost; warehouse 42 is company
    // 2's; expense 503 is of type D; carrier and supplier 42 point to the inactive entity 42.
    // Changing one of those rows can turn a refusal into a pass. Where a rule has an accepting
    // twin, such as category 41 or movement 41, it keeps the rule from passing the test by
    // refusing everything.
    Verifica({
        {"rebate without write-off",
         Linha("ABATIMENTO_TITULO_DEVOLUCAO = 1"),
         {},
         "Se utiliza Abatimento de Título na Devolução, é necessário informar o Tipo de Baixa!"},
        {"transfer category not a remittance",
         Linha("CATEGORIA_TRANSFERENCIA = 42"),
         {},
         "Categoria de Saída de Transferência inválida! "},
        {"transfer category a remittance", Linha("CATEGORIA_TRANSFERENCIA = 41"), {}, nullptr},
        {"duplicate price tables",
         "INSERT INTO \"VORDA_VEN.TABELA_PRECO\" (SEQUENCIAL_TABELA_PRECO, DESCRICAO, NUMERO_TABELA, CODIGO_EMPRESA) "
         "VALUES "
         "(1, 'Tab A', 10, 1), (2, 'Tab B', 10, 1);" +
             Linha("TABELA_PRECO_DESCENTRALIZADA = 1"),
         {},
         "As Tabelas à seguir estão com número idênticos:\r-> 10 - Tab A\r-> 10 - Tab B\r\rVocê não pode ter \"Tabelas "
         "de "
         "Preço\" com mesmo número na mesma Empresa marcando a opção \"Filtrar Tabela de Preço por Empresa\"."},
        {"storage without movement",
         Linha("UTILIZA_REMESSA_ARMAZENAGEM = 1"),
         {},
         "A opção Utiliza Remessa Armazenagem está preenchida! Informe o campo Tipo Mov. Estoque corretamente ! "},
        {"import without movement",
         Linha("GERA_ESTOQUE_IMPORTACAO_NOTA = 1, ALMOXARIFADO_ESTOQUE_NOTA = 41"),
         {},
         "É necessário informar o Tipo de Movimentação corretamente na \"Aba Importação Nota Saída\" ! "},
        {"payable without species",
         Linha("OCORRENCIA_PAGAR_CANCELAMENTO = 1"),
         {},
         "Não foi configurado a espécie de estorno do conta corrente agente para os casos de devolução com titulo a "
         "pagar! "},
        {"unknown issuer", "", {{"CODIGO_EMITENTE", "9999"}}, "ATENÇÃO! Emitente não localizado, por favor verifique!"},
        {"inactive head-label layout",
         "INSERT INTO \"VORDA_VEN.LAYOUT_EXP\" (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (2, 'Antiga', 0);" +
             Linha("ID_LAYOUT_TESTEIRA_RECEPCAO = 2"),
         {},
         "O \"Layout Testeira\" (2) da aba \"Recepção de Produtos\" encontra-se inativo! Por favor, verifique! "},
        {"inactive client-label layout",
         "INSERT INTO \"VORDA_VEN.LAYOUT_EXP\" (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (2, 'Antiga', 0);" +
             Linha("LAYOUT_ETQ_CLIENTE_EXPEDICAO = 2"),
         {},
         "O \"Layout Etiqueta\" (2) da aba \"Expedição\" encontra-se inativo! Por favor, verifique! ",
         "TabSheetExp"},
        {"pallet weighing without label",
         Linha("ATIVAR_PESO_PALLET_EXPEDICAO = 1"),
         {},
         "Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o campo "
         "\"Layout "
         "Etiqueta Pesagem Pallet\"."},
        {"reversal movement touching the cost",
         Linha("TIPO_MOV_ESTOQUE_CANCELAMENTO = 42"),
         {},
         "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
         "incida no "
         "Custo Médio. "},
        {"reversal movement outside the cost", Linha("TIPO_MOV_ESTOQUE_CANCELAMENTO = 41"), {}, nullptr},
        {"negative pending days",
         Linha("IMPRIME_CANHOTO_PENDENTE_FAT = 1, CANHOTO_PENDENTE_DIAS = -1"),
         {},
         "ATENÇÃO! A Quantidade de dias Pendentes deverá ser maior ou igual a zero. Por favor verifique."},
        {"delivery fee without expense",
         Linha("TAXA_ENTREGA_SETOR = 1"),
         {},
         "ATENÇÃO! É obrigatório informar a Despesa Taxa Entrega. Por favor verifique."},
        {"delivery fee of a debit expense",
         Linha("TAXA_ENTREGA_SETOR = 1"),
         {{"CODIGO_DESPESA_TAXA_ENTREGA", "503"}},
         "Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito."},
        {"freight closing without category",
         Linha("VALIDAR_FRETE_PREV_REALIZADO = 1"),
         {},
         "ATENÇÃO! É obrigatório informar a Categoria de Entrada. Por favor verifique.",
         "TabSheet6"},
        {"reception without warehouse",
         Linha("UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 0"),
         {},
         "É Necessário Informar o Almoxarifado Padrão para a Recepção, verifique a aba Recepção Produtos!"},
        {"another company's warehouse",
         Linha("UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 42"),
         {},
         "Almoxarifado Informado na Recepção não Pertence a esta Empresa!"},
        {"a customer twice in the discounts",
         "INSERT INTO \"VORDA_VEN.CONDICAO_DESCONTO\" (ID_CONDICAO_DESCONTO, CODIGO_EMPRESA, CODIGO_CLIENTE) VALUES "
         "(1, 1, 101), (2, 1, 101);" +
             Linha("CONDICAO_DESCONTO = 'C'"),
         {},
         "Não é possível definir a Condição de Desconto por Cliente pois no cadastro de Desconto por Condição existem "
         "clientes cadastrados mais de uma vez! Verifique!"},
        {"inactive carrier",
         Linha("SEQUENCIAL_TRANSPORTADORA = 42"),
         {},
         "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro "
         "de "
         "Entidades! "},
        {"inactive freight supplier",
         "INSERT INTO \"VORDA_MAT.FORNECEDOR\" (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (42, 'Inativa', "
         "42);" +
             Linha("FORNECEDOR_FRETE = 42"),
         {},
         "Atenção! Esse Fornecedor do Frete encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"a carrier of 0 is not tested", Linha("SEQUENCIAL_TRANSPORTADORA = 0"), {}, nullptr},
    });
}

// A debit expense is refused, and its key and description are gone from the editor's row.
TEST_F(Recusas, ADebitExpenseIsRefusedWithItsKeyCleared)
{
    // One expense of the row: the statement that sets it, its key column and the column that shows
    // its description.
    struct Caso {
        const char* sql;
        const char* chave;
        const char* descricao;
    };
    // The toll expense needs layout 3 beside it, because outside that layout the save empties the
    // toll key instead of judging it, as TheSaveNormalisesTheRow shows. Expense 43 is the debit
    // one in the registers.
    for (const Caso& c : {Caso{"LAYOUT_EXPORTACAO_DADOS = 3, ID_TIPO_DESPESA_PEDAGIO = 43", "ID_TIPO_DESPESA_PEDAGIO",
                               "DESCRICAO_DESPESA_PEDAGIO"},
                          Caso{"SEQUENCIAL_TIPO_DESPESA_DESCAR = 43", "SEQUENCIAL_TIPO_DESPESA_DESCAR",
                               "DESCRICAO_DESPESA_DESCARGA"}}) {
        SCOPED_TRACE(c.chave);
        NovoHost(Linha(c.sql));
        const std::string antes = Retrato();
        usuario.Click("btnAltera");
        usuario.ExpectBox("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.", ui::mrOk)
            .Click("B_Grava");
        usuario.Do("sees the expense gone, and empties a refused code that kept the focus", [&c](ui::Form& f) {
            // The key is gone from the row in the editor, but not from the database: the snapshot
            // at the end still has to hold the 43 that the case put there.
            EXPECT_TRUE(Linhas().FieldByName(c.chave).IsNull());
            EXPECT_TRUE(Linhas().FieldByName(c.descricao).IsNull());
            // The focus may rest on a control that is no DBEdit, in which case the cast gives null
            // and there is nothing to empty.
            if (auto* edicao = dynamic_cast<ui::DBEdit*>(f.ActiveControl())) {
                edicao->SetText("");
            }
        });
        usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
        usuario.CloseForm();
        Abre();
        usuario.Verify();
        EXPECT_EQ(Retrato(), antes);
    }
}

TEST_F(Recusas, TheJobRulesRefuseBeforeAndAfterTheirStatements)
{
    // Stored hours are fractions of a day, so 0.25 is 06:00 and 0 is midnight, which the reminder
    // refuses just as the others refuse a null. The entries 25:99 and 10:60 go through the text
    // columns, since a fraction of a day could not express them. The two routine cases show that
    // just a dotted name is accepted: the name is copied into the job's block, where a semicolon
    // or arguments would become part of what the job runs.
    Verifica({
        {"reminder without auto text",
         Linha("NOTIFICAR_TITULO_VENCENDO = 1, HORA_NOTIFICACAO_LEMBRETE_TIT = 0.25"),
         {},
         "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento."},
        {"reminder at midnight",
         Linha("NOTIFICAR_TITULO_VENCENDO = 1, ID_AUTO_TEXTO = 41, HORA_NOTIFICACAO_LEMBRETE_TIT = 0"),
         {},
         "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento."},
        {"cancellation without hour",
         Linha("CANCELAR_AUT_PEDIDOS = 1"),
         {},
         "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.",
         "TabSheet7"},
        {"punctuality hour null and no text",
         Linha("ATIVA_POLITICA_PONTUALIDADE = 1"),
         {},
         "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.",
         "TabSheet9"},
        {"exposure without hour",
         Linha("PROCESSA_MAIOR_EXPOSICAO = 1"),
         {},
         "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior Acúmulo "
         "(CISP) / "
         "Maior Exposição Cliente\".",
         "TabSheet9"},
        {"Safe Trace incomplete",
         Linha("INTEGRA_SAFE_TRACE = 1, HOST_SAFE_TRACE = 'h'"),
         {},
         "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário preencher todos os "
         "campos "
         "referênte a Integração e adicionar os clientes que ativos na integração. "},
        {"a job hour out of the clock",
         Linha("CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25"),
         {{"DESC_HR_EXECUCAO_CANCEL_PED", "25:99"}},
         "Atenção! Hora Inválida. Por favor verifique. Aba Pedido / Cancelamento Pedido.",
         "TabSheet7"},
        {"minutes out of the clock",
         Linha("PROCESSA_MAIOR_EXPOSICAO = 1, HR_EXECUCAO_MAIOR_EXPOSICAO = 0.25"),
         {{"DESC_HR_EXECUCAO_MEC", "10:60"}},
         "Atenção! Hora Inválida. Por favor verifique. Aba Crédito e Cobrança / Maior Acúmulo (CISP) / Maior Exposição "
         "Cliente.",
         "TabSheet9"},
        {"a routine with a statement after it",
         Linha("PROCESSA_BLOQUEIO_AUTOMATICO = 1, HORA_BLOQUEIO_INADIMPLENCIA = 0.25, "
               "ROTINA_BLOQUEIO_INADIMPLENCIA = 'VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA; DELETE FROM X'"),
         {},
         "Rotina de bloqueio por inadimplência inválida. Informe o nome de uma procedure (ESQUEMA.PACOTE.PROCEDURE).",
         "TabSheet9"},
        {"a routine with arguments",
         Linha("PROCESSA_BLOQUEIO_AUTOMATICO = 1, ROTINA_BLOQUEIO_INADIMPLENCIA = 'P.X(1)'"),
         {},
         "Rotina de bloqueio por inadimplência inválida. Informe o nome de uma procedure (ESQUEMA.PACOTE.PROCEDURE).",
         "TabSheet9"},
        // The cancellation job is created before the species rule refuses: it goes back with the row.
        {"a refusal after the jobs ran",
         Linha("CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25, PROCESSA_MAIOR_EXPOSICAO = 1, "
               "HR_EXECUCAO_MAIOR_EXPOSICAO = 0.5, BUSCA_ESPECIE_COBRANCA_VENDA = 1"),
         {},
         "Atenção! O parâmetro Buscar Espécie de Cobrança da Última Venda Faturada está marcado, portando é necessário "
         "preencher o campo Espécie Cobrança Padrão. "},
    });
}

TEST_F(Recusas, TheLastRulesRefuseWhatTheyMust)
{
    // The order hours are day fractions, 0.3333 being about 08:00 and 0.75 being 18:00; equal and
    // reversed hours have a message each. A date is a count of days from 30 December 1899, which
    // is Julian day 2415018.5: subtracting that and cutting the time off gives today, accepted,
    // and one more gives tomorrow, refused. Auto text 41 exists but belongs to process 1, so it is
    // unknown to the price release and of the wrong kind for logistics, whereas 99 does not exist
    // at all.
    Verifica({
        {"quota of 0 days",
         Linha("COTA_FATURAMENTO_ATE = 1, COTA_QUANTIDADE_DIAS = 0"),
         {},
         "ATENÇÃO! A Quantidade de Dias de Limitar Cota de Faturamento deverá ser maior que zero. Por favor verifique.",
         "TabSheet5"},
        {"manual leave time without METODO_M",
         Linha("HORA_SAIDA_FATURAMENTO = 1"),
         {},
         "Informar manualmente o horário de saída é permitido somente quando o método de faturamente for \"M\"",
         "TabSheet5"},
        {"pre-registration incomplete",
         Linha("OBRIG_INF_ADIC_PRE_CADASTRO = 1"),
         {},
         "Se Informações Comerciais Obrigatórias no Pré Cadastro de Cliente estiver marcado, todos os campos da aba "
         "integração pré cadastro devem ser preenchidos!! "},
        // With its account: the editor's own check wants no more before the row's rules run.
        {"Fundeinfra incomplete",
         Linha("GERAR_CONTRIBUICAO_FUNDEINFRA = 1, CONTA_CONTABIL_FUNDEINFRA = 21009"),
         {},
         "Ao marcar \"Gerar Título Pagar Recolhimento Fundeinfra\", todos os campos para geração do Título a Pagar "
         "devem ser "
         "preenchidos!! "},
        {"unknown registration type", "", {{"CODIGO_TIPO_CADASTRO", "NAO"}}, "Tipo Cadastro não encontrado!"},
        {"order hours equal",
         Linha("ATIVA_HORARIO_PEDIDOS = 1, HORA_INICIAL = 0.3333, HORA_FINAL = 0.3333"),
         {},
         "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
        {"order hours reversed",
         Linha("ATIVA_HORARIO_PEDIDOS = 1, HORA_INICIAL = 0.75, HORA_FINAL = 0.3333"),
         {},
         "Atenção! Hora inicial não pode ser maior que a hora final, por favor verifique."},
        {"order hours in order",
         Linha("ATIVA_HORARIO_PEDIDOS = 1, HORA_INICIAL = 0.3333, HORA_FINAL = 0.75"),
         {},
         nullptr},
        {"price release without auto text",
         "",
         {{"UTILIZA_NOTIFICACAO_LIB_PRECO", "1"}},
         "Atenção! Não foi informado o auto texto da notificação de Agente de Vendas na Liberação de Preço Pedido, por "
         "favor "
         "verifique!"},
        {"price release with another process",
         Linha("ID_AUTO_TEXTO_LIBERACAO_PRECO = 41"),
         {},
         "Auto Texto Liberação Preço Pedido não localizado. Por favor verifique."},
        {"automatic return without destination",
         Linha("REALIZA_RECEPCAO_AUTO = 1"),
         {},
         "O parâmetro \"Realiza retorno automático do estoque\" na aba Faturamento - Cancelamento Nota, está marcado. "
         "Informe o "
         "destino recepção!"},
        {"billing-date control without date",
         Linha("ATIVAR_CONTROLE_DT_FATURAMENTO = 1"),
         {},
         "Precisa ser informado data \"Validar Notas A Partir de\" no botão Ativar Controle Data Faturamento, "
         "Verifique!"},
        {"billing-date control for tomorrow",
         Linha("ATIVAR_CONTROLE_DT_FATURAMENTO = 1, DATA_INICIO_CONTROLE_FAT = CAST(julianday('now', 'localtime') - "
               "2415018.5 AS INTEGER) + 1"),
         {},
         "A Data informada para o Controle de Data de Faturamento é inválida, porque é maior que a data atual!"},
        {"billing-date control for today",
         Linha("ATIVAR_CONTROLE_DT_FATURAMENTO = 1, DATA_INICIO_CONTROLE_FAT = CAST(julianday('now', 'localtime') - "
               "2415018.5 AS INTEGER)"),
         {},
         nullptr},
        {"freight mail auto text unknown",
         Linha("ID_AUTO_TEXTO_LOGISTICA = 99"),
         {},
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não cadastrado.",
         "TabSheet6"},
        {"freight mail auto text not logistics",
         Linha("ID_AUTO_TEXTO_LOGISTICA = 41"),
         {},
         "ATENÇÃO! O Auto-Texto E-mail informado para o Fechamento de Frete de Vendas não é do Tipo Logística.",
         "TabSheet6"},
        {"label block without sector",
         Linha("ATIVA_BLOQUEIO_DEVOLUCAO = 1"),
         {},
         "Atenção! Não foi informado o Setor Responsável para a aba Recepção de Produtos- > Devolução Entrada Física.",
         "TabSheet15"},
        {"label block with an inactive sector",
         Linha("ATIVA_BLOQUEIO_DEVOLUCAO = 1, ID_SETOR_INDUSTRIA = 42, ID_MOTIVO_BLOQUEIO = 41, OBSERVACAO = 'obs'"),
         {},
         "Setor Responsável Expedição antiga inativo no sistema.",
         "TabSheet15"},
        {"label block with a release reason",
         Linha("ATIVA_BLOQUEIO_DEVOLUCAO = 1, ID_SETOR_INDUSTRIA = 41, ID_MOTIVO_BLOQUEIO = 42, OBSERVACAO = 'obs'"),
         {},
         "Motivo Bloqueio Liberação não é do tipo de Bloqueio.",
         "TabSheet15"},
        {"flex account without start",
         Linha("CONTA_CORRENTE_FLEX_UTILIZA = 1"),
         {},
         "Atenção! É necessário informar a Data Início da Conta Corrente Flex. Por favor verifique"},
        // With the categories and the account that the editor's own checks ask for first.
        {"Multi CT-e without branch",
         Linha("ATIVAR_INTEGRACAO_MULTI_CTE = 1, " + kMultiCteContabil),
         {},
         "Atenção! É necessário informar o Código Filial da Integração Multi CTe. Por favor verifique"},
        {"Multi CT-e with an unknown API",
         Linha(
             "ATIVAR_INTEGRACAO_MULTI_CTE = 1, CODIGO_FILIAL_INTEG_MULTI_CTE = 1, ID_INTEGRACAO_API_MULTI_CTE = 99, " +
             kMultiCteContabil),
         {},
         "API Integração Multi CTe não localizada. Por favor verifique."},
        {"Multi CT-e complete",
         Linha(
             "ATIVAR_INTEGRACAO_MULTI_CTE = 1, CODIGO_FILIAL_INTEG_MULTI_CTE = 1, ID_INTEGRACAO_API_MULTI_CTE = 41, " +
             kMultiCteContabil),
         {},
         nullptr},
    });
}

// ---- Normalisations

struct Normalizacao {
    const char* caso;
    // Run by NovoHost before the editor opens, so it sets what the row held before the user
    // touched it.
    std::string sql;
    std::vector<Valor> valores;
    std::vector<Valor> gravado;   // columns of company 1 after the save ("" for null)
    const char* aviso = nullptr;  // a warning that lets the save go on
};

TEST_F(GravacaoParametros, TheSaveNormalisesTheRow)
{
    // Several cases come in pairs that show both sides of a switch: toll expense 41 is dropped in
    // layout 1 and kept in layout 3. An unknown commission species is emptied without a word,
    // unlike the client situation and trip category that Recusas sees refused. For the
    // registration type, VAREJ and " 07 " give keys 1 and 3, which the account holds; ATACADO is
    // key 2, which it does not, so a warning appears, the old key 1 stays and the rest of the row
    // is still saved.
    const std::vector<Normalizacao> casos = {
        {"toll expense outside layout 3",
         Linha("LAYOUT_EXPORTACAO_DADOS = 1, ID_TIPO_DESPESA_PEDAGIO = 41"),
         {},
         {{"ID_TIPO_DESPESA_PEDAGIO", ""}}},
        {"toll expense in layout 3",
         Linha("LAYOUT_EXPORTACAO_DADOS = 3, ID_TIPO_DESPESA_PEDAGIO = 41"),
         {},
         {{"ID_TIPO_DESPESA_PEDAGIO", "41"}}},
        {"a null inactivity hour", "", {}, {{"HR_EXECUCAO_MAIOR_ACUMULO", "0"}, {"HORA_BLOQUEIO_INATIVIDADE", "0"}}},
        {"the default routine",
         Linha("PROCESSA_BLOQUEIO_AUTOMATICO = 1, HORA_BLOQUEIO_INADIMPLENCIA = 0.25"),
         {},
         {{"ROTINA_BLOQUEIO_INADIMPLENCIA", "VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA"}}},
        {"charge species with its switch off",
         Linha("BUSCA_ESPECIE_COBRANCA_VENDA = 0, ID_ESPECIE_COBRANCA_PADRAO = 5"),
         {},
         {{"ID_ESPECIE_COBRANCA_PADRAO", ""}}},
        {"Multi CT-e off",
         Linha("CODIGO_FILIAL_INTEG_MULTI_CTE = 3, ID_INTEGRACAO_API_MULTI_CTE = 41"),
         {},
         {{"CODIGO_FILIAL_INTEG_MULTI_CTE", ""}, {"ID_INTEGRACAO_API_MULTI_CTE", ""}}},
        {"lot not used, not required",
         Linha("UTILIZA_NUMERO_LOTE_RECEPCAO = 0, OBRIGA_NUMERO_LOTE_RECEPCAO = 1"),
         {},
         {{"OBRIGA_NUMERO_LOTE_RECEPCAO", "0"}}},
        {"null web line check and weight limit",
         "",
         {},
         {{"VALIDA_LINHA_PROD_PEDIDO_WEB", "0"}, {"LIMITE_QUEBRA_PESO", "0"}}},
        {"Safe Trace off",
         Linha("HOST_SAFE_TRACE = 'h', USUARIO_SAFE_TRACE = 'u'"),
         {},
         {{"HOST_SAFE_TRACE", ""}, {"USUARIO_SAFE_TRACE", ""}}},
        {"a commission species that names nothing",
         "",
         {{"codigo_especie_credito", "ZZ"}},
         {{"ESPECIE_COMISSAO_CANCELAMENTO", ""}}},
        {"a commission species", "", {{"codigo_especie_credito", "EST"}}, {{"ESPECIE_COMISSAO_CANCELAMENTO", "41"}}},
        {"a registration type of blanks",
         Linha("ID_TIPO_CADASTRO = 1"),
         {{"CODIGO_TIPO_CADASTRO", "   "}},
         {{"ID_TIPO_CADASTRO", ""}}},
        {"a permitted registration type", "", {{"CODIGO_TIPO_CADASTRO", "VAREJ"}}, {{"ID_TIPO_CADASTRO", "1"}}},
        {"a numeric code written with blanks", "", {{"CODIGO_TIPO_CADASTRO", " 07 "}}, {{"ID_TIPO_CADASTRO", "3"}}},
        {"a registration type not permitted",
         Linha("ID_TIPO_CADASTRO = 1"),
         {{"CODIGO_TIPO_CADASTRO", "ATACADO"}},
         {{"ID_TIPO_CADASTRO", "1"}},
         "Você não possui Permissão para Alterar o Tipo Cadastro!"},
    };
    for (const Normalizacao& c : casos) {
        SCOPED_TRACE(c.caso);
        NovoHost(c.sql);
        // The warning has to be in the script before EditaEGrava queues the click that brings it
        // up.
        if (c.aviso) usuario.ExpectBox(c.aviso, ui::mrOk);
        EditaEGrava(c.valores);
        usuario.CloseForm();
        Abre();
        usuario.Verify();
        usuario.ClearFailures();
        // Many cases expect a column that is empty or 0. Without this check they could pass on a
        // save that never reached the database.
        EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA"), "7") << "saved";
        for (const Valor& v : c.gravado) EXPECT_EQ(Coluna(v.coluna), v.texto) << v.coluna;
    }
    // This case stands apart from the table because its result lies in the customers and not in a
    // column of the row. Customer 101 starts out marked with 1, and saving a company whose
    // integration is off must set the mark to 0.
    NovoHost(Linha("INTEGRA_SAFE_TRACE = 0"));
    EditaEGrava({});
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(host->Text("SELECT ATIVO_SAFE_TRACE FROM \"VORDA_FIN.CLIENTE\""), "0")
        << "no company integrates any more";
}

// ---- The host's jobs

class AgendaDeJobs : public GravacaoParametros {
protected:
    double ProximaData(int job) const
    {
        // The date of a job is a number of days whose fraction is the time of day, so 46000.25 is
        // 06:00 on day 46000.
        return std::stod(host->Text("SELECT NEXT_DATE FROM \"DBA_JOBS\" WHERE JOB = " + std::to_string(job)));
    }
    // Checks that a job's next run is at the given hour, a fraction of a day such as 0.25 or 7.0 /
    // 24, and that it lies ahead by less than two days.
    void EsperaRodarAmanhaAs(int job, double hora) const
    {
        const double proxima = ProximaData(job);
        // The small tolerance absorbs the rounding of the date on its way through text; a
        // difference of a second, about 1.2e-5 of a day, would still fail.
        EXPECT_NEAR(proxima - std::floor(proxima), hora, 1e-9);
        // The present moment is brought to the scale of NEXT_DATE, time of day included. At
        // 46000.6 a run tomorrow at 06:00 is 46001.25, inside the bounds 46000.6 and 46002.6. Even
        // at midnight, a run late the next evening stays under the two days.
        const double hoje = std::stod(host->Text("SELECT julianday('now', 'localtime') - 2415018.5"));
        EXPECT_GT(proxima, hoje);
        EXPECT_LT(proxima, hoje + 2);
    }
};

TEST_F(AgendaDeJobs, ANewNotifyingCompanyCreatesTheReminderJobOrCopiesItsHour)
{
    // No job and no row of company 2 exist yet, so this save must both add the row and create the
    // job.
    NovoHost();
    usuario.Click("btnNovo");
    // The write-off type and the instruction are filled in because a save without them is refused,
    // as the first rules show.
    Muda({{"CODIGO_BAIXA_CANCELAMENTO_NOTA", "1"},
          {"CODIGO_INSTRUCAO_CANCELAMENTO", "1"},
          {"NOTIFICAR_TITULO_VENCENDO", "1"},
          {"ID_AUTO_TEXTO", "41"},
          {"DESC_HORA_NOTIF_LEMBRETE_TIT", "06:00"}});
    usuario.Click("B_Grava").CloseForm();
    Abre(2);
    usuario.Verify();
    EXPECT_EQ(Jobs(), "200001");
    EsperaRodarAmanhaAs(200001, 0.25);
    // The whole text is compared, its two blanks included. The hour must be written as 0.25, since
    // with a comma it would no longer be one number in the expression.
    EXPECT_EQ(host->Text("SELECT INTERVAL FROM \"DBA_JOBS\""), "trunc(SYSDATE) + 1 +  0.25")
        << "a point under a comma locale";
    EXPECT_EQ(Coluna("HORA_NOTIFICACAO_LEMBRETE_TIT", 2), "0.25");
    BlocosChamamSoProcedimentosDoHost();

    // Now the job exists and company 3 already notifies at 0.5, noon. The new company asks for
    // 06:00: the job must keep its text and date, while the hour is copied to company 3's row.
    NovoHost(
        "INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE) VALUES (200001, 'antigo', 46000.5);" +
        std::string(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET NOTIFICAR_TITULO_VENCENDO = 1, HORA_NOTIFICACAO_LEMBRETE_TIT = 0.5, "
            "ID_AUTO_TEXTO = 41 WHERE CODIGO_EMPRESA = 3;"));
    usuario.Click("btnNovo");
    Muda({{"CODIGO_BAIXA_CANCELAMENTO_NOTA", "1"},
          {"CODIGO_INSTRUCAO_CANCELAMENTO", "1"},
          {"NOTIFICAR_TITULO_VENCENDO", "1"},
          {"ID_AUTO_TEXTO", "41"},
          {"DESC_HORA_NOTIF_LEMBRETE_TIT", "06:00"}});
    usuario.Click("B_Grava").CloseForm();
    Abre(2);
    usuario.Verify();
    EXPECT_EQ(host->Text("SELECT JOB || ' ' || WHAT || ' ' || NEXT_DATE FROM \"DBA_JOBS\""), "200001 antigo 46000.5");
    EXPECT_EQ(Coluna("HORA_NOTIFICACAO_LEMBRETE_TIT", 3), "0.25") << "the other notifying company takes the hour";
}

TEST_F(AgendaDeJobs, TheLastNotifyingCompanyDropsTheReminderJob)
{
    const std::string notificam =
        "INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE) VALUES (200001, 'lembrete', 46000.25);"
        "UPDATE \"VORDA_VEN.PARAMETROS\" SET NOTIFICAR_TITULO_VENCENDO = 1, "
        "HORA_NOTIFICACAO_LEMBRETE_TIT = 0.25, ID_AUTO_TEXTO = 41 WHERE CODIGO_EMPRESA IN ";
    // With companies 1 and 3 notifying, switching 1 off leaves the job to 3, so 200001 stays. With
    // company 1 alone nobody is left to need it, and the list of jobs must be empty.
    for (const auto& [empresas, jobs] : {std::pair{"(1, 3)", "200001"}, std::pair{"(1)", ""}}) {
        SCOPED_TRACE(empresas);
        // The text ends at IN, and the list of companies from the loop completes it.
        NovoHost(notificam + empresas + ";");
        EditaEGrava({{"NOTIFICAR_TITULO_VENCENDO", "0"}});
        usuario.CloseForm();
        Abre();
        usuario.Verify();
        EXPECT_EQ(Jobs(), jobs);
    }
}

// The UPDATE has no WHERE, so companies 1 and 3 both point to job 5 at 06:00. Job 9 shows how a
// new number is chosen: the moved job becomes 10, one above the highest, and does not take 6 or
// reuse 5.
constexpr const char* kCancelamentoCompartilhado =
    "INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE) VALUES (5, 'cancelamento', 46000.25), (9, 'outro', 46000.5);"
    "UPDATE \"VORDA_VEN.PARAMETROS\" SET CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25, "
    "NUMERO_JOB_CANCEL_PEDIDO = 5;";

TEST_F(AgendaDeJobs, MovingASharedHourAsksAndNoRefuses)
{
    NovoHost(kCancelamentoCompartilhado);
    // Covers company 3's row and the jobs as well, both of which a yes to the question would have
    // changed.
    const std::string antes = Retrato();
    usuario.Click("btnAltera");
    Muda({{"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}});
    // The message quotes the hour the job has now, 06:00 from 0.25, and not the 07:00 the user
    // asks for.
    usuario
        .ExpectBox(
            "Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , desejá realmente alterar o horário do "
            "JOB?",
            ui::mrNo)
        .Click("B_Grava");
    usuario.Do("stays in the editor", [](ui::Form& f) { EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe"); });
    usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Retrato(), antes);
}

// The job moves to a new number, and every company sharing it takes that number: none is left
// holding the dropped one.
TEST_F(AgendaDeJobs, AMovedSharedJobLeavesEverySharerWithTheNewNumber)
{
    NovoHost(kCancelamentoCompartilhado);
    // Queued ahead of EditaEGrava, whose click on the save raises the question.
    usuario.ExpectBoxContaining("desejá realmente alterar o horário do JOB?", ui::mrYes);
    EditaEGrava({{"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}});
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    // Job 5 is dropped and job 10 takes its place; job 9, which belongs to no company here, is
    // left alone.
    EXPECT_EQ(Jobs(), "9,10");
    EXPECT_EQ(Coluna("NUMERO_JOB_CANCEL_PEDIDO", 1), "10");
    EXPECT_EQ(Coluna("NUMERO_JOB_CANCEL_PEDIDO", 3), "10");
    // Company 3 was not edited, yet its hour has to follow the job it shares. Rounding makes 7/24
    // comparable as text.
    EXPECT_EQ(Coluna("round(HR_EXECUCAO_JOB_CANCEL_PEDIDO, 4)", 3), "0.2917");
    EsperaRodarAmanhaAs(10, 7.0 / 24);
    BlocosChamamSoProcedimentosDoHost();
}

// Another user who writes while the question waits for the person neither waits on this save nor
// makes it fail as locked once the person says yes: the save had only read, and reads again.
TEST_F(AgendaDeJobs, AnotherUsersWriteWhileTheQuestionWaitsNeitherWaitsNorRefusesTheSave)
{
    NovoHost(kCancelamentoCompartilhado);
    // Set once the other user's write has gone through. It keeps the rule from writing and
    // answering a second time, and lets the test tell that the question really came.
    bool escreveu = false;
    // The rule sees the message boxes as they come up. Returning no value leaves a box to the
    // script; returning mrYes answers it.
    usuario.SetBoxRule([&](const ui::MessageBoxRequest& caixa) {
        if (caixa.text.find("desejá realmente alterar o horário do JOB?") == std::string::npos || escreveu)
            return std::optional<ui::ModalResult>();
        // Written through the host's own connection, which is not the plug-in's, while the save
        // stands still at its question. The row is company 3's, the very one the save goes on to
        // update.
        host->Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET PERCENTUAL_LIMITE_TROCA = 4 WHERE CODIGO_EMPRESA = 3");
        escreveu = true;
        return std::optional<ui::ModalResult>(ui::mrYes);
    });
    EditaEGrava({{"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}});
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    // If the question had not come, nothing would have been written meanwhile and the checks below
    // would prove nothing.
    ASSERT_TRUE(escreveu) << "no question";
    // A save that met a lock would say so in an error box, so none may be of that kind.
    for (const ui::ScriptedUser::BoxRecord& caixa : usuario.Boxes())
        EXPECT_NE(caixa.request.kind, ui::MsgDlgType::Error) << caixa.request.text;
    EXPECT_EQ(Coluna("round(HR_EXECUCAO_JOB_CANCEL_PEDIDO, 4)"), "0.2917");
    EXPECT_EQ(Coluna("round(HR_EXECUCAO_JOB_CANCEL_PEDIDO, 4)", 3), "0.2917");
    // The save updates company 3's hour and job number; the limit that the other user wrote in the
    // same row has to survive it.
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 3), "4");
    EXPECT_EQ(Jobs(), "9,10");
}

// The same question in a save that writes before the shared job's step (the reminder's new job):
// it is asked before anything is written, so another user's write while it waits neither waits on
// this save's lock nor fails, and the save then writes both jobs.
TEST_F(AgendaDeJobs, TheQuestionComesBeforeTheSaveWritesAndHoldsNoLockOverAnotherUser)
{
    NovoHost(kCancelamentoCompartilhado);
    // The save cannot go on until the rule returns, so a lock it held would not be released by
    // waiting. Cutting the host connection's wait to 300 ms makes that case fail quickly.
    ASSERT_EQ(sqlite3_busy_timeout(host->db(), 300), SQLITE_OK);
    bool perguntou = false;
    usuario.SetBoxRule([&](const ui::MessageBoxRequest& caixa) {
        if (caixa.text.find("desejá realmente alterar o horário do JOB?") == std::string::npos || perguntou)
            return std::optional<ui::ModalResult>();
        // Fails the test as locked when the save holds the database while the question waits.
        host->Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET PERCENTUAL_LIMITE_TROCA = 4 WHERE CODIGO_EMPRESA = 3");
        perguntou = true;
        return std::optional<ui::ModalResult>(ui::mrYes);
    });
    // Two jobs are due in one save: the reminder's new one at 05:00 and the shared cancellation
    // job moved from 06:00 to 07:00, which is the one that asks.
    EditaEGrava({{"NOTIFICAR_TITULO_VENCENDO", "1"},
                 {"ID_AUTO_TEXTO", "41"},
                 {"DESC_HORA_NOTIF_LEMBRETE_TIT", "05:00"},
                 {"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}});
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    ASSERT_TRUE(perguntou) << "no question";
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 3), "4");
    EXPECT_EQ(Coluna("round(HR_EXECUCAO_JOB_CANCEL_PEDIDO, 4)", 3), "0.2917");
    // The number is one above 200001, which shows that the reminder's job was already in the table
    // when the moved job got its number.
    EXPECT_EQ(Coluna("NUMERO_JOB_CANCEL_PEDIDO", 3), "200002");
    EXPECT_EQ(Jobs(), "9,200001,200002") << "the reminder's job and the moved one";
}

TEST_F(AgendaDeJobs, AMoveOfLessThanFourSecondsIsNoMove)
{
    // The stored 0.25004 is 0.00004 of a day past 06:00, about 3.5 seconds, so 06:00 leaves job 5
    // in place. 06:01 is 0.250694, some 56 seconds away, so the job moves and becomes 10. Company
    // 1 alone holds the job here, so no question is expected.
    for (const auto& [texto, jobs] : {std::pair{"06:00", "5,9"}, std::pair{"06:01", "9,10"}}) {
        SCOPED_TRACE(texto);
        NovoHost(
            "INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE) VALUES (5, 'cancelamento', 46000.25), (9, 'outro', "
            "46000.5);" +
            Linha("CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25004, NUMERO_JOB_CANCEL_PEDIDO = 5"));
        EditaEGrava({{"DESC_HR_EXECUCAO_CANCEL_PED", texto}});
        usuario.CloseForm();
        Abre();
        usuario.Verify();
        EXPECT_EQ(Jobs(), jobs);
    }
}

// Each company runs its own delinquency job: moving one company's job leaves the others' alone.
TEST_F(AgendaDeJobs, TheDelinquencyJobIsTheCompanysOwn)
{
    // Company 3 has job 4 at noon. Company 1 asks for 06:00 and has no job number yet, so it must
    // receive 5 and not take over 4.
    NovoHost(
        "INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE) VALUES (4, ' begin vorda.pkg_vorda.Set_Empresa(3 ) ; x; "
        "end;', 46000.5);"
        "UPDATE \"VORDA_VEN.PARAMETROS\" SET PROCESSA_BLOQUEIO_AUTOMATICO = 1, HORA_BLOQUEIO_INADIMPLENCIA = 0.5, "
        "NUMERO_JOB_INADIMPLENCIA = 4 WHERE CODIGO_EMPRESA = 3;" +
        Linha("PROCESSA_BLOQUEIO_AUTOMATICO = 1, HORA_BLOQUEIO_INADIMPLENCIA = 0.25"));
    EditaEGrava({});
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Jobs(), "4,5");
    EXPECT_EQ(Coluna("NUMERO_JOB_INADIMPLENCIA", 1), "5");
    EXPECT_EQ(Coluna("NUMERO_JOB_INADIMPLENCIA", 3), "4");
    // The block is compared to the last blank. It sets company 1 before it calls the routine, and
    // the routine's name is the default that the save fills in, since the case leaves that column
    // null.
    EXPECT_EQ(host->Text("SELECT WHAT FROM \"DBA_JOBS\" WHERE JOB = 5"),
              " begin      vorda.pkg_vorda.Set_Empresa(1 ) ;  VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA;    COMMIT; "
              "       end;  "
              "           ");
    BlocosChamamSoProcedimentosDoHost();
}

TEST_F(AgendaDeJobs, TheExposureJobKeepsItsNumberAndGoesWithItsSwitch)
{
    // Company 1 has the switch and the hour but no job number, so the first save has to create the
    // job as 10, one above job 9.
    NovoHost("INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE) VALUES (9, 'outro', 46000.5);" +
             Linha("PROCESSA_MAIOR_EXPOSICAO = 1, HR_EXECUCAO_MAIOR_EXPOSICAO = 0.25"));
    // Both turns work on the same database. The second save finds job 10 already there and must
    // keep that number instead of leaving an 11.
    for (int vez = 1; vez <= 2; ++vez) {
        EditaEGrava({});
        usuario.CloseForm();
        Abre();
        usuario.Verify();
        EXPECT_EQ(Jobs(), "9,10") << vez;
        EXPECT_EQ(Coluna("NUMERO_JOB_MAIOR_EXPOSICAO"), "10") << vez;
    }
    EsperaRodarAmanhaAs(10, 0.25);
    BlocosChamamSoProcedimentosDoHost();
    // Switching the exposure off removes the job and also empties its number in the row, so that
    // the row does not point to a job that no longer exists.
    EditaEGrava({{"PROCESSA_MAIOR_EXPOSICAO", "0"}});
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Jobs(), "9");
    EXPECT_EQ(Coluna("NUMERO_JOB_MAIOR_EXPOSICAO"), "");
}

// A number another save took meanwhile refuses this save, which writes nothing.
TEST_F(AgendaDeJobs, ANumberTakenMeanwhileRefusesTheSave)
{
    // With no jobs in the table the save picks number 1, and the trigger refuses that insert as if
    // another save had just taken it. The number in the trigger and the one in the expected
    // message both rest on the table being empty.
    NovoHost(
        "CREATE TRIGGER tomado BEFORE INSERT ON \"DBA_JOBS\" WHEN NEW.JOB = 1 "
        "BEGIN SELECT RAISE(ABORT, 'ORA-20111: O job 1 já existe.'); END;" +
        Linha("CANCELAR_AUT_PEDIDOS = 1, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25"));
    const std::string antes = Retrato();
    usuario.Click("btnAltera").Type("DBEdit4", "7");
    usuario.ExpectBoxContaining("Não foi possível agendar o job 1. Grave novamente.", ui::mrOk).Click("B_Grava");
    usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Retrato(), antes);
}

// A failing apply takes back the jobs the rules scheduled and the hour and number they copied.
TEST_F(AgendaDeJobs, AFailedApplyLeavesTheJobsAndTheOtherCompaniesAsTheyWere)
{
    // The trigger refuses a row whose limit is 7, which is what the user types for company 1.
    // Company 3's limit is not 7, so its copied hour and number go through, as do the jobs, and
    // the failure comes after there is something to take back.
    NovoHost(std::string(kCancelamentoCompartilhado) +
             "CREATE TRIGGER recusa_7 BEFORE UPDATE ON \"VORDA_VEN.PARAMETROS\" WHEN NEW.PERCENTUAL_LIMITE_TROCA = 7 "
             "BEGIN SELECT RAISE(ABORT, 'limite recusado'); END;");
    const std::string antes = Retrato();
    usuario.Click("btnAltera").Type("DBEdit4", "7");
    Muda({{"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}});
    // Two boxes come out of a single click, and they are queued in the order in which they appear:
    // first the question, then the refusal of the apply.
    usuario.ExpectBoxContaining("desejá realmente alterar o horário do JOB?", ui::mrYes)
        .ExpectBoxContaining("limite recusado", ui::mrOk)
        .Click("B_Grava");
    usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    // Equality here means that job 5 is back, job 10 is gone and company 3 has its old hour and
    // number again.
    EXPECT_EQ(Retrato(), antes);
}

// Another session's change of company 3's row, holding the lock for `dura`.
std::optional<test::OtherSessionWrite>& Escreve(std::optional<test::OtherSessionWrite>& outra,
                                                const std::string& arquivo, int dura)
{
    // The change adds 1 to what is there and counts a null as 0, so the final value tells how many
    // of these writes landed: null becomes 1, then 2.
    outra.emplace(
        arquivo,
        "UPDATE \"VORDA_VEN.PARAMETROS\" SET PERCENTUAL_LIMITE_TROCA = COALESCE(PERCENTUAL_LIMITE_TROCA, 0) + 1 "
        "WHERE CODIGO_EMPRESA = 3",
        std::chrono::milliseconds(dura));
    // Confirms that the lock is held before the script goes on; otherwise the save could slip in
    // first and the case would show nothing.
    EXPECT_TRUE(outra->Locked());
    return outra;
}

// A save begun while another session writes, with a question between whose wait another write
// begins: it waits its turn for each, then saves the row and its jobs, no box telling a lock.
TEST_F(AgendaDeJobs, ASaveWaitsItsTurnBehindAnotherSessionsWritesAndSaves)
{
    NovoHost(kCancelamentoCompartilhado);
    // Left empty until the writes begin, because their start has to fall at a given moment of the
    // script: one just before the save, the other during the question.
    std::optional<test::OtherSessionWrite> antes, durante;
    // Starts at the clock's zero, so if the step that sets it never ran, the comparisons with the
    // ends of the writes would fail.
    std::chrono::steady_clock::time_point gravado{};
    usuario.SetBoxRule([&](const ui::MessageBoxRequest& caixa) {
        // Once the second write has begun the rule answers no more, so a question asked twice
        // would not start a third write.
        if (caixa.text.find("desejá realmente alterar o horário do JOB?") == std::string::npos || durante)
            return std::optional<ui::ModalResult>();
        Escreve(durante, arquivo, 1000);
        return std::optional<ui::ModalResult>(ui::mrYes);
    });
    usuario.Click("btnAltera").Type("DBEdit4", "7");
    Muda({{"NOTIFICAR_TITULO_VENCENDO", "1"},
          {"ID_AUTO_TEXTO", "41"},
          {"DESC_HORA_NOTIF_LEMBRETE_TIT", "05:00"},
          {"DESC_HR_EXECUCAO_CANCEL_PED", "07:00"}});
    // Placed right before the click on the save, so that the save starts while the database is
    // locked for two seconds.
    usuario.Do("another session begins a write of two seconds", [&](ui::Form&) { Escreve(antes, arquivo, 2000); });
    usuario.Click("B_Grava");
    // The step after the click runs when the save has come back, so this time is at or after its
    // end.
    usuario.Do("the save has returned", [&](ui::Form&) { gravado = std::chrono::steady_clock::now(); });
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    ASSERT_TRUE(antes && durante) << "no question";
    // A save that returned before either write had ended would not have waited for it.
    EXPECT_GE(gravado, antes->End());
    EXPECT_GE(gravado, durante->End());
    for (const ui::ScriptedUser::BoxRecord& caixa : usuario.Boxes())
        EXPECT_NE(caixa.request.kind, ui::MsgDlgType::Error) << caixa.request.text;
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA"), "7");
    // Company 3's limit went from null to 2, one for each write, although the save also updated
    // that row's hour and job number.
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 3), "2") << "both other writes landed";
    EXPECT_EQ(Coluna("round(HR_EXECUCAO_JOB_CANCEL_PEDIDO, 4)", 3), "0.2917");
    EXPECT_EQ(Jobs(), "9,200001,200002");
}

// A write held past the wait: the save is refused in Portuguese, the lock's detail after it with
// the wait that really happened and the setting, and nothing of it is written.
TEST_F(AgendaDeJobs, ASaveHeldPastTheWaitIsRefusedWithTheRealWaitAndWritesNothing)
{
    NovoHost(kCancelamentoCompartilhado);
    // Shortens the wait to 300 ms, well under the two seconds for which the other session holds
    // the lock. The name given here is the one the message must show. The setting is not part of
    // the fixture, so the test has to put it back itself.
    db::SetLockWait(300, "VORDA_BUSY_TIMEOUT_MS");
    std::optional<test::OtherSessionWrite> outra;
    std::string retratoAntes;
    usuario.Click("btnAltera").Type("DBEdit4", "7");
    // The cancellation hour is left alone, so no question comes between the click and the wait for
    // the lock.
    Muda({{"NOTIFICAR_TITULO_VENCENDO", "1"}, {"ID_AUTO_TEXTO", "41"}, {"DESC_HORA_NOTIF_LEMBRETE_TIT", "05:00"}});
    usuario.Do("another session begins a write of two seconds", [&](ui::Form&) {
        // Taken inside the step and before the other write begins, since that write changes
        // company 3's row.
        retratoAntes = Retrato();
        Escreve(outra, arquivo, 2000);
    });
    usuario.ExpectBoxContaining("Não foi possível gravar: a base está em uso por outro programa", ui::mrOk)
        .Click("B_Grava");
    // The other session has to finish before the forms close and the database is read, because the
    // checks below expect its change to be there.
    usuario.Do("the other session's write ends", [&](ui::Form&) { outra->End(); });
    usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    // Restored before the first check that could end the test early, so that later tests get the
    // usual wait back.
    db::SetLockWait(db::kLockWaitMs, {});
    const std::string caixa = usuario.Boxes().empty() ? std::string() : usuario.Boxes().front().request.text;
    // Searching backwards from position 0 can match only at the start, so a result of 0 means that
    // the message begins with this text, file name included.
    EXPECT_EQ(caixa.rfind("Não foi possível gravar: a base está em uso por outro programa (" + arquivo + ")", 0), 0u)
        << caixa;
    // The 300 ms of the setting appear as 0.3 s twice: once as the time this statement waited,
    // once as the time a session is allowed.
    EXPECT_NE(caixa.find("e tente de novo.\n\ndatabase is locked: another session kept " + arquivo +
                         " locked; this statement waited 0.3 s of the 0.3 s a session waits for it "
                         "(VORDA_BUSY_TIMEOUT_MS, in milliseconds)"),
              std::string::npos)
        << caixa;
    // The other session's change is the only one.
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 3), "1");
    // Undoes the other session's change, whose column was null before it, so that the two
    // snapshots can be compared whole: any difference left would come from the refused save.
    host->Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET PERCENTUAL_LIMITE_TROCA = NULL WHERE CODIGO_EMPRESA = 3");
    EXPECT_EQ(Retrato(), retratoAntes);
}

}  // namespace
