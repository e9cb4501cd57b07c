/*
 * Drives a form, a plain grid and a data module through in-memory tables and a scripted user, and
 * checks that controls, views and datasets stay in step. The order tests share one form built from
 * resource text: its grid, edit and check box read the same data source, so a move of the
 * dataset's cursor reaches them all. User actions queue up on the scripted user and take effect at
 * RunPending, which is also where a refused action throws. Expectations are read back from the
 * dataset as well as from the view, because a filter or a group changes what the view shows and
 * leaves the records alone.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "platform/app/Application.h"
#include "platform/db/datasets/MemTable.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::ui;
using db::Variant;

namespace {

// Object names and handler names here must match the strings given to Publish. The order of
// FieldDefs is the order in which AppendRecord takes its values, so the fixture's records depend
// on it. The grid view, DBEdit1 and DBCheck all hang on DS_Pedidos, which is why moving the
// current record alone can change the edit's text or run the check box's handler.
constexpr std::string_view kOrders = R"(
object F_Orders: TF_Orders
  object T_Pedidos: MemTable
    FieldDefs = ('SELECIONADO:String:1' 'PEDIDO:Integer' 'SITUACAO:String:1' 'REGIAO:String:20' 'EMPRESA:Integer')
  end
  object DS_Pedidos: DataSource
    DataSet = T_Pedidos
  end
  object T_Empresa: MemTable
    FieldDefs = ('CODIGO_EMPRESA:Integer' 'RAZAO_SOCIAL:String:40')
  end
  object DS_Empresa: DataSource
    DataSet = T_Empresa
  end
  object cmbEmpresa: DBLookupComboBox
    ListSource = DS_Empresa
    KeyField = 'CODIGO_EMPRESA'
    ListField = 'RAZAO_SOCIAL'
    OnCloseUp = cmbEmpresaCloseUp
  end
  object cxGrid: GridControl
    object cxGridDBTV: GridTableView
      DataSource = DS_Pedidos
      Footer = True
      OnCustomDrawCell = cxGridDBTVCustomDrawCell
      object colSel: GridColumn
        FieldName = 'SELECIONADO'
        CheckBox = True
      end
      object colPedido: GridColumn
        FieldName = 'PEDIDO'
        Caption = 'Pedido'
        ReadOnly = True
        FooterKind = skCount
        FooterFormat = 'Total:,0'
      end
      object colSituacao: GridColumn
        FieldName = 'SITUACAO'
        Caption = 'Situação'
        ReadOnly = True
      end
      object colRegiao: GridColumn
        FieldName = 'REGIAO'
        Caption = 'Região Venda'
      end
    end
  end
  object DBEdit1: DBEdit
    DataSource = DS_Pedidos
    DataField = 'REGIAO'
  end
  object DBCheck: DBCheckBox
    DataSource = DS_Pedidos
    DataField = 'SELECIONADO'
    ValueChecked = '1'
    ValueUnchecked = '0'
    OnClick = DBCheckClick
  end
  object b_SelecionarTodos: Button
    OnClick = b_SelecionarTodosClick
  end
end
)";

// The form under test: its handlers do the work of an order list, and its public members let the
// tests reach the datasets and the view directly.
class TF_Orders : public Form {
public:
    using Form::Form;
    // Ties the resource's text to the class: handler strings become methods, and object names fill
    // the pointer members. The member may be named differently, as View is for cxGridDBTV.
    static void Publish(Publisher& p)
    {
        p.Resource("U_Orders.form", kOrders);
        p.Handler("cxGridDBTVCustomDrawCell", &TF_Orders::cxGridDBTVCustomDrawCell);
        p.Handler("b_SelecionarTodosClick", &TF_Orders::b_SelecionarTodosClick);
        p.Handler("cmbEmpresaCloseUp", &TF_Orders::cmbEmpresaCloseUp);
        p.Handler("DBCheckClick", &TF_Orders::DBCheckClick);
        p.Field("T_Pedidos", &TF_Orders::T_Pedidos);
        p.Field("T_Empresa", &TF_Orders::T_Empresa);
        p.Field("cxGridDBTV", &TF_Orders::View);
    }
    void cxGridDBTVCustomDrawCell(GridTableView*, GridCellDraw& info)
    {
        // A selected cell keeps the colour it came with; otherwise "C" gives red and any other
        // value black. The value comes from the drawn row's SITUACAO, whichever column is being
        // drawn.
        if (!info.selected) info.fontColor = info.Value("SITUACAO").AsString() == "C" ? colors::Red : colors::Black;
    }
    // Marks every row the grid shows, in display order, as the order lists' routines do.
    void b_SelecionarTodosClick(Component*)
    {
        // Rows inside a collapsed group are not display rows, so without this the loop would pass
        // them by.
        View->FullExpand();
        for (int row = 0; row < View->DisplayRowCount(); ++row) {
            // A group's heading has no record of its own to mark.
            if (View->Row(row).group) continue;
            // Focusing the row makes its record the dataset's current one, which is what Edit and
            // Post then work on.
            View->FocusRow(row);
            T_Pedidos->Edit();
            T_Pedidos->FieldByName("SELECIONADO").SetAsString("1");
            T_Pedidos->Post();
        }
    }
    // Relies on the lookup box having moved T_Empresa to the chosen record before this runs; it
    // reads the current record, not the box's key.
    void cmbEmpresaCloseUp(Component*) { chosen = T_Empresa->FieldByName("CODIGO_EMPRESA").AsInteger(); }
    // What a switch's handler sees: the box's state each time it runs.
    void DBCheckClick(Component* Sender) { clicks += static_cast<CheckBox*>(Sender)->Checked() ? "x" : "o"; }
    // One letter for each run, "x" for checked and "o" for unchecked, so a test can compare both
    // the number and the order of the clicks.
    std::string clicks;

    // These stay null until the form is created from its resource, which fills them through
    // Publish.
    db::DataSet* T_Pedidos = nullptr;
    db::DataSet* T_Empresa = nullptr;
    GridTableView* View = nullptr;
    int chosen = 0;
};

// Gives each test a fresh, shown form with four orders and two companies, both tables standing on
// their first record.
class Orders : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.reset(Create<TF_Orders>(nullptr));
        form->T_Pedidos->Open();
        // Each pairing of situation and region occurs once, so a filter on one and a group on the
        // other pick different rows. The marks start as "0" and EMPRESA stays null.
        for (auto [pedido, situacao, regiao] :
             {std::tuple{10, "A", "Norte"}, {11, "C", "Sul"}, {12, "A", "Sul"}, {13, "C", "Norte"}})
            form->T_Pedidos->AppendRecord({Variant::String("0"), Variant::Integer(pedido), Variant::String(situacao),
                                           Variant::String(regiao), Variant::Null()});
        // Appending leaves the cursor on the last record; the tests count on starting at order 10.
        form->T_Pedidos->First();
        form->T_Empresa->Open();
        form->T_Empresa->AppendRecord({Variant::Integer(1), Variant::String("01 - Matriz")});
        form->T_Empresa->AppendRecord({Variant::Integer(2), Variant::String("02 - Filial")});
        form->T_Empresa->First();
        form->Show();
    }
    // Joins the marks of the dataset's records in their own order, so rows hidden by a grid filter
    // count too. The bookmark puts the cursor back, but the walk still passes through the bound
    // controls and can add to clicks.
    std::string Marks()
    {
        std::string out;
        db::DataSet& t = *form->T_Pedidos;
        const auto keep = t.GetBookmark();
        for (t.First(); !t.Eof(); t.Next()) out += t.FieldByName("SELECIONADO").AsString();
        t.GotoBookmark(keep);
        return out;
    }
    // Members are destroyed in reverse order: the form goes first, then the scope, and last the
    // user that the scope refers to.
    ScriptedUser user;
    ScopedUser scope{user};
    Owned<TF_Orders> form;
};

TEST_F(Orders, TheCheckColumnPostsAtOnceAndReadOnlyColumnsRefuseEdits)
{
    // Display rows count from 0, so the toggle falls on order 11 and the edit on order 12. A
    // column can be named by its object name or by its caption.
    user.ToggleCheck("cxGridDBTV", 1, "colSel").EditCell("cxGrid", 2, "Região Venda", "Oeste").RunPending();
    EXPECT_EQ(Marks(), "0100");
    EXPECT_EQ(form->T_Pedidos->State(), db::DataSetState::Browse);
    EXPECT_EQ(form->View->CellText(2, *form->View->ColumnByName("colRegiao")), "Oeste");
    EXPECT_TRUE(form->Find<DBCheckBox>("DBCheck").Checked() == false);  // current row 2 is unmarked
    // Queuing the edit of a read-only column raises nothing; the refusal comes out of RunPending.
    user.EditCell("cxGrid", 0, "colPedido", "99");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
}

// The handlers that keep other controls in step with a switch run whenever the row changes its state.
TEST_F(Orders, ADataAwareCheckBoxRunsItsClickWhenTheRowChangesItsState)
{
    db::DataSet& t = *form->T_Pedidos;
    // Leaves the marks as 1, 1, 0, 1. The last Next finds no further record, so the cursor stays
    // on the fourth.
    for (const char* marca : {"1", "1", "0", "1"}) {
        t.Edit();
        t.FieldByName("SELECIONADO").SetAsString(marca);
        t.Post();
        t.Next();
    }
    // The edits above have clicked as well; from here only the walk is counted.
    form->clicks.clear();
    for (t.First(); !t.Eof(); t.Next()) {}
    EXPECT_EQ(form->clicks, "ox") << "from the last row (1) through 1, 1, 0, 1: only the changes of state click";
    // Going from the last record (1) to the first (1) changes no state; the log is cleared after
    // the move so that only the user's click remains in it.
    t.First();
    form->clicks.clear();
    user.Click("DBCheck").RunPending();
    EXPECT_EQ(form->clicks, "o") << "the user's click runs it once";
    EXPECT_EQ(t.FieldByName("SELECIONADO").AsString(), "0");
}

TEST_F(Orders, ACustomDrawHandlerColoursRowsByTheirValues)
{
    auto& pedido = *form->View->ColumnByName("colPedido");
    // Row 0 becomes the selected one, which the handler leaves alone. Rows 1 to 3 hold C, A and C,
    // hence red, black, red.
    form->View->FocusRow(0);
    std::vector<Color> colours;
    for (int row = 1; row < form->View->DisplayRowCount(); ++row)
        colours.push_back(form->View->DrawCell(row, pedido).fontColor);
    EXPECT_EQ(colours, (std::vector<Color>{colors::Red, colors::Black, colors::Red}));
    EXPECT_TRUE(form->View->DrawCell(0, pedido).selected);
}

TEST_F(Orders, WalkingTheDisplayOrderTouchesOnlyRowsTheFilterShows)
{
    auto& pedido = *form->View->ColumnByName("colPedido");
    EXPECT_EQ(form->View->FooterText(pedido), "Total:4");
    // Orders 11 and 12 are the ones in Sul, so the button's walk marks the second and third
    // records and the footer counts 2 instead of 4.
    user.FilterColumn("cxGrid", "colRegiao", {"Sul"}).Click("b_SelecionarTodos").RunPending();
    EXPECT_EQ(Marks(), "0110");
    EXPECT_EQ(form->View->FooterText(pedido), "Total:2");
    form->View->ClearFilters();
    EXPECT_EQ(form->View->DisplayRowCount(), 4);
}

// A column's filter offers the values the other columns' filters leave, whatever its own holds.
TEST_F(Orders, AFilterOffersEachValueOnceAmongTheRowsTheOtherFiltersLeave)
{
    // Collects the choice texts in the order offered, so the comparisons below check the order
    // too.
    auto texts = [this](std::string_view column) {
        std::vector<std::string> out;
        for (const auto& choice : form->View->FilterChoices(*form->View->ColumnByName(column)))
            out.push_back(choice.text);
        return out;
    };
    EXPECT_EQ(texts("colRegiao"), (std::vector<std::string>{"Norte", "Sul"}));
    user.FilterColumn("cxGrid", "colRegiao", {"Sul"}).RunPending();
    EXPECT_EQ(texts("colRegiao"), (std::vector<std::string>{"Norte", "Sul"}));
    // PEDIDO has no filter of its own, so it is narrowed by the region's: 11 and 12 are left.
    EXPECT_EQ(texts("colPedido"), (std::vector<std::string>{"11", "12"}));
    user.FilterColumn("cxGrid", "colSituacao", {"C"}).RunPending();
    // Under situation C remain 11 (Sul) and 13 (Norte), so both regions are offered although the
    // region's own filter holds just Sul.
    EXPECT_EQ(texts("colRegiao"), (std::vector<std::string>{"Norte", "Sul"}));
    // Under Sul the records come as C (11) and then A (12), yet the choices come sorted.
    EXPECT_EQ(texts("colSituacao"), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(texts("colPedido"), (std::vector<std::string>{"11"}));
}

// A walk that focuses and marks every shown row costs one build of the view, however many rows
// it visits; a change of a value that a filter or a group reads still rebuilds it.
TEST_F(Orders, AWalkOverTheShownRowsBuildsTheViewOnce)
{
    db::DataSet& t = *form->T_Pedidos;
    // Adds 500 orders, the 250 even ones in Sul. With 11 and 12 from the fixture that makes 252
    // rows in Sul out of 504, the counts the cases expect.
    for (int pedido = 100; pedido < 600; ++pedido)
        t.AppendRecord({Variant::String("0"), Variant::Integer(pedido), Variant::String(pedido % 3 ? "A" : "C"),
                        Variant::String(pedido % 2 ? "Norte" : "Sul"), Variant::Null()});
    struct Caso {
        const char* nome;
        bool filtro, grupo;
        int exibidas;  // data rows shown
    };
    for (const Caso& caso :
         {Caso{"column filter", true, false, 252}, Caso{"grouping", false, true, 504}, Caso{"both", true, true, 252}}) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from the previous one's view, so filters are dropped and the grouping
        // is set either way, -1 meaning ungrouped.
        form->View->ClearFilters();
        form->View->ColumnByName("colSituacao")->SetGroupIndex(caso.grupo ? 0 : -1);
        if (caso.filtro) user.FilterColumn("cxGrid", "colRegiao", {"Sul"}).RunPending();
        t.First();
        // Taken after the filter and group are set, so the difference covers the button's walk and
        // the reads that follow. The walk writes SELECIONADO, which neither the filter nor the
        // group reads.
        const int antes = form->View->Builds();
        user.Click("b_SelecionarTodos").RunPending();
        EXPECT_EQ(form->View->Builds() - antes, 1);
        EXPECT_EQ(form->View->FilteredRecordCount(), caso.exibidas);
        EXPECT_EQ(static_cast<int>(form->View->ShownBookmarks().size()), caso.exibidas);
        EXPECT_EQ(form->View->Builds() - antes, 1) << "reading the rows again builds nothing";

        // The focused row leaves the filter's region, or its group, and the view follows.
        ASSERT_GE(form->View->FocusedRow(), 0);
        // Copied before the edit overwrites them, to put the record back at the end of the case.
        const std::string regiao = t.FieldByName("REGIAO").AsString(), situacao = t.FieldByName("SITUACAO").AsString();
        t.Edit();
        t.FieldByName("REGIAO").SetAsString("Norte");
        t.FieldByName("SITUACAO").SetAsString("Z");
        t.Post();
        // With the filter on, the record moved to Norte drops out, 252 to 251; with grouping alone
        // it only changes group and the count stays 504.
        EXPECT_EQ(form->View->FilteredRecordCount(), caso.exibidas - (caso.filtro ? 1 : 0));
        // Z sorts after A and C, so its group comes last. With the filter on as well, the record
        // is hidden and no such group appears.
        if (caso.grupo && !caso.filtro) {
            EXPECT_EQ(form->View->Row(form->View->DisplayRowCount() - 1).groupText, "Situação : Z");
        }
        // The dataset still stands on the altered record even when the view has dropped it.
        // Without this step the "both" case would find 251 rows in Sul.
        t.Edit();
        t.FieldByName("SELECIONADO").SetAsString("0");
        t.FieldByName("REGIAO").SetAsString(regiao);
        t.FieldByName("SITUACAO").SetAsString(situacao);
        t.Post();
    }
}

TEST_F(Orders, GroupsStartCollapsedAndExpandForTheWalk)
{
    // Both groups are closed, so the only display rows are the headings for A and C.
    form->View->ColumnByName("colSituacao")->SetGroupIndex(0);
    ASSERT_EQ(form->View->DisplayRowCount(), 2);
    EXPECT_EQ(form->View->Row(0).groupText, "Situação : A");
    form->View->SetExpanded(1, true);
    EXPECT_EQ(form->View->DisplayRowCount(), 4);  // two groups, the rows of C
    // The walk expands everything first: two headings and four records give six rows, and the
    // group left closed is marked too.
    user.Click("b_SelecionarTodos").RunPending();
    EXPECT_EQ(Marks(), "1111");
    EXPECT_EQ(form->View->DisplayRowCount(), 6);
}

TEST_F(Orders, HeaderClicksSortAscendingThenDescending)
{
    auto& regiao = *form->View->ColumnByName("colRegiao");
    auto& pedido = *form->View->ColumnByName("colPedido");
    user.ClickTitle("cxGrid", "Região Venda").RunPending();
    std::vector<std::string> order;
    for (int row = 0; row < 4; ++row) order.push_back(form->View->CellText(row, pedido));
    // Rows of equal region keep the dataset's order: 10 and 13 for Norte, then 11 and 12 for Sul.
    EXPECT_EQ(order, (std::vector<std::string>{"10", "13", "11", "12"}));
    EXPECT_EQ(regiao.GetSortOrder(), SortOrder::Ascending);
    user.ClickTitle("cxGrid", "colRegiao").RunPending();
    EXPECT_EQ(form->View->CellText(0, regiao), "Sul");
}

TEST_F(Orders, ADataAwareEditWritesItsFieldWhenLeftAndEscDropsTheTyping)
{
    form->T_Pedidos->First();
    user.Type("DBEdit1", "X").Key("DBEdit1", VK_ESCAPE).RunPending();
    EXPECT_EQ(form->Find<DBEdit>("DBEdit1").Text(), "Norte");
    user.Type("DBEdit1", "Leste").Focus("cxGrid").RunPending();  // AutoSelect: the typing replaces the text
    // Leaving the edit writes the field but does not post; the record stays in edit until Post.
    EXPECT_EQ(form->T_Pedidos->State(), db::DataSetState::Edit);
    EXPECT_EQ(form->T_Pedidos->FieldByName("REGIAO").AsString(), "Leste");
    form->T_Pedidos->Post();
    form->T_Pedidos->Next();
    EXPECT_EQ(form->Find<DBEdit>("DBEdit1").Text(), "Sul");
}

// A value written by code reaches the controls of its field and passes the others by, also once
// the dataset's fields are defined again in other places.
TEST_F(Orders, AFieldWrittenByCodeShowsInItsControlsOnly)
{
    auto& regiao = form->Find<DBEdit>("DBEdit1");
    db::DataSet& pedidos = *form->T_Pedidos;
    // Leaves the dataset in edit without posting, so successive writes gather in one pending edit
    // that Cancel can undo as a whole.
    const auto write = [&](const char* field, const char* value) {
        pedidos.Edit();
        pedidos.FieldByName(field).SetAsString(value);
    };
    write("SITUACAO", "X");
    EXPECT_EQ(regiao.Text(), "Norte");
    write("REGIAO", "Oeste");
    EXPECT_EQ(regiao.Text(), "Oeste");
    pedidos.Cancel();
    EXPECT_EQ(regiao.Text(), "Norte");

    // Field definitions belong to the memory table, not to the general dataset; the reference cast
    // throws if the form ever holds another kind.
    auto& table = dynamic_cast<db::MemTable&>(pedidos);
    table.Close();
    table.ClearFieldDefs();
    // REGIAO moves from fourth place to first and SELECIONADO from first to second, so a control
    // that kept its field's old position would show the wrong value.
    table.AddFieldDef("REGIAO", db::FieldType::String, 20);
    table.AddFieldDef("SELECIONADO", db::FieldType::String, 1);
    table.Open();
    table.AppendRecord({Variant::String("Centro"), Variant::String("0")});
    EXPECT_EQ(regiao.Text(), "Centro");
    // Reopening and appending may already have clicked, so the check below compares with the log
    // as it stands now.
    const std::string clicks = form->clicks;
    write("SELECIONADO", "1");
    EXPECT_EQ(regiao.Text(), "Centro");
    EXPECT_EQ(form->clicks, clicks + "x");  // the check box follows its field in its new place
    write("REGIAO", "Leste");
    EXPECT_EQ(regiao.Text(), "Leste");
}

TEST_F(Orders, ALookUpBoxChoosesByTextAndMovesItsList)
{
    auto& combo = form->Find<DBLookupComboBox>("cmbEmpresa");
    combo.SetKeyValue(Variant::Integer(1));
    EXPECT_EQ(combo.Text(), "01 - Matriz");
    user.Choose("cmbEmpresa", "02 - Filial").RunPending();
    // The handler read 2 from T_Empresa's current record, which shows that choosing a text moves
    // the list's dataset and not just the box's key.
    EXPECT_EQ(form->chosen, 2);
    EXPECT_EQ(combo.KeyValue().AsInteger(), 2);
    // The list holds no such text; the step is queued quietly and fails when run.
    user.Choose("cmbEmpresa", "03 - Nenhuma");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
}

TEST(DBGridTest, ColumnsFollowTheDatasetAndTabWrapsTheSelectedColumn)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    // The scripted user finds controls by name, so components built in code need theirs set by
    // hand.
    form->SetName("F");
    auto* table = new MemTableComponent(form.get());
    table->SetFieldDefs({"CODIGO:Integer", "ROWID:String:10", "NOME:String:20"});
    auto* source = new DataSourceComponent(form.get());
    source->SetDataSetRef(table);
    auto* grid = new DBGrid(form.get());
    grid->SetName("DBGrid1");
    grid->SetParent(form.get());
    grid->SetDataSource(source);
    std::string clicked;
    grid->OnTitleClick = [&](DBGridColumn* column) { clicked = column->FieldName(); };
    // The grid's columns already exist when AfterOpen runs, so a handler can hide one by its
    // field.
    table->AfterOpen = [grid](db::DataSet&) { grid->ColumnByField("ROWID")->SetVisible(false); };
    table->Open();
    table->AppendRecord({Variant::Integer(1), Variant::String("r1"), Variant::String("Um")});
    table->AppendRecord({Variant::Integer(2), Variant::String("r2"), Variant::String("Dois")});
    // A hidden column keeps its place and still counts, so NOME stays at index 2 for the CellText
    // check below.
    ASSERT_EQ(grid->ColumnCount(), 3);
    EXPECT_FALSE(grid->ColumnByField("ROWID")->Visible());
    form->Show();
    user.SelectRow("DBGrid1", 0)
        .Key("DBGrid1", VK_TAB)
        .Key("DBGrid1", VK_TAB)
        .Key("DBGrid1", VK_TAB)
        .ClickTitle("DBGrid1", "NOME")
        .RunPending();
    // The selection has wrapped to the first column while RecNo is still 1: Tab stays within the
    // row instead of moving on to the next record.
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(clicked, "NOME");
    EXPECT_EQ(grid->CellText(1, 2), "Dois");
    EXPECT_EQ(table->RecNo(), 1);
}

struct TDataModule_Test : DataModule {
    using DataModule::DataModule;
    // Publish is static and reads this when the class is published, so the test must fill it
    // before creating the module. It cannot be a constant because it holds a path known only at
    // run time.
    static inline std::string text;
    static void Publish(Publisher& p)
    {
        p.Resource("DM.form", text);
        p.Field("Q", &TDataModule_Test::Q);
    }
    db::Query* Q = nullptr;
};

TEST(DataModuleTest, DatabasesAndQueriesOfAResourceFindTheLibrarysSession)
{
    // One file per process, so that two runs of the suite at once do not share it.
    const auto file =
        std::filesystem::temp_directory_path() / ("vorda_ui_datamodule_" + std::to_string(::getpid()) + ".db");
    // A process number can come round again, so a file left by an earlier run is cleared first.
    std::filesystem::remove(file);
    // The query reaches Database1 through the shared DatabaseName, not through the component's
    // name. Inside a quoted resource string a doubled quote stands for one, so ''x'' arrives in
    // the SQL as 'x'.
    TDataModule_Test::text =
        "object DM: TDataModule_Test\n object Database1: Database\n  DatabaseName = 'Data_Base'\n"
        "  Params = ('SERVER NAME=" +
        file.string() +
        "')\n end\n"
        " object Q: Query\n  DatabaseName = 'Data_Base'\n  SQL = ('select 1 as A, ''x'' as B')\n end\nend\n";
    app::Application application;
    auto* module = application.CreateOwned<TDataModule_Test>();
    // The database declared in the resource must be known to the application's session by now, or
    // this lookup by name would not find it.
    application.DbSession().DatabaseByName("Data_Base").Open();
    module->Q->Open();
    EXPECT_EQ(module->Q->FieldByName("B").AsString(), "x");
    std::filesystem::remove(file);
}

}  // namespace
