// The "Estoque" page: how order entry validates the commercial stock and how its quota works,
// the order categories that consume the quota (a flag of the category for every company,
// written at once) and the ten warehouse slots that the page carries hidden.
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/MarcasGlobais.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// Shared by the add and delete buttons. The search offers categories whose flag equals 0, so one
// already marked is not offered again, and neither is one whose flag is NULL.
const MarcaGlobal kCategoriasDaCota{
    .lista = "QryCategoriasHabilitadas",
    .tabela = "VORDA_VEN.CATEGORIA_PEDIDO",
    .marca = "UTILIZA_COTA_ESTOQUE",
    .chave = "SEQUENCIAL_CATEGORIA_PEDIDO",
    .chaveDaLista = "CATEGORIA",
    .pesquisa =
        " SELECT    CP.SEQUENCIAL_CATEGORIA_PEDIDO AS \"Categoria\", CP.DESCRICAO \"Descrição\" FROM    "
        "VORDA_VEN.CATEGORIA_PEDIDO CP  WHERE    UTILIZA_COTA_ESTOQUE = 0 ",
    .reabreSemEscolha = true,
};

// A warehouse slot n of the hidden block: its controls and its column of the row.
struct Vaga {
    // The first four are control names, coluna is a field of MainTable, and mensagem is shown when
    // the typed code finds no warehouse.
    std::string edicao, botao, nome, dblink, coluna, mensagem;
};

// Control names pad the number to two digits but the column does not: slot 3 gives
// "edtAlmoxarifadoProduto03" and "ALMOXARIFADO_PRODUTO_3", while slot 10 ends in "10" in both.
Vaga VagaDoAlmoxarifado(int n)
{
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    // The values are matched to Vaga's fields by position, so both orders must change together.
    return {"edtAlmoxarifadoProduto" + nn,
            "btnAlmoxarifadoProduto" + nn,
            "txtAlmoxarifadoProduto" + nn,
            "txtDBLink" + nn,
            "ALMOXARIFADO_PRODUTO_" + std::to_string(n),
            n == 10 ? "ATENÇÃO! Almoxarifado não localizado. Por favor verifique."
                    : "ATENÇÃO! Almoxarifado não localizado ou inativo. Por favor verifique."};
}

constexpr int kVagas = 10;

// Turns the code in the slot's edit into the two captions beside it. It runs when the edit loses
// focus and again after a search has filled it.
void SaiDaVaga(T& e, const Vaga& v)
{
    auto& nome = e.Controle<ui::Label>(v.nome);
    auto& dblink = e.Controle<ui::Label>(v.dblink);
    const std::string texto(text::Trim(e.Controle<ui::Control>(v.edicao).Text()));
    // An emptied slot is valid: its captions are cleared without a query or a message.
    if (texto.empty()) {
        nome.SetCaption("");
        dblink.SetCaption("");
        return;
    }
    db::Query almoxarifado(e.MainTable->GetDatabase());
    almoxarifado.SQL.Add(
        "SELECT A.NOME, A.CODIGO_EMPRESA FROM VORDA_MAT.V_ALMOXARIFADO A WHERE A.CODIGO_ALMOXARIFADO = "
        ":CODIGO_ALMOXARIFADO");
    // Text that does not start with a number makes stod throw and is looked up as code 0, so it
    // normally ends in the not-found message below. Trailing text is ignored: "12abc" looks up 12.
    try {
        almoxarifado.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(std::stod(texto));
    } catch (const std::exception&) {
        almoxarifado.ParamByName("CODIGO_ALMOXARIFADO").SetAsFloat(0);
    }
    almoxarifado.Open();
    if (almoxarifado.IsEmpty()) {
        ui::MessageDlg(v.mensagem, ui::mtError, ui::mbOK);
        // The rejected code goes along with both captions, so no earlier warehouse's name stays
        // beside an empty edit.
        e.Controle<ui::Control>(v.edicao).SetText("");
        nome.SetCaption("");
        dblink.SetCaption("");
        return;
    }
    nome.SetCaption(almoxarifado.FieldByName("NOME").AsString());
    // The link belongs to the warehouse's own company, not to the company being edited; a null or
    // empty one is replaced by a notice.
    const db::Variant link = frame_parametros::Busca("VORDA.UNIDADE", "DBLINK", "CODIGO_EMPRESA", "",
                                                     almoxarifado.FieldByName("CODIGO_EMPRESA").Value());
    dblink.SetCaption(link.IsNull() || link.AsString().empty() ? "DBLink não cadastrado!" : link.AsString());
}

