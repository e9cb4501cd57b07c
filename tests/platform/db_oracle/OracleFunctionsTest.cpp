/*
 * Checks the Oracle functions registered on a SQLite connection by evaluating single expressions
 * and comparing the rendered results. Most tests pass a table of cases to ExpectCases, which runs
 * them one after another on one connection. The later tests work on state that a table of cases
 * cannot show: the server clock, the NLS settings kept for each connection, and the life of those
 * settings from registration to close. The clock is not tied to a connection, so the test that
 * replaces it hands it back with an empty function.
 */
#include "OracleTestDb.h"

#include "platform/db/DbError.h"
#include "platform/db/oracle/Nls.h"
#include "platform/text/DateTime.h"

#include <gtest/gtest.h>

namespace vorda::db {
namespace {

using testing::OracleTestDb;

// An expression and its value as Oracle documents it (with the session's NLS: decimal comma,
// group point, date format "dd/mm/yyyy hh24:mi:ss"). Text results are quoted; NULL is NULL.
struct FunctionCase {
    const char* expression;
    // A failure is expected as text too, "error: " and the message, so it can stand in a table
    // like any other result. Numbers come unquoted with a decimal point: TO_NUMBER('12,5') gives
    // 12.5, while TO_CHAR(12.5) gives '12,5' in quotes.
    const char* expected;
};

// The cases share one database, so a setting changed by one of them would carry over to those
// after it. EXPECT_EQ goes on after a mismatch, and the expression is printed to tell which case
// failed.
void ExpectCases(std::initializer_list<FunctionCase> cases)
{
    OracleTestDb db;
    for (const FunctionCase& c : cases) EXPECT_EQ(db.Eval(c.expression), c.expected) << c.expression;
}

// Dates are written TO_DATE('dd/mm/yyyy hh24:mi:ss') (the NLS format) and read back with
// TO_CHAR(..., 'dd/mm/yyyy hh24:mi:ss').
#define D(text) "TO_DATE('" text "')"
// Both macros rely on the joining of adjacent string literals, so their arguments must be
// literals, not variables. The full mask shows the time of day as well, so a time wrongly kept or
// lost is seen.
#define SHOW(expr) "TO_CHAR(" expr ", 'dd/mm/yyyy hh24:mi:ss')"

TEST(OracleFunctions, NullHandlingAndChoice)
{
    // Empty text counts as null, so NVL('', 'x') takes the replacement, while 0 is a value and
    // selects the second argument of NVL2. DECODE matches null with null, which = does not, and
    // gives NULL when nothing matches and no default follows. vorda_concat skips nulls and writes
    // numbers with the session's decimal character, 1.5 as 1,5; it is NULL when nothing is left to
    // join.
    ExpectCases({
        {"NVL(NULL, 5)", "5"},
        {"NVL('', 'x')", "'x'"},
        {"NVL(3, 5)", "3"},
        {"NVL(NULL, NULL)", "NULL"},
        {"NVL2(NULL, 'a', 'b')", "'b'"},
        {"NVL2(0, 'a', 'b')", "'a'"},
        {"DECODE(NULL, NULL, 'null matched', 'default')", "'null matched'"},
        {"DECODE(2, 1, 'one', 2, 'two')", "'two'"},
        {"DECODE(3, 1, 'one', 2, 'two')", "NULL"},
        {"DECODE(3, 1, 'one', 'other')", "'other'"},
        {"DECODE('P', 'P', 'Pendente', 'F', 'Finalizado')", "'Pendente'"},
        {"DECODE('F', 'P', 'Pendente', 'F', 'Finalizado')", "'Finalizado'"},
        {"DECODE(1, '1', 'yes', 'no')", "'yes'"},
        {"DECODE(1.0, 1, 'same number')", "'same number'"},
        {"DECODE(1, 2)", "error: ORA-00938: not enough arguments for function"},
        {"CONCAT('a', NULL)", "'a'"},
        {"CONCAT(NULL, NULL)", "NULL"},
        {"vorda_concat('Valor: ', 1.5, NULL, '!')", "'Valor: 1,5!'"},
        {"vorda_concat(NULL, '')", "NULL"},
    });
}

TEST(OracleFunctions, ToCharOfNumbers)
{
    // A mask keeps a place for the sign: 5 under '09' starts with a blank, which -5 fills and FM
    // removes. Too many whole digits turn the full width into #, so 123 under '09' gives three. D
    // and G write the session's comma and point, but a point typed in the mask stays a point. FM
    // also drops trailing places written 9, though not those up to the last 0: 123.0 under
    // FM999.009 is 123.00.
    ExpectCases({
        // the masks of the libraries: sign position, two and three decimals, overflow
        {"TO_CHAR(5, '09')", "' 05'"},
        {"TO_CHAR(-5, '09')", "'-05'"},
        {"TO_CHAR(12, '09')", "' 12'"},
        {"TO_CHAR(123, '09')", "'###'"},
        {"TO_CHAR(12000, 'FM9999999999999D00')", "'12000,00'"},
        {"TO_CHAR(0.5, 'FM9999999999999D00')", "',50'"},
        {"TO_CHAR(-5, 'FM9999999999999D00')", "'-5,00'"},
        {"TO_CHAR(2.675, 'FM9999999999999D00')", "'2,68'"},
        {"TO_CHAR(-2.675, 'FM9999999999999D00')", "'-2,68'"},
        {"TO_CHAR(1.2345, 'FM9999999999999D000')", "'1,235'"},
        {"TO_CHAR(1234.5, '999G999D99')", "'   1.234,50'"},
        {"TO_CHAR(-1234.5, '999G999D99')", "'  -1.234,50'"},
        {"TO_CHAR(0.5, '999G999D99')", "'        ,50'"},
        {"TO_CHAR(1234567, '999G999D99')", "'###########'"},
        // Oracle's table of sample number formats
        {"TO_CHAR(0, '99.99')", "'   .00'"},
        {"TO_CHAR(0.1, '99.99')", "'   .10'"},
        {"TO_CHAR(-0.2, '99.99')", "'  -.20'"},
        {"TO_CHAR(0, '90.99')", "'  0.00'"},
        {"TO_CHAR(0.1, '90.99')", "'  0.10'"},
        {"TO_CHAR(-0.2, '90.99')", "' -0.20'"},
        {"TO_CHAR(0, '9999')", "'    0'"},
        {"TO_CHAR(1, '9999')", "'    1'"},
        {"TO_CHAR(123.456, '999.999')", "' 123.456'"},
        {"TO_CHAR(-123.456, '999.999')", "'-123.456'"},
        {"TO_CHAR(123.456, 'FM999.009')", "'123.456'"},
        {"TO_CHAR(123.45, 'FM999.009')", "'123.45'"},
        {"TO_CHAR(123.0, 'FM999.009')", "'123.00'"},
        {"TO_CHAR(1234567890, '9999999999S')", "'1234567890+'"},
        {"TO_CHAR(-1234567890, '9999999999S')", "'1234567890-'"},
        {"TO_CHAR(-5, '999MI')", "'  5-'"},
        {"TO_CHAR(-5, '999PR')", "'  <5>'"},
        {"TO_CHAR(5, 'S999')", "'  +5'"},
        {"TO_CHAR(1, 'FM999.99')", "'1.'"},
        // without a mask: the shortest text with the session's decimal character
        {"TO_CHAR(12.5)", "'12,5'"},
        {"TO_CHAR(0.5)", "',5'"},
        {"TO_CHAR(-0.5)", "'-,5'"},
        {"TO_CHAR(100)", "'100'"},
        {"TO_CHAR(0.1 + 0.2)", "',3'"},
        {"TO_CHAR(NULL, '09')", "NULL"},
        {"TO_CHAR(5, '9X9')", "error: ORA-01821: date format not recognized: 9X9"},
        {"TO_CHAR('12,5', 'FM90D00')", "'12,50'"},
    });
}

TEST(OracleFunctions, ToCharOfDates)
{
    // Without a mask the kind of value decides: a date that went through NVL or vorda_concat still
    // comes out in the session's format, while a plain number stays digits. The AM in a mask
    // prints the half of the day that applies, so 21:05 becomes 09:05 PM. DDD counts days in the
    // year: 334 up to the end of November plus 14 is 348.
    ExpectCases({
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'dd/mm/yyyy')", "'14/12/2026'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'yyyy')", "'2026'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'mm')", "'12'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'dd')", "'14'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'hh24:mi:ss')", "'09:05:03'"},
        {"TO_CHAR(" D("14/12/2026 21:05:03") ", 'HH24:MI')", "'21:05'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'hh24mi')", "'0905'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ", 'ddmmyyyy')", "'14122026'"},
        {"TO_CHAR(" D("05/03/2026") ", 'FMdd/mm/yyyy')", "'5/3/2026'"},
        {"TO_CHAR(" D("14/12/2026 21:05:03") ", 'HH:MI AM')", "'09:05 PM'"},
        {"TO_CHAR(" D("14/12/2026") ", 'DDD Q')", "'348 4'"},
        {"TO_CHAR(" D("01/01/2000") ", 'J')", "'2451545'"},
        {"TO_CHAR(" D("14/12/2026") ", '\"Data: \"dd')", "'Data: 14'"},
        {"TO_CHAR(" D("14/12/2026 09:05:03") ")", "'14/12/2026 09:05:03'"},
        {"TO_CHAR(vorda_concat(" D("14/12/2026") "))", "'14/12/2026 00:00:00'"},
        {"TO_CHAR(NVL(" D("14/12/2026") ", 0))", "'14/12/2026 00:00:00'"},
        {"TO_CHAR(46370)", "'46370'"},
    });
}

