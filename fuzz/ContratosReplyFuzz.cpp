// Reply envelopes of the load-management service read into its deepest contracts: the load
// integration request, the vehicle with its trailers, the paged envelopes, and the transport
// documents' complementary CT-e (with its occurrence and orders) and endorsements. A reply is outside
// input: it may be refused with a SoapError but must never crash, leak or raise anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "contratos_cargas/WSCTe.h"
#include "contratos_cargas/WSNFe.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/SoapError.h"

namespace {

using namespace vorda::contratos_cargas;
using namespace vorda::soap;

CallInfo Call(std::string_view operation)
{
    CallInfo call;
    call.ns = std::string(ServiceNamespace);
    call.document = true;
    call.operation = std::string(operation);
    call.returnName = std::string(operation) + "Result";
    return call;
}

template <class R>
void ReadAs(std::string_view text, std::string_view operation)
{
    try {
        const Reply reply = ParseReply(text, Call(operation));
        const R value = ReadResult<R>(reply, RemClassRegistry());
        static_cast<void>(value);
    } catch (const SoapError&) {  // a refused reply (SoapFault included)
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool registered =
        (WSCargasInitialization(), WSNFeInitialization(), WSCTeInitialization(), WSMDFeInitialization(), true);
    static_cast<void>(registered);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<std::unique_ptr<webservice_carga::CargaIntegracao2>>(text, "BuscarCarga");
    ReadAs<std::unique_ptr<embarcador_frota::Veiculo4>>(text, "BuscarVeiculo");
    ReadAs<std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>>(
        text, "BuscarCarregamentosPendentesIntegracao");
    ReadAs<std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>>(text, "BuscarCarga");
    ReadAs<std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>>(text, "BuscarMDFes");
    ReadAs<std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>>(
        text, "BuscarCTesComplementaresAguardandoIntegracao");
    ReadAs<std::unique_ptr<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2>>(text, "BuscarDadosAverbacao");
    return 0;
}
