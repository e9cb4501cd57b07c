// A database on a share, a folder open to all: its owner writes it, another user may only read
// it. The reader's query must never leave files behind that the owner cannot write. Both are
// users that are not root (root ignores the file modes, which would hide the fault): the test
// acts as two unprivileged users through setpriv, and so needs root to start them.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "e2e/host_hardening/HardeningHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

// Users without an account of their own: numbers that no system user takes.
constexpr uid_t kDono = 54101, kLeitor = 54102;

std::string Como(uid_t usuario, const fs::path& casa)
{
    const std::string id = std::to_string(usuario);
    return "setpriv --reuid=" + id + " --regid=" + id + " --clear-groups env HOME='" + casa.string() + "'";
}

uid_t DonoDe(const fs::path& arquivo)
{
    struct stat estado {};
    return ::stat(arquivo.c_str(), &estado) == 0 ? estado.st_uid : static_cast<uid_t>(-1);
}

// The owner's session kept open on the file while it lives, in a process of the owner's: the
// write-ahead log and its index exist, the owner's.
class SessaoDoDono {
public:
    explicit SessaoDoDono(const fs::path& arquivo)
    {
        int pronto[2], fim[2];
        if (::pipe(pronto) != 0 || ::pipe(fim) != 0) return;
        filho_ = ::fork();
        if (filho_ == 0) {
            ::close(pronto[0]);
            ::close(fim[1]);
            sqlite3* db = nullptr;
            const bool aberta =
                ::setgid(kDono) == 0 && ::setuid(kDono) == 0 &&
                sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                sqlite3_exec(db, "SELECT COUNT(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
            const char sinal = aberta ? '1' : '0';
            if (::write(pronto[1], &sinal, 1) != 1) ::_exit(1);
            char nada = 0;
            while (::read(fim[0], &nada, 1) > 0) {}
            sqlite3_close(db);
            ::_exit(0);
        }
        ::close(pronto[1]);
        ::close(fim[0]);
        fim_ = fim[1];
        char sinal = '0';
        aberta_ = filho_ > 0 && ::read(pronto[0], &sinal, 1) == 1 && sinal == '1';
        ::close(pronto[0]);
    }
    ~SessaoDoDono()
    {
        if (fim_ >= 0) ::close(fim_);
        if (filho_ > 0) ::waitpid(filho_, nullptr, 0);
    }
    SessaoDoDono(const SessaoDoDono&) = delete;
    SessaoDoDono& operator=(const SessaoDoDono&) = delete;
    bool Aberta() const { return aberta_; }

private:
    pid_t filho_ = -1;
    int fim_ = -1;
    bool aberta_ = false;
};

class PastaCompartilhada : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to act as two users that are not root (setpriv --reuid); run as root";
        if (RunShellCommand("command -v setpriv >/dev/null 2>&1").code != 0)
            GTEST_SKIP() << "needs setpriv (util-linux) to act as two users that are not root";
        fs::permissions(h.dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        fs::create_directory(pasta);
        fs::permissions(pasta, fs::perms::all);  // a share open to all
        fs::copy_file(h.Demo(), base);
        for (const auto& [usuario, casa] : {std::pair{kDono, casaDoDono}, std::pair{kLeitor, casaDoLeitor}}) {
            fs::create_directory(casa);
            ASSERT_EQ(::chown(casa.c_str(), usuario, usuario), 0);
        }
        ASSERT_EQ(::chown(base.c_str(), kDono, kDono), 0);
        fs::permissions(
            base, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
        const auto programa =
            HardeningHost::Program("sql '" + base.string() + "' \"SELECT 1 X FROM DUAL\"", Como(kDono, casaDoDono));
        if (programa.code != 0 && programa.output.find("ermission denied") != std::string::npos)
            GTEST_SKIP() << "the build folder is not open to users that are not root: " << programa.output;
        ASSERT_EQ(programa.code, 0) << programa.output;
    }

    CommandResult Le() const
    {
        return HardeningHost::Program("sql '" + base.string() + "' \"SELECT 1 X FROM DUAL\"",
                                      Como(kLeitor, casaDoLeitor));
    }
    CommandResult DonoAltera() const
    {
        return HardeningHost::Program("sql '" + base.string() +
                                          "' \"UPDATE VORDA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Alterada' WHERE "
                                          "CODIGO_EMPRESA = 1\"",
                                      Como(kDono, casaDoDono));
    }

    HardeningHost h;
    fs::path pasta = h.dir / "compartilhada";
    fs::path base = pasta / "s.db";
    fs::path casaDoDono = h.dir / "casa-dono", casaDoLeitor = h.dir / "casa-leitor";
};

// With no session of the owner open, a query would create the log and the index as the reader's:
// it is refused, saying what the owner must do, and leaves nothing behind.
TEST_F(PastaCompartilhada, AReaderWithNoOwnersSessionOpenIsRefusedAndTheOwnerStillWrites)
{
    const auto leitura = Le();
    EXPECT_EQ(leitura.code, 1) << leitura.output;
    for (const std::string& parte :
         {"Este usuário pode ler, mas não gravar, a base de dados " + base.string(),
          std::string("O dono do arquivo (o usuário de número 54101) deve manter uma sessão aberta na base")})
        EXPECT_NE(leitura.output.find(parte), std::string::npos) << leitura.output;
    EXPECT_FALSE(fs::exists(base.string() + "-wal"));
    EXPECT_FALSE(fs::exists(base.string() + "-shm"));
    const auto alteracao = DonoAltera();
    EXPECT_EQ(alteracao.code, 0) << alteracao.output;
}

// While the owner has a session open, the reader reads through the owner's log and index; the
// owner's next statement, a write, works.
TEST_F(PastaCompartilhada, AReaderReadsThroughTheOwnersOpenSessionAndTheOwnerStillWrites)
{
    {
        SessaoDoDono sessao(base);
        ASSERT_TRUE(sessao.Aberta());
        const auto leitura = Le();
        EXPECT_EQ(leitura.code, 0) << leitura.output;
        EXPECT_EQ(leitura.output, "X\n-\n1\n(1 row)\n");
        for (const char* sufixo : {"-wal", "-shm"})
            EXPECT_EQ(DonoDe(base.string() + sufixo), kDono) << sufixo << " is the owner's";
        const auto alteracao = DonoAltera();
        EXPECT_EQ(alteracao.code, 0) << alteracao.output;
    }
    const auto depois = DonoAltera();
    EXPECT_EQ(depois.code, 0) << depois.output;
}

}  // namespace
}  // namespace vorda::test