TEST(OracleFunctions, ToDateAndToNumber)
{
    // A time left out of the text means midnight, even when the session's format asks for one, and
    // single digits or other separators than those of the mask are accepted. Text that remains
    // after the mask has ended is an error. With rr the two digits choose the century, 26 giving
    // 2026 and 99 giving 1999. TO_NUMBER without a mask takes the session's decimal comma, so
    // '12.5' is refused; group points need a mask with G.
    ExpectCases({
        {SHOW("TO_DATE('14/12/2026', 'dd/mm/yyyy')"), "'14/12/2026 00:00:00'"},
        {SHOW("TO_DATE('14/12/2026')"), "'14/12/2026 00:00:00'"},
        {SHOW("TO_DATE('1/2/2026 7:8:9')"), "'01/02/2026 07:08:09'"},
        {SHOW("TO_DATE('20261214', 'yyyymmdd')"), "'14/12/2026 00:00:00'"},
        {SHOW("TO_DATE(20261214, 'yyyymmdd')"), "'14/12/2026 00:00:00'"},
        {SHOW("TO_DATE('14-12-26', 'dd-mm-rr')"), "'14/12/2026 00:00:00'"},
        {SHOW("TO_DATE('14-12-99', 'dd-mm-rr')"), "'14/12/1999 00:00:00'"},
        {SHOW("TO_DATE('14.12.2026 10:30', 'dd/mm/yyyy hh24:mi')"), "'14/12/2026 10:30:00'"},
        {"TO_DATE('31/02/2026', 'dd/mm/yyyy')",
         "error: ORA-01847: day of month must be between 1 and last day of month"},
        {"TO_DATE('14/13/2026', 'dd/mm/yyyy')", "error: ORA-01843: not a valid month"},
        {"TO_DATE('14/12/2026 25:00:00')", "error: ORA-01850: hour must be between 0 and 23"},
        {"TO_DATE('14/12/2026 10', 'dd/mm/yyyy')",
         "error: ORA-01830: date format picture ends before converting entire input string"},
        {"TO_DATE(NULL, 'dd/mm/yyyy')", "NULL"},
        {"TO_NUMBER('12,5')", "12.5"},
        {"TO_NUMBER(' -3 ')", "-3"},
        {"TO_NUMBER(',25')", "0.25"},
        {"TO_NUMBER('1.234,5', '9G999D9')", "1234.5"},
        {"TO_NUMBER('12.5')", "error: ORA-01722: invalid number: 12.5"},
        {"TO_NUMBER('abc')", "error: ORA-01722: invalid number: abc"},
        {"TO_NUMBER('')", "NULL"},
        {"TO_NUMBER(7)", "7"},
        {"ABS('-2,5')", "2.5"},
    });
}

