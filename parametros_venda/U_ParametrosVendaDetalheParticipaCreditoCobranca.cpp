/*
 * Lets the user tick companies in a grid and writes each tick straight to VORDA_FIS.EMPRESA. The
 * caller sets SomenteLeitura before showing the form, since FormShow reads it once to open or
 * close the grid for editing. A changed box then runs a separate UPDATE for the current record of
 * Q_EmpresaFilial, on that query's own database.
 */
#include "parametros_venda/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"

#include "parametros_venda/Formularios.h"
#include "platform/db/Query.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

TF_ParametrosVendaDetalheParticipaCreditoCobranca* F_ParametrosVendaDetalheParticipaCreditoCobranca = nullptr;

namespace {}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::Publish(ui::Publisher& p)
{
    TCF_Single_FormXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheParticipaCreditoCobranca.form"));
    p.Handler("FormShow", &TF_ParametrosVendaDetalheParticipaCreditoCobranca::FormShow);
    p.Handler("columnIncluirPropertiesEditValueChanged",
              &TF_ParametrosVendaDetalheParticipaCreditoCobranca::columnIncluirPropertiesEditValueChanged);
    p.Field("gridEmpresaFilial", &TF_ParametrosVendaDetalheParticipaCreditoCobranca::gridEmpresaFilial);
    p.Field("gridEmpresaFilialDBTableView1",
            &TF_ParametrosVendaDetalheParticipaCreditoCobranca::gridEmpresaFilialDBTableView1);
    p.Field("Q_EmpresaFilial", &TF_ParametrosVendaDetalheParticipaCreditoCobranca::Q_EmpresaFilial);
    p.Field("DS_EmpresaFilial", &TF_ParametrosVendaDetalheParticipaCreditoCobranca::DS_EmpresaFilial);
}

void TF_ParametrosVendaDetalheParticipaCreditoCobranca::FormShow(ui::Component*)
{
    gridEmpresaFilialDBTableView1->SetEditing(!SomenteLeitura);
}

// The company's mark follows the box the user has just set: 1 when it was off (0 or none), 0
// otherwise. The list itself is never saved.
void TF_ParametrosVendaDetalheParticipaCreditoCobranca::columnIncluirPropertiesEditValueChanged(ui::Component*)
{
    // Tests the flag again, so the write does not depend on the grid's state alone; an empty list
    // has no company to update.
    if (SomenteLeitura || Q_EmpresaFilial->IsEmpty()) return;
    // The grid runs this before the box's value reaches the field.
    const db::Variant antes = Q_EmpresaFilial->FieldByName("PARTICIPA_CREDITO_COBRANCA").Value();
    // Works from the old value: Null or 0 counts as off and leads to 1, while 1 leads to 0.
    const bool estavaDesligada = antes.IsNull() || antes.AsFloat() == 0;
    db::Query marca(Q_EmpresaFilial->GetDatabase());
    marca.SQL.Add("UPDATE VORDA_FIS.EMPRESA ");
    marca.SQL.Add(" SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA");
    marca.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    marca.ParamByName("PARTICIPA_CREDITO_COBRANCA").SetAsInteger(estavaDesligada ? 1 : 0);
    // The key comes from the grid's current record, so only that company is changed.
    marca.ParamByName("CODIGO_EMPRESA").SetAsFloat(Q_EmpresaFilial->FieldByName("Codigo").AsFloat());
    marca.ExecSQL();
}

}  // namespace vorda::parametros_venda
