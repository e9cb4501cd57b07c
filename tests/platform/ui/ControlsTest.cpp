#include <gtest/gtest.h>

#include "platform/base/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/UserInput.h"

using namespace vorda::ui;

namespace {

// A component that reports its own end.
class Tracked : public Component {
public:
    Tracked(Component* owner, std::vector<std::string>& log, std::string name) : Component(owner), log_(log)
    {
        SetName(std::move(name));
    }
    ~Tracked() override { log_.push_back(Name()); }

private:
    std::vector<std::string>& log_;
};

TEST(Ownership, FreeingAnOwnerFreesWhatItOwnsLastFirstAndClearsReferences)
{
    std::vector<std::string> freed;
    Owned<Form> form(new Form(nullptr));
    new Tracked(form.get(), freed, "a");
    new Tracked(form.get(), freed, "b");
    auto* menu = new PopupMenu(form.get());
    auto* edit = new Edit(form.get());
    edit->SetParent(form.get());
    edit->SetPopupMenu(menu);
    Free(menu);
    EXPECT_EQ(edit->GetPopupMenu(), nullptr);
    EXPECT_EQ(form->ComponentCount(), 3);
    EXPECT_THROW(new Tracked(form.get(), freed, "A"), EComponentError);  // names ignore case
    form.reset();
    EXPECT_EQ(freed, (std::vector<std::string>{"b", "a"}));
}

// A control can be placed in no control below it, nor in itself; a leaf anywhere.
TEST(Ownership, AControlIsNeverPlacedBelowItself)
{
    Owned<Form> form(new Form(nullptr));
    auto* outer = new Panel(form.get());
    auto* inner = new Panel(form.get());
    auto* leaf = new Panel(form.get());
    outer->SetParent(form.get());
    inner->SetParent(outer);
    EXPECT_THROW(outer->SetParent(inner), EComponentError);
    EXPECT_THROW(leaf->SetParent(leaf), EComponentError);
    leaf->SetParent(inner);
    EXPECT_THROW(form->SetParent(leaf), EComponentError);
    EXPECT_EQ(outer->Parent(), form.get());
    EXPECT_EQ(leaf->Parent(), inner);
}

// A component is found by the name it has now, in the owner it is in now, until it is freed.
TEST(Ownership, ANameIsFoundWhereAndAsItIsNow)
{
    std::vector<std::string> freed;
    Owned<Form> form(new Form(nullptr)), other(new Form(nullptr));
    auto* a = new Tracked(form.get(), freed, "Primeiro");
    a->SetName("Segundo");
    EXPECT_EQ(form->FindComponent("primeiro"), nullptr);
    EXPECT_EQ(form->FindComponent("SEGUNDO"), a);
    a->SetName("segundo");  // the same name in other letters
    EXPECT_EQ(form->FindComponent("Segundo"), a);
    new Tracked(other.get(), freed, "Segundo");
    EXPECT_THROW(a->ChangeOwner(other.get()), EComponentError);
    a->SetName("Terceiro");
    a->ChangeOwner(other.get());
    EXPECT_EQ(form->FindComponent("Terceiro"), nullptr);
    EXPECT_EQ(other->FindComponent("terceiro"), a);
    Free(a);
    EXPECT_EQ(other->FindComponent("Terceiro"), nullptr);
    new Tracked(other.get(), freed, "Terceiro");  // the name is free again
    EXPECT_EQ(other->ComponentCount(), 2);
}

// While an owner of many frees them, last first, a destroy handler still finds by name the ones
// created before it and no longer the ones freed already.
class Searcher : public Component {
public:
    Searcher(Component* owner, int number, std::vector<std::string>& log) : Component(owner), number_(number), log_(log)
    {
        SetName("C" + std::to_string(number));
    }
    void BeforeDestruction() override
    {
        const bool before = number_ == 0 || Owner()->FindComponent("c" + std::to_string(number_ - 1));
        const bool after = Owner()->FindComponent("C" + std::to_string(number_ + 1));
        if (!before || after) log_.push_back(Name());
    }

private:
    int number_;
    std::vector<std::string>& log_;
};

TEST(Ownership, ADestroyHandlerFindsTheSiblingsStillThere)
{
    std::vector<std::string> wrong;
    Owned<Form> form(new Form(nullptr));
    for (int i = 0; i < 100; ++i) new Searcher(form.get(), i, wrong);
    ASSERT_NE(form->FindComponent("c50"), nullptr);  // the index of the names is built
    form.reset();
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

// Records, for each removal notice it gets, whether the freed component still shows its class.
class Watcher : public Component {
public:
    using Component::Component;
    void Notification(Component* component, Operation operation) override
    {
        if (operation == Operation::Remove) seenWhole.push_back(dynamic_cast<Tracked*>(component) != nullptr);
    }
    std::vector<bool> seenWhole;
};

TEST(Ownership, RemovalNoticesArriveWhileTheFreedComponentIsWhole)
{
    // The watcher asked for a notice, owns the component, or both; Free or the owner's end frees it.
    struct Case {
        const char* name;
        bool watcherOwns;
        bool freedByOwner;
    };
    for (const Case& c : {Case{"watched, freed", false, false}, Case{"watched, its owner freed", false, true},
                          Case{"owned by the watcher, freed", true, false}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> freed;
        Owned<Watcher> watcher(new Watcher(nullptr));
        Owned<Component> owner(new Component(nullptr));
        auto* tracked = new Tracked(c.watcherOwns ? watcher.get() : owner.get(), freed, "t");
        if (!c.watcherOwns) watcher->FreeNotification(tracked);
        if (c.freedByOwner)
            owner.reset();
        else
            Free(tracked);
        EXPECT_EQ(freed, std::vector<std::string>{"t"});
        EXPECT_EQ(watcher->seenWhole, std::vector<bool>{true});
    }
}

struct Probe : Form {
    using Form::Form;
    Form** global = nullptr;
    void BeforeDestruction() override
    {
        seen = *global == nullptr;
        Form::BeforeDestruction();
    }
    static inline bool seen = false;
};

TEST(Ownership, FreeAndNilClearsTheGlobalBeforeTheObjectGoes)
{
    Form* global = nullptr;
    auto* probe = Create<Probe>(nullptr);
    global = probe;
    probe->global = &global;
    FreeAndNil(global);
    EXPECT_EQ(global, nullptr);
    EXPECT_TRUE(Probe::seen);
}

class Shown : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.reset(new Form(nullptr));
        form->SetName("F");
        for (auto* e : {&a, &b, &c}) {
            *e = new Edit(form.get());
            (*e)->SetParent(form.get());
        }
        a->SetName("A");
        b->SetName("B");
        c->SetName("C");
    }
    ScriptedUser user;
    ScopedUser scope{user};
    Owned<Form> form;
    Edit *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(Shown, AnExitHandlerThatTakesTheFocusBackKeepsIt)
{
    std::string log;
    a->OnExit = [&](Component*) {
        log += "exitA;";
        if (a->Text().empty()) a->SetFocus();  // a refused value: stay
    };
    b->OnEnter = [&](Component*) { log += "enterB;"; };
    form->Show();
    EXPECT_EQ(form->ActiveControl(), a);
    b->SetFocus();
    EXPECT_EQ(form->ActiveControl(), a);
    a->SetText("1");
    b->SetFocus();
    EXPECT_EQ(form->ActiveControl(), b);
    EXPECT_EQ(log, "exitA;exitA;enterB;");
}

// When a message box, a file dialog or a modal form closes, the desktop gives the focus back to
// the control that had it as a focus entry: an edit selects its whole text, so that what is
// typed next replaces it, as after Tab.
TEST_F(Shown, TheFocusComingBackFromABoxOrDialogEntersTheControlAgainSelectingItsText)
{
    std::string log;
    a->OnEnter = [&](Component*) { log += "enterA;"; };
    form->Show();
    const auto typedAndLeftAtItsEnd = [&] {
        a->SetText("");
        input::Type(*a, "errada");
        ASSERT_EQ(a->SelLength(), 0);
        log.clear();
    };
    typedAndLeftAtItsEnd();
    user.ExpectBox("Senha e usuário não combinam !", mrOk);
    MessageDlg("Senha e usuário não combinam !", mtError, mbOK);
    EXPECT_EQ(log, "enterA;");
    EXPECT_EQ(a->SelText(), "errada");
    input::Type(*a, "certa");
    EXPECT_EQ(a->Text(), "certa") << "the next keys replace the refused text";

    typedAndLeftAtItsEnd();
    user.ExpectFileDialog(std::nullopt);
    OpenDialog(nullptr).Execute();
    EXPECT_EQ(log, "enterA;");
    EXPECT_EQ(a->SelText(), "errada");

    typedAndLeftAtItsEnd();
    Owned<Form> dialog(new Form(nullptr));
    dialog->SetName("D");
    user.CloseForm("D");
    dialog->ShowModal();
    EXPECT_EQ(log, "enterA;");
    EXPECT_EQ(a->SelText(), "errada");
    EXPECT_EQ(form->ActiveControl(), a);
}

// An exit handler that refuses the value with a box and keeps the focus: the control is entered
// once more, its text selected, and the move does not happen. A box from a control's own entry
// does not enter it again (no box after box).
TEST_F(Shown, ARefusalOnLeavingSelectsTheTextKeptAndABoxOnEntryComesOnce)
{
    std::string log;
    a->OnEnter = [&](Component*) { log += "enterA;"; };
    a->OnExit = [&](Component*) {
        log += "exitA;";
        if (a->Text() == "0") {
            MessageDlg("Valor inválido", mtError, mbOK);
            a->SetFocus();
        }
    };
    c->OnEnter = [&](Component*) {
        log += "enterC;";
        MessageDlg("Atenção", mtInformation, mbOK);
    };
    form->Show();
    input::Type(*a, "0");
    log.clear();
    user.ExpectBox("Valor inválido", mrOk);
    input::Key(*a, VK_TAB);
    EXPECT_EQ(form->ActiveControl(), a);
    EXPECT_EQ(log, "exitA;enterA;");
    EXPECT_EQ(a->SelText(), "0");
    input::Type(*a, "5");
    EXPECT_EQ(a->Text(), "5");
    log.clear();
    user.ExpectBox("Atenção", mrOk);
    input::Focus(*c);
    user.Verify();
    EXPECT_EQ(log, "exitA;enterC;");
    EXPECT_EQ(form->ActiveControl(), c);
}

TEST_F(Shown, SelectNextSkipsHiddenDisabledAndNonTabStopControlsAndWraps)
{
    b->SetEnabled(false);
    form->Show();
    form->SelectNext(a, true, true);
    EXPECT_EQ(form->ActiveControl(), c);
    form->SelectNext(c, true, true);
    EXPECT_EQ(form->ActiveControl(), a);
    form->SelectNext(a, false, true);
    EXPECT_EQ(form->ActiveControl(), c);
    EXPECT_THROW(b->SetFocus(), EInvalidOperation);
}

TEST_F(Shown, ModelessCloseWithFreeReleasesTheFormAfterTheAction)
{
    form->OnClose = [](Component*, CloseAction& action) { action = CloseAction::Free; };
    form->Show();
    Form* raw = form.release();
    user.CloseForm("F");
    user.RunPending();
    EXPECT_FALSE(TheScreen().Exists(raw));
}

TEST_F(Shown, CloseQueryCanKeepAModalFormOpen)
{
    int asked = 0;
    form->OnCloseQuery = [&](Component*, bool& canClose) { canClose = ++asked > 1; };
    user.CloseForm().CloseForm();
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
}

// A close query that tells the user why and ends with the silent abort refuses the close like
// one that only says no: the modal form stays open for the next try.
TEST_F(Shown, ACloseQueryThatAbortsKeepsAModalFormOpen)
{
    int asked = 0;
    form->OnCloseQuery = [&](Component*, bool& canClose) {
        canClose = ++asked > 1;
        if (!canClose) vorda::app::Abort();
    };
    bool stillShown = false;
    user.CloseForm().Do("sees the form still open", [&](Form& f) { stillShown = f.Showing(); }).CloseForm();
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(stillShown);
}

TEST_F(Shown, KeyPreviewSeesKeysFirstAndCanSwallowThem)
{
    std::string seen;
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](Component* sender, Word& key, ShiftState) {
        seen += sender == form.get() ? "form:" : "?:";
        if (key == VK_F3) key = 0;
    };
    a->OnKeyDown = [&](Component*, Word& key, ShiftState) { seen += std::to_string(key) + ";"; };
    form->Show();
    input::Key(*a, VK_F3);
    input::Key(*a, VK_F4);
    EXPECT_EQ(seen, "form:form:115;");
}

TEST(Controls, ComboChoiceRunsTheUsersEventsAndCodeRunsNone)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    auto* combo = new ComboBox(form.get());
    combo->SetParent(form.get());
    combo->SetStyle(ComboStyle::DropDownList);
    combo->Items().Add("Iniciado");
    combo->Items().Add("Contendo");
    std::string log;
    combo->OnChange = [&](Component*) { log += "change;"; };
    combo->OnCloseUp = [&](Component*) { log += "closeup(" + combo->Text() + ");"; };
    combo->SetItemIndex(0);
    EXPECT_EQ(log, "");
    EXPECT_EQ(combo->Text(), "Iniciado");
    form->Show();
    input::Choose(*combo, 1);
    EXPECT_EQ(log, "change;closeup(Contendo);");
    combo->Items().Clear();
    EXPECT_EQ(combo->ItemIndex(), -1);
}

