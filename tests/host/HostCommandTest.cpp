// The vorda-host command: a demo database made by init-demo, statements run by sql.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/Accounts.h"
#include "host/HostAuthorizer.h"
#include "host/HostCommands.h"
#include "host/HostDatabase.h"
#include "host/SqlCommand.h"
#include "platform/db/Connection.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

// What one in-process run of the command leaves behind. In these tests code is 0 for success, 1
// when a well-formed command is refused or fails, and 2 when the arguments themselves are wrong.
struct Outcome {
    int code;
    std::string out;
    std::string err;
};

// Runs the command inside the test process, with string streams in place of the real ones. args
// starts at the command word, without a program name. input is what the command finds on its
// standard input; left out, that input is at its end at once. The environment and the working
// directory are those of the test process.
Outcome RunCommand(std::vector<std::string> args, const std::string& input = {})
{
    std::ostringstream out, err;
    std::istringstream in(input);
    // The streams are given by position: output, error, input. Swapping the first two would still
    // compile and would turn every check of out and err around.
    host::CommandOutput output{out, err, in};
    const int code = host::RunHostCommand(args, output);
    return {code, out.str(), err.str()};
}

// The tests share one demo database, made once for the suite, and what a statement commits there
// stays for the tests after it. A test that adds rows to vorda_session therefore deletes them or
// filters by its own names, and a test that changes a password or needs other options works on a
// database file of its own.
class HostCommand : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder comes first because the database path is built from it.
        dir_ = new TempDir;
        demo_ = new std::string((*dir_ / "demo.db").string());
        const auto made = RunCommand({"init-demo", *demo_});
        // A failed ASSERT returns from this function, so initOutput_ then stays null.
        ASSERT_EQ(made.code, 0) << made.err;
        initOutput_ = new std::string(made.out);
    }
    static void TearDownTestSuite()
    {
        // Deleting a null pointer does nothing, so this also works after a set-up that stopped
        // early.
        delete initOutput_;
        delete demo_;
        delete dir_;
    }
    // Each call is a complete run of the command, so a second call sees only what the first one
    // committed to the file.
    static Outcome Sql(const std::string& statement) { return RunCommand({"sql", *demo_, statement}); }
    // Without a statement argument the command reads its statements from the input, all within one
    // run.
    static Outcome Shell(const std::string& script) { return RunCommand({"sql", *demo_}, script); }

    // Pointers, so that the folder and the database are made when the suite is set up and not
    // during static initialisation.
    static inline TempDir* dir_ = nullptr;
    static inline std::string* demo_ = nullptr;
    // Kept for the whole suite because the text cannot be had again: a second init-demo on the
    // same file is refused.
    static inline std::string* initOutput_ = nullptr;
};

TEST_F(HostCommand, InitDemoTellsTheDrawnPasswordsOnce)
{
    EXPECT_NE(initOutput_->find("Password of both accounts: "), std::string::npos) << *initOutput_;
    EXPECT_NE(initOutput_->find("Password of the role VORDA_USER: "), std::string::npos) << *initOutput_;
    // The file exists since the set-up, so this run must stop with code 1 and leave the shared
    // database to the other tests.
    const auto again = RunCommand({"init-demo", *demo_});
    EXPECT_EQ(again.code, 1);
    EXPECT_NE(again.err.find("already exists"), std::string::npos) << again.err;
}

TEST_F(HostCommand, ServerDateAndUser)
{
    const auto date = Sql("SELECT SYSDATE \"Data\" FROM DUAL");
    ASSERT_EQ(date.code, 0) << date.err;
    // Five characters are the four of the heading and its line end. The quoted alias keeps its
    // mixed case, and the heading has no blanks after it although the date below is wider.
    EXPECT_EQ(date.out.substr(0, 5), "Data\n");
    EXPECT_NE(date.out.find("(1 row)"), std::string::npos) << date.out;

    const auto user = Sql("select user \"USER\" from dual");
    ASSERT_EQ(user.code, 0) << user.err;
    EXPECT_EQ(user.out, "USER\n----\nDEMO\n(1 row)\n");
}

