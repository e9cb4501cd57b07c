// The "Parâmetros Gerais" page: the company's general sales settings, the transfers between
// companies and the users who may remove orders from a load or cancel one.
#include <cmath>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheAgente.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// The join with v_entidade drops carriers that have no entity row. The entity's state is not
// tested here but left to the members' EntidadeAtiva exit.
constexpr const char* kTransportadoras =
    "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"  FROM vorda_ven.Transportadora t, "
    "vorda_ven.v_entidade e where t.id_entidade = e.id_entidade order by razao_social";

// The stock price table is kept by its sequence; the number is what the user types. Both are
// found among the row's company's tables, as the search offers them.
bool TabelaDoEstoque(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    const db::Variant numero = linha.FieldByName(m.coluna).Value();
    // An empty number ends the exit before the row is put into edit, so passing through the field
    // changes nothing.
    if (numero.IsNull()) return true;
    // The company is printed as a whole number because to_string on the double itself would write
    // decimals: company 12 becomes "codigo_empresa = 12", not "codigo_empresa = 12.000000".
    const std::string daEmpresa =
        "codigo_empresa = " + std::to_string(static_cast<long long>(linha.FieldByName("CODIGO_EMPRESA").AsFloat()));
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    // Both look-ups use the same number and company condition, so the description shown and the
    // sequence stored come from the same table. Changing the condition in one and not in the other
    // could make the row show one table and keep another.
    linha.FieldByName("DESC_TABELA_PRECO")
        .SetValue(frame_parametros::Busca("VORDA_VEN.tabela_preco", "descricao", "numero_tabela", daEmpresa,
                                          db::Variant::String(numero.AsString())));
    linha.FieldByName("TABELA_PRECO_ESTOQUE")
        .SetValue(frame_parametros::Busca("VORDA_VEN.tabela_preco", "SEQUENCIAL_TABELA_PRECO", "numero_tabela",
                                          daEmpresa, db::Variant::String(numero.AsString())));
    // The exit is never refused, and this function gives no message of its own about the number.
    return true;
}

// The statement is cut right after "PR.CODIGO_EMPRESA = " because the company is only known at run
// time; depoisDaEmpresa then closes the NOT EXISTS. For company 3 the end reads "PR.CODIGO_EMPRESA
// = 3)". The NOT EXISTS keeps users who already have the permission in that company out of the
// list.
const UsuariosDaEmpresa kRemocaoPedido{
    .consulta = "Q_RemocaoPedido",
    .sequencia = "VORDA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM",
    .chave = "ID_PERMISSAO_REMOV_PEDIDO_ROM",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM VORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL  AND NOT EXISTS "
        "(SELECT 1 FROM VORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM PR WHERE PR.USUARIO = F.USERNAME AND "
        "PR.CODIGO_EMPRESA = ",
    .depoisDaEmpresa = ")",
};

// Cut at the same place as the list above and closed the same way. Both lists live at namespace
// scope because the handlers published for them keep references to them.
const UsuariosDaEmpresa kCancelamentoRomaneio{
    .consulta = "Q_CancelamentoRomaneio",
    .sequencia = "VORDA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO",
    .chave = "ID_PERMISSAO_CANCELAR_ROMANEIO",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM VORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL   AND NOT "
        "EXISTS(SELECT 1 FROM VORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO PC WHERE PC.USUARIO = F.USERNAME AND "
        "PC.CODIGO_EMPRESA = ",
    .depoisDaEmpresa = ")",
};

// Wires one permission list. The dataset handlers take their names from the query's name, while
// the button handlers are passed in because their names follow no common pattern. The list is
// captured by reference, so it must outlive the publisher; a temporary would dangle.
void PublicaLista(ui::Publisher& p, const UsuariosDaEmpresa& lista, const char* adiciona, const char* exclui)
{
    p.DataHandler<T, db::DataSet&>(lista.consulta + "BeforeOpen", [](T& e, db::DataSet& d) {
        // The company is set on each opening, so closing and opening the query is enough to move
        // it to the current row's company. The cast throws if the dataset is not a Query, since
        // only a query has parameters.
        dynamic_cast<db::Query&>(d).ParamByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    });
    p.DataHandler<T, db::DataSet&>(lista.consulta + "AfterInsert",
                                   [&lista](T& e, db::DataSet&) { NovoUsuario(e, lista); });
    p.DataHandler<T, ui::Component*>(adiciona, [&lista](T& e, ui::Component*) { AdicionaUsuario(e, lista); });
    p.DataHandler<T, ui::Component*>(exclui, [&lista](T& e, ui::Component*) { ExcluiUsuario(e, lista); });
}

