// What a control shows it takes back: a formatted number's cell opens its editor on the number's
// edit text and takes the text it shows too; an hour or a date is complete or refused, never
// completed by a guess, when its box is left and when its record is posted.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::ui;

namespace {

constexpr std::string_view kFaixas = R"(
object F_Faixas: TF_Faixas
  object T_Faixas: MemTable
    FieldDefs = ('VALOR:Float' 'HORA:String:5' 'INICIO:DateTime')
  end
  object DS_Faixas: DataSource
    DataSet = T_Faixas
  end
  object gridFaixas: GridControl
    object tvFaixas: GridTableView
      DataSource = DS_Faixas
      object colValor: GridColumn
        Caption = 'Valor Final'
        FieldName = 'VALOR'
      end
      object colHora: GridColumn
        Caption = 'Até Horário'
        FieldName = 'HORA'
        EditMask = '!90:00;1;_'
      end
    end
  end
  object gridValores: DBGrid
    DataSource = DS_Faixas
  end
  object VG: DBVerticalGrid
    DataSource = DS_Faixas
    object VG_VALOR: VerticalGridRow
      Caption = 'Valor da pauta'
      FieldName = 'VALOR'
      Editor = reCurrencyEdit
      DisplayFormat = ',0.00'
    end
    object VG_CORTE: VerticalGridRow
      Caption = 'Hora do corte'
      FieldName = 'INICIO'
      Editor = reTimeEdit
    end
  end
  object lblHora: Label
    Caption = 'Horário Execução'
    Left = 8
    Top = 204
  end
  object edtHora: DBEdit
    DataSource = DS_Faixas
    DataField = 'HORA'
    Left = 190
    Top = 200
    Width = 60
    EditMask = '!90:00;1;_'
  end
  object lblHoraAvulsa: Label
    Caption = 'Hora Inicial'
    Left = 8
    Top = 234
  end
  object edtHoraAvulsa: TimeEdit
    Left = 190
    Top = 230
    Width = 60
  end
  object lblInicio: Label
    Caption = 'Início'
    Left = 8
    Top = 264
  end
  object edtInicio: DBDateEdit
    DataSource = DS_Faixas
    DataField = 'INICIO'
    Left = 190
    Top = 260
    Width = 100
  end
  object edtNome: Edit
    Left = 190
    Top = 300
    Width = 100
  end
end
)";

class TF_Faixas : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        p.Resource("U_Faixas.form", kFaixas);
        p.Field("T_Faixas", &TF_Faixas::T_Faixas);
    }
    db::DataSet* T_Faixas = nullptr;
};

class TextoDeEdicao : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = Create<TF_Faixas>(&application);
        form->T_Faixas->Open();
        form->T_Faixas->FieldByName("VALOR").DisplayFormat = "##,###,##0.00";
        form->T_Faixas->AppendRecord(
            {db::Variant::Double(50000), db::Variant::String("10:00"), db::Variant::DateTime(46009)});
        form->Show();
    }
    db::Field& F(const char* name) const { return form->T_Faixas->FieldByName(name); }
    GridTableView& View() const { return form->Find<GridTableView>("tvFaixas"); }
    GridColumn& Column(const char* name) const { return form->Find<GridColumn>(name); }

    ScriptedUser user;
    ScopedUser scope{user};
    app::Application application;
    TF_Faixas* form = nullptr;
};

