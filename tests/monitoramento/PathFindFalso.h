#pragma once
// A PathFind API on 127.0.0.1 for the per-load tests: its sign-in and the trip-release resources,
// each answering with its success.
#include <vector>

#include "monitoramento/RavexFalso.h"

namespace vorda::test {

inline const std::vector<RecursoRavex>& RecursosPathFind()
{
    static const std::vector<RecursoRavex> recursos = {
        {"Authenticate", "POST", "/login", "/login", R"({"token":"tok-CANARIO-9f3e1b"})"},
        {"confirmarCarregamento", "POST", "/carregamento", "/carregamento", R"({"ok":true})"},
        {"consultarliberacaoViagem", "POST", "/viagem/:idRoute/liberar", "/viagem/.*/liberar", "{}", 202},
        {"liberarViagem", "POST", "/viagem/:idRoute/liberacao", "/viagem/.*/liberacao", "{}", 202},
        {"consultaliberacaoViagem", "GET", "/viagem/:idRoute/status", "/viagem/.*/status", R"({"status":"DONE"})"},
        {"reverterliberacaoViagem", "POST", "/viagem/:idRoute/reverter", "/viagem/.*/reverter",
         R"({"status":"REVERTED"})"},
    };
    return recursos;
}

}  // namespace vorda::test
