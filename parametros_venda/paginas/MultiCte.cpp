// The "Multi CTe" sheet of the "Integração" page: the company's integration with the transport-
// document provider (its API entry and branch code), the inbound-invoice categories of a received
// and of a complementary CT-e, and the financial distribution of the payables.
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/EdicaoLinhas.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// The edits that follow the integration's switch. An edit added to the sheet must be listed here,
// and its button in kBotoes, or it stays enabled while the integration is off.
constexpr const char* kEdicoes[] = {"edtAPIIntegracaoMultiCTe",
                                    "edtCodigoFilialIntegracaoMultiCTe",
                                    "dbeCategoriaCTe",
                                    "dbeCategoriaCTeComplementar",
                                    "dbeContaContabilMultiCteDistribuicaoFinanceira",
                                    "dbeObjetoCustoMultiCteDistribuicaoFinanceira"};
constexpr const char* kBotoes[] = {"btnAPIIntegracaoMultiCTe", "btnCategoriaCTe", "btnCategoriaCTeComplementar",
                                   "sbContaContabilMultiCteDistribuicaoFinanceira",
                                   "sbObjetoCustoMultiCteDistribuicaoFinanceira"};
// The columns emptied when the integration is switched off. Each code stands with its description,
// so that neither is left without the other; the branch code has no description column.
constexpr const char* kColunas[] = {
    "ID_INTEGRACAO_API_MULTI_CTE", "DESC_INTEGRACAO_API_MULTI_CTE", "CODIGO_FILIAL_INTEG_MULTI_CTE",
    "MULTICTE_CATEGORIA",          "DESCR_CATEGORIA_CTE",           "MULTICTE_COMP_CATEGORIA",
    "DESCR_CATEGORIA_CTE_COMPL",   "MULTICTE_CONTA_CONTABIL",       "DESCR_CONTA_CONTABIL_MC",
    "MULTICTE_OBJETO_CUSTO",       "DESCR_OBJETO_CUSTO_MC"};

// The connection's company, as the number it is (none reads as no company).
std::string EmpresaDaSessao()
{
    // The result is pasted into SQL text. Without a company it becomes the word NULL, and since a
    // comparison with NULL is never true in SQL, ContaElegivel then matches no account instead of
    // failing.
    const db::Variant empresa = frame_parametros::EmpresaAtual();
    return empresa.IsNull() ? "NULL" : Inteiro(empresa.AsFloat());
}

// The category's users: a category reserved to some users is theirs alone, typed or searched.
std::string CategoriaDoUsuario(const std::string& alias)
{
    // alias is the table prefix with its dot included, such as "T.", or empty for a query that
    // gives the table no alias. USER is the database's own function for the connected user, so no
    // user name is built into the text.
    return alias + "ATIVA = 1 AND (" + alias + "UTILIZA_PERMISSAO_USUARIO = 0 OR (" + alias +
           "UTILIZA_PERMISSAO_USUARIO = 1 AND EXISTS (SELECT 1 FROM VORDA_MAT.CATEGORIA_ENTRADA_USUARIO Z WHERE "
           "Z.SEQUENCIAL_CATEGORIA_ENTRADA = " +
           alias + "SEQUENCIAL_CATEGORIA_ENTRADA AND Z.USUARIO = USER)))";
}

// Leaf accounts, active and visible to finance, of the connection's company or of its branches.
std::string ContaElegivel(const std::string& alias)
{
    const std::string empresa = EmpresaDaSessao();
    // The parentheses around the two company tests are needed because AND binds tighter than OR;
    // without them a branch account would skip the active and visible tests. For alias "CC." and
    // company 3 the group reads CC.CODIGO_EMPRESA = 3 OR CC.CODIGO_EMPRESA IN the companies whose
    // CODIGO_EMPRESA_FILIAL is 3. The final test keeps accounts for which POSSUI_FILHOS gives 0.
    return alias + "ATIVA = 1 AND " + alias + "VISIVEL_FINANCEIRO = 1 AND (" + alias + "CODIGO_EMPRESA = " + empresa +
           " OR " + alias +
           "CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " +
           empresa + ")) AND VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(" + alias + "CODIGO_CONTA_CONTABIL) = 0";
}