TEST(Controls, CheckAndRadioButtonsRunOnClickOnEveryChange)
{
    Owned<Form> form(new Form(nullptr));
    auto* check = new CheckBox(form.get());
    int clicks = 0;
    check->OnClick = [&](Component*) { ++clicks; };
    check->SetChecked(true);
    check->SetChecked(true);
    check->SetChecked(false);
    EXPECT_EQ(clicks, 2);
    auto* panel = new Panel(form.get());
    panel->SetParent(form.get());
    RadioButton* radios[3];
    for (auto*& r : radios) {
        r = new RadioButton(form.get());
        r->SetParent(panel);
    }
    radios[0]->SetChecked(true);
    radios[2]->SetChecked(true);
    EXPECT_FALSE(radios[0]->Checked());
    EXPECT_TRUE(radios[2]->Checked());
}

TEST(Controls, PagesWithHiddenTabsCanBeShownByCodeButNotChosenByTheUser)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    auto* pages = new PageControl(form.get());
    pages->SetParent(form.get());
    TabSheet* sheets[2];
    for (auto*& s : sheets) {
        s = new TabSheet(form.get());
        s->SetPageControl(pages);
    }
    auto* edit = new Edit(form.get());
    edit->SetParent(sheets[1]);
    sheets[1]->SetTabVisible(false);
    std::string log;
    sheets[1]->OnShow = [&](Component*) { log += "show1;"; };
    pages->OnChange = [&](Component*) { log += "change;"; };
    form->Show();
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_FALSE(edit->Showing());
    EXPECT_THROW(input::SelectTab(*pages, *sheets[1]), ScriptFailure);
    pages->SetActivePage(sheets[1]);
    EXPECT_TRUE(edit->Showing());
    EXPECT_EQ(log, "show1;");
    input::SelectTab(*pages, *sheets[0]);
    EXPECT_EQ(log, "show1;change;");
}

