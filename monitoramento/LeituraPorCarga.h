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

}  // namespace vorda::monitoramento
