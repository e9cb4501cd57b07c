#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Strings.h"

// The statement surgery of the look-up dialogs, the same in both libraries: how a caller's SELECT
// is wrapped, how a search becomes a filter line with the typed value as a bound parameter, and
// how a title click orders the rows. The dialog keeps its statement as lines and finds its parts
// by two marker comments, each on a line of its own: the lines between the WHERE marker and the
// ORDER BY marker are the current filter, the lines from the ORDER BY marker to the end the
// current order.
namespace vorda::frame_comum {

// Whether a dialog offers its search panel.
enum class pgStyle { pgSingle = 0, pgWordSearch = 1 };
inline constexpr pgStyle pgSingle = pgStyle::pgSingle, pgWordSearch = pgStyle::pgWordSearch;

inline constexpr std::string_view kMarcaWhere = "/* Clausula WHERE */";
inline constexpr std::string_view kMarcaOrderBy = "/* Clausula ORDER BY */";
// The parameter that carries the typed value; the callers' statements never use this name.
inline constexpr std::string_view kParametroPesquisa = "VALOR_PESQUISA";

// How the caller's statement is wrapped: "SELECT * FROM (" ... ")" (the look-up dialogs) or
// "SELECT T.*  FROM (" ... ") T " (the multi-select dialog).
enum class Envoltorio { Simples, ApelidoT };

// The wrapped statement: the opening line, the caller's SQL, the closing line, the two markers
// and, when `campoOrdem` is not empty, "ORDER BY" with the trimmed name in double quotes.
text::Strings EnvolveInstrucao(std::string_view sql, Envoltorio envoltorio, std::string_view campoOrdem = {});

// An identifier in double quotes, embedded double quotes doubled: a column name can never leave
// its quotes.
std::string NomeEntreAspas(std::string_view nome);

// Case modes of a search: the column and the typed value both go through the database's
// upper-case (or lower-case) function, so that both sides have the same mapping (accented
// letters included); "as typed" compares them unchanged.
enum class ModoCaixa { Maiusculas, Minusculas, Identico };

// The condition of one search and the value bound to kParametroPesquisa.
struct Predicado {
    std::string condicao;  // UPPER("NOME") LIKE UPPER(:VALOR_PESQUISA)
    std::string valor;     // %texto%
};

// The operators the dialogs list, by their captions: "Iniciado", "Finalizado", "Contendo" (LIKE
// with the value's wildcards) and "=", "<", "<=", ">", ">=", "<>" (the value as typed; the
// database converts it to the column's type).
bool OperadorConhecido(std::string_view operador);

// The condition on `coluna` for the typed text (trimmed). The column must be one of the
// dialog's own field names; the text is only ever bound. Throws std::invalid_argument for an
// operator that the table does not know.
Predicado MontaPredicado(std::string_view coluna, std::string_view operador, ModoCaixa modo, std::string_view texto);

// The filter of a search: the lines between the markers are replaced by `linhas`, the first of
// which starts with WHERE. Throws std::logic_error when the statement lacks its markers.
void SubstituiFiltro(text::Strings& instrucao, const std::vector<std::string>& linhas);

// The order of a title click: every line from the ORDER BY marker on is replaced by the marker
// and "ORDER BY" with the field's name in double quotes (always ascending). Throws
// std::logic_error when the statement lacks the marker.
void OrdenaPorCampo(text::Strings& instrucao, std::string_view campo);

}  // namespace vorda::frame_comum
