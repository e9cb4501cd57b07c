// The route-planning and trip-monitoring sheets of the "Integração" page as a user works them, and
// the contract with the routing plug-in: what the editor saves is what the routing form's own
// statement reads.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "support/BuildFolder.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Drives the editor through its routing and monitoring sheets over one seeded company row, then
// checks what the form shows and what the database holds. Each test may adjust the row with
// Prepara, hands its steps to user, then calls Altera and Verify; checks on saved values come
// after those two. PaineisPorLayout and kFolhas hold the visibility the form is compared with. The
// layout test reads the saved row back through the routing form's own SQL, while the others use
// NaBase or look at MainTable from within a step.
constexpr const char* kDadosIntegracao = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, LAYOUT_EXPORTACAO_DADOS, LAYOUT_INTEGRACAO, ID_API_CARGA_TRAFEGUS) VALUES (1, 1, 1, 1, 'R', 14);
INSERT INTO "VORDA_MAT.INTEGRACAO_API" (ID_INTEGRACAO_API, NOME) VALUES (11, 'Visilog'), (12, 'Ravex'), (13, 'PathFind'), (14, 'Trafegus'), (15, 'Apisul');
INSERT INTO "VORDA_FRO.TIPO_DESPESA" (SEQUENCIAL_TIPO_DESPESA, CODIGO_DESPESA, DESCRICAO, TIPO_DESPESA) VALUES (41, 501, 'Pedágio', 'C'), (43, 503, 'Multa', 'D');
INSERT INTO "VORDA_FIS.MODALIDADE_FRETE_NFE" (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) VALUES ('0', 'Emitente', 'P'), ('1', 'Destinatário', 'T'), ('9', 'Sem frete', 'X');
INSERT INTO "VORDA_FRO.CATEGORIA_VIAGEM" (ID_CATEGORIA_VIAGEM, CODIGO, DESCRICAO) VALUES (61, 'ENT', 'Entrega'), (62, 'TRF', 'Transferência');
)";

// The routing form's statement of the company row, as its resource holds it.
std::string ComandoDaRoteirizacao()
{
    // The form resource is searched as plain text: first the Q_Parametros object, then the first
    // SQL literal after it, so that the statement of a query standing earlier in the resource is
    // not picked up.
    std::ifstream arquivo(test::SourceDir() / "roteirizacao" / "U_IntegracaoPedidosRoteirizacao.form");
    std::stringstream texto;
    texto << arquivo.rdbuf();
    const std::string s = texto.str();
    const std::size_t objeto = s.find("object Q_Parametros: Query");
    // The 8 is the length of the searched text, from the S of SQL to the opening quote, so inicio
    // stands on the first character of the statement.
    const std::size_t inicio = s.find("SQL = ('", objeto) + 8;
    // The statement ends at the first quote followed by a closing parenthesis, so it has to stand
    // in the form as one unbroken literal. It is returned exactly as written there, with no
    // escapes undone.
    return s.substr(inicio, s.find("')", inicio) - inicio);
}

// Which panels of "Sistema de Roteirização" each routing layout shows.
const std::map<std::string, std::map<int, bool>>& PaineisPorLayout()
{
    // The outer key is the panel's name and the inner key the layout number, 1 to 5, as saved in
    // LAYOUT_EXPORTACAO_DADOS. The reader uses at, which throws for a number not listed, so a new
    // layout needs an entry in each panel. Layout 3, for instance, shows pnlExportacao,
    // pnlDespesaPedagio and pnlAtualizaCoordenadasCliente and hides the other three.
    static const std::map<std::string, std::map<int, bool>> paineis = {
        {"pnlApiRavex", {{1, false}, {2, false}, {3, false}, {4, true}, {5, false}}},
        {"pnlExportacao", {{1, true}, {2, true}, {3, true}, {4, false}, {5, true}}},
        {"pnlWebservice", {{1, false}, {2, true}, {3, false}, {4, false}, {5, false}}},
        {"pnlDespesaPedagio", {{1, false}, {2, false}, {3, true}, {4, false}, {5, false}}},
        {"pnlAtualizaCoordenadasCliente", {{1, false}, {2, false}, {3, true}, {4, false}, {5, false}}},
        {"pnlRoteirizacaoCrossdocking", {{1, false}, {2, false}, {3, false}, {4, false}, {5, true}}},
    };
    return paineis;
}

