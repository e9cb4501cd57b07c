#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/Json.h"

// The readers of the replies that the per-load provider operations act on: the reply as a JSON
// object, a top-level text member, and what a reply means for the step. Each reads the reply
// whole and refuses a reply that does not have the shape it needs.
namespace vorda::monitoramento {

// What a per-load call's reply means: the step confirmed; a refusal that is not a failure (its
// line is shown, nothing stored, the action goes on); or a failure (the failure path).
enum class Veredito {
    Sucesso,
    Recusa,
    Falha,
};

// A reply as the per-load frame reads it: JSON that is not an object is a failure, and so is a
// text that is not JSON when the call needs an object; otherwise the object, if any.
struct RespostaPorCarga {
    bool falha = false;
    std::optional<net::Json> objeto;
};
RespostaPorCarga LeRespostaPorCarga(std::string_view texto, bool exigeObjeto);

// The text of the object's top-level member (empty when absent, not a text, or no object).
std::string TextoDoMembro(const net::Json* objeto, std::string_view membro);
// The top-level text member is `esperado` (exactly): a success; another value a refusal; no such
// member, or no object, a failure.
Veredito VereditoDoMembro(const net::Json* objeto, std::string_view membro, std::string_view esperado);
// Ravex confirms with status 200 and success "true" (found by the member search); anything else
// is a refusal.
Veredito VereditoRavex(int status, const net::Json* objeto);

// Trafegus' replies. The trip insertion's messages: its `mensagem` list, else its `error` list, as
// JSON text (empty when neither is there); a member of either name that is not a list makes the
// reply unreadable (nothing).
std::optional<std::string> MensagensDaViagem(const net::Json* objeto);
// A registration's top-level `error` as JSON text (empty when there is none or no object).
std::string ErroDoTopo(std::string_view resposta);
// The reply object's top-level id member: a non-empty text as it is, a number as written; nothing
// for any other value, or no such member.
std::optional<std::string> IdDoTopo(const net::Json* objeto, std::string_view membro);

}  // namespace vorda::monitoramento
