// The "Faturamento" page's electronic invoice: the NF-e settings of the row, the numbered
// authorisations to issue invoices in contingency and the entities allowed to download the
// company's XML files. Both lists are written to the database as soon as a row is posted or
// deleted, whatever becomes of the company row.
#include <filesystem>
#include <string>
#include <system_error>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// GroupBox17 follows the check box: enabled while DBCheckBox47 is ticked, disabled while it is
// not. HabilitaNotaEletronica applies the same rule when the editor is shown, so a change here
// belongs there too.
void DBCheckBox47Click(T& e, ui::Component*)
{
    e.Controle<ui::Control>("GroupBox17").SetEnabled(e.Controle<ui::DBCheckBox>("DBCheckBox47").Checked());
    // While the editor is being created its boxes take the row's values before it has its row.
    if (e.MainTable) e.VerificaTipoNF();
}

// The Vorda issuer cannot be given up again in this editor.
void cxDBRadioGroup4Click(T& e, ui::Component*)
{
    auto& emissor = e.Controle<ui::DBRadioGroup>("cxDBRadioGroup4");
    // Only index 0 raises the question. The test on the row comes first, so a value that reaches
    // the group while the row is merely being viewed neither asks nor writes.
    if (emissor.ItemIndex() != 0 || !e.MainTable || !Editando(*e.MainTable)) return;
    const bool vorda = ui::MessageDlg(
                           "Uma vez escolhido Emissor Vorda, não será possível voltar para Emissor "
                           "Sefaz.\rDeseja Continuar?",
                           ui::mtConfirmation, ui::mbYesNo) == ui::mrYes;
    // Yes stores 1, the value on which TravaAmbienteEEmissor locks the group at the next show. Any
    // other answer stores 2, which takes the choice of index 0 back.
    e.MainTable->FieldByName("TIPO_EMISSOR").SetAsInteger(vorda ? 1 : 2);
    if (vorda) emissor.SetEnabled(false);
}

// The folder of the running executable, whatever the working directory: a program at
// /opt/vendas/bin/app gives /opt/vendas/bin. It serves as the starting point of the folder dialog.
std::string PastaDoPrograma()
{
    std::error_code falha;
    // The overload with an error code reports a link that cannot be read through falha instead of
    // throwing, and the current directory is used in its place.
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", falha);
    return falha ? std::filesystem::current_path().string() : programa.parent_path().string();
}

// The "Destino" folder button fills the destination folder beside it.
void SpeedButton35Click(T& e, ui::Component*)
{
    if (!e.MainTable || !Editando(*e.MainTable)) return;
    // pasta goes into the dialog with the trimmed text of the box and comes back with the chosen
    // folder. The column is written only when the dialog returns true, so cancelling leaves the
    // row as it was.
    std::string pasta(text::Trim(e.Controle<ui::DBEdit>("DBEdit69").Text()));
    if (!ui::SelectDirectory("Destino", PastaDoPrograma(), pasta)) return;
    e.MainTable->FieldByName("PASTA_DESTINO_NFE").SetAsString(pasta);
}

db::Query& Contingencia(T& e)
{
    return *e.Q_NFE_Contingencia;
}

// Reads the list again for the company of the current row. The query is closed first so that Open
// runs the statement afresh with the new parameter; both the deletion and the post of an
// authorisation end here.
void ReabreContingencia(T& e)
{
    db::Query& lista = Contingencia(e);
    lista.Close();
    lista.ParamByName("codigo_empresa").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    lista.Open();
}

// The same button appends an authorisation and then confirms it.
void SpeedButton41Click(T& e, ui::Component*)
{
    if (e.NO_Update) return;
    db::Query& lista = Contingencia(e);
    // The state of the list decides what the click means. If BeforePost refuses the row, the list
    // stays in insertion and the grid stays open for typing, so the user can correct the row and
    // press the button again.
    if (lista.State() == db::DataSetState::Insert) {
        lista.Post();
        return;
    }
    auto& grade = e.Controle<ui::DBGrid>("DBGrid4");
    // Append runs Q_NFE_ContingenciaAfterInsert, so the key and the company are in place before
    // the user types. The grid is opened for typing only after that, and AfterPost closes it
    // again.
    lista.Append();
    grade.SetReadOnly(false);
    grade.SetSelectedIndex(0);
    if (grade.CanFocus()) grade.SetFocus();
}

