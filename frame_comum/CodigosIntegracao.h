#pragma once
#include <string_view>

// The integration codes that a company's parameters store and that both libraries read: the
// route-planning system of its routing layout (LAYOUT_EXPORTACAO_DADOS) and the trip-monitoring
// provider of its monitoring layout (LAYOUT_INTEGRACAO). The parameter editor writes them, the
// route-planning form and the monitoring window act on them.
namespace vorda::frame_comum {

// LAYOUT_EXPORTACAO_DADOS: 0 (or any number outside these) stands for no route-planning system.
namespace layout_roteirizacao {
inline constexpr int Nenhum = 0;
inline constexpr int Roteirizador = 1;  // the generic route-planner's fixed-width file
inline constexpr int Visilog = 2;
inline constexpr int PathFind = 3;
inline constexpr int Ravex2 = 4;  // Ravex 2.0, through the trip-monitoring window
inline constexpr int Roadnet = 5;
}  // namespace layout_roteirizacao

// LAYOUT_INTEGRACAO: one letter per provider.
namespace layout_monitoramento {
inline constexpr std::string_view Ravex = "R";
inline constexpr std::string_view PathFind = "P";
inline constexpr std::string_view Trafegus = "T";
inline constexpr std::string_view Ravex2 = "X";  // Ravex 2.0
inline constexpr std::string_view Apisul = "A";
}  // namespace layout_monitoramento

}  // namespace vorda::frame_comum
