#include "DbTestSupport.h"

#include "platform/db/Query.h"
#include "platform/db/SortMemory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vorda::db {
namespace {

// 20,000 rows of about 60 bytes, sorted: 1.2 MB, within SQLite's own bound of 2 MB.
constexpr const char* kOrdenadas =
    "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000) "
    "SELECT I, printf('%050d', I) T FROM N ORDER BY I DESC";

// The temporary files SQLite holds open now (it removes their names as it creates them).
int ArquivosTemporarios()
{
    int abertos = 0;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code erro;
        if (std::filesystem::read_symlink(fd.path(), erro).filename().string().starts_with("etilqs_")) ++abertos;
    }
    return abertos;
}

class SortMemoryTest : public ::testing::Test, public test::DatabaseFixture {
protected:
    SortMemoryTest()
    {
        lista.SQL.Add(kOrdenadas);
        lista.UniDirectional = true;
    }
    // Reads the sorted rows forward, checking their order; the temporary files open at the
    // first row are counted into `arquivos`.
    void LeOrdenadas(int& arquivos)
    {
        lista.Open();
        arquivos = ArquivosTemporarios();
        int esperado = 20000;
        for (; !lista.Eof(); lista.Next(), --esperado) {
            ASSERT_EQ(lista.Fields(0).AsInteger(), esperado);
            ASSERT_EQ(lista.Fields(1).AsString(),
                      std::string(50 - std::to_string(esperado).size(), '0') + std::to_string(esperado));
        }
        EXPECT_EQ(esperado, 0);
        lista.Close();
    }
    Query lista{&db};
};

TEST_F(SortMemoryTest, ASortUnderTheGuardWritesItsRunsToTemporaryFilesAndGivesTheSameRows)
{
    Exec("PRAGMA main.cache_size = -3000");
    int semGuarda = -1;
    LeOrdenadas(semGuarda);
    EXPECT_EQ(semGuarda, 0) << "1.2 MB sorts in memory";
    {
        const SortMemory pouca(db, 256);
        int comGuarda = -1;
        LeOrdenadas(comGuarda);
        EXPECT_GE(comGuarda, 1) << "runs of 256 KiB go to a file";
    }
    EXPECT_EQ(Scalar("PRAGMA main.cache_size"), "-3000") << "the page cache's size given back";
    int depois = -1;
    LeOrdenadas(depois);
    EXPECT_EQ(depois, 0);
}

}  // namespace
}  // namespace vorda::db
