/*
 * Supplies a list form and its record editor as resource texts, registrations and handlers, for
 * tests that click through them. A list button creates an editor, hands it the list's query and
 * waits while the editor runs its modal loop, then frees it on success and on failure alike. When
 * the editor saves, the post of the record comes back to the list, which either refuses it or adds
 * a history line in the same transaction. The editor's controls are bound to the list's data
 * source, so both forms work on one current record.
 */
#include "frame_parametros/formularios/FormulariosTeste.h"

#include "frame_parametros/AplicacaoXE.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

namespace vorda::test {

namespace {

// An "inherited" entry changes an object that the base form declares, an "object" entry adds one.
// With CachedUpdates a posted record waits in memory until the updates are applied to UpdateTable,
// where KeyFields finds the row. The button and the menu item for a new record share one handler.
constexpr std::string_view kLista = R"(
inherited F_ListaTeste: TF_ListaTeste
  Caption = 'Cadastro de teste'
  inherited btnNovo: SpeedButton
    OnClick = btnNovoClick
  end
  inherited btnAltera: SpeedButton
    OnClick = btnAlteraClick
  end
  inherited btnExclui: SpeedButton
    OnClick = btnExcluiClick
  end
  inherited Novo1: MenuItem
    OnClick = btnNovoClick
  end
  inherited MainTable: Query
    SQL = ('SELECT ID, NOME, VALOR, ATIVO FROM VORDA_VEN.TESTE_CADASTRO ORDER BY ID')
    CachedUpdates = True
    UpdateTable = 'VORDA_VEN.TESTE_CADASTRO'
    KeyFields = 'ID'
    BeforePost = MainTableBeforePost
  end
  object gradeLista: DBGrid
    Align = alClient
    DataSource = dsMainTable
    ReadOnly = True
    object colId: DBGridColumn
      FieldName = 'ID'
    end
    object colNome: DBGridColumn
      FieldName = 'NOME'
    end
  end
end
)";

// The data source is named through the list form, F_ListaTeste, so that name has to stay in step
// with the list's resource. The detail statement carries the two marker lines between which filter
// and order clauses are put. Of the handlers bound here only FormShow is registered by this class;
// the others come from its base.
constexpr std::string_view kEditor = R"(
inherited F_EditorTeste: TF_EditorTeste
  Caption = 'Registro de teste'
  ActiveControl = edNome
  OnShow = FormShow
  OnClose = FormClose
  inherited Novo1: MenuItem
    OnClick = Novo1Click
  end
  inherited Grava1: MenuItem
    OnClick = Grava1Click
  end
  inherited Sair1: MenuItem
    OnClick = Sair1Click
  end
  object edId: DBEdit
    DataSource = F_ListaTeste.dsMainTable
    DataField = 'ID'
  end
  object edNome: DBEdit
    DataSource = F_ListaTeste.dsMainTable
    DataField = 'NOME'
  end
  object edValor: DBEdit
    DataSource = F_ListaTeste.dsMainTable
    DataField = 'VALOR'
  end
  object cbAtivo: DBCheckBox
    DataSource = F_ListaTeste.dsMainTable
    DataField = 'ATIVO'
    ValueChecked = '1'
    ValueUnchecked = '0'
  end
  object mmNota: Memo
  end
  object btnMarcaTodos: Button
    Caption = 'Marca todos'
  end
  object qryDetalhe: Query
    DatabaseName = 'OracleConnection'
    SQL = ('SELECT ID, A, B FROM VORDA_VEN.TESTE_DETALHE' '/* Clausula WHERE */' '/* Clausula ORDER BY */')
  end
  object dsDetalhe: DataSource
    DataSet = qryDetalhe
  end
  object vgDados: DBVerticalGrid
    DataSource = F_ListaTeste.dsMainTable
    object rowNome: VerticalGridRow
      Caption = 'Nome'
      FieldName = 'NOME'
      Editor = reButtonEdit
      Buttons = 1
    end
  end
  object gcDetalhe: GridControl
    object tvDetalhe: GridTableView
      DataSource = dsDetalhe
      object colDetalheMarca: GridColumn
        FieldName = 'A'
        CheckBox = True
      end
    end
  end
  object gradeDetalhe: DBGrid
    DataSource = dsDetalhe
    OnTitleClick = CliqueTitulo
    object colDetalheId: DBGridColumn
      FieldName = 'ID'
    end
    object colDetalheA: DBGridColumn
      FieldName = 'A'
    end
    object colDetalheB: DBGridColumn
      FieldName = 'B'
    end
  end
end
)";

}  // namespace

