// Visilog's route reply on arbitrary text: it is either read into routes or refused with a
// runtime_error; nothing else is ever raised, and nothing crashes or leaks.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "roteirizacao/retorno/RotasVisilog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto rotas =
            vorda::roteirizacao::LeRotasVisilog(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& rota : rotas)
            for (const auto& pedido : rota.pedidos)
                if (pedido.rota.size() > size) __builtin_trap();
    } catch (const std::runtime_error&) {}
    return 0;
}