// Dates round up from the middle of the unit: noon goes to the next day, the 16th to the next
// month and 1 July to the next year. One second before noon, or the 15th, still goes back to the
// start.
TEST(OracleFunctions, TruncAndRoundOfNumbersAndDates)
{
    // TRUNC cuts towards zero and ROUND takes ties away from it, so -15.79 gives -15 and -2.5
    // gives -3. A negative place counts to the left of the decimal mark. As a double, 0.29 * 100
    // lies just below 29, and cutting it as it stands would give 28.
    ExpectCases({
        {"TRUNC(15.79, 1)", "15.7"},
        {"TRUNC(-15.79)", "-15"},
        {"TRUNC(15.79, -1)", "10"},
        {"TRUNC(0.29 * 100)", "29"},
        {"ROUND(15.193, 1)", "15.2"},
        {"ROUND(15.193, -1)", "20"},
        {"ROUND(2.5)", "3"},
        {"ROUND(-2.5)", "-3"},
        {"ROUND(1.005, 2)", "1.01"},
        {"ROUND(-0.004, 2)", "0"},
        {"ROUND(NULL, 2)", "NULL"},
        {SHOW("TRUNC(" D("14/12/2026 09:05:03") ")"), "'14/12/2026 00:00:00'"},
        {SHOW("TRUNC(" D("14/12/2026 09:05:03") ", 'MM')"), "'01/12/2026 00:00:00'"},
        {SHOW("TRUNC(" D("14/12/2026 09:05:03") ", 'YYYY')"), "'01/01/2026 00:00:00'"},
        {SHOW("TRUNC(" D("14/11/2026 09:05:03") ", 'Q')"), "'01/10/2026 00:00:00'"},
        {SHOW("TRUNC(" D("14/12/2026 09:05:03") ", 'HH24')"), "'14/12/2026 09:00:00'"},
        {SHOW("ROUND(" D("14/12/2026 12:00:00") ")"), "'15/12/2026 00:00:00'"},
        {SHOW("ROUND(" D("14/12/2026 11:59:59") ")"), "'14/12/2026 00:00:00'"},
        {SHOW("ROUND(" D("16/01/2026") ", 'MM')"), "'01/02/2026 00:00:00'"},
        {SHOW("ROUND(" D("15/01/2026") ", 'MM')"), "'01/01/2026 00:00:00'"},
        {SHOW("ROUND(" D("01/07/2026") ", 'YYYY')"), "'01/01/2027 00:00:00'"},
        {"TRUNC(" D("14/12/2026") ", 'XX')", "error: ORA-01898: too many precision specifiers: XX"},
        {"TO_CHAR(TO_DATE(1e20), 'yyyy')",
         "error: ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
    });
}

// Numbers are taken at 15 significant digits, whatever their size: whole numbers beyond them,
// fractions of every scale, ties of the binary value, and values too small or too large for an
// exact power of ten.
TEST(OracleFunctions, NumbersRoundAtFifteenSignificantDigits)
{
    // The fifteen digits are taken before the place is applied: 999999999999999.5 has sixteen, so
    // it is already 1000000000000000 when TRUNC starts. The double nearest to 2.675 lies below the
    // tie, yet it rounds to 2.68 for the same reason. The half is judged on the whole value, so
    // 449.99 to thousands is 0 and 500 is 1000. A product that overflows to infinity, such as
    // 1e308 * 10, has to end in an error. SUBSTR cuts its position, 2.9 to 2.
    ExpectCases({
        {"ROUND(2.675, 2)", "2.68"},
        {"ROUND(-2.675, 2)", "-2.68"},
        {"TRUNC(2.675, 2)", "2.67"},
        {"ROUND(0.285, 2)", "0.29"},
        {"ROUND(1234567890123456789)", "1.23456789012346e+18"},
        {"ROUND(123456789012345.5)", "123456789012346"},
        {"TRUNC(999999999999999.5)", "1000000000000000"},
        {"ROUND(0.1 + 0.2, 16)", "0.3"},
        {"ROUND(vorda_div(2, 3), 20)", "0.666666666666667"},
        {"ROUND(vorda_div(1, 3) * 3)", "1"},
        {"ROUND(1.23456789012345e-12, 20)", "1.23456789e-12"},
        {"TRUNC(9.87654321098765e-200, 205)", "9.87654e-200"},
        {"ROUND(1.5e300, -300)", "2e+300"},
        {"ROUND(4.5e15, -15)", "5000000000000000"},
        {"ROUND(449.99, -3)", "0"},
        {"ROUND(500, -3)", "1000"},
        {"TO_CHAR(1.23456789012345678e25)", "'12345678901234600000000000'"},
        {"TO_CHAR(0.000000000123456789)", "',000000000123456789'"},
        {"TO_CHAR(vorda_div(10, 3), 'FM9999999999999D00')", "'3,33'"},
        {"TO_CHAR(-0.005, 'FM990D00')", "'-0,01'"},
        {"SUBSTR('abcdef', 2.9, 2)", "'bc'"},
        {"SUBSTR('abcdef', 9223372036854775807)", "NULL"},
        {"vorda_div(1e308, 1e-308)", "error: ORA-01426: numeric overflow"},
        {"ROUND(1e308 * 10, 2)", "error: ORA-01426: numeric overflow"},
        {"MOD(1e308 * 10, 3)", "error: ORA-01426: numeric overflow"},
    });
}

TEST(OracleFunctions, AddMonthsAndLastDayFollowTheEndOfMonthRule)
{
    // The last day of a month leads to the last day of the target month, so 28/02/2026 plus one
    // month is 31/03, not 28/03. From 31/03/2026, 25 months back is February 2024, a leap year,
    // hence the 29th. Both functions keep the time of day.
    ExpectCases({
        {SHOW("ADD_MONTHS(" D("31/01/2026") ", 1)"), "'28/02/2026 00:00:00'"},
        {SHOW("ADD_MONTHS(" D("29/02/2024") ", 12)"), "'28/02/2025 00:00:00'"},
        {SHOW("ADD_MONTHS(" D("28/02/2026") ", 1)"), "'31/03/2026 00:00:00'"},
        {SHOW("ADD_MONTHS(" D("30/04/2026") ", 1)"), "'31/05/2026 00:00:00'"},
        {SHOW("ADD_MONTHS(" D("15/01/2026 10:30:00") ", -1)"), "'15/12/2025 10:30:00'"},
        {SHOW("ADD_MONTHS(" D("31/03/2026") ", -25)"), "'29/02/2024 00:00:00'"},
        {"ADD_MONTHS(NULL, 1)", "NULL"},
        {SHOW("LAST_DAY(" D("14/02/2024") ")"), "'29/02/2024 00:00:00'"},
        {SHOW("LAST_DAY(" D("14/12/2026 09:05:00") ")"), "'31/12/2026 09:05:00'"},
    });
}

// Positions and lengths count characters, not the bytes of UTF-8, so LENGTH('ação') is 4. A result
// with no characters is NULL, as with REPLACE('a', 'a') or LTRIM of blanks.
TEST(OracleFunctions, TextFunctionsCountCharacters)
{
    // SUBSTR reads position 0 as 1 and counts a negative one from the end. INSTR with a negative
    // start searches backwards but still answers from the front: from the third character before
    // the end, OR is met at 5 and then at 2. Its matches may overlap, so 'aa' occurs twice in
    // 'aaa', while REPLACE goes on after each match and gives 'ba'. TRANSLATE deletes characters
    // without a counterpart, here the quote. LPAD cuts a text that is too long on the right and
    // stops at 4000 characters.
    ExpectCases({
        {"SUBSTR('ABCDEFG', 3, 4)", "'CDEF'"},
        {"SUBSTR('ABCDEFG', -5, 4)", "'CDEF'"},
        {"SUBSTR('ABCDEFG', 0, 2)", "'AB'"},
        {"SUBSTR('ABC', 5)", "NULL"},
        {"SUBSTR('ABC', 2, 0)", "NULL"},
        {"SUBSTR('ABC', -5)", "NULL"},
        {"SUBSTR('ÇÃOÕ', 2, 2)", "'ÃO'"},
        {"SUBSTR('João', -2)", "'ão'"},
        {"SUBSTR(12345, 2, 3)", "'234'"},
        {"INSTR('CORPORATE FLOOR', 'OR', 3, 2)", "14"},
        {"INSTR('CORPORATE FLOOR', 'OR', -3, 2)", "2"},
        {"INSTR('abc', 'd')", "0"},
        {"INSTR('ação', 'ç')", "2"},
        {"INSTR('aaa', 'aa', 1, 2)", "2"},
        {"INSTR('abc', 'b', 0)", "0"},
        {"INSTR('abc', NULL)", "NULL"},
        {"INSTR('abc', 'b', 1, 0)", "error: ORA-01428: argument '0' is out of range"},
        {"LPAD('Page 1', 15, '*.')", "'*.*.*.*.*Page 1'"},
        {"RPAD('MORRISON', 12, 'ab')", "'MORRISONabab'"},
        {"LPAD('abc', 2)", "'ab'"},
        {"LPAD('abc', 0)", "NULL"},
        {"LPAD('ção', 5, '-')", "'--ção'"},
        {"LPAD(5, 3, '0')", "'005'"},
        {"RPAD('x', 3)", "'x  '"},
        {"LENGTH(LPAD('x', 1e300, 'y'))", "4000"},
        {"TRANSLATE('SQL*Plus User''s Guide', ' */''', '___')", "'SQL_Plus_Users_Guide'"},
        {"TRANSLATE('AÇÃO', 'ÇÃÕ', 'CAO')", "'ACAO'"},
        {"TRANSLATE('abc', 'b', NULL)", "NULL"},
        {"REPLACE('JACK and JUE', 'J', 'BL')", "'BLACK and BLUE'"},
        {"REPLACE('abc', NULL)", "'abc'"},
        {"REPLACE('a-b-c', '-', '')", "'abc'"},
        {"REPLACE('aaa', 'aa', 'b')", "'ba'"},
        {"REPLACE('a', 'a')", "NULL"},
        {"REPLACE(NULL, 'a', 'b')", "NULL"},
        {"UPPER('ação')", "'AÇÃO'"},
        {"LOWER('ÁÉÍÓÚ ÇÑ')", "'áéíóú çñ'"},
        {"UPPER('straße ÿ')", "'STRAßE Ÿ'"},
        {"UPPER('łódź')", "'ŁÓDŹ'"},
        {"LOWER('ΑΒΓ Жук')", "'αβγ жук'"},
        {"LENGTH('ação')", "4"},
        {"LENGTH('')", "NULL"},
        {"LENGTH(NULL)", "NULL"},
        {"TRIM('  a  ')", "'a'"},
        {"LTRIM('xxyay', 'xy')", "'ay'"},
        {"RTRIM('BROWNINGyxXxyyx', 'xy')", "'BROWNINGyxX'"},
        {"LTRIM('   ')", "NULL"},
        {"RTRIM('ãbcãã', 'ã')", "'ãbc'"},
    });
}

TEST(OracleFunctions, NumberFunctions)
{
    // MOD keeps the sign of the dividend and returns the dividend for a divisor of 0, whereas
    // vorda_div fails there. One null makes GREATEST null. With a number first, LEAST reads the
    // text '4,5' as a number and returns 4.5 unquoted.
    ExpectCases({
        {"ABS(-5)", "5"},
        {"MOD(11, 4)", "3"},
        {"MOD(-11, 4)", "-3"},
        {"MOD(11, 0)", "11"},
        {"MOD(5.5, 2)", "1.5"},
        {"SIGN(-15)", "-1"},
        {"SIGN(0)", "0"},
        {"FLOOR(-15.7)", "-16"},
        {"CEIL(15.7)", "16"},
        {"CEIL(NULL)", "NULL"},
        {"GREATEST(1, 3, 2)", "3"},
        {"GREATEST(1, NULL, 2)", "NULL"},
        {"LEAST('b', 'a', 'c')", "'a'"},
        {"GREATEST('HARRY', 'HARRIOT', 'HAROLD')", "'HARRY'"},
        {"LEAST(5, '4,5')", "4.5"},
        {"vorda_div(7, 2)", "3.5"},
        {"vorda_div(1, 0)", "error: ORA-01476: divisor is equal to zero"},
    });
}

TEST(OracleFunctions, LikeIsCaseSensitiveWithEscape)
{
    // SQLite's built-in LIKE ignores the case of ASCII letters, so the first case fails unless
    // LIKE is replaced. An underscore stands for one character, even one of several bytes. The
    // backslashes are doubled for C++ only; SQL sees '10\%', where the escaped % matches just
    // itself.
    ExpectCases({
        {"'Abc' LIKE 'a%'", "0"},
        {"'abc' LIKE 'a%'", "1"},
        {"'abc' LIKE 'a_c'", "1"},
        {"'ação' LIKE '_ç_o'", "1"},
        {"'*BDE*SERVER NAME' LIKE '*BDE*%'", "1"},
        {"'10%' LIKE '10\\%' ESCAPE '\\'", "1"},
        {"'10x' LIKE '10\\%' ESCAPE '\\'", "0"},
        {"'a_b' LIKE 'a!_b' ESCAPE '!'", "1"},
        {"'axb' LIKE 'a!_b' ESCAPE '!'", "0"},
        {"'abc' LIKE '%c%'", "1"},
        {"'abc' LIKE '%d%'", "0"},
        {"NULL LIKE '%'", "NULL"},
        {"'a' LIKE 'a' ESCAPE 'xy'", "error: ORA-01425: escape character must be character string of length 1"},
    });
}

TEST(OracleFunctions, SysdateReadsTheServerClockToTheSecond)
{
    OracleTestDb db;
    const double noon = text::EncodeDateTime({2026, 12, 14, 12, 0, 0, 750});
    // The clock is set a fraction of a second past noon. The formatted text would hide that
    // fraction, but the subtraction below gives exactly 0.5 only if it was dropped. The lambda
    // copies noon, so it does not depend on this function's variables.
    SetServerClock([noon] { return noon; });
    EXPECT_EQ(db.Eval(SHOW("vorda_sysdate()")), "'14/12/2026 12:00:00'");
    EXPECT_EQ(db.Eval("vorda_sysdate() - TRUNC(vorda_sysdate())"), "0.5");

    // One value per run of a statement, as Oracle's SYSDATE; a prepared statement run again
    // reads the clock again.
    sqlite3_stmt* raw = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db.Handle(), "SELECT vorda_sysdate()", -1, &raw, nullptr), SQLITE_OK);
    // Finalizes the statement even when an ASSERT leaves the function early, and, being declared
    // after db, does so before db is destroyed.
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> stmt(raw, sqlite3_finalize);
    ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(raw, 0), text::EncodeDateTime({2026, 12, 14, 12}));
    sqlite3_reset(raw);
    // Dates count in days, so adding 1 means noon of the 15th. The statement was reset but not
    // prepared again, so a value kept from the first run would still show the 14th.
    SetServerClock([noon] { return noon + 1; });
    ASSERT_EQ(sqlite3_step(raw), SQLITE_ROW);
    EXPECT_DOUBLE_EQ(sqlite3_column_double(raw, 0), text::EncodeDateTime({2026, 12, 15, 12}));
    SetServerClock({});
    // The empty function has brought the real clock back; 1.0 / 86400 is one second in days, so
    // five seconds of difference are allowed.
    EXPECT_NEAR(ServerClock(), text::Now(), 1.0 / 86400 * 5);
}

