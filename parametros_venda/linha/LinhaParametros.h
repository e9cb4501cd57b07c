#pragma once
#include <span>
#include <string>
#include <vector>

// The company parameter row that the list form's MainTable reads, as data: the row's own columns
// of VORDA_VEN.PARAMETROS, the columns computed from them and the descriptions of the codes they
// hold. The statement and the list of columns that are never written both come from these tables,
// so that a column added to one is read, and written or not, consistently.
namespace vorda::parametros_venda {

struct ColunaPropria {
    const char* nome;
    const char* seNulo;  // the SQL literal read in place of a null (NVL), or nullptr
};

struct ColunaLida {
    const char* coluna;  // of the described table
    const char* nome;    // in the row
};

// A description read from a register whose key equals a column of the row (a missing code or
// register row reads as null). Each column is a scalar sub-select of its own.
struct Descricao {
    const char* alias;
    const char* tabela;
    const char* chave;
    const char* colunaDaLinha;
    std::vector<ColunaLida> colunas;
    const char* condicao = nullptr;  // further restriction of the register's row
};

struct ColunaCalculada {
    std::string nome;
    std::string expressao;
};

std::span<const ColunaPropria> ColunasProprias();
const std::vector<Descricao>& Descricoes();
const std::vector<ColunaCalculada>& ColunasCalculadas();

// The company's name, from the company register that every listed row must have.
inline constexpr const char* kRazaoSocial = "RAZAO_SOCIAL";

// Every column of the row that is not a column of the table: they take no part in a save.
const std::vector<std::string>& ColunasSomenteLeitura();

// The MainTable statement, one line per entry: every listed company the user may see, by code.
std::vector<std::string> ComandoDaLinha();

}  // namespace vorda::parametros_venda
