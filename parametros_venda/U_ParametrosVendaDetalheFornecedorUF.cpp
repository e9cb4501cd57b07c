/*
 * Maintains which supplier serves each state for a company, at most one per state. Changes collect
 * in Q_parametros_uf and reach the database through Aplica, which runs after each addition or
 * deletion. An addition goes from the search through an active-supplier check to Insert, where the
 * after-insert handler sets key and company; retornaUF then copies the state and name, and Post
 * triggers the before-post checks. The company is read from the owning parameter editor.
 */
#include "parametros_venda/U_ParametrosVendaDetalheFornecedorUF.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "frame_parametros/C_Global_FormXE.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/Formularios.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/base/Abort.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

// Rounds to the nearest integer, so a code held as 2.9999999 gives "3", where a plain cast would
// give "2".
std::string InteiroArredondado(double valor)
{
    return std::to_string(static_cast<long long>(std::llround(valor)));
}

// Does not return to its caller: Abort raises after the message, which is how the before-post
// checks stop the post.
void Recusa(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
    app::Abort();
}

}  // namespace

void TF_ParametrosVendaDetalheFornecedorUF::Publish(ui::Publisher& p)
{
    using F = TF_ParametrosVendaDetalheFornecedorUF;
    TF_Print_FormXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheFornecedorUF.form"));
    p.Handler("FormShow", &F::FormShow);
    p.Handler("btnAdicionaClick", &F::btnAdicionaClick);
    p.Handler("btnExcluirClick", &F::btnExcluirClick);
    p.Handler("Q_parametros_ufAfterOpen", &F::Q_parametros_ufAfterOpen);
    p.Handler("Q_parametros_ufAfterInsert", &F::Q_parametros_ufAfterInsert);
    p.Handler("Q_parametros_ufBeforePost", &F::Q_parametros_ufBeforePost);
    p.Field("btnAdiciona", &F::btnAdiciona);
    p.Field("btnExcluir", &F::btnExcluir);
    p.Field("cxGrid1", &F::cxGrid1);
    p.Field("cxGrid1DBTableView1", &F::cxGrid1DBTableView1);
    p.Field("Q_parametros_uf", &F::Q_parametros_uf);
    p.Field("DS_parametros_uf", &F::DS_parametros_uf);
}

// The company has no copy in this form; it is read from the editor's current row at each call, and
// an owner of another type or without MainTable raises an exception.
double TF_ParametrosVendaDetalheFornecedorUF::Empresa() const
{
    auto* editor = dynamic_cast<TF_ParametrosVendaDetalhe*>(Owner());
    if (!editor || !editor->MainTable)
        throw std::logic_error(Name() + ": the suppliers need the parameter editor's row");
    return editor->MainTable->FieldByName("CODIGO_EMPRESA").AsFloat();
}

void TF_ParametrosVendaDetalheFornecedorUF::FormShow(ui::Component* Sender)
{
    TF_Print_FormXE::FormShow(Sender);
    // Preview, print and send have no use in this list, so they are hidden and the exit button
    // moves to the left edge. ToolButton1 is looked up by name, and the casts give the list a
    // single element type.
    for (ui::Control* c : {static_cast<ui::Control*>(B_Visualiza), static_cast<ui::Control*>(B_Imprime),
                           static_cast<ui::Control*>(B_Envia), &Find<ui::Control>("ToolButton1")})
        c->SetVisible(false);
    B_Sair->SetLeft(0);
    // Closing first makes Open run the query again for the company just set.
    Q_parametros_uf->Close();
    Q_parametros_uf->ParamByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
    Q_parametros_uf->Open();
}

void TF_ParametrosVendaDetalheFornecedorUF::DefineChaveCampos(db::DataSet& DataSet,
                                                              std::initializer_list<std::string_view> Keys)
{
    frame_parametros::TCF_Global_FormXE::SetFlagKey(DataSet, Keys);
}

