/*
 * Builds and edits the look-up statement as a list of lines, without parsing SQL. EnvolveInstrucao
 * lays down the two markers, and SubstituiFiltro and OrdenaPorCampo later find them and rebuild
 * the lines around them. MontaPredicado turns the panel's choices into a condition and a separate
 * value, so typed text does not enter the statement.
 */
#include "frame_comum/ModeloPesquisa.h"

#include <array>
#include <stdexcept>

#include "platform/text/Utf8.h"

namespace vorda::frame_comum {

namespace {

// An operator: its caption, its SQL comparison and the wildcards put around the typed value.
struct Operador {
    std::string_view nome;
    std::string_view comparacao;
    std::string_view antes;
    std::string_view depois;
};

// Captions are matched exactly, so they must equal the texts of the dialog's operator list. The
// order here does not matter to the dialog, whose default operator number indexes that list
// instead.
constexpr std::array<Operador, 9> kOperadores{{
    {"Iniciado", "LIKE", "", "%"},
    {"Finalizado", "LIKE", "%", ""},
    {"Contendo", "LIKE", "%", "%"},
    {"=", "=", "", ""},
    {"<", "<", "", ""},
    {"<=", "<=", "", ""},
    {">", ">", "", ""},
    {">=", ">=", "", ""},
    {"<>", "<>", "", ""},
}};

// The database function that both sides of a comparison go through, per case mode.
constexpr std::string_view FuncaoDaCaixa(ModoCaixa modo)
{
    switch (modo) {
        case ModoCaixa::Maiusculas:
            return "UPPER";
        case ModoCaixa::Minusculas:
            return "LOWER";
        case ModoCaixa::Identico:
            break;
    }
    // An empty name tells Aplica to leave the expression unwrapped.
    return {};
}

const Operador* ProcuraOperador(std::string_view nome)
{
    for (const Operador& o : kOperadores)
        if (o.nome == nome) return &o;
    return nullptr;
}

std::string Aplica(std::string_view funcao, const std::string& expressao)
{
    return funcao.empty() ? expressao : std::string(funcao) + "(" + expressao + ")";
}

// The index of the last line that is exactly the marker, or -1.
int UltimaLinha(const text::Strings& instrucao, std::string_view marca)
{
    // Searching from the end finds the wrapper's own marker even if the caller's SQL contains an
    // identical line.
    for (int i = static_cast<int>(instrucao.Count()) - 1; i >= 0; --i)
        if (text::Trim(instrucao[static_cast<std::size_t>(i)]) == marca) return i;
    return -1;
}

int LinhaDaMarca(const text::Strings& instrucao, std::string_view marca)
{
    const int linha = UltimaLinha(instrucao, marca);
    if (linha < 0) throw std::logic_error("the search statement has lost its marker " + std::string(marca));
    return linha;
}

}  // namespace

text::Strings EnvolveInstrucao(std::string_view sql, Envoltorio envoltorio, std::string_view campoOrdem)
{
    const bool apelido = envoltorio == Envoltorio::ApelidoT;
    text::Strings linhas;
    linhas.Add(apelido ? "SELECT T.*  FROM (" : "SELECT * FROM (");
    // As an inner query, the caller's SQL can have its own WHERE or ORDER BY, and the outer filter
    // can use its column aliases.
    linhas.Add(std::string(sql));
    linhas.Add(apelido ? ") T " : ")");
    // Both markers are added even without a filter or an order, because the later edits throw when
    // one they need is absent.
    linhas.Add(std::string(kMarcaWhere));
    linhas.Add(std::string(kMarcaOrderBy));
    const std::string_view ordem = text::Trim(campoOrdem);
    if (!ordem.empty()) linhas.Add("ORDER BY " + NomeEntreAspas(ordem));
    return linhas;
}

std::string NomeEntreAspas(std::string_view nome)
{
    // A name such as A"B becomes "A""B". In standard SQL a quoted name is case-sensitive, so it
    // must be spelled as the rows report it.
    return "\"" + text::ReplaceAll(nome, "\"", "\"\"") + "\"";
}

bool OperadorConhecido(std::string_view operador)
{
    return ProcuraOperador(operador) != nullptr;
}

Predicado MontaPredicado(std::string_view coluna, std::string_view operador, ModoCaixa modo, std::string_view texto)
{
    const Operador* o = ProcuraOperador(operador);
    if (!o) throw std::invalid_argument("unknown search operator '" + std::string(operador) + "'");
    const std::string_view funcao = FuncaoDaCaixa(modo);
    Predicado p;
    // For NOME, "Iniciado", lower case and the text " Ana ", the condition is LOWER("NOME") LIKE
    // LOWER(:VALOR_PESQUISA) and the value is "Ana%".
    p.condicao = Aplica(funcao, NomeEntreAspas(coluna)) + " " + std::string(o->comparacao) + " " +
                 Aplica(funcao, ":" + std::string(kParametroPesquisa));
    p.valor = std::string(o->antes) + std::string(text::Trim(texto)) + std::string(o->depois);
    return p;
}

void SubstituiFiltro(text::Strings& instrucao, const std::vector<std::string>& linhas)
{
    // All checks run before the first change, so a throw leaves the statement as it was.
    const int where = LinhaDaMarca(instrucao, kMarcaWhere);
    const int orderBy = LinhaDaMarca(instrucao, kMarcaOrderBy);
    if (orderBy < where) throw std::logic_error("the search statement has its markers out of order");
    text::Strings nova;
    for (int i = 0; i < where; ++i) nova.Add(instrucao[static_cast<std::size_t>(i)]);
    nova.Add(std::string(kMarcaWhere));
    for (const std::string& linha : linhas) nova.Add(linha);
    for (std::size_t i = static_cast<std::size_t>(orderBy); i < instrucao.Count(); ++i) nova.Add(instrucao[i]);
    instrucao.Assign(nova);
}

void OrdenaPorCampo(text::Strings& instrucao, std::string_view campo)
{
    const int orderBy = LinhaDaMarca(instrucao, kMarcaOrderBy);
    text::Strings nova;
    // The filter lines come before this marker and are copied unchanged.
    for (int i = 0; i < orderBy; ++i) nova.Add(instrucao[static_cast<std::size_t>(i)]);
    nova.Add(std::string(kMarcaOrderBy));
    nova.Add("ORDER BY " + NomeEntreAspas(campo));
    instrucao.Assign(nova);
}

}  // namespace vorda::frame_comum
