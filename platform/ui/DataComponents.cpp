/*
 * Describes the database objects as components whose properties and events can be set by name, and
 * adds the behaviour that joins the two sides. Each StaticInfo builds its class description on the
 * first call and hands out the same object afterwards. Databases and queries reach their session
 * by walking up the owners, so that chain must already lead to a provider when a database is
 * constructed or a query is given its database name. Setting Active on a query or memory table
 * only records a flag, and Loaded acts on it. A data source also watches its data set, so that it
 * can let go when that component is freed.
 */
#include "platform/ui/DataComponents.h"

#include <array>

#include "platform/text/Utf8.h"
#include "platform/ui/ClassBuilder.h"

namespace vorda::ui {
namespace {

struct NamedType {
    std::string_view name;
    db::FieldType type;
};
// The type names FieldDefs accepts, searched in order by ParseFieldType. A field type without an
// entry here cannot be given in a field definition.
constexpr std::array kFieldTypes{
    NamedType{"String", db::FieldType::String},     NamedType{"Memo", db::FieldType::Memo},
    NamedType{"SmallInt", db::FieldType::SmallInt}, NamedType{"Integer", db::FieldType::Integer},
    NamedType{"LargeInt", db::FieldType::LargeInt}, NamedType{"Boolean", db::FieldType::Boolean},
    NamedType{"Float", db::FieldType::Float},       NamedType{"Currency", db::FieldType::Currency},
    NamedType{"DateTime", db::FieldType::DateTime}, NamedType{"Blob", db::FieldType::Blob},
};

// Case does not matter, so "integer" finds Integer. An unknown name throws instead of falling back
// to a default type, which stops SetFieldDefs at that line.
db::FieldType ParseFieldType(std::string_view name)
{
    for (const auto& t : kFieldTypes)
        if (text::EqualsIgnoringAsciiCase(t.name, name)) return t.type;
    throw EPropertyError("unknown field type '" + std::string(name) + "'");
}

// The events every dataset component offers.
template <class C>
ClassBuilder<C>& DataSetEvents(ClassBuilder<C>& b)
{
    // Besides the events, this adds the properties shared by the dataset components. Active is
    // bound to a pair of methods of C itself, so a class passed here must declare ActiveAtLoad and
    // SetActiveAtLoad. Reading Active therefore tells what was asked for at load, not whether the
    // data set is open now.
    return b.Event("BeforeOpen", &db::DataSet::BeforeOpen)
        .Event("AfterOpen", &db::DataSet::AfterOpen)
        .Event("BeforeClose", &db::DataSet::BeforeClose)
        .Event("AfterClose", &db::DataSet::AfterClose)
        .Event("BeforeInsert", &db::DataSet::BeforeInsert)
        .Event("AfterInsert", &db::DataSet::AfterInsert)
        .Event("OnNewRecord", &db::DataSet::OnNewRecord)
        .Event("BeforeEdit", &db::DataSet::BeforeEdit)
        .Event("AfterEdit", &db::DataSet::AfterEdit)
        .Event("BeforePost", &db::DataSet::BeforePost)
        .Event("AfterPost", &db::DataSet::AfterPost)
        .Event("BeforeCancel", &db::DataSet::BeforeCancel)
        .Event("AfterCancel", &db::DataSet::AfterCancel)
        .Event("BeforeDelete", &db::DataSet::BeforeDelete)
        .Event("AfterDelete", &db::DataSet::AfterDelete)
        .Event("BeforeScroll", &db::DataSet::BeforeScroll)
        .Event("AfterScroll", &db::DataSet::AfterScroll)
        .Event("OnCalcFields", &db::DataSet::OnCalcFields)
        .Event("OnFilterRecord", &db::DataSet::OnFilterRecord)
        .Custom(
            "ReadOnly", [](C& c, const PropertyValue& v) { c.ReadOnly = PropertyTraits<bool>::Parse(v); },
            [](const C& c) { return PropertyTraits<bool>::Show(c.ReadOnly); })
        .Custom(
            "CachedUpdates", [](C& c, const PropertyValue& v) { c.SetCachedUpdates(PropertyTraits<bool>::Parse(v)); },
            [](const C& c) { return PropertyTraits<bool>::Show(c.CachedUpdates()); })
        .Custom(
            "IndexFieldNames",
            [](C& c, const PropertyValue& v) { c.SetIndexFieldNames(PropertyTraits<std::string>::Parse(v)); },
            [](const C& c) { return PropertyTraits<std::string>::Show(c.IndexFieldNames()); })
        .Custom(
            "Filtered", [](C& c, const PropertyValue& v) { c.SetFiltered(PropertyTraits<bool>::Parse(v)); },
            [](const C& c) { return PropertyTraits<bool>::Show(c.Filtered()); })
        .Property("Active", &C::ActiveAtLoad, &C::SetActiveAtLoad);
}

}  // namespace

db::Session& SessionOf(Component& component)
{
    // The search begins with the component itself, so a provider passed in answers for itself.
    // When several owners are providers, the nearest one wins.
    for (Component* c = &component; c; c = c->Owner())
        if (SessionProvider* provider = c->AsSessionProvider()) return provider->DbSession();
    throw EComponentError("'" + component.Name() + "' belongs to no application with a database session");
}

// ---- Database

const ClassInfo& DatabaseComponent::StaticInfo()
{
    // A function-local static is initialised once, even when threads race for the first call, so
    // callers may keep the returned reference.
    static const ClassInfo info =
        ClassBuilder<DatabaseComponent>("Database", &Component::StaticInfo())
            .Property("DatabaseName", &DatabaseComponent::GetDatabaseName, &DatabaseComponent::SetDatabaseNameProperty)
            .Custom(
                "Params",
                [](DatabaseComponent& d, const PropertyValue& v) {
                    d.Params.Assign(PropertyTraits<text::Strings>::Parse(v));
                },
                [](const DatabaseComponent& d) { return PropertyTraits<text::Strings>::Show(d.Params); })
            .Event("AfterConnect", &db::Database::AfterConnect)
            .Build();
    return info;
}

// The session is needed to construct the db::Database base, so it is looked up here, after the
// Component base has been given its owner. Creating a database under owners without a provider
// throws from this constructor, whereas a query can be created first and looks for its session
// only in SetDatabaseName.
DatabaseComponent::DatabaseComponent(Component* owner)
    : Component(owner), db::Database(SessionOf(owner ? *owner : *this), std::string())
{}

// ---- Query

const ClassInfo& QueryComponent::StaticInfo()
{
    // Built in a lambda that runs at once, because UpdateObject has to be appended to the finished
    // description before it becomes const.
    static const ClassInfo info = [] {
        ClassBuilder<QueryComponent> b("Query", &Component::StaticInfo());
        b.Property("DatabaseName", &QueryComponent::DatabaseName, &QueryComponent::SetDatabaseName)
            .Converted<text::Strings>(
                "SQL", [](QueryComponent& q, const text::Strings& sql) { q.SQL.Assign(sql); },
                [](const QueryComponent& q) { return q.SQL; })
            .Custom(
                "UpdateTable",
                [](QueryComponent& q, const PropertyValue& v) {
                    q.UpdateTable = PropertyTraits<std::string>::Parse(v);
                },
                [](const QueryComponent& q) { return PropertyTraits<std::string>::Show(q.UpdateTable); })
            .Custom(
                "KeyFields",
                [](QueryComponent& q, const PropertyValue& v) { q.KeyFields = PropertyTraits<std::string>::Parse(v); },
                [](const QueryComponent& q) { return PropertyTraits<std::string>::Show(q.KeyFields); })
            .Custom(
                "UpdateNonBaseFields",
                [](QueryComponent& q, const PropertyValue& v) {
                    q.UpdateNonBaseFields = PropertyTraits<bool>::Parse(v);
                },
                [](const QueryComponent& q) { return PropertyTraits<bool>::Show(q.UpdateNonBaseFields); });
        // UpdateObject is filled in by hand because its setter receives a plain Component, which
        // must be checked and converted to the db class the query points at.
        PropertyInfo update;
        update.name = "UpdateObject";
        update.isReference = true;
        update.setReference = [](Component& c, Component* target) {
            // Component and db::UpdateSQL are separate bases of UpdateSQLComponent, so only a
            // dynamic_cast can cross from one to the other. A null target gives a null result and
            // clears the reference, while a component of another class throws and leaves the old
            // one in place.
            auto* sql = dynamic_cast<db::UpdateSQL*>(target);
            if (target && !sql) throw EPropertyError("UpdateObject cannot refer to " + target->ClassName());
            static_cast<QueryComponent&>(c).UpdateObject = sql;
        };
        ClassInfo built = DataSetEvents(b).Build();
        built.properties.push_back(std::move(update));
        return built;
    }();
    return info;
}

// The query starts with no database, and SetDatabaseName supplies the session and name later.
QueryComponent::QueryComponent(Component* owner) : Component(owner), db::Query(nullptr) {}

void QueryComponent::SetDatabaseName(std::string name)
{
    // The name is stored before the session is looked up, so DatabaseName already returns the new
    // one if SessionOf throws.
    databaseName_ = std::move(name);
    db::Query::SetDatabaseName(SessionOf(*this), databaseName_);
}

// Opening waits for this call instead of happening in the Active setter, so that SQL and
// DatabaseName can be set after Active.
void QueryComponent::Loaded()
{
    if (activeAtLoad_) Open();
}

// ---- MemTable

const ClassInfo& MemTableComponent::StaticInfo()
{
    static const ClassInfo info = [] {
        ClassBuilder<MemTableComponent> b("MemTable", &Component::StaticInfo());
        b.Property("FieldDefs", &MemTableComponent::FieldDefs, &MemTableComponent::SetFieldDefs);
        return DataSetEvents(b).Build();
    }();
    return info;
}

MemTableComponent::MemTableComponent(Component* owner) : Component(owner) {}

// Splits each line at its first two colons. In "NOME:String:40" they stand at 4 and 11, so the
// type is the 6 characters from position 5 and the size is 40. "ID:Integer" has no second colon,
// so the type runs to the end and the size is 0. A size that does not start with a number makes
// std::stoi throw.
void MemTableComponent::SetFieldDefs(const text::Strings& defs)
{
    // Clearing first makes a new assignment replace the earlier definitions instead of adding to
    // them.
    ClearFieldDefs();
    for (const auto& line : defs) {
        const auto first = line.find(':');
        if (first == std::string::npos) throw EPropertyError("field definition '" + line + "' needs NAME:Type");
        const auto second = line.find(':', first + 1);
        const std::string type =
            line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        const int size = second == std::string::npos ? 0 : std::stoi(line.substr(second + 1));
        AddFieldDef(line.substr(0, first), ParseFieldType(type), size);
    }
    // Stored last, so the text FieldDefs returns changes only once every line has been accepted.
    fieldDefs_.Assign(defs);
}

// A memory table has no statement to run, so being active at load means creating it from the field
// definitions, which must be set by then.
void MemTableComponent::Loaded()
{
    if (activeAtLoad_) CreateDataSet();
}

// ---- DataSource

const ClassInfo& DataSourceComponent::StaticInfo()
{
    // The DataSet property is written through SetDataSetRef, not the inherited SetDataSet, so that
    // a data set assigned as a property is also watched for its freeing.
    static const ClassInfo info =
        ClassBuilder<DataSourceComponent>("DataSource", &Component::StaticInfo())
            .Property("DataSet", &DataSourceComponent::GetDataSet, &DataSourceComponent::SetDataSetRef)
            .Custom(
                "AutoEdit",
                [](DataSourceComponent& d, const PropertyValue& v) { d.AutoEdit = PropertyTraits<bool>::Parse(v); },
                [](const DataSourceComponent& d) { return PropertyTraits<bool>::Show(d.AutoEdit); })
            .Custom(
                "Enabled",
                [](DataSourceComponent& d, const PropertyValue& v) { d.Enabled = PropertyTraits<bool>::Parse(v); },
                [](const DataSourceComponent& d) { return PropertyTraits<bool>::Show(d.Enabled); })
            .Event("OnDataChange", &db::DataSource::OnDataChange)
            .Event("OnStateChange", &db::DataSource::OnStateChange)
            .Event("OnUpdateData", &db::DataSource::OnUpdateData)
            .Build();
    return info;
}

DataSourceComponent::DataSourceComponent(Component* owner) : Component(owner) {}

DataSourceComponent::~DataSourceComponent() = default;

void DataSourceComponent::SetDataSetRef(db::DataSet* dataSet)
{
    // The old registration goes before the pointers are overwritten, as watchedComponent_ is the
    // only record of whom to unregister from. Assigning the same data set again just renews it.
    if (watchedComponent_) RemoveFreeNotification(watchedComponent_);
    SetDataSet(dataSet);
    watched_ = dataSet;
    // Stays null for a null data set or one that is not a component. Such a data set is linked but
    // gives no notice when it is freed.
    watchedComponent_ = dynamic_cast<Component*>(dataSet);
    if (watchedComponent_) FreeNotification(watchedComponent_);
}

void DataSourceComponent::Notification(Component* component, Operation operation)
{
    // Compared by address: the freed data set's own part may already be gone.
    if (operation != Operation::Remove || component != watchedComponent_) return;
    // If the data source has since been pointed at another data set without SetDataSetRef, that
    // newer link is left alone.
    if (GetDataSet() == watched_) SetDataSet(nullptr);
    watched_ = nullptr;
    watchedComponent_ = nullptr;
}

// ---- UpdateSQL

const ClassInfo& UpdateSQLComponent::StaticInfo()
{
    // The three statement lists are plain data members of db::UpdateSQL, so each is reached
    // through a pair of lambdas, which parse the property value into a list and show the list as a
    // value.
    static const ClassInfo info =
        ClassBuilder<UpdateSQLComponent>("UpdateSQL", &Component::StaticInfo())
            .Custom(
                "InsertSQL",
                [](UpdateSQLComponent& u, const PropertyValue& v) {
                    u.InsertSQL.Assign(PropertyTraits<text::Strings>::Parse(v));
                },
                [](const UpdateSQLComponent& u) { return PropertyTraits<text::Strings>::Show(u.InsertSQL); })
            .Custom(
                "ModifySQL",
                [](UpdateSQLComponent& u, const PropertyValue& v) {
                    u.ModifySQL.Assign(PropertyTraits<text::Strings>::Parse(v));
                },
                [](const UpdateSQLComponent& u) { return PropertyTraits<text::Strings>::Show(u.ModifySQL); })
            .Custom(
                "DeleteSQL",
                [](UpdateSQLComponent& u, const PropertyValue& v) {
                    u.DeleteSQL.Assign(PropertyTraits<text::Strings>::Parse(v));
                },
                [](const UpdateSQLComponent& u) { return PropertyTraits<text::Strings>::Show(u.DeleteSQL); })
            .Build();
    return info;
}

UpdateSQLComponent::UpdateSQLComponent(Component* owner) : Component(owner) {}

}  // namespace vorda::ui
