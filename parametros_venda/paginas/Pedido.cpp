// The "Pedido" page, its order-entry settings: the desktop and web order switches, the price-table
// options with their check for duplicate table numbers, the cost index, the SEFAZ consultations,
// the sales-campaign integrations, the price-release notification and the users allowed to change
// an order's shipping form.
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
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

bool MarcadoPedido(T& e, const char* caixa)
{
    return e.Controle<ui::DBCheckBox>(caixa).Checked();
}

constexpr const char* kApis =
    "SELECT I.ID_INTEGRACAO_API \"Código\"       ,I.NOME              \"Descrição\"   FROM VORDA_MAT.INTEGRACAO_API I "
    "  ORDER BY I.NOME ASC ";
constexpr const char* kAutoTextos =
    "SELECT AT.ID_AUTO_TEXTO \"Código\"        ,AT.NOME \"Nome\"    FROM VORDA.AUTO_TEXTO AT    WHERE "
    "AT.ID_PROCESSO_NOTIFICACAO = 7  ORDER BY AT.NOME ASC ";

// A code looked up by its description only; a Null code leaves the description as it was.
CampoPesquisa Descrito(const char* edicao, const char* coluna, const char* botao, const char* pesquisa,
                       BuscaDescricao busca, const char* descricao)
{
    CampoPesquisa m;
    m.edicao = edicao;
    m.coluna = coluna;
    m.botao = botao;
    m.pesquisa = pesquisa;
    m.operador = 2;
    m.busca = std::move(busca);
    m.colunaDescricao = descricao;
    m.nuloMantemDescricao = true;
    return m;
}

// The campaign and closing members: their buttons act only while enabled, an unknown code stays
// in the edit with its description emptied.
CampoPesquisa Integracao(const char* edicao, const char* coluna, const char* botao, const char* pesquisa,
                         BuscaDescricao busca, const char* descricao, const char* mensagem)
{
    CampoPesquisa m = Descrito(edicao, coluna, botao, pesquisa, std::move(busca), descricao);
    m.nuloMantemDescricao = false;
    m.saida = SaidaPesquisa::E;
    m.mensagem = mensagem;
    m.mantemCodigo = true;
    m.f3Guardado = true;
    m.cliqueGuardado = true;
    return m;
}

const BuscaDescricao kApi{"VORDA_MAT.INTEGRACAO_API", "NOME", "ID_INTEGRACAO_API", ""};
const BuscaDescricao kAutoTexto{"VORDA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 7"};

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
    const bool livre = MarcadoPedido(e, "chkEspecieCobranca");
    e.Controle<ui::Control>("edt_EspecieCobranca").SetEnabled(livre);
    e.Controle<ui::Control>("B_EspecieCobranca").SetEnabled(livre);
    e.Controle<ui::Control>("Lbl_EspecieCobranca").SetEnabled(livre);
}

// Only the user's own click is checked against the company's price tables.
void chkTabelaPrecoDescentralizadaClick(T& e, ui::Component*)
{
    auto& caixa = e.Controle<ui::DBCheckBox>("chkTabelaPrecoDescentralizada");
    if (!caixa.Focused() || !e.MainTable || !Editando(*e.MainTable)) return;
    e.ExisteInconsistenciaNumeroTabela(caixa.Checked(), e.Chave("CODIGO_EMPRESA"));
}

void ckbContaCorrenteFlexUtilizaClick(T& e, ui::Component*)
{
    e.Controle<ui::Control>("edtContaCorrenteFlexInicio").SetEnabled(MarcadoPedido(e, "ckbContaCorrenteFlexUtiliza"));
}

void HabilitaExclusaoFormaExpedicao(T& e)
{
    auto& lista = e.Controle<ui::QueryComponent>("Q_UsuarioFormaExpedicao");
    e.Controle<ui::Control>("btn_ExcluirUsuarioExpedicao")
        .SetEnabled(lista.Active() && !lista.IsEmpty() && MarcadoPedido(e, "dbchk_bloqueia_formaexpedicao"));
}

}  // namespace

void HabilitaNotificacaoLiberacaoPreco(TF_ParametrosVendaDetalhe& e)
{
    const bool notifica = MarcadoPedido(e, "ckbUtilizaNotificacaoLiberacaoPreco");
    auto& edicao = e.Controle<ui::DBEdit>("edtAutoTextoLiberacaoPreco");
    edicao.SetReadOnly(!notifica);
    edicao.SetColor(notifica ? ui::colors::Window : ui::colors::BtnFace);
    e.Controle<ui::Control>("btnAutoTextoLiberacaoPreco").SetEnabled(notifica);
    if (notifica || !e.MainTable || !Editando(*e.MainTable)) return;
    for (const char* coluna : {"ID_AUTO_TEXTO_LIBERACAO_PRECO", "DESC_AUTO_TEXTO_LIB_PRECO"})
        e.MainTable->FieldByName(coluna).Clear();
}

void HabilitaUsuariosFormaExpedicao(TF_ParametrosVendaDetalhe& e)
{
    const bool bloqueia = MarcadoPedido(e, "dbchk_bloqueia_formaexpedicao");
    for (const char* controle :
         {"btn_adicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao", "cxGRD_UsuarioFormaExpedicao"})
        e.Controle<ui::Control>(controle).SetEnabled(bloqueia);
    HabilitaExclusaoFormaExpedicao(e);
}

