/*
 * Drives a numeric edit box through a shown form with scripted keys and checks three views of it:
 * the text being edited, the value read back from that text, and the formatted text displayed once
 * the focus is gone. The fixture parks the focus on a plain edit, so a test begins with the box in
 * its unfocused look. Digita enters the box and plays a key script, Sai leaves it by a click
 * elsewhere. Both queue steps on the scripted user and then run them, so the checks belong after
 * these calls. A table feeds the typing test; the other tests cover parsing, properties, entering
 * and the range check.
 */
#include "frame_comum/NumEdit.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"

namespace vorda::frame_comum {
namespace {

// A form with the box and one more control to take the focus, as the page box of the report
// preview has it (centred, no decimals, value 1) and as the resource declares the class.
constexpr std::string_view kFormulario = R"(
object F_TesteNumEdit: TF_TesteNumEdit
  object NumEdit1: TNumEdit
    TabOrder = 0
  end
  object NumEdit2: TNumEdit
    Alignment = taCenter
    Decimals = 0
    Value = 1
    TabOrder = 2
  end
  object Edit1: Edit
    TabOrder = 1
  end
end
)";

class TF_TesteNumEdit : public ui::Form {
public:
    using ui::Form::Form;
    // UsesClass makes TNumEdit known to the resource reader, which otherwise meets just the class
    // name in the text. Field ties a component name of the resource to a member, so both spellings
    // must match. Edit1 has no member and is looked up by name.
    static void Publish(ui::Publisher& p)
    {
        p.Resource("U_TesteNumEdit.form", kFormulario);
        p.UsesClass(TNumEdit::StaticInfo());
        p.Field("NumEdit1", &TF_TesteNumEdit::NumEdit1);
        p.Field("NumEdit2", &TF_TesteNumEdit::NumEdit2);
    }
    TNumEdit* NumEdit1 = nullptr;
    TNumEdit* NumEdit2 = nullptr;
};

class NumEdit : public ::testing::Test {
protected:
    // Members are initialised in declaration order: the scripted user is in scope before the form
    // is created and stays there until the form is gone.
    NumEdit() : usuario_(user), form_(ui::Create<TF_TesteNumEdit>(nullptr))
    {
        form_->Show();
        form_->Find<ui::Edit>("Edit1").SetFocus();
    }

    TNumEdit& Caixa() const { return *form_->NumEdit1; }
    TNumEdit& Pagina() const { return *form_->NumEdit2; }
    // Types a script into the box: plain characters, and {End} {Home} {Left} {Back} for keys.
    void Digita(std::string_view teclas)
    {
        // Entering the box selects its whole text, so a script that starts with a plain character
        // replaces the old content. A script that edits the content starts with {End} or {Home}.
        user.Focus("NumEdit1");
        while (!teclas.empty()) {
            if (teclas.front() == '{') {
                // For "{End}-" the closing brace is at 4: the name is the 3 characters from
                // position 1, and dropping 5 leaves "-". Each opening brace needs its closing one.
                const std::size_t fim = teclas.find('}');
                user.Key("NumEdit1", Tecla(teclas.substr(1, fim - 1)));
                teclas.remove_prefix(fim + 1);
                continue;
            }
            // Without a further brace find gives npos, which min cuts to the remaining length, so
            // the last run of characters is typed whole.
            const std::size_t fim = std::min(teclas.find('{'), teclas.size());
            user.Type("NumEdit1", std::string(teclas.substr(0, fim)));
            teclas.remove_prefix(fim);
        }
        user.RunPending();
    }
    static ui::Word Tecla(std::string_view nome)
    {
        if (nome == "End") return ui::VK_END;
        if (nome == "Home") return ui::VK_HOME;
        if (nome == "Left") return ui::VK_LEFT;
        if (nome == "Back") return ui::VK_BACK;
        throw std::invalid_argument("unknown key " + std::string(nome));
    }
    // The click asks for the focus, which makes the box check its range and format its text. A
    // refused exit leaves the focus in the box.
    void Sai()
    {
        user.Click("Edit1");
        user.RunPending();
    }

