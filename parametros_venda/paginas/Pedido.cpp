// The "Pedido" page, its order-entry settings: the desktop and web order switches, the price-table
// options with their check for duplicate table numbers, the cost index, the SEFAZ consultations,
// the sales-campaign integrations, the price-release notification and the users allowed to change
// an order's shipping form.
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// Reads the box on the screen and not the row's column, so a click handler sees the state the user
// has just given it.
bool MarcadoPedido(T& e, const char* caixa)
{
    return e.Controle<ui::DBCheckBox>(caixa).Checked();
}

// Shared by the SMS and the short-link look-ups, which offer the same list of integrations.
constexpr const char* kApis =
    "SELECT I.ID_INTEGRACAO_API \"Código\"       ,I.NOME              \"Descrição\"   FROM VORDA_MAT.INTEGRACAO_API I "
    "  ORDER BY I.NOME ASC ";
// Shared by three look-ups: the SMS text, the campaign e-mail text and the price-release text. A
// change to the filter reaches all of them.
constexpr const char* kAutoTextos =
    "SELECT AT.ID_AUTO_TEXTO \"Código\"        ,AT.NOME \"Nome\"    FROM VORDA.AUTO_TEXTO AT    WHERE "
    "AT.ID_PROCESSO_NOTIFICACAO = 7  ORDER BY AT.NOME ASC ";

// The search text is in two halves with the company code between them: pesquisa stops after
// "UFE.CODIGO_EMPRESA = " and depoisDaEmpresa starts with the parenthesis that closes the NOT
// EXISTS. For company 12 the join reads "UFE.CODIGO_EMPRESA = 12)   ORDER BY F.USERNAME". The NOT
// EXISTS keeps out users already listed for that company, and the TRIM test drops blank user
// names, which Oracle treats as null.
const UsuariosDaEmpresa kUsuariosFormaExpedicao{
    .consulta = "Q_UsuarioFormaExpedicao",
    .sequencia = "VORDA_VEN.SQ_USUARIO_FORMA_EXPEDICAO",
    .chave = "ID_USUARIO_FORMA_EXPEDICAO",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM VORDA_RH.FUNCIONARIO F WHERE TRIM(F.USERNAME) IS NOT NULL   AND "
        "NOT EXISTS(SELECT 1 FROM VORDA_VEN.USUARIO_FORMA_EXPEDICAO UFE WHERE UFE.USUARIO = F.USERNAME AND "
        "UFE.CODIGO_EMPRESA = ",
    .depoisDaEmpresa = ")   ORDER BY F.USERNAME ",
    .pergunta = "Deseja excluir o registro?",
    .iconeDaPergunta = ui::mtConfirmation,
};

// The charge species of the last sale replaces the default one: the default is typed only
// without it.
void chkEspecieCobrancaClick(T& e, ui::Component*)
{
    // One value drives the box, its button and its label, so the three cannot disagree. Only their
    // enabled state changes here: a default species already in the row stays in it.
    const bool livre = MarcadoPedido(e, "chkEspecieCobranca");
    e.Controle<ui::Control>("edt_EspecieCobranca").SetEnabled(livre);
    e.Controle<ui::Control>("B_EspecieCobranca").SetEnabled(livre);
    e.Controle<ui::Control>("Lbl_EspecieCobranca").SetEnabled(livre);
}

// Only the user's own click is checked against the company's price tables.
void chkTabelaPrecoDescentralizadaClick(T& e, ui::Component*)
{
    auto& caixa = e.Controle<ui::DBCheckBox>("chkTabelaPrecoDescentralizada");
    // MarcaTabelaDescentralizada ticks this box from code on a new row; the focus test keeps such
    // a change from starting the check. The row must also be in editing, so viewing another
    // company does not start it either.
    if (!caixa.Focused() || !e.MainTable || !Editando(*e.MainTable)) return;
    e.ExisteInconsistenciaNumeroTabela(caixa.Checked(), e.Chave("CODIGO_EMPRESA"));
}

void ckbContaCorrenteFlexUtilizaClick(T& e, ui::Component*)
{
    // Only the field's enabled state follows the box. The start value stays in the row when the
    // box is cleared, unlike the automatic text of the price release, whose columns are emptied.
    e.Controle<ui::Control>("edtContaCorrenteFlexInicio").SetEnabled(MarcadoPedido(e, "ckbContaCorrenteFlexUtiliza"));
}

