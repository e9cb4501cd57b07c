/*
 * Checks how the application object frees the forms it created and where an exception thrown by an
 * event handler ends up. The first test records destruction through a logging form, while the
 * others share a fixture with a shown form and one button, whose OnClick is replaced to throw what
 * the case needs. Clicks are scripted on the user and carried out by RunPending, so an expected
 * box has to be announced before that call. An error goes to the hook when one is set and to the
 * standard error box otherwise, but a silent abort and a script failure reach neither.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"

using namespace vorda;
using namespace vorda::ui;

namespace {

// A form that adds its name to a shared list as it is destroyed. The list is not owned: it must be
// set before the first such form goes and must outlive the last.
struct Logged : Form {
    using Form::Form;
    static inline std::vector<std::string>* log = nullptr;
    void BeforeDestruction() override
    {
        // The name is taken before the base class begins its own teardown.
        log->push_back(Name());
        Form::BeforeDestruction();
    }
};

TEST(Application, FreesItsGlobalsInTheOrderGivenAndTheRestLastCreatedFirst)
{
    // Declared outside the block because the application's destructor still writes to it.
    std::vector<std::string> freed;
    Logged::log = &freed;
    Logged *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    {
        app::Application application;
        // Spelling out std::pair in the first element fixes the list's type; the other braces
        // convert to it.
        for (auto [name, global] : {std::pair{"a", &a}, {"b", &b}, {"c", &c}, {"d", &d}}) {
            application.CreateForm(*global);
            (*global)->SetName(name);
        }
        // The order of the arguments counts, not that of creation: b goes before a. The remaining
        // c and d go when the block ends, last created first, which gives b, a, d, c.
        application.FreeInOrder(b, a);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
        EXPECT_EQ(freed, (std::vector<std::string>{"b", "a"}));
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "a", "d", "c"}));
}

class Hooked : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = application.CreateOwned<Form>();
        form->SetName("F");
        button = new Button(form);
        button->SetName("B");
        button->SetParent(form);
        form->Show();
    }
    // Members are destroyed in reverse order, so the application and its forms go while the
    // scripted user is still in place.
    ScriptedUser user;
    ScopedUser scope{user};
    app::Application application{"Vorda"};
    Form* form = nullptr;
    Button* button = nullptr;
};

TEST_F(Hooked, TheSilentAbortReachesNoHandlerAndOtherErrorsReachTheHook)
{
    std::vector<std::string> reported;
    application.SetOnException(
        [&](Component* sender, const std::exception& e) { reported.push_back(sender->Name() + ": " + e.what()); });
    // The abort is run and checked before the handler is replaced, so the single report expected
    // below can come only from the second click.
    button->OnClick = [](Component*) { app::Abort(); };
    user.Click("B").RunPending();
    EXPECT_TRUE(reported.empty());
    button->OnClick = [](Component*) { throw std::runtime_error("ORA-00942: table or view does not exist"); };
    user.Click("B").RunPending();
    EXPECT_EQ(reported, (std::vector<std::string>{"B: ORA-00942: table or view does not exist"}));
    EXPECT_TRUE(user.Boxes().empty());
}

TEST_F(Hooked, WithoutAHookTheStandardErrorBoxShowsTheMessage)
{
    button->OnClick = [](Component*) { throw std::runtime_error("Falhou"); };
    // The handler throws "Falhou" without a full stop; the standard box adds it.
    user.ExpectBox("Falhou.", mrOk).Click("B").RunPending();
    EXPECT_EQ(user.Boxes().at(0).request.caption, "Vorda");
    EXPECT_EQ(user.Boxes().at(0).request.kind, mtError);
    user.Verify();
}

TEST_F(Hooked, AScriptFailureInsideAHandlerIsNeverSwallowedByTheHook)
{
    int hooked = 0;
    application.SetOnException([&](Component*, const std::exception&) { ++hooked; });
    // No box was announced, so the message itself raises ScriptFailure inside the handler. It must
    // come out of RunPending, or a test with an unexpected box would pass.
    button->OnClick = [](Component*) { ShowMessage("nobody expects this"); };
    user.Click("B");
    EXPECT_THROW(user.RunPending(), ScriptFailure);
    EXPECT_EQ(hooked, 0);
}

TEST_F(Hooked, AHookBoundToAComponentGoesWithIt)
{
    Form* errorDialog = application.CreateOwned<Form>();
    // The second argument ties the hook to the dialog; freeing the dialog must clear the hook,
    // which would otherwise outlive the component it serves.
    application.SetOnException([](Component*, const std::exception&) {}, errorDialog);
    EXPECT_TRUE(application.HasOnException());
    Free(errorDialog);
    EXPECT_FALSE(application.HasOnException());
}

TEST_F(Hooked, ACreateHandlerThatFailsIsReportedAndTheFormStillExists)
{
    struct Failing : Form {
        explicit Failing(Component* owner) : Form(owner)
        {
            // Set in the constructor so that the handler is in place when CreateOwned fires it.
            // The failure is reported to the hook and does not undo the creation.
            OnCreate = [](Component*) { throw std::runtime_error("no table"); };
        }
    };
    std::vector<std::string> reported;
    application.SetOnException([&](Component*, const std::exception& e) { reported.push_back(e.what()); });
    Failing* failing = application.CreateOwned<Failing>();
    EXPECT_TRUE(TheScreen().Exists(failing));
    EXPECT_EQ(reported, (std::vector<std::string>{"no table"}));
}

}  // namespace