// The days of the load-date limit are typed only under the switch; they keep their value.
void LimitarDiasClick(T& e, ui::Component*)
{
    auto& dias = e.Controle<ui::DBEdit>("DBEDT_DiasLimiteRomaneio");
    const bool limita = e.Controle<ui::DBCheckBox>("DBCHK_LimitarDias").Checked();
    dias.SetEnabled(limita);
    dias.SetColor(limita ? ui::colors::Window : ui::colors::BtnFace);
}

// The row records whether the company has any agent-type permission.
void MarcaTipoDeAgente(T& e)
{
    // Must run after the permissions have changed, as it reads whether the query is empty at that
    // moment: no rows store 0, one or more store 1. The flag belongs to the company's row, which
    // is put into edit for it.
    if (e.MainTable->State() != db::DataSetState::Edit && e.MainTable->State() != db::DataSetState::Insert)
        e.MainTable->Edit();
    e.MainTable->FieldByName("VISUALIZAR_TIPO_AGENTE").SetAsInteger(e.Q_Permissao_Agente->IsEmpty() ? 0 : 1);
}

// A permission names the company's row: a row still being inserted is saved first.
void AdicionaPermissao(T& e)
{
    if (e.NO_Update) return;
    if (e.MainTable->State() == db::DataSetState::Insert) {
        // Without the save, the permission would refer to a company row that is not in the
        // database yet. The row goes back into edit afterwards so that work on it can continue.
        e.Grava();
        e.MainTable->Edit();
    }
    e.F_ParametrosVendaDetalheAgente->NovoRegistro(*e.Q_Permissao_Agente);
    // The flag is taken from the query and not from the outcome of the entry, so an entry given up
    // on an empty list still leaves 0.
    MarcaTipoDeAgente(e);
}

void ModificaPermissao(T& e)
{
    // Changing a permission cannot make the list empty or non-empty, which is why the row's flag
    // is not refreshed here as it is on adding and removing.
    if (e.NO_Update || e.Q_Permissao_Agente->IsEmpty()) return;
    e.F_ParametrosVendaDetalheAgente->AlteraRegistro(*e.Q_Permissao_Agente);
}

void ExcluiPermissao(T& e)
{
    if (e.NO_Update || e.Q_Permissao_Agente->IsEmpty()) return;
    e.F_ParametrosVendaDetalheAgente->ExcluiRegistro(*e.Q_Permissao_Agente, true);
    // Removing the last permission turns the flag to 0; with others left it stays 1.
    MarcaTipoDeAgente(e);
}

// The description look-up that several members of this page share.
const BuscaDescricao kTransportadora{"VORDA_VEN.transportadora", "Razao_social", "Sequencial_Transportadora", ""};

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaGerais()
{
    // The search statement stops at "codigo_empresa =", so the company's number has to follow it.
    // Nothing may be added after that point in the text, such as an ORDER BY.
    const CampoPesquisa almoxarifado{
        .edicao = "DBEdit9",
        .coluna = "ALMOXARIFADO_PADRAO",
        .botao = "b_almoxarifado",
        .pesquisa =
            "SELECT codigo_almoxarifado \"Código\", nome \"Descrição\"  FROM vorda_mat.v_almoxarifado  WHERE "
            "codigo_empresa =",
        .colunaBusca = 2,
        .saida = SaidaPesquisa::Existente,
        .busca = buscas::kAlmoxarifado,
        .colunaDescricao = "descricao_almoxarifado",
        .mensagem = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
        .icone = ui::mtError,
    };

    // The user types NUMERO_TABELA, but two more columns depend on it. The exit is therefore
    // TabelaDoEstoque, which fills the description and the sequence itself, and no look-up or
    // description column is declared here.
    const CampoPesquisa tabela{
        .edicao = "DBEdit46",
        .coluna = "NUMERO_TABELA",
        .botao = "SpeedButton24",
        .pesquisa =
            "SELECT t.numero_tabela \"Tabela\", t.descricao \"Nome\"   FROM vorda_ven.tabela_preco t WHERE "
            "t.codigo_empresa =",
        .colunaBusca = 2,
        .saida = SaidaPesquisa::Propria,
        .propria = TabelaDoEstoque,
    };

    const CampoPesquisa categoriaSaida{
        .edicao = "DBEdit57",
        .coluna = "CATEGORIA_TRANSFERENCIA",
        .botao = "SpeedButton27",
        .pesquisa =
            "SELECT /*PRG#4512*/ c.sequencial_categoria_pedido \"Código\", c.descricao \"Categoria\" FROM "
            "vorda_ven.categoria_pedido c where c.operacao = 'R' and c.ativa = 1",
        .colunaBusca = 2,
        .operador = 2,
        .busca = {"VORDA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1"},
        .colunaDescricao = "DESC_CATEGORIA_TRANSF",
        .nuloMantemDescricao = true,
    };

    // The search offers active categories only, while the look-up sets no condition, so a category
    // deactivated later still shows its description in rows that use it.
    const CampoPesquisa categoriaEntrada{
        .edicao = "DBEdit10",
        .coluna = "CATEGORIA_ENTRADA",
        .botao = "b_CategoriaEntrada",
        .pesquisa =
            "SELECT Sequencial_Categoria_Entrada \"Código\", Descricao \"Descrição\"  FROM "
            "vorda_mat.Categoria_Nota_Entrada "
            " WHERE ativa = 1  ORDER BY Descricao",
        .colunaBusca = 2,
        .busca = {"VORDA_MAT.categoria_nota_entrada", "Descricao", "Sequencial_Categoria_Entrada", ""},
        .colunaDescricao = "descricao_categoria_entrada",
    };

    // The two carrier members share one look-up and differ in their columns and in the message,
    // which tells the user whether the general carrier or the transfer carrier is the inactive
    // one.
    return {
        CampoPesquisa{.edicao = "DBEdit5",
                      .coluna = "SEQUENCIAL_TRANSPORTADORA",
                      .botao = "SpeedButton1",
                      .pesquisa = kTransportadoras,
                      .colunaBusca = 2,
                      .saida = SaidaPesquisa::EntidadeAtiva,
                      .busca = kTransportadora,
                      .colunaDescricao = "Razao_Social_Transportadora",
                      .mensagem =
                          "Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. "
                          "Verificar o Cadastro de Entidades! "},
        almoxarifado,
        tabela,
        categoriaSaida,
        categoriaEntrada,
        CampoPesquisa{
            .edicao = "DBEdit16",
            .coluna = "TRANSPORTADORA_TRANSFERENCIA",
            .botao = "SpeedButton11",
            .pesquisa = "SELECT t.sequencial_transportadora \"Código\", t.Razao_Social \"Descrição\"FROM "
                        "vorda_ven.Transportadora t, vorda_ven.v_entidade e where t.id_entidade = e.id_entidade order "
                        "by razao_social",
            .colunaBusca = 2,
            .saida = SaidaPesquisa::EntidadeAtiva,
            .busca = kTransportadora,
            .colunaDescricao = "desc_transportadora_transf",
            .mensagem =
                "Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no "
                "Sistema. Verificar o Cadastro de Entidades! "},
    };
}

