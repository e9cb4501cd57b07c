#pragma once
// The routing library's data module on a host file with five companies whose names exercise the
// searches (accents, a quote, a common prefix), a scripted user installed for the test, and the
// rows of a dialog's grid as the user sees them.
#include <string>
#include <vector>

#include "frame_roteirizacao/Biblioteca.h"
#include "platform/ui/Grids.h"
#include "platform/ui/ScriptedUser.h"

namespace vorda::test {

inline constexpr const char* kSqlEmpresas = "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, UF FROM VORDA_FIS.EMPRESA";

class PesquisaFixture {
public:
    PesquisaFixture() : usuario_(user)
    {
        lib.host.Exec(
            "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
            "(4, 'O''Brien Transportes', 'RJ'), (5, 'Ação Logística', 'BA')");
    }

    Biblioteca lib;
    ui::ScriptedUser user;

private:
    ui::ScopedUser usuario_;
};

// The text of one column of every row of a data grid, in the grid's order.
inline std::vector<std::string> Coluna(ui::DBGrid& grade, const std::string& campo)
{
    std::vector<std::string> textos;
    const int coluna = grade.ColumnByField(campo)->Index();
    for (int linha = 0; linha < grade.RowCount(); ++linha) textos.push_back(grade.CellText(linha, coluna));
    return textos;
}

// The text of one column of every row of a grid view, in display order.
inline std::vector<std::string> Coluna(ui::GridTableView& vista, const std::string& campo)
{
    std::vector<std::string> textos;
    const ui::GridColumn& coluna = *vista.ColumnByField(campo);
    for (int linha = 0; linha < vista.DisplayRowCount(); ++linha) textos.push_back(vista.CellText(linha, coluna));
    return textos;
}

}  // namespace vorda::test