// A cell shows the value grouped; its editor opens on the number alone, which left as it is
// stores the value unchanged; the text as the cell shows it is taken too, and a separator out of
// its place is refused, never read as some other number.
TEST_F(TextoDeEdicao, AFormattedNumberOpensOnItsEditTextAndTakesItsShownTextToo)
{
    EXPECT_EQ(View().CellText(0, Column("colValor")), "50.000,00");
    const std::string aberto = View().CellEditText(0, Column("colValor"));
    EXPECT_EQ(aberto, "50000");
    user.EditCell("gridFaixas", 0, "colValor", aberto).RunPending();
    user.Verify();
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 50000);

    auto& dados = form->Find<DBGrid>("gridValores");
    EXPECT_EQ(dados.CellText(0, 0), "50.000,00");
    EXPECT_EQ(dados.CellEditText(0, 0), "50000");
    auto& pauta = form->Find<VerticalGridRow>("VG_VALOR");
    EXPECT_EQ(pauta.DisplayText(), "50.000,00");
    EXPECT_EQ(pauta.EditText(), "50000");

    const std::pair<std::function<void()>, double> aceitos[] = {
        {[&] { user.EditCell("gridFaixas", 0, "colValor", "60.000,00"); }, 60000},
        {[&] { user.EditCell("gridFaixas", 0, "colValor", "10.000,01"); }, 10000.01},
        {[&] { user.EditCell("gridValores", 0, "VALOR", "1.234.567,50"); }, 1234567.5},
        {[&] { user.EditRow("VG_VALOR", "2.500,75"); }, 2500.75},
        {[&] { user.EditRow("VG_VALOR", pauta.EditText()); }, 2500.75},
    };
    for (const auto& [digita, valor] : aceitos) {
        digita();
        user.RunPending();
        user.Verify();
        EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), valor);
        if (form->T_Faixas->State() != db::DataSetState::Browse) form->T_Faixas->Post();
    }

    user.ExpectBox("\"Valor Final\" não aceita '1.00': digite apenas números, como 7,5.", mrOk)
        .EditCell("gridFaixas", 0, "colValor", "1.00")
        .RunPending();
    user.Verify();
    if (form->T_Faixas->State() != db::DataSetState::Browse) form->T_Faixas->Cancel();
    EXPECT_DOUBLE_EQ(F("VALOR").AsFloat(), 2500.75);
}

// An hour whose required digits are not all typed is refused when the box is left, naming it,
// with the form's own message first where it has one; the focus stays and the field keeps its
// value. The optional first digit left blank still reads as 0, a blank box stays blank, and the
// separators typed as the box shows them are no refused keys.
TEST_F(TextoDeEdicao, AnUnfinishedHourOrDateIsRefusedWhenTheBoxIsLeft)
{
    form->Find<MaskEdit>("edtHoraAvulsa").SetRefusalNote("Atenção! Hora Inválida. Por favor verifique.");
    struct Caso {
        const char* edicao;
        const char* digitado;
        const char* caixa;
    };
    const Caso casos[] = {
        {"edtHora", "1",
         "\"Horário Execução\" não aceita 1_:__: falta digitar parte da hora (hh:mm, de 00:00 a 23:59)."},
        {"edtHora", "123",
         "\"Horário Execução\" não aceita 12:3_: falta digitar parte da hora (hh:mm, de 00:00 a 23:59)."},
        {"edtHoraAvulsa", "1",
         "Atenção! Hora Inválida. Por favor verifique.\n\"Hora Inicial\" não aceita 1_:__: falta digitar parte da "
         "hora (hh:mm, de 00:00 a 23:59)."},
        {"edtInicio", "1712",
         "\"Início\" não aceita 17/12/____: falta digitar parte da data (dia/mês/ano, dd/mm/aaaa)."},
        {"edtHora", "1_:30", nullptr},  // no key for a blank: "1" then "30" into the minutes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.edicao) + " \"" + c.digitado + "\"");
        auto& edicao = form->Find<MaskEdit>(c.edicao);
        user.Focus(c.edicao).RunPending();
        edicao.SelectAll();
        if (c.caixa) user.ExpectBox(c.caixa, mrOk);
        user.Type(c.edicao, c.digitado).Key(c.edicao, VK_TAB).RunPending();
        user.Verify();
        if (!c.caixa) continue;
        EXPECT_EQ(form->ActiveControl(), &edicao) << "the focus stays";
        EXPECT_EQ(F("HORA").AsString(), "10:00");
        EXPECT_DOUBLE_EQ(F("INICIO").AsFloat(), 46009);
        // Esc gives a data-aware edit its field's value back; the others are emptied.
        if (dynamic_cast<DBEdit*>(&edicao))
            user.Key(c.edicao, VK_ESCAPE).RunPending();
        else
            edicao.SetText({});
        user.Focus("edtNome").RunPending();
    }
    user.Verify();
    // "1_:30" reached the minutes as "1:30" would: the first digit blank, read as 0.
    EXPECT_EQ(form->Find<MaskEdit>("edtHora").EditText(), "_1:30");
    EXPECT_EQ(user.Beeps(), 1) << "the one key the hour did not take: '_'";

    const std::pair<const char*, const char*> completos[] = {
        {"edtHora", "1:30"}, {"edtHora", "10:30"}, {"edtHoraAvulsa", "23:59"}, {"edtInicio", "18/12/2026"}};
    for (const auto& [edicao, digitado] : completos) {
        SCOPED_TRACE(edicao);
        user.Focus(edicao).RunPending();
        form->Find<MaskEdit>(edicao).SelectAll();
        user.Type(edicao, digitado).Key(edicao, VK_TAB).RunPending();
        user.Verify();
    }
    EXPECT_EQ(user.Beeps(), 1) << "a separator typed where the box shows it is no refused key";
    EXPECT_EQ(F("HORA").AsString(), "10:30");
    EXPECT_EQ(form->Find<TimeEdit>("edtHoraAvulsa").Time().value_or(-1) * 1440, 23 * 60 + 59);
    EXPECT_EQ(form->Find<DateEdit>("edtInicio").Text(), "18/12/2026");

    // An hour's one digit before its separator is its second, the first left blank: "9:30".
    user.Focus("edtHora").RunPending();
    form->Find<MaskEdit>("edtHora").SelectAll();
    user.Type("edtHora", "9:30").Key("edtHora", VK_TAB).RunPending();
    user.Verify();
    EXPECT_EQ(form->Find<MaskEdit>("edtHora").EditText(), "_9:30");
    EXPECT_EQ(user.Beeps(), 1);

    // A blank box stays blank.
    user.Focus("edtHora").RunPending();
    form->Find<MaskEdit>("edtHora").SelectAll();
    user.Key("edtHora", VK_DELETE).Key("edtHora", VK_TAB).RunPending();
    user.Verify();
    EXPECT_EQ(form->Find<MaskEdit>("edtHora").EditText(), "__:__");
    EXPECT_EQ(F("HORA").AsString(), "  :  ") << "the blank box's text, as it reaches the field";
}

