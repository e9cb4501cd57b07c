/*
 * Drives one small dialog, and a few message and file boxes, through a scripted user in place of a
 * person. The dialog tests queue actions and answers first and then call ShowModal, whose loop
 * plays the actions in order while the boxes that handlers open take the queued answers. The
 * form's handlers leave traces in a counter and a log string, read once the loop has ended. A step
 * that cannot be done throws ScriptFailure out of ShowModal, and the tests then check what the
 * form, the script and its log are left with.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Resource.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"
#include "support/Command.h"
#include "support/SilentPipe.h"

using namespace vorda::ui;

namespace {

// The On... values and component names here must match the strings registered in Publish.
// B_Cancela has no handler: its ModalResult alone ends the modal loop, and Cancel ties it to Esc.
constexpr std::string_view kDialog = R"(
object F_Dialog: TF_Dialog
  Caption = 'Diálogo'
  KeyPreview = True
  OnKeyPress = FormKeyPress
  object Edit1: Edit
    OnChange = Edit1Change
    OnKeyPress = Edit1KeyPress
    OnExit = Edit1Exit
  end
  object Edit2: Edit
    OnEnter = Edit2Enter
  end
  object Memo1: Memo
  end
  object B_OK: Button
    Caption = '&OK'
    OnClick = B_OKClick
  end
  object B_Cancela: Button
    Caption = '&Cancela'
    Cancel = True
    ModalResult = mrCancel
  end
  object PopupMenu1: PopupMenu
    object Localizar1: MenuItem
      ShortCut = 'F3'
      OnClick = Localizar1Click
    end
  end
  PopupMenu = PopupMenu1
end
)";

class TF_Dialog : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        p.Resource("U_Dialog.form", kDialog);
        p.Handler("FormKeyPress", &TF_Dialog::FormKeyPress);
        p.Handler("Edit1Change", &TF_Dialog::Edit1Change);
        p.Handler("Edit1KeyPress", &TF_Dialog::Edit1KeyPress);
        p.Handler("Edit1Exit", &TF_Dialog::Edit1Exit);
        p.Handler("Edit2Enter", &TF_Dialog::Edit2Enter);
        p.Handler("B_OKClick", &TF_Dialog::B_OKClick);
        p.Handler("Localizar1Click", &TF_Dialog::Localizar1Click);
        p.Field("Edit1", &TF_Dialog::Edit1);
        p.Field("Edit2", &TF_Dialog::Edit2);
        p.Field("Memo1", &TF_Dialog::Memo1);
    }
    // Enter moves to the next control, except in a memo (which takes the line break).
    void FormKeyPress(Component*, char32_t& key)
    {
        if (key != U'\r' || dynamic_cast<Memo*>(ActiveControl())) return;
        // Zeroing the key consumes it, so the Enter that moves the focus does not also reach the
        // edit being left.
        key = 0;
        SelectNext(ActiveControl(), true, true);
    }
    void Edit1Change(Component*) { ++changes; }
    void Edit1KeyPress(Component*, char32_t& key)
    {
        if (key == U'x') key = 0;  // a handler may swallow a key
    }
    void Edit1Exit(Component*) { log += "exit1;"; }
    void Edit2Enter(Component*) { log += "enter2;"; }
    void B_OKClick(Component*)
    {
        // Answering No sets no modal result, so the dialog stays open and the button can be
        // clicked again.
        if (MessageDlg("Confirma " + Edit1->Text() + "?", mtConfirmation, mbYesNo) == mrYes) SetModalResult(mrOk);
    }
    void Localizar1Click(Component*) { log += "search;"; }

    Edit* Edit1 = nullptr;
    Edit* Edit2 = nullptr;
    Memo* Memo1 = nullptr;
    int changes = 0;
    // Each entry ends in a semicolon, so one string comparison checks which events came, how often
    // and in what order.
    std::string log;
};

class ScriptedUserTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order: the form goes first, while the scope still holds,
    // and the user last, after the scope that refers to it.
    ScriptedUser user;
    ScopedUser scope{user};
    Owned<TF_Dialog> form{Create<TF_Dialog>(nullptr)};
};

// A case stuck in an action of a modal loop (a read that never ends) is stopped by the case's
// watchdog, which names the scripted user's step and the blocked read. The case runs itself
// again as a process of its own (VORDA_HANG_ON_PURPOSE set), whose end it checks: a death
// test's process would not arm the watchdog, which Google Test's events arm.
TEST_F(ScriptedUserTest, ACaseHungInAModalLoopEndsTheProcessNamingTheStep)
{
    // Only the child process takes this branch. The pipe is declared before the action that
    // captures it by reference, so it outlives the modal loop that runs the action.
    if (std::getenv("VORDA_HANG_ON_PURPOSE")) {
        vorda::test::SilentPipe pipe;
        user.Do("the read that never ends", [&pipe](Form&) { pipe.ReadForEver(); });
        form->ShowModal();
        return;
    }
    // The link is resolved here because inside the shell /proc/self/exe would name another
    // program. The filter repeats this test's own name, so renaming the test means changing it
    // here and in the pattern below. Standard error is merged in so that the watchdog's report is
    // captured too.
    const vorda::test::CommandResult run = vorda::test::RunShellCommand(
        "VORDA_HANG_ON_PURPOSE=1 VORDA_TEST_CASE_SECONDS=1 timeout 60 '" +
        std::filesystem::read_symlink("/proc/self/exe").string() +
        "' --gtest_filter=ScriptedUserTest.ACaseHungInAModalLoopEndsTheProcessNamingTheStep 2>&1");
    // The timeout command ends with 124 when its 60 seconds run out, so a code of 1 tells the
    // watchdog's stop from that fallback.
    EXPECT_EQ(run.code, 1) << run.output;
    // In this pattern [^]* also crosses line breaks, so the step and the blocked read may stand on
    // different lines of the report.
    EXPECT_TRUE(std::regex_search(
        run.output, std::regex("waiting for the case to end after the scripted user's \"action: the read that never "
                               "ends on F_Dialog\"[^]*in read\\(fd [0-9]+: pipe:[^]*ScriptedUserTest_ACaseHung")))
        << run.output;
}

TEST_F(ScriptedUserTest, ShowModalTypesClicksAndAnswersABox)
{
    // Two clicks are needed: the first box is answered No and leaves the form open, the second is
    // answered Yes and closes it with mrOk.
    user.Type("Edit1", "abxc").Click("B_OK").Click("B_OK");
    user.ExpectBox("Confirma abc?", mrNo).ExpectBox("Confirma abc?", mrYes);
    EXPECT_EQ(form->ShowModal(), mrOk);
    EXPECT_EQ(form->Edit1->Text(), "abc");  // the key-press handler swallowed the x
    EXPECT_EQ(form->changes, 3);            // one OnChange per character that arrived
    ASSERT_EQ(user.Boxes().size(), 2u);
    EXPECT_EQ(user.Boxes()[0].request.kind, mtConfirmation);
    EXPECT_EQ(user.Boxes()[0].request.buttons, (std::vector<ModalResult>{mrYes, mrNo}));
    EXPECT_EQ(user.Boxes()[1].answer, mrYes);
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->log, "exit1;");  // clicking the button took the focus from the edit
    user.Verify();
}

TEST_F(ScriptedUserTest, AnUnexpectedMessageBoxFailsWithItsText)
{
    user.Type("Edit1", "q").Click("B_OK");
    try {
        form->ShowModal();
        FAIL() << "the box was answered";
    } catch (const ScriptFailure& e) {
        EXPECT_NE(std::string(e.what()).find("unexpected message box mtConfirmation \"Confirma q?\""),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(form->Visible());
    // The failure is remembered after it was thrown, so a test that swallowed the exception would
    // still fail here.
    EXPECT_THROW(user.Verify(), ScriptFailure);
}

// A product that shows what it caught shows the script's own failure in a box: that box takes
// its default button, and the answer queued for the product's next box stays for it.
TEST_F(ScriptedUserTest, ABoxTellingTheScriptsOwnFailureLeavesTheQueuedAnswers)
{
    // No form F_Nada is open, so the script fails inside ShowModal. The queued answer is mrYes and
    // the failure's box offers only OK, so the recorded mrOk proves that the queued answer was not
    // used up.
    user.CloseForm("F_Nada").ExpectBoxContaining("", mrYes);
    try {
        form->ShowModal();
    } catch (const std::exception& e) {
        MessageDlg(e.what(), mtError, mbOK);
    }
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].answer, mrOk);
    EXPECT_EQ(MessageDlg("Continua?", mtConfirmation, mbYesNo), mrYes) << "the queued answer";
    EXPECT_THROW(user.Verify(), ScriptFailure) << "the script's failure is still reported";
}

TEST_F(ScriptedUserTest, AModalFormWithNoActionLeftFailsInsteadOfWaiting)
{
    user.Type("Edit1", "a");
    try {
        form->ShowModal();
        FAIL();
    } catch (const ScriptFailure& e) {
        EXPECT_NE(std::string(e.what()).find("'F_Dialog' (\"Diálogo\") is still open"), std::string::npos) << e.what();
    }
    // Leaving by an exception must also take the form off the screen's list of modal forms, or
    // later tests would find it there.
    EXPECT_TRUE(TheScreen().ModalForms().empty());
}

TEST_F(ScriptedUserTest, EnterMovesFocusThroughKeyPreviewAndEscClicksTheCancelButton)
{
    // The first Enter goes from Edit1 to Edit2 and the second on to Memo1, where the typed \r
    // stays as text. F3 then reaches the popup menu's shortcut, and Esc ends the loop through
    // B_Cancela. The Do steps check the focus between keys, while the form is still open.
    user.Focus("Edit1")
        .Key("", VK_RETURN)
        .Do("focus moved", [](Form& f) { EXPECT_EQ(f.ActiveControl()->Name(), "Edit2"); })
        .Key("", VK_RETURN)
        .Do("memo focused", [](Form& f) { EXPECT_EQ(f.ActiveControl()->Name(), "Memo1"); })
        .Type("Memo1", "a\rb")
        .Key("", VK_F3)
        .Key("", VK_ESCAPE);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(form->Edit1->Text(), "");        // Enter inserted nothing
    EXPECT_EQ(form->Memo1->Text(), "a\r\nb");  // the memo took it as a new line
    EXPECT_EQ(form->log, "exit1;enter2;search;");
    user.Verify();
}

TEST_F(ScriptedUserTest, ActionsOnUnreachableControlsFail)
{
    form->Edit2->SetEnabled(false);
    user.Type("Edit2", "a");
    EXPECT_THROW(form->ShowModal(), ScriptFailure);
    // Enabling the edit again leaves the missing component as the only cause for the second
    // failure.
    form->Edit2->SetEnabled(true);
    user.Click("Nothing");
    try {
        form->ShowModal();
        FAIL();
    } catch (const ScriptFailure& e) {
        EXPECT_NE(std::string(e.what()).find("has no component 'Nothing'"), std::string::npos);
    }
}

TEST_F(ScriptedUserTest, TextTypedIntoAPasswordEditIsNeverLogged)
{
    form->Edit2->SetPasswordChar(U'*');
    // The last action has no control to tell whether its text is a password, so that text has to
    // stay out of the log as well.
    user.Type("Edit1", "visible").Type("Edit2", "s3cr3t").Type("Nothing", "s3cr3t");
    EXPECT_THROW(form->ShowModal(), ScriptFailure);  // no component 'Nothing'
    EXPECT_EQ(form->Edit2->Text(), "s3cr3t");
    std::string log;
    for (const auto& line : user.Log()) log += line + '\n';
    EXPECT_NE(log.find("type \"visible\" into Edit1"), std::string::npos) << log;
    EXPECT_NE(log.find("type hidden text into Edit2"), std::string::npos) << log;
    EXPECT_EQ(log.find("s3cr3t"), std::string::npos) << log;

    // An action left over names its target but not its text.
    ScriptedUser other;
    // This user is given no scope and no loop runs its action, so Verify finds it left over and
    // throws.
    other.Type("Edit2", "s3cr3t");
    try {
        other.Verify();
        FAIL();
    } catch (const ScriptFailure& e) {
        EXPECT_EQ(std::string(e.what()).find("s3cr3t"), std::string::npos) << e.what();
    }
}

TEST_F(ScriptedUserTest, FileDialogsAreAnsweredAndRecorded)
{
    SaveDialog dialog(nullptr);
    dialog.SetDefaultExt("xls");
    dialog.SetTitle("Exportar");
    // The first answer has no extension and gains the default one, giving /tmp/out.xls. The
    // nullopt answer cancels, so Execute returns false. A third Execute finds no answer left and
    // fails.
    user.ExpectFileDialog("/tmp/out").ExpectFileDialog(std::nullopt);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/tmp/out.xls");
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(user.Dialogs().size(), 2u);
    EXPECT_EQ(user.Dialogs()[0].request.title, "Exportar");
    EXPECT_EQ(user.Dialogs()[0].request.kind, FileDialogRequest::Kind::Save);
    EXPECT_THROW(dialog.Execute(), ScriptFailure);
}

TEST_F(ScriptedUserTest, MessageBoxFlagsGiveButtonsKindAndAnswer)
{
    user.ExpectBox("Apagar?", mrNo);
    // MB_DEFBUTTON2 picks the second of Yes and No, hence mrNo as the default, and the question
    // icon gives mtConfirmation.
    EXPECT_EQ(MessageBox("Apagar?", "Título", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    const auto& box = user.Boxes().back().request;
    EXPECT_EQ(box.caption, "Título");
    EXPECT_EQ(box.kind, mtConfirmation);
    EXPECT_EQ(box.defaultButton, mrNo);
    // An answer the box does not offer must fail the script, not be returned to the caller as if
    // it had been clicked.
    user.ExpectBox("Só OK", mrYes);
    EXPECT_THROW(MessageBox("Só OK", "", MB_OK), ScriptFailure);  // no such button on the box
}

}  // namespace
