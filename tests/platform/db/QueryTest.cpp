#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace vorda::db {
namespace {

TEST(QuerySmoke, OpensAndReadsRows)
{
    Session session;
    Database db(session, "Data_Base");
    db.Params.Add("SERVER NAME=:memory:");
    db.Open();
    db.GetConnection().Execute("CREATE TABLE T (ID NUMBER(9), NOME VARCHAR2(20))");
    db.GetConnection().Execute("INSERT INTO T VALUES (1, 'a'), (2, 'b')");
    Query q(session, "data_base");
    q.SQL.Add("SELECT id, nome FROM T WHERE id >= :ID ORDER BY id");
    q.ParamByName("id").SetAsInteger(1);
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("ID").AsInteger(), 1);
    q.Next();
    EXPECT_EQ(q.FieldByName("nome").AsString(), "b");
}

}  // namespace
}  // namespace vorda::db
