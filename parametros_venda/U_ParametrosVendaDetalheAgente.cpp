/*
 * Fills the Usuario field of the permission row being edited with an account picked in the search
 * dialog. Clicking b_usuario runs the search, and F3 in DBEdit1 clicks that same button, so mouse
 * and keyboard share one path into MainTable.
 */
#include "parametros_venda/U_ParametrosVendaDetalheAgente.h"

#include <stdexcept>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "parametros_venda/Formularios.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

void TF_ParametrosVendaDetalheAgente::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheAgente.form"));
    p.Handler("b_usuarioClick", &TF_ParametrosVendaDetalheAgente::b_usuarioClick);
    p.Handler("DBEdit1KeyDown", &TF_ParametrosVendaDetalheAgente::DBEdit1KeyDown);
    p.Field("DBEdit1", &TF_ParametrosVendaDetalheAgente::DBEdit1);
    p.Field("b_usuario", &TF_ParametrosVendaDetalheAgente::b_usuario);
}

void TF_ParametrosVendaDetalheAgente::b_usuarioClick(ui::Component*)
{
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    if (!frame_parametros::F_PesquisaGlobalXE) throw std::logic_error("the search dialog is not created");
    const db::Variant usuario =
        frame_parametros::F_PesquisaGlobalXE->Open(kUsuariosDoPapel, 1, 2, 1, frame_parametros::pgWordSearch);
    // A null choice returns before Edit is called, so a search left without a pick does not put
    // the row into edit mode.
    if (usuario.IsNull() || !MainTable) return;
    // A field takes a value only while its row is in Edit or Insert; a row already being inserted
    // keeps that state.
    if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert)
        MainTable->Edit();
    MainTable->FieldByName("Usuario").SetValue(usuario);
}

void TF_ParametrosVendaDetalheAgente::DBEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState)
{
    if (Key == ui::VK_F3) b_usuario->Click();
}

}  // namespace vorda::parametros_venda