void SpeedButton39Click(T& e, ui::Component*)
{
    if (e.NO_Update) return;
    db::Query& lista = Contingencia(e);
    // A row still being inserted is not yet in the database, so there is no stored record for the
    // statement below to remove.
    if (!lista.Active() || lista.IsEmpty() || lista.State() == db::DataSetState::Insert) return;
    if (ui::MessageDlg("Deseja excluir o registro?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    // The record is deleted by its key with a separate statement on the editor's database, not
    // through the list. The list therefore still shows it until it is reopened.
    db::Query exclui(e.MainTable->GetDatabase());
    exclui.SQL.Add(
        "Delete from vorda_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
        ":id_param_nfe_contingencia");
    exclui.ParamByName("id_param_nfe_contingencia")
        .SetAsFloat(lista.FieldByName("ID_PARAM_NFE_CONTINGENCIA").AsFloat());
    exclui.ExecSQL();
    ReabreContingencia(e);
}

void Q_NFE_ContingenciaAfterInsert(T& e, db::DataSet& d)
{
    // The key is drawn from the sequence as soon as the row is started, so a row that is abandoned
    // leaves a gap in the numbering.
    d.FieldByName("ID_PARAM_NFE_CONTINGENCIA")
        .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_PARAM_NFE_CONTINGENCIA"));
    d.FieldByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
    d.FieldByName("VENCIDO").SetAsInteger(0);
    d.FieldByName("DESCRICAO_VENCIDO").SetAsString("Não");
    d.FieldByName("DATA_INICIO").EditMask = "99/99/9999";
}

// The checks that call this have no return of their own: they count on app::Abort to leave the
// handler and stop the post.
void Recusa(const char* mensagem)
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    app::Abort();
}

// The checks run in order and the first that fails ends the post, so the user gets one message at
// a time. The null tests come before the numbers are read, so the range is never computed from a
// missing end.
void Q_NFE_ContingenciaBeforePost(T& e, db::DataSet& d)
{
    if (e.NO_Update) app::Abort();
    if (d.FieldByName("NUMERO_AUTORIZACAO").IsNull()) Recusa("É necessário informar o Número de Autorização");
    if (d.FieldByName("DATA_INICIO").IsNull()) Recusa("É necessário informar a Data Início");
    if (d.FieldByName("NUMERO_INICIAL").IsNull()) Recusa("É necessário informar o Número Inicial");
    if (d.FieldByName("NUMERO_FINAL").IsNull()) Recusa("É necessário informar o Número Final");
    const double inicial = d.FieldByName("NUMERO_INICIAL").AsFloat();
    const double final = d.FieldByName("NUMERO_FINAL").AsFloat();
    // Equal numbers are refused as well: 100 to 100 is turned down, while 100 to 101 passes.
    if (final <= inicial) Recusa("O Número Inicial deve ser menor que o Número Final");
    // Both ends belong to the range: 100 to 149 gives 149 - 100 + 1 = 50 invoices.
    d.FieldByName("QUANTIDADE").SetAsFloat(final - inicial + 1);
}

void Q_NFE_ContingenciaAfterPost(T& e, db::DataSet&)
{
    db::Query& lista = Contingencia(e);
    // The posted row is pending in the query until ApplyUpdates sends it to the database;
    // CommitUpdates then accepts it in the list. Both must come before the reopening, which closes
    // the query that holds the pending row.
    lista.ApplyUpdates();
    lista.CommitUpdates();
    ReabreContingencia(e);
    e.Controle<ui::DBGrid>("DBGrid4").SetReadOnly(true);
}

// DECODE has no default here, so an entity type other than 'F' or 'J' gives a null document. The
// fragment refers to the alias E, which the statement that includes it must give to the entity
// table.
constexpr const char* kDocumento =
    "SUBSTR(DECODE(E.TIPO_ENTIDADE, 'F', VORDA.FORMATA_CPF(E.CPF_CNPJ), 'J', VORDA.FORMATA_CNPJ((E.CPF_CNPJ))), 1, 19)";

void btnAdicionaAutorizacaoDownloadXMLClick(T& e, ui::Component*)
{
    if (e.NO_Update) return;
    // The key is a floating-point number and is cut to an integer before it joins the SQL text:
    // 12.0 becomes "12", where std::to_string on the double would give "12.000000".
    const std::string empresa = std::to_string(static_cast<long long>(e.Chave("CODIGO_EMPRESA")));
    // The NOT IN leaves out entities already authorised for this company, so the same one is not
    // offered twice. It reads the table, which is up to date because each addition and removal is
    // written at once.
    const db::Variant entidade = frame_parametros::F_PesquisaGlobalXE->Open(
        "SELECT E.CODIGO_ENTIDADE \"Código Entidade\", E.NOME \"Nome\", E.CPF_CNPJ \"CNPJ/CPF\", E.ID_ENTIDADE \"ID "
        "Entidade\" FROM VORDA_VEN.V_ENTIDADE E WHERE E.ID_ENTIDADE NOT IN (SELECT X.ID_ENTIDADE FROM "
        "VORDA_VEN.PARAMETROS_AUTORIZA_XML X WHERE X.CODIGO_EMPRESA = " +
            empresa + ")",
        4, 2, 1, frame_parametros::pgWordSearch);
    if (entidade.IsNull()) return;
    db::Query& lista = *e.Q_Autorizacao_Download_XML;
    // Insert runs the handler that sets the company and the key, and Post runs the one that fills
    // the displayed columns and then GravaAutorizacoes. The entity must be set between the two, as
    // BeforePost looks it up.
    lista.Insert();
    lista.FieldByName("ID_ENTIDADE").SetValue(entidade);
    lista.Post();
}

// The list shows the entity's code, name and document at once, as its statement reads them.
void Q_Autorizacao_Download_XMLBeforePost(T& e, db::DataSet& d)
{
    if (e.NO_Update) app::Abort();
    db::Query entidade(e.MainTable->GetDatabase());
    entidade.SQL.Add(std::string("SELECT E.CODIGO_ENTIDADE, E.NOME, ") + kDocumento +
                     " CPF_CNPJ, E.TIPO_ENTIDADE FROM VORDA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :ID_ENTIDADE");
    entidade.ParamByName("ID_ENTIDADE").SetAsFloat(d.FieldByName("ID_ENTIDADE").AsFloat());
    entidade.Open();
    if (entidade.IsEmpty()) return;
    // This list is not reopened after a post, unlike the contingency one, so the columns that come
    // from the entity have to be copied into the new row by hand.
    for (const char* coluna : {"CODIGO_ENTIDADE", "NOME", "CPF_CNPJ"})
        d.FieldByName(coluna).SetValue(entidade.FieldByName(coluna).Value());
}

// Serves both AfterPost and AfterDelete, so an addition and a removal reach the database by the
// same path and the list stays open.
void GravaAutorizacoes(T& e, db::DataSet&)
{
    db::Query& lista = *e.Q_Autorizacao_Download_XML;
    lista.ApplyUpdates();
    lista.CommitUpdates();
}

void btnExcluiAutorizacaoDownloadXMLClick(T& e, ui::Component*)
{
    if (e.NO_Update) return;
    db::Query& lista = *e.Q_Autorizacao_Download_XML;
    if (!lista.Active() || lista.IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir o registro?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    // No statement of its own is needed: Delete takes the row out of the list and the AfterDelete
    // handler writes the removal.
    lista.Delete();
}

}  // namespace

void HabilitaNotaEletronica(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::Control>("GroupBox17").SetEnabled(e.Controle<ui::DBCheckBox>("DBCheckBox47").Checked());
}

// Production and the Vorda issuer, once chosen, are not given up in this editor.
void TravaAmbienteEEmissor(TF_ParametrosVendaDetalhe& e)
{
    // A value of 1 disables the group; with any other value the group is left as it stands.
    if (e.Chave("IDENTIFICACAO_AMBIENTE_NFE") == 1) e.Controle<ui::Control>("cxDBRadioGroup1").SetEnabled(false);
    if (e.Chave("TIPO_EMISSOR") == 1) e.Controle<ui::Control>("cxDBRadioGroup4").SetEnabled(false);
}

void MostraPrimeirasNotas(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::PageControl>("PageControl4").SetActivePageIndex(0);
    // This sheet is chosen by its component and not by its position, so reordering the tabs does
    // not change which one opens.
    e.Controle<ui::PageControl>("PageControl5").SetActivePage(&e.Controle<ui::TabSheet>("TabSheet21"));
}

void PublicaNotaEletronica(ui::Publisher& p)
{
    // The quoted names are what the handlers are found by. A C++ function can be renamed freely,
    // but its string must stay equal to the name the form uses.
    p.DataHandler<T, ui::Component*>("DBCheckBox47Click", DBCheckBox47Click);
    p.DataHandler<T, ui::Component*>("cxDBRadioGroup4Click", cxDBRadioGroup4Click);
    p.DataHandler<T, ui::Component*>("SpeedButton35Click", SpeedButton35Click);
    p.DataHandler<T, ui::Component*>("SpeedButton41Click", SpeedButton41Click);
    p.DataHandler<T, ui::Component*>("SpeedButton39Click", SpeedButton39Click);
    // The mask is set at each opening because the list is closed and opened again after every post
    // and deletion.
    p.DataHandler<T, db::DataSet&>("Q_NFE_ContingenciaAfterOpen",
                                   [](T&, db::DataSet& d) { d.FieldByName("DATA_INICIO").EditMask = "99/99/9999"; });
    p.DataHandler<T, db::DataSet&>("Q_NFE_ContingenciaAfterInsert", Q_NFE_ContingenciaAfterInsert);
    p.DataHandler<T, db::DataSet&>("Q_NFE_ContingenciaBeforePost", Q_NFE_ContingenciaBeforePost);
    p.DataHandler<T, db::DataSet&>("Q_NFE_ContingenciaAfterPost", Q_NFE_ContingenciaAfterPost);
    p.DataHandler<T, ui::Component*>("btnAdicionaAutorizacaoDownloadXMLClick", btnAdicionaAutorizacaoDownloadXMLClick);
    p.DataHandler<T, ui::Component*>("btnExcluiAutorizacaoDownloadXMLClick", btnExcluiAutorizacaoDownloadXMLClick);
    p.DataHandler<T, db::DataSet&>("Q_Autorizacao_Download_XMLAfterInsert", [](T& e, db::DataSet& d) {
        d.FieldByName("CODIGO_EMPRESA").SetAsFloat(e.Chave("CODIGO_EMPRESA"));
        d.FieldByName("ID_PARAMETROS_AUTORIZA_XML")
            .SetAsFloat(frame_parametros::ProximoSequencial("VORDA_VEN.SQ_PARAMETROS_AUTORIZA_XML"));
    });
    p.DataHandler<T, db::DataSet&>("Q_Autorizacao_Download_XMLBeforePost", Q_Autorizacao_Download_XMLBeforePost);
    p.DataHandler<T, db::DataSet&>("Q_Autorizacao_Download_XMLAfterPost", GravaAutorizacoes);
    p.DataHandler<T, db::DataSet&>("Q_Autorizacao_Download_XMLAfterDelete", GravaAutorizacoes);
}

PaginaDoEditor PaginaNotaEletronica()
{
    // Each entry gives a step, a place within that step and an action: {6, 2} is part 2 of step 6.
    return {.nome = "Nota Fiscal Eletrônica",
            .publica = PublicaNotaEletronica,
            .passos = {{6, 2, HabilitaNotaEletronica}, {21, 1, TravaAmbienteEEmissor}, {23, 1, MostraPrimeirasNotas}}};
}

}  // namespace vorda::parametros_venda