// Run before a search opens, so that the row is already in edit when the chosen code has to be
// written. The exit checks below do nothing on a row that is not in edit.
void EmEdicao(EditorDePesquisa& e)
{
    e.MainTable->Edit();
}

// The API id is kept even without an API: only its description goes.
bool ApiMultiCte(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // Outside an edit nothing can be written, so merely passing through the field counts as
    // accepted.
    if (!Editando(linha)) return true;
    const db::Field& codigo = linha.FieldByName(m.coluna);
    // Zero is treated like null: both mean no API is set, and no lookup is made.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    // A null result means that no API has this id; the empty fourth argument adds no further
    // condition.
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, "", codigo.Value());
    // An unknown id gives a message and loses its description, but the method still returns true.
    // The user is not held in the field, unlike in CodigoComDescricao.
    if (nome.IsNull()) {
        ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    linha.FieldByName(m.colunaDescricao).SetValue(nome);
    return true;
}

// Categories and account: an unknown code keeps the user in the edit with its code.
bool CodigoComDescricao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    if (!Editando(linha)) return true;
    auto& edicao = e.Find<ui::Control>(m.edicao);
    // The test is on the text in the edit, and the same text is looked up below, so the check
    // works on what the user sees.
    if (edicao.Text().empty()) {
        linha.FieldByName(m.colunaDescricao).SetAsString("");
        return true;
    }
    // The account's condition depends on the session's company, so it is built at the moment of
    // the check. The categories carry a fixed text, which is used when there is no function.
    const std::string condicao = m.busca.condicaoDaSessao ? m.busca.condicaoDaSessao(e) : m.busca.condicao;
    const db::Variant descricao = frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, condicao,
                                                          db::Variant::String(edicao.Text()));
    // A code that exists but fails the condition, such as an inactive account, also comes back as
    // null and is refused like an unknown one.
    if (!descricao.IsNull()) {
        linha.FieldByName(m.colunaDescricao).SetValue(descricao);
        return true;
    }
    ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
    // Focus is asked for only when the edit can take it. The description is then emptied while the
    // typed code stays, and false reports the refusal to the caller.
    if (edicao.CanFocus()) edicao.SetFocus();
    linha.FieldByName(m.colunaDescricao).SetAsString("");
    return false;
}

