/*
 * Runs SQL with named parameters in the session SessaoPadrao returns: it reopens a caller's query,
 * runs a statement or reads a single value. A thread-local pointer steers the text overload of
 * Executa: null runs the statement at once, otherwise it is appended to the list pointed at. The
 * Escrita overload does not look at that pointer, so a kept list is replayed by passing it each
 * entry.
 */
#include "monitoramento/SqlMonitoramento.h"

#include <string>

#include "frame_roteirizacao/Aplicacao.h"

namespace vorda::monitoramento::sql {

namespace {

thread_local std::vector<Escrita>* tGuardadas = nullptr;

void Liga(db::Query& consulta, Parametros parametros)
{
    for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome).SetValue(valor);
}

}  // namespace

// Remembers the list active before, so nested instances unwind to the outer one; destino must
// outlive this object.
EscritasGuardadas::EscritasGuardadas(std::vector<Escrita>& destino) : anteriores_(tGuardadas)
{
    tGuardadas = &destino;
}

EscritasGuardadas::~EscritasGuardadas()
{
    tGuardadas = anteriores_;
}

void Reabre(db::Query& consulta, Parametros parametros)
{
    // Values are bound while the query is closed, so Open fetches rows for the new ones.
    consulta.Close();
    Liga(consulta, parametros);
    consulta.Open();
}

void Executa(std::string_view sql, Parametros parametros)
{
    if (tGuardadas) {
        // Text and names are copied into strings, since the caller's views may be gone when the
        // statement runs.
        Escrita& escrita = tGuardadas->emplace_back(Escrita{std::string(sql), {}});
        for (const auto& [nome, valor] : parametros) escrita.parametros.emplace_back(nome, valor);
        return;
    }
    db::Query comando(frame_roteirizacao::SessaoPadrao(), "Data_Base");
    comando.SQL.SetText(sql);
    Liga(comando, parametros);
    comando.ExecSQL();
}

void Executa(const Escrita& escrita)
{
    db::Query comando(frame_roteirizacao::SessaoPadrao(), "Data_Base");
    comando.SQL.SetText(escrita.sql);
    for (const auto& [nome, valor] : escrita.parametros) comando.ParamByName(nome).SetValue(valor);
    comando.ExecSQL();
}

db::Variant Valor(std::string_view sql, Parametros parametros)
{
    db::Query consulta(frame_roteirizacao::SessaoPadrao(), "Data_Base");
    consulta.SQL.SetText(sql);
    Liga(consulta, parametros);
    consulta.Open();
    if (consulta.IsEmpty()) return db::Variant::Null();
    return consulta.Fields(0).Value();
}

}  // namespace vorda::monitoramento::sql

namespace vorda::monitoramento {

std::string Texto(const db::DataSet& dados, const char* campo)
{
    const db::Field& f = dados.FieldByName(campo);
    return f.IsNull() ? std::string() : f.AsString();
}

}  // namespace vorda::monitoramento