// Pairs each code stored in LAYOUT_INTEGRACAO with the sheet that belongs to it. With 'T' chosen,
// tbsTrafegus stays visible and the other four must be hidden.
constexpr std::pair<const char*, const char*> kFolhas[] = {
    {"R", "tbsRavex"}, {"P", "tbsPathFind"}, {"T", "tbsTrafegus"}, {"X", "tbsRavex2"}, {"A", "tbsApisul"},
};

// Seeds the company row with the generic routing layout 1, Ravex 1.0 monitoring ('R') and Trafegus
// API 14, which the tests take as their starting point unless they call Prepara again with other
// values.
class Integracao : public test::EditorTeste {
protected:
    Integracao() : EditorTeste(kDadosIntegracao)
    {
        Prepara({});
        // The process id keeps test processes that run side by side out of each other's folder.
        // Within one process the name repeats, which works because the destructor removes the
        // folder after each test.
        pasta = std::filesystem::temp_directory_path() / ("vorda-integracao-" + std::to_string(getpid()));
        std::filesystem::create_directories(pasta);
    }
    ~Integracao() override { std::filesystem::remove_all(pasta); }
    // Both helpers go through the same outer tab and differ in the inner sheet, so a test can
    // switch between routing and monitoring from wherever the previous step left the user.
    void Roteirizacao() { user.SelectTab("PageControl1", "tabRoteirizacao").SelectTab("PageControl8", "TabSheet1"); }
    void Monitoramento() { user.SelectTab("PageControl1", "tabRoteirizacao").SelectTab("PageControl8", "TabSheet4"); }
    // The company row as the routing plug-in reads it, through the same adapter.
    std::map<std::string, std::string> LidoPelaRoteirizacao(const std::vector<std::string>& colunas)
    {
        // The query runs on the database MainTable is attached to, so it sees what the editor has
        // just written there. It has to be called after Altera, when the save is done.
        db::Query q(F_ParametrosVenda->MainTable->GetDatabase());
        q.SQL.Add(ComandoDaRoteirizacao());
        q.ParamByName("CODIGO_EMPRESA").SetAsInteger(1);
        q.Open();
        std::map<std::string, std::string> lido;
        // The values are compared as text, so a Null column is expected as an empty string. A
        // column that the routing statement does not select cannot be read here, which is what
        // ties the list of names to that statement.
        for (const std::string& c : colunas) lido[c] = q.FieldByName(c).AsString();
        return lido;
    }
    // What the user types replaces what the edit held.
    void Substitui(const char* edicao, const char* texto)
    {
        // Selecting everything first makes the next key or text take the place of the old content;
        // without it the new text would be added to what the edit already held.
        user.Do("selects the edit's text", [edicao](ui::Form& f) { f.Find<ui::DBEdit>(edicao).SelectAll(); });
        if (*texto) {
            user.Type(edicao, texto);
        } else {
            // Typing an empty text would leave the old content in place, so the selection is
            // deleted with Backspace instead.
            user.Key(edicao, ui::VK_BACK);
        }
    }
    // Leaves the toll edit; a refused code keeps the user there.
    void Sai()
    {
        user.Do("leaves the edit", [](ui::Form& f) {
            try {
                // A refused exit surfaces as EAbort out of SetFocus. It is swallowed so that the
                // step ends normally and the following step can look at where the focus stayed;
                // any other exception still fails the step.
                f.Find<ui::Control>("rgRoteirizarPedido").SetFocus();
            } catch (const app::EAbort&) {}
        });
    }
    std::filesystem::path pasta;
};