    ui::ScriptedUser user;

private:
    ui::ScopedUser usuario_;
    ui::Owned<TF_TesteNumEdit> form_;
};

// One row of the typing table: decimals and starting value are set before the keys are played, and
// the fields after the keys are the expected results.
struct CasoDigitacao {
    const char* nome;
    int decimais;
    double inicial;
    const char* teclas;
    const char* digitado;  // the text while focused
    double valor;
    const char* exibido;  // what the box shows after leaving it
    // One beep per refused key: "1a 2" gives 2, for the letter and the blank.
    int bipes;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const CasoDigitacao& caso, std::ostream* os)
{
    *os << caso.nome;
}

class NumEditDigitacao : public NumEdit, public ::testing::WithParamInterface<CasoDigitacao> {};

TEST_P(NumEditDigitacao, FiltersTheKeysAndFormatsTheValue)
{
    const CasoDigitacao& caso = GetParam();
    // Decimals go first because the value enters the text rounded to them: 2.46 with one decimal
    // becomes "2,5", and Value then reads 2.5.
    Caixa().SetDecimals(caso.decimais);
    Caixa().SetValue(caso.inicial);
    Digita(caso.teclas);
    EXPECT_EQ(Caixa().Text(), caso.digitado);
    // With the focus inside, the box displays the edited text itself, without thousands
    // separators.
    EXPECT_EQ(Caixa().TextoExibido(), caso.digitado);
    EXPECT_DOUBLE_EQ(Caixa().Value(), caso.valor);
    Sai();
    EXPECT_FALSE(Caixa().Focused());
    EXPECT_EQ(Caixa().TextoExibido(), caso.exibido);
    EXPECT_EQ(user.Beeps(), caso.bipes);
    user.Verify();
}

// Three traces. "12345" and three {Left} put the caret behind 12; the separator goes there and two
// of the digits 345 fit, giving "12,34". In "12,00" after {Home}, the comma only moves the caret
// behind the existing separator and the 5 takes the place of the first 0, giving "12,50". Three
// {Back} at the end of "12,00" remove both zeros and the separator, leaving "12".
INSTANTIATE_TEST_SUITE_P(
    NumEdit, NumEditDigitacao,
    ::testing::Values(
        CasoDigitacao{"digits and separator", 2, 0, "1234,5", "1234,5", 1234.5, "1.234,50", 0},
        CasoDigitacao{"point as separator", 2, 0, "12.5", "12,5", 12.5, "12,50", 0},
        CasoDigitacao{"letters and blanks refused", 2, 0, "1a 2", "12", 12, "12,00", 2},
        CasoDigitacao{"minus puts the sign", 2, 12, "{End}-", "-12,00", -12, "-12,00", 0},
        CasoDigitacao{"minus again takes it away", 2, 12, "{End}--", "12,00", 12, "12,00", 0},
        CasoDigitacao{"minus on zero changes nothing", 2, 0, "{End}-", "0,00", 0, "0,00", 0},
        CasoDigitacao{"minus replaces a selected text", 2, 12, "-5", "-5", -5, "-5,00", 0},
        CasoDigitacao{"a negative value refuses keys at its start", 2, -12, "{Home}5", "-12,00", -12, "-12,00", 1},
        CasoDigitacao{"no separator without decimals", 0, 0, "12,3", "123", 123, "123", 1},
        CasoDigitacao{"a second separator moves behind the first", 2, 12, "{Home},5", "12,50", 12.5, "12,50", 0},
        CasoDigitacao{"full decimals refuse a digit at the end", 2, 12, "{End}7", "12,00", 12, "12,00", 1},
        CasoDigitacao{"a separator cuts the digits behind the caret", 2, 0, "12345{Left}{Left}{Left},", "12,34", 12.34,
                      "12,34", 0},
        CasoDigitacao{"backspace is always taken", 2, 12, "{End}{Back}{Back}{Back}", "12", 12, "12,00", 0},
        CasoDigitacao{"thousands of a negative value", 2, -1234567.891, "", "-1234567,89", -1234567.89, "-1.234.567,89",
                      0},
        CasoDigitacao{"rounded to the decimals", 1, 2.46, "", "2,5", 2.5, "2,5", 0}));

// Points and foreign characters are skipped, and only the first comma separates, so "1,2,3" reads
// 1.23. A minus counts just at the very start: "-R$ 7" is negative, "R$ -7" is not.
TEST_F(NumEdit, ValueReadIgnoresWhatIsNoNumber)
{
    for (const auto& [texto, valor] : std::initializer_list<std::pair<const char*, double>>{
             {"abc", 0}, {"", 0}, {"-", 0}, {"1.234,5", 1234.5}, {"1,2,3", 1.23}, {"-R$ 7", -7}, {"R$ -7", 7}}) {
        Caixa().SetText(texto);
        EXPECT_DOUBLE_EQ(Caixa().Value(), valor) << texto;
    }
    Caixa().SetText("NumEdit1");  // the design-time placeholder
    // Skipping the letters as in "-R$ 7" would read 1 here; this text has to read as zero.
    EXPECT_EQ(Caixa().Value(), 0);
}

TEST_F(NumEdit, DecimalsSeparatorsAndTheResourceProperties)
{
    Caixa().SetValue(1234.5);
    EXPECT_EQ(Caixa().Text(), "1234,50");
    Caixa().SetDecimals(3);
    EXPECT_EQ(Caixa().Text(), "1234,500");
    // Changing the decimals rewrites the text, and the half is rounded up: 1234,500 becomes 1235.
    Caixa().SetDecimals(0);
    EXPECT_EQ(Caixa().Text(), "1235");
    EXPECT_EQ(Caixa().TextoExibido(), "1.235");
    Caixa().SetShowSeparator(false);
    EXPECT_EQ(Caixa().TextoExibido(), "1235");
    EXPECT_EQ(Caixa().GetAlignment(), ui::Alignment::Right);
    // Set from the resource.
    const TNumEdit& pagina = Pagina();
    EXPECT_EQ(pagina.GetAlignment(), ui::Alignment::Center);
    EXPECT_EQ(pagina.Decimals(), 0);
    EXPECT_EQ(pagina.Text(), "1");
    EXPECT_TRUE(pagina.ShowSeparator());
}

TEST_F(NumEdit, EnteringShowsThePlainNumberAllSelected)
{
    Caixa().SetValue(98765.4);
    EXPECT_EQ(Caixa().TextoExibido(), "98.765,40");
    user.Focus("NumEdit1");
    user.RunPending();
    EXPECT_EQ(Caixa().TextoExibido(), "98765,40");
    EXPECT_EQ(Caixa().SelStart(), 0);
    EXPECT_EQ(Caixa().SelLength(), Caixa().TextLength());
}

TEST_F(NumEdit, LeavingOutOfTheRangeKeepsTheFocus)
{
    Caixa().SetDecimals(0);
    Caixa().SetMinValue(1);
    Caixa().SetMaxValue(10);
    Digita("11");
    Sai();
    EXPECT_TRUE(Caixa().Focused());
    EXPECT_EQ(Caixa().SelLength(), Caixa().TextLength());
    EXPECT_EQ(user.Beeps(), 1);

    // The same exit is tried again with a handler attached: it is called once and the beep count
    // stays at 1.
    int avisos = 0;
    Caixa().OnOutOfRange = [&avisos](ui::Component*) { ++avisos; };
    Sai();
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(user.Beeps(), 1);  // the handler stands in for the beep
    EXPECT_TRUE(Caixa().Focused());

    int saidas = 0;
    Caixa().OnExit = [&saidas](ui::Component*) { ++saidas; };
    // The refused exit left "11" selected, so these keys replace it. 10 is the upper limit itself
    // and is accepted. OnExit was attached after the two refusals and counts this exit alone.
    Digita("10");
    Sai();
    EXPECT_FALSE(Caixa().Focused());
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(Caixa().Value(), 10);
    user.Verify();
}

}  // namespace
}  // namespace vorda::frame_comum
