// Typed input refused as it is typed, in Portuguese, naming the box by the label the user reads:
// letters in a number, a date or time that cannot exist, and a text that reaches its field anyway
// (pasted) refused when it is written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/InputRefusal.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::ui;

namespace {

constexpr std::string_view kEntrada = R"(
object F_Entrada: TF_Entrada
  object MainTable: MemTable
    FieldDefs = ('LIMITE:Float' 'DIAS:Integer' 'NOME:String:20' 'INICIO:DateTime' 'HORA:String:5')
  end
  object dsMainTable: DataSource
    DataSet = MainTable
  end
  object Label1: Label
    Caption = 'Limite Troca'
    Left = 8
    Top = 12
  end
  object edtLimite: DBEdit
    DataSource = dsMainTable
    DataField = 'LIMITE'
    Left = 190
    Top = 8
    Width = 80
  end
  object lblDias: Label
    Caption = '&Dias:'
    FocusControl = edtDias
    Left = 8
    Top = 40
  end
  object edtDias: DBEdit
    DataSource = dsMainTable
    DataField = 'DIAS'
    Left = 400
    Top = 36
    Width = 80
  end
  object edtNome: DBEdit
    DataSource = dsMainTable
    DataField = 'NOME'
    Left = 190
    Top = 64
    Width = 80
  end
  object lblPeriodo: Label
    Caption = 'Período'
    Left = 340
    Top = 90
  end
  object edtDataInicial: DateEdit
    Left = 340
    Top = 104
    Width = 100
  end
  object edtDataFinal: DateEdit
    Left = 446
    Top = 104
    Width = 100
  end
  object gbVencimento: GroupBox
    Caption = 'Dia Vencimento'
    Left = 8
    Top = 140
    Width = 200
    Height = 44
    object edtDia: SpinEdit
      Left = 8
      Top = 14
      Width = 60
    end
  end
  object lblHora: Label
    Caption = 'Hora Execução'
    Left = 8
    Top = 204
  end
  object edtHora: TimeEdit
    Left = 190
    Top = 200
    Width = 60
  end
  object lblHoraLimite: Label
    Caption = 'Horário da Execução'
    Left = 8
    Top = 234
  end
  object edtHoraLimite: DBEdit
    DataSource = dsMainTable
    DataField = 'HORA'
    Left = 190
    Top = 230
    Width = 60
    EditMask = '!90:00;1;_'
  end
end
)";

class TF_Entrada : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        p.Resource("U_Entrada.form", kEntrada);
        p.Field("MainTable", &TF_Entrada::MainTable);
    }
    db::DataSet* MainTable = nullptr;
};

class Entrada : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = Create<TF_Entrada>(&application);
        form->MainTable->Open();
        form->MainTable->AppendRecord(
            {db::Variant::Null(), db::Variant::Null(), db::Variant::Null(), db::Variant::Null(), db::Variant::Null()});
        form->Show();
    }
    template <class T = CustomEdit>
    T& E(const char* name)
    {
        return form->Find<T>(name);
    }
    ScriptedUser user;
    ScopedUser scope{user};
    app::Application application;
    TF_Entrada* form = nullptr;
};

TEST_F(Entrada, ABoxIsNamedByTheLabelTheUserReads)
{
    const std::pair<const char*, const char*> cases[] = {
        {"edtLimite", "Limite Troca"},  // the label on its line
        {"edtDias", "Dias"},            // its focus label, far from it, without its & and colon
        {"edtNome", "NOME"},            // no label: its field
        {"edtDataInicial", "Período"},  // the heading above it
        {"edtDataFinal", "Período"},    // ... which heads the next box too
        {"edtDia", "Dia Vencimento"},   // alone in its group
        {"edtHora", "Hora Execução"},
    };
    for (const auto& [edit, caption] : cases) EXPECT_EQ(VisibleCaption(E(edit)), caption) << edit;
}

