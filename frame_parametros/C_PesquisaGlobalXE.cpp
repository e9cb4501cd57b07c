/*
 * Runs the look-up statement and copies its rows into a memory table, so that the query need not
 * stay open while the dialog is in use. Open passes its arguments to the base dialog, and
 * ReabreLinhas does the fetching, replacing the earlier rows each time.
 */
#include "frame_parametros/C_PesquisaGlobalXE.h"

#include <vector>

#include "frame_parametros/Formularios.h"

namespace vorda::frame_parametros {

TF_PesquisaGlobalXE* F_PesquisaGlobalXE = nullptr;

namespace {

// The provider's work: the fields and every row of an open query into a client table.
void CopiaResultado(db::DataSet& origem, db::MemTable& destino)
{
    // The old definitions go first, as another statement may bring other columns; the table is
    // created only once the new ones are in place.
    destino.ClearFieldDefs();
    for (std::size_t i = 0; i < origem.FieldCount(); ++i) {
        const db::Field& campo = origem.Fields(i);
        destino.AddFieldDef(campo.FieldName(), campo.DataType(), campo.Size());
    }
    destino.CreateDataSet();
    // One buffer serves every row; its order matches the field definitions, because values are
    // appended by position.
    std::vector<db::Variant> valores(origem.FieldCount());
    for (origem.First(); !origem.Eof(); origem.Next()) {
        for (std::size_t i = 0; i < origem.FieldCount(); ++i) valores[i] = origem.Fields(i).Value();
        destino.AppendRecord(valores);
    }
    destino.First();
}

}  // namespace

void TF_PesquisaGlobalXE::Publish(ui::Publisher& p)
{
    PublishFamilia(p);
    p.Resource(Formulario("C_PesquisaGlobalXE.form"));
    p.Field("query", &TF_PesquisaGlobalXE::query);
    p.Field("cdsMain", &TF_PesquisaGlobalXE::cdsMain);
    p.Field("DBGrid1", &TF_PesquisaGlobalXE::DBGrid1);
    p.Handler("cdsMainAfterOpen", &TF_PesquisaGlobalXE::cdsMainAfterOpen);
}

db::Variant TF_PesquisaGlobalXE::Open(std::string_view SQL, int resultField, int defaultField, int defaultOperator,
                                      pgStyle style, std::string_view orderField)
{
    return AbreDialogo(SQL, resultField, defaultField, defaultOperator, style, orderField);
}

void TF_PesquisaGlobalXE::ReabreLinhas()
{
    cdsMain->Close();
    query->Close();
    query->Open();
    try {
        CopiaResultado(*query, *cdsMain);
    } catch (...) {
        // A failed copy closes the query too before the error goes on to the caller.
        query->Close();
        throw;
    }
    query->Close();
}

void TF_PesquisaGlobalXE::cdsMainAfterOpen(db::DataSet&)
{
    EscondeColunasRowid(*DBGrid1);
}

}  // namespace vorda::frame_parametros
