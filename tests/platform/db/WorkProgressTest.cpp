#include "DbTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/WorkProgress.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace vorda::db {
namespace {

// A statement whose work comes before its first row (a sort of many rows): its listener hears of
// it while it runs, as it does of the rows a query fetches.
constexpr const char* kOrdenaMuitas =
    "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000) "
    "SELECT I FROM N ORDER BY I DESC";

class WorkProgressTest : public ::testing::Test, public test::DatabaseFixture {
protected:
    WorkProgressTest() { lista.SQL.Add(kOrdenaMuitas); }
    Query lista{&db};
};

TEST_F(WorkProgressTest, TheListenerHearsOfTheWorkWhileTheStatementRunsAndNothingOnceItGoes)
{
    int ouvidas = 0;
    {
        WorkProgress trabalho(db, [&] { ++ouvidas; });
        // The engine's work of a statement that gives one row.
        EXPECT_EQ(Scalar(std::string("SELECT COUNT(*) FROM (") + kOrdenaMuitas + ")"), "20000");
        EXPECT_GT(ouvidas, 10) << "heard while the one step ran";
        const int doPasso = ouvidas;
        lista.Open();
        EXPECT_EQ(lista.RecordCount(), 20000);
        EXPECT_GE(ouvidas - doPasso, 20000 / 16) << "and of every few rows fetched";
        EXPECT_EQ(static_cast<int>(trabalho.Units()), ouvidas);
    }
    const int depois = ouvidas;
    lista.Close();
    lista.Open();
    EXPECT_EQ(ouvidas, depois) << "a guard gone hears nothing";
}

TEST_F(WorkProgressTest, AListenerThatThrowsStopsTheStatementAndItsExceptionIsGivenBack)
{
    WorkProgress trabalho(db, [] { throw std::runtime_error("the window went"); });
    EXPECT_THROW(lista.Open(), DbError);
    EXPECT_FALSE(lista.Active());
    EXPECT_THROW(trabalho.Rethrow(), std::runtime_error);
}

}  // namespace
}  // namespace vorda::db
