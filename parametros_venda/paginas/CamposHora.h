#pragma once
#include <functional>
#include <string>
#include <vector>

namespace vorda::ui {
class Publisher;
}
namespace vorda::frame_parametros {
class TCF_DetailGridXE;
}

// The hour field family of the parameter editor: a clock time kept as a fraction of a day in a
// numeric column, shown as "HH:MM" in a masked data-aware edit over the row's text column derived
// from it. Leaving the edit reads every empty place ("_") as 0, shows the cleaned text and writes
// its fraction of a day into the numeric column when that differs from the value there. Each
// member reads and writes only its own edit and its own numeric column; its exit handler is
// published as "<edit>Exit".
namespace vorda::parametros_venda {

struct CampoHora;
using EditorDeHora = frame_parametros::TCF_DetailGridXE;

struct CampoHora {
    std::string edicao;        // the masked edit
    std::string colunaTexto;   // the text column the edit shows
    std::string colunaNumero;  // the numeric column that keeps the fraction of a day
    // A member's own check of the cleaned text before it is converted (it tells the user and
    // aborts to refuse the hour).
    std::function<void(EditorDeHora&, const CampoHora&, const std::string& texto)> valida;
};

// The edit mask of every hour field.
inline constexpr const char* kMascaraHora = "!90:00;1;_";
// What the hours that check their value say of one they refuse.
inline constexpr const char* kHoraInvalida = "Atenção! Hora Inválida. Por favor verifique.";

void PublicaCamposHora(ui::Publisher& p, const std::vector<CampoHora>& membros);
void HoraExit(EditorDeHora& editor, const CampoHora& membro);

}  // namespace vorda::parametros_venda