void TF_ParametrosVendaDetalheFornecedorUF::DefineFlagsCampos(db::DataSet& DataSet,
                                                              std::initializer_list<std::string_view> Field,
                                                              db::ProviderFlag Flags)
{
    frame_parametros::TCF_Global_FormXE::SetFlagField(DataSet, Field, Flags);
}

// The supplier's name is shown only: it is not a column of the table.
void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufAfterOpen(db::DataSet& DataSet)
{
    // Set after each open, before an insert or delete can be applied: the key column is what
    // identifies the row in the statements built by ApplyUpdates.
    DefineChaveCampos(DataSet, {"ID_PARAMETROS_FORNECEDOR_UF"});
    DefineFlagsCampos(DataSet, {"RAZAO_SOCIAL"}, db::ProviderFlag::None);
}

// Runs inside Insert, so the key and the company are already there when Q_parametros_ufBeforePost
// reads them.
void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufAfterInsert(db::DataSet& DataSet)
{
    DataSet.FieldByName("ID_PARAMETROS_FORNECEDOR_UF")
        .SetAsFloat(frame_parametros::ProximoSequencial("vorda_ven.seq_parametros_fornecedor_uf"));
    DataSet.FieldByName("CODIGO_EMPRESA").SetAsFloat(Empresa());
}

void TF_ParametrosVendaDetalheFornecedorUF::Q_parametros_ufBeforePost(db::DataSet& DataSet)
{
    const std::string uf = DataSet.FieldByName("UF").AsString();
    db::Query outra(Q_parametros_uf->GetDatabase());
    // The row's own key is left out of the count, so posting it again does not collide with
    // itself. If row 10 holds SP for company 1, a new row 11 with SP counts 1 and is refused,
    // while row 10 posted again counts 0.
    outra.SQL.Add(
        "SELECT COUNT(*) QUANTIDADE FROM VORDA_VEN.PARAMETROS_FORNECEDOR_UF WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "
        "AND UF = :UF AND ID_PARAMETROS_FORNECEDOR_UF <> :ID");
    outra.ParamByName("CODIGO_EMPRESA").SetAsFloat(DataSet.FieldByName("CODIGO_EMPRESA").AsFloat());
    outra.ParamByName("UF").SetAsString(uf);
    outra.ParamByName("ID").SetAsFloat(DataSet.FieldByName("ID_PARAMETROS_FORNECEDOR_UF").AsFloat());
    // The count sees what is in the database, not changes still held in the list; applying after
    // each change keeps the two in step.
    outra.Open();
    if (outra.FieldByName("QUANTIDADE").AsInteger() > 0)
        Recusa("Atenção! Já existe um fornecedor cadastrado com esta UF, por favor Verifique!");
    const db::Variant ufDoFornecedor = frame_parametros::Busca("VORDA_MAT.FORNECEDOR", "UF", "CODIGO_FORNECEDOR", "",
                                                               DataSet.FieldByName("CODIGO_FORNECEDOR").Value());
    // Compares only when the supplier has a state on record; an unknown supplier, or one without a
    // state, passes this check.
    if (!ufDoFornecedor.IsNull() && ufDoFornecedor.AsString() != uf)
        Recusa("UF escolhida " + uf + " é diferente da UF " + ufDoFornecedor.AsString() +
               " do Fornecedor! Por Favor Verifique!");
}

// Copies the supplier's state and name into the current row, which must already be in insert or
// edit mode; btnAdicionaClick therefore calls it between Insert and Post. The state has to be
// there before the post, as both before-post checks use it.
void TF_ParametrosVendaDetalheFornecedorUF::retornaUF(double codigo)
{
    db::Query fornecedor(Q_parametros_uf->GetDatabase());
    fornecedor.SQL.Add("select uf, razao_social ");
    fornecedor.SQL.Add("from vorda_mat.fornecedor");
    fornecedor.SQL.Add("where codigo_fornecedor = :codigo");
    fornecedor.ParamByName("codigo").SetAsFloat(codigo);
    fornecedor.Open();
    // No such supplier leaves both fields as they were.
    if (fornecedor.IsEmpty()) return;
    Q_parametros_uf->FieldByName("uf").SetValue(fornecedor.FieldByName("uf").Value());
    Q_parametros_uf->FieldByName("razao_social").SetValue(fornecedor.FieldByName("razao_social").Value());
}

