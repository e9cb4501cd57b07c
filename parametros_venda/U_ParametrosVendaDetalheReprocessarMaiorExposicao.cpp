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

namespace {

using T = TF_ParametrosVendaDetalheReprocessarMaiorExposicao;

}  // namespace

void T::Publish(ui::Publisher& p)
{
    TCF_Single_FormXE::Publish(p);
    p.UsesClass(frame_comum::TNumEdit::StaticInfo());
    p.Resource(Formulario("U_ParametrosVendaDetalheReprocessarMaiorExposicao.form"));
    p.Handler("FormShow", &T::FormShow);
    p.Handler("B_OKClick", &T::B_OKClick);
    p.Handler("btn_ClienteMacClick", &T::btn_ClienteMacClick);
    p.Handler("edtClienteMacKeyDown", &T::edtClienteMacKeyDown);
    p.Handler("edtClienteMacExit", &T::edtClienteMacExit);
    p.Field("edtClienteMac", &T::edtClienteMac);
    p.Field("btn_ClienteMac", &T::btn_ClienteMac);
    p.Field("lblClienteMac", &T::lblClienteMac);
    p.Field("B_OK", &T::B_OK);
    p.Field("pnlReprocesso", &T::pnlReprocesso);
    p.Field("edtDataBase", &T::edtDataBase);
}

void T::FormShow(ui::Component*)
{
    edtDataBase->SetDate(std::floor(frame_parametros::DataServidor()));
}

// The base date may be today, by the workstation's clock, but not later.
void T::B_OKClick(ui::Component*)
{
    SetActiveControl(nullptr);
    if (edtDataBase->Date() > HojeLocal()) {
        ui::MessageDlg("Atenção! Não é permitido reprocessar informando uma Data maior que a data do sistema.",
                       ui::mtInformation, ui::mbOK);
        return;
    }
    Reprocessa(
        *this,
        " BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);\n  COMMIT; end;",
        [this](db::Query& q) { q.ParamByName("DATA_BASE").SetAsDateTime(edtDataBase->Date()); });
}

void T::btn_ClienteMacClick(ui::Component*)
{
    ClienteClick(*this);
}

void T::edtClienteMacKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState)
{
    ClienteKeyDown(*this, Key);
}

void T::edtClienteMacExit(ui::Component*)
{
    ClienteExit(*this);
}

}  // namespace vorda::parametros_venda
