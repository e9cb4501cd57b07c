#pragma once
#include <string>
#include <string_view>

#include "platform/db/Variant.h"

namespace vorda::db {
class Database;
}
namespace vorda::text {
class Strings;
}

// The host routines that both libraries have in common, each on the database that the library
// passes (the routing library's "Data_Base" in the host's session, the parameters library's own
// connection). Each runs one statement on a temporary query, freed in every case; none opens a
// transaction or commits.
namespace vorda::frame_comum {

// The session's database account.
std::string UsuarioAtual(db::Database& banco);
// A column of the installation's configuration row; Null without a row. Coluna is a column name
// of the calling code, never text typed by a user.
db::Variant ConfigValor(db::Database& banco, std::string_view Coluna);
// The session's current company, as an integer Variant.
db::Variant EmpresaAtual(db::Database& banco);
// The next value of a sequence; any failure becomes "Sequence NAME não existe!" (the trimmed name).
double ProximoSequencial(db::Database& banco, std::string_view Sequencia);
// The statement that draws it (its one column is SEQUENCIAL), and the failure's text.
std::string ComandoProximoSequencial(std::string_view Sequencia);
std::string SequenciaInexistente(std::string_view Sequencia);
// The server's clock, as a host date-time value.
double DataServidor(db::Database& banco);
// The statement that reads it (its one column is "Data").
inline constexpr const char* kComandoDataServidor = "SELECT SYSDATE \"Data\" FROM DUAL";
// Every occurrence of Procura (case-sensitive) replaced, left to right, never rescanning what was
// put in; an empty Procura changes nothing.
std::string SubstituiTexto(std::string_view Texto, std::string_view Procura, std::string_view Substituto);

// Selects the company that the session works for (the host's SET_EMPRESA, the code bound as a
// floating-point number).
void SelecionaEmpresa(db::Database& banco, double empresa);

// The "DEFAULT COMPANY" of a connection's parameters, read with the current format settings;
// `padrao` when the parameter is missing or not a number.
double EmpresaPadrao(const text::Strings& parametros, double padrao);

// What a session that a library opens from its own parameters runs once connected: the
// password-protected role VORDA_USER, the server's NLS settings, then the company.
void PreparaSessao(db::Database& banco, double empresa);

// The password of the role VORDA_USER for a session: the one its host handed the library in the
// connection's parameters ("ROLE PASSWORD"), else a setting of the installation
// (VORDA_ROLE_PASSWORD in the process's environment), the same for both libraries. Never written
// to a log or a message.
std::string SenhaPapelVordaUser(const db::Database& banco);

}  // namespace vorda::frame_comum