// Deletion needs three things at once: an open list, at least one user in it and the blocking box
// ticked. Active is tested first, so IsEmpty is asked only of an open list. Both the opening of
// the list and a click on the box call this, because either can change the answer.
void HabilitaExclusaoFormaExpedicao(T& e)
{
    auto& lista = e.Controle<ui::QueryComponent>("Q_UsuarioFormaExpedicao");
    e.Controle<ui::Control>("btn_ExcluirUsuarioExpedicao")
        .SetEnabled(lista.Active() && !lista.IsEmpty() && MarcadoPedido(e, "dbchk_bloqueia_formaexpedicao"));
}

}  // namespace

// Serves the click on the box and step 35 of the show routine, so it must also work on a row that
// is only being viewed. The edit box is made read-only and given the button-face colour, while its
// button is really disabled.
void HabilitaNotificacaoLiberacaoPreco(TF_ParametrosVendaDetalhe& e)
{
    const bool notifica = MarcadoPedido(e, "ckbUtilizaNotificacaoLiberacaoPreco");
    auto& edicao = e.Controle<ui::DBEdit>("edtAutoTextoLiberacaoPreco");
    edicao.SetReadOnly(!notifica);
    edicao.SetColor(notifica ? ui::colors::Window : ui::colors::BtnFace);
    e.Controle<ui::Control>("btnAutoTextoLiberacaoPreco").SetEnabled(notifica);
    // The columns are emptied only when the notification is off and the row is being edited;
    // merely showing a row with the box clear must not change it. The code and its description go
    // together, so no description is left without its code.
    if (notifica || !e.MainTable || !Editando(*e.MainTable)) return;
    for (const char* coluna : {"ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO"})
        e.MainTable->FieldByName(coluna).Clear();
}

// The loop gives all three controls the state of the box, and the last call then corrects the
// delete button for a closed or empty list. In the opposite order the loop would enable deletion
// with no user to delete.
void HabilitaUsuariosFormaExpedicao(TF_ParametrosVendaDetalhe& e)
{
    const bool bloqueia = MarcadoPedido(e, "dbchk_bloqueia_formaexpedicao");
    for (const char* controle :
         {"btn_adicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao", "cxGRD_UsuarioFormaExpedicao"})
        e.Controle<ui::Control>(controle).SetEnabled(bloqueia);
    HabilitaExclusaoFormaExpedicao(e);
}

// Closing first makes Open run the statement again. The BeforeOpen handler supplies the company of
// the current row and the AfterOpen handler sets the delete button, so neither is done here.
void ReabreUsuariosFormaExpedicao(TF_ParametrosVendaDetalhe& e)
{
    auto& lista = e.Controle<ui::QueryComponent>("Q_UsuarioFormaExpedicao");
    lista.Close();
    lista.Open();
}

void MarcaTabelaDescentralizada(TF_ParametrosVendaDetalhe& e)
{
    // Only a row being inserted starts with the box ticked; an existing row keeps its stored
    // value. MainTable is used without a null test, so the step that runs this must come after the
    // table has been assigned.
    if (e.MainTable->State() == db::DataSetState::Insert)
        e.Controle<ui::DBCheckBox>("chkTabelaPrecoDescentralizada").SetChecked(true);
}

void MostraPedidoWeb(TF_ParametrosVendaDetalhe& e)
{
    // The sheet is named by its component, so the web order sheet opens wherever it stands among
    // the tabs.
    e.Controle<ui::PageControl>("pgPedidos").SetActivePage(&e.Controle<ui::TabSheet>("tsPedidoWeb"));
}

