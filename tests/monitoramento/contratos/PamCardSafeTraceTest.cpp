// The registration-only contracts of the monitoring providers: PamCard's transactional service
// (unqualified elements, its fields written inline) and Safe Trace's reader service.
#include <gtest/gtest.h>

#include <cstdlib>

#include "monitoramento/WSIntegracaoSafeTrace.h"
#include "monitoramento/WS_PamCard.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/InvokeRegistry.h"
#include "support/IdaVoltaContratos.h"

namespace vorda::monitoramento {
namespace {

// The reply in the reading test spells out this same address, so both must change together.
constexpr const char* kPamCardNs = "http://webservice.pamcard.example/";

// Keeps the unit registered for the life of one test. The destructor also runs when an ASSERT
// leaves the test early, so neither the registrations nor the variable reach the next one.
struct PamCard {
    PamCard()
    {
        // Has to come before the initialization, which registers under this namespace; the 1
        // replaces a value already present in the environment.
        setenv("VORDA_PAMCARD_NAMESPACE", kPamCardNs, 1);
        WS_PamCard::WS_PamCardInitialization();
        WS_PamCard::WS_PamCardInitialization();  // a second entry does nothing
    }
    ~PamCard()
    {
        WS_PamCard::WS_PamCardFinalization();
        WS_PamCard::WS_PamCardFinalization();
        unsetenv("VORDA_PAMCARD_NAMESPACE");
    }
};

std::string Escrito(const soap::TRemotable& objeto)
{
    return test::Escreve(objeto, soap::RemClassRegistry());
}

TEST(WS_PamCard, RegistersOneInterfaceTwoClassesAndOneArrayInItsNamespace)
{
    const PamCard unidade;
    const auto intf = soap::InvRegistry().Find(typeid(WS_PamCard::WSTransacional));
    ASSERT_TRUE(intf);
    EXPECT_EQ(intf->ns, kPamCardNs);
    EXPECT_TRUE(intf->encoding.empty());
    // An empty default action that is present is not the same as none, so the flag and the text
    // are checked apart.
    EXPECT_TRUE(intf->hasDefaultSoapAction);
    EXPECT_EQ(intf->defaultSoapAction, "");
    EXPECT_TRUE(intf->Has(soap::ioDocument));
    // The registry is shared between units, hence the filter by name. A record with a create
    // function counts as a class, one without it as an array.
    int classes = 0, arrays = 0;
    for (const auto& r : soap::RemClassRegistry().Records()) {
        if (r.unit != "WS_PamCard") continue;
        EXPECT_EQ(r.ns, kPamCardNs);
        (r.create ? classes : arrays) += 1;
    }
    EXPECT_EQ(classes, 2);
    EXPECT_EQ(arrays, 1);
    EXPECT_EQ(*soap::RemClassRegistry().TypeByXml({kPamCardNs, "responseTO"}),
              std::type_index(typeid(WS_PamCard::responseTO)));
}

TEST(WS_PamCard, ARequestWritesWhatWasSetAndItsFieldsAsRepeatedUnqualifiedElements)
{
    const PamCard unidade;
    // Properties that were not set write nothing, not even empty elements.
    WS_PamCard::requestTO vazio;
    EXPECT_EQ(Escrito(vazio), R"(<message xmlns:NS1="urn:amostra"><NS1:valor/></message>)");

    WS_PamCard::requestTO pedido;
    static_cast<void>(pedido.context.Set("viagem"));
    EXPECT_NE(Escrito(pedido).find("<NS1:valor><context>viagem</context></NS1:valor>"), std::string::npos);
    WS_PamCard::responseTO campos;
    for (const char* chave : {"viagem.id", "viagem.placa"}) {
        campos.push_back(std::make_unique<WS_PamCard::fieldTO>());
        static_cast<void>(campos.back()->key.Set(chave));
        static_cast<void>(campos.back()->value.Set("1"));
    }
    // The list owns its fields through unique_ptr, so it is moved in and campos must not be used
    // afterwards. Each field then becomes its own <fields> element, with no element around the
    // group.
    static_cast<void>(pedido.fields.Set(std::move(campos)));
    EXPECT_NE(Escrito(pedido).find("<context>viagem</context><fields><key>viagem.id</key><value>1</value></fields>"
                                   "<fields><key>viagem.placa</key><value>1</value></fields>"),
              std::string::npos)
        << Escrito(pedido);

    const auto call = soap::InvRegistry().CallInfoFor(typeid(WS_PamCard::WSTransacional), "execute");
    const soap::Argument args[] = {{"arg0", pedido}};
    // The search text starts at the colon, so the prefix chosen for the namespace does not matter,
    // while arg0 and the elements inside it must have none.
    const std::string envelope = soap::BuildRequest(*call, args, soap::RemClassRegistry());
    EXPECT_NE(envelope.find(":execute><arg0><context>viagem</context><fields>"), std::string::npos) << envelope;
    EXPECT_EQ(call->returnName, "return");
}

TEST(WS_PamCard, TheRepliesFieldsAreReadAndEveryClassComesBackEqual)
{
    const PamCard unidade;
    const auto call = soap::InvRegistry().CallInfoFor(typeid(WS_PamCard::WSTransacional), "execute");
    const auto campos = soap::ReadResult<WS_PamCard::responseTO>(
        soap::ParseReply(R"(<S:Envelope xmlns:S="http://schemas.xmlsoap.org/soap/envelope/"><S:Body>)"
                         R"(<ns2:executeResponse xmlns:ns2="http://webservice.pamcard.example/"><return>)"
                         R"(<fields><key>mensagem.codigo</key><value>0</value></fields>)"
                         R"(<fields><key>mensagem.descricao</key><value>OK</value></fields>)"
                         R"(</return></ns2:executeResponse></S:Body></S:Envelope>)",
                         *call),
        soap::RemClassRegistry());
    // An ASSERT, because the next line indexes the second field.
    ASSERT_EQ(campos.size(), 2U);
    EXPECT_EQ(campos[1]->value.Get(), "OK");
    std::size_t semAmostra = 0;
    // Each difference is reported without stopping the loop. The count of properties without a
    // sample must be zero, or the round trip would pass over values it never compared.
    for (const auto& falha : test::IdaVoltaDoModulo("WS_PamCard", &semAmostra)) ADD_FAILURE() << falha;
    EXPECT_EQ(semAmostra, 0U) << "every property was set";
}

TEST(WSIntegracaoSafeTrace, RegistersItsInterfaceAloneUnderItsNamespaceOrThePlaceholder)
{
    // A value left in the environment would hide the fallback that is checked first.
    unsetenv("VORDA_SAFETRACE_NAMESPACE");
    WSIntegracaoSafeTrace::WSIntegracaoSafeTraceInitialization();
    auto intf = soap::InvRegistry().Find(typeid(WSIntegracaoSafeTrace::LeitorCarnesWS));
    ASSERT_TRUE(intf);
    EXPECT_EQ(intf->ns, WSIntegracaoSafeTrace::kNamespaceNaoConfigurado);
    EXPECT_EQ(intf->encoding, "UTF-8");
    EXPECT_EQ(intf->defaultSoapAction, "");
    EXPECT_TRUE(intf->Has(soap::ioDocument));
    // The namespace is taken at initialization, so the unit is finalized before it is registered
    // again under the configured one.
    WSIntegracaoSafeTrace::WSIntegracaoSafeTraceFinalization();

    setenv("VORDA_SAFETRACE_NAMESPACE", "http://safetrace.example/", 1);
    WSIntegracaoSafeTrace::WSIntegracaoSafeTraceInitialization();
    EXPECT_EQ(soap::InvRegistry().Find(typeid(WSIntegracaoSafeTrace::LeitorCarnesWS))->ns, "http://safetrace.example/");
    WSIntegracaoSafeTrace::WSIntegracaoSafeTraceFinalization();
    unsetenv("VORDA_SAFETRACE_NAMESPACE");
}

}  // namespace
}  // namespace vorda::monitoramento
