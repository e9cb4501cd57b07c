// The re-login dialog proves a user and password with a second connection to the host's
// server; after a success it names the account that was proven.
#include <gtest/gtest.h>

#include <string>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Biblioteca.h"
#include "frame_roteirizacao/U_ExpedicaoLogin.h"
#include "host/Accounts.h"
#include "platform/ui/ScriptedUser.h"

namespace vorda::test {
namespace {

using frame_roteirizacao::TF_ExpedicaoLogin;

// The tests expect this same text for a wrong password and for an empty user name, so the message
// alone does not tell which of the two was refused.
constexpr const char* kRecusa = "Senha e usuário não combinam !";
constexpr const char* kSenhaExpedicao = "senha-da-expedicao";

// Gives each test one fresh library, one proven account and one dialog that is created but not yet
// shown. Tests queue the user's steps first and then call ShowModal, which plays them; values read
// after it describe the closed dialog, which still exists because the fixture owns it.
class ExpedicaoLogin : public ::testing::Test {
protected:
    ExpedicaoLogin()
    {
        // The account is stored as "EXPEDICAO" while two tests type "expedicao" and still expect
        // the stored spelling back. The returned id is kept to compare with Codigo_User.
        idExpedicao = host::CreateAccount(lib.host.db(), {"EXPEDICAO", kSenhaExpedicao, {}, true, {}, kTestIterations});
        dialogo.reset(ui::Create<TF_ExpedicaoLogin>(&frame_roteirizacao::Application()));
    }

