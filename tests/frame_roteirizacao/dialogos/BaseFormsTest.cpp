// The base forms of the routing library through their real controls: Enter-key navigation by
// form kind and focused control, Esc, and the bookkeeping of the form shown last.
#include <gtest/gtest.h>

#include <string>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/C_Filter.h"
#include "frame_roteirizacao/C_Form5.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

using frame_roteirizacao::TF_Single_Form5;
using frame_roteirizacao::TFilter;

// The same controls on both kinds of form, in this tab order.
constexpr std::string_view kControles = R"(
  object Tabela: MemTable
    FieldDefs = ('A:String:10' 'B:String:10' 'C:String:10')
  end
  object DS_Tabela: DataSource
    DataSet = Tabela
  end
  object Edit1: Edit
    TabOrder = 1
  end
  object Edit2: Edit
    TabOrder = 2
  end
  object Memo1: Memo
    TabOrder = 3
  end
  object DBGrid1: DBGrid
    DataSource = DS_Tabela
    TabOrder = 4
  end
  object cxGrid1: GridControl
    TabOrder = 5
    object cxGrid1View: GridTableView
      DataSource = DS_Tabela
      object cxGrid1ViewA: GridColumn
        FieldName = 'A'
      end
    end
  end
  object CheckBox1: CheckBox
    TabOrder = 6
  end
end
)";

const std::string kSingle = "inherited F_TesteSingle: TF_TesteSingle\n  Caption = 'Teste'\n" + std::string(kControles);
const std::string kFiltro = "inherited F_TesteFiltro: TF_TesteFiltro\n" + std::string(kControles);

class TF_TesteSingle : public TF_Single_Form5 {
public:
    using TF_Single_Form5::TF_Single_Form5;
    static void Publish(ui::Publisher& p) {
        TF_Single_Form5::Publish(p);
        p.Resource("TesteSingle.form", kSingle);
        p.Handler("B_SairClick", &TF_TesteSingle::B_SairClick);
    }
    // Replaces the base's exit and calls it, as the library's forms do.
    void B_SairClick(ui::Component* Sender) {
        ++saidas;
        TF_Single_Form5::B_SairClick(Sender);
    }
    int saidas = 0;
};

class TF_TesteFiltro : public TFilter {
public:
    using TFilter::TFilter;
    static void Publish(ui::Publisher& p) {
        TFilter::Publish(p);
        p.Resource("TesteFiltro.form", kFiltro);
    }
};

template <class T>
ui::Owned<T> NovoFormulario() {
    ui::Owned<T> form(ui::Create<T>(&frame_roteirizacao::Application()));
    auto& tabela = form->template Find<ui::MemTableComponent>("Tabela");
    tabela.CreateDataSet();
    for (const char* v : {"1", "2", "3"}) tabela.AppendRecord({db::Variant::String(v), db::Variant::String(v), db::Variant::String(v)});
    tabela.First();
    tabela.Next();
    return form;
}

enum class Tipo { Single, Filtro };

struct CasoEnter {
    Tipo tipo;
    const char* focado;
    int colunaInicial;      // of the data grid
    const char* focoDepois;
    int colunaDepois;       // -1: not looked at
    bool memoComNovaLinha;
};

class EnterNavigation : public ::testing::TestWithParam<CasoEnter> {
protected:
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
};

