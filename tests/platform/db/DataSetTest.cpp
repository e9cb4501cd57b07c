/*
 * Drives an in-memory table through the DataSet interface: searching, ordering, filtering,
 * editing, events, bookmarks and the notices sent to bound controls. The fixture opens a table
 * with three orders before each test, and the expected values depend on their insertion order.
 * Edits go through a state cycle: Edit or Append opens a record for writing, Post stores it, and
 * Cancel drops the changes. Changes travel from the table to a DataSource and on to its links,
 * while a link's pending text travels back just before a post.
 */
#include "DbTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/datasets/DataSource.h"
#include "platform/db/datasets/MemTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorda::db {
namespace {

// An in-memory table of orders: PEDIDO, CLIENTE, VALOR.
class DataSetTest : public ::testing::Test {
protected:
    // The rows go in as PEDIDO 3, 1, 2 with VALOR 10, null, 5, so insertion order differs from the
    // order by either number. Expected record numbers and column lists in the tests rest on this.
    void SetUp() override
    {
        table.AddFieldDef("PEDIDO", FieldType::Float);
        table.AddFieldDef("CLIENTE", FieldType::String, 200);
        table.AddFieldDef("VALOR", FieldType::Float);
        table.CreateDataSet();
        table.AppendRecord({Variant::Double(3), Variant::String("Padaria São João"), Variant::Double(10)});
        table.AppendRecord({Variant::Double(1), Variant::String("ÁGUA MINERAL"), Variant::Null()});
        table.AppendRecord({Variant::Double(2), Variant::String("padaria central"), Variant::Double(5)});
    }

    // Walks the table in its current order and filter, and leaves the cursor at the end. Whole
    // numbers read as text without decimals, so 3.0 gives "3".
    std::vector<std::string> Column(const char* field)
    {
        std::vector<std::string> values;
        for (table.First(); !table.Eof(); table.Next()) values.push_back(table.FieldByName(field).AsString());
        return values;
    }

    // Replaces the handlers of the dataset with ones that append their event's name to the
    // caller's log. The log is held by reference, so clearing it in a test starts a new list
    // without hooking the events again.
    void Record(DataSet& ds, std::vector<std::string>& log)
    {
        const auto add = [&](DataSet::Event& event, const char* name) {
            event = [&log, name](DataSet&) { log.push_back(name); };
        };
        add(ds.BeforeOpen, "BeforeOpen");
        add(ds.AfterOpen, "AfterOpen");
        add(ds.BeforeClose, "BeforeClose");
        add(ds.AfterClose, "AfterClose");
        add(ds.BeforeInsert, "BeforeInsert");
        add(ds.OnNewRecord, "OnNewRecord");
        add(ds.AfterInsert, "AfterInsert");
        add(ds.BeforeEdit, "BeforeEdit");
        add(ds.AfterEdit, "AfterEdit");
        add(ds.BeforePost, "BeforePost");
        add(ds.AfterPost, "AfterPost");
        add(ds.BeforeCancel, "BeforeCancel");
        add(ds.AfterCancel, "AfterCancel");
        add(ds.BeforeDelete, "BeforeDelete");
        add(ds.AfterDelete, "AfterDelete");
        add(ds.BeforeScroll, "BeforeScroll");
        add(ds.AfterScroll, "AfterScroll");
    }

