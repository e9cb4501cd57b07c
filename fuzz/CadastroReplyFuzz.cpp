// The registry's registration reply reader on arbitrary text: the reply is outside input, so
// reading it must never crash, leak or raise, and what it reads must hang together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "roteirizacao/sefaz/RespostaCadastro.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorda::roteirizacao;
    const std::string_view texto(reinterpret_cast<const char*>(data), size);
    const RespostaCadastro lida = LeRespostaCadastro(texto);
    // An exception report is read as nothing else, and an unreadable reply has no content.
    if (lida.excecao && (lida.legivel || !lida.blocos.empty())) std::abort();
    if (!lida.legivel && (!lida.cStat.empty() || !lida.blocos.empty())) std::abort();
    if (lida.motivoExcecao.size() > texto.size()) std::abort();
    return 0;
}