void PublicaGerais(ui::Publisher& p)
{
    PublicaLista(p, kRemocaoPedido, "btnAddUsuarioRecep", "B_ExcluiUserRemovePedidoClick");
    PublicaLista(p, kCancelamentoRomaneio, "B_AddUserCancelRomaneioClick", "B_ExcluiUserCancelRomaneioClick");
    p.DataHandler<T, ui::Component*>("DBCHK_LimitarDiasClick", LimitarDiasClick);
    p.DataHandler<T, ui::Component*>("b_add_permissaoClick", [](T& e, ui::Component*) { AdicionaPermissao(e); });
    p.DataHandler<T, ui::Component*>("b_modifica_permissaoClick", [](T& e, ui::Component*) { ModificaPermissao(e); });
    p.DataHandler<T, ui::Component*>("b_exclui_permissaoClick", [](T& e, ui::Component*) { ExcluiPermissao(e); });
}

void ReabrePermissoesDoRomaneio(TF_ParametrosVendaDetalhe& e)
{
    for (const char* lista : {"Q_CancelamentoRomaneio", "Q_RemocaoPedido"}) {
        auto& consulta = e.Controle<ui::QueryComponent>(lista);
        // The query is closed first so that opening it runs its BeforeOpen handler again and picks
        // up the current row's company. On a query that is already open, the old company's users
        // would stay.
        consulta.Close();
        consulta.Open();
    }
}

// The two permission groups share the sheet's height.
void DivideAsPermissoes(TF_ParametrosVendaDetalhe& e)
{
    auto& paginas = e.Controle<ui::PageControl>("PGC_Bottom");
    paginas.SetActivePageIndex(0);
    // Dividing by 2.0 and rounding sends an odd height upwards: 301 gives 150.5 and then 151,
    // where integer division would give 150.
    const int metade = static_cast<int>(std::lround(paginas.Height() / 2.0));
    for (const char* grupo : {"GBX_CancelRomaneio", "GBX_RemocaoPedidos"})
        e.Controle<ui::Control>(grupo).SetHeight(metade);
}

PaginaDoEditor PaginaGerais()
{
    // ReabrePermissoesDoRomaneio relies on the BeforeOpen handlers that PublicaGerais registers;
    // without them the queries would open with no company set.
    return {.nome = "Parâmetros Gerais",
            .pesquisas = CamposPesquisaGerais(),
            .publica = PublicaGerais,
            .passos = {{31, 2, ReabrePermissoesDoRomaneio}, {34, 1, DivideAsPermissoes}}};
}

}  // namespace vorda::parametros_venda