// What is posted goes through the same check: an unfinished hour never reaches its field, and a
// grid's hour cell refuses one as the box does, its own message first where it has one.
TEST_F(TextoDeEdicao, AnUnfinishedHourIsRefusedAtThePostAndInAGridsCell)
{
    user.Focus("edtHora").RunPending();
    form->Find<MaskEdit>("edtHora").SelectAll();
    user.Type("edtHora", "1").RunPending();
    EXPECT_THROW(form->T_Faixas->Post(), InputRefused);
    EXPECT_EQ(F("HORA").AsString(), "10:00");
    user.Key("edtHora", VK_ESCAPE).RunPending();
    form->T_Faixas->Cancel();

    Column("colHora").SetRefusalNote("Atenção! Hora Inválida. Por favor verifique.");
    user.ExpectBox(
            "Atenção! Hora Inválida. Por favor verifique.\n\"Até Horário\" não aceita 1_:__: falta digitar parte da "
            "hora (hh:mm, de 00:00 a 23:59).",
            mrOk)
        .EditCell("gridFaixas", 0, "colHora", "1")
        .RunPending();
    user.Verify();
    if (form->T_Faixas->State() != db::DataSetState::Browse) form->T_Faixas->Cancel();
    EXPECT_EQ(F("HORA").AsString(), "10:00");
    EXPECT_EQ(View().CellEditText(0, Column("colHora")), "10:00");
    // A vertical grid's hour row reads its text as the time box does.
    user.ExpectBox("\"Hora do corte\" não aceita '1_:3_': digite uma hora (hh:mm, de 00:00 a 23:59).", mrOk)
        .EditRow("VG_CORTE", "1_:3_")
        .RunPending();
    user.Verify();
    EXPECT_DOUBLE_EQ(F("INICIO").AsFloat(), 46009);
    user.EditCell("gridFaixas", 0, "colHora", View().CellEditText(0, Column("colHora"))).RunPending();
    user.Verify();
    EXPECT_EQ(F("HORA").AsString(), "10:00");
}

}  // namespace
