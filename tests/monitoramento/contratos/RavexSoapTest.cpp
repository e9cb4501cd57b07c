// The Ravex SOAP service's contract as the library registers it at load: its three bindings,
// 35 classes and 16 arrays in one namespace, the look-ups of the twins, the members that are
// always written, the schema subtree that a data set only references, and a round trip of every class.
#include <gtest/gtest.h>

#include <cstdlib>

#include "monitoramento/WSIntegracaoRavex.h"
#include "platform/soap/InvokeRegistry.h"
#include "support/IdaVoltaContratos.h"

namespace vorda::monitoramento::WSIntegracaoRavex {
namespace {

// Serves three checks: the namespace of the interfaces and classes, the prefix of the default SOAP
// action, and half of the key in the look-ups by XML name.
constexpr const char* kNs = "http://ravex.example/sivirafull/Service.asmx";

// Registers the service for the length of one test and takes it back afterwards, so each test
// starts from its own registration. The host variable is set before the registration and removed
// after the finalization, so both run with it in place.
struct Unidade {
    Unidade()
    {
        setenv("VORDA_RAVEX_SOAP_HOST", "ravex.example", 1);
        WSIntegracaoRavexInitialization();
    }
    ~Unidade()
    {
        WSIntegracaoRavexFinalization();
        unsetenv("VORDA_RAVEX_SOAP_HOST");
    }
};

TEST(WSIntegracaoRavex, ThreeInterfacesThirtyFiveClassesAndSixteenArraysInTheServiceNamespace)
{
    const Unidade unidade;
    const auto soapIntf = soap::InvRegistry().Find(typeid(SiviraFullWebServiceSoap));
    ASSERT_TRUE(soapIntf);
    EXPECT_EQ(soapIntf->ns, kNs);
    EXPECT_EQ(soapIntf->encoding, "utf-8");
    EXPECT_EQ(soapIntf->defaultSoapAction, std::string(kNs) + "/%operationName%");
    EXPECT_TRUE(soapIntf->Has(soap::ioDocument));
    // The two plain HTTP bindings do have a default SOAP action, but it is the empty string. The
    // flag and the text are therefore checked apart: the flag alone tells an empty action from
    // none.
    for (const auto& tipo : {std::type_index(typeid(SiviraFullWebServiceHttpGet)),
                             std::type_index(typeid(SiviraFullWebServiceHttpPost))}) {
        const auto intf = soap::InvRegistry().Find(tipo);
        ASSERT_TRUE(intf);
        EXPECT_EQ(intf->ns, kNs);
        EXPECT_EQ(intf->encoding, "utf-8");
        EXPECT_TRUE(intf->hasDefaultSoapAction);
        EXPECT_EQ(intf->defaultSoapAction, "");
        EXPECT_FALSE(intf->Has(soap::ioDocument));
    }
    int classes = 0, arrays = 0, itens = 0, opcionais = 0;
    // The registry is walked as a whole and filtered by unit name. A record without a factory
    // counts as an array, one with a factory as a class.
    for (const auto& r : soap::RemClassRegistry().Records()) {
        if (r.unit != "WSIntegracaoRavex") continue;
        EXPECT_EQ(r.ns, kNs);
        (r.create ? classes : arrays) += 1;
        itens += static_cast<int>(r.propertyOptions.size());
        if (r.create && r.create()->Class().Type() == r.type)  // a complex type, not its element class
            for (const auto& p : r.create()->Class().Properties()) opcionais += p.Optional() ? 1 : 0;
    }
    EXPECT_EQ(classes, 35);
    EXPECT_EQ(arrays, 16);
    EXPECT_EQ(itens, 6);
    EXPECT_EQ(opcionais, 200);

    // By XML name the first registration answers: the complex type before its element class,
    // ReturnDataset before its twin.
    const auto porXml = [](const char* nome) { return *soap::RemClassRegistry().TypeByXml({kNs, nome}); };
    // A name ending in 2 is the complex type where an element class shares its XML name.
    // ReturnDataset is the exception here: the type without the suffix answers.
    EXPECT_EQ(porXml("Retorno"), std::type_index(typeid(Retorno2)));
    EXPECT_EQ(porXml("StatusVeiculo"), std::type_index(typeid(StatusVeiculo2)));
    EXPECT_EQ(porXml("sgrCancelaProgramacaoResult"), std::type_index(typeid(sgrCancelaProgramacaoResult2)));
    EXPECT_EQ(porXml("sgrRetornaReservasClienteResult"), std::type_index(typeid(sgrRetornaReservasClienteResult2)));
    EXPECT_EQ(porXml("ReturnDataset"), std::type_index(typeid(ReturnDataset)));
    // The opposite direction: the suffix exists in C++ alone, and the XML name comes out without
    // it.
    EXPECT_EQ(soap::RemClassRegistry().IdentityOf(typeid(ArrayOfAnomalia2))->name, "ArrayOfAnomalia");
    EXPECT_EQ(soap::RemClassRegistry().PropertyOption({typeid(programacao)}, "destinatarios", soap::kArrayItemName),
              "DestinatarioProgramacao");
    // Entregas has no item name of its own, so the look-up comes back empty instead of with a
    // default.
    EXPECT_FALSE(soap::RemClassRegistry().PropertyOption({typeid(Viagem)}, "Entregas", soap::kArrayItemName));
}

TEST(WSIntegracaoRavex, MembersWithoutTheOptionalFlagAreStoredFromTheStart)
{
    const Unidade unidade;
    // Nothing is assigned to this object, so a property that reports itself stored does so
    // unconditionally. The comparison below also fixes the order in which the properties are
    // registered.
    const Viagem viagem;
    std::vector<std::string> guardados;
    for (const auto& p : viagem.Class().Properties())
        if (p.stored(viagem)) guardados.emplace_back(p.name);
    EXPECT_EQ(guardados, (std::vector<std::string>{"EstimativaInicio", "EstimativaFim", "IdCliente", "IdEmbarcador",
                                                   "IdUnidade", "IdCooperativa", "IdTransportadora",
                                                   "TemperaturaMinima", "TemperaturaMaxima", "Peso", "Valor", "Cubagem",
                                                   "ViagemPrioritaria", "QtdCaixas", "PossuiOrdemEspecial",
                                                   "InicioCarregamento", "FimCarregamento", "InicioPreFrio"}));
    const DestinatarioProgramacao destinatario;
    for (const auto& p : destinatario.Class().Properties()) {
        if (p.name == "vlProdutoDestinatario") {
            EXPECT_TRUE(p.stored(destinatario));
        }
    }
    // The two classes use the same member name with different widths: 0 to 255 in Item, and signed
    // 16 bits in Entrega.
    EXPECT_EQ(typeid(Item{}.Sequencia), typeid(std::uint8_t));
    EXPECT_EQ(typeid(Entrega{}.Sequencia), typeid(std::int16_t));
}

TEST(WSIntegracaoRavex, DestroyingAResultDropsItsReferenceToTheSchemaWithoutFreeingIt)
{
    const Unidade unidade;
    const auto schema = soap::XmlDocument::Parse(R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"/>)");
    {
        // The count goes 1, 2, 1: the local handle, then the data set's copy of it, then the local
        // one again once this scope ends and the result takes the data set with it.
        sgrAdicionarProgramacaoResult resultado;
        auto dataset = std::make_unique<ReturnDataset>();
        dataset->schema = schema;
        // The result owns the data set from here on; the schema inside it stays shared with the
        // handle outside.
        static_cast<void>(resultado.ReturnDataset.Set(std::move(dataset)));
        EXPECT_EQ(schema.References(), 2);
    }
    EXPECT_EQ(schema.References(), 1);
    // Reading the root shows that the document itself survived, not just its counter.
    EXPECT_EQ(soap::XmlReader::LocalName(schema.Root()), "schema");
}

TEST(WSIntegracaoRavex, EveryClassComesBackEqualThroughTheRuntime)
{
    const Unidade unidade;
    // Counts the properties that got no sample value. Without this check a property left at its
    // default could come back equal and prove nothing.
    std::size_t semAmostra = 0;
    // Each mismatch is added as a failure of its own, so one run names them all.
    for (const auto& falha : test::IdaVoltaDoModulo("WSIntegracaoRavex", &semAmostra)) ADD_FAILURE() << falha;
    EXPECT_EQ(semAmostra, 0U) << "every property was set";
}

}  // namespace
}  // namespace vorda::monitoramento::WSIntegracaoRavex