// One entry for each look-up of the page, tying an edit box to its column, its button, its search
// and the column that receives the description. The first two entries, charge species and cost
// index, carry no message and leave saida and mantemCodigo at their defaults; the five for
// integrations and automatic texts set them all.
std::vector<CampoPesquisa> CamposPesquisaPedido()
{
    // Designated initialisers must follow the order in which CampoPesquisa declares its members,
    // so a setting added to any entry has to go in at its declared place or the code does not
    // compile.
    const CampoPesquisa linkCurto{
        .edicao = "edtAPIIntegracaoLinkCurto",
        .coluna = "ID_API_INTEGRACAO_LINK_CURTO",
        .botao = "btnAPIIntegracaoLinkCurto",
        .pesquisa = kApis,
        .operador = 2,
        .f3Guardado = true,
        .cliqueGuardado = true,
        .saida = SaidaPesquisa::Existente,
        .busca = buscas::kIntegracaoApi,
        .colunaDescricao = "NOME_API_INTEGRACAO_LINK_CURTO",
        .mensagem = "API Encurtador de Link não localizada. Por favor verifique.",
        .mantemCodigo = true,
        .nuloMantemDescricao = false,
    };
    // The last entry's coluna and colunaDescricao are the same two columns that
    // HabilitaNotificacaoLiberacaoPreco empties, so renaming either one has to be done in both
    // places.
    return {
        CampoPesquisa{.edicao = "edt_EspecieCobranca",
                      .coluna = "ID_ESPECIE_COBRANCA_PADRAO",
                      .botao = "B_EspecieCobranca",
                      .pesquisa =
                          "SELECT /*PRG#4512*/ ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM "
                          "VORDA_FIN.ESPECIE_COBRANCA ",
                      .operador = 2,
                      .busca = buscas::kEspecieCobranca,
                      .colunaDescricao = "DESC_ESPECIE_COBRANCA_PADRAO",
                      .nuloMantemDescricao = true},
        CampoPesquisa{
            .edicao = "DBEdit20",
            .coluna = "CODIGO_INDICE_TAXA_CUSTO",
            .botao = "b_indice_taxa",
            .pesquisa = "SELECT /*PRG#4512*/ codigo_indice \"Código\", descricao \"Descrição\" FROM vorda_fin.indice ",
            .operador = 2,
            .busca = buscas::kIndice,
            .colunaDescricao = "DESCRICAO_INDICE_TAXA_CUSTO",
            .nuloMantemDescricao = true},
        CampoPesquisa{.edicao = "edtAPIIntegracaoSMS",
                      .coluna = "ID_API_INTEGRACAO_SMS",
                      .botao = "btnAPIIntegracaoSMS",
                      .pesquisa = kApis,
                      .operador = 2,
                      .f3Guardado = true,
                      .cliqueGuardado = true,
                      .saida = SaidaPesquisa::Existente,
                      .busca = buscas::kIntegracaoApi,
                      .colunaDescricao = "NOME_API_INTEGRACAO_SMS",
                      .mensagem = "API SMS não localizada. Por favor verifique.",
                      .mantemCodigo = true,
                      .nuloMantemDescricao = false},
        CampoPesquisa{.edicao = "edtAutoTextoSMS",
                      .coluna = "ID_AUTO_TEXTO_SMS",
                      .botao = "btnAutoTextoSMS",
                      .pesquisa = kAutoTextos,
                      .operador = 2,
                      .f3Guardado = true,
                      .cliqueGuardado = true,
                      .saida = SaidaPesquisa::Existente,
                      .busca = buscas::kAutoTextoDeVendas,
                      .colunaDescricao = "NOME_AUTO_TEXTO_SMS",
                      .mensagem = "Auto Texto não localizado. Por favor verifique.",
                      .mantemCodigo = true,
                      .nuloMantemDescricao = false},
        linkCurto,
        CampoPesquisa{.edicao = "edtAutoTextoEmailCampanhaVenda",
                      .coluna = "ID_AUTO_TEXTO_EMAIL_CAMPANHA",
                      .botao = "btnAutoTextoEmailCampanhaVenda",
                      .pesquisa = kAutoTextos,
                      .operador = 2,
                      .f3Guardado = true,
                      .cliqueGuardado = true,
                      .saida = SaidaPesquisa::Existente,
                      .busca = buscas::kAutoTextoDeVendas,
                      .colunaDescricao = "NOME_AUTO_TEXTO_EMAIL_CAMPANHA",
                      .mensagem = "Auto Texto não localizado. Por favor verifique.",
                      .mantemCodigo = true,
                      .nuloMantemDescricao = false},
        CampoPesquisa{.edicao = "edtAutoTextoLiberacaoPreco",
                      .coluna = "ID_AUTO_TEXTO_LIBERACAO_PRECO",
                      .botao = "btnAutoTextoLiberacaoPreco",
                      .pesquisa = kAutoTextos,
                      .operador = 2,
                      .f3Guardado = true,
                      .cliqueGuardado = true,
                      .saida = SaidaPesquisa::Existente,
                      .busca = buscas::kAutoTextoDeVendas,
                      .colunaDescricao = "DESC_AUTO_TEXTO_LIB_PRECO",
                      .mensagem = "Auto Texto não localizado. Por favor verifique.",
                      .mantemCodigo = true,
                      .nuloMantemDescricao = false},
    };
}

