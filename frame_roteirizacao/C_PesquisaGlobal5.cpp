/*
 * Connects the shared search dialog to this form's query and grid; Open passes the caller's
 * choices, the initial order included, to AbreDialogo.
 */
#include "frame_roteirizacao/C_PesquisaGlobal5.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

void TF_PesquisaGlobal5::Publish(ui::Publisher& p)
{
    PublishFamilia(p);
    p.Resource(Formulario("C_PesquisaGlobal5.form"));
    p.Field("Query", &TF_PesquisaGlobal5::Query);
    p.Field("DBGrid1", &TF_PesquisaGlobal5::DBGrid1);
    p.Handler("QueryAfterOpen", &TF_PesquisaGlobal5::QueryAfterOpen);
}

db::Variant TF_PesquisaGlobal5::Open(std::string_view SQL, int resultField, int defaultField, int defaultOperator,
                                     pgStyle style, std::string_view orderField)
{
    return AbreDialogo(SQL, resultField, defaultField, defaultOperator, style, orderField);
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet&)
{
    // Done after the opening, when the columns of the result are known, so the row identifiers
    // stay out of the user's sight.
    EscondeColunasRowid(*DBGrid1);
}

}  // namespace vorda::frame_roteirizacao
