/*
 * Checks how a form is built from resource text: the tree of components, their properties, and the
 * handlers and fields bound by name. A base form and a descendant each publish a resource and a
 * table of names; Create applies them, and the tests inspect the result or fire events and read
 * the shared log. Faulty resources are fed through the same reader by hand, one at a time, and
 * must fail with a telling message. The last test looks at the parser alone, without building
 * components.
 */
#include <gtest/gtest.h>

#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Resource.h"
#include "platform/ui/StdControls.h"

using namespace vorda::ui;

namespace {

// Edit1 names PopupMenu1 before that object is declared, so references can be resolved only once
// the whole tree exists. TabOrder also runs against the order of declaration, which the tab order
// test depends on.
constexpr std::string_view kBase = R"(
object F_Base: TF_Base
  Caption = 'Base ' + 'form'
  KeyPreview = True
  OnShow = FormShow
  object Panel_ToolBar: Panel
    Align = alTop
    Height = 37
    Color = clWhite
    object B_Sair: SpeedButton
      Caption = '&Sair'
      Hint = 'Fechar a tela'
      Font.Color = clNavy
      Font.Style = [fsBold]
      OnClick = B_SairClick
    end
  end
  object Edit1: Edit
    CharCase = ecUpperCase
    TabOrder = 1
    PopupMenu = PopupMenu1
  end
  object Edit2: Edit
    TabOrder = 0
  end
  object PopupMenu1: PopupMenu
    object Sair1: MenuItem
      Caption = '&Sair'
      ShortCut = 'Esc'
      OnClick = Sair1Click
    end
  end
end
)";

// Each handler appends its own mark to log, so one string comparison checks both which handlers
// ran and their order.
class TF_Base : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        p.Resource("C_Base.form", kBase);
        p.Handler("FormShow", &TF_Base::FormShow);
        p.Handler("B_SairClick", &TF_Base::B_SairClick);
        p.Handler("Sair1Click", &TF_Base::Sair1Click);
        p.Field("B_Sair", &TF_Base::B_Sair);
        p.Field("Edit1", &TF_Base::Edit1);
    }
    void FormShow(Component*) { log += "base-show;"; }
    void B_SairClick(Component*) { log += "sair;"; }
    // Goes through the button rather than calling B_SairClick, so it needs B_Sair bound and leaves
    // the same "sair;" mark.
    void Sair1Click(Component*) { B_Sair->Click(); }

    // Both pointers are null until the resource is read and the published fields are bound.
    SpeedButton* B_Sair = nullptr;
    Edit* Edit1 = nullptr;
    std::string log;
};

// Lines marked inherited alter components that the base resource created, while object adds a new
// one. B_Novo binds B_SairClick, a handler published by the base class.
constexpr std::string_view kDerived = R"(
inherited F_Derived: TF_Derived
  Caption = 'Derived'
  inherited B_Sair
    Caption = '&Fechar'
  end
  inherited Edit2
    OnChange = Edit2Change
  end
  inherited Sair1
    OnClick = nil
  end
  object B_Novo: Button
    Caption = '&Novo'
    OnClick = B_SairClick
  end
end
)";

// Adds a handler of its own and redefines FormShow, which is not virtual; the published name
// decides which version an event reaches.
class TF_Derived : public TF_Base {
public:
    using TF_Base::TF_Base;
    static void Publish(Publisher& p)
    {
        // The base publishes first, so its resource comes before the changes to it, and the
        // FormShow registered below takes the place of the base's entry.
        TF_Base::Publish(p);
        p.Resource("U_Derived.form", kDerived);
        p.Handler("FormShow", &TF_Derived::FormShow);
        p.Handler("Edit2Change", &TF_Derived::Edit2Change);
    }
    // Replaces the base's handler of the same name and calls it explicitly.
    void FormShow(Component* sender)
    {
        // Written before the base call, so the log reads "derived-show;base-show;".
        log += "derived-show;";
        TF_Base::FormShow(sender);
    }
    void Edit2Change(Component*) { log += "change;"; }
};

