#pragma once
// Descendants of the routing library's base forms for their tests: the same controls on a working
// form and on a filter dialog, and what Enter does on each of them.
#include <string>
#include <string_view>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/C_Filter.h"
#include "frame_roteirizacao/C_Form5.h"
#include "platform/ui/DataComponents.h"

namespace vorda::test {

// The same controls on both kinds of form, below the band, in this tab order.
constexpr std::string_view kControles = R"(
  object Tabela: MemTable
    FieldDefs = ('A:String:10' 'B:String:10' 'C:String:10')
  end
  object DS_Tabela: DataSource
    DataSet = Tabela
  end
  object Edit1: Edit
    Left = 8
    Top = 48
    Width = 120
    Height = 21
    TabOrder = 1
  end
  object Edit2: Edit
    Left = 136
    Top = 48
    Width = 120
    Height = 21
    TabOrder = 2
  end
  object Memo1: Memo
    Left = 8
    Top = 76
    Width = 248
    Height = 56
    TabOrder = 3
  end
  object DBGrid1: DBGrid
    Left = 8
    Top = 140
    Width = 300
    Height = 96
    DataSource = DS_Tabela
    TabOrder = 4
  end
  object cxGrid1: GridControl
    Left = 8
    Top = 244
    Width = 300
    Height = 96
    TabOrder = 5
    object cxGrid1View: GridTableView
      DataSource = DS_Tabela
      object cxGrid1ViewA: GridColumn
        Caption = 'A'
        FieldName = 'A'
      end
    end
  end
  object CheckBox1: CheckBox
    Left = 8
    Top = 348
    Width = 150
    Height = 17
    Caption = 'Marcado'
    TabOrder = 6
  end
end
)";

inline const std::string kSingle =
    "inherited F_TesteSingle: TF_TesteSingle\n  Caption = 'Teste'\n" + std::string(kControles);
inline const std::string kFiltro =
    "inherited F_TesteFiltro: TF_TesteFiltro\n  Width = 330\n  Height = 400\n" + std::string(kControles);

class TF_TesteSingle : public frame_roteirizacao::TF_Single_Form5 {
public:
    using frame_roteirizacao::TF_Single_Form5::TF_Single_Form5;
    static void Publish(ui::Publisher& p)
    {
        frame_roteirizacao::TF_Single_Form5::Publish(p);
        p.Resource("TesteSingle.form", kSingle);
        p.Handler("B_SairClick", &TF_TesteSingle::B_SairClick);
    }
    // Replaces the base's exit and calls it, as the library's forms do.
    void B_SairClick(ui::Component* Sender)
    {
        ++saidas;
        frame_roteirizacao::TF_Single_Form5::B_SairClick(Sender);
    }
    int saidas = 0;
};

class TF_TesteFiltro : public frame_roteirizacao::TFilter {
public:
    using frame_roteirizacao::TFilter::TFilter;
    static void Publish(ui::Publisher& p)
    {
        frame_roteirizacao::TFilter::Publish(p);
        p.Resource("TesteFiltro.form", kFiltro);
    }
};

// A form of the test classes over rows 1 to 3, standing on the second.
template <class T>
inline ui::Owned<T> NovoFormulario()
{
    ui::Owned<T> form(ui::Create<T>(&frame_roteirizacao::Application()));
    auto& tabela = form->template Find<ui::MemTableComponent>("Tabela");
    tabela.CreateDataSet();
    for (const char* v : {"1", "2", "3"})
        tabela.AppendRecord({db::Variant::String(v), db::Variant::String(v), db::Variant::String(v)});
    tabela.First();
    tabela.Next();
    return form;
}

enum class Tipo { Single, Filtro };

inline ui::Owned<ui::Form> NovoFormulario(Tipo tipo)
{
    if (tipo == Tipo::Single) return ui::Owned<ui::Form>(NovoFormulario<TF_TesteSingle>().release());
    return ui::Owned<ui::Form>(NovoFormulario<TF_TesteFiltro>().release());
}

// Enter on a focused control: where the focus goes, or what the control makes of the key.
struct CasoEnter {
    Tipo tipo;
    const char* focado;
    int colunaInicial;  // of the data grid
    const char* focoDepois;
    int colunaDepois;  // -1: not looked at
};

// A memo takes the key as a new line.
inline bool MemoGanhaLinha(const CasoEnter& caso)
{
    return std::string_view(caso.focado) == "Memo1";
}

inline constexpr CasoEnter kCasosEnter[] = {
    {Tipo::Single, "Edit1", 0, "Edit2", -1},    {Tipo::Single, "CheckBox1", 0, "Edit1", -1},
    {Tipo::Single, "Memo1", 0, "Memo1", -1},    {Tipo::Single, "DBGrid1", 0, "DBGrid1", 1},
    {Tipo::Single, "DBGrid1", 2, "DBGrid1", 0}, {Tipo::Single, "cxGrid1", 0, "cxGrid1", -1},
    {Tipo::Filtro, "Edit1", 0, "Edit2", -1},    {Tipo::Filtro, "Memo1", 0, "Memo1", -1},
    {Tipo::Filtro, "DBGrid1", 2, "DBGrid1", 0}, {Tipo::Filtro, "cxGrid1", 0, "CheckBox1", -1},
};

}  // namespace vorda::test
