/*
 * Shows the loads and orders of one imported route return and lets the user switch cross-docking
 * on or off per load. The return comes from the dataset behind dsrRetorno, whose current row feeds
 * the parameter of both queries just before they open. A change in the grid, or one of the three
 * selection buttons, ends in ativarCrossDocking or desativarCrossDocking, which update the load
 * and the loading order of its orders in one transaction and then reload the order list. The flag
 * marcando_ separates changes made by the code from those made by the user.
 */
#include "roteirizacao/U_RoteirizadosDetalhes.h"

#include "frame_roteirizacao/Aplicacao.h"
#include "platform/app/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/Formularios.h"
#include "roteirizacao/remessa/ConsultasRemessa.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_RoteirizadosDetalhes* F_RoteirizadosDetalhes = nullptr;

namespace {

// Runs one statement for a single load; the SQL text must contain the parameter
// :sequencial_romaneio, since it is bound here by name.
void ExecutaNaCarga(const std::string& sql, double romaneio)
{
    db::Query q;
    consultas::Define(q, sql);
    q.ParamByName("sequencial_romaneio").SetAsFloat(romaneio);
    q.ExecSQL();
}

}  // namespace

TF_RoteirizadosDetalhes::~TF_RoteirizadosDetalhes()
{
    // The global is cleared only if it still points to this instance, so destroying one form does
    // not wipe the pointer to another.
    if (F_RoteirizadosDetalhes == this) F_RoteirizadosDetalhes = nullptr;
}

void TF_RoteirizadosDetalhes::Publish(ui::Publisher& p)
{
    using T = TF_RoteirizadosDetalhes;
    TF_Single_Form5::Publish(p);
    p.Resource(Formulario("U_RoteirizadosDetalhes.form"));
    // The quoted names are plain strings that the compiler cannot check, so renaming a member or a
    // handler means keeping its string in step with the form resource.
    p.Field("dsrRetorno", &T::dsrRetorno);
    p.Field("qryRomaneios", &T::qryRomaneios);
    p.Field("qryPedidos", &T::qryPedidos);
    p.Field("lblRetorno", &T::lblRetorno);
    p.Field("cxGridPedidosDBTableView", &T::cxGridPedidosDBTableView);
    p.Field("cxGridPedidosDBTableView2", &T::cxGridPedidosDBTableView2);
    p.Field("pnlBotoesSelecao", &T::pnlBotoesSelecao);
    p.Handler("FormShow", &T::FormShow);
    p.Handler("qryRomaneiosBeforeOpen", &T::qryRomaneiosBeforeOpen);
    p.Handler("qryPedidosBeforeOpen", &T::qryPedidosBeforeOpen);
    p.Handler("cxGridPedidosDBTableViewCross_DockingPropertiesEditValueChanged",
              &T::cxGridPedidosDBTableViewCross_DockingPropertiesEditValueChanged);
    p.Handler("b_SelecionarTodosClick", &T::b_SelecionarTodosClick);
    p.Handler("b_DesmarcarTodosClick", &T::b_DesmarcarTodosClick);
    p.Handler("b_InverterSelecaoClick", &T::b_InverterSelecaoClick);
}

void TF_RoteirizadosDetalhes::FormShow(ui::Component* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Closing before opening makes the BeforeOpen handlers run again, so a form shown a second
    // time picks up the return that is current now.
    qryPedidos->Close();
    qryPedidos->Open();
    qryRomaneios->Close();
    qryRomaneios->Open();
    db::DataSet* retorno = dsrRetorno->GetDataSet();
    lblRetorno->SetCaption("Retorno: " + (retorno && retorno->Active() && !retorno->IsEmpty()
                                              ? retorno->FieldByName("ID_RETORNO_ROTEIRIZADOR").AsString()
                                              : std::string()));
    cxGridPedidosDBTableView->ColumnByField("ID_INTEGRACAO_RAVEX")->SetVisible(empresa.ravex);
    cxGridPedidosDBTableView2->ColumnByField("ID_INTEGRACAO_RAVEX")->SetVisible(empresa.ravex);
    cxGridPedidosDBTableView->ColumnByField("CROSS_DOCKING")->SetVisible(empresa.crossDocking);
    pnlBotoesSelecao->SetVisible(empresa.crossDocking);
}

