// The editor's bindings agree with what they bind to: every switch of the company row (a check
// box, a radio group, a check, radio or combo row of a vertical grid) stores its values in a
// column whose declared type holds them, and every button of the resource runs a handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

constexpr const char* kDadosLigacoes = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
)";

class Ligacoes : public test::EditorTeste {
protected:
    Ligacoes() : EditorTeste(kDadosLigacoes) { Prepara({}); }
};

// A switch of the row: the control, its column and the values it stores.
struct Chave {
    std::string controle;
    std::string coluna;
    std::vector<std::string> valores;
};

std::vector<std::string> Textos(const std::string& lista)
{
    std::vector<std::string> textos;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = lista.find(';', inicio)) != std::string::npos; inicio = fim + 1)
        textos.push_back(lista.substr(inicio, fim - inicio));
    textos.push_back(lista.substr(inicio));
    return textos;
}

bool DaLinha(const db::DataSource* fonte)
{
    return fonte && fonte->GetDataSet() == F_ParametrosVenda->MainTable;
}

// What a vertical grid's switch row stores: its two values, or the value of each item
// ("Description=value", a line without '=' being its own value).
std::vector<std::string> ValoresDaLinha(const ui::VerticalGridRow& linha)
{
    if (linha.Editor() == ui::RowEditor::CheckBox) return {linha.ValueChecked(), linha.ValueUnchecked()};
    std::vector<std::string> valores;
    for (std::size_t i = 0; i < linha.Items().Count(); ++i) {
        const std::string& item = linha.Items()[i];
        const std::size_t igual = item.rfind('=');
        valores.push_back(igual == std::string::npos ? item : item.substr(igual + 1));
    }
    return valores;
}

std::vector<Chave> ChavesDaLinha(TF_ParametrosVendaDetalhe& quadro)
{
    std::vector<Chave> chaves;
    for (ui::Component* c : quadro.Components()) {
        if (auto* caixa = dynamic_cast<ui::DBCheckBox*>(c); caixa && DaLinha(caixa->DataSource())) {
            std::vector<std::string> valores = Textos(caixa->ValueChecked());
            for (std::string& v : Textos(caixa->ValueUnchecked())) valores.push_back(std::move(v));
            chaves.push_back({caixa->Name(), caixa->DataField(), valores});
        } else if (auto* grupo = dynamic_cast<ui::DBRadioGroup*>(c); grupo && DaLinha(grupo->DataSource())) {
            std::vector<std::string> valores;
            for (int i = 0; i < static_cast<int>(grupo->Items().Count()); ++i) valores.push_back(grupo->ValueOf(i));
            chaves.push_back({grupo->Name(), grupo->DataField(), valores});
        } else if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(c);
                   linha && !linha->FieldName().empty() && linha->Grid() && DaLinha(linha->Grid()->DataSource()) &&
                   (linha->Editor() == ui::RowEditor::CheckBox || linha->Editor() == ui::RowEditor::RadioGroup ||
                    linha->Editor() == ui::RowEditor::ComboBox)) {
            chaves.push_back({linha->Name(), linha->FieldName(), ValoresDaLinha(*linha)});
        }
    }
    return chaves;
}

bool Numero(const std::string& valor)
{
    try {
        std::size_t lidos = 0;
        std::stod(valor, &lidos);
        return lidos == valor.size();
    } catch (const std::exception&) {
        return false;
    }
}

// Whether a column of this declared type stores every value as it is and gives it back.
bool Guarda(const std::string& tipo, const std::vector<std::string>& valores)
{
    const std::string declarado = text::AsciiUpper(tipo);
    if (declarado.rfind("NUMBER", 0) == 0 || declarado.rfind("INTEGER", 0) == 0) {
        for (const std::string& v : valores)
            if (!v.empty() && !Numero(v)) return false;
        return true;
    }
    return declarado.rfind("VARCHAR", 0) == 0 || declarado.rfind("CHAR", 0) == 0;
}

TEST_F(Ligacoes, EverySwitchOfTheRowStoresItsValuesInAColumnThatHoldsThem)
{
    TF_ParametrosVendaDetalhe& quadro = NovoEditor();
    const std::vector<Chave> chaves = ChavesDaLinha(quadro);
    ASSERT_GT(chaves.size(), 150U) << "the editor's switches";
    bool dataDoBoletim = false;
    for (const Chave& c : chaves) {
        std::string tipo = NaBase("SELECT type FROM pragma_table_info('VORDA_VEN.PARAMETROS') WHERE UPPER(name) = '" +
                                  text::AsciiUpper(c.coluna) + "'");
        if (tipo.empty()) {
            // not a column of the table: one the row derives, whose expression yields 0 or 1
            EXPECT_NE(F_ParametrosVenda->MainTable->FindField(c.coluna), nullptr)
                << c.controle << " binds " << c.coluna;
            tipo = "NUMBER";
        }
        std::string valores;
        for (const std::string& v : c.valores) valores += "'" + v + "' ";
        EXPECT_TRUE(Guarda(tipo, c.valores))
            << c.controle << " stores " << valores << "in " << c.coluna << " declared '" << tipo << "'";
        dataDoBoletim = dataDoBoletim || c.controle == "chkUtilizarDataAtualBO";
    }
    EXPECT_TRUE(dataDoBoletim);
}

TEST_F(Ligacoes, EveryButtonOfTheEditorRunsAHandler)
{
    TF_ParametrosVendaDetalhe& quadro = NovoEditor();
    int botoes = 0;
    for (ui::Component* c : quadro.Components()) {
        if (auto* botao = dynamic_cast<ui::SpeedButton*>(c)) {
            ++botoes;
            EXPECT_TRUE(static_cast<bool>(botao->OnClick)) << botao->Name();
        } else if (auto* outro = dynamic_cast<ui::Button*>(c)) {
            ++botoes;
            EXPECT_TRUE(static_cast<bool>(outro->OnClick)) << outro->Name();
        } else if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(c); linha && linha->ButtonCount() > 0) {
            ++botoes;
            EXPECT_TRUE(static_cast<bool>(linha->OnButtonClick)) << linha->Name();
        } else if (auto* coluna = dynamic_cast<ui::GridColumn*>(c);
                   coluna && coluna->Editor() == ui::CellEditor::ButtonEdit) {
            ++botoes;
            EXPECT_TRUE(static_cast<bool>(coluna->OnButtonClick)) << coluna->Name();
        }
    }
    EXPECT_GT(botoes, 100);
}

}  // namespace
