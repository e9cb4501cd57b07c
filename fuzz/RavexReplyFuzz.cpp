// The Ravex reply readers of the trip monitoring on arbitrary text: a token reply, a route list,
// a route's items and the member search either give their values or refuse; they never crash,
// leak or raise.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "monitoramento/LeituraRavex.h"
#include "monitoramento/LogIntegracao.h"
#include "platform/net/Secrets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorda::monitoramento;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)LeToken(200, text, "access_token");
    (void)LeToken(200, text, "token");
    if (const auto rotas = LeRotas(text))
        for (const auto& rota : *rotas)
            if (rota.id.size() + rota.placa.size() > size + 64) __builtin_trap();  // nothing beyond the reply
    (void)LeItensRota(text);
    for (const char* member : {"success", "id", "data", "descrição"}) {
        const std::string value = getCamposJsonString(text, member);
        if (value.size() > size + 64) __builtin_trap();
    }
    const std::string masked = vorda::net::MaskSecretMembers(text);
    (void)CortaParaColuna(masked);
    return 0;
}