void TF_ParametrosVendaDetalheFornecedorUF::Aplica()
{
    auto transacao = db::Transaction::BeginOrTakeOver(*Q_parametros_uf->GetDatabase());
    try {
        Q_parametros_uf->ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        // The error is passed on after the rollback, so CommitUpdates below is skipped and the
        // changes stay pending in the list.
        transacao.Rollback();
        throw;
    }
    // Only after the database commit are the pending changes marked as applied; doing it earlier
    // would lose track of them if the commit failed.
    Q_parametros_uf->CommitUpdates();
}

// Offers only the suppliers not yet configured for the company whose state has no supplier yet.
void TF_ParametrosVendaDetalheFornecedorUF::btnAdicionaClick(ui::Component*)
{
    if (!frame_parametros::F_PesquisaGlobalXE) throw std::logic_error("the search dialog is not created");
    const std::string empresa = InteiroArredondado(Empresa());
    // The OR drops a supplier for either reason: with supplier 5 configured for SP, the search
    // leaves out supplier 5 and also the others from SP. This keeps choices that the before-post
    // check would refuse out of the list.
    const std::string pesquisa =
        "SELECT F.CODIGO_FORNECEDOR \"Código\", F.UF, F.RAZAO_SOCIAL \"Razão Social\" "
        "FROM VORDA_MAT.FORNECEDOR F, VORDA_VEN.V_ENTIDADE E "
        "WHERE F.ID_ENTIDADE = E.ID_ENTIDADE "
        "AND NOT EXISTS (SELECT 1 FROM VORDA_VEN.PARAMETROS_FORNECEDOR_UF U WHERE U.CODIGO_EMPRESA = " +
        empresa +
        " AND (U.CODIGO_FORNECEDOR = F.CODIGO_FORNECEDOR OR U.UF = F.UF)) "
        "ORDER BY 1";
    const db::Variant escolhido =
        frame_parametros::F_PesquisaGlobalXE->Open(pesquisa, 1, 3, 3, frame_parametros::pgWordSearch);
    if (escolhido.IsNull()) return;
    const db::Variant entidade =
        frame_parametros::Busca("VORDA_mat.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", "", escolhido);
    // Checked before Insert, so refusing an inactive supplier leaves no half-filled row to cancel.
    // A supplier without an entity is checked as entity 0.
    if (frame_parametros::EntidadeAtiva(entidade.IsNull() ? 0 : entidade.AsFloat()) == 0) {
        ui::MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                       ui::mtError, ui::mbOK);
        return;
    }
    db::Query& lista = *Q_parametros_uf;
    lista.Insert();
    lista.FieldByName("CODIGO_FORNECEDOR").SetValue(escolhido);
    retornaUF(escolhido.AsFloat());
    // Post runs the checks and keeps the row in the list; an abort there skips Aplica, so a
    // refused row is not written.
    lista.Post();
    Aplica();
}

void TF_ParametrosVendaDetalheFornecedorUF::btnExcluirClick(ui::Component*)
{
    if (!Q_parametros_uf->Active() || Q_parametros_uf->IsEmpty()) return;
    if (ui::MessageDlg("Deseja Realmente excluir este fornecedor?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    db::Query& lista = *Q_parametros_uf;
    // Delete removes the row only from the list until Aplica sends the change to the database.
    lista.Delete();
    Aplica();
}

}  // namespace vorda::parametros_venda
