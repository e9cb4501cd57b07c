#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Json.h"
#include "platform/net/NetError.h"

// What the integration log and the reply readers of the monitoring window compute without the
// database: the situation of a status, the identifier of a row, the texts cut to their columns,
// the fixed date form of the registry and the member search of the replies.
namespace vorda::monitoramento {

// "Integração Concluida", "Integração Pendente (Cliente)", "(Servidor)", "(Falha)" or
// "ERRO DESCONHECIDO", by the status of the call (999: a local failure).
std::string_view SituacaoDoStatus(int status);
// 0 when the call succeeded (2xx): the row needs no resolving.
int ResolveIntegracao(int status);
// Whether the status of a failed call tells why it failed. A success status (2xx) does not (the
// reply was not JSON or not a success, or the database failed after it), nor does no status (0:
// a time-out, a broken connection).
bool StatusDizAFalha(int status);
// The status a failure's row is written with: its own when it tells the failure, otherwise 0,
// which the log reads as an unknown error still to resolve, never as concluded (the row's text
// names the status read and why the reply failed).
int StatusDaFalha(int status);
// The caller's identifier, a blank and the operation's word ("INCLUSÃO" ... "PATCH"), or the
// word alone when the identifier is empty.
std::string IdentificadorDoLog(std::string_view identificador, int operacao);
// The first 2000 characters of a text, never cutting a character in two.
std::string CortaParaColuna(std::string_view texto);

// The registry's date and time form, "dd/mm/yyyy hh:mm:ss", both ways; nothing for a text that is
// not such a date.
std::string TextoDataHora(double valor);
std::optional<double> LeDataHora(std::string_view texto);
// ISO 8601 with milliseconds and the designator Z; the local value is sent as it stands.
std::string DataIso(double valor);

// The exception that the per-load calls raise for a refused status (nothing for the others).
void VerificarStatusHTTP(int status);

// The value of the first member named `value` (trimmed, without regard to case or accents) of
// the JSON object text, searched depth first; the first element of an array is searched when it
// is an object, and an empty array or one of scalars ends the search. A string comes without its
// quotes and unchanged, a number as written, true/false as words; empty text when nothing matches
// or the text is not a JSON object.
std::string getCamposJsonString(std::string_view json, std::string_view value);

// Why a request got no reply, in the window's words, with the (masked) address it went to: the
// name not resolved, the connection refused, the time-out, the secure connection...
std::string MotivoDaFalhaDeRede(const net::NetError& falha);
// A failure's text: the reason above for a request that got no reply, the message otherwise (a
// refused status's too).
std::string MotivoDaFalha(const std::exception& falha);

// A number of a reply member: a JSON number, or a text written with a decimal point.
std::optional<double> NumeroDoMembro(const net::Json& membro);

}  // namespace vorda::monitoramento