// With a unified chart, the cost objects an account with linked ones admits.
std::string RestricaoDaConta(T& e)
{
    // Returns a piece of SQL to append to a WHERE clause, starting with its own AND, or an empty
    // string for no restriction. It is built only when plano_contas_unificado is 1.
    if (e.plano_contas_unificado != 1) return "";
    db::Query conta(e.MainTable->GetDatabase());
    // The row holds the account's number, CONTA, but the links to cost objects use
    // CODIGO_CONTA_CONTABIL, so the one is first turned into the other. ContaElegivel keeps the
    // match to accounts this company may use.
    conta.SQL.Add("SELECT POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL FROM VORDA_FIS.CONTA_CONTABIL CC WHERE " +
                  ContaElegivel("CC.") + " AND CC.CONTA = :CONTA");
    conta.ParamByName("CONTA").SetAsFloat(e.Chave("MULTICTE_CONTA_CONTABIL"));
    conta.Open();
    // An account that is not found, or is not marked as having cost centres, restricts nothing.
    if (conta.IsEmpty() || conta.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() != 1) return "";
    // This looks for at least one link before restricting. For an account without links the EXISTS
    // below would be false for every cost object, and nothing could be chosen.
    db::Query ligados(e.MainTable->GetDatabase());
    ligados.SQL.Add("SELECT 1 FROM vorda_fis.conta_contabil_objeto_custo co   ");
    ligados.SQL.Add(" WHERE co.codigo_conta_contabil = :CODIGO_CONTA_CONTABIL ");
    ligados.ParamByName("CODIGO_CONTA_CONTABIL").SetAsFloat(conta.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
    ligados.Open();
    if (ligados.IsEmpty()) return "";
    // The text refers to the cost object table as o, so the query it is added to must use that
    // alias; SQL ignores the case of unquoted names, so O works as well. For account code 120 the
    // piece ends in co.codigo_conta_contabil = 120 and a closing parenthesis.
    return " AND EXISTS (SELECT 1 FROM vorda_fis.conta_contabil_objeto_custo co WHERE co.codigo_objeto_custo = "
           "o.codigo_objeto_custo AND co.codigo_conta_contabil = " +
           Inteiro(conta.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat()) + ")";
}

bool ObjetoDeCustoMultiCte(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    // The flag and the chart setting belong to the parameter editor, not to the general search
    // editor, hence the cast. This function may only be attached to fields of that editor.
    T& e = static_cast<T&>(editor);
    db::DataSet& linha = *e.MainTable;
    if (!Editando(linha)) return true;
    // An empty edit is accepted: the description goes and no query is run.
    if (e.Controle<ui::Control>(m.edicao).Text().empty()) {
        linha.FieldByName(m.colunaDescricao).SetAsString("");
        return true;
    }
    db::Query objeto(e.MainTable->GetDatabase());
    // The object must be active in every case. The account's restriction is added only while
    // vValidaObjetoCustoDaContaContabil is true; the search button lowers that flag for the time
    // of its own choice.
    objeto.SQL.Add(
        "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM VORDA_GER.OBJETO_CUSTO O WHERE "
        "O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO and  O.Ativo = 1 " +
        (e.vValidaObjetoCustoDaContaContabil ? RestricaoDaConta(e) : std::string()));
    objeto.ParamByName("CODIGO_OBJETO_CUSTO").SetAsFloat(e.Chave(m.coluna));
    objeto.Open();
    // A refused cost object loses its code as well as its description, where a refused category or
    // account keeps the code for correction. The same message covers an unknown object, an
    // inactive one and one the account does not admit.
    if (objeto.IsEmpty()) {
        ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
        linha.FieldByName(m.colunaDescricao).SetAsString("");
        linha.FieldByName(m.coluna).Clear();
        return false;
    }
    linha.FieldByName(m.colunaDescricao).SetValue(objeto.FieldByName("Descrição").Value());
    return true;
}

}  // namespace

// Enables or disables the edits and their buttons together and, when switching off during an edit,
// empties their columns. It serves both the user's click and the showing of the row.
void HabilitaIntegracaoMultiCTe(TF_ParametrosVendaDetalhe& e, bool Habilita)
{
    for (const char* edicao : kEdicoes) e.Controle<ui::Control>(edicao).SetEnabled(Habilita);
    for (const char* botao : kBotoes) e.Controle<ui::Control>(botao).SetEnabled(Habilita);
    // Disabling alone must not change data. A row that is only being viewed with the integration
    // off has its controls greyed and its columns left as they are; the columns are cleared only
    // when the row is active and in edit.
    if (Habilita || !e.MainTable || !e.MainTable->Active() || !Editando(*e.MainTable)) return;
    for (const char* coluna : kColunas) e.MainTable->FieldByName(coluna).Clear();
}

