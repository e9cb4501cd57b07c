/*
 * Checks how ParseUserScript turns script text into a list of actions, without any window or
 * player. One table of single lines gives the expected kind, target and text, a second table gives
 * broken scripts with the exact message of the ScriptError they raise, and a plain test covers
 * line numbering across skipped lines. Each table row becomes its own test case through a
 * parameterised fixture, so a new rule of the syntax is covered by adding a row.
 */
#include "host/UserScript.h"

#include <gtest/gtest.h>

namespace vorda::host {
namespace {

using Kind = ScriptAction::Kind;

// The first argument is expected in target and the remainder of the line in text, with "" where
// nothing follows. A file line differs: its whole path goes to target, spaces included.
struct CasoLinha {
    const char* linha;
    Kind kind;
    const char* target;
    const char* text;
};

class LinhaDeScript : public ::testing::TestWithParam<CasoLinha> {};

TEST_P(LinhaDeScript, ParsesIntoItsAction)
{
    const auto actions = ParseUserScript(GetParam().linha);
    // A fatal assertion, because the checks below index element 0 and would read past the end of
    // an empty list.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].kind, GetParam().kind);
    EXPECT_EQ(actions[0].target, GetParam().target);
    EXPECT_EQ(actions[0].text, GetParam().text);
    EXPECT_EQ(actions[0].line, 1);
}

// Outer blanks, repeated blanks between words and a trailing carriage return are dropped, but
// blanks inside quotes survive, as in "  dois  ". Within quoted text a doubled quote stands for
// one: after the opening quote, diz ""oi"" gives diz "oi", and the last quote closes the text. A
// type line with no text is accepted and gives "", whereas choose without an item is an error in
// the table further down.
INSTANTIATE_TEST_SUITE_P(
    UserScript, LinhaDeScript,
    ::testing::Values(
        CasoLinha{"show modal", Kind::Show, "modal", ""}, CasoLinha{"  show   modeless  ", Kind::Show, "modeless", ""},
        CasoLinha{"show carga 12", Kind::Show, "carga", "12"},
        CasoLinha{"press B_Localizar", Kind::Press, "B_Localizar", ""},
        CasoLinha{"press F_Erro.SpeedButton1", Kind::Press, "F_Erro.SpeedButton1", ""},
        CasoLinha{"type edtDataInicial 01/12/2025", Kind::Type, "edtDataInicial", "01/12/2025"},
        CasoLinha{"type Word_Search Rua das Flores", Kind::Type, "Word_Search", "Rua das Flores"},
        CasoLinha{"type Word_Search \"  dois  \"", Kind::Type, "Word_Search", "  dois  "},
        CasoLinha{"type Word_Search \"diz \"\"oi\"\"\"", Kind::Type, "Word_Search", "diz \"oi\""},
        CasoLinha{"type Word_Search", Kind::Type, "Word_Search", ""},
        CasoLinha{"choose ComboBox2 Contendo", Kind::Choose, "ComboBox2", "Contendo"},
        CasoLinha{"answer Yes", Kind::Answer, "Yes", ""},
        CasoLinha{"file /tmp/pasta com espaço/grade.xlsx", Kind::File, "/tmp/pasta com espaço/grade.xlsx", ""},
        CasoLinha{"file cancel", Kind::File, "cancel", ""},
        CasoLinha{"close F_IntegracaoPedidosRoteirizacao\r", Kind::Close, "F_IntegracaoPedidosRoteirizacao", ""},
        CasoLinha{"key Ctrl+Del", Kind::Key, "Ctrl+Del", ""},
        CasoLinha{"key F3 DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTA", Kind::Key, "F3",
                  "DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTA"},
        CasoLinha{"tab pgPedidos tabPedidoEnviado", Kind::Tab, "pgPedidos", "tabPedidoEnviado"},
        CasoLinha{"expand F_RoteirizadosDetalhes.cxGridPedidosDetalhe", Kind::Expand,
                  "F_RoteirizadosDetalhes.cxGridPedidosDetalhe", ""},
        CasoLinha{"print cxGridPendentes", Kind::Print, "cxGridPendentes", ""},
        CasoLinha{"plugin parametros", Kind::Plugin, "parametros", ""}));

TEST(UserScript, SkipsCommentsAndBlankLinesAndCountsLines)
{
    const auto actions = ParseUserScript("# abre a janela\n\nshow modal\n   # e fecha\nclose F_X\n");
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0].line, 3);
    EXPECT_EQ(actions[1].line, 5);
}

struct CasoErro {
    const char* script;
    const char* mensagem;
};

class ErroDeScript : public ::testing::TestWithParam<CasoErro> {};

TEST_P(ErroDeScript, NamesTheLine)
{
    try {
        ParseUserScript(GetParam().script);
        // Reached only if the parser throws nothing. A different exception type isn't caught
        // below, so it fails the case as well.
        FAIL() << "accepted";
    } catch (const ScriptError& e) {
        // The whole message is compared, so rewording an error in the parser means updating the
        // table too.
        EXPECT_STREQ(e.what(), GetParam().mensagem);
    }
}

// The two-line scripts prove that the number is that of the faulty line, not always 1. A load
// number must be all digits and not zero, so 1x and 0 get the same message as a missing one. In
// "a"b" the quote after a is followed by b, so it neither ends the text nor forms a doubled pair;
// a single quote on its own only opens a text and counts as never closed.
INSTANTIATE_TEST_SUITE_P(UserScript, ErroDeScript,
                         ::testing::Values(CasoErro{"show modal\nclick B_OK", "line 2: unknown action \"click\""},
                                           CasoErro{"press", "line 1: press needs an argument"},
                                           CasoErro{"show maybe",
                                                    "line 1: show takes modal, modeless or carga with the number "
                                                    "of a load"},
                                           CasoErro{"show carga", "line 1: show carga takes the number of a load"},
                                           CasoErro{"show carga 1x", "line 1: show carga takes the number of a load"},
                                           CasoErro{"show carga 0", "line 1: show carga takes the number of a load"},
                                           CasoErro{"plugin vendas", "line 1: plugin takes roteirizacao or parametros"},
                                           CasoErro{"show modal\nplugin parametros",
                                                    "line 2: plugin comes before every other line"},
                                           CasoErro{"choose ComboBox1", "line 1: choose needs an item"},
                                           CasoErro{"tab pgPedidos", "line 1: tab needs a page"},
                                           CasoErro{"type E \"a\"b\"", "line 1: a lone quote inside quoted text"},
                                           CasoErro{"show modal\ntype E \"abc", "line 2: a quote that is never closed"},
                                           CasoErro{"type E \"", "line 1: a quote that is never closed"},
                                           CasoErro{"file \"/tmp/x.xls", "line 1: a quote that is never closed"}));

}  // namespace
}  // namespace vorda::host