// A date expression prints as a table's DATE column does, in the session's date format; its
// difference, a number of days, stays a number.
TEST_F(HostCommand, DateExpressionsPrintAsDates)
{
    // One day added to 05/01/2020 10:30:00 gives 06/01/2020 10:30:00 with the time kept, and from
    // 31 January to 29 February 2020 there are 29 days.
    const auto outcome =
        Sql("SELECT TRUNC(SYSDATE) HOJE, TO_DATE('05/01/2020 10:30:00', 'dd/mm/yyyy hh24:mi:ss') + 1 D, "
            "DATE '2020-02-29' - DATE '2020-01-31' DIAS FROM DUAL");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    // The truncated date must show no time, while the second column shows one. Today's date can
    // only be matched by its shape; the other two values are fixed. regex_match covers the whole
    // output, so an extra line or trailing blanks would fail too.
    const std::regex shown(
        "HOJE +\\| D +\\| DIAS\n-+-\\+-+-\\+-+\n\\d\\d/\\d\\d/\\d{4} +\\| 06/01/2020 10:30:00 \\| 29\n\\(1 row\\)\n");
    EXPECT_TRUE(std::regex_match(outcome.out, shown)) << outcome.out;
}

// Items without an alias are headed as typed, not by the adapter's rewritten calls; MAX and MIN
// of a DATE column print as dates, as the column does.
TEST_F(HostCommand, UnaliasedItemsAreHeadedAsTypedAndAnAggregateOfADateIsADate)
{
    const auto pseudo = Sql("SELECT SYSDATE, USER FROM DUAL");
    ASSERT_EQ(pseudo.code, 0) << pseudo.err;
    EXPECT_TRUE(
        std::regex_match(pseudo.out, std::regex("SYSDATE +\\| USER\n-+\\+-+\n"
                                                "\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d \\| DEMO\n\\(1 row\\)\n")))
        << pseudo.out;

    // The three items cover a bare column, a column qualified by the table's alias, and a count
    // that must remain a plain number. Only the second has an alias of its own, so the other two
    // headings repeat the typed expression.
    const auto aggregate =
        Sql("SELECT MAX(DATA_EMISSAO), MIN(p.DATA_EMISSAO) PRIMEIRA, COUNT(*) FROM VORDA_VEN.PEDIDO p");
    ASSERT_EQ(aggregate.code, 0) << aggregate.err;
    EXPECT_TRUE(std::regex_match(aggregate.out,
                                 std::regex("MAX\\(DATA_EMISSAO\\) +\\| PRIMEIRA +\\| COUNT\\(\\*\\)\n-+\\+-+\\+-+\n"
                                            "\\d\\d/\\d\\d/\\d{4} +\\| \\d\\d/\\d\\d/\\d{4} +\\| \\d+\n\\(1 row\\)\n")))
        << aggregate.out;
}

// The two values come from separate runs, so the first run has to store the sequence's advance in
// the file. Comparing the whole outputs is enough, since heading and row count are the same in
// both, and no starting value is assumed.
TEST_F(HostCommand, EachNextvalGivesANewValue)
{
    const auto first = Sql("SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL");
    const auto second = Sql("SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL");
    ASSERT_EQ(first.code, 0) << first.err;
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(first.out, second.out) << first.out;
}

TEST_F(HostCommand, PackageCallsAndTheHandOverTable)
{
    struct Case {
        const char* statement;
        const char* expected;
    };
    // The cases run in order and the later ones rest on the earlier. Two rows go in,
    // '*BDE*LANGUAGE' and '*bde*x'. The delete's LIKE respects case and takes '*' literally, so it
    // removes only the first, and the last query finds '*bde*x' alone. That query has no WHERE
    // clause: a row left in the table by another test would break it.
    const Case cases[] = {
        {"select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual", "EMPRESA\n-------\n0\n(1 row)\n"},
        {"BEGIN VORDA.PKG_VORDA.SET_EMPRESA(2); END;", "PL/SQL procedure successfully completed.\n"},
        {"INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*BDE*LANGUAGE', 1, '2')",
         "1 row affected\n"},
        {"INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('*bde*x', 2, 'y')", "1 row affected\n"},
        {"delete vorda.vorda_session where name like '*BDE*%'", "1 row affected\n"},
        {"select name from vorda.vorda_session", "NAME\n------\n*bde*x\n(1 row)\n"},
    };
    for (const auto& c : cases) {
        const auto outcome = Sql(c.statement);
        EXPECT_EQ(outcome.code, 0) << c.statement << "\n" << outcome.err;
        // An empty expected text would leave the output unchecked and test the exit code alone.
        if (*c.expected) {
            EXPECT_EQ(outcome.out, c.expected) << c.statement;
        }
    }
}