// The fields share one pattern: antesDaPesquisa prepares the row, the search returns a code, and
// propria resolves the code to a description on exit.
std::vector<CampoPesquisa> CamposPesquisaMultiCte()
{
    const CampoPesquisa api{
        .edicao = "edtAPIIntegracaoMultiCTe",
        .coluna = "ID_INTEGRACAO_API_MULTI_CTE",
        .botao = "btnAPIIntegracaoMultiCTe",
        .pesquisa =
            "SELECT IA.ID_INTEGRACAO_API \"Código\",        IA.NOME \"Descrição\"   FROM VORDA_MAT.INTEGRACAO_API IA ",
        .colunaResultado = 1,
        .colunaBusca = 2,
        .operador = 3,
        .focaEdicao = true,
        .saida = SaidaPesquisa::Propria,
        .busca = buscas::kIntegracaoApi,
        .colunaDescricao = "DESC_INTEGRACAO_API_MULTI_CTE",
        .mensagem = "ATENÇÃO! API Integração não localizad. Por favor verifique.",
        .propria = ApiMultiCte,
        .antesDaPesquisa =
            [](EditorDePesquisa& e) {
                // With the button disabled the search stops here, before EmEdicao, so a
                // switched-off integration does not put the row in edit.
                if (!e.Find<ui::Control>("btnAPIIntegracaoMultiCTe").Enabled()) app::Abort();
                EmEdicao(e);
            },
    };
    // This field has a comando in place of a fixed pesquisa, because the list of accounts depends
    // on the session's company when the button is pressed. Result column 2 is the account number,
    // which is also the key that the exit check looks up.
    const CampoPesquisa conta{
        .edicao = "dbeContaContabilMultiCteDistribuicaoFinanceira",
        .coluna = "MULTICTE_CONTA_CONTABIL",
        .botao = "sbContaContabilMultiCteDistribuicaoFinanceira",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Propria,
        .busca = {"VORDA_FIS.CONTA_CONTABIL", "Descricao", "CONTA", "",
                  [](EditorDePesquisa&) { return ContaElegivel(""); }},
        .colunaDescricao = "DESCR_CONTA_CONTABIL_MC",
        .mensagem = "Conta Contábil não encontrada, por favor, verifique",
        .propria = CodigoComDescricao,
        .comando =
            [](EditorDePesquisa&) {
                // The same ContaElegivel serves the search, with the alias CC., and the typed
                // code, with no alias. A change to the rule there reaches both.
                return "SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM VORDA_FIS.CONTA_CONTABIL CC WHERE " +
                       ContaElegivel("CC.");
            },
        .antesDaPesquisa = EmEdicao,
    };
    // The cost object depends on the account: the search requires an account first, and both the
    // search and the exit check can narrow the objects to those linked to it.
    const CampoPesquisa objeto{
        .edicao = "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
        .coluna = "MULTICTE_OBJETO_CUSTO",
        .botao = "sbObjetoCustoMultiCteDistribuicaoFinanceira",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Propria,
        .colunaDescricao = "DESCR_OBJETO_CUSTO_MC",
        .mensagem = "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.",
        .propria = ObjetoDeCustoMultiCte,
        .comando =
            [](EditorDePesquisa& editor) {
                // The search adds the account's restriction whatever the state of the flag, so the
                // list shows only objects that the account admits. The list is built anew for each
                // search and follows the current account.
                return "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM VORDA_GER.OBJETO_CUSTO "
                       "O WHERE "
                       "O.Ativo = 1 " +
                       RestricaoDaConta(static_cast<T&>(editor));
            },
        .antesDaPesquisa =
            [](EditorDePesquisa& editor) {
                T& e = static_cast<T&>(editor);
                // The account is required before anything changes: Abort leaves here with the row
                // not yet put in edit and the flag still up.
                if (e.MainTable->FieldByName("MULTICTE_CONTA_CONTABIL").IsNull()) {
                    ui::MessageDlg("Informe o campo \"Conta Contábil\".", ui::mtWarning, ui::mbOK);
                    app::Abort();
                }
                EmEdicao(e);
                // The flag goes down last, once nothing above can stop the search any more;
                // depoisDaPesquisa puts it back up. While it is down, ObjetoDeCustoMultiCte checks
                // only that the object exists and is active.
                e.vValidaObjetoCustoDaContaContabil = false;
            },
        // The search restricted the choice already: its exit does not check the account again.
        .depoisDaPesquisa =
            [](EditorDePesquisa& editor) { static_cast<T&>(editor).vValidaObjetoCustoDaContaContabil = true; },
    };
    // The two category fields differ only in their controls, columns and message; the rule and the
    // search are the same. Their text can be built once, with the list, because it holds no
    // session value: USER is resolved by the database each time the query runs.
    return {
        api,
        CampoPesquisa{.edicao = "dbeCategoriaCTe",
                      .coluna = "MULTICTE_CATEGORIA",
                      .botao = "btnCategoriaCTe",
                      .pesquisa = "SELECT T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\" FROM "
                                  "VORDA_MAT.CATEGORIA_NOTA_ENTRADA t WHERE " +
                                  CategoriaDoUsuario("T."),
                      .colunaResultado = 2,
                      .colunaBusca = 2,
                      .operador = 1,
                      .focaEdicao = false,
                      .saida = SaidaPesquisa::Propria,
                      .busca = {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                CategoriaDoUsuario("")},
                      .colunaDescricao = "DESCR_CATEGORIA_CTE",
                      .mensagem = "Categoria CTe não encontrada, por favor, verifique",
                      .propria = CodigoComDescricao,
                      .antesDaPesquisa = EmEdicao},
        CampoPesquisa{.edicao = "dbeCategoriaCTeComplementar",
                      .coluna = "MULTICTE_COMP_CATEGORIA",
                      .botao = "btnCategoriaCTeComplementar",
                      .pesquisa = "SELECT T.DESCRICAO \"Descrição\", T.SEQUENCIAL_CATEGORIA_ENTRADA \"Código\" FROM "
                                  "VORDA_MAT.CATEGORIA_NOTA_ENTRADA t WHERE " +
                                  CategoriaDoUsuario("T."),
                      .colunaResultado = 2,
                      .colunaBusca = 2,
                      .operador = 1,
                      .focaEdicao = false,
                      .saida = SaidaPesquisa::Propria,
                      .busca = {"VORDA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO", "SEQUENCIAL_CATEGORIA_ENTRADA",
                                CategoriaDoUsuario("")},
                      .colunaDescricao = "DESCR_CATEGORIA_CTE_COMPL",
                      .mensagem = "Categoria CTe Complementar não encontrada, por favor, verifique",
                      .propria = CodigoComDescricao,
                      .antesDaPesquisa = EmEdicao},
        conta,
        objeto,
    };
}