TEST(FormResource, BuildsTheTreeAndBindsHandlersAndFieldsByName)
{
    Owned<TF_Base> form(Create<TF_Base>(nullptr));
    EXPECT_EQ(form->Name(), "F_Base");
    EXPECT_EQ(form->ClassName(), "TF_Base");
    // The caption is given as two texts joined by '+'.
    EXPECT_EQ(form->Caption(), "Base form");
    EXPECT_TRUE(form->KeyPreview());
    ASSERT_NE(form->B_Sair, nullptr);
    auto& toolbar = form->Find<Panel>("Panel_ToolBar");
    EXPECT_EQ(form->B_Sair->Parent(), &toolbar);
    EXPECT_EQ(toolbar.GetAlign(), Align::Top);
    EXPECT_EQ(toolbar.Height(), 37);
    EXPECT_EQ(toolbar.GetColor(), colors::White);
    EXPECT_EQ(form->B_Sair->FontColor(), colors::Navy);
    EXPECT_TRUE(form->B_Sair->FontStyle().bold);
    EXPECT_EQ(form->Edit1->GetCharCase(), CharCase::Upper);
    // Confirms that the forward reference from Edit1 ended at the very menu object of this form.
    EXPECT_EQ(form->Edit1->GetPopupMenu(), &form->Find<PopupMenu>("PopupMenu1"));
    auto& sair = form->Find<MenuItem>("Sair1");
    EXPECT_EQ(sair.GetShortCut(), ParseShortCut("Esc"));
    EXPECT_EQ(sair.ParentList(), &form->Find<PopupMenu>("PopupMenu1"));
    // Tab order follows TabOrder, not the order of creation.
    const auto tabs = form->TabOrderList();
    // The three are the form's direct visual children. The button inside the panel and the popup
    // menu are not in the list.
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0], &form->Find<Edit>("Edit2"));
    EXPECT_EQ(tabs[1], &toolbar);
    EXPECT_EQ(tabs[2], form->Edit1);

    // The click runs Sair1Click, which clicks B_Sair, whose handler writes the single mark.
    sair.Click();
    EXPECT_EQ(form->log, "sair;");
    // The non-visual menu belongs to the form without a parent; the tree lists every component.
    const std::string listing = DescribeTree(*form);
    EXPECT_NE(listing.find("B_Sair: SpeedButton in Panel_ToolBar Visible=True Enabled=True Caption='&Sair'"),
              std::string::npos)
        << listing;
}

TEST(FormResource, ASecondInstanceUnderTheSameOwnerGetsAnUnusedName)
{
    // Names have to differ within one owner, so both forms are created under the same one; the
    // second gets the suffix "_1".
    Owned<Component> owner(new Component(nullptr));
    auto* first = Create<TF_Base>(owner.get());
    auto* second = Create<TF_Base>(owner.get());
    EXPECT_EQ(first->Name(), "F_Base");
    EXPECT_EQ(second->Name(), "F_Base_1");
}

TEST(FormResource, DescendantInheritsChangesAndOverridesTheAncestorsResource)
{
    Owned<TF_Derived> form(Create<TF_Derived>(nullptr));
    EXPECT_EQ(form->ClassName(), "TF_Derived");
    EXPECT_EQ(form->Name(), "F_Derived");
    EXPECT_EQ(form->Caption(), "Derived");
    EXPECT_EQ(form->B_Sair->Caption(), "&Fechar");
    EXPECT_EQ(form->B_Sair->Hint(), "Fechar a tela");  // untouched ancestor property
    auto& novo = form->Find<Button>("B_Novo");
    novo.Click();
    form->Find<Edit>("Edit2").SetText("x");
    // B_Novo's click reached the base handler, and setting the text from code fired Edit2's
    // OnChange.
    EXPECT_EQ(form->log, "sair;change;");
    // The ancestor's binding of OnShow reaches the descendant's handler of the same name.
    form->OnShow(form.get());
    EXPECT_EQ(form->log, "sair;change;derived-show;base-show;");
    EXPECT_FALSE(form->Find<MenuItem>("Sair1").OnClick);  // removed with nil
}

