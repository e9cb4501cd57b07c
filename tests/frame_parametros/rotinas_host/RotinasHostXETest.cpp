/*
 * Checks the library's shared routines against a host database: field look-ups, session values,
 * sequences, active flags, unsaved changes and the station name. The fixture fills small tables
 * with one active and one inactive row each, so the tests can tell active, inactive and missing
 * apart. The tests of RegistroAlterado work on in-memory tables without that fixture, and the
 * station test works on an environment variable. State shared by the process, such as the server
 * clock and that variable, is put back by the test that changes it.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "platform/db/datasets/MemTable.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using namespace vorda::frame_parametros;
using db::Variant;

namespace {

class RotinasHostXE : public ::testing::Test {
protected:
    RotinasHostXE()
    {
        lib.host.Exec(R"(CREATE TABLE "VORDA_VEN.TESTE_BUSCA" (CODIGO NUMBER(10), VALOR NUMBER(10,2),
                         DATA_REF DATE, NOME VARCHAR2(20)))");
        // Dates go in as day numbers: 45292 is 01/01/2024, and 45293.5 is noon of the following
        // day.
        lib.host.Exec(R"(INSERT INTO "VORDA_VEN.TESTE_BUSCA" VALUES (10, 2.5, 45292, 'dez'), (20, 7, 45293.5, NULL))");
        // Category 2 is absent and 3 is inactive; a number not listed here, such as 99, serves as
        // the missing one.
        lib.host.Exec(R"(INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA)
                         VALUES (1, 'Venda', 1), (3, 'Desativada', 0))");
        lib.host.Exec(R"(INSERT INTO "VORDA_VEN.ENTIDADE" (ID_ENTIDADE, NOME, ATIVA) VALUES (1, 'A', 1), (2, 'B', 0))");
        lib.host.Exec(
            R"(INSERT INTO "VORDA_VEN.LAYOUT_EXP" (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'A', 1), (2, 'B', 0))");
        lib.Conecta("1");
    }
    test::BibliotecaXE lib;
};

TEST_F(RotinasHostXE, BuscaBindsTheKeyWithItsOwnTypeAndAnswersText)
{
    struct Caso {
        const char* campo;
        const char* chave;
        Variant valor;
        const char* condicao;
        Variant esperado;
    };
    // A found value comes back as text whatever its column's type, with a decimal comma ("2,5")
    // and the day first in dates. The extra condition is joined to the key: row 10 exists, but its
    // VALOR of 2.5 fails "VALOR > 3", so the answer is Null.
    const Caso casos[] = {
        {"CODIGO", "CODIGO", Variant::Integer(10), "", Variant::String("10")},
        {"NOME", "VALOR", Variant::Double(2.5), "", Variant::String("dez")},
        {"CODIGO", "DATA_REF", Variant::DateTime(45293.5), "", Variant::String("20")},
        {"DATA_REF", "CODIGO", Variant::Integer(20), "", Variant::String("02/01/2024 12:00:00")},
        {"VALOR", "NOME", Variant::String("dez"), "", Variant::String("2,5")},
        {"NOME", "CODIGO", Variant::Integer(20), "", Variant::String("")},
        {"NOME", "CODIGO", Variant::Integer(10), "VALOR > 3", Variant::Null()},
        {"NOME", "CODIGO", Variant::Integer(30), "", Variant::Null()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " by " + caso.chave + " = " + caso.valor.AsString());
        const Variant resultado = Busca("VORDA_VEN.TESTE_BUSCA", caso.campo, caso.chave, caso.condicao, caso.valor);
        // The type is compared too, because it separates a found row whose NOME is null, which
        // gives an empty String, from a missing row, which gives Null.
        EXPECT_EQ(resultado.Type(), caso.esperado.Type());
        EXPECT_EQ(resultado.AsString(), caso.esperado.AsString());
    }
}

TEST_F(RotinasHostXE, TheSharedRoutinesRunOnTheLibrarysOwnSession)
{
    EXPECT_EQ(UsuarioAtual(), test::kTestUser);
    EXPECT_EQ(EmpresaAtual().AsInteger(), 1);
    EXPECT_TRUE(ConfigValor("NOME_INSTALACAO").IsNull());
    // A fixed clock makes the server's date predictable: 45000.25 is a day number plus a quarter
    // of a day, 06:00.
    db::SetServerClock([] { return 45000.25; });
    EXPECT_DOUBLE_EQ(DataServidor(), 45000.25);
    // The clock belongs to the process, so it is cleared before other tests run; the check above
    // is an EXPECT and does not leave the function early.
    db::SetServerClock({});
    try {
        // The blanks around the name must be trimmed, since the message below quotes it without
        // them.
        ProximoSequencial("  VORDA_VEN.SQ_NAO_EXISTE ");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sequence VORDA_VEN.SQ_NAO_EXISTE não existe!");
    }
    // Replacement goes from left to right without overlap: the first "aa" becomes "b" and the
    // single "a" that remains has no match.
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "b"), "ba");
}

TEST_F(RotinasHostXE, CategoriaAtivaTellsTheUserWhyItRefuses)
{
    ui::ScriptedUser user;
    ui::ScopedUser scope(user);
    user.ExpectBox("Categoria não cadastrada!", ui::mrOk)
        .ExpectBox("Atenção! Esta categoria está desativada!", ui::mrOk);
    // An active category shows no box; the two queued boxes belong to the missing 99 and the
    // inactive 3, in that order.
    EXPECT_TRUE(CategoriaAtiva(1));
    EXPECT_FALSE(CategoriaAtiva(99));
    EXPECT_FALSE(CategoriaAtiva(3));
    user.Verify();
    ASSERT_EQ(user.Boxes().size(), 2u);
    EXPECT_EQ(user.Boxes()[0].request.caption, "Atenção");
    // A missing category is a warning, an inactive one an error.
    EXPECT_EQ(user.Boxes()[0].request.kind, ui::mtWarning);
    EXPECT_EQ(user.Boxes()[1].request.kind, ui::mtError);
    // Closing the connection first proves that category 0 is accepted without reaching the
    // database.
    lib.Conexao().Close();
    EXPECT_TRUE(CategoriaAtiva(0)) << "category 0 needs no query";
}

TEST_F(RotinasHostXE, EntidadeAndLayoutAnswerTheirFlagAndZeroWhenMissing)
{
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    // A missing entity answers 0 like an inactive one, so a caller cannot tell the two apart by
    // this value.
    EXPECT_EQ(EntidadeAtiva(9), 0);
    EXPECT_EQ(LayoutAtivo(1), 1.0);
    EXPECT_EQ(LayoutAtivo(2), 0.0);
    EXPECT_EQ(LayoutAtivo(9), 0.0);
}

TEST(RegistroAlterado, TellsUnsavedChangesOfTheCurrentRecord)
{
    db::MemTable tabela;
    tabela.AddFieldDef("CODIGO", db::FieldType::Integer);
    tabela.AddFieldDef("NOME", db::FieldType::String, 20);
    tabela.AddFieldDef("OBS", db::FieldType::Memo);
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "closed";
    tabela.Open();
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "no record";

    // An insertion has no earlier values to compare with, so what counts is whether a field holds
    // something.
    tabela.Insert();
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "an insertion with every field null";
    tabela.FieldByName("OBS").SetAsString("texto longo");
    EXPECT_TRUE(RegistroAlterado(&tabela)) << "an insertion with a large value typed";
    // Emptied again so that the next check rests on NOME, an ordinary field.
    tabela.FieldByName("OBS").Clear();
    tabela.FieldByName("NOME").SetAsString("Ana");
    EXPECT_TRUE(RegistroAlterado(&tabela));
    tabela.FieldByName("CODIGO").SetAsInteger(1);
    tabela.Post();
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "browse";

    // In an edit, ordinary fields are compared with the values from before it: "Bia" differs from
    // "Ana", and typing "Ana" again makes the record unchanged.
    tabela.Edit();
    EXPECT_FALSE(RegistroAlterado(&tabela));
    tabela.FieldByName("NOME").SetAsString("Bia");
    EXPECT_TRUE(RegistroAlterado(&tabela));
    tabela.FieldByName("NOME").SetAsString("Ana");
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "changed and changed back";
    tabela.FieldByName("OBS").SetAsString("nota");
    EXPECT_TRUE(RegistroAlterado(&tabela));
}

// A large value counts by its modified flag: written since the record went into edit, whatever
// it holds now; the flag goes with the edit.
TEST(RegistroAlterado, ALargeValueCountsByItsModifiedFlag)
{
    // Only the memo is written in this test, so each answer comes from its flag and not from the
    // comparison that serves the ordinary field.
    db::MemTable tabela;
    tabela.AddFieldDef("NOME", db::FieldType::String, 20);
    tabela.AddFieldDef("OBS", db::FieldType::Memo);
    tabela.Open();
    tabela.AppendRecord({db::Variant::String("Ana"), db::Variant::String("nota")});

    tabela.Edit();
    tabela.FieldByName("OBS").SetAsString("outra");
    tabela.FieldByName("OBS").SetAsString("nota");
    EXPECT_TRUE(RegistroAlterado(&tabela)) << "changed and changed back";
    tabela.Post();
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "posted";
    // Post ended the first edit, and this one must not inherit its flag.
    tabela.Edit();
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "a new edit starts unmodified";
    tabela.FieldByName("OBS").SetAsString("nota");
    EXPECT_TRUE(RegistroAlterado(&tabela)) << "written with the same text";
    tabela.Cancel();
    EXPECT_FALSE(RegistroAlterado(&tabela)) << "cancelled";

    tabela.Insert();
    tabela.FieldByName("OBS").SetAsString("x");
    // The memo is empty again, yet the insertion counts as changed because the flag records the
    // writing and not the content.
    tabela.FieldByName("OBS").Clear();
    EXPECT_TRUE(RegistroAlterado(&tabela)) << "an insertion whose large value was written, then emptied";
}

TEST(NomeEstacao, TheTerminalClientNameUnlessItNamesNoClient)
{
    char computador[16] = {};
    // The buffer starts as zeros and the call is given one byte less than its size, so the last
    // byte stays zero and ends the text.
    gethostname(computador, sizeof computador - 1);
    std::string esperadoComputador = computador;
    // Only the letters a to z are raised, by subtracting 32 from their code ('a' 97 becomes 'A'
    // 65); accented letters keep their bytes, as "BALCãO" shows in the cases.
    for (char& c : esperadoComputador)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    struct Caso {
        const char* cliente;  // nullptr: not set
        std::string esperado;
    };
    // The first eight names are refused and the computer's name is used instead. The last three
    // are accepted and put in upper case, with the blanks around " caixa-2 " kept.
    const Caso casos[] = {
        {nullptr, esperadoComputador},
        {"", esperadoComputador},
        {"   ", esperadoComputador},
        {"Console", esperadoComputador},
        {"MS Sans Serif", esperadoComputador},
        {"abc", esperadoComputador},
        {"esta?cao", esperadoComputador},
        {"estaçãoÿ", esperadoComputador},
        {"estacao01", "ESTACAO01"},
        {" caixa-2 ", " CAIXA-2 "},
        {"balcão", "BALCãO"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.cliente ? caso.cliente : "(unset)");
        if (caso.cliente)
            setenv("ClientName", caso.cliente, 1);
        else
            unsetenv("ClientName");
        EXPECT_EQ(NomeEstacao(), caso.esperado);
    }
    // Removed so that tests running later in this process do not see the last case's client name.
    unsetenv("ClientName");
}

}  // namespace