TEST(OracleFunctions, NlsSettingsBelongToTheirConnection)
{
    OracleTestDb first, second;
    // Only the decimal character is set, yet the group mark changes with it: 1.234,50 becomes
    // 1,234.50. TO_NUMBER follows the same setting, while the second connection keeps its comma.
    NlsOf(first.Handle()).decimalCharacter = '.';
    EXPECT_EQ(first.Eval("TO_CHAR(1234.5, 'FM999G999D00')"), "'1,234.50'");
    EXPECT_EQ(first.Eval("TO_NUMBER('2.5')"), "2.5");
    EXPECT_EQ(second.Eval("TO_CHAR(1234.5, 'FM999G999D00')"), "'1.234,50'");
    EXPECT_EQ(second.Eval("vorda_nls_decimal()"), "','");
    NlsOf(second.Handle()).dateFormat = "dd/mm/yyyy";
    EXPECT_EQ(second.Eval("TO_CHAR(" D("14/12/2026") ")"), "'14/12/2026'");
}

TEST(OracleFunctions, RegisteringTwiceIsHarmlessAndKnown)
{
    OracleTestDb db;
    // Moves the setting away from its default first; otherwise a new state could not be told from
    // the one that was kept.
    NlsOf(db.Handle()).decimalCharacter = '.';
    EXPECT_TRUE(OracleFunctionsRegistered(db.Handle()));
    RegisterOracleFunctions(db.Handle());
    EXPECT_EQ(NlsOf(db.Handle()).decimalCharacter, '.');  // the same state, not a new one
    EXPECT_EQ(db.Eval("NVL(NULL, 1)"), "1");
}

TEST(OracleFunctions, StateIsFreedWithTheConnection)
{
    // A bare handle is needed here, because an OracleTestDb has its functions registered from the
    // start.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &raw), SQLITE_OK);
    EXPECT_FALSE(OracleFunctionsRegistered(raw));
    RegisterOracleFunctions(raw);
    EXPECT_TRUE(OracleFunctionsRegistered(raw));
    sqlite3_close(raw);
    // SQLite may hand out the same address for a later connection, so an entry that outlived the
    // close would pass old settings on to it.
    EXPECT_FALSE(OracleFunctionsRegistered(raw));
    EXPECT_THROW(NlsOf(raw), DbError);
}

}  // namespace
}  // namespace vorda::db