// Ctrl+Tab and Ctrl+Shift+Tab turn the outermost page control that holds the focus to its next
// (previous) page whose tab shows, round the end, as a click on the tab: OnChanging may refuse.
// The focus on the page that leaves goes to the page control; where no page control holds the
// focus, Ctrl+Tab does nothing and Tab still moves it.
TEST(Controls, CtrlTabTurnsThePagesAroundTheFocus)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    auto* outside = new Edit(form.get());
    outside->SetParent(form.get());
    auto* pages = new PageControl(form.get());
    pages->SetParent(form.get());
    TabSheet* sheets[3];
    for (auto*& s : sheets) {
        s = new TabSheet(form.get());
        s->SetPageControl(pages);
    }
    sheets[1]->SetTabVisible(false);
    auto* inner = new PageControl(form.get());
    inner->SetParent(sheets[0]);
    auto* innerSheet = new TabSheet(form.get());
    innerSheet->SetPageControl(inner);
    new TabSheet(form.get());
    auto* edit = new Edit(form.get());
    edit->SetParent(innerSheet);
    std::string log;
    bool allow = true;
    pages->OnChanging = [&](Component*, bool& allowChange) { allowChange = allow; };
    pages->OnChange = [&](Component*) { log += "change" + std::to_string(pages->ActivePageIndex()) + ";"; };
    form->Show();
    const ShiftState ctrl{.ctrl = true}, ctrlShift{.shift = true, .ctrl = true};

    edit->SetFocus();
    input::Key(*edit, VK_TAB, ctrl);
    EXPECT_EQ(pages->ActivePage(), sheets[2]) << "the outermost pages, past the hidden tab";
    EXPECT_EQ(inner->ActivePage(), innerSheet);
    EXPECT_EQ(form->ActiveControl(), pages) << "the focus leaves the page that went";
    input::Key(*pages, VK_TAB, ctrl);
    EXPECT_EQ(pages->ActivePage(), sheets[0]) << "round the end";
    input::Key(*pages, VK_TAB, ctrlShift);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(log, "change2;change0;change2;");
    allow = false;
    input::Key(*pages, VK_TAB, ctrl);
    EXPECT_EQ(pages->ActivePage(), sheets[2]) << "refused by OnChanging";

    allow = true;
    outside->SetFocus();
    input::Key(*outside, VK_TAB, ctrl);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    input::Key(*outside, VK_TAB);
    EXPECT_EQ(form->ActiveControl(), pages);
}

