#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "platform/db/Variant.h"

// The two ways the monitoring window talks to "Data_Base": a query of the window reopened with its
// named parameters, and one statement of its own with named parameters, in the host's session.
namespace vorda::monitoramento::sql {

using Parametros = std::initializer_list<std::pair<const char*, db::Variant>>;

void Reabre(db::Query& consulta, Parametros parametros);
void Executa(std::string_view sql, Parametros parametros);

// A statement with its named values, kept to run later.
struct Escrita {
    std::string sql;
    std::vector<std::pair<std::string, db::Variant>> parametros;
};
void Executa(const Escrita& escrita);

// While one lives on this thread, Executa keeps its statements in `destino` instead of running
// them: the writes of a provider step that the provider carried out, run together afterwards.
class EscritasGuardadas {
public:
    explicit EscritasGuardadas(std::vector<Escrita>& destino);
    ~EscritasGuardadas();
    EscritasGuardadas(const EscritasGuardadas&) = delete;
    EscritasGuardadas& operator=(const EscritasGuardadas&) = delete;

private:
    std::vector<Escrita>* anteriores_;
};
// The first column of the first row of a query of its own; Null without a row.
db::Variant Valor(std::string_view sql, Parametros parametros);

}  // namespace vorda::monitoramento::sql

namespace vorda::monitoramento {

// The text of a field of the current row; empty when it is null.
std::string Texto(const db::DataSet& dados, const char* campo);

}  // namespace vorda::monitoramento
