// Replies of ApisulLog's SMP service read as each reply of ISMP: the insertion with its messages,
// the look-up with the whole SMP tree, the lists, the trip plan and the pre-SMP. A reply is outside
// input: it may be refused with a SoapError but must never crash, leak or raise anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "monitoramento/ApisulLogProd.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/SoapError.h"

namespace {

using namespace vorda::monitoramento::ApisulLogProd;
using namespace vorda::soap;

template <class R>
void ReadAs(std::string_view text, std::string_view operation)
{
    try {
        const auto call = InvRegistry().CallInfoFor(typeid(ISMP), operation);
        const Reply reply = ParseReply(text, *call);
        const R value = ReadResult<R>(reply, RemClassRegistry());
        static_cast<void>(value);
    } catch (const SoapError&) {  // a refused reply (SoapFault included)
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered = (ApisulLogProdInitialization(), true);
    static_cast<void>(registered);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<std::unique_ptr<RetornoInsereSMP2>>(text, "InsereSMP");
    ReadAs<std::unique_ptr<RetornoBuscaSMP2>>(text, "BuscaSMP");
    ReadAs<std::unique_ptr<RetornoBuscaListaSMP2>>(text, "BuscaListaSMP");
    ReadAs<std::unique_ptr<RetornoCancelaSMP2>>(text, "CancelaSMP");
    ReadAs<std::unique_ptr<RetornoInserePontoSMP2>>(text, "InserePontoSMP");
    ReadAs<std::unique_ptr<RetornoFinalizaSMP2>>(text, "FinalizaSMP");
    ReadAs<std::unique_ptr<RetornoBuscaTiposCarga2>>(text, "BuscaTiposCarga");
    ReadAs<std::unique_ptr<RetornoBuscaTipoCarga2>>(text, "BuscaTipoCarga");
    ReadAs<std::unique_ptr<RetornoBuscaSMPPlanoViagem2>>(text, "BuscaSMPPlanoViagem");
    ReadAs<std::unique_ptr<RetornoAtualizaPreSMPCarregamento2>>(text, "AtualizaPreSMPCarregamento");
    ReadAs<std::unique_ptr<RetornoReprogramaSMP2>>(text, "ReprogramaSMP");
    ReadAs<std::unique_ptr<RetornoInserePreSMP2>>(text, "InserePreSMP");
    return 0;
}
