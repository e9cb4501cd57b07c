// The base forms of the routing library through their real controls: Enter-key navigation by
// form kind and focused control, Esc, and the bookkeeping of the form shown last.
#include <gtest/gtest.h>

#include <string>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/C_Filter.h"
#include "frame_roteirizacao/C_Form5.h"
#include "frame_roteirizacao/FormulariosBaseTeste.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

// One Enter press per case: the form kind, the focused control and the grid's starting column go
// in, the expected focus and column come out.
class EnterNavigation : public ::testing::TestWithParam<CasoEnter> {
protected:
    ui::ScriptedUser user;
    // Declared after user because it refers to it; members are destroyed in reverse order, so the
    // scope ends while the user still exists.
    ui::ScopedUser scope{user};
};

TEST_P(EnterNavigation, MovesTheFocusOrLetsTheControlHaveTheKey)
{
    const CasoEnter& caso = GetParam();
    ui::Owned<ui::Form> form = NovoFormulario(caso.tipo);
    form->Show();
    auto& grade = form->Find<ui::DBGrid>("DBGrid1");
    grade.SetSelectedIndex(caso.colunaInicial);
    auto& memo = form->Find<ui::Memo>("Memo1");
    memo.SetText("linha");
    // "linha" has five characters, so position 5 is the end of the text and a line break typed
    // there gives "linha\r\n" instead of splitting the word.
    memo.SetSelStart(5);
    // These calls queue the actions; RunPending plays them and Verify then checks the script.
    user.Focus(caso.focado).Key(caso.focado, ui::VK_RETURN);
    user.RunPending();
    user.Verify();
    // Asserted, not just expected, because the next line dereferences the pointer.
    ASSERT_NE(form->ActiveControl(), nullptr);
    EXPECT_EQ(form->ActiveControl()->Name(), caso.focoDepois);
    // A negative colunaDepois marks a case that makes no claim about the column.
    if (caso.colunaDepois >= 0) {
        EXPECT_EQ(grade.SelectedIndex(), caso.colunaDepois);
    }
    EXPECT_EQ(grade.DataSet()->RecNo(), 2) << "Enter never moves the grid's row";
    // Shows who got the key: where MemoGanhaLinha holds, the memo took Enter as a line break,
    // otherwise its text is unchanged.
    EXPECT_EQ(memo.Text(), MemoGanhaLinha(caso) ? "linha\r\n" : "linha");
    EXPECT_EQ(form->Find<ui::Edit>("Edit1").Text(), "") << "nothing typed into an edit";
    EXPECT_EQ(user.Beeps(), 0);
}

// googletest needs unique test names made of letters, digits and underscores. A Single case
// focused on Edit1 from column 0 becomes "Single_Edit1_col0".
INSTANTIATE_TEST_SUITE_P(FormKindAndFocusedControl, EnterNavigation, ::testing::ValuesIn(kCasosEnter),
                         [](const ::testing::TestParamInfo<CasoEnter>& caso) {
                             return std::string(caso.param.tipo == Tipo::Single ? "Single_" : "Filtro_") +
                                    caso.param.focado + "_col" + std::to_string(caso.param.colunaInicial);
                         });

class BaseForms : public ::testing::Test {
protected:
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
};

TEST_F(BaseForms, EscClosesASingleFormThroughItsExitButton)
{
    auto form = NovoFormulario<TF_TesteSingle>();
    // Queued before ShowModal, which does not return until the form closes; the actions are played
    // while it is open.
    user.Type("Edit1", "abc").Key("Edit1", ui::VK_ESCAPE);
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    user.Verify();
    EXPECT_EQ(form->saidas, 1) << "Esc clicks B_Sair, whatever the descendant made of it";
    EXPECT_FALSE(form->Visible());
    // Esc leaves the form without undoing what was typed.
    EXPECT_EQ(form->Find<ui::Edit>("Edit1").Text(), "abc");
}

TEST_F(BaseForms, EscDoesNothingInAFilterForm)
{
    auto form = NovoFormulario<TF_TesteFiltro>();
    // The check between the two actions is what proves that Esc was ignored; the click on B_OK is
    // there to end the modal loop.
    user.Focus("Edit1")
        .Key("Edit1", ui::VK_ESCAPE)
        .Do("still open", [](ui::Form& f) { EXPECT_TRUE(f.Visible()); })
        .Click("B_OK");
    // The result is mrCancel even though B_OK closed the form, so the modal result alone could not
    // tell which action ended it.
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    user.Verify();
}

TEST_F(BaseForms, TheFormShownLastIsKeptUntilABaseFormIsDestroyed)
{
    // Both variables outlive a single test, so they are reset here to keep values from earlier
    // forms out of the checks.
    frame_roteirizacao::FormularioCriado = false;
    frame_roteirizacao::NomeFormularioAtual.clear();
    auto primeiro = NovoFormulario<TF_TesteSingle>();
    // The flag is already set by creation, while the name below is recorded on showing.
    EXPECT_TRUE(frame_roteirizacao::FormularioCriado);
    primeiro->Show();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_TesteSingle");
    auto segundo = NovoFormulario<TF_TesteFiltro>();
    segundo->SetName("F_Outro");
    segundo->Show();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_TesteSingle") << "a filter form keeps no bookkeeping";
    // A second form of the same class, renamed before Show so that the change in the recorded name
    // can be told from the first form's.
    ui::Owned<TF_TesteSingle> terceiro(ui::Create<TF_TesteSingle>(&frame_roteirizacao::Application()));
    terceiro->SetName("F_Terceiro");
    terceiro->Show();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_Terceiro");
    // Destroying the form empties the name; it does not go back to "F_TesteSingle", the form still
    // open.
    terceiro.reset();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "") << "emptied although another base form is open";
    EXPECT_TRUE(primeiro->Visible());
}

TEST_F(BaseForms, TheSharedLayoutOfTheBaseForms)
{
    // Both kinds are checked in one test: a single form offers B_Sair, a filter form B_OK and
    // B_Cancela, and both see keys first through KeyPreview.
    auto single = NovoFormulario<TF_TesteSingle>();
    EXPECT_EQ(single->Caption(), "Teste");
    EXPECT_TRUE(single->KeyPreview());
    EXPECT_EQ(single->Find<ui::Panel>("Panel_ToolBar").Height(), 37);
    EXPECT_EQ(single->Find<ui::Panel>("Panel_ToolBar").GetColor(), ui::colors::White);
    EXPECT_EQ(single->Find<ui::ToolBar>("ToolBar1").ButtonWidth(), 70);
    EXPECT_EQ(single->B_Sair->Caption(), "&Sair");
    EXPECT_EQ(single->B_Sair->Hint(), "Fechar a tela");
    EXPECT_EQ(single->B_Sair->Parent()->Name(), "ToolBar1");
    // The Esc key is bound on Sair1, whereas the & in the button's caption gives B_Sair the letter
    // S.
    EXPECT_EQ(single->Sair1->GetShortCut(), ui::ParseShortCut("Esc"));
    auto filtro = NovoFormulario<TF_TesteFiltro>();
    EXPECT_EQ(filtro->Caption(), "Filter");
    EXPECT_TRUE(filtro->KeyPreview());
    EXPECT_EQ(filtro->B_OK->Caption(), "&OK");
    EXPECT_EQ(filtro->B_Cancela->Caption(), "&Cancela");
    EXPECT_EQ(filtro->Find<ui::ToolBar>("ToolBar1").ButtonHeight(), 25);
}

}  // namespace
}  // namespace vorda::test
