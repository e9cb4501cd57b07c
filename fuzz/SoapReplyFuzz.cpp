// The SOAP reply reader on arbitrary text: a reply is outside input, so it may be refused with a
// SoapError (or raise a SoapFault) but must never crash, leak or raise anything else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/soap/Contract.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/TypeRegistry.h"

namespace {

using namespace vorda::soap;

constexpr std::string_view kNs = "urn:fuzz";

enum class Cor { Azul, Verde };
const EnumInfo& EnumInfoOf(Cor)
{
    // The names follow the order of the enumerators, Azul as 0 and Verde as 1; a new enumerator
    // needs its name at the same position.
    static const EnumInfo info{{"Azul", "Verde"}};
    return info;
}

// A contract with a property of every kind, holding contracts of its own class.
class Registro2 : public TRemotable {
    VORDA_SOAP_CLASS(Registro2)
    std::string Chave;
    Opt<bool> Ativo;
    Opt<std::int16_t> Curto;
    Opt<std::int32_t> Numero;
    Opt<std::int64_t> Longo;
    Opt<std::uint8_t> Octeto;
    Opt<double> Valor;
    Opt<std::unique_ptr<TXSDecimal>> Preco;
    Opt<std::unique_ptr<TXSDateTime>> Data;
    Opt<Cor> Cor;
    Opt<ByteArray> Anexo;
    Opt<std::vector<std::string>> Textos;
    Opt<std::vector<std::int32_t>> Inteiros;
    // Pai and Filhos make the type recursive, so a reply can nest records inside records, and the
    // unique_ptr gives each parent to its child record to own.
    Opt<std::unique_ptr<Registro2>> Pai;
    Opt<ObjectArray<Registro2>> Filhos;
};
// Adds no members and no StaticClass of its own, so it shares the description of Registro2 while
// being a distinct C++ type that can be registered separately.
class Registro : public Registro2 {};
class Especial2 : public Registro2 {
    VORDA_SOAP_CLASS(Especial2)
    Opt<std::string> Extra;
};

const ClassInfo& Registro2::StaticClass()
{
    static const auto info = Describe<Registro2>({
        VORDA_SOAP_PROP(Registro2, Chave),
        VORDA_SOAP_PROP(Registro2, Ativo),
        VORDA_SOAP_PROP(Registro2, Curto),
        VORDA_SOAP_PROP(Registro2, Numero),
        VORDA_SOAP_PROP(Registro2, Longo),
        VORDA_SOAP_PROP(Registro2, Octeto),
        VORDA_SOAP_PROP(Registro2, Valor),
        VORDA_SOAP_PROP(Registro2, Preco),
        VORDA_SOAP_PROP(Registro2, Data),
        VORDA_SOAP_PROP(Registro2, Cor),
        VORDA_SOAP_PROP(Registro2, Anexo),
        VORDA_SOAP_PROP(Registro2, Textos),
        VORDA_SOAP_PROP(Registro2, Inteiros),
        VORDA_SOAP_PROP(Registro2, Pai, xoNillable),
        VORDA_SOAP_PROP(Registro2, Filhos, xoNillable),
    });
    return info;
}
const ClassInfo& Especial2::StaticClass()
{
    // Only the added property is listed here; naming Registro2 as the base links to the
    // description of the inherited ones.
    static const auto info = Describe<Especial2, Registro2>({VORDA_SOAP_PROP(Especial2, Extra)});
    return info;
}

void Register()
{
    auto& types = RemClassRegistry();
    types.RegisterXSInfo<Cor>(kNs, "Cor");
    types.RegisterXSClass<Registro2>(kNs, "Registro2", "Registro");
    // Names the array's item elements "Registro", the external name under which Registro2 is
    // registered just above.
    types.RegisterExternalPropName<Registro2>("Filhos", R"([ArrayItemName="Registro"])");
    types.RegisterXSClass<Registro>(kNs, "Registro");
    types.RegisterXSClass<Especial2>(kNs, "Especial2", "Especial");
}

CallInfo Call(bool document)
{
    CallInfo call;
    call.ns = std::string(kNs);
    call.document = document;
    call.operation = "Buscar";
    return call;
}

template <class R>
void ReadAs(std::string_view text, const CallInfo& call)
{
    // Only SoapError is caught. Any other exception leaves the fuzz entry point and ends the run
    // as a finding. The value is destroyed at the end of the block, so a record tree that was not
    // fully released can show up as a leak.
    try {
        const Reply reply = ParseReply(text, call);
        const R value = ReadResult<R>(reply, RemClassRegistry());
        static_cast<void>(value);
    } catch (const SoapError&) {  // a refused reply (SoapFault included)
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzzer calls this function many times in one process; the static initializer makes the
    // registration run once, before the first read.
    static const bool registered = (Register(), true);
    static_cast<void>(registered);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The same bytes are read three ways: as one record in document style, then as an array of
    // records and an array of strings with the document flag off. A refusal in one does not stop
    // the next.
    ReadAs<std::unique_ptr<Registro2>>(text, Call(true));
    ReadAs<ObjectArray<Registro2>>(text, Call(false));
    ReadAs<std::vector<std::string>>(text, Call(false));
    return 0;
}