TEST_F(Integracao, TheRoutingFormReadsWhatEachLayoutSaved)
{
    // One row per routing layout, each paired with a different monitoring provider, so five passes
    // cover both lists. The last three fields are nullptr for Ravex 1.0, which has no API edit to
    // fill in this test.
    struct Caso {
        int layout;
        const char* descricao;
        const char* monitoramento;
        const char* descricaoMonitoramento;
        const char* folha;
        const char* edicaoApi;  // on the monitoring layout's sheet
        const char* api;
        const char* colunaApi;
    };
    const Caso casos[] = {
        {1, "Roteirizador", "R", "RAVEX 1.0", "tbsRavex", nullptr, nullptr, nullptr},
        {2, "Roteirizador Visilog", "P", "PATHFIND", "tbsPathFind", "dbAPI_IntegracaoPathFind", "13",
         "ID_API_CARGA_PATHFIND"},
        {3, "Pathfind", "T", "TRAFEGUS", "tbsTrafegus", "dbAPI_IntegracaoTrafegus", "14", "ID_API_CARGA_TRAFEGUS"},
        {4, "Ravex 2.0", "X", "Ravex 2.0", "tbsRavex2", "dbApiIntegracaoRavex2", "12", "ID_API_RAVEX"},
        {5, "Roadnet", "A", "Apisul", "tbsApisul", "dbApiIntegracaoApisul", "15", "ID_API_APISUL"},
    };
    // The columns the routing form must be able to read. Each one is fetched in every pass, also
    // where no value is checked for that layout, so a name that its statement lacks is noticed.
    const std::vector<std::string> contrato = {"LAYOUT_EXPORTACAO_DADOS",
                                               "LAYOUT_INTEGRACAO",
                                               "ROTEIRIZAR_PEDIDOS",
                                               "ROTEIRIZAR_PEDIDOS_FILTRO",
                                               "CAMINHO_GRAVACAO_ARQUIVO_EXP",
                                               "USUARIO_WS_VISILOG",
                                               "SENHA_WS_VISILOG",
                                               "ID_TIPO_DESPESA_PEDAGIO",
                                               "ID_API_RAVEX",
                                               "ID_EMPRESA_RAVEX",
                                               "ID_EMBARCADOR_RAVEX",
                                               "ID_API_CARGA_PATHFIND",
                                               "ID_API_CARGA_TRAFEGUS",
                                               "ID_API_APISUL",
                                               "UTILIZA_MONITORAMENTO_VIAGEM",
                                               "FRETE_PADRAO",
                                               "ID_CATEGORIA_VIAGEM"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        // The passes share one database, so the optional columns are emptied before each of them;
        // otherwise the toll key 41 saved by layout 3 would still be there when layout 4 expects
        // none. Trafegus is put back to 14 to show later that other providers leave it alone.
        Prepara(
            "ID_API_RAVEX = NULL, ID_API_CARGA_PATHFIND = NULL, ID_API_APISUL = NULL, ID_API_CARGA_TRAFEGUS = 14, "
            "CAMINHO_GRAVACAO_ARQUIVO_EXP = NULL, USUARIO_WS_VISILOG = NULL, SENHA_WS_VISILOG = NULL, "
            "ID_TIPO_DESPESA_PEDAGIO = NULL, ID_EMPRESA_RAVEX = NULL, ID_EMBARCADOR_RAVEX = NULL, FRETE_PADRAO = NULL, "
            "ID_CATEGORIA_VIAGEM = NULL");
        const std::string exportacao = (pasta / std::to_string(c.layout)).string();
        Roteirizacao();
        user.Choose("cbxLayoutIntegracao", c.descricao).Choose("rgRoteirizarPedido", "Aprovados");
        user.Choose("rgRoteirizarPedidoFiltro", "Data de Entrega");
        user.Do("sees the panels of the layout", [&c](ui::Form& f) {
            for (const auto& [painel, visivel] : PaineisPorLayout())
                EXPECT_EQ(f.Find<ui::Panel>(painel).Visible(), visivel.at(c.layout)) << painel;
        });
        // Layout 4 hides pnlExportacao and with it the folder button, so no folder is chosen and
        // the column is expected to stay empty. The dialog's answer is announced before the click
        // that opens it.
        if (c.layout != 4) user.ExpectFileDialog(exportacao).Click("btnCaminhoArquivoExportacao");
        if (c.layout == 2) user.Type("DBEdit6", "rota.demo").Type("DBEdit34", "s3gredo");
        // Moving the focus away makes the user leave the toll edit, which is when the typed code
        // 501 is turned into the key 41 that the row stores.
        if (c.layout == 3) user.Type("edtDespesaPedagio", "501").Focus("rgRoteirizarPedido");
        if (c.layout == 4)
            user.Type("DBEdit2", "77").Type("DBE_IdEmbacadorRavex", "88").Type("dbIdApiRav2", "12").Focus("DBEdit2");
        Monitoramento();
        user.Check("chkUtilizaMonitoramento").Choose("cmbLayoutIntegracao", c.descricaoMonitoramento);
        user.Do("sees only the provider's sheet", [&c](ui::Form& f) {
            for (const auto& [codigo, folha] : kFolhas)
                EXPECT_EQ(f.Find<ui::TabSheet>(folha).TabVisible(), std::string(codigo) == c.monitoramento) << folha;
        });
        // The default freight modality and the trip category are read by the routing plug-in too.
        user.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", "tbFrete");
        // Odd and even layouts take different values, so each pass must save something other than
        // the pass before: layout 1 gives '1' and ENT (key 61), layout 2 gives '9' and TRF (key
        // 62).
        user.Choose("dblkModalidadeFrete", c.layout % 2 ? "1 - Destinatário" : "9 - Sem frete");
        user.SelectTab("PageControl1", "TabSheet6").SelectTab("PageControl10", "tabFechamentoFreteVenda");
        user.Type("DBEdit36", c.layout % 2 ? "ENT" : "TRF").Focus("DBCheckBox20");
        // The freight and trip sheets lie under other outer tabs, so the user has to come back
        // here before the provider's sheet can be selected.
        Monitoramento();
        if (c.edicaoApi) {
            user.SelectTab("pgcLayoutIntegracao", c.folha).Type(c.edicaoApi, c.api).Focus("chkUtilizaMonitoramento");
        }
        user.Click("B_Grava");
        Altera();
        user.Verify();

        auto lido = LidoPelaRoteirizacao(contrato);
        EXPECT_EQ(lido["LAYOUT_EXPORTACAO_DADOS"], std::to_string(c.layout));
        EXPECT_EQ(lido["LAYOUT_INTEGRACAO"], c.monitoramento);
        EXPECT_EQ(lido["ROTEIRIZAR_PEDIDOS"], "A");
        EXPECT_EQ(lido["ROTEIRIZAR_PEDIDOS_FILTRO"], "T");
        EXPECT_EQ(lido["UTILIZA_MONITORAMENTO_VIAGEM"], "1");
        EXPECT_EQ(lido["CAMINHO_GRAVACAO_ARQUIVO_EXP"], c.layout == 4 ? "" : exportacao);
        EXPECT_EQ(lido["USUARIO_WS_VISILOG"], c.layout == 2 ? "rota.demo" : "");
        EXPECT_EQ(lido["SENHA_WS_VISILOG"], c.layout == 2 ? "s3gredo" : "");
        EXPECT_EQ(lido["ID_TIPO_DESPESA_PEDAGIO"], c.layout == 3 ? "41" : "");
        EXPECT_EQ(lido["ID_EMPRESA_RAVEX"], c.layout == 4 ? "77" : "");
        EXPECT_EQ(lido["ID_EMBARCADOR_RAVEX"], c.layout == 4 ? "88" : "");
        // The API typed on the monitoring sheet must land in that provider's own column, for
        // example 13 in ID_API_CARGA_PATHFIND for layout 2.
        if (c.colunaApi) {
            EXPECT_EQ(lido[c.colunaApi], c.api);
        }
        // Layout 3 types the Trafegus id itself and was checked just above. In the other passes
        // the 14 put there by Prepara has to survive the save of another provider.
        if (c.layout != 3) {
            EXPECT_EQ(lido["ID_API_CARGA_TRAFEGUS"], "14");
        }
        EXPECT_EQ(lido["FRETE_PADRAO"], c.layout % 2 ? "1" : "9");
        EXPECT_EQ(lido["ID_CATEGORIA_VIAGEM"], c.layout % 2 ? "61" : "62");
    }
}