void PublicaPedido(ui::Publisher& p)
{
    // The empty set removes every font style, such as bold, from the two groups each time the
    // sheet is shown.
    p.DataHandler<T, ui::Component*>("TabSheet7Show", [](T& e, ui::Component*) {
        for (const char* grupo : {"cxRgFiltroPedido", "cxRgFiltroCategoriaPed"})
            e.Controle<ui::Control>(grupo).SetFontStyle({});
    });
    p.DataHandler<T, ui::Component*>("chkEspecieCobrancaClick", chkEspecieCobrancaClick);
    p.DataHandler<T, ui::Component*>("chkTabelaPrecoDescentralizadaClick", chkTabelaPrecoDescentralizadaClick);
    // The lambda only drops the sender, so that the same function can be both an event handler and
    // a step of the show routine.
    p.DataHandler<T, ui::Component*>("ckbUtilizaNotificacaoLiberacaoPrecoClick",
                                     [](T& e, ui::Component*) { HabilitaNotificacaoLiberacaoPreco(e); });
    p.DataHandler<T, ui::Component*>("ckbContaCorrenteFlexUtilizaClick", ckbContaCorrenteFlexUtilizaClick);
    p.DataHandler<T, ui::Component*>("dbchk_bloqueia_formaexpedicaoClick",
                                     [](T& e, ui::Component*) { HabilitaUsuariosFormaExpedicao(e); });
    p.DataHandler<T, db::DataSet&>("Q_UsuarioFormaExpedicaoBeforeOpen", [](T& e, db::DataSet& d) {
        // The company is set here and not by the callers, so whatever opens the list gets the
        // users of the current row's company. The cast to a reference throws std::bad_cast if the
        // data set is not a db::Query; it never yields null.
        dynamic_cast<db::Query&>(d).ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    });
    p.DataHandler<T, db::DataSet&>("Q_UsuarioFormaExpedicaoAfterOpen",
                                   [](T& e, db::DataSet&) { HabilitaExclusaoFormaExpedicao(e); });
    // The insertion, the add button and the delete button all pass the same description,
    // kUsuariosFormaExpedicao, to the shared user routines, so the three work on one query, one
    // key and one sequence.
    p.DataHandler<T, db::DataSet&>("Q_UsuarioFormaExpedicaoAfterInsert",
                                   [](T& e, db::DataSet&) { NovoUsuario(e, kUsuariosFormaExpedicao); });
    p.DataHandler<T, ui::Component*>("btn_adicionarUsuarioExpedicaoClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kUsuariosFormaExpedicao); });
    p.DataHandler<T, ui::Component*>("btn_ExcluirUsuarioExpedicaoClick",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kUsuariosFormaExpedicao); });
}

PaginaDoEditor PaginaPedido()
{
    // The second number is a place among all the parts of a step, those of the frame and the other
    // pages included, so a 3 does not mean that this page has two earlier parts. In step 40 the
    // controls are set first and the list is reopened next; its AfterOpen handler then settles the
    // delete button on the rows just read.
    return {.nome = "Pedido",
            .pesquisas = CamposPesquisaPedido(),
            .publica = PublicaPedido,
            .passos = {{7, 3, MarcaTabelaDescentralizada},
                       {32, 3, MostraPedidoWeb},
                       {35, 3, HabilitaNotificacaoLiberacaoPreco},
                       {40, 1, HabilitaUsuariosFormaExpedicao},
                       {40, 2, ReabreUsuariosFormaExpedicao}}};
}

}  // namespace vorda::parametros_venda