// Registers the click of the integration's switch, the one event this page handles itself. The
// searches and exit checks are described as data in CamposPesquisaMultiCte.
void PublicaMultiCte(ui::Publisher& p)
{
    // While the editor is being created its box takes the row's value, and its controls are
    // enabled as created: nothing to follow yet.
    p.DataHandler<T, ui::Component*>("ckbAtivarIntegracaoMultiCTeClick", [](T& e, ui::Component*) {
        if (!F_ParametrosVendaDetalhe || !e.MainTable || !e.Showing()) return;
        try {
            // The box's state is passed straight on: ticking it enables the controls, and clearing
            // it during an edit also empties the columns.
            HabilitaIntegracaoMultiCTe(e, e.Controle<ui::DBCheckBox>("ckbAtivarIntegracaoMultiCTe").Checked());
        } catch (const std::exception&) {
            // If following the box fails midway, some controls may be disabled and others not.
            // Enabling them all gives one consistent state, and with true the method returns
            // before it clears any column.
            HabilitaIntegracaoMultiCTe(e, true);
        }
    });
}

// Show step 43.
void MostraIntegracaoMultiCte(TF_ParametrosVendaDetalhe& e)
{
    // On showing, the controls take the state of the row's box without the tests the click makes,
    // since this step runs for an editor that is already built.
    HabilitaIntegracaoMultiCTe(e, e.Controle<ui::DBCheckBox>("ckbAtivarIntegracaoMultiCTe").Checked());
}

// The show step is needed besides the click handler: a row that opens with the box unticked would
// otherwise keep its controls enabled until the user clicked.
PaginaDoEditor PaginaMultiCte()
{
    return {.nome = "Multi CTe",
            .pesquisas = CamposPesquisaMultiCte(),
            .publica = PublicaMultiCte,
            .passos = {{43, 1, MostraIntegracaoMultiCte}}};
}

}  // namespace vorda::parametros_venda