TEST_F(Integracao, TheImportFolderFollowsRavexOneOnTheGenericLayout)
{
    const auto pastaVisivel = [this](bool visivel) {
        user.Do("sees the import folder or not", [visivel](ui::Form& f) {
            for (const char* c :
                 {"lblCaminhoArqivoImportacao", "edtCaminhoArquivoImportacao", "btnCaminhoArquivoImportacao"})
                EXPECT_EQ(f.Find<ui::Control>(c).Visible(), visivel) << c;
        });
    };
    // The import folder needs both conditions at once. The seeded row has layout 1 with 'R' and
    // shows it; layout 3 with 'R' hides it; layout 1 with 'T' hides it too, which proves that
    // going back to the generic layout is not enough.
    Roteirizacao();
    pastaVisivel(true);
    user.Choose("cbxLayoutIntegracao", "Pathfind");
    pastaVisivel(false);
    Monitoramento();
    user.Choose("cmbLayoutIntegracao", "TRAFEGUS");
    Roteirizacao();
    user.Choose("cbxLayoutIntegracao", "Roteirizador");
    pastaVisivel(false);  // only Ravex 1.0 decides on the import folder
    user.CloseForm();
    Altera();
    user.Verify();

    // With no provider stored there is nothing to choose a sheet by, so all five stay visible
    // instead of all being hidden.
    Prepara("LAYOUT_INTEGRACAO = NULL");
    Monitoramento();
    user.Do("a Null monitoring layout changes no sheet", [](ui::Form& f) {
        for (const auto& [codigo, folha] : kFolhas) EXPECT_TRUE(f.Find<ui::TabSheet>(folha).TabVisible()) << folha;
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

TEST_F(Integracao, BothRavexEditsShowTheRavexNameAndLeaveTrafegusAlone)
{
    Prepara("LAYOUT_EXPORTACAO_DADOS = 4, LAYOUT_INTEGRACAO = 'X'");
    Monitoramento();
    user.SelectTab("pgcLayoutIntegracao", "tbsRavex2");
    user.Click("btAPI_IntegracaoRavex2");
    user.Do(
        "searches the APIs by name",
        [](ui::Form&) {
            // The ids follow the order of the names: Apisul 15, PathFind 13, Ravex 12, Trafegus
            // 14, Visilog 11. Rows count from 0, so selecting row 2 afterwards picks Ravex.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"15", "13", "12", "14", "11"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 2).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees Ravex on both sheets and Trafegus kept", [](ui::Form& f) {
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        EXPECT_EQ(linha.FieldByName("ID_API_RAVEX").AsString(), "12");
        // The two captions show the name for the same ID_API_RAVEX, so one choice must refresh
        // both, while the Trafegus description has to stay as it was.
        EXPECT_EQ(f.Find<ui::DBText>("DBText70").Caption(), "Ravex");
        EXPECT_EQ(f.Find<ui::DBText>("DBText71").Caption(), "Ravex");
        EXPECT_EQ(linha.FieldByName("DSC_API_CARGA_TRAFEGUS").AsString(), "Trafegus");
    });
    // No API was seeded with the id 99. The editor does not refuse it: the number is saved and the
    // name merely goes blank, unlike the toll expense, where an unknown code holds the user in the
    // edit.
    Substitui("dbApiIntegracaoRavex2", "99");
    user.Focus("chkUtilizaMonitoramento");
    user.Do("an id without an API is kept with no name", [](ui::Form& f) {
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("ID_API_RAVEX").AsString(), "99");
        EXPECT_EQ(f.Find<ui::DBText>("DBText71").Caption(), "");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT ID_API_RAVEX || '/' || ID_API_CARGA_TRAFEGUS FROM \"VORDA_VEN.PARAMETROS\" WHERE "
                     "CODIGO_EMPRESA = 1"),
              "99/14");
}

TEST_F(Integracao, TheTollExpenseMustBeACreditExpense)
{
    // Layout 3 is the one that shows pnlDespesaPedagio, so the toll edit can be reached without
    // choosing a layout first.
    Prepara("LAYOUT_EXPORTACAO_DADOS = 3");
    Roteirizacao();
    user.ExpectBox("Tipo Despesa inválido. Só é permitido informar um Tipo Despesa de Crédito.", ui::mrOk);
    // Code 503 was seeded with type 'D' and is refused, 999 does not exist, and 501 has type 'C'
    // and resolves to the key 41. The two refusals have different messages.
    user.Type("edtDespesaPedagio", "503");
    Sai();
    user.Do("is kept in the edit", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::Control>("edtDespesaPedagio").Focused());
        db::DataSet& linha = *F_ParametrosVenda->MainTable;
        // After a refusal the typed code stays in the row so that the user can correct it, but the
        // key stays Null, so the refused expense is never linked.
        EXPECT_TRUE(linha.FieldByName("ID_TIPO_DESPESA_PEDAGIO").IsNull());
        EXPECT_EQ(linha.FieldByName("CODIGO_DESPESA_PEDAGIO").AsString(), "503");
    });
    user.ExpectBox("Tipo Despesa inválido ou não cadastrado.", ui::mrOk);
    Substitui("edtDespesaPedagio", "999");
    Sai();
    Substitui("edtDespesaPedagio", "501");
    Sai();
    user.Do("a credit expense brings its description and key", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("DBText69").Caption(), "Pedágio");
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("ID_TIPO_DESPESA_PEDAGIO").AsString(), "41");
    });
    // Clearing the edit is a valid exit and shows no message; it has to drop the key 41 along with
    // the description, or the row would keep an expense the user no longer sees.
    Substitui("edtDespesaPedagio", "");
    Sai();
    user.Do("an empty code clears both", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBText>("DBText69").Caption(), "");
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("ID_TIPO_DESPESA_PEDAGIO").IsNull());
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

