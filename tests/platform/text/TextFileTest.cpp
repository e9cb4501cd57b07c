#include "platform/text/TextFile.h"

#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace vorda::text {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("vorda_textfile_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Bytes(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    // Every entry of the folder, hidden ones included.
    std::size_t Entries() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(TextFileTest, WritesWindows1252LinesEndedByCrLf)
{
    auto file = TextFileWriter::CreateNew(folder_ / "a.txt");
    file.WriteLine("Ação");
    file.Write("€");
    file.WriteLine();
    file.Commit();
    EXPECT_EQ(Bytes(folder_ / "a.txt"), "A\xE7\xE3o\r\n\x80\r\n");
    EXPECT_EQ(Entries(), 1u);  // no temporary file left
}

TEST_F(TextFileTest, AFieldPaddedByCharactersHasThatManyBytesInTheFile)
{
    auto file = TextFileWriter::CreateNew(folder_ / "w.txt", LineEnd::Lf);
    file.WriteLine(PadRight("São João", 15) + "|");
    file.Commit();
    EXPECT_EQ(Bytes(folder_ / "w.txt").size(), 15u + 1u + 1u);
}

TEST_F(TextFileTest, NothingShowsUnderTheNameBeforeCommit)
{
    auto file = TextFileWriter::CreateNew(folder_ / "a.txt");
    file.WriteLine("line");
    EXPECT_EQ(file.Path(), folder_ / "a.txt");
    EXPECT_FALSE(fs::exists(folder_ / "a.txt"));  // no empty placeholder under the name
    file.Commit();
    EXPECT_EQ(Bytes(folder_ / "a.txt"), "line\r\n");
}

TEST_F(TextFileTest, AWriterAbandonedBeforeCommitLeavesNothing)
{
    {
        auto file = TextFileWriter::CreateNew(folder_ / "a.txt");
        file.WriteLine(std::string(200000, 'x'));  // enough to reach the disk before the end
    }
    EXPECT_FALSE(fs::exists(folder_ / "a.txt"));
    EXPECT_EQ(Entries(), 0u);
}

