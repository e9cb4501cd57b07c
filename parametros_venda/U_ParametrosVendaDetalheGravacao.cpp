// The editor's routines that the save of the company row relies on.
#include <string>

#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace vorda::parametros_venda {

namespace {

// Enables or disables the named controls. A name that is not found, or whose component is no
// control, gives a null cast and is passed over silently.
void Habilita(TF_ParametrosVendaDetalhe& editor, std::initializer_list<const char*> nomes, bool habilitado)
{
    for (const char* nome : nomes)
        if (auto* controle = dynamic_cast<ui::Control*>(editor.FindComponent(nome))) controle->SetEnabled(habilitado);
}

}  // namespace

// Settles the ICMS cost object from the account behind the given codigo_empenho. With both flags
// at 1 the account dictates the object and the user may not change it; with a cost centre
// otherwise, the present object stays and may be edited; with no cost centre it is emptied and
// locked.
void TF_ParametrosVendaDetalhe::verifica_conta_contabil(double codigo_empenho)
{
    // Closed first so that the new parameter takes effect when the query is opened again.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
    Q_ContaContabil->Open();
    if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert)
        MainTable->Edit();
    // No record and a Null flag both count as 0, so an unknown code ends in the last branch, which
    // clears the object.
    const auto numero = [this](const char* coluna) {
        if (Q_ContaContabil->IsEmpty()) return 0.0;
        const db::Variant valor = Q_ContaContabil->FieldByName(coluna).Value();
        return valor.IsNull() ? 0.0 : valor.AsFloat();
    };
    if (numero("possui_centro_custo") == 1 && numero("possui_objeto_custo") == 1) {
        MainTable->FieldByName("OBJETO_CUSTO_ICMS")
            .SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo").Value());
        MainTable->FieldByName("DESCRICAO_OBJETO_ICMS").SetValue(Q_ContaContabil->FieldByName("descricao").Value());
        Habilita(*this, {"SpeedButton6", "DBEdit15"}, false);
    } else if (numero("possui_centro_custo") != 0) {
        Habilita(*this, {"SpeedButton6", "DBEdit15"}, true);
    } else {
        MainTable->FieldByName("OBJETO_CUSTO_ICMS").Clear();
        MainTable->FieldByName("DESCRICAO_OBJETO_ICMS").Clear();
        Habilita(*this, {"SpeedButton6", "DBEdit15"}, false);
    }
}

// Returns quietly when no price table number is repeated; otherwise lists the tables and aborts.
// Example: companies 1 and 2 each have a table 10. With Descentralizada false all companies are
// counted together, giving 2 and an abort; with it true and company 1, the count is 1 and the
// check passes.
void TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa)
{
    db::Query tabelas(MainTable->GetDatabase());
    tabelas.SQL.Add(
        "SELECT /*PRG#4512*/ *  FROM(        SELECT tb.codigo_empresa,               (tb.numero_tabela||' - '||"
        "tb.descricao) tabela,               COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) "
        "qtd_tabelas          FROM vorda_ven.tabela_preco tb         WHERE tb.codigo_empresa = "
        "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)       ) WHERE qtd_tabelas > 1");
    tabelas.ParamByName("descentralizada").SetAsInteger(Descentralizada ? 1 : 0);
    tabelas.ParamByName("codigo_empresa").SetAsFloat(codigo_empresa);
    tabelas.Open();
    if (tabelas.IsEmpty()) return;
    std::string texto = "As Tabelas à seguir estão com número idênticos:\r";
    // Each table takes one line; the last gets no break, as the closing text brings its own.
    for (tabelas.First(); !tabelas.Eof(); tabelas.Next())
        texto +=
            "-> " + tabelas.FieldByName("tabela").AsString() + (tabelas.RecNo() < tabelas.RecordCount() ? "\r" : "");
    texto += "\r\r";
    texto += Descentralizada
                 ? "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção "
                   "\"Filtrar Tabela de Preço por Empresa\"."
                 : "Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar "
                   "Tabela de Preço por Empresa\".";
    ui::MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
    // The method has no result, so the abort is what tells the caller to stop.
    app::Abort();
}

}  // namespace vorda::parametros_venda
