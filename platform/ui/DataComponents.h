#pragma once
#include <string>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/datasets/DataSource.h"
#include "platform/db/datasets/MemTable.h"
#include "platform/db/datasets/UpdateSQL.h"
#include "platform/ui/Component.h"

// The database layer's objects as components of a form or data module, so that resources can
// hold them with their statements and event bindings:
//
//   object Q_Empresa: Query
//     DatabaseName = 'Data_Base'
//     SQL = ('SELECT * FROM VORDA_FIS.EMPRESA')
//     AfterOpen = Q_EmpresaAfterOpen
//   end
//   object DS_Empresa: DataSource
//     DataSet = Q_Empresa
//   end
//
// Each is both a Component and its db class, so a form's published field may be a db::Query*.
// Databases and queries find the library's db::Session through their owners (the application
// object provides it).
namespace vorda::ui {

class SessionProvider {
public:
    virtual ~SessionProvider() = default;
    virtual db::Session& DbSession() = 0;
};

// The session of the library that owns `component`; throws EComponentError when none does.
db::Session& SessionOf(Component& component);

class DatabaseComponent : public Component, public db::Database {
public:
    explicit DatabaseComponent(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    const std::string& GetDatabaseName() const { return DatabaseName(); }
    void SetDatabaseNameProperty(std::string name) { SetDatabaseName(std::move(name)); }
};

class QueryComponent : public Component, public db::Query {
public:
    explicit QueryComponent(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSet* AsDataSet() override { return this; }
    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(std::string name);
    void NameChanged() override { db::DataSet::Name = Component::Name(); }
    void Loaded() override;
    bool ActiveAtLoad() const { return activeAtLoad_; }
    void SetActiveAtLoad(bool v) { activeAtLoad_ = v; }

private:
    std::string databaseName_;
    bool activeAtLoad_ = false;
};

// An in-memory table; FieldDefs lists 'NAME:Type' or 'NAME:Type:size' (String, Integer, Float,
// DateTime, ...).
class MemTableComponent : public Component, public db::MemTable {
public:
    explicit MemTableComponent(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSet* AsDataSet() override { return this; }
    void NameChanged() override { db::DataSet::Name = Component::Name(); }
    const text::Strings& FieldDefs() const { return fieldDefs_; }
    void SetFieldDefs(const text::Strings& defs);
    void Loaded() override;
    bool ActiveAtLoad() const { return activeAtLoad_; }
    void SetActiveAtLoad(bool v) { activeAtLoad_ = v; }

private:
    text::Strings fieldDefs_;
    bool activeAtLoad_ = false;
};

class DataSourceComponent : public Component, public db::DataSource {
public:
    explicit DataSourceComponent(Component* owner);
    ~DataSourceComponent() override;
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
    db::DataSource* AsDataSource() override { return this; }
    void SetDataSetRef(db::DataSet* dataSet);
    void Notification(Component* component, Operation operation) override;

private:
    // The data set set through SetDataSetRef, and the component it is, told of when it is freed.
    db::DataSet* watched_ = nullptr;
    Component* watchedComponent_ = nullptr;
};

class UpdateSQLComponent : public Component, public db::UpdateSQL {
public:
    explicit UpdateSQLComponent(Component* owner);
    static const ClassInfo& StaticInfo();
    const ClassInfo& Info() const override { return StaticInfo(); }
};

}  // namespace vorda::ui
