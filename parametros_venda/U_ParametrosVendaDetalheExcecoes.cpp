/*
 * Maintains a company's list of exempted products. Adding opens a new row first, which the
 * after-insert handler gives its key and company, then searches for a product and either completes
 * and posts the row or cancels it. The company and the permission to change anything come from the
 * parameter editor that owns the dialog.
 */
#include "parametros_venda/U_ParametrosVendaDetalheExcecoes.h"

#include <stdexcept>
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/Formularios.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/EdicaoLinhas.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

// Throws unless the owner is the parameter editor with its MainTable assigned, since the handlers
// need its company code; a missing owner fails the cast in the same way.
TF_ParametrosVendaDetalhe& EditorExcecoes(const ui::Component& dialogo)
{
    auto* editor = dynamic_cast<TF_ParametrosVendaDetalhe*>(dialogo.Owner());
    if (!editor || !editor->MainTable)
        throw std::logic_error(dialogo.Name() + ": the exceptions need the parameter editor");
    return *editor;
}

}  // namespace

void TF_ParametrosVendaDetalheExcecoes::Publish(ui::Publisher& p)
{
    using T = TF_ParametrosVendaDetalheExcecoes;
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheExcecoes.form"));
    p.Handler("btnAdicionarProdutoClick", &T::btnAdicionarProdutoClick);
    p.Handler("btnExcluirProdutoClick", &T::btnExcluirProdutoClick);
    p.Handler("Q_ParametrosProdutoExpedicaoAfterInsert", &T::Q_ParametrosProdutoExpedicaoAfterInsert);
    p.Field("Q_ParametrosProdutoExpedicao", &T::Q_ParametrosProdutoExpedicao);
    p.Field("DS_ParametrosProdutoExpedicao", &T::DS_ParametrosProdutoExpedicao);
    p.Field("btnAdicionarProduto", &T::btnAdicionarProduto);
    p.Field("btnExcluirProduto", &T::btnExcluirProduto);
}

// Only carcass products ('CCO') not yet exempted are offered; a search left without a choice
// leaves no row behind.
void TF_ParametrosVendaDetalheExcecoes::btnAdicionarProdutoClick(ui::Component*)
{
    TF_ParametrosVendaDetalhe& editor = EditorExcecoes(*this);
    if (editor.NO_Update) return;
    // The row exists before the search opens, so each path out of the search has to either post or
    // cancel it. Its sequence number is drawn at this point, and a cancelled search leaves a gap
    // in the keys.
    Q_ParametrosProdutoExpedicao->Append();
    // The exemption test includes the company: a product exempted only for company 2 is still
    // offered while company 1 is being edited.
    const db::Variant escolhido = frame_parametros::F_PesquisaGlobalXE->Open(
        " SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\"   FROM VORDA_VEN.PRODUTO PR  WHERE "
        "PR.TIPO_CLASSIFICACAO = 'CCO'    AND NOT EXISTS (SELECT 1 FROM VORDA_VEN.PARAMETRO_EXPEDICAO_TENDAL P "
        "WHERE P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND P.CODIGO_EMPRESA = " +
            Inteiro(editor.Chave("CODIGO_EMPRESA")) + ") ",
        1, 2, 1, frame_parametros::pgWordSearch);
    if (escolhido.IsNull()) {
        Q_ParametrosProdutoExpedicao->Cancel();
        return;
    }
    // The search returns the product code the user knows, but the table refers to products by
    // SEQUENCIAL_PRODUTO, so the code is translated before posting.
    Q_ParametrosProdutoExpedicao->FieldByName("SEQUENCIAL_PRODUTO")
        .SetValue(frame_parametros::Busca("VORDA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "", escolhido));
    Q_ParametrosProdutoExpedicao->Post();
    Q_ParametrosProdutoExpedicao->Close();
    // The company is set while the query is closed, so the reopened list holds this company's
    // rows, including the one just posted.
    Q_ParametrosProdutoExpedicao->ParamByName("CODIGO_EMPRESA").SetAsFloat(editor.Chave("CODIGO_EMPRESA"));
    Q_ParametrosProdutoExpedicao->Open();
}

void TF_ParametrosVendaDetalheExcecoes::btnExcluirProdutoClick(ui::Component*)
{
    // The tests go from left to right: no right to update, then a closed query, then an empty list
    // each end the deletion quietly.
    if (EditorExcecoes(*this).NO_Update || !Q_ParametrosProdutoExpedicao->Active() ||
        Q_ParametrosProdutoExpedicao->IsEmpty())
        return;
    Q_ParametrosProdutoExpedicao->Delete();
}

void TF_ParametrosVendaDetalheExcecoes::Q_ParametrosProdutoExpedicaoAfterInsert(db::DataSet& DataSet)
{
    // Both values must be present before the post, and btnAdicionarProdutoClick itself supplies
    // only the product.
    DataSet.FieldByName("ID_PARAMETRO_EXPEDICAO_TENDAL")
        .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_PARAMETRO_EXPEDICAO_TENDAL"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(EditorExcecoes(*this).Chave("CODIGO_EMPRESA"));
}

}  // namespace vorda::parametros_venda