TEST_F(Entrada, WhatCannotBeTypedIsRefusedAtOnceWithItsMessage)
{
    struct Case {
        const char* edit;
        const char* typed;
        const char* box;   // the one refusal's message
        const char* text;  // what the box holds then
    };
    // The focus coming back from the refusal's box selects what the box holds, so the keys typed
    // after the refused one replace it.
    const Case cases[] = {
        {"edtLimite", "1a,5", "\"Limite Troca\" aceita apenas números, como 7,5: 'a' foi recusado.", ",5"},
        {"edtDias", "1,5", "\"Dias\" aceita apenas números inteiros: ',' foi recusado.", "5"},
        {"edtDia", "1x", "\"Dia Vencimento\" aceita apenas números inteiros: 'x' foi recusado.", "1"},
        // The 31st of a month in the thirties, of April, of February in a common year; a year
        // before 1900 (the digits that slid into the year of "01/12/1511").
        {"edtDataInicial", "173",
         "\"Período\" não aceita 17/3_/____: essa data não existe (dia/mês/ano, dd/mm/aaaa, de 1900 em diante).",
         "17/  /    "},
        {"edtDataInicial", "3104",
         "\"Período\" não aceita 31/04/____: essa data não existe (dia/mês/ano, dd/mm/aaaa, de 1900 em diante).",
         "31/0 /    "},
        {"edtDataFinal", "29022025",
         "\"Período\" não aceita 29/02/2025: essa data não existe (dia/mês/ano, dd/mm/aaaa, de 1900 em diante).",
         "29/02/202 "},
        {"edtDataFinal", "011215",
         "\"Período\" não aceita 01/12/15__: essa data não existe (dia/mês/ano, dd/mm/aaaa, de 1900 em diante).",
         "01/12/1   "},
        {"edtHora", "25", "\"Hora Execução\" não aceita 25:__: essa hora não existe (hh:mm, de 00:00 a 23:59).",
         "2 :  "},
        // A data-aware edit with an hour's mask checks as the time box does.
        {"edtHoraLimite", "25",
         "\"Horário da Execução\" não aceita 25:__: essa hora não existe (hh:mm, de 00:00 a 23:59).", "2 :  "},
        {"edtHoraLimite", "126",
         "\"Horário da Execução\" não aceita 12:6_: essa hora não existe (hh:mm, de 00:00 a 23:59).", "12:  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.edit) + " \"" + c.typed + "\"");
        E(c.edit).SetText({});
        E(c.edit).SetSelStart(0);
        user.ExpectBox(c.box, mrOk).Type(c.edit, c.typed).RunPending();
        user.Verify();
        EXPECT_EQ(E(c.edit).Text(), c.text);
    }
    // What can be typed still is: a leap day, an hour, a number with its decimals.
    for (const auto& [edit, typed, text] :
         {std::tuple{"edtDataFinal", "29022024", "29/02/2024"}, std::tuple{"edtHora", "2359", "23:59"},
          std::tuple{"edtLimite", "-7,25", "-7,25"}, std::tuple{"edtHoraLimite", "0959", "09:59"}}) {
        E(edit).SetText({});
        E(edit).SetSelStart(0);
        user.Type(edit, typed).RunPending();
        EXPECT_EQ(E(edit).Text(), text);
    }
    user.Verify();
}

// A click into a date selects the part clicked; what is typed replaces it and goes on into the
// next part, which it replaces whole: a date typed from a click on its day is the date typed,
// and one typed from its month slides no digit silently into the year.
TEST_F(Entrada, AClickedPartOfADateIsTypedOverWhole)
{
    auto& data = E<DateEdit>("edtDataInicial");
    data.SetText("17/04/2026");
    user.Focus("edtDataInicial").RunPending();
    data.SelectSection(4);
    EXPECT_EQ(data.SelStart(), 3);
    EXPECT_EQ(data.SelLength(), 2);
    user.Type("edtDataInicial", "05").RunPending();
    EXPECT_EQ(data.Text(), "17/05/2026");
    EXPECT_EQ(data.SelStart(), 6) << "the year selected next";
    EXPECT_EQ(data.SelLength(), 4);
    user.Key("edtDataInicial", VK_RETURN).RunPending();
    EXPECT_EQ(data.Text(), "17/05/2026") << "Enter keeps the selected year";

    data.SetText("17/04/2026");
    data.SelectSection(1);
    user.Type("edtDataInicial", "31122025").RunPending();  // over the 31st of April on the way
    EXPECT_EQ(data.Text(), "31/12/2025");

    data.SelectSection(3);
    user.ExpectBoxContaining("não aceita 31/01/12__", mrOk).Type("edtDataInicial", "0112").RunPending();
    user.Verify();
    EXPECT_EQ(data.Text(), "31/01/1   ");
    EXPECT_THROW(data.Date(), InputRefused);
    try {
        data.Date();
    } catch (const InputRefused& e) {
        EXPECT_STREQ(e.what(), "\"Período\" não tem uma data válida: 31/01/1___ (dia/mês/ano, dd/mm/aaaa).");
    }
}

// A text that reaches a number's box without being typed (pasted) is refused when it is written
// into the field, naming the box: the focus stays in it and the field keeps its value.
TEST_F(Entrada, APastedTextThatIsNoNumberIsRefusedWhenWritten)
{
    user.Type("edtLimite", "5").Focus("edtNome").RunPending();
    EXPECT_DOUBLE_EQ(form->MainTable->FieldByName("LIMITE").AsFloat(), 5);
    Clipboard().SetAsText("abc");
    user.Focus("edtLimite").Key("edtLimite", 'A', {.ctrl = true}).Key("edtLimite", 'V', {.ctrl = true});
    user.ExpectBox("\"Limite Troca\" não aceita 'abc': digite apenas números, como 7,5.", mrOk)
        .Key("edtLimite", VK_TAB);
    user.RunPending();
    user.Verify();
    EXPECT_EQ(form->ActiveControl(), &E("edtLimite"));
    EXPECT_DOUBLE_EQ(form->MainTable->FieldByName("LIMITE").AsFloat(), 5);
}