void TF_RoteirizadosDetalhes::qryRomaneiosBeforeOpen(db::DataSet&)
{
    db::DataSet* retorno = dsrRetorno->GetDataSet();
    // The order of the tests matters: a missing dataset, a closed one and an empty one are ruled
    // out before the field is read. Without a row the parameter becomes Null instead of keeping
    // the id of an earlier return.
    const bool tem = retorno && retorno->Active() && !retorno->IsEmpty();
    qryRomaneios->ParamByName("id_retorno_roteirizador")
        .SetValue(tem ? retorno->FieldByName("ID_RETORNO_ROTEIRIZADOR").Value() : db::Variant::Null());
}

void TF_RoteirizadosDetalhes::qryPedidosBeforeOpen(db::DataSet&)
{
    db::DataSet* retorno = dsrRetorno->GetDataSet();
    const bool tem = retorno && retorno->Active() && !retorno->IsEmpty();
    qryPedidos->ParamByName("id_retorno_roteirizador")
        .SetValue(tem ? retorno->FieldByName("ID_RETORNO_ROTEIRIZADOR").Value() : db::Variant::Null());
}

// Writes the flag into the current row of qryRomaneios only; the loading order is left to the
// caller. While marcando_ is true the grid's change handler returns at once, and the catch resets
// it so that a failed Edit or Post does not leave the handler switched off.
void TF_RoteirizadosDetalhes::defineCrossDocking(int valor)
{
    marcando_ = true;
    try {
        qryRomaneios->Edit();
        qryRomaneios->FieldByName("CROSS_DOCKING").SetAsInteger(valor);
        qryRomaneios->Post();
    } catch (...) {
        marcando_ = false;
        throw;
    }
    marcando_ = false;
}

void TF_RoteirizadosDetalhes::cxGridPedidosDBTableViewCross_DockingPropertiesEditValueChanged(db::DataSet&)
{
    // Without this test, a value set by defineCrossDocking could be handled here as if the user
    // had changed it.
    if (marcando_) return;
    const double romaneio = qryRomaneios->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
    // The row already holds the new value at this point, so a load whose loading has started gets
    // 0 put back before the warning. Abort then keeps control from reaching the updates below.
    if (qryRomaneios->FieldByName("CARREGAMENTO_INICIADO").AsInteger() > 0) {
        defineCrossDocking(0);
        ui::MessageDlg("Não é possível selecionar um Romaneio com o carregamento já iniciado!", ui::mtWarning,
                       ui::mbOK);
        app::Abort();
    }
    if (qryRomaneios->FieldByName("CROSS_DOCKING").AsInteger() == 1)
        ativarCrossDocking(romaneio);
    else
        desativarCrossDocking(romaneio);
}

void TF_RoteirizadosDetalhes::ativarCrossDocking(double romaneio)
{
    db::Transaction transacao = db::Transaction::BeginOrTakeOver(BancoDaBiblioteca());
    ExecutaNaCarga(
        "update vorda_Ven.romaneio rom set rom.cross_docking  = 1 where rom.sequencial_romaneio = :sequencial_romaneio",
        romaneio);
    // With cross-docking the loading order equals the delivery order: deliveries 1, 2, 3 are
    // loaded as 1, 2, 3.
    ExecutaNaCarga(
        "update vorda_ven.pedido ped set ped.ordem_carregamento  = ped.ordem_entrega "
        "where ped.sequencial_romaneio = :sequencial_romaneio",
        romaneio);
    transacao.Commit();
    qryPedidos->Close();
    qryPedidos->Open();
}

