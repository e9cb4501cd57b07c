/*
 * Recomputes customers' accumulated debt for a period of past days through a stored database
 * procedure. Showing the form proposes a single day, and the OK handler checks both dates before
 * passing the block and its date parameters to Reprocessa. The customer field's events are
 * forwarded to routines shared through ClienteDoReprocesso.
 */
#include "parametros_venda/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"

#include <cmath>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/ClienteDoReprocesso.h"
#include "parametros_venda/Formularios.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

TF_ParametrosVendaDetalheReprocessarMaiorAcumulo* F_ParametrosVendaDetalheReprocessarMaiorAcumulo = nullptr;

namespace {

// How far back the period starts, by today's day of the week (Sunday first): a weekend or the
// start of the week goes back to the last working days.
constexpr int kDiasAtras[] = {3, 4, 4, 2, 2, 2, 2};

// Gives 0 for Sunday to 6 for Saturday, the order of kDiasAtras. Day 0 gives (0 + 6) % 7 = 6, and
// day 1 gives 0. Dates before day 0 could give a negative index and are not expected.
int DiaDaSemana(double data)
{
    // Day 0 of the host's dates, 1899-12-30, was a Saturday.
    return static_cast<int>((static_cast<long long>(std::floor(data)) + 6) % 7);
}

}  // namespace

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::Publish(ui::Publisher& p)
{
    TCF_Single_FormXE::Publish(p);
    p.UsesClass(frame_comum::TNumEdit::StaticInfo());
    p.Resource(Formulario("U_ParametrosVendaDetalheReprocessarMaiorAcumulo.form"));
    p.Handler("FormShow", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::FormShow);
    p.Handler("B_OKClick", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::B_OKClick);
    p.Handler("btn_ClienteMacClick", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::btn_ClienteMacClick);
    p.Handler("edtClienteMacKeyDown", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtClienteMacKeyDown);
    p.Handler("edtClienteMacExit", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtClienteMacExit);
    p.Field("edtClienteMac", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtClienteMac);
    p.Field("btn_ClienteMac", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::btn_ClienteMac);
    p.Field("lblClienteMac", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::lblClienteMac);
    p.Field("B_OK", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::B_OK);
    p.Field("pnlReprocesso", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::pnlReprocesso);
    p.Field("edtDataInicial", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtDataInicial);
    p.Field("edtDataFinal", &TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtDataFinal);
}

// The period is one day, as many days back as the week asks, by the server's clock.
void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::FormShow(ui::Component*)
{
    // The time of day is dropped so that whole days are subtracted and both fields hold a plain
    // date.
    const double hoje = std::floor(frame_parametros::DataServidor());
    // On a Monday the index is 1, so 4 days back gives Thursday; on a Wednesday it is 3, so 2 days
    // back gives Monday.
    const double inicio = hoje - kDiasAtras[DiaDaSemana(hoje)];
    edtDataInicial->SetDate(inicio);
    edtDataFinal->SetDate(inicio);
}

// Only past days can be recomputed, by the workstation's clock; the period's order is not
// checked.
void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::B_OKClick(ui::Component*)
{
    // Takes the focus away first, so that a field still being edited is left before its date is
    // read.
    SetActiveControl(nullptr);
    const double hoje = HojeLocal();
    // One date is enough to refuse: yesterday to today is stopped because the final date is not
    // below hoje.
    if (edtDataInicial->Date() >= hoje || edtDataFinal->Date() >= hoje) {
        ui::MessageDlg(
            "Não é permitido reprocessar datas igual ou superior a data de hoje. Por favor, informe outro "
            "período e repita a operação!",
            ui::mtInformation, ui::mbOK);
        return;
    }
    // The block commits by itself, so the caller cannot roll the result back afterwards. :CLIENTE
    // is not set in the function given here, which fills in the dates only.
    Reprocessa(*this,
               " BEGIN VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, "
               ":DATA_FIM);\n  COMMIT; end;",
               [this](db::Query& q) {
                   // Read from the fields when Reprocessa calls the function, not when it is
                   // created.
                   q.ParamByName("DATA_INICIO").SetAsDateTime(edtDataInicial->Date());
                   q.ParamByName("DATA_FIM").SetAsDateTime(edtDataFinal->Date());
               });
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::btn_ClienteMacClick(ui::Component*)
{
    // This and the next two handlers only forward; a change to how the customer is chosen belongs
    // in the shared routines.
    ClienteClick(*this);
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtClienteMacKeyDown(ui::Component*, ui::Word& Key,
                                                                            ui::ShiftState)
{
    ClienteKeyDown(*this, Key);
}

void TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::edtClienteMacExit(ui::Component*)
{
    ClienteExit(*this);
}

}  // namespace vorda::parametros_venda