// A control on the page that leaves whose exit handler keeps the focus keeps its page too.
TEST(Controls, CtrlTabLeavesThePageAloneWhenTheFocusMayNotLeaveIt)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    auto* pages = new PageControl(form.get());
    pages->SetParent(form.get());
    TabSheet* sheets[2];
    for (auto*& s : sheets) {
        s = new TabSheet(form.get());
        s->SetPageControl(pages);
    }
    auto* edit = new Edit(form.get());
    edit->SetParent(sheets[0]);
    edit->OnExit = [edit](Component*) { edit->SetFocus(); };
    form->Show();
    edit->SetFocus();
    input::Key(*edit, VK_TAB, {.ctrl = true});
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(form->ActiveControl(), edit);
}

TEST(Controls, EditTypingHonoursCaseLengthPasswordAndReadOnly)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    auto* edit = new Edit(form.get());
    edit->SetParent(form.get());
    form->Show();
    edit->SetCharCase(CharCase::Upper);
    edit->SetMaxLength(5);
    input::Type(*edit, "ação-xyz");
    EXPECT_EQ(edit->Text(), "AÇÃO-");
    edit->SetPasswordChar(U'*');
    EXPECT_EQ(edit->DisplayText(), "*****");
    input::Key(*edit, VK_BACK);
    EXPECT_EQ(edit->Text(), "AÇÃO");
    edit->SetReadOnly(true);
    input::Type(*edit, "z");
    EXPECT_EQ(edit->Text(), "AÇÃO");
}

