/*
 * Checks the translation of Oracle SQL into statements the SQLite host can run. Tables of cases
 * pair Oracle text with the exact text expected, with the statements a PL/SQL block breaks into,
 * or with the construct a refusal must name. TranslateOracle either returns a Translation, holding
 * the statements, the commit positions and the flags for blocks and rows, or throws DbError; the
 * tests on broken and random input hold it to those two outcomes. The last test shares the
 * translation cache between threads and depends on a returned reference staying valid while other
 * statements are added.
 */
#include "platform/db/DbError.h"
#include "platform/db/oracle/OracleAdapter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace vorda::db {
namespace {

// One Oracle statement and the single statement it must become, compared character by character:
// spacing, comments and the case of untouched words have to survive the rewrite.
struct TranslationCase {
    // Several inputs would run in SQLite unchanged but mean something else. 1/24 is 0 in integer
    // division, hence vorda_div. NULLs sort first in ascending order where Oracle puts them last,
    // hence the added NULLS LAST, and NULLS FIRST for DESC. An empty text is not NULL in SQLite,
    // so '' is replaced by NULL.
    const char* oracle;
    // Operator order is the subtle part. SQLite binds || tighter than *, so `a || b * 2 - c || d`
    // left alone would read as (a || b) * 2 - (c || d). Oracle joins a with b * 2, subtracts c,
    // then joins d, which gives vorda_concat(vorda_concat(a, b * 2) - c, d). A date literal
    // becomes a count of days from 30 December 1899, so 2026-12-14 is 46370.
    const char* expected;
};

// Every rewrite of the adapter, each on a statement of the kind the libraries send.
const TranslationCase kTranslations[] = {
    // SYSDATE, USER, UID and FROM DUAL
    {"SELECT SYSDATE \"Data\" FROM DUAL", "SELECT vorda_sysdate() \"Data\""},
    {"select user \"USER\" from dual", "select vorda_user() \"USER\""},
    {"select uid \"CODIGO_USER\" from dual", "select vorda_uid() \"CODIGO_USER\""},
    {"select xml from VORDA.CACHE_CADASTRO where cnpj = :pCNPJ and data >= (sysdate - 1)",
     "select xml from \"VORDA.CACHE_CADASTRO\" CACHE_CADASTRO where cnpj = :pCNPJ and data >= (vorda_sysdate() - 1)"},
    {"SELECT * FROM VORDA_RH.FUNCIONARIO WHERE USERNAME = USER",
     "SELECT * FROM \"VORDA_RH.FUNCIONARIO\" FUNCIONARIO WHERE USERNAME = vorda_user()"},
    {"SELECT 1 X FROM DUAL D", "SELECT 1 X FROM (SELECT 'X' AS DUMMY) D"},
    // sequences
    {"SELECT VORDA_VEN.SQ_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL",
     "SELECT vorda_nextval('VORDA_VEN.SQ_ROMANEIO') SEQUENCIAL"},
    {"SELECT  vorda_fin.sq_ocorrencia_cliente.currval FROM DUAL",
     "SELECT  vorda_currval('VORDA_FIN.SQ_OCORRENCIA_CLIENTE')"},
    // schema names: tables (aliased by their own name when unaliased), functions, packages
    {"select RAZAO_SOCIAL NOME from VORDA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
     "select RAZAO_SOCIAL NOME from \"VORDA_FIS.EMPRESA\" EMPRESA WHERE Codigo_Empresa=:empresa"},
    {"SELECT /*PRG #9009*/ * FROM ( SELECT CODIGO_EMPRESA, TO_CHAR(CODIGO_EMPRESA,'09')||' - '||RAZAO_SOCIAL "
     "RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA WHERE VORDA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1 ) ORDER BY "
     "RAZAO_SOCIAL",
     "SELECT /*PRG #9009*/ * FROM ( SELECT CODIGO_EMPRESA, vorda_concat(TO_CHAR(CODIGO_EMPRESA,'09'),' - ',"
     "RAZAO_SOCIAL) RAZAO_SOCIAL FROM \"VORDA_FIS.EMPRESA\" EMPRESA WHERE \"VORDA.PERMISSAO_EMPRESA\"(EMPRESA."
     "CODIGO_EMPRESA) = 1 ) ORDER BY RAZAO_SOCIAL NULLS LAST"},
    {"select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual", "select \"VORDA.PKG_VORDA.GET_EMPRESA\"() EMPRESA"},
    {"SELECT NVL(vorda.pkg_vorda.get_NO_INSERT,0) NO_INSERT from DUAL",
     "SELECT NVL(\"VORDA.PKG_VORDA.GET_NO_INSERT\"(),0) NO_INSERT"},
    {"select vorda.pkg_erro.mensagem_erro(:1) mensagem from dual",
     "select \"VORDA.PKG_ERRO.MENSAGEM_ERRO\"(:1) mensagem"},
    {"SELECT P.* FROM VORDA_VEN.PARAMETROS P, vorda_fin.cliente, VORDA_FIN.CIDADE CI WHERE P.CODIGO_EMPRESA = "
     ":CODIGO_EMPRESA",
     "SELECT P.* FROM \"VORDA_VEN.PARAMETROS\" P, \"VORDA_FIN.CLIENTE\" cliente, \"VORDA_FIN.CIDADE\" CI WHERE "
     "P.CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    {"SELECT 1 FROM VORDA_VEN.PEDIDO P JOIN VORDA_FIN.CLIENTE ON 1 = 1 WHERE P.SEQUENCIAL_PEDIDO IN (SELECT NUMERO "
     "FROM VORDA.CLAUSULA_IN WHERE CHAVE = 1)",
     "SELECT 1 FROM \"VORDA_VEN.PEDIDO\" P JOIN \"VORDA_FIN.CLIENTE\" CLIENTE ON 1 = 1 WHERE P.SEQUENCIAL_PEDIDO IN "
     "(SELECT NUMERO FROM \"VORDA.CLAUSULA_IN\" CLAUSULA_IN WHERE CHAVE = 1)"},
    {"SELECT VORDA_FIS.EMPRESA.RAZAO_SOCIAL, VORDA.PKG.F FROM VORDA_FIS.EMPRESA",
     "SELECT EMPRESA.RAZAO_SOCIAL, \"VORDA.PKG.F\"() FROM \"VORDA_FIS.EMPRESA\" EMPRESA"},
    {"INSERT INTO VORDA.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )",
     "INSERT INTO \"VORDA.CLAUSULA_IN\" ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )"},
    // DELETE without FROM; UPDATE and DELETE aliases
    {"delete vorda.vorda_session where name like '*BDE*%'",
     "delete FROM \"VORDA.VORDA_SESSION\" AS vorda_session where name like '*BDE*%'"},
    {"DELETE VORDA.CLAUSULA_IN WHERE CHAVE = :Chave",
     "DELETE FROM \"VORDA.CLAUSULA_IN\" AS CLAUSULA_IN WHERE CHAVE = :Chave"},
    {"update vorda_Ven.romaneio rom set rom.cross_docking  = 1, rom.x = 2 where rom.sequencial_romaneio = :s",
     "update \"VORDA_VEN.ROMANEIO\" AS rom set cross_docking  = 1, x = 2 where rom.sequencial_romaneio = :s"},
    {"UPDATE VORDA_VEN.PEDIDO SET SITUACAO = 'B' WHERE PEDIDO.SEQUENCIAL_PEDIDO = 1",
     "UPDATE \"VORDA_VEN.PEDIDO\" AS PEDIDO SET SITUACAO = 'B' WHERE PEDIDO.SEQUENCIAL_PEDIDO = 1"},
    // '' is NULL
    {"SELECT REPLACE(REPLACE(TRIM(E.NUMERO_PLACA),'-', ''),' ','') P FROM T E",
     "SELECT REPLACE(REPLACE(TRIM(E.NUMERO_PLACA),'-', NULL),' ',NULL) P FROM T E"},
    // ORDER BY: Oracle's order of NULLs
    {"select * from vorda.vorda_session where name like '*BDE*%' order by n_value",
     "select * from \"VORDA.VORDA_SESSION\" vorda_session where name like '*BDE*%' order by n_value NULLS LAST"},
    {"select p.x from T p order by p.ordem_carregamento desc, 2 ASC, NVL(p.y, 0) desc",
     "select p.x from T p order by p.ordem_carregamento desc NULLS FIRST, 2 ASC NULLS LAST, NVL(p.y, 0) desc NULLS "
     "FIRST"},
    {"SELECT a FROM t ORDER BY a DESC NULLS LAST", "SELECT a FROM t ORDER BY a DESC NULLS LAST"},
    {"SELECT a FROM t ORDER BY (SELECT MAX(b) FROM u WHERE u.a = t.a ORDER BY c) DESC",
     "SELECT a FROM t ORDER BY (SELECT MAX(b) FROM u WHERE u.a = t.a ORDER BY c NULLS LAST) DESC NULLS FIRST"},
    {"SELECT ROW_NUMBER() OVER (PARTITION BY b ORDER BY a DESC) SEQ FROM t",
     "SELECT ROW_NUMBER() OVER (PARTITION BY b ORDER BY a DESC NULLS FIRST) SEQ FROM t"},
    // || keeps Oracle's precedence: it binds like + and -, left to right
    {"SELECT a || b * 2 - c || d X FROM t", "SELECT vorda_concat(vorda_concat(a, b * 2) - c, d) X FROM t"},
    {"SELECT -a || 'x', f(a || b) FROM t", "SELECT vorda_concat(-a, 'x'), f(vorda_concat(a, b)) FROM t"},
    {"SELECT CASE WHEN a = 1 THEN 'x' || b ELSE c END || 'y' FROM t",
     "SELECT vorda_concat(CASE WHEN a = 1 THEN vorda_concat('x', b) ELSE c END, 'y') FROM t"},
    {"SELECT 1 FROM t WHERE a.x = b.y || :z AND c = 1", "SELECT 1 FROM t WHERE a.x = vorda_concat(b.y, :z) AND c = 1"},
    {"SELECT SUBSTR(CODIGO_MODALIDADE_FRETE||' - '||DESCRICAO,1,120) DESC_MODALIDADE FROM "
     "VORDA_FIS.MODALIDADE_FRETE_NFE",
     "SELECT SUBSTR(vorda_concat(CODIGO_MODALIDADE_FRETE,' - ',DESCRICAO),1,120) DESC_MODALIDADE FROM "
     "\"VORDA_FIS.MODALIDADE_FRETE_NFE\" MODALIDADE_FRETE_NFE"},
    // division as Oracle's NUMBER divides
    {"SELECT a / b * c / d, COUNT(*), P.* FROM t P",
     "SELECT vorda_div(vorda_div(a, b) * c, d), COUNT(*), P.* FROM t P"},
    {"SELECT SYSDATE - 1/24 X, -x / 2 FROM DUAL", "SELECT vorda_sysdate() - vorda_div(1,24) X, vorda_div(-x, 2)"},
    {"SELECT (a + b) / 2 || ' kg' FROM t", "SELECT vorda_concat(vorda_div((a + b), 2), ' kg') FROM t"},
    // MINUS, date literals, TRIM ... FROM
    {"SELECT a FROM t MINUS SELECT a FROM u", "SELECT a FROM t EXCEPT SELECT a FROM u"},
    {"SELECT DATE '2026-12-14' D FROM DUAL", "SELECT 46370 D"},
    {"SELECT TRIM(LEADING '0' FROM x), TRIM(TRAILING FROM y), TRIM(BOTH 'a' FROM z) FROM t",
     "SELECT LTRIM(x, '0'), RTRIM(y, ' '), TRIM(z, 'a') FROM t"},
    // CAST to Oracle types cuts, pads and converts as Oracle does
    {"SELECT CAST(TB.DESCRICAO AS VARCHAR2(60)) \"Descrição\" FROM VORDA_FIN.TIPO_BAIXA TB",
     "SELECT SUBSTR(TB.DESCRICAO, 1, 60) \"Descrição\" FROM \"VORDA_FIN.TIPO_BAIXA\" TB"},
    {"SELECT CAST(a AS NUMBER), CAST(b AS NUMBER(10, 2)), CAST(c AS CHAR(3)), CAST(SYSDATE AS DATE) FROM t",
     "SELECT TO_NUMBER(a), ROUND(TO_NUMBER(b), 2), RPAD(c, 3), TO_DATE(vorda_sysdate()) FROM t"},
    // left alone: text literals, quoted names, comments, parameters, other names
    {"SELECT 'VORDA.X || SYSDATE FROM DUAL' A, \"SYSDATE\" B -- FROM DUAL\nFROM T WHERE K = :1 AND L = :NOME",
     "SELECT 'VORDA.X || SYSDATE FROM DUAL' A, \"SYSDATE\" B -- FROM DUAL\nFROM T WHERE K = :1 AND L = :NOME"},
    {"SELECT t.user_name, x.sysdate_col FROM DBA_JOBS t /* VORDA.T */",
     "SELECT t.user_name, x.sysdate_col FROM DBA_JOBS t /* VORDA.T */"},
};

// A schema-qualified table becomes one quoted name containing the dot. It gets its bare name as
// alias when it has none, so that a reference such as EMPRESA.CODIGO_EMPRESA still resolves. In
// UPDATE the alias is dropped from the assigned columns, since SQLite takes no qualified name
// there, but it stays in the WHERE.
TEST(OracleAdapter, TranslatesEachIdiom)
{
    for (const TranslationCase& c : kTranslations) {
        const Translation& t = TranslateOracle(c.oracle);
        // ASSERT, because the next line indexes the first statement and an empty list must stop
        // the test before that.
        ASSERT_EQ(t.statements.size(), 1u) << c.oracle;
        EXPECT_EQ(t.statements[0], c.expected) << c.oracle;
    }
}

// A block and the statements it breaks into, in the order they have to run.
struct BlockCase {
    const char* oracle;
    std::vector<std::string> expected;
    // Each entry is the number of statements that come before a COMMIT. In the last block below,
    // one COMMIT opens the block, one follows the insert and the call, and one follows the update,
    // giving 0, 2 and 3. Cases that leave this out expect no commit at all.
    std::vector<std::size_t> commits{};
};

// A procedure call turns into a SELECT of a function whose quoted name is in upper case, with ()
// added when the call had no arguments. `null;` yields no statement. Commas inside nested
// parentheses do not split arguments, as in f(2, 3).
const BlockCase kBlocks[] = {
    {"BEGIN VORDA.PKG_VORDA.SET_EMPRESA(:empresa); END;", {"SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(:empresa)"}},
    {"BEGIN VORDA.SET_NLS_PARAMETERS; END;", {"SELECT \"VORDA.SET_NLS_PARAMETERS\"()"}},
    {"  BEGIN                                          \n"
     "     VORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:job , :p_nextDate, :p_interval , :p_what); \n"
     "  END;    ",
     {"SELECT \"VORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO\"(:job , :p_nextDate, :p_interval , :p_what)"}},
    {"begin vorda_ven.pkg_romaneio.ajusta_sequencia_pedidos(:r, SYSDATE, 'a' || :b, ''); null; end",
     {"SELECT \"VORDA_VEN.PKG_ROMANEIO.AJUSTA_SEQUENCIA_PEDIDOS\"(:r, vorda_sysdate(), vorda_concat('a', :b), NULL)"}},
    {"BEGIN A.B(1); VORDA.X(f(2, 3)); END;", {"SELECT \"A.B\"(1)", "SELECT \"VORDA.X\"(f(2, 3))"}},
    // Statements of their own, rewritten as they would be outside the block; COMMITs in between.
    {"begin   \n  UPDATE VORDA_VEN.PARAMETROS  \n  SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE \n"
     "  WHERE  CODIGO_EMPRESA = :CODIGO_EMPRESA        ;     \ncommit;     \nend ;      ",
     {"UPDATE \"VORDA_VEN.PARAMETROS\" AS PARAMETROS  \n  SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE \n"
      "  WHERE  CODIGO_EMPRESA = :CODIGO_EMPRESA"},
     {1}},
    {"BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
     "VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
     {"SELECT \"VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA\"()",
      "DELETE FROM \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO\" AS INCONSISTENCIA_CONTABILIZACAO"}},
    {"BEGIN COMMIT; INSERT INTO T (A, B) VALUES (:a, SYSDATE); A.B(:a); COMMIT WORK; update t x set x.b = '' "
     "where x.a = :a; COMMIT; END;",
     {"INSERT INTO T (A, B) VALUES (:a, vorda_sysdate())", "SELECT \"A.B\"(:a)",
      "update t AS x set b = NULL where x.a = :a"},
     {0, 2, 3}},
};

TEST(OracleAdapter, TurnsBlocksIntoOneStatementPerCallOrStatement)
{
    for (const BlockCase& c : kBlocks) {
        const Translation& t = TranslateOracle(c.oracle);
        EXPECT_EQ(t.statements, c.expected) << c.oracle;
        EXPECT_EQ(t.commits, c.commits) << c.oracle;
        EXPECT_TRUE(t.block) << c.oracle;
        // The calls inside a block become SELECTs, yet the block as a whole counts as returning no
        // rows, so the flag cannot be derived from the translated text.
        EXPECT_FALSE(t.returnsRows) << c.oracle;
    }
    // The counterpart: a plain statement outside BEGIN and END must not be flagged as a block.
    EXPECT_FALSE(TranslateOracle("UPDATE T SET A = 1").block);
}

TEST(OracleAdapter, SetRoleAsksTheHostToCheckThePasswordAndNamesItsResultWithoutIt)
{
    // The role is put in upper case and the password is passed as an argument. The column alias
    // carries only the role, so the password does not show up in the name of the result.
    EXPECT_EQ(TranslateOracle("SET ROLE VORDA_USER IDENTIFIED BY ABC123XYZ").statements.at(0),
              "SELECT vorda_set_role('VORDA_USER', 'ABC123XYZ') AS \"SET ROLE VORDA_USER\"");
    // This password starts with a digit and must still be taken whole, not split into the number 9
    // and a name.
    EXPECT_EQ(TranslateOracle("set role vorda_user identified by 9Q8W").statements.at(0),
              "SELECT vorda_set_role('VORDA_USER', '9Q8W') AS \"SET ROLE VORDA_USER\"");
    // With no IDENTIFIED BY the second argument is NULL, which the host function can tell apart
    // from a password.
    EXPECT_EQ(TranslateOracle("SET ROLE VORDA_USER").statements.at(0),
              "SELECT vorda_set_role('VORDA_USER', NULL) AS \"SET ROLE VORDA_USER\"");
}

struct RefusalCase {
    const char* oracle;
    // Looked for anywhere in the message, so it may be a fragment of a longer phrase, as "without
    // ';'" is.
    const char* construct;
};

// Several blocks start with a part that could be translated, such as `X.Y;` before ROLLBACK. The
// whole block is refused by an exception, so the caller gets no statements and cannot run half of
// it. The last case shows that date literals are checked against the calendar: February has no
// 30th.
const RefusalCase kRefusals[] = {
    {"SELECT a FROM t1, t2 WHERE t1.x = t2.x (+)", "(+) outer join"},
    {"SELECT a FROM t WHERE ROWNUM = 1", "ROWNUM"},
    {"SELECT a FROM t CONNECT BY PRIOR a = b", "CONNECT BY"},
    {"SELECT a FROM t FOR UPDATE", "FOR UPDATE"},
    {"SELECT a FROM t ORDER BY a FETCH FIRST 1 ROWS ONLY", "FETCH FIRST"},
    {"SELECT CAST(a AS CLOB) FROM t", "CAST AS CLOB"},
    {"LOCK TABLE VORDA_VEN.PEDIDO IN EXCLUSIVE MODE", "LOCK TABLE"},
    {"ALTER SESSION SET NLS_NUMERIC_CHARACTERS = ',.'", "ALTER SESSION"},
    {"MERGE INTO t USING u ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1", "MERGE"},
    {"SELECT a FROM t@remote", "database link"},
    {"DECLARE x NUMBER; BEGIN NULL; END;", "DECLARE"},
    {"BEGIN X.Y; ROLLBACK; END;", "ROLLBACK inside a PL/SQL block"},
    {"BEGIN SELECT A INTO v FROM T; END;", "SELECT INTO inside a PL/SQL block"},
    {"BEGIN MERGE INTO t USING u ON (1 = 1) WHEN MATCHED THEN UPDATE SET a = 1; END;", "MERGE inside a PL/SQL block"},
    {"BEGIN UPDATE T SET A = 1 RETURNING B INTO :b; END;", "RETURNING inside a PL/SQL block"},
    {"BEGIN UPDATE T SET A = 1; IF SQL%ROWCOUNT = 0 THEN INSERT INTO T VALUES (1); END IF; END;", "SQL%ROWCOUNT"},
    {"BEGIN DELETE T; EXCEPTION WHEN OTHERS THEN NULL; END;", "exception handler"},
    {"BEGIN COMMIT 1; END;", "COMMIT that is not a procedure call"},
    {"BEGIN IF :a = 1 THEN X.Y; END IF; END;", "IF inside a PL/SQL block"},
    {"begin for reg in(SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 2) loop X.Y(reg.NUMERO); end loop; end;",
     "FOR loop inside a PL/SQL block"},
    {"BEGIN X.Y; IF SQL%NOTFOUND THEN NULL; END IF; END;", "SQL%NOTFOUND"},
    {"BEGIN v := 1; END;", "assignment (:=)"},
    {"BEGIN X.Y(p => 1); END;", "named argument (=>)"},
    {"BEGIN X.Y(1) END;", "without ';'"},
    {"SELECT INTERVAL '1' DAY FROM DUAL", "INTERVAL"},
    {"SELECT DATE '2026-02-30' FROM DUAL", "date literal"},
};

TEST(OracleAdapter, RefusesWhatItCannotTranslateNamingTheConstruct)
{
    for (const RefusalCase& c : kRefusals) {
        try {
            TranslateOracle(c.oracle);
            // Reached only when nothing was thrown. ADD_FAILURE records it and lets the loop go on
            // to the remaining cases, where FAIL would end the test.
            ADD_FAILURE() << "translated: " << c.oracle;
        } catch (const DbError& e) {
            const std::string message = e.what();
            // The fixed opening tells a refusal by the adapter from any other DbError; the check
            // after it makes sure the right construct was blamed.
            EXPECT_NE(message.find("Oracle construct not supported by the host database: "), std::string::npos)
                << message;
            EXPECT_NE(message.find(c.construct), std::string::npos) << c.oracle << " -> " << message;
        }
    }
}

TEST(OracleAdapter, RefusesUnterminatedText)
{
    // One case for each opening that needs a close: a text literal, a quoted name and a comment.
    // The end of each cannot be known, so these have to be refused, unlike the unbalanced
    // parentheses and keywords below.
    EXPECT_THROW(TranslateOracle("SELECT 'abc FROM DUAL"), DbError);
    EXPECT_THROW(TranslateOracle("SELECT \"abc FROM DUAL"), DbError);
    EXPECT_THROW(TranslateOracle("SELECT 1 /* FROM DUAL"), DbError);
    // Unbalanced text reaches SQLite, which names the syntax error; the adapter must not fail.
    for (const char* broken : {"SELECT f(a || b", "SELECT CASE WHEN a THEN b || c", "SELECT CAST(x AS", "SELECT (a / b",
                               "BEGIN X.Y(1; END;", "SELECT TRIM(LEADING 'x' FROM", "SELECT TRIM(LEADING 'x' FROM)",
                               "SELECT CAST(AS INT)", "SELECT CAST(x AS VARCHAR2(10)", "SELECT a FROM t ORDER BY",
                               "SELECT VORDA.", "BEGIN", "SET ROLE", "DELETE", "UPDATE"})
        try {
            // Either outcome passes, a translation or a DbError. An exception of another type
            // escapes the catch and fails the test.
            TranslateOracle(broken);
        } catch (const DbError&) {}
}

// Any run of tokens either translates or raises DbError: the rewrites look ahead and splice
// tokens, and a statement cut short anywhere must not make them read past its end.
TEST(OracleAdapter, SurvivesArbitraryTokenRuns)
{
    // The words are chosen to set off the rewrites that look past the current token: CAST with AS,
    // TRIM with LEADING and FROM, a schema name with its dot, ORDER with BY, BEGIN with its
    // semicolons.
    const char* vocabulary[] = {"SELECT",  "FROM",   "DUAL",   "WHERE", "ORDER",   "BY",   "DESC",  "(",        ")",
                                ",",       "||",     "/",      "*",     "-",       "+",    "CASE",  "WHEN",     "THEN",
                                "END",     "VORDA",  ".",      "PKG",   "NEXTVAL", "CAST", "AS",    "VARCHAR2", "TRIM",
                                "LEADING", "DELETE", "UPDATE", "SET",   "=",       "''",   "'x'",   ":p",       "1",
                                "SYSDATE", "USER",   "BEGIN",  ";",     "DATE",    "x",    "NULLS", "JOIN",     "ON"};
    // The fixed seed makes a given standard library produce the same 5000 runs each time, so a
    // failure can be reproduced.
    std::mt19937 random(12345);
    // Both bounds are inclusive, hence the size minus one. Lengths start at 1, so the empty
    // statement is not tried here.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(vocabulary) - 1), length(1, 14);
    for (int n = 0; n < 5000; ++n) {
        std::string sql;
        // The length is drawn once, when the loop starts, and counted down. The space after each
        // word keeps neighbours apart: without it FROM and DUAL would fuse into one name, and ''
        // next to 'x' would read as an escaped quote.
        for (std::size_t k = length(random); k > 0; --k) sql += std::string(vocabulary[pick(random)]) + " ";
        try {
            TranslateOracle(sql);
        } catch (const DbError&) {}
    }
}

TEST(OracleAdapter, TellsStatementsThatReturnRows)
{
    EXPECT_TRUE(TranslateOracle("SELECT 1 FROM DUAL").returnsRows);
    // Leading spaces, lower case and a WITH in front must not hide that this is a query.
    EXPECT_TRUE(TranslateOracle("  with x as (select 1 a from dual) select a from x").returnsRows);
    // The first token is a parenthesis here, so looking only for SELECT or WITH at the start would
    // miss it.
    EXPECT_TRUE(TranslateOracle("(SELECT 1 FROM DUAL) UNION (SELECT 2 FROM DUAL)").returnsRows);
    EXPECT_FALSE(TranslateOracle("DELETE VORDA.CLAUSULA_IN WHERE CHAVE = 1").returnsRows);
    EXPECT_FALSE(TranslateOracle("UPDATE T SET A = 1").returnsRows);
    // SET ROLE is translated into a SELECT but still counts as returning no rows: the Oracle
    // statement decides, not its translation.
    EXPECT_FALSE(TranslateOracle("SET ROLE R IDENTIFIED BY P").returnsRows);
}

TEST(OracleAdapter, CachesEachStatementOnceAcrossThreads)
{
    const std::string sql = "SELECT SYSDATE \"Cached\" FROM DUAL";
    // The address is kept, not a copy, because the test is about identity: each later call with
    // the same text must give this very object.
    const Translation* first = &TranslateOracle(sql);
    // Mismatches are counted atomically by the threads and checked once on the main thread after
    // they have ended.
    std::atomic<int> different{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 200; ++k) {
                if (&TranslateOracle(sql) != first) ++different;
                // Each thread adds 200 texts of its own, for example 7000 to 7199 for thread 7.
                // The cache thus grows by up to 1600 entries while the shared statement is being
                // looked up, and an entry that moved as it grew would show as a different address.
                TranslateOracle("SELECT " + std::to_string(i * 1000 + k) + " FROM DUAL");
            }
        });
    // The threads use `sql`, `first` and `different` by reference, so they must finish before the
    // count is read and before these locals go.
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(different, 0);
    // 7042 is 7 * 1000 + 42, a statement thread 7 has already translated. Asking again shows that
    // an entry stored under contention holds the translation of its own text.
    EXPECT_EQ(TranslateOracle("SELECT 7042 FROM DUAL").statements.at(0), "SELECT 7042");
}

}  // namespace
}  // namespace vorda::db