void ReabreUsuariosFormaExpedicao(TF_ParametrosVendaDetalhe& e)
{
    auto& lista = e.Controle<ui::QueryComponent>("Q_UsuarioFormaExpedicao");
    lista.Close();
    lista.Open();
}

void MarcaTabelaDescentralizada(TF_ParametrosVendaDetalhe& e)
{
    if (e.MainTable->State() == db::DataSetState::Insert)
        e.Controle<ui::DBCheckBox>("chkTabelaPrecoDescentralizada").SetChecked(true);
}

void MostraPedidoWeb(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::PageControl>("pgPedidos").SetActivePage(&e.Controle<ui::TabSheet>("tsPedidoWeb"));
}

std::vector<CampoPesquisa> CamposPesquisaPedido()
{
    CampoPesquisa linkCurto = Integracao("edtAPIIntegracaoLinkCurto", "ID_API_INTEGRACAO_LINK_CURTO",
                                         "btnAPIIntegracaoLinkCurto", kApis, kApi, "NOME_API_INTEGRACAO_LINK_CURTO",
                                         "API Encurtador de Link não localizada. Por favor verifique.");
    return {
        Descrito("edt_EspecieCobranca", "ID_ESPECIE_COBRANCA_PADRAO", "B_EspecieCobranca",
                 "SELECT /*PRG#4512*/ ID_ESPECIE_COBRANCA \"Espécie Cobrança\", descricao \"Descrição\" FROM "
                 "VORDA_FIN.ESPECIE_COBRANCA ",
                 {"VORDA_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", ""},
                 "DESC_ESPECIE_COBRANCA_PADRAO"),
        Descrito("DBEdit20", "CODIGO_INDICE_TAXA_CUSTO", "b_indice_taxa",
                 "SELECT /*PRG#4512*/ codigo_indice \"Código\", descricao \"Descrição\" FROM vorda_fin.indice ",
                 {"VORDA_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", ""}, "DESCRICAO_INDICE_TAXA_CUSTO"),
        Integracao("edtAPIIntegracaoSMS", "ID_API_INTEGRACAO_SMS", "btnAPIIntegracaoSMS", kApis, kApi,
                   "NOME_API_INTEGRACAO_SMS", "API SMS não localizada. Por favor verifique."),
        Integracao("edtAutoTextoSMS", "ID_AUTO_TEXTO_SMS", "btnAutoTextoSMS", kAutoTextos, kAutoTexto,
                   "NOME_AUTO_TEXTO_SMS", "Auto Texto não localizado. Por favor verifique."),
        linkCurto,
        Integracao("edtAutoTextoEmailCampanhaVenda", "ID_AUTO_TEXTO_EMAIL_CAMPANHA", "btnAutoTextoEmailCampanhaVenda",
                   kAutoTextos, kAutoTexto, "NOME_AUTO_TEXTO_EMAIL_CAMPANHA",
                   "Auto Texto não localizado. Por favor verifique."),
        Integracao("edtAutoTextoLiberacaoPreco", "ID_AUTO_TEXTO_LIBERACAO_PRECO", "btnAutoTextoLiberacaoPreco",
                   kAutoTextos, kAutoTexto, "DESC_AUTO_TEXTO_LIB_PRECO",
                   "Auto Texto não localizado. Por favor verifique."),
    };
}

void PublicaPedido(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("TabSheet7Show", [](T& e, ui::Component*) {
        for (const char* grupo : {"cxRgFiltroPedido", "cxRgFiltroCategoriaPed"})
            e.Controle<ui::Control>(grupo).SetFontStyle({});
    });
    p.DataHandler<T, ui::Component*>("chkEspecieCobrancaClick", chkEspecieCobrancaClick);
    p.DataHandler<T, ui::Component*>("chkTabelaPrecoDescentralizadaClick", chkTabelaPrecoDescentralizadaClick);
    p.DataHandler<T, ui::Component*>("ckbUtilizaNotificacaoLiberacaoPrecoClick",
                                     [](T& e, ui::Component*) { HabilitaNotificacaoLiberacaoPreco(e); });
    p.DataHandler<T, ui::Component*>("ckbContaCorrenteFlexUtilizaClick", ckbContaCorrenteFlexUtilizaClick);
    p.DataHandler<T, ui::Component*>("dbchk_bloqueia_formaexpedicaoClick",
                                     [](T& e, ui::Component*) { HabilitaUsuariosFormaExpedicao(e); });
    p.DataHandler<T, db::DataSet&>("Q_UsuarioFormaExpedicaoBeforeOpen", [](T& e, db::DataSet& d) {
        dynamic_cast<db::Query&>(d).ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    });
    p.DataHandler<T, db::DataSet&>("Q_UsuarioFormaExpedicaoAfterOpen",
                                   [](T& e, db::DataSet&) { HabilitaExclusaoFormaExpedicao(e); });
    p.DataHandler<T, db::DataSet&>("Q_UsuarioFormaExpedicaoAfterInsert",
                                   [](T& e, db::DataSet&) { NovoUsuario(e, kUsuariosFormaExpedicao); });
    p.DataHandler<T, ui::Component*>("btn_adicionarUsuarioExpedicaoClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kUsuariosFormaExpedicao); });
    p.DataHandler<T, ui::Component*>("btn_ExcluirUsuarioExpedicaoClick",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kUsuariosFormaExpedicao); });
}

}  // namespace vorda::parametros_venda