// Ctrl+A selects the whole text, so that what is typed next replaces it; selecting changes nothing,
// so it works in a read-only edit too.
TEST_F(Shown, CtrlASelectsTheWholeTextForTheNextKeys)
{
    form->Show();
    input::Type(*a, "7,5");
    input::Key(*a, VK_HOME);
    input::Key(*a, 'A', {.ctrl = true});
    EXPECT_EQ(a->SelLength(), 3);
    input::Type(*a, "9");
    EXPECT_EQ(a->Text(), "9");
    a->SetReadOnly(true);
    input::Key(*a, VK_END);
    input::Key(*a, 'A', {.ctrl = true});
    EXPECT_EQ(a->SelLength(), 1);
    EXPECT_EQ(a->Text(), "9");
}

TEST(Controls, MaskedDateEditFillsPlacesAndGivesTheHostDate)
{
    ScriptedUser user;
    ScopedUser scope(user);
    Owned<Form> form(new Form(nullptr));
    auto* date = new DateEdit(form.get());
    date->SetParent(form.get());
    form->Show();
    EXPECT_EQ(date->EditText(), "__/__/____");
    EXPECT_EQ(date->Date(), 0);
    input::Type(*date, "3x1122024");
    EXPECT_EQ(user.Beeps(), 1);
    EXPECT_EQ(date->Text(), "31/12/2024");
    EXPECT_DOUBLE_EQ(date->Date(), 45657);
    date->SetDate(45658.75);
    EXPECT_EQ(date->Text(), "01/01/2025");
    date->SetText("31/02/2024");
    EXPECT_THROW(date->Date(), std::invalid_argument);
    date->SetDate(0);
    EXPECT_TRUE(date->IsEmpty());
}

TEST(Controls, MenuShortcutsClickOnlyEnabledItems)
{
    Owned<PopupMenu> menu(new PopupMenu(nullptr));
    auto* item = new MenuItem(menu.get());
    menu->Add(item);
    item->SetShortCut(ParseShortCut("Ctrl+Del"));
    int clicks = 0;
    item->OnClick = [&](Component*) { ++clicks; };
    EXPECT_TRUE(menu->IsShortCut(ParseShortCut("Ctrl+Del")));
    EXPECT_FALSE(menu->IsShortCut(ParseShortCut("Del")));
    item->SetEnabled(false);
    EXPECT_FALSE(menu->IsShortCut(ParseShortCut("Ctrl+Del")));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ShortCutText(ParseShortCut("alt+enter")), "Alt+Enter");
    EXPECT_THROW(ParseShortCut("Ctrl+Nope"), std::invalid_argument);
}

}  // namespace
