/*
 * Runs the database's greatest-exposure calculation for a customer and a base date chosen on the
 * form. Showing the form puts the current day in the date edit. The OK handler refuses a later
 * date and otherwise hands Reprocessa a PL/SQL block together with a callback that binds the date.
 * The customer handlers only forward to routines that receive the form itself, so no customer
 * logic lives here. The block commits by itself, so a finished run is permanent whatever is done
 * with the form afterwards.
 */
#include "parametros_venda/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"

#include <cmath>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/ClienteDoReprocesso.h"
#include "parametros_venda/Formularios.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

TF_ParametrosVendaDetalheReprocessarMaiorExposicao* F_ParametrosVendaDetalheReprocessarMaiorExposicao = nullptr;

namespace {}  // namespace

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::Publish(ui::Publisher& p)
{
    // Handlers and fields are tied to their members by these strings, so renaming a member means
    // changing its string and the form resource together.
    TCF_Single_FormXE::Publish(p);
    p.UsesClass(frame_comum::TNumEdit::StaticInfo());
    p.Resource(Formulario("U_ParametrosVendaDetalheReprocessarMaiorExposicao.form"));
    p.Handler("FormShow", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::FormShow);
    p.Handler("B_OKClick", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::B_OKClick);
    p.Handler("btn_ClienteMacClick", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::btn_ClienteMacClick);
    p.Handler("edtClienteMacKeyDown", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::edtClienteMacKeyDown);
    p.Handler("edtClienteMacExit", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::edtClienteMacExit);
    p.Field("edtClienteMac", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::edtClienteMac);
    p.Field("btn_ClienteMac", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::btn_ClienteMac);
    p.Field("lblClienteMac", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::lblClienteMac);
    p.Field("B_OK", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::B_OK);
    p.Field("pnlReprocesso", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::pnlReprocesso);
    p.Field("edtDataBase", &TF_ParametrosVendaDetalheReprocessarMaiorExposicao::edtDataBase);
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::FormShow(ui::Component*)
{
    // Dates count days with the time as the fraction, so floor keeps the day alone: 45000.75
    // becomes 45000.
    edtDataBase->SetDate(std::floor(frame_parametros::DataServidor()));
}

// The base date may be today, by the workstation's clock, but not later.
void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::B_OKClick(ui::Component*)
{
    // Focus leaves the current edit first, so that a date still being typed is settled before it
    // is read.
    SetActiveControl(nullptr);
    if (edtDataBase->Date() > HojeLocal()) {
        ui::MessageDlg("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.",
                       ui::mtInformation, ui::mbOK);
        return;
    }
    // The callback binds DATA_BASE alone; the :CLIENTE named in the block is left to Reprocessa.
    Reprocessa(
        *this,
        " BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);\n  COMMIT; end;",
        [this](db::Query& q) { q.ParamByName("DATA_BASE").SetAsDateTime(edtDataBase->Date()); });
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::btn_ClienteMacClick(ui::Component*)
{
    ClienteClick(*this);
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::edtClienteMacKeyDown(ui::Component*, ui::Word& Key,
                                                                              ui::ShiftState)
{
    ClienteKeyDown(*this, Key);
}

void TF_ParametrosVendaDetalheReprocessarMaiorExposicao::edtClienteMacExit(ui::Component*)
{
    ClienteExit(*this);
}

}  // namespace vorda::parametros_venda
