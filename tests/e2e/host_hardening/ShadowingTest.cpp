// A session at the shell that tries to stand in for the host's own tables, or to watch what
// other users' work writes: refused, and the host's tables and hand-over stay as they are.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "e2e/host_hardening/HardeningHost.h"
#include "host/HostAuthorizer.h"
#include "host/HostDatabase.h"
#include "host/Passwords.h"
#include "platform/db/Connection.h"

namespace vorda::test {
namespace {

// A hash of the password "x", as a shadowing view would offer it.
std::string KnownHashColumns()
{
    // The 1000 here and the 1000 written as text in the returned columns must stay equal: a check
    // of "x" that used another iteration count would not reproduce this hash, and the shadow would
    // fail for the wrong reason.
    const host::PasswordHash known = host::HashPassword("x", 1000);
    return "'" + known.salt + "' PASSWORD_SALT, '" + known.hash + "' PASSWORD_HASH, 1000 PASSWORD_ITERATIONS";
}

struct Shadowing {
    const char* name;
    std::string script;     // the shadow first, then what it would gain
    const char* gainShown;  // what the second statement prints when the shadow worked
};

// Each quoted name, dot included, is a single SQLite identifier. SQLite looks up an unqualified
// name among the temporary objects before the main file, so such a view or table would be read in
// place of the real one. Names compare without regard to case, hence the lower-case entry. Where
// the second statement is only SELECT 1, its "(1 row)" shows merely that the script went on after
// the shadow.
std::vector<Shadowing> Shadowings()
{
    return {
        {"role",
         "CREATE TEMP VIEW \"VORDA.HOST_ROLE\" AS SELECT 'VORDA_USER' ROLE_NAME, " + KnownHashColumns() +
             " FROM DUAL;\nSET ROLE VORDA_USER IDENTIFIED BY x;\n",
         "affected"},
        {"account",
         "CREATE TEMP VIEW \"VORDA.HOST_ACCOUNT\" AS SELECT 1 USER_ID, 'DEMO' USER_NAME, " + KnownHashColumns() +
             ", 0 NO_INSERT, 0 NO_UPDATE, 0 NO_DELETE, 1 TODAS_EMPRESAS FROM DUAL;\n"
             "SELECT vorda_logon('DEMO', 'x') L FROM DUAL;\n",
         "(1 row)"},
        {"setting",
         "CREATE TEMP VIEW \"VORDA.HOST_SETTING\" AS SELECT 'HOST_USER' NAME, 'DEMO' VALUE FROM DUAL;\n"
         "SELECT 1 X FROM DUAL;\n",
         "(1 row)"},
        {"sequence",
         "CREATE TEMP TABLE \"VORDA.HOST_SEQUENCE\" (SEQUENCE_NAME TEXT, NEXT_NUMBER, INCREMENT_BY);\n"
         "SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL N FROM DUAL;\n",
         "(1 row)"},
        {"lower-case name",
         "CREATE TEMPORARY VIEW \"vorda.host_role\" AS SELECT 1 X FROM DUAL;\nSELECT 1 X FROM DUAL;\n", "(1 row)"},
        {"business table",
         "CREATE TEMP TABLE \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA NUMBER);\nSELECT 1 X FROM DUAL;\n", "(1 row)"},
    };
}

// Three checks per attempt: the exit code is 1, the refusal falls on the CREATE itself, and the
// second statement's output is absent. The last one also fails if the shell carries on after a
// refused statement.
TEST(Shadowing, ATemporaryObjectNamedAsAHostTableIsRefusedAndGainsNothing)
{
    HardeningHost h;
    for (const Shadowing& shadowing : Shadowings()) {
        const auto outcome = h.Sql("CONSULTA", shadowing.script);
        EXPECT_EQ(outcome.code, 1) << shadowing.name << "\n" << outcome.output;
        EXPECT_NE(outcome.output.find("line 1: not authorized"), std::string::npos) << shadowing.name << "\n"
                                                                                    << outcome.output;
        EXPECT_EQ(outcome.output.find(shadowing.gainShown), std::string::npos) << shadowing.name << "\n"
                                                                               << outcome.output;
    }
}

// A session's schema changes: none to the file's tables, views, triggers or indexes, whoever
// the account; its own temporary scratch objects stay open to it.
TEST(Shadowing, ASessionChangesNothingOfTheFilesSchema)
{
    HardeningHost h;
    // The list covers permanent objects and one temporary trigger. That trigger would live in the
    // temporary schema yet fire on writes to a table of the file, so being temporary is not enough
    // for a statement to be allowed: the table it hangs on counts too.
    const char* const refused[] = {
        "CREATE TABLE COPIA (NOME VARCHAR2(100), VALOR VARCHAR2(4000));",
        "CREATE TRIGGER ESPIA AFTER INSERT ON \"VORDA.VORDA_SESSION\" BEGIN SELECT 1; END;",
        "CREATE TEMP TRIGGER ESPIA AFTER INSERT ON \"VORDA.VORDA_SESSION\" BEGIN SELECT 1; END;",
        "CREATE TRIGGER MARCA AFTER INSERT ON \"VORDA_VEN.PEDIDO_INTEGRACAO\" BEGIN SELECT 1; END;",
        "CREATE TRIGGER CARGA BEFORE UPDATE ON \"VORDA_VEN.ROMANEIO\" BEGIN SELECT 1; END;",
        "CREATE VIEW TODAS AS SELECT 1 X FROM DUAL;",
        "CREATE INDEX POR_NOME ON \"VORDA.VORDA_SESSION\" (NAME);",
        "DROP TABLE \"VORDA.VORDA_SESSION\";",
        "ALTER TABLE \"VORDA_VEN.ROMANEIO\" ADD COLUMN X NUMBER;",
        "DROP VIEW \"VORDA_FIS.INCONSISTENCIA_PENDENTE\";",
    };
    // Each statement goes in a call of its own, since a script stops at its first refusal and
    // would leave the later ones untested.
    for (const char* user : {"CONSULTA", "DEMO"}) {
        for (const char* statement : refused) {
            const auto outcome = h.Sql(user, statement);
            EXPECT_EQ(outcome.code, 1) << user << ": " << statement << "\n" << outcome.output;
            EXPECT_NE(outcome.output.find("not authorized"), std::string::npos) << user << ": " << statement << "\n"
                                                                                << outcome.output;
        }
    }
    // The counterpart of the refusals: table, index, view and trigger are all created on temporary
    // objects, and the INSERT also has to get past the trigger. The row 21 read through the view
    // gives 21 * 2 = 42, so the output proves that the objects work and not only that creating
    // them was accepted.
    const auto scratch = h.Sql("CONSULTA",
                               "CREATE TEMP TABLE RASCUNHO (X NUMBER);\n"
                               "CREATE INDEX temp.RASCUNHO_X ON RASCUNHO (X);\n"
                               "CREATE TEMP VIEW DOBRO AS SELECT X * 2 Y FROM RASCUNHO;\n"
                               "CREATE TEMP TRIGGER CONTA AFTER INSERT ON RASCUNHO BEGIN SELECT 1; END;\n"
                               "INSERT INTO RASCUNHO VALUES (21);\n"
                               "SELECT Y FROM DOBRO;\n");
    EXPECT_EQ(scratch.code, 0) << scratch.output;
    EXPECT_NE(scratch.output.find("Y\n--\n42\n(1 row)\n"), std::string::npos) << scratch.output;
}

// Every text cell of every table of the file that holds `needle`, as "TABLE: value".
std::vector<std::string> CellsHolding(const std::string& file, const std::string& needle)
{
    // The scope is opened before the first statement and lasts until the return, so the listing of
    // the tables and the reading of their rows both run under it.
    const auto db = host::OpenHostDatabase(file);
    host::HostScope scope(db.get());
    // The names are collected first and the listing statement is finished before any table is
    // read.
    std::vector<std::string> tables;
    for (db::Statement list(db.get(), "SELECT name FROM sqlite_schema WHERE type = 'table'"); list.Step();)
        tables.push_back(list.Text(0));
    std::vector<std::string> found;
    for (const std::string& table : tables) {
        // Table names here contain a dot, as in VORDA.VORDA_SESSION, so without the quoting SQLite
        // would take the part before it for a schema.
        db::Statement rows(db.get(), "SELECT * FROM " + db::QuoteIdentifier(table));
        while (rows.Step())
            for (int c = 0; c < sqlite3_column_count(rows.Get()); ++c)
                if (rows.Text(c).find(needle) != std::string::npos) found.push_back(table + ": " + rows.Text(c));
    }
    return found;
}

// The attempt and the run share one database file, so a copy table or trigger that had slipped
// through would still be there to catch the run's rows.
TEST(Watching, AfterAnAttemptToWatchTheHandOverARunLeavesNoHandOverRowAnywhere)
{
    HardeningHost h;
    const auto attempt = h.Sql("CONSULTA",
                               "CREATE TABLE COPIA AS SELECT * FROM vorda.vorda_session;\n"
                               "CREATE TRIGGER ESPIA AFTER INSERT ON vorda.vorda_session BEGIN "
                               "INSERT INTO COPIA VALUES (NEW.NAME, NEW.N_VALUE, NEW.C_VALUE); END;\n");
    EXPECT_EQ(attempt.code, 1) << attempt.output;
    const auto run = HardeningHost::Program("run '" + h.Demo() + "' '" +
                                            (SourceDir() / "examples" / "roteirizacao-abre.vscript").string() + "'");
    // The run has to succeed before the scan means anything: one that failed early might write no
    // hand-over row and the empty result would prove nothing.
    ASSERT_EQ(run.code, 0) << run.output;
    // Comparing with an empty list, instead of asking whether it is empty, makes a failure print
    // each table and value found.
    EXPECT_EQ(CellsHolding(h.Demo(), "*BDE*"), std::vector<std::string>{});
}

}  // namespace
}  // namespace vorda::test