// The grids' cells and rows: a number's or a date's column, a vertical grid's rows.
constexpr std::string_view kGrades = R"(
object F_Grades: TF_Grades
  object T_Limites: MemTable
    FieldDefs = ('LIMITE:Float' 'INICIO:DateTime' 'DIAS:Integer')
  end
  object DS_Limites: DataSource
    DataSet = T_Limites
  end
  object gridLimites: GridControl
    object tvLimites: GridTableView
      DataSource = DS_Limites
      object colLimite: GridColumn
        Caption = 'Limite &Troca'
        FieldName = 'LIMITE'
      end
      object colInicio: GridColumn
        Caption = 'Início'
        FieldName = 'INICIO'
      end
      object colDias: GridColumn
        FieldName = 'DIAS'
      end
    end
  end
  object gridDias: DBGrid
    DataSource = DS_Limites
  end
  object VG: DBVerticalGrid
    DataSource = DS_Limites
    object VG_LIMITE: VerticalGridRow
      Caption = 'Limite por pedido'
      FieldName = 'LIMITE'
    end
    object VG_DIAS: VerticalGridRow
      Caption = 'Dias de tolerância'
      FieldName = 'DIAS'
      Editor = reSpinEdit
    end
    object VG_INICIO: VerticalGridRow
      Caption = 'Início da vigência'
      FieldName = 'INICIO'
      Editor = reDateEdit
    end
  end
end
)";

class TF_Grades : public Form {
public:
    using Form::Form;
    static void Publish(Publisher& p)
    {
        p.Resource("U_Grades.form", kGrades);
        p.Field("T_Limites", &TF_Grades::T_Limites);
    }
    db::DataSet* T_Limites = nullptr;
};

// What a cell or row cannot take reaches the box in Portuguese, naming the column or row as the
// grid shows it (its caption, else its field), and the field keeps its value.
TEST(GradesRecusam, ACellOrRowThatCannotTakeTheTextNamesItsCaption)
{
    ScriptedUser user;
    ScopedUser scope(user);
    app::Application application;
    auto* form = Create<TF_Grades>(&application);
    form->T_Limites->Open();
    form->T_Limites->AppendRecord({db::Variant::Double(5), db::Variant::DateTime(46000), db::Variant::Integer(3)});
    form->Show();
    struct Case {
        std::function<void()> type;
        const char* box;
    };
    const Case cases[] = {
        {[&] { user.EditCell("gridLimites", 0, "colLimite", "abc"); },
         "\"Limite Troca\" não aceita 'abc': digite apenas números, como 7,5."},
        {[&] { user.EditCell("gridLimites", 0, "colInicio", "31/02/2026"); },
         "\"Início\" não aceita '31/02/2026': digite uma data (dd/mm/aaaa)."},
        {[&] { user.EditCell("gridLimites", 0, "colDias", "dois"); },
         "\"DIAS\" não aceita 'dois': digite apenas números inteiros."},
        {[&] { user.EditCell("gridDias", 0, "LIMITE", "7x"); },
         "\"LIMITE\" não aceita '7x': digite apenas números, como 7,5."},
        // A decimal in a whole number is refused, not rounded to a number nobody typed.
        {[&] { user.EditCell("gridDias", 0, "DIAS", "2,5"); },
         "\"DIAS\" não aceita '2,5': digite apenas números inteiros."},
        {[&] { user.EditCell("gridLimites", 0, "colDias", "2,5"); },
         "\"DIAS\" não aceita '2,5': digite apenas números inteiros."},
        {[&] { user.EditRow("VG_DIAS", "2,5"); },
         "\"Dias de tolerância\" não aceita '2,5': digite apenas números inteiros."},
        {[&] { user.EditRow("VG_LIMITE", "muito"); },
         "\"Limite por pedido\" não aceita 'muito': digite apenas números, como 7,5."},
        {[&] { user.EditRow("VG_DIAS", "dez"); },
         "\"Dias de tolerância\" não aceita 'dez': digite apenas números inteiros."},
        {[&] { user.EditRow("VG_INICIO", "30/02/2026"); },
         "\"Início da vigência\" não aceita '30/02/2026': digite uma data (dd/mm/aaaa)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        user.ExpectBox(c.box, mrOk);
        c.type();
        user.RunPending();
        user.Verify();
        if (form->T_Limites->State() != db::DataSetState::Browse) form->T_Limites->Cancel();
        EXPECT_DOUBLE_EQ(form->T_Limites->FieldByName("LIMITE").AsFloat(), 5);
        EXPECT_DOUBLE_EQ(form->T_Limites->FieldByName("INICIO").AsFloat(), 46000);
        EXPECT_EQ(form->T_Limites->FieldByName("DIAS").AsInteger(), 3);
    }
    // What they can take, they take.
    user.EditCell("gridLimites", 0, "colLimite", "7,5").EditRow("VG_DIAS", "4").RunPending();
    user.Verify();
    EXPECT_DOUBLE_EQ(form->T_Limites->FieldByName("LIMITE").AsFloat(), 7.5);
    EXPECT_EQ(form->T_Limites->FieldByName("DIAS").AsInteger(), 4);
    user.EditCell("gridDias", 0, "DIAS", " 12 ").RunPending();
    user.Verify();
    EXPECT_EQ(form->T_Limites->FieldByName("DIAS").AsInteger(), 12);
}

}  // namespace