// Resources that must be refused, each with the text its failure has to carry.
std::string_view g_caseText;
// Build takes a plain function, so the case's text travels through g_caseText, which must be set
// before the table is built. The one published field, Edit1, makes a resource without a matching
// Edit1 fail.
void PublishCase(Publisher& p)
{
    p.Resource("Case.form", g_caseText);
    p.Handler("Good", &TF_Base::B_SairClick);
    // Declared for TF_Derived while the test builds a TF_Base, so binding it has to be refused
    // although its name is known.
    p.DataHandler<TF_Derived, Component*>("OfDerived", [](TF_Derived&, Component*) {});
    p.Field("Edit1", &TF_Base::Edit1);
}

TEST(FormResource, FaultsFailLoudlyWithTheResourceAndLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"object F: T\n object Edit1: Edit\n  OnChange = Goood\n end\nend",
         "Case.form:3: unknown handler 'Goood' bound to Edit1.OnChange"},
        {"object F: T\n object Edit1: Edit\n  OnKeyPress = Good\n end\nend", "has the signature"},
        {"object F: T\n object Edit1: Edit\n  OnChange = OfDerived\n end\nend",
         "published handler 'OfDerived' belongs to a"},
        {"object F: T\n object Edit1: Edit\n  Colour = clRed\n end\nend",
         "Case.form:3: class Edit has no property 'Colour'"},
        {"object F: T\n object Edit1: Edti\n end\nend", "Case.form:2: unknown class 'Edti'"},
        {"object F: T\n object Edit1: Edit\n  Align = alMiddle\n end\nend",
         "Case.form:3: Edit1.Align: unknown value 'alMiddle'"},
        {"object F: T\n object Edit1: Edit\n  PopupMenu = Missing\n end\nend", "refers to 'Missing'"},
        {"object F: T\n object Edit2: Edit\n end\nend", "publishes the field 'Edit1'"},
        {"object F: T\n object Edit1: Label\n end\nend", "published field 'Edit1' expects"},
        {"object F: T\n object Edit1: Edit\n  Caption = 'open\n end\nend", "Case.form:3: unterminated text"},
        {"object F: T\n object Edit1: Edit\n end\n", "has no 'end'"},
        {"inherited F: T\nend", "must start with 'object'"},
        {"object F: T\n inherited Nobody\n end\nend", "does not exist in the ancestor"},
        {"object F: T\n object Edit1: Edit\n end\n object Edit1: Edit\n end\nend", "already exists"},
        {"object F: T\n object M: MenuItem\n  object E: Edit\n  end\n end\nend", "cannot hold"},
    };
    for (const Case& c : cases) {
        // Set before Build, since PublishCase reads it while the table is being made.
        g_caseText = c.text;
        const HandlerTable table = HandlerTable::Build(&PublishCase);
        // Made with new instead of Create, so the resource is read just once, below, with this
        // case's table.
        Owned<TF_Base> form(new TF_Base(nullptr));
        try {
            ReadResources(*form, table);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EResourceError& e) {
            // A fault may surface as a resource error or as a component error; the same text check
            // serves both, and another exception type fails the test.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        } catch (const EComponentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(FormResource, ValuesOfEveryKindParse)
{
    const auto tree = ParseResource("V.form", R"(
object F: T
  A = 'it''s'#13#10'x'   // a comment
  B = -12
  C = $FF
  D = ('one' 'two'
       'three')
  E = [fsBold, fsItalic]
  F.G = clNavy
end)");
    // Asserted because the checks below index into the list.
    ASSERT_EQ(tree.properties.size(), 6u);
    // A doubled quote gives one quote, #13#10 gives a carriage return and line feed, and the
    // trailing comment is dropped.
    EXPECT_EQ(tree.properties[0].value.text, "it's\r\nx");
    EXPECT_EQ(tree.properties[1].value.number, -12);
    EXPECT_EQ(tree.properties[2].value.number, 255);
    EXPECT_EQ(tree.properties[3].value.items.size(), 3u);
    EXPECT_EQ(tree.properties[4].value.items[1].text, "fsItalic");
    // A dotted name stays one path, not a nested object.
    EXPECT_EQ(tree.properties[5].path, "F.G");
    EXPECT_EQ(tree.properties[5].line, 9);
}

}  // namespace