TEST_P(EnterNavigation, MovesTheFocusOrLetsTheControlHaveTheKey) {
    const CasoEnter& caso = GetParam();
    ui::Owned<ui::Form> form(caso.tipo == Tipo::Single ? ui::Owned<ui::Form>(NovoFormulario<TF_TesteSingle>().release())
                                                       : ui::Owned<ui::Form>(NovoFormulario<TF_TesteFiltro>().release()));
    form->Show();
    auto& grade = form->Find<ui::DBGrid>("DBGrid1");
    grade.SetSelectedIndex(caso.colunaInicial);
    auto& memo = form->Find<ui::Memo>("Memo1");
    memo.SetText("linha");
    memo.SetSelStart(5);
    user.Focus(caso.focado).Key(caso.focado, ui::VK_RETURN);
    user.RunPending();
    user.Verify();
    ASSERT_NE(form->ActiveControl(), nullptr);
    EXPECT_EQ(form->ActiveControl()->Name(), caso.focoDepois);
    if (caso.colunaDepois >= 0) {
        EXPECT_EQ(grade.SelectedIndex(), caso.colunaDepois);
    }
    EXPECT_EQ(grade.DataSet()->RecNo(), 2) << "Enter never moves the grid's row";
    EXPECT_EQ(memo.Text(), caso.memoComNovaLinha ? "linha\r\n" : "linha");
    EXPECT_EQ(form->Find<ui::Edit>("Edit1").Text(), "") << "nothing typed into an edit";
    EXPECT_EQ(user.Beeps(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FormKindAndFocusedControl, EnterNavigation,
    ::testing::Values(CasoEnter{Tipo::Single, "Edit1", 0, "Edit2", -1, false},
                      CasoEnter{Tipo::Single, "CheckBox1", 0, "Edit1", -1, false},
                      CasoEnter{Tipo::Single, "Memo1", 0, "Memo1", -1, true},
                      CasoEnter{Tipo::Single, "DBGrid1", 0, "DBGrid1", 1, false},
                      CasoEnter{Tipo::Single, "DBGrid1", 2, "DBGrid1", 0, false},
                      CasoEnter{Tipo::Single, "cxGrid1", 0, "cxGrid1", -1, false},
                      CasoEnter{Tipo::Filtro, "Edit1", 0, "Edit2", -1, false},
                      CasoEnter{Tipo::Filtro, "Memo1", 0, "Memo1", -1, true},
                      CasoEnter{Tipo::Filtro, "DBGrid1", 2, "DBGrid1", 0, false},
                      CasoEnter{Tipo::Filtro, "cxGrid1", 0, "CheckBox1", -1, false}),
    [](const ::testing::TestParamInfo<CasoEnter>& caso) {
        return std::string(caso.param.tipo == Tipo::Single ? "Single_" : "Filtro_") + caso.param.focado + "_col" +
               std::to_string(caso.param.colunaInicial);
    });

class BaseForms : public ::testing::Test {
protected:
    ui::ScriptedUser user;
    ui::ScopedUser scope{user};
};

TEST_F(BaseForms, EscClosesASingleFormThroughItsExitButton) {
    auto form = NovoFormulario<TF_TesteSingle>();
    user.Type("Edit1", "abc").Key("Edit1", ui::VK_ESCAPE);
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    user.Verify();
    EXPECT_EQ(form->saidas, 1) << "Esc clicks B_Sair, whatever the descendant made of it";
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(form->Find<ui::Edit>("Edit1").Text(), "abc");
}

TEST_F(BaseForms, EscDoesNothingInAFilterForm) {
    auto form = NovoFormulario<TF_TesteFiltro>();
    user.Focus("Edit1")
        .Key("Edit1", ui::VK_ESCAPE)
        .Do("still open", [](ui::Form& f) { EXPECT_TRUE(f.Visible()); })
        .Click("B_OK");
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    user.Verify();
}

TEST_F(BaseForms, TheFormShownLastIsKeptUntilABaseFormIsDestroyed) {
    frame_roteirizacao::FormularioCriado = false;
    frame_roteirizacao::NomeFormularioAtual.clear();
    auto primeiro = NovoFormulario<TF_TesteSingle>();
    EXPECT_TRUE(frame_roteirizacao::FormularioCriado);
    primeiro->Show();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_TesteSingle");
    auto segundo = NovoFormulario<TF_TesteFiltro>();
    segundo->SetName("F_Outro");
    segundo->Show();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_TesteSingle") << "a filter form keeps no bookkeeping";
    ui::Owned<TF_TesteSingle> terceiro(ui::Create<TF_TesteSingle>(&frame_roteirizacao::Application()));
    terceiro->SetName("F_Terceiro");
    terceiro->Show();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "F_Terceiro");
    terceiro.reset();
    EXPECT_EQ(frame_roteirizacao::NomeFormularioAtual, "") << "emptied although another base form is open";
    EXPECT_TRUE(primeiro->Visible());
}

TEST_F(BaseForms, TheSharedLayoutOfTheBaseForms) {
    auto single = NovoFormulario<TF_TesteSingle>();
    EXPECT_EQ(single->Caption(), "Teste");
    EXPECT_TRUE(single->KeyPreview());
    EXPECT_EQ(single->Find<ui::Panel>("Panel_ToolBar").Height(), 37);
    EXPECT_EQ(single->Find<ui::Panel>("Panel_ToolBar").GetColor(), ui::colors::White);
    EXPECT_EQ(single->Find<ui::ToolBar>("ToolBar1").ButtonWidth(), 70);
    EXPECT_EQ(single->B_Sair->Caption(), "&Sair");
    EXPECT_EQ(single->B_Sair->Hint(), "Fechar a tela");
    EXPECT_EQ(single->B_Sair->Parent()->Name(), "ToolBar1");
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