// Lets the user pick a warehouse, stores its code in the slot's column and refreshes the captions.
void PesquisaDaVaga(T& e, const Vaga& v)
{
    if (!e.Controle<ui::Control>(v.botao).Enabled()) return;
    auto& edicao = e.Controle<ui::Control>(v.edicao);
    if (edicao.CanFocus()) edicao.SetFocus();
    const db::Variant escolhido = frame_parametros::F_PesquisaGlobalXE->Open(
        " SELECT a.codigo_almoxarifado \"Código\",         a.nome \"Almoxarifado\"    FROM vorda_mat.v_almoxarifado a",
        1, 2, 1, frame_parametros::pgWordSearch);
    // Without a choice the method leaves before the row is put into edit, so nothing changes.
    if (escolhido.IsNull()) return;
    db::DataSet& linha = *e.MainTable;
    // The field is written below, so the row must already be in edit or insert; a row in either
    // state is left as it is.
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    linha.FieldByName(v.coluna).SetValue(escolhido);
    // SaiDaVaga reads the code from the edit, so the text has to be set before the call.
    edicao.SetText(escolhido.AsString());
    SaiDaVaga(e, v);
}

// Ties the negative balance checkbox to the reserved stock one: it is enabled while that is
// checked, and unchecked when that is cleared.
void EstoqueReservado(T& e)
{
    auto& negativo = e.Controle<ui::DBCheckBox>("DBCheckBoxEstoqueNegativo");
    const bool reservado = e.Controle<ui::DBCheckBox>("ckbUtilizaEstoqueReservado").Checked();
    negativo.SetEnabled(reservado);
    if (reservado || !negativo.Checked()) return;
    negativo.SetChecked(false);
    db::DataSet& linha = *e.MainTable;
    // The column is set to 0 just when the row is already being changed; a click outside edit does
    // not start one.
    if (linha.State() == db::DataSetState::Edit || linha.State() == db::DataSetState::Insert)
        linha.FieldByName("SALDO_ESTOQUE_PEDIDO").SetAsInteger(0);
}

}  // namespace

void PublicaEstoque(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("ckbUtilizaEstoqueReservadoClick", [](T& e, ui::Component*) {
        // Clicks that arrive while there is no MainTable are ignored.
        if (e.MainTable) EstoqueReservado(e);
    });
    p.DataHandler<T, ui::Component*>("btnAddCHClick",
                                     [](T& e, ui::Component*) { MarcaPelaPesquisa(e, kCategoriasDaCota); });
    p.DataHandler<T, ui::Component*>("btnDeleteCHClick",
                                     [](T& e, ui::Component*) { DesmarcaAtual(e, kCategoriasDaCota); });
    // Registers click, exit and key handlers for slots 1 to kVagas. Each lambda copies v, because
    // the handlers run after this loop's variable is gone.
    for (int n = 1; n <= kVagas; ++n) {
        const Vaga v = VagaDoAlmoxarifado(n);
        p.DataHandler<T, ui::Component*>(v.botao + "Click", [v](T& e, ui::Component*) { PesquisaDaVaga(e, v); });
        p.DataHandler<T, ui::Component*>(v.edicao + "Exit", [v](T& e, ui::Component*) { SaiDaVaga(e, v); });
        p.DataHandler<T, ui::Component*, ui::Word&, ui::ShiftState>(
            v.edicao + "KeyDown", [v](T& e, ui::Component*, ui::Word& Key, ui::ShiftState) {
                // F3 goes through the button's own Click, the same route as the mouse.
                if (Key == ui::VK_F3) e.Controle<ui::SpeedButton>(v.botao).Click();
            });
    }
}

// Show step 2: the negative balance needs the reserved stock.
void MostraEstoqueReservado(TF_ParametrosVendaDetalhe& e)
{
    // Sets just the enabled state; unlike EstoqueReservado it neither unchecks the box nor writes
    // to the row, so showing a row does not alter it.
    e.Controle<ui::DBCheckBox>("DBCheckBoxEstoqueNegativo")
        .SetEnabled(e.Controle<ui::DBCheckBox>("ckbUtilizaEstoqueReservado").Checked());
}

void AbreCategoriasDaCota(TF_ParametrosVendaDetalhe& e)
{
    auto& categorias = e.Controle<ui::QueryComponent>("QryCategoriasHabilitadas");
    // Closing first makes Open run the query again, so the list reflects the current flags.
    categorias.Close();
    categorias.Open();
}

PaginaDoEditor PaginaEstoque()
{
    // The first number of each entry is its show step: 2 sets the checkbox, 48 reloads the
    // category list.
    return {.nome = "Estoque",
            .publica = PublicaEstoque,
            .passos = {{2, 1, MostraEstoqueReservado}, {48, 2, AbreCategoriasDaCota}}};
}

}  // namespace vorda::parametros_venda