// Without cross-docking the orders are loaded in the reverse of their delivery order. The order
// is derived from the delivery order, not from the current loading order, so that switching off
// a load already without cross-docking changes nothing and on-off-on gives back what was there.
void TF_RoteirizadosDetalhes::desativarCrossDocking(double romaneio)
{
    db::Transaction transacao = db::Transaction::BeginOrTakeOver(BancoDaBiblioteca());
    db::Query pedidos;
    // Orders with the same delivery position are ranked by their own number, so repeated runs give
    // the same sequence.
    consultas::Define(pedidos,
                      "select p.sequencial_pedido from vorda_ven.pedido p where p.sequencial_romaneio = "
                      ":sequencial_romaneio order by p.ordem_entrega desc, p.sequencial_pedido");
    pedidos.ParamByName("sequencial_romaneio").SetAsFloat(romaneio);
    pedidos.Open();
    db::Query reordena;
    consultas::Define(reordena,
                      "update vorda_ven.pedido ped set ped.ordem_carregamento = :reordenacao "
                      "where ped.sequencial_pedido = :sequencial_pedido");
    int numero = 0;
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        // Numbers are handed out from 1 without gaps, whatever the delivery values are: deliveries
        // 10, 20, 30 get the loading positions 3, 2, 1.
        reordena.ParamByName("reordenacao").SetAsInteger(++numero);
        reordena.ParamByName("sequencial_pedido").SetAsFloat(pedidos.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
        reordena.ExecSQL();
    }
    ExecutaNaCarga(
        "update vorda_Ven.romaneio rom set rom.cross_docking  = 0 where rom.sequencial_romaneio = :sequencial_romaneio",
        romaneio);
    transacao.Commit();
    qryPedidos->Close();
    qryPedidos->Open();
}

// Visits the loads one by one, moving the cursor of qryRomaneios to the end. Loads whose loading
// has started are skipped without a message, unlike in the grid handler.
void TF_RoteirizadosDetalhes::marcarTodos(int valor)
{
    cxGridPedidosDBTableView->FullExpand();
    for (qryRomaneios->First(); !qryRomaneios->Eof(); qryRomaneios->Next()) {
        if (qryRomaneios->FieldByName("CARREGAMENTO_INICIADO").AsInteger() != 0) continue;
        defineCrossDocking(valor);
        const double romaneio = qryRomaneios->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
        // The call is explicit because defineCrossDocking silences the change handler that would
        // otherwise do this work. Each load reaches its own Commit before the next one starts, so
        // an error midway does not undo the earlier loads.
        valor == 1 ? ativarCrossDocking(romaneio) : desativarCrossDocking(romaneio);
    }
}

void TF_RoteirizadosDetalhes::inverterSelecao()
{
    cxGridPedidosDBTableView->FullExpand();
    for (qryRomaneios->First(); !qryRomaneios->Eof(); qryRomaneios->Next()) {
        if (qryRomaneios->FieldByName("CARREGAMENTO_INICIADO").AsInteger() != 0) continue;
        const double romaneio = qryRomaneios->FieldByName("SEQUENCIAL_ROMANEIO").AsFloat();
        // The old value is tested before defineCrossDocking overwrites it; the branch then sets
        // the opposite flag and applies the matching loading order.
        if (qryRomaneios->FieldByName("CROSS_DOCKING").AsInteger() != 0) {
            defineCrossDocking(0);
            desativarCrossDocking(romaneio);
        } else {
            defineCrossDocking(1);
            ativarCrossDocking(romaneio);
        }
    }
}

void TF_RoteirizadosDetalhes::b_SelecionarTodosClick(ui::Component*)
{
    marcarTodos(1);
}
void TF_RoteirizadosDetalhes::b_DesmarcarTodosClick(ui::Component*)
{
    marcarTodos(0);
}
void TF_RoteirizadosDetalhes::b_InverterSelecaoClick(ui::Component*)
{
    inverterSelecao();
}

}  // namespace vorda::roteirizacao