TEST_F(TextFileTest, CreatingANewFileNeverTouchesAnExistingOne)
{
    Put(folder_ / "a.txt", "old");
    try {
        TextFileWriter::CreateNew(folder_ / "a.txt");
        FAIL() << "an existing file was accepted as new";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::file_exists);
        EXPECT_NE(std::string(e.what()).find("a.txt"), std::string::npos);
    }
    EXPECT_EQ(Bytes(folder_ / "a.txt"), "old");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(TextFileTest, ReplacingKeepsTheOldContentUntilCommit)
{
    Put(folder_ / "a.txt", "old");
    {
        auto file = TextFileWriter::Replace(folder_ / "a.txt");
        file.WriteLine("new");
        EXPECT_EQ(Bytes(folder_ / "a.txt"), "old");
    }  // abandoned
    EXPECT_EQ(Bytes(folder_ / "a.txt"), "old");
    auto file = TextFileWriter::Replace(folder_ / "a.txt");
    file.WriteLine("new");
    file.Commit();
    EXPECT_EQ(Bytes(folder_ / "a.txt"), "new\r\n");
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(TextFileTest, AFolderThatDoesNotExistFailsNamingTheFile)
{
    try {
        TextFileWriter::CreateNew(folder_ / "missing" / "a.txt");
        FAIL() << "no error";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
        EXPECT_NE(std::string(e.what()).find("missing/a.txt"), std::string::npos);
    }
}

TEST_F(TextFileTest, NothingIsWrittenAfterCommit)
{
    auto file = TextFileWriter::CreateNew(folder_ / "a.txt");
    file.Commit();
    EXPECT_THROW(file.WriteLine("late"), std::system_error);
    EXPECT_THROW(file.Commit(), std::system_error);
    EXPECT_EQ(Bytes(folder_ / "a.txt"), "");
}

TEST_F(TextFileTest, TheFirstFreeNameCountsPastTakenOnes)
{
    EXPECT_EQ(FirstFreeName(folder_, "REMESSA_CLIENTE-14-12-2026", ".txt"), folder_ / "REMESSA_CLIENTE-14-12-2026.txt");
    Put(folder_ / "REMESSA_CLIENTE-14-12-2026.txt", "first");
    Put(folder_ / "REMESSA_CLIENTE-14-12-2026_1.txt", "second");

    auto file = TextFileWriter::CreateFirstFree(folder_, "REMESSA_CLIENTE-14-12-2026", ".txt");
    EXPECT_EQ(file.Path(), folder_ / "REMESSA_CLIENTE-14-12-2026_2.txt");
    // Each kind counts its own suffix.
    EXPECT_EQ(FirstFreeName(folder_, "REMESSA_PEDIDO-14-12-2026", ".txt"), folder_ / "REMESSA_PEDIDO-14-12-2026.txt");
    // Two writers running at once: each takes the first name free when it is whole, never one
    // that the other took meanwhile.
    auto second = TextFileWriter::CreateFirstFree(folder_, "REMESSA_CLIENTE-14-12-2026", ".txt");
    second.WriteLine("fourth");
    file.WriteLine("third");
    file.Commit();
    second.Commit();
    EXPECT_EQ(file.Path(), folder_ / "REMESSA_CLIENTE-14-12-2026_2.txt");
    EXPECT_EQ(second.Path(), folder_ / "REMESSA_CLIENTE-14-12-2026_3.txt");

    EXPECT_EQ(Bytes(folder_ / "REMESSA_CLIENTE-14-12-2026.txt"), "first");
    EXPECT_EQ(Bytes(folder_ / "REMESSA_CLIENTE-14-12-2026_1.txt"), "second");
    EXPECT_EQ(Bytes(folder_ / "REMESSA_CLIENTE-14-12-2026_2.txt"), "third\r\n");
    EXPECT_EQ(Bytes(folder_ / "REMESSA_CLIENTE-14-12-2026_3.txt"), "fourth\r\n");
    EXPECT_EQ(Entries(), 4u);
}

// The temporary file of a writer that was killed is removed by the next writer of that name; the
// one of a writer still running stays, and so does any other hidden file.
TEST_F(TextFileTest, TheNextWriterSweepsTheTemporaryFilesOfAKilledOne)
{
    Put(folder_ / ".REMESSA_PEDIDO-14-12-2026.txt.123.tmp", "half");
    Put(folder_ / ".REMESSA_CLIENTE-14-12-2026.txt.123.tmp", "other kind");
    Put(folder_ / ".REMESSA_PEDIDO-14-12-2026.txt.keep", "not a temporary file");
    auto running = TextFileWriter::CreateFirstFree(folder_, "REMESSA_PEDIDO-14-12-2026", ".txt");
    running.WriteLine("running");
    EXPECT_FALSE(fs::exists(folder_ / ".REMESSA_PEDIDO-14-12-2026.txt.123.tmp"));
    auto next = TextFileWriter::CreateFirstFree(folder_, "REMESSA_PEDIDO-14-12-2026", ".txt");
    next.WriteLine("next");
    running.Commit();
    next.Commit();
    EXPECT_EQ(Bytes(folder_ / "REMESSA_PEDIDO-14-12-2026.txt"), "running\r\n");
    EXPECT_EQ(Bytes(folder_ / "REMESSA_PEDIDO-14-12-2026_1.txt"), "next\r\n");
    EXPECT_TRUE(fs::exists(folder_ / ".REMESSA_CLIENTE-14-12-2026.txt.123.tmp"));
    EXPECT_TRUE(fs::exists(folder_ / ".REMESSA_PEDIDO-14-12-2026.txt.keep"));
    EXPECT_EQ(Entries(), 4u);
}

// A lock made with its file is held from the moment the file has its name, and no one else takes it
// while its maker holds it; a name that is taken is refused, and nothing is left under the name the
// file was made under.
TEST_F(TextFileTest, ALockedFileIsHeldFromTheMomentItHasItsName)
{
    const fs::path path = folder_ / ".send.list", via = folder_ / ".send.list.new";
    {
        const FileLock lock = FileLock::CreateLocked(path, via);
        EXPECT_TRUE(lock.Held());
        EXPECT_FALSE(fs::exists(via));
        EXPECT_FALSE(FileLock::TryLock(path).Held());
    }
    EXPECT_TRUE(FileLock::TryLock(path).Held());
    EXPECT_THROW(FileLock::CreateLocked(path, via), std::system_error);
    EXPECT_FALSE(fs::exists(via));
    EXPECT_EQ(Entries(), 1u);
}

// What is appended to a locked file stays after what was there; the lock tells whether its file is
// still the one under its name: not once the file, or its folder, was removed, nor once another
// file took the name.
TEST_F(TextFileTest, ALockKnowsWhetherItsFileIsStillUnderItsName)
{
    const fs::path inner = folder_ / "inner", path = inner / ".send.list";
    fs::create_directories(inner);
    FileLock lock = FileLock::CreateLocked(path, inner / ".send.list.new");
    lock.Rewrite("M\n");
    lock.Append("N\n");
    EXPECT_EQ(lock.Read(), "M\nN\n");
    EXPECT_TRUE(lock.InPlace());
    fs::remove_all(inner);
    EXPECT_FALSE(lock.InPlace());
    fs::create_directories(inner);
    std::ofstream(path) << "another";
    EXPECT_FALSE(lock.InPlace());
}

TEST_F(TextFileTest, ReadsWindows1252AsUtf8)
{
    Put(folder_ / "r.txt", "HEADER \xC7\xC3O\r\n\x80");
    EXPECT_EQ(ReadCp1252File(folder_ / "r.txt"), "HEADER ÇÃO\r\n€");
    EXPECT_THROW(ReadCp1252File(folder_ / "none.txt"), std::system_error);
}

}  // namespace
}  // namespace vorda::text
