/*
 * Tests the helpers that need a database session or a dialog: filling and clearing the table of
 * IN-clause values, single-value lookups, sequences, company and session data, and the choice of
 * an export file. Most tests build a Biblioteca, which supplies the session, and check effects by
 * querying its database directly instead of relying on the helper under test. Some start it
 * disconnected to show which calls need no session or how a failure is reported. The dialog tests
 * use a scripted user and a temporary directory instead. Text replacement is covered too and needs
 * neither.
 */
#include "frame_roteirizacao/RotinasHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "frame_roteirizacao/Biblioteca.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ScriptedUser.h"

namespace vorda::frame_roteirizacao {
namespace {

using db::Variant;
using test::Biblioteca;

// Gives the count as text, so callers compare it with "1" or "0". The quotes make the name, point
// included, one single identifier.
std::string Contagem(const Biblioteca& lib, int chave)
{
    return lib.host.Text("SELECT COUNT(*) FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = " + std::to_string(chave));
}

// ---- InsereClausulaIn: the value's exact type picks the column.

struct CasoColuna {
    // Becomes the suffix of the test name, so it must be unique within the suite and hold letters
    // and digits only.
    const char* nome;
    Variant valor;
    const char* coluna = "";  // where the value lands
    std::string esperado;     // the stored value as an SQL literal
};

class InsereClausulaInColuna : public ::testing::TestWithParam<CasoColuna> {};

TEST_P(InsereClausulaInColuna, WritesTheValueIntoTheColumnOfItsType)
{
    Biblioteca lib;
    const CasoColuna& caso = GetParam();
    InsereClausulaIn(7, caso.valor);
    EXPECT_EQ(Contagem(lib, 7), "1");
    // Lets the database compare the column with the literal, which avoids depending on how it
    // prints numbers. A true comparison gives "1"; a wrong value or a NULL column does not. On
    // failure the stored value is printed.
    EXPECT_EQ(lib.host.Text(std::string("SELECT ") + caso.coluna + " = " + caso.esperado +
                            " FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 7"),
              "1")
        << lib.host.Text(std::string("SELECT ") + caso.coluna + " FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 7");
    // The two columns that were not chosen must stay NULL, so a value written twice is caught too.
    for (const char* outra : {"NUMERO", "DATA", "CARACTER"}) {
        if (std::string(outra) == caso.coluna) continue;
        EXPECT_EQ(lib.host.Text(std::string("SELECT COUNT(*) FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 7 AND ") + outra +
                                " IS NOT NULL"),
                  "0")
            << outra;
    }
}

// A whole day, so the six decimals of std::to_string lose nothing when it is turned into an SQL
// literal.
const double kDia = text::EncodeDateTime({2026, 3, 14});
const double kDiaComHora = text::EncodeDateTime({2026, 3, 14, 15, 30, 0});

INSTANTIATE_TEST_SUITE_P(RotinasHost, InsereClausulaInColuna,
                         ::testing::Values(CasoColuna{"SmallInt", Variant::SmallInt(-12), "NUMERO", "-12"},
                                           CasoColuna{"Integer", Variant::Integer(123456), "NUMERO", "123456"},
                                           CasoColuna{"Single", Variant::Single(1.5f), "NUMERO", "1.5"},
                                           CasoColuna{"Double", Variant::Double(2.25), "NUMERO", "2.25"},
                                           CasoColuna{"Currency", Variant::Currency(10.75), "NUMERO", "10.75"},
                                           CasoColuna{"Byte", Variant::Byte(200), "NUMERO", "200"},
                                           CasoColuna{"Date", Variant::DateTime(kDia), "DATA", std::to_string(kDia)},
                                           CasoColuna{"AnsiString", Variant::AnsiString("ABC"), "CARACTER", "'ABC'"},
                                           CasoColuna{"UnicodeString", Variant::String("Ação 1"), "CARACTER",
                                                      "'Ação 1'"}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The time is the fraction of the day: 15:30 is about 0.645833. The tolerance of 1e-8 day is under
// a millisecond, so a value cut to the date fails clearly.
TEST(RotinasHost, InsereClausulaInKeepsTheTimeOfADate)
{
    Biblioteca lib;
    InsereClausulaIn(3, Variant::DateTime(kDiaComHora));
    EXPECT_NEAR(std::stod(lib.host.Text("SELECT DATA FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 3")), kDiaComHora, 1e-8);
}

struct CasoRecusa {
    const char* nome;
    Variant valor;
};

class InsereClausulaInRecusa : public ::testing::TestWithParam<CasoRecusa> {};

// FAIL() returns from the test without throwing, so the catch block sees just the exception of the
// call itself. The count afterwards proves that the refusal came before any row was stored.
TEST_P(InsereClausulaInRecusa, RefusesTheTypeAndWritesNothing)
{
    Biblioteca lib;
    try {
        InsereClausulaIn(9, GetParam().valor);
        FAIL() << "accepted";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
    }
    EXPECT_EQ(Contagem(lib, 9), "0");
}

// The exact type decides, not whether the value would fit: Int64 and Word are refused with a 5
// that Integer would accept, and OleStr is refused although AnsiString and UnicodeString pass.
INSTANTIATE_TEST_SUITE_P(RotinasHost, InsereClausulaInRecusa,
                         ::testing::Values(CasoRecusa{"Null", Variant::Null()},
                                           CasoRecusa{"Boolean", Variant::Boolean(true)},
                                           CasoRecusa{"Int64", Variant::Int64(5)}, CasoRecusa{"Word", Variant::Word(5)},
                                           CasoRecusa{"OleStr", Variant::OleStr("x")}),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Key 1 gets two rows, so clearing must remove all of them and not just one, while the row under
// key 2 stays.
TEST(RotinasHost, LimpaClausulaInEmptiesOnlyItsKey)
{
    Biblioteca lib;
    InsereClausulaIn(1, Variant::Integer(10));
    InsereClausulaIn(1, Variant::Integer(11));
    InsereClausulaIn(2, Variant::Integer(20));
    LimpaClausulaIn(1);
    EXPECT_EQ(Contagem(lib, 1), "0");
    EXPECT_EQ(Contagem(lib, 2), "1");
}

// ---- Busca

TEST(RotinasHost, BuscaReturnsTheFirstColumnInItsOwnType)
{
    Biblioteca lib;
    // The arguments are table, wanted column, key column, extra condition and key value. An empty
    // condition adds no restriction.
    const Variant nome = Busca("VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant::Integer(3));
    EXPECT_TRUE(nome.IsText());
    EXPECT_EQ(nome.AsString(), "Empresa Três");
    // The key may be a text as well as a number, and the result keeps the type of its column: here
    // a number, not "2" as text.
    const Variant codigo = Busca("VORDA_FIS.EMPRESA", "CODIGO_EMPRESA", "UF", "", Variant::String("SP"));
    EXPECT_TRUE(codigo.IsNumeric());
    EXPECT_EQ(codigo.AsInteger(), 2);
}

TEST(RotinasHost, BuscaRestrictsByTheCondition)
{
    // The condition applies together with the key. Company 1 is in GO, so asking for it with UF =
    // 'SP' finds nothing and gives Null.
    Biblioteca lib;
    EXPECT_EQ(Busca("VORDA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "UF = 'GO'", Variant::Integer(1)).AsString(), "GO");
    EXPECT_TRUE(Busca("VORDA_FIS.EMPRESA", "UF", "CODIGO_EMPRESA", "UF = 'SP'", Variant::Integer(1)).IsNull());
}

TEST(RotinasHost, BuscaWithoutAMatchIsNullAndTheValueNeverBecomesSql)
{
    Biblioteca lib;
    EXPECT_TRUE(Busca("VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", Variant::Integer(99)).IsNull());
    // Spliced into the statement, this text would make the condition true for all rows and return
    // a name. Bound as a value it equals no UF, so the result is Null.
    EXPECT_TRUE(Busca("VORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "UF", "", Variant::String("GO' OR '1' = '1")).IsNull());
}

// ---- ProximoSequencial

TEST(RotinasHost, ProximoSequencialTrimsTheNameAndCounts)
{
    // The padded and the plain name must reach the same sequence: the second call gives the first
    // number plus one. The starting number is not assumed.
    Biblioteca lib;
    const double primeiro = ProximoSequencial("  VORDA_VEN.SQ_ROMANEIO  ");
    EXPECT_EQ(ProximoSequencial("VORDA_VEN.SQ_ROMANEIO"), primeiro + 1);
}

// The message carries the name without its surrounding blanks.
TEST(RotinasHost, ProximoSequencialOfAnUnknownSequenceNamesTheTrimmedName)
{
    Biblioteca lib;
    try {
        ProximoSequencial("  VORDA.SQ_QUE_NAO_EXISTE ");
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sequence VORDA.SQ_QUE_NAO_EXISTE não existe!");
    }
}

// The sequence is the one used successfully above, but there is no session. The caller gets the
// same message as for an unknown sequence, so the text alone does not tell the two causes apart.
TEST(RotinasHost, ProximoSequencialReplacesEveryFailureOfTheSession)
{
    Biblioteca lib(Biblioteca::Desconectado);
    try {
        ProximoSequencial("VORDA_VEN.SQ_ROMANEIO");
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sequence VORDA_VEN.SQ_ROMANEIO não existe!");
    }
}

// ---- SubstituiTexto

struct CasoSubstituicao {
    const char* texto;
    const char* procura;
    const char* substituto;
    const char* esperado;
};

class SubstituiTextoCaso : public ::testing::TestWithParam<CasoSubstituicao> {};

// The search resumes after the text just replaced. In "aaa" the first two letters become "b" and
// the single one left does not match "aa", giving "ba".
TEST_P(SubstituiTextoCaso, ReplacesLeftToRightWithoutOverlap)
{
    const auto& caso = GetParam();
    EXPECT_EQ(SubstituiTexto(caso.texto, caso.procura, caso.substituto), caso.esperado);
}

// An empty search text leaves the input as it is, an empty substitute deletes, and case matters.
// Replacing "x" by "xx" ends after one step because inserted text is not searched again.
INSTANTIATE_TEST_SUITE_P(
    RotinasHost, SubstituiTextoCaso,
    ::testing::Values(CasoSubstituicao{"aaa", "aa", "b", "ba"}, CasoSubstituicao{"abc", "", "x", "abc"},
                      CasoSubstituicao{"a.b.c", ".", "", "abc"}, CasoSubstituicao{"Aa aA", "a", "o", "Ao oA"},
                      CasoSubstituicao{"x", "x", "xx", "xx"}, CasoSubstituicao{"São Paulo", "ã", "a", "Sao Paulo"},
                      CasoSubstituicao{"", "a", "b", ""}));

// ---- NomeEmpresa and the session's questions

TEST(RotinasHost, NomeEmpresaOfNoCompanyAsksNothing)
{
    Biblioteca lib(Biblioteca::Desconectado);  // a query would fail: there is no session
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-4), "<Todas>");
}

// The é of "Comércio" stays small while the letters around it change. An unknown company gives an
// empty text, unlike zero or a negative code, which give "<Todas>".
TEST(RotinasHost, NomeEmpresaUpperCasesTheAsciiLettersOnly)
{
    Biblioteca lib;
    EXPECT_EQ(NomeEmpresa(2), "COMéRCIO DOIS LTDA");
    EXPECT_EQ(NomeEmpresa(1), "EMPRESA UM");
    EXPECT_EQ(NomeEmpresa(42), "");
}

TEST(RotinasHost, TheSessionsUserCompanyClockAndConfiguration)
{
    Biblioteca lib;
    EXPECT_EQ(UsuarioAtual(), test::kTestUser);
    EXPECT_EQ(CodigoUsuario(), std::stoi(lib.host.Text("SELECT vorda_uid()")));
    DataModule_Library->SetEmpresa(3);
    EXPECT_EQ(EmpresaAtual(), Variant::Integer(3));
    EXPECT_EQ(EmpresaAtual().Type(), db::VarType::Integer);

    const double agora = text::EncodeDateTime({2026, 5, 1, 8, 15, 0});
    // The clock is replaced for the whole process, so the empty function below must restore it
    // before the next test. The check between them is an EXPECT because a failing ASSERT would
    // return early and skip that.
    db::SetServerClock([agora] { return agora; });
    EXPECT_DOUBLE_EQ(DataServidor(), agora);
    db::SetServerClock({});

    // Null while the table has no row. The same question after the insert finds the value, so the
    // earlier Null must not be remembered.
    EXPECT_TRUE(ConfigValor("NOME_INSTALACAO").IsNull());
    lib.host.Exec("INSERT INTO \"VORDA.CONFIG_VORDA\" (CODIGO_PAIS_EMPRESA, NOME_INSTALACAO) VALUES (1058, 'Matriz')");
    EXPECT_EQ(ConfigValor("NOME_INSTALACAO").AsString(), "Matriz");
    EXPECT_EQ(ConfigValor("CODIGO_PAIS_EMPRESA").AsInteger(), 1058);
}

// ---- EscolheArquivoExcel

class EscolheArquivo : public ::testing::Test {
protected:
    // The scope installs this user for the dialogs and must be declared after it.
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    test::TempDir dir;
};

// Besides the empty result, checks the request itself: a save dialog with its title, its filters
// and the literal default extension "Null".
TEST_F(EscolheArquivo, CancelledGivesNothing)
{
    user.ExpectFileDialog(std::nullopt);
    EXPECT_EQ(EscolheArquivoExcel(), "");
    ASSERT_EQ(user.Dialogs().size(), 1u);
    const auto& pedido = user.Dialogs()[0].request;
    EXPECT_EQ(pedido.kind, ui::FileDialogRequest::Kind::Save);
    EXPECT_EQ(pedido.title, "Exportar dados do grid");
    EXPECT_EQ(pedido.filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    EXPECT_EQ(pedido.defaultExt, "Null");
    user.Verify();
}

// The user gives no extension, so "grade" comes back as "grade.Null". No question is expected
// because no such file exists.
TEST_F(EscolheArquivo, ANewNameWithoutExtensionTakesTheDefaultOne)
{
    user.ExpectFileDialog((dir / "grade").string());
    EXPECT_EQ(EscolheArquivoExcel(), (dir / "grade.Null").string());
    user.Verify();
}

TEST_F(EscolheArquivo, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    const auto arquivo = (dir / "grade.xlsx").string();
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // dialog is answered.
    std::ofstream(arquivo) << "x";
    // Answering No gives the same empty text as cancelling the dialog, so callers need a single
    // check for both.
    user.ExpectFileDialog(arquivo).ExpectBox("Arquivo já existe. Deseja substituí-lo?", ui::mrNo);
    EXPECT_EQ(EscolheArquivoExcel(), "");
    user.ExpectFileDialog(arquivo).ExpectBox("Arquivo já existe. Deseja substituí-lo?", ui::mrYes);
    EXPECT_EQ(EscolheArquivoExcel(), arquivo);
    // The user keeps its log across both calls, hence two boxes. The size is asserted because the
    // lines below read the first entry.
    ASSERT_EQ(user.Boxes().size(), 2u);
    EXPECT_EQ(user.Boxes()[0].request.kind, ui::mtConfirmation);
    EXPECT_EQ(user.Boxes()[0].request.buttons, (std::vector<ui::ModalResult>{ui::mrYes, ui::mrNo}));
    user.Verify();
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
