#pragma once
// What a form shows, opened and left as it stands, stays as it was: every hour and date box of
// the form entered and left (with Tab, as a person does), and every cell of a column formatted
// "##,###,##0.00" opened on the text its editor opens with and left. Runs where a person acts on
// the form (inside its modal loop: a scripted user's Do).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/datasets/DataSet.h"
#include "platform/db/datasets/DataSource.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/UserInput.h"

namespace vorda::test {

inline constexpr const char* kFormatoDeValor = "##,###,##0.00";

// The values of a dataset's current record, as text.
inline std::vector<std::string> ValoresDaLinha(const db::DataSet& linha)
{
    std::vector<std::string> valores;
    if (!linha.Active()) return valores;
    for (std::size_t i = 0; i < linha.FieldCount(); ++i) valores.push_back(linha.Fields(i).AsString());
    return valores;
}

// The sheets that hold a control brought to front, as a click on each tab does.
inline void MostraFolhas(ui::Control& controle)
{
    std::vector<ui::TabSheet*> folhas;
    for (ui::Control* pai = controle.Parent(); pai; pai = pai->Parent())
        if (auto* folha = dynamic_cast<ui::TabSheet*>(pai)) folhas.insert(folhas.begin(), folha);
    for (ui::TabSheet* folha : folhas)
        if (folha->PageControl() && folha->PageControl()->ActivePage() != folha)
            ui::input::SelectTab(*folha->PageControl(), *folha);
}

inline bool HoraOuData(const ui::MaskEdit& caixa)
{
    return dynamic_cast<const ui::DateEdit*>(&caixa) || caixa.EditMask().starts_with("!90:00");
}

// The record a data-aware box writes; none for another box.
inline const db::DataSet* RegistroDe(ui::Component& caixa)
{
    const auto* ciente = dynamic_cast<const ui::DataAware*>(&caixa);
    return ciente && ciente->DataSource() ? ciente->DataSource()->GetDataSet() : nullptr;
}

// Visits every such box (that the form lets the user enter) and cell of the form: the box's text, and the record a
// data-aware box or a cell writes, must be as they were. Returns the names visited; a change is a test failure naming
// the box or column.
inline std::vector<std::string> IdaEVoltaDoTexto(ui::Form& form)
{
    std::vector<std::string> visitados;
    for (ui::Component* componente : form.Components()) {
        auto* caixa = dynamic_cast<ui::MaskEdit*>(componente);
        if (!caixa || !HoraOuData(*caixa)) continue;
        MostraFolhas(*caixa);
        if (!caixa->CanFocus()) continue;  // a box the form keeps shut cannot be opened
        const db::DataSet* linha = RegistroDe(*caixa);
        const std::vector<std::string> antes = linha ? ValoresDaLinha(*linha) : std::vector<std::string>{};
        const std::string texto = caixa->EditText();
        ui::input::Focus(*caixa);
        ui::input::Key(*caixa, ui::VK_TAB);
        EXPECT_NE(form.ActiveControl(), caixa) << caixa->Name() << " kept the focus";
        EXPECT_EQ(caixa->EditText(), texto) << caixa->Name();
        if (linha) {
            EXPECT_EQ(ValoresDaLinha(*linha), antes) << caixa->Name() << " changed its record";
        }
        visitados.push_back(caixa->Name());
    }
    for (ui::Component* componente : form.Components()) {
        auto* coluna = dynamic_cast<ui::GridColumn*>(componente);
        ui::GridTableView* vista = coluna ? coluna->View() : nullptr;
        if (!vista || !vista->Grid() || !coluna->Visible()) continue;
        MostraFolhas(*vista->Grid());  // a sheet shown may open its lists
        db::DataSet* celulas = vista->DataSet();
        const db::Field* campo = celulas && celulas->Active() ? celulas->FindField(coluna->FieldName()) : nullptr;
        if (!campo || campo->DisplayFormat != kFormatoDeValor || !vista->Grid()->CanFocus()) continue;
        for (int linhaDaGrade = 0; linhaDaGrade < vista->DisplayRowCount(); ++linhaDaGrade) {
            vista->FocusRow(linhaDaGrade);
            const std::vector<std::string> antes = ValoresDaLinha(*celulas);
            const std::string mostrado = vista->CellText(linhaDaGrade, *coluna);
            ui::input::EditCell(*vista->Grid(), linhaDaGrade, coluna->Name(),
                                vista->CellEditText(linhaDaGrade, *coluna));
            ui::input::Key(*vista->Grid(), ui::VK_TAB);
            EXPECT_EQ(ValoresDaLinha(*celulas), antes) << coluna->Name() << " row " << linhaDaGrade;
            EXPECT_EQ(vista->CellText(linhaDaGrade, *coluna), mostrado) << coluna->Name();
        }
        visitados.push_back(coluna->Name());
    }
    return visitados;
}

}  // namespace vorda::test