// The Ravex 1.0 XML folder is chosen through its button, or through any key in its edit; it is
// saved with the row.
TEST_F(Integracao, TheXmlExportFolderIsChosenThroughItsButton)
{
    Monitoramento();
    user.SelectTab("pgcLayoutIntegracao", "tbsRavex");
    // An answer of nullopt stands for the user cancelling the chooser. F3 serves as an arbitrary
    // key to show that a key press in the edit opens it as well.
    user.ExpectFileDialog(std::nullopt).Key("edtCaminhoExportacao", ui::VK_F3);
    user.Do("a cancelled chooser changes nothing", [](ui::Form&) {
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("CAMINHO_EXPORTACAO_XML").IsNull());
    });
    user.ExpectFileDialog(pasta.string()).Click("SpeedButton5").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT CAMINHO_EXPORTACAO_XML FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = 1"),
              pasta.string());
}

TEST_F(Integracao, ThePgrCodeTakesDigitsAndFoldersAreOnlyChosen)
{
    Prepara("LAYOUT_INTEGRACAO = 'T'");
    Monitoramento();
    user.SelectTab("pgcLayoutIntegracao", "tbsTrafegus");
    // The letter is dropped as it is typed, leaving 123, and Backspace then takes off the 3. The
    // filter on keys must therefore let Backspace through.
    user.Type("dbCodigoPGR_Padrao", "12a3");
    user.Key("dbCodigoPGR_Padrao", ui::VK_BACK);
    user.Do("sees only the digits, the last taken back", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBEdit>("dbCodigoPGR_Padrao").Text(), "12");
        EXPECT_TRUE(f.Find<ui::DBEdit>("edtCaminhoArquivoExportacao").ReadOnly());
    });
    user.Do("pastes a text: what is pasted goes in as it is", [](ui::Form& f) {
        auto& codigo = f.Find<ui::DBEdit>("dbCodigoPGR_Padrao");
        codigo.SelectAll();
        // SetSelText puts the text in without key presses, so the digit filter does not see it and
        // 7-B is kept whole.
        codigo.SetSelText("7-B");
        EXPECT_EQ(codigo.Text(), "7-B");
    });
    Roteirizacao();
    user.ExpectFileDialog(std::nullopt).Click("btnCaminhoArquivoExportacao");
    user.Do("a cancelled chooser changes nothing; a row only viewed takes no folder", [](ui::Form& f) {
        EXPECT_TRUE(F_ParametrosVenda->MainTable->FieldByName("CAMINHO_GRAVACAO_ARQUIVO_EXP").IsNull());
        // Cancel takes the row out of editing. The button's handler is then called directly and
        // must return without opening a chooser, because there is no edit in progress to receive
        // the folder.
        F_ParametrosVenda->MainTable->Cancel();
        auto& botao = f.Find<ui::SpeedButton>("btnCaminhoArquivoExportacao");
        botao.OnClick(&botao);  // no dialog is expected
    });
    user.CloseForm();
    Altera();
    user.Verify();
}

}  // namespace
