#pragma once
#include <string>
#include <string_view>

#include "platform/db/Variant.h"

namespace vorda::db {
class DataSet;
}

// The small questions that the parameters library's forms ask the host's database, each on a
// temporary query of its own on Global_Library.DBXConnection, freed in every case; none opens a
// transaction.
namespace vorda::frame_parametros {

// The session's database account.
std::string UsuarioAtual();
// The first column of the first row of Tabela whose CampoChave equals Valor (bound with Valor's
// own type), restricted by Condicao when given, as its text; Null without a row. The four pieces
// of SQL come from the calling code, never from a user's typing.
db::Variant Busca(std::string_view Tabela, std::string_view Campo, std::string_view CampoChave,
                  std::string_view Condicao, const db::Variant& Valor);
// A column of the installation's configuration row; Null without a row.
db::Variant ConfigValor(std::string_view Coluna);
// The session's current company, as an integer.
db::Variant EmpresaAtual();
// The next value of a sequence; any failure becomes "Sequence NAME não existe!".
double ProximoSequencial(std::string_view Sequencia);
// The server's clock.
double DataServidor();
std::string SubstituiTexto(std::string_view Texto, std::string_view Procura, std::string_view Substituto);

// The current record of DataSet holds changes not yet saved: an edited field whose text differs
// from its text before, an inserted field that is not null, or a large value (memo, blob) written
// since the record went into edit, in any state. False without an open dataset or a current record.
bool RegistroAlterado(const db::DataSet* DataSet);
// The user's workstation, also under a terminal session: the client's name that terminal
// services give, else the computer's own; upper-cased.
std::string NomeEstacao();
// The order category exists and is active; 0 is always accepted. A refusal tells the user why.
bool CategoriaAtiva(double Sequencial);
// ATIVA of the entity, 0 when it does not exist.
int EntidadeAtiva(double IdEntidade);
// ATIVO of the label layout, 0 when it does not exist.
double LayoutAtivo(double IdLayout);

// Set when the list form is created; kept for the framework.
extern bool FormularioCriado;

}  // namespace vorda::frame_parametros
