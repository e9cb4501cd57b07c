// The per-load reply readers of the trip monitoring on arbitrary text: the reply as an object,
// PathFind's release status, Ravex's success and ids, Trafegus' ids and trip messages, and the
// members the steps read either give their
// values or refuse; they never crash, leak or raise.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "monitoramento/LeituraPorCarga.h"
#include "monitoramento/LogIntegracao.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorda::monitoramento;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const bool exige : {true, false}) {
        const RespostaPorCarga lida = LeRespostaPorCarga(text, exige);
        if (lida.falha && lida.objeto) __builtin_trap();
        const vorda::net::Json* objeto = lida.objeto ? &*lida.objeto : nullptr;
        if (objeto && !objeto->is_object()) __builtin_trap();
        for (const char* member : {"status", "codigo", "cod_viagem", "mensagem", "id", "data"})
            if (TextoDoMembro(objeto, member).size() > size) __builtin_trap();  // nothing beyond the reply
        (void)VereditoDoMembro(objeto, "status", "DONE");
        (void)VereditoDoMembro(objeto, "status", "REVERTED");
        (void)VereditoRavex(200, objeto);
        if (const auto mensagens = MensagensDaViagem(objeto); mensagens && !mensagens->empty() && !objeto)
            __builtin_trap();  // messages come only from an object
        for (const char* member : {"codigo", "codigo_embarcador", "cod_viagem"})
            if (IdDoTopo(objeto, member) && !objeto) __builtin_trap();
    }
    (void)ErroDoTopo(text);
    for (const char* member : {"codigo", "cod_viagem", "mensagem", "data"}) (void)getCamposJsonString(text, member);
    return 0;
}