    MemTable table;
};

TEST_F(DataSetTest, LocateFindsByOneOrSeveralFieldsWithTheOptions)
{
    // One search: the fields are separated by semicolons and the values stand in the same order.
    // The pedido value is compared just for searches that should succeed.
    struct Case {
        const char* fields;
        std::vector<Variant> values;
        LocateOption options;
        bool found;
        double pedido;
    };
    // The rows cover case folding that includes accented letters ("água" finds "ÁGUA MINERAL"),
    // prefixes, and nulls that match nulls. "Padaria" with PartialKey alone finds order 3, because
    // "padaria central" differs in case. Order 2 has VALOR 5, so asking for 2 with a null fails.
    const Case cases[] = {
        {"CLIENTE", {Variant::String("padaria central")}, LocateOption::None, true, 2},
        {"CLIENTE", {Variant::String("PADARIA CENTRAL")}, LocateOption::None, false, 0},
        {"cliente", {Variant::String("PADARIA CENTRAL")}, LocateOption::CaseInsensitive, true, 2},
        {"CLIENTE",
         {Variant::String("padaria são")},
         LocateOption::CaseInsensitive | LocateOption::PartialKey,
         true,
         3},
        {"CLIENTE", {Variant::String("água")}, LocateOption::CaseInsensitive | LocateOption::PartialKey, true, 1},
        {"CLIENTE", {Variant::String("Padaria")}, LocateOption::PartialKey, true, 3},
        {"PEDIDO", {Variant::String("2")}, LocateOption::None, true, 2},  // a code typed as text
        {"PEDIDO;VALOR", {Variant::Integer(1), Variant::Null()}, LocateOption::None, true, 1},
        {"PEDIDO;VALOR", {Variant::Integer(2), Variant::Null()}, LocateOption::None, false, 0},
        {"PEDIDO", {Variant::String("abc")}, LocateOption::None, false, 0},
    };
    for (const Case& c : cases) {
        // Each search starts from the last record, number 3, so a failed one that moved the cursor
        // to another record would show in RecNo.
        table.Last();
        EXPECT_EQ(table.Locate(c.fields, c.values, c.options), c.found) << c.fields << " " << c.values[0].AsString();
        if (c.found) {
            EXPECT_EQ(table.FieldByName("PEDIDO").AsFloat(), c.pedido) << c.values[0].AsString();
        } else {
            EXPECT_EQ(table.RecNo(), 3);  // a failed search does not move
        }
    }
    EXPECT_THROW(table.Locate("NOPE", Variant::Integer(1)), DbError);
    EXPECT_EQ(table.Lookup("PEDIDO", {Variant::Integer(3)}, "CLIENTE").AsString(), "Padaria São João");
    // A lookup without a match answers null instead of throwing, unlike a search on an unknown
    // field.
    EXPECT_TRUE(table.Lookup("PEDIDO", {Variant::Integer(9)}, "CLIENTE").IsNull());
}

TEST_F(DataSetTest, IndexFieldNamesOrdersTheRecords)
{
    table.SetIndexFieldNames("PEDIDO");
    EXPECT_EQ(Column("PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));
    // The suffix :D sorts downwards: 10, 5, null gives orders 3, 2, 1. Nulls count as lowest, so
    // they come last here and first in the ascending order.
    table.SetIndexFieldNames("VALOR:D");
    EXPECT_EQ(Column("PEDIDO"), (std::vector<std::string>{"3", "2", "1"}));
    table.SetIndexFieldNames("VALOR");  // nulls first
    EXPECT_EQ(Column("PEDIDO"), (std::vector<std::string>{"1", "2", "3"}));

    // A posted record takes its place in the order, and stays current.
    table.Append();
    table.FieldByName("PEDIDO").SetAsFloat(4);
    table.FieldByName("VALOR").SetAsFloat(7);
    table.Post();
    EXPECT_EQ(table.FieldByName("PEDIDO").AsInteger(), 4);
    // In ascending VALOR the records are now null, 5, 7, 10, which puts the new one third.
    EXPECT_EQ(table.RecNo(), 3);
    // Without index fields the table returns to insertion order, with the appended record last.
    table.SetIndexFieldNames("");
    EXPECT_EQ(Column("PEDIDO"), (std::vector<std::string>{"3", "1", "2", "4"}));
}

TEST_F(DataSetTest, FilterShowsOnlyTheRecordsThatPass)
{
    // A null VALOR reads as 0 through AsFloat, so order 1 fails the test and is hidden along with
    // its place in RecordCount.
    table.OnFilterRecord = [](DataSet& ds) { return ds.FieldByName("VALOR").AsFloat() > 0; };
    table.SetFiltered(true);
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(Column("PEDIDO"), (std::vector<std::string>{"3", "2"}));
    table.SetFiltered(false);
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST_F(DataSetTest, EditingNeedsEditModeAndConvertsToTheFieldsType)
{
    // The reference stays usable across Edit and Cancel and reads the current record's value.
    Field& valor = table.FieldByName("VALOR");
    EXPECT_THROW(valor.SetAsFloat(1), DbError);
    table.First();
    table.Edit();
    // The comma is the decimal sign here, and the text is stored as a number, not as text. Text
    // that is no number is refused with an error.
    valor.SetAsString("12,5");
    EXPECT_EQ(valor.Value().Type(), VarType::Double);
    EXPECT_THROW(valor.SetAsString("doze"), DbError);
    valor.SetAsString("");  // an empty text is null
    EXPECT_TRUE(valor.IsNull());
    // Cancel drops both assignments and brings back the 10 of the first record.
    table.Cancel();
    EXPECT_EQ(valor.AsFloat(), 10);

    table.Delete();
    EXPECT_EQ(table.RecordCount(), 2);
    table.EmptyDataSet();
    EXPECT_TRUE(table.IsEmpty());
    EXPECT_THROW(table.Delete(), DbError);
    table.Edit();  // on an empty dataset an edit is an append
    EXPECT_EQ(table.State(), DataSetState::Insert);
    table.Cancel();
}

TEST_F(DataSetTest, RequiredFieldsMustHaveAValue)
{
    MemTable ops;
    // The last argument makes CODIGO required. The check comes at Post, so an append may begin
    // with the field empty.
    ops.AddFieldDef("CODIGO", FieldType::String, 2, true);
    ops.AddFieldDef("DESCRICAO", FieldType::String, 55);
    ops.CreateDataSet();
    ops.AppendRecord({Variant::String("A"), Variant::String("Aprovação")});
    ops.Append();
    EXPECT_THROW(ops.Post(), DbError);
    // The refused record stays open in Insert until it is filled in or cancelled, and is not
    // counted after the cancel.
    EXPECT_EQ(ops.State(), DataSetState::Insert);
    ops.Cancel();
    EXPECT_EQ(ops.RecordCount(), 1);
}

TEST_F(DataSetTest, EventsComeInTheHostsOrder)
{
    std::vector<std::string> log;
    Record(table, log);
    table.Close();
    table.Open();
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen"}));
    // The reopened table is empty: an in-memory table loses its rows on close.
    table.AppendRecord({Variant::Double(1)});
    // The append fires events of its own, so the log is emptied before the sequence under test.
    log.clear();

    table.Edit();
    table.FieldByName("VALOR").SetAsFloat(1);
    // The table has one record, so the move runs off its end. It still reports a full scroll,
    // after the post has finished.
    table.Next();  // a move posts the pending edit
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll",
                                             "AfterScroll"}));
    log.clear();
    table.Next();  // already at the end: no move
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeScroll"}));
    log.clear();

    table.Insert();
    table.Cancel();
    // The scroll begins after BeforeInsert and ends after AfterInsert, with the new record's
    // defaults set in between. Cancelling returns to the old record without reporting a scroll.
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert",
                                             "AfterScroll", "BeforeCancel", "AfterCancel"}));
    log.clear();

    table.Delete();
    EXPECT_EQ(log, (std::vector<std::string>{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
}

TEST_F(DataSetTest, ARefusedPostKeepsTheRecordInEdit)
{
    // An exception thrown here stops the post before the record is stored, and the typed value
    // stays open for correction.
    table.BeforePost = [](DataSet& ds) {
        if (ds.FieldByName("VALOR").AsFloat() < 0) throw DbError("Valor negativo");
    };
    table.First();
    table.Edit();
    table.FieldByName("VALOR").SetAsFloat(-1);
    EXPECT_THROW(table.Post(), DbError);
    EXPECT_EQ(table.State(), DataSetState::Edit);
    table.FieldByName("VALOR").SetAsFloat(1);
    table.Post();
    EXPECT_EQ(table.FieldByName("VALOR").AsFloat(), 1);
}

TEST_F(DataSetTest, NewRecordDefaultsAndCalculatedFields)
{
    MemTable t;
    t.AddFieldDef("QTDE", FieldType::Integer);
    t.AddFieldDef("PRECO", FieldType::Float);
    t.AddCalcField("TOTAL", FieldType::Float);
    t.OnNewRecord = [](DataSet& ds) { ds.FieldByName("QTDE").SetAsInteger(1); };
    // Runs again when a field of the record changes, even before the post: 1 * 2.5 gives 2.5, then
    // 4 * 2.5 gives 10. TOTAL accepts a value inside this handler, while the assignment from
    // outside at the end of the test throws.
    t.OnCalcFields = [](DataSet& ds) {
        ds.FieldByName("TOTAL").SetAsFloat(ds.FieldByName("QTDE").AsInteger() * ds.FieldByName("PRECO").AsFloat());
    };
    t.CreateDataSet();
    t.Append();
    EXPECT_EQ(t.FieldByName("QTDE").AsInteger(), 1);
    t.FieldByName("PRECO").SetAsFloat(2.5);
    EXPECT_EQ(t.FieldByName("TOTAL").AsFloat(), 2.5);
    t.FieldByName("QTDE").SetAsInteger(4);
    t.Post();
    EXPECT_EQ(t.FieldByName("TOTAL").AsFloat(), 10);
    EXPECT_THROW(t.FieldByName("TOTAL").SetAsFloat(1), DbError);  // not even in edit mode
}

TEST_F(DataSetTest, BookmarksReturnToARecord)
{
    // The second record in insertion order is order 1.
    table.SetRecNo(2);
    const DataSet::Bookmark mark = table.GetBookmark();
    table.First();
    table.GotoBookmark(mark);
    EXPECT_EQ(table.FieldByName("PEDIDO").AsInteger(), 1);
    // The cursor is on the marked record, so this deletes it. A bookmark to a deleted record turns
    // invalid, and going to it throws instead of landing on a neighbour.
    table.Delete();
    EXPECT_FALSE(table.BookmarkValid(mark));
    EXPECT_THROW(table.GotoBookmark(mark), DbError);
}

// A control that shows one field.
class FieldLink : public DataLink {
public:
    std::vector<std::string> events;
    std::string pending;  // typed but not yet written
    void ActiveChanged() override { events.push_back("active"); }
    // A null field means the whole record may have changed; otherwise just the named field did.
    void DataChanged(Field* field) override { events.push_back(field ? "field " + field->FieldName() : "data"); }
    void StateChanged() override { events.push_back("state"); }
    void UpdateData() override
    {
        // Writing the field sends a "field CLIENTE" notice back to this same link. Without pending
        // text nothing is written, so an untouched control does not alter the record.
        if (!pending.empty()) GetDataSet()->FieldByName("CLIENTE").SetAsString(pending);
        pending.clear();
    }
};

TEST_F(DataSetTest, DataSourceTellsItsControlsOfMovesStatesAndChanges)
{
    table.First();
    DataSource source(&table);
    FieldLink link;
    link.SetDataSource(&source);
    int dataChanges = 0;
    source.OnDataChange = [&](DataSource&, Field*) { ++dataChanges; };

    table.Next();
    // The list holds the move alone: linking to a table that is already open added no event.
    EXPECT_EQ(link.events, (std::vector<std::string>{"data"}));
    link.events.clear();

    source.Edit();  // the control starts typing
    EXPECT_EQ(table.State(), DataSetState::Edit);
    link.pending = "Digitado";
    table.Post();  // the control's text reaches the field before the post
    EXPECT_EQ(table.FieldByName("CLIENTE").AsString(), "Digitado");
    // Edit gives the first "state" and "data", writing the pending text gives "field CLIENTE", and
    // the return to browsing after the post gives the last two.
    EXPECT_EQ(link.events, (std::vector<std::string>{"state", "data", "field CLIENTE", "state", "data"}));

    link.events.clear();
    dataChanges = 0;
    table.DisableControls();
    for (table.First(); !table.Eof(); table.Next()) {}
    EXPECT_TRUE(link.events.empty());
    table.EnableControls();
    // The loop's moves were held back while the controls were disabled, and enabling them sends a
    // single notice for the lot.
    EXPECT_EQ(dataChanges, 1);

    link.events.clear();
    table.Close();
    EXPECT_EQ(link.events, (std::vector<std::string>{"active", "state"}));
}

TEST_F(DataSetTest, SourcesAndLinksOutliveEachOtherSafely)
{
    FieldLink link;
    {
        auto mem = std::make_unique<MemTable>();
        mem->AddFieldDef("A", FieldType::Integer);
        DataSource source(mem.get());
        link.SetDataSource(&source);
        // The dataset goes first while the source still points to it, so its destruction must
        // clear the source's pointer. At the end of the block the source goes in turn and clears
        // the link's.
        mem.reset();
        EXPECT_EQ(source.GetDataSet(), nullptr);
    }
    EXPECT_EQ(link.Source(), nullptr);
}

}  // namespace
}  // namespace vorda::db