    // The declaration order matters: members are built from top to bottom and destroyed in
    // reverse, so the dialog goes first, then the scripted user's scope, and the library with its
    // database last. The constructor body runs when they all exist, which is why the dialog is
    // created there.
    Biblioteca lib;
    std::int64_t idExpedicao = 0;
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
    ui::Owned<TF_ExpedicaoLogin> dialogo;
};

TEST_F(ExpedicaoLogin, AWrongPasswordIsRefusedAndTheDialogStaysOpenThenTheRightOneProvesTheTypedAccount)
{
    // These calls only queue steps; the lambdas run later, inside ShowModal. ExpectBox stands
    // before the key that raises the box, because the answer must be ready when the modal box
    // appears.
    user.Do("on show",
            [](ui::Form& f) {
                auto& d = dynamic_cast<TF_ExpedicaoLogin&>(f);
                EXPECT_EQ(d.Usuario->Text(), "TESTE") << "the session's user";
                EXPECT_EQ(d.ActiveControl(), d.Senha);
                EXPECT_EQ(d.Senha->PasswordChar(), U'*');
            })
        .Type("Usuario", "expedicao")
        .Type("Senha", "errada")
        .ExpectBox(kRecusa, ui::mrOk)
        .Key("Senha", ui::VK_RETURN)
        .Do("refused", [](ui::Form& f) {
            auto& d = dynamic_cast<TF_ExpedicaoLogin&>(f);
            EXPECT_TRUE(d.Visible());
            EXPECT_FALSE(d.Conectou);
            EXPECT_EQ(d.Current_User, "");
            EXPECT_EQ(d.ActiveControl(), d.Senha) << "the focus is back in the password box";
            EXPECT_EQ(d.Senha->SelText(), "errada") << "the refused password selected, to be typed over";
            EXPECT_FALSE(d.Database_Login->Connected());
        });
    // The right password typed at once, as a person does after the refusal's OK.
    user.Type("Senha", kSenhaExpedicao).Key("Senha", ui::VK_RETURN);
    // No step closes the dialog, so ShowModal can return only because the second Enter proved the
    // password.
    dialogo->ShowModal();
    user.Verify();
    // One box for two attempts means the accepted password raised none. The check is an ASSERT
    // because the next lines index the first box.
    ASSERT_EQ(user.Boxes().size(), 1u);
    EXPECT_EQ(user.Boxes()[0].request.kind, ui::mtError);
    EXPECT_EQ(user.Boxes()[0].request.buttons, std::vector<ui::ModalResult>{ui::mrOk});
    EXPECT_FALSE(dialogo->Visible());
    EXPECT_TRUE(dialogo->Conectou);
    EXPECT_TRUE(dialogo->Database_Login->Connected()) << "kept until the caller frees the dialog";
    // The person who typed the password, not the session's user.
    EXPECT_EQ(dialogo->Current_User, "EXPEDICAO");
    // The code must be the id that CreateAccount returned, which ties the proven name to the
    // database row rather than to the typed text.
    EXPECT_EQ(dialogo->Codigo_User, idExpedicao);
}

TEST_F(ExpedicaoLogin, APasswordWithCapitalsIsProvenAsTypedAndItsLowerCaseIsRefused)
{
    host::CreateAccount(lib.host.db(), {"SUPERVISOR", "Sup3r-Vis0R", {}, true, {}, kTestIterations});
    // The two passwords differ only in the case of S, V and R, so a comparison that ignored case
    // would accept the first attempt and the expected refusal box would not appear.
    user.Do("the supervisor", [](ui::Form& f) { f.Find<ui::Edit>("Usuario").SetText("SUPERVISOR"); })
        .Type("Senha", "sup3r-vis0r")
        .ExpectBox(kRecusa, ui::mrOk)
        .Key("Senha", ui::VK_RETURN);
    user.Type("Senha", "Sup3r-Vis0R")
        .Do("kept as typed", [](ui::Form& f) { EXPECT_EQ(f.Find<ui::Edit>("Senha").Text(), "Sup3r-Vis0R"); })
        .Key("Senha", ui::VK_RETURN);
    dialogo->ShowModal();
    user.Verify();
    EXPECT_TRUE(dialogo->Conectou);
    EXPECT_EQ(dialogo->Current_User, "SUPERVISOR");
}

// Leaving the password box with Tab tries it too: refused, the focus stays in the box with the
// password selected, and the right one typed over it is proven.
TEST_F(ExpedicaoLogin, AWrongPasswordLeftWithTabStaysSelectedForTheRightOne)
{
    user.Type("Usuario", "expedicao")
        .Type("Senha", "errada")
        .ExpectBox(kRecusa, ui::mrOk)
        .Key("Senha", ui::VK_TAB)
        .Do("kept in the box",
            [](ui::Form& f) {
                auto& d = dynamic_cast<TF_ExpedicaoLogin&>(f);
                EXPECT_EQ(d.ActiveControl(), d.Senha);
                EXPECT_EQ(d.Senha->SelText(), "errada");
            })
        .Type("Senha", kSenhaExpedicao)
        .Key("Senha", ui::VK_TAB);
    dialogo->ShowModal();
    user.Verify();
    // Tab is pressed twice but only the wrong password raises a box; the right one closes the
    // dialog without a message.
    EXPECT_EQ(user.Boxes().size(), 1u);
    EXPECT_TRUE(dialogo->Conectou);
    EXPECT_EQ(dialogo->Current_User, "EXPEDICAO");
}

TEST_F(ExpedicaoLogin, TheOkButtonTriesTooAndAnEmptyUserIsNeverAccepted)
{
    // The password is typed once and serves both clicks. The name is emptied and later filled by
    // code, so between the refused click and the accepted one nothing but the user name changes.
    user.Type("Senha", kSenhaExpedicao)
        .Do("no user", [](ui::Form& f) { f.Find<ui::Edit>("Usuario").SetText(""); })
        .ExpectBox(kRecusa, ui::mrOk)
        .Click("B_OK")
        .Do("still open", [](ui::Form& f) { EXPECT_TRUE(f.Visible()); })
        .Do("the user", [](ui::Form& f) { f.Find<ui::Edit>("Usuario").SetText("EXPEDICAO"); })
        .Click("B_OK");
    dialogo->ShowModal();
    user.Verify();
    EXPECT_TRUE(dialogo->Conectou);
    EXPECT_EQ(dialogo->Current_User, "EXPEDICAO");
}

TEST_F(ExpedicaoLogin, LeavingAnEmptyPasswordBoxTriesNothingAndEscCancels)
{
    // Enter in the empty password box moves the focus to the user box instead of trying a login,
    // so no ExpectBox is queued. Esc then ends the dialog from there.
    user.Key("Senha", ui::VK_RETURN)
        .Do("moved on without a login",
            [](ui::Form& f) {
                auto& d = dynamic_cast<TF_ExpedicaoLogin&>(f);
                EXPECT_EQ(d.ActiveControl(), d.Usuario);
                EXPECT_TRUE(d.Visible());
            })
        .Key("Usuario", ui::VK_ESCAPE);
    dialogo->ShowModal();
    user.Verify();
    EXPECT_TRUE(user.Boxes().empty());
    EXPECT_FALSE(dialogo->Conectou);
    // The second connection was not opened, or is no longer open, once the dialog is cancelled.
    EXPECT_FALSE(dialogo->Database_Login->Connected());
}

TEST_F(ExpedicaoLogin, TheUserNameIsUpperCasedAccentsIncludedWhenTheBoxIsLeft)
{
    // SetText alone is not expected to convert the name; the box is entered and left again for
    // that. The ã needs a Unicode mapping, since an ASCII one would give "JOãO" instead of "JOÃO".
    // The password stays empty and Cancel closes the dialog.
    user.Do("typed by code", [](ui::Form& f) { f.Find<ui::Edit>("Usuario").SetText("joão"); })
        .Focus("Usuario")
        .Focus("Senha")
        .Do("upper-cased", [](ui::Form& f) { EXPECT_EQ(f.Find<ui::Edit>("Usuario").Text(), "JOÃO"); })
        .Click("B_Cancela");
    dialogo->ShowModal();
    user.Verify();
    EXPECT_FALSE(dialogo->Conectou);
}

}  // namespace
}  // namespace vorda::test