TEST_F(HostCommand, AFailingStatementPrintsItsMessageAndChangesNothing)
{
    // The message has to name the statement kind that is not accepted, here MERGE.
    const auto unknown =
        Sql("MERGE INTO VORDA.CLAUSULA_IN C USING DUAL ON (1 = 1) WHEN MATCHED THEN UPDATE SET NUMERO = 1");
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.err.find("MERGE"), std::string::npos) << unknown.err;

    // A sequence that does not exist is reported in Oracle's own wording, with its error number.
    const auto sequence = Sql("SELECT VORDA_VEN.SQ_NADA.NEXTVAL FROM DUAL");
    EXPECT_EQ(sequence.code, 1);
    EXPECT_NE(sequence.err.find("ORA-02289: sequence does not exist"), std::string::npos) << sequence.err;

    // A block fails at its second call: what the first call wrote is rolled back with it.
    ASSERT_EQ(Sql("INSERT INTO VORDA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, CHAVE) VALUES (1, 'NF 1')").code, 0);
    // The pending row was committed by the run before, so it is there for the first call to work
    // on. Company 77 is not one of the demo's companies 1 to 7, which makes the second call fail.
    // A count of 0 afterwards shows that both calls share one transaction.
    const auto block =
        Sql("BEGIN VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA; VORDA.PKG_VORDA.SET_EMPRESA(77); END;");
    EXPECT_EQ(block.code, 1);
    EXPECT_NE(block.err.find("Empresa 77"), std::string::npos) << block.err;
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO").out, "N\n-\n0\n(1 row)\n");
}

// Help that was asked for is a result and goes to the output with code 0. The same kind of usage
// text after a wrong argument goes to the error stream with code 2, as the grammar test below
// checks.
TEST_F(HostCommand, HelpPrintsTheCommandsAndSucceeds)
{
    for (const char* option : {"--help", "-h"}) {
        const auto outcome = RunCommand({option});
        EXPECT_EQ(outcome.code, 0) << option;
        EXPECT_NE(outcome.out.find("vorda-host sql FILE"), std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.err, "");
    }
}