void TF_ListaTeste::Publish(ui::Publisher& p)
{
    // The base registers first, because the resource and handlers below build on what it
    // publishes.
    TCF_EntryGridXE::Publish(p);
    p.Resource("U_ListaTeste.form", kLista);
    p.Handler("btnNovoClick", &TF_ListaTeste::btnNovoClick);
    p.Handler("btnAlteraClick", &TF_ListaTeste::btnAlteraClick);
    p.Handler("btnExcluiClick", &TF_ListaTeste::btnExcluiClick);
    p.Handler("MainTableBeforePost", &TF_ListaTeste::MainTableBeforePost);
}

TF_EditorTeste& TF_ListaTeste::CriaEditor()
{
    // The pointer is stored before the action starts, so a test step running inside the modal loop
    // can reach the editor through the list.
    editor = frame_parametros::Application().CreateOwned<TF_EditorTeste>();
    return *editor;
}

void TF_ListaTeste::LiberaEditor()
{
    // Besides freeing the editor this resets the pointer, which the tests read as "no action is
    // running".
    ui::FreeAndNil(editor);
}

void TF_ListaTeste::btnNovoClick(ui::Component*)
{
    try {
        // The call returns only when the modal loop has ended. A refusal leaves it as an
        // exception, so the editor is released on both paths and the exception passed on.
        CriaEditor().NovoRegistro(*MainTable);
    } catch (...) {
        LiberaEditor();
        throw;
    }
    LiberaEditor();
}

void TF_ListaTeste::btnAlteraClick(ui::Component*)
{
    try {
        CriaEditor().AlteraRegistro(*MainTable);
    } catch (...) {
        LiberaEditor();
        throw;
    }
    LiberaEditor();
}

void TF_ListaTeste::btnExcluiClick(ui::Component*)
{
    try {
        // True makes the editor ask for confirmation before it deletes.
        CriaEditor().ExcluiRegistro(*MainTable, true);
    } catch (...) {
        LiberaEditor();
        throw;
    }
    LiberaEditor();
}

void TF_ListaTeste::MainTableBeforePost(db::DataSet& DataSet)
{
    // The refusal comes before the first write, so no lock on the database is held while the box
    // waits. Abort then throws, which stops the post and leaves the record in edit.
    if (DataSet.FieldByName("NOME").AsString() == kNomeRecusado) {
        ui::MessageDlg(kRecusa, ui::mtError, ui::mbOK);
        app::Abort();
    }
    // The statement runs on the list query's own database, hence in the save's transaction: if the
    // save fails later, its rollback takes the history line away too.
    db::Query historico(MainTable->GetDatabase());
    historico.SQL.Add("INSERT INTO VORDA_VEN.TESTE_HISTORICO (ID, TEXTO) VALUES (:ID, :TEXTO)");
    historico.ParamByName("ID").SetValue(DataSet.FieldByName("ID").Value());
    historico.ParamByName("TEXTO").SetAsString("gravado " + DataSet.FieldByName("NOME").AsString());
    historico.ExecSQL();
}

void TF_EditorTeste::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource("U_EditorTeste.form", kEditor);
    p.Handler("FormShow", &TF_EditorTeste::FormShow);
    // Each name has to match an object in kEditor; the tests reach the controls through these
    // members.
    p.Field("edId", &TF_EditorTeste::edId);
    p.Field("edNome", &TF_EditorTeste::edNome);
    p.Field("edValor", &TF_EditorTeste::edValor);
    p.Field("cbAtivo", &TF_EditorTeste::cbAtivo);
    p.Field("mmNota", &TF_EditorTeste::mmNota);
    p.Field("btnMarcaTodos", &TF_EditorTeste::btnMarcaTodos);
    p.Field("gradeDetalhe", &TF_EditorTeste::gradeDetalhe);
    p.Field("qryDetalhe", &TF_EditorTeste::qryDetalhe);
    p.Field("vgDados", &TF_EditorTeste::vgDados);
    p.Field("rowNome", &TF_EditorTeste::rowNome);
    p.Field("tvDetalhe", &TF_EditorTeste::tvDetalhe);
}

void TF_EditorTeste::FormShow(ui::Component* Sender)
{
    // The count rises again when the editor goes on to a next new record without closing. The base
    // handler prepares the form and runs only through the call below.
    ++mostrado;
    TCF_DetailGridXE::FormShow(Sender);
}

}  // namespace vorda::test