// Every command has one grammar: --help anywhere prints its usage and does nothing else; each wrong
// argument is named, with the command's usage line; a database that is not there is said in the
// same words by every command, before anything opens it.
TEST_F(HostCommand, EachArgumentIsCheckedAgainstTheCommandsGrammar)
{
    const std::string missing = (*dir_ / "missing.db").string();
    const std::string noDatabase = "no host database " + missing + " (vorda-host init-demo creates one)";
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;  // in the error output, or in the output for a code of 0
    };
    // Code 2 marks a line that breaks the grammar, code 1 a correct line whose file or folder is
    // not usable. Some rows fix an order or a boundary: '-5' after --orders is read as its value
    // and not as an option, '5x' is refused although it starts with a digit, and a run where
    // neither the database nor the script exists reports the database. A folder given as the
    // database counts as no database.
    const Case cases[] = {
        {{"init-demo", "--help"}, 0, "usage: vorda-host init-demo FILE [--orders N] [--files DIR]\n"},
        {{"init-demo", "x.db", "-h"}, 0, "--orders N\n      add N generated orders"},
        {{"sql", "--help"}, 0, "usage: vorda-host sql FILE [\"STATEMENT\"]\n"},
        {{"run", *demo_, "--help"}, 0, "usage: vorda-host run FILE SCRIPT\n"},
        {{"init-demo"}, 2, "vorda-host init-demo: missing FILE\nusage: vorda-host init-demo FILE"},
        {{"init-demo", "-x.db"}, 2, "unknown option '-x.db' (a file whose name starts with '-' is written ./-x.db)"},
        {{"init-demo", "x.db", "--orders"}, 2, "vorda-host init-demo: --orders needs its value N\n"},
        {{"init-demo", "x.db", "--orders", "abc"}, 2, "--orders needs a whole number above 0, got 'abc'\n"},
        {{"init-demo", "x.db", "--orders", "-5"}, 2, "--orders needs a whole number above 0, got '-5'\n"},
        {{"init-demo", "x.db", "--orders", "0"}, 2, "--orders needs a whole number above 0, got '0'\n"},
        {{"init-demo", "x.db", "--orders", "5x"}, 2, "--orders needs a whole number above 0, got '5x'\n"},
        {{"init-demo", "x.db", "--orders", "1", "--orders", "2"}, 2, "--orders is given twice to init-demo"},
        {{"init-demo", "x.db", "--pedidos", "5"}, 2, "unknown option '--pedidos'"},
        {{"init-demo", "x.db", "y.db"}, 2, "one argument too many: 'y.db'"},
        {{"init-demo", (*dir_ / "no" / "such" / "d.db").string()},
         1,
         "no folder " + (*dir_ / "no" / "such").string() + " to create "},
        {{"sql"}, 2, "vorda-host sql: missing FILE\nusage: vorda-host sql FILE [\"STATEMENT\"]\n"},
        {{"sql", "-"}, 2, "unknown option '-'"},
        {{"sql", *demo_, "a", "b"}, 2, "one argument too many: 'b'"},
        {{"sql", missing}, 1, "vorda-host sql: " + noDatabase + "\n"},
        {{"sql", missing, "SELECT 1 FROM DUAL"}, 1, "vorda-host sql: " + noDatabase + "\n"},
        {{"sql", dir_->path().string()}, 1, "no host database " + dir_->path().string()},
        {{"run", *demo_}, 2, "vorda-host run: missing SCRIPT\nusage: vorda-host run FILE SCRIPT\n"},
        {{"run", *demo_, "--script"}, 2, "unknown option '--script'"},
        {{"run", missing, "x.vscript"}, 1, "vorda-host run: " + noDatabase + "\n"},
        {{"run", *demo_, (*dir_ / "none.vscript").string()}, 1, "cannot read the script"},
        {{"role-password", "--help"}, 0, "usage: vorda-host role-password FILE\n"},
        {{"role-password", missing}, 1, "vorda-host role-password: " + noDatabase + "\n"},
        {{"nope"}, 2, "vorda-host: unknown command 'nope'\nusage: vorda-host COMMAND ARGUMENTS\n"},
        {{}, 2, "usage: vorda-host COMMAND ARGUMENTS\n"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += " '" + a + "'";
        // Every case fails at the same source lines, so the trace adds the arguments to tell them
        // apart. Each is quoted, which keeps an argument with blanks in one piece.
        SCOPED_TRACE(line);
        const auto outcome = RunCommand(c.args);
        EXPECT_EQ(outcome.code, c.code);
        // The message is a part of the stream that belongs to the code, not its whole text.
        const std::string& shown = c.code == 0 ? outcome.out : outcome.err;
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
        if (c.code == 0) {
            EXPECT_EQ(outcome.err, "");
        }
        // No message may show a name containing '.building': an error speaks of the path the user
        // gave.
        EXPECT_EQ(outcome.err.find(".building"), std::string::npos) << outcome.err;
    }
    // Neither the help nor a refused line created a file or a folder.
    for (const char* name : {"--help", "-h", "x.db", "-x.db", "x-files", "missing.db"}) {
        // Names such as x.db were passed without a folder, so they would appear in the working
        // directory; the suite's folder is checked as well. x-files is the folder that would go
        // with x.db, as demo-files goes with demo.db.
        EXPECT_FALSE(std::filesystem::exists(name)) << name;
        EXPECT_FALSE(std::filesystem::exists(*dir_ / name)) << name;
    }
}

// The role's password cannot be read back from its hash: role-password gives the role a new one,
// drawn and told once or taken from VORDA_ROLE_PASSWORD, and the old one no longer opens the role.
TEST_F(HostCommand, RolePasswordGivesTheRoleANewOne)
{
    // The test changes the role's password, so it works on a copy and leaves the shared database
    // as it was.
    const std::string file = (*dir_ / "role.db").string();
    std::filesystem::copy_file(*demo_, file);
    // Tells whether the password opens the role, on a newly opened database each time so that the
    // stored state decides. Opening stands outside the try: a database that cannot be opened
    // raises an error in the test and is not mistaken for a wrong password.
    const auto opens = [&file](const std::string& password) {
        auto db = host::OpenHostDatabase(file);
        try {
            host::SetRole(db.get(), "VORDA_USER", password);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    // The group captures the drawn password itself, 29 capital letters or digits, for use with
    // opens.
    const std::regex told("Password of the role VORDA_USER: ([A-Z0-9]{29})\n  \\(shown only now");
    ::unsetenv("VORDA_ROLE_PASSWORD");
    // The variable has just been cleared. One inherited from the environment would be used in
    // place of a drawn password, and the pattern above would not match.
    const auto drawn = RunCommand({"role-password", file});
    ASSERT_EQ(drawn.code, 0) << drawn.err;
    // rfind with position 0 can only match at the very start, so this checks how the output
    // begins.
    EXPECT_EQ(drawn.out.rfind("The role VORDA_USER of " + file + " has a new password.\n", 0), 0u) << drawn.out;
    std::smatch password;
    // The match refers into drawn.out and does not copy it. drawn must therefore stay alive and
    // unchanged until the last use of password[1] further down.
    ASSERT_TRUE(std::regex_search(drawn.out, password, told)) << drawn.out;
    EXPECT_TRUE(opens(password[1]));

    ::setenv("VORDA_ROLE_PASSWORD", "Escolhida7", 1);
    const auto given = RunCommand({"role-password", file});
    EXPECT_EQ(given.code, 0) << given.err;
    EXPECT_NE(given.out.find("Password of the role VORDA_USER: taken from VORDA_ROLE_PASSWORD.\n"), std::string::npos)
        << given.out;
    EXPECT_TRUE(opens("Escolhida7"));
    // The drawn password worked before the second run, so its refusal now shows that it was
    // replaced and not merely joined by another.
    EXPECT_FALSE(opens(password[1]));

    // One the plug-ins' connection would refuse changes nothing.
    ::setenv("VORDA_ROLE_PASSWORD", "com espaço", 1);
    // The variable is cleared right after this run and before the checks, since the environment
    // belongs to the whole test process and later tests would inherit it.
    const auto refused = RunCommand({"role-password", file});
    ::unsetenv("VORDA_ROLE_PASSWORD");
    EXPECT_EQ(refused.code, 1);
    EXPECT_NE(refused.err.find("VORDA_ROLE_PASSWORD contém caracteres"), std::string::npos) << refused.err;
    EXPECT_TRUE(opens("Escolhida7"));
}

// The demo's companies write into folders of its own, made empty beside it, so that what a send
// leaves there is its own; DEMO's companies are the ones the sentence names.
TEST_F(HostCommand, InitDemoMakesTheCompaniesFoldersOfItsOwn)
{
    const std::string files = (*dir_ / "demo-files").string();
    EXPECT_NE(initOutput_->find("Its companies' export and return folders: under " + files + "\n"), std::string::npos)
        << *initOutput_;
    EXPECT_NE(initOutput_->find("DEMO (every right; companies 1, 2, 3, 4, 5, 6 and 7; the host's user)"),
              std::string::npos)
        << *initOutput_;
    // The rule is as wide as the value: the 17 added to the folder's length are the characters of
    // '/remessa/empresa1'.
    EXPECT_EQ(Sql("SELECT CAMINHO_GRAVACAO_ARQUIVO_EXP P FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1").out,
              "P\n" + std::string(files.size() + 17, '-') + "\n" + files + "/remessa/empresa1\n(1 row)\n");
    for (const char* folder : {"remessa/empresa1", "remessa/empresa5", "retorno/empresa1", "retorno/empresa3"})
        EXPECT_TRUE(std::filesystem::is_directory(files + "/" + folder)) << folder;

    // A folder that holds files already, or a file in its place, is refused before anything is made.
    const std::string chosen = (*dir_ / "chosen").string();
    std::filesystem::create_directories(chosen);
    std::ofstream(chosen + "/old.txt") << "old";
    std::ofstream((*dir_ / "plain").string()) << "plain";
    // Each pair holds a folder and the reason for its refusal; the message expected is the two
    // joined by a blank.
    for (const auto& [folder, message] :
         {std::pair{chosen, "already holds files"}, {(*dir_ / "plain").string(), "is a file"}}) {
        const auto refused = RunCommand({"init-demo", (*dir_ / "other.db").string(), "--files", folder});
        EXPECT_EQ(refused.code, 1);
        EXPECT_NE(refused.err.find(folder + " " + message), std::string::npos) << refused.err;
        // The database must not be left behind by a refused run. The successful run below uses the
        // same name and would otherwise find that it already exists.
        EXPECT_FALSE(std::filesystem::exists(*dir_ / "other.db"));
    }
    // A chosen folder, named with a trailing separator, holds the paths without a doubled one.
    const auto made =
        RunCommand({"init-demo", (*dir_ / "other.db").string(), "--files", chosen + "/new/", "--orders", "30"});
    ASSERT_EQ(made.code, 0) << made.err;
    // Progress is written to the error stream, so a successful init-demo with --orders does not
    // leave it empty.
    EXPECT_EQ(made.err, "init-demo: 30 of 30 generated orders written\n");
    EXPECT_TRUE(std::filesystem::is_directory(chosen + "/new/remessa/empresa3"));
    // In LIKE, '_' stands for exactly one character, here the company's digit. A path with a
    // doubled separator, '/new//remessa', would not match and the count would fall below 5.
    const auto paths =
        RunCommand({"sql", (*dir_ / "other.db").string(),
                    "SELECT COUNT(*) N FROM VORDA_VEN.PARAMETROS WHERE CAMINHO_GRAVACAO_ARQUIVO_EXP LIKE '" + chosen +
                        "/new/remessa/empresa_'"});
    EXPECT_EQ(paths.out, "N\n-\n5\n(1 row)\n");
}

TEST_F(HostCommand, EveryStatementThatReturnsRowsPrintsThem)
{
    struct Case {
        const char* statement;
        const char* expected;
    };
    // What decides the output is whether the statement returns rows, not its first word: an INSERT
    // with RETURNING prints a table instead of a count. The SELECT after it shows that such an
    // insert is committed too, and the DELETE removes the row again. Values are padded to the
    // column's width except in the last column, as '1' followed by blanks and then 'um' shows.
    const Case cases[] = {
        {"PRAGMA integrity_check", "INTEGRITY_CHECK\n---------------\nok\n(1 row)\n"},
        {"VALUES (1, 'um')", "COLUMN1 | COLUMN2\n--------+--------\n1       | um\n(1 row)\n"},
        {"INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('devolvida', 7, 'v') RETURNING n_value",
         "N_VALUE\n-------\n7\n(1 row)\n"},
        {"SELECT n_value FROM vorda.vorda_session WHERE name = 'devolvida'", "N_VALUE\n-------\n7\n(1 row)\n"},
        {"DELETE FROM vorda.vorda_session WHERE name = 'devolvida'", "1 row affected\n"},
    };
    for (const auto& c : cases) {
        const auto outcome = Sql(c.statement);
        EXPECT_EQ(outcome.code, 0) << c.statement << "\n" << outcome.err;
        EXPECT_EQ(outcome.out, c.expected) << c.statement;
    }
}

TEST_F(HostCommand, ControlCharactersInValuesAreShownEscaped)
{
    // The value is a, escape, [2J, line feed, tab, b and a backslash. Printed raw, the escape
    // sequence would clear a terminal and the line feed would break the table. The rule counts the
    // escaped form: 1 + 4 + 3 + 2 + 2 + 1 + 2 = 15 dashes. The backslash is doubled so that a
    // typed '\n' can be told from a real line feed.
    const auto outcome = Sql("SELECT 'a' || CHAR(27) || '[2J' || CHAR(10) || CHAR(9) || 'b\\' X FROM DUAL");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "X\n---------------\na\\x1b[2J\\n\\tb\\\\\n(1 row)\n");
}

TEST_F(HostCommand, TransactionControlIsRefusedAndChangesNothing)
{
    // The refusal depends neither on letter case nor on leading blanks, and it reaches a COMMIT
    // inside a block. A bare END belongs here because SQLite takes it as another word for COMMIT.
    for (const char* statement : {"COMMIT", "rollback", "  Rollback work", "SAVEPOINT s", "RELEASE s", "END",
                                  "BEGIN DELETE FROM vorda.vorda_session WHERE name = 'x'; COMMIT; END;"}) {
        const auto outcome = Sql(statement);
        EXPECT_EQ(outcome.code, 1) << statement;
        EXPECT_NE(outcome.err.find("is refused: every statement runs in a transaction of its own"), std::string::npos)
            << statement << ": " << outcome.err;
    }
}

// The commit fails as the disk fills: a child process writes under a small file-size limit.
TEST_F(HostCommand, AFailedCommitReportsTheEnginesErrorAndNoCount)
{
    // The child's memory is not the parent's, so its two texts come back through files and its
    // code through the exit status.
    const auto out = *dir_ / "full.out", err = *dir_ / "full.err";
    // The size limit holds for a whole process and a lowered hard limit cannot normally be raised
    // again, so only a child may take it on.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
        // Soft and hard limit are both 65,536 bytes, far below the 400,000 of the inserted blob,
        // while the two short result files still fit.
        const rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto outcome = RunCommand({"sql", *demo_,
                                         "INSERT INTO vorda.vorda_session (name, n_value, c_value) "
                                         "SELECT 'cheio', 1, zeroblob(400000) FROM DUAL"});
        // The temporary stream is closed at the end of the statement, which puts the text in the
        // file before _exit, a call that flushes nothing.
        std::ofstream(out) << outcome.out;
        std::ofstream(err) << outcome.err;
        // Returning instead would let the child go on with the remaining tests and the suite's
        // tear-down, and exit would run handlers and flush buffers copied from the parent.
        _exit(outcome.code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit status has a meaning only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream outFile(out), errFile(err);
    const std::string shown{std::istreambuf_iterator<char>(outFile), {}};
    const std::string error{std::istreambuf_iterator<char>(errFile), {}};
    // No count may be printed for rows that were never committed.
    EXPECT_EQ(shown, "");
    // SQLite words this failure as a full disk or as a disk I/O error, depending on where the
    // write stops; either will do.
    EXPECT_TRUE(error.find("disk") != std::string::npos || error.find("full") != std::string::npos) << error;
    // After such an error SQLite may already have rolled back by itself. A second rollback then
    // fails with this text, which must not take the place of the real cause.
    EXPECT_EQ(error.find("no transaction is active"), std::string::npos) << error;
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM vorda.vorda_session WHERE name = 'cheio'").out, "N\n-\n0\n(1 row)\n");
}

// Needs no database, so it stands outside the fixture and calls the splitter directly.
TEST(SqlScript, SplitsIntoStatementsWithTheLineEachStartsOn)
{
    using Statements = std::vector<std::pair<int, std::string>>;
    struct Case {
        const char* name;
        const char* script;
        Statements expected;
    };
    const Case cases[] = {
        {"one per line",
         "SELECT 1 FROM DUAL\n\n-- a comment\nSELECT 2 FROM DUAL\r\n",
         {{1, "SELECT 1 FROM DUAL"}, {4, "SELECT 2 FROM DUAL"}}},
        {"across lines",
         "SELECT 1\n  FROM DUAL;\nSELECT ';'\nFROM DUAL; -- done\n",
         {{1, "SELECT 1\n  FROM DUAL"}, {3, "SELECT ';'\nFROM DUAL"}}},
        {"a string across lines", "SELECT 'a\nb;\nc' FROM DUAL;\n", {{1, "SELECT 'a\nb;\nc' FROM DUAL"}}},
        {"a block up to its END;",
         "BEGIN\n  P1;\n  IF X THEN P2; END IF;\nEND;\nSELECT 1 FROM DUAL;",
         {{1, "BEGIN\n  P1;\n  IF X THEN P2; END IF;\nEND;"}, {5, "SELECT 1 FROM DUAL"}}},
        {"a declared block",
         "DECLARE\n  N NUMBER;\nBEGIN\n  P(CASE WHEN 1 = 1 THEN 1 END);\nEND;\n",
         {{1, "DECLARE\n  N NUMBER;\nBEGIN\n  P(CASE WHEN 1 = 1 THEN 1 END);\nEND;"}}},
        {"a one-line block", "BEGIN P1; P2; END;\n", {{1, "BEGIN P1; P2; END;"}}},
        {"the last one unterminated",
         "SELECT 1 FROM DUAL;\nSELECT 2\nFROM DUAL",
         {{1, "SELECT 1 FROM DUAL"}, {2, "SELECT 2\nFROM DUAL"}}},
        {"a comment holding a ';'", "SELECT 1 /* ;\n; */ FROM DUAL;", {{1, "SELECT 1 /* ;\n; */ FROM DUAL"}}},
        {"nothing", "\n  \n-- only a comment\n", {}},
    };
    for (const auto& c : cases) {
        Statements got;
        for (const auto& statement : host::SplitSqlScript(c.script)) got.emplace_back(statement.line, statement.text);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(HostCommand, TheShellRunsEachStatementOfItsInputInOneSession)
{
    // The second statement sees company 2 only because the first ran in the same session; a run
    // that sets nothing reads 0, as the package test shows. The outputs follow each other in the
    // order of the statements.
    const auto outcome = Shell(
        "BEGIN VORDA.PKG_VORDA.SET_EMPRESA(2); END;\n"
        "SELECT VORDA.PKG_VORDA.Get_Empresa EMPRESA\n  FROM DUAL;\n"
        "INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('shell', 1, 'a');\n");
    ASSERT_EQ(outcome.code, 0) << outcome.err;
    EXPECT_EQ(outcome.out,
              "PL/SQL procedure successfully completed.\n"
              "EMPRESA\n-------\n2\n(1 row)\n"
              "1 row affected\n");
    // A separate run finds the row, so the shell committed it; deleting it also clears the table
    // for the other tests.
    EXPECT_EQ(Sql("DELETE FROM vorda.vorda_session WHERE name = 'shell'").out, "1 row affected\n");
}

TEST_F(HostCommand, TheShellStopsAtTheFirstFailureNamingItsLine)
{
    ASSERT_EQ(Sql("INSERT INTO VORDA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, CHAVE) VALUES (1, 'NF shell')").code,
              0);
    const auto outcome = Shell(
        "INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('antes', 1, 'a');\n"
        "\n"
        "BEGIN\n"
        "  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA;\n"
        "  VORDA.PKG_VORDA.SET_EMPRESA(77);\n"
        "END;\n"
        "INSERT INTO vorda.vorda_session (name, n_value, c_value) VALUES ('depois', 1, 'a');\n");
    EXPECT_EQ(outcome.code, 1);
    // Only the first statement reports anything: the failed block prints no success line, and the
    // last insert is never reached.
    EXPECT_EQ(outcome.out, "1 row affected\n");
    EXPECT_NE(outcome.err.find("vorda-host sql: line 3: "), std::string::npos) << outcome.err;
    EXPECT_NE(outcome.err.find("Empresa 77"), std::string::npos) << outcome.err;
    // The statement before stays; the failing block left nothing; the one after never ran.
    EXPECT_EQ(Sql("SELECT name FROM vorda.vorda_session WHERE name IN ('antes', 'depois')").out,
              "NAME\n-----\nantes\n(1 row)\n");
    EXPECT_EQ(Sql("SELECT COUNT(*) N FROM VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO").out, "N\n-\n0\n(1 row)\n");
    EXPECT_EQ(Sql("DELETE FROM vorda.vorda_session WHERE name = 'antes'").out, "1 row affected\n");
}

// Whatever a person types into the shell is a session's statement: the host's own tables, other
// files and the file's schema stay out of its reach, given as an argument or on the input.
TEST_F(HostCommand, TheShellIsASessionAndReachesNoneOfTheHostsOwnTables)
{
    // The list covers reading and changing the host's tables, attaching another database and
    // making the schema writable.
    const char* const refused[] = {
        "SELECT PASSWORD_HASH FROM VORDA.HOST_ACCOUNT",
        "UPDATE VORDA.HOST_ACCOUNT SET PASSWORD_ITERATIONS = 1",
        "UPDATE VORDA.HOST_ROLE SET PASSWORD_ITERATIONS = 1",
        "UPDATE VORDA.HOST_ACCOUNT SET NO_INSERT = 0, NO_UPDATE = 0, NO_DELETE = 0",
        "SELECT VALUE FROM VORDA.HOST_SETTING",
        "ATTACH DATABASE ':memory:' AS OUTRO",
        "PRAGMA writable_schema = ON",
    };
    for (const char* statement : refused) {
        for (const auto& outcome : {Sql(statement), Shell(std::string(statement) + ";\n")}) {
            EXPECT_EQ(outcome.code, 1) << statement << "\n" << outcome.out;
            // SQLite words a refused column read as 'prohibited' and other refused actions as 'not
            // authorized'.
            EXPECT_TRUE(outcome.err.find("prohibited") != std::string::npos ||
                        outcome.err.find("not authorized") != std::string::npos)
                << statement << "\n"
                << outcome.err;
        }
    }
    // The stored iteration counts are the ones init-demo wrote.
    const auto db = host::OpenHostDatabase(*demo_);
    // A session is refused these tables, so the test's own read takes a HostScope on its
    // connection. SQLite asks for permission while it prepares a statement, so the scope has to
    // stand before the statement is built.
    host::HostScope scope(db.get());
    db::Statement lowest(db.get(),
                         "SELECT MIN(PASSWORD_ITERATIONS) FROM (SELECT PASSWORD_ITERATIONS FROM \"VORDA.HOST_ACCOUNT\" "
                         "UNION ALL SELECT PASSWORD_ITERATIONS FROM \"VORDA.HOST_ROLE\")");
    ASSERT_TRUE(lowest.Step());
    // The refused updates would have set the counts to 1. The minimum over both tables reveals
    // even a single changed row.
    EXPECT_GT(lowest.Int(0), 1);
}

}  // namespace
}  // namespace vorda::test
