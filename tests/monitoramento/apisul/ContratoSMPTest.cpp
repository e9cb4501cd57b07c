// The SMP service's contract as the library registers it at load: interface, counts per
// namespace, look-ups, item names, the wire order of the requests and a round trip of every class.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>

#include "monitoramento/ApisulLogProd.h"
#include "platform/soap/Envelope.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/SoapError.h"
#include "support/IdaVoltaContratos.h"

namespace vorda::monitoramento::ApisulLogProd {
namespace {

// Registro places this in the environment, and it must come back as the interface's namespace, as
// the start of the SOAP actions and as the namespace of the operation element. The final slash
// counts, because "ISMP/..." is appended directly to it. The reply in the last test spells the
// same address out in its XML, so the two change together.
constexpr const char* kNamespace = "http://apisullog.example/smp/";

// The unit registered as at load, with the service's namespace set (or not).
struct Registro {
    explicit Registro(const char* ns)
    {
        // The final 1 overwrites a value inherited from the shell, and the other branch removes
        // it, so neither case depends on the machine that runs the tests.
        if (ns)
            setenv("VORDA_APISULLOG_NAMESPACE", ns, 1);
        else
            unsetenv("VORDA_APISULLOG_NAMESPACE");
        // Runs after the environment is settled: the namespace is expected in the registered
        // records, so a variable set later would come too late for them.
        ApisulLogProdInitialization();
    }
    // An ASSERT that fails returns from the test at once, so the clean-up sits in a destructor,
    // which still runs. The environment belongs to the whole process and would otherwise carry the
    // namespace into the next test. VORDA_APISULLOG_URL is not handled here: the tests that set it
    // unset it themselves.
    ~Registro()
    {
        ApisulLogProdFinalization();
        unsetenv("VORDA_APISULLOG_NAMESPACE");
    }
    // A copy would finalize the unit a second time when it went out of scope.
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;
};

std::vector<soap::TypeRecord> DoModulo()
{
    std::vector<soap::TypeRecord> registros;
    // The class registry is shared by the whole program, so records are picked by unit; otherwise
    // the exact counts below would shift with whatever else is linked into the test binary.
    for (auto& r : soap::RemClassRegistry().Records())
        if (r.unit == "ApisulLogProd") registros.push_back(std::move(r));
    return registros;
}

TEST(ContratoSMP, InterfaceClassesArraysAndItemNamesAsThePartsCountThem)
{
    const Registro registro(kNamespace);
    const auto intf = soap::InvRegistry().Find(typeid(ISMP));
    ASSERT_TRUE(intf);
    EXPECT_EQ(intf->ns, kNamespace);
    EXPECT_EQ(intf->encoding, "utf-8");
    EXPECT_EQ(intf->guid, "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}");
    EXPECT_TRUE(intf->Has(soap::ioDocument));
    // The marker is filled in for each operation: for InsereSMP the action becomes the namespace
    // followed by "ISMP/InsereSMP", as checked on its call info below.
    EXPECT_EQ(intf->defaultSoapAction, std::string(kNamespace) + "ISMP/%operationName%");
    // Asserted rather than expected, since front() and back() on an empty list would be undefined.
    ASSERT_EQ(intf->methods.size(), 12U);
    EXPECT_EQ(intf->methods.front().name, "InsereSMP");
    EXPECT_EQ(intf->methods.back().name, "InserePreSMP");

    const auto insere = soap::InvRegistry().CallInfoFor(typeid(ISMP), "InsereSMP");
    ASSERT_TRUE(insere);
    EXPECT_EQ(insere->returnName, "InsereSMPResult");
    EXPECT_EQ(insere->soapAction, std::string(kNamespace) + "ISMP/InsereSMP");
    const auto preSmp = soap::InvRegistry().CallInfoFor(typeid(ISMP), "InserePreSMP");
    const auto* retornoPre = preSmp->Param("InserePreSMPResult");
    ASSERT_TRUE(retornoPre);
    EXPECT_NE(retornoPre->optionsText.find(Contrato(kNegocioRetorno)), std::string::npos);
    const auto pontoSmp = soap::InvRegistry().CallInfoFor(typeid(ISMP), "InserePontoSMP");
    const auto* lista = pontoSmp->Param("listPontoSMP");
    ASSERT_TRUE(lista);
    EXPECT_NE(lista->optionsText.find(R"(ArrayItemName="SMPPontoModeloIntegracao")"), std::string::npos);

    // CLR namespace → complex types, arrays.
    const std::map<std::string_view, std::pair<int, int>> esperado = {
        {kModeloRetorno, {3, 1}}, {kIntegracaoRetorno, {11, 0}}, {kNegocioRetorno, {1, 0}}, {kChamada, {6, 0}},
        {kFiltro, {1, 1}},        {kModelo, {16, 12}},           {kPreSMP, {6, 5}},
    };
    std::map<std::string, std::pair<int, int>> contado;
    int classes = 0, itens = 0;
    for (const auto& r : DoModulo()) {
        // Indexing creates an entry for each namespace met, even one absent from the expected
        // table. The size comparison after the loop therefore fails when a type was registered
        // under a namespace nobody expected.
        auto& [complexos, arrays] = contado[r.ns];
        // A record without a create function is an array; one that has it is a class, counted in
        // `classes` whether or not it has an external name.
        if (!r.create)
            ++arrays;
        else if (!r.externalName.empty())
            ++complexos;  // the complex type; its element class has the XML name alone
        classes += r.create ? 1 : 0;
        itens += static_cast<int>(r.propertyOptions.size());
    }
    for (const auto& [clr, contagem] : esperado) EXPECT_EQ(contado[Contrato(clr)], contagem) << clr;
    EXPECT_EQ(contado.size(), esperado.size());
    // The table's complex types add up to 3+11+1+6+1+16+6 = 44, and each has an element class
    // beside it, which makes 88. The 1+1+12+5 = 19 arrays stay out of this figure.
    EXPECT_EQ(classes, 88);
    EXPECT_EQ(itens, 29);

    // A look-up by XML name answers the complex type, registered before its element class.
    const auto tipo = soap::RemClassRegistry().TypeByXml({Contrato(kModelo), "SMPModeloIntegracao"});
    ASSERT_TRUE(tipo);
    EXPECT_EQ(*tipo, std::type_index(typeid(SMPModeloIntegracao2)));
    const auto retorno = soap::RemClassRegistry().TypeByXml({Contrato(kNegocioRetorno), "RetornoInserePreSMP"});
    ASSERT_TRUE(retorno);
    EXPECT_EQ(*retorno, std::type_index(typeid(RetornoInserePreSMP2)));
    EXPECT_EQ(soap::RemClassRegistry().IdentityOf(typeid(ArrayOfCoordenada))->name, "ArrayOfCoordenada");
}

TEST(ContratoSMP, WithoutItsNamespaceTheUnitRegistersUnderThePlaceholderAndRefusesCalls)
{
    const Registro registro(nullptr);
    EXPECT_EQ(soap::InvRegistry().Find(typeid(ISMP))->ns, kNamespaceNaoConfigurado);
    // The same 88 classes and 19 arrays as with a namespace: a missing setting changes the names,
    // not what gets registered.
    EXPECT_EQ(DoModulo().size(), 88U + 19U);
    // With the address present, the refusal can come only from the namespace, and its message has
    // to name the variable to set.
    setenv("VORDA_APISULLOG_URL", "https://smp.example.invalid", 1);
    try {
        static_cast<void>(GetISMP());
        ADD_FAILURE() << "a call without the service's namespace was offered";
    } catch (const soap::SoapError& e) {
        EXPECT_NE(std::string(e.what()).find("VORDA_APISULLOG_NAMESPACE"), std::string::npos);
    }
    unsetenv("VORDA_APISULLOG_URL");
}

TEST(ContratoSMP, WithoutItsAddressNoCallIsOfferedAndWithItThePathIsTheService)
{
    const Registro registro(kNamespace);
    unsetenv("VORDA_APISULLOG_URL");
    EXPECT_THROW(static_cast<void>(GetISMP()), soap::SoapError);
    // The address ends in a slash here, and the expected result shows a single one before the
    // service's path.
    setenv("VORDA_APISULLOG_URL", "https://smp.example.invalid/", 1);
    EXPECT_EQ(EnderecoPadrao(), "https://smp.example.invalid/ApisulLog.Integracao.SMP.svc");
    soap::HttpRio janela;
    // The HttpRio belongs to the test and outlives the discarded interface, so what GetISMP set on
    // it can be read afterwards.
    static_cast<void>(GetISMP(false, {}, &janela));
    EXPECT_EQ(janela.URL(), "https://smp.example.invalid/ApisulLog.Integracao.SMP.svc");
    soap::HttpRio wsdl;
    // With true, the WSDL location is filled instead, the same address plus "?singleWsdl", along
    // with the service and port to pick from it.
    static_cast<void>(GetISMP(true, {}, &wsdl));
    EXPECT_EQ(wsdl.WSDLLocation(), "https://smp.example.invalid/ApisulLog.Integracao.SMP.svc?singleWsdl");
    EXPECT_EQ(wsdl.Service(), "SMP");
    EXPECT_EQ(wsdl.Port(), "BasicHttpBinding_ISMP");
    unsetenv("VORDA_APISULLOG_URL");
}

// The body of a request of the operation with its contract, parsed.
template <class C>
pugi::xml_node Corpo(pugi::xml_document& documento, std::string_view operacao, const C& contrato,
                     std::string_view parametro)
{
    const auto call = soap::InvRegistry().CallInfoFor(typeid(ISMP), operacao);
    const std::int32_t token = 42;
    const soap::Argument args[] = {{"token", token}, {parametro, contrato}};
    const std::string texto = soap::BuildRequest(*call, args, soap::RemClassRegistry());
    EXPECT_TRUE(documento.load_string(texto.c_str())) << texto;
    // Relies on the envelope having no Header before its Body, as first_child would then land on
    // that. The node returned points into `documento`, which the caller must keep alive while
    // using it.
    return documento.document_element().first_child().first_child();  // Envelope/Body/<operation>
}

// Prefixes are dropped and document order is kept, so comparing the result with a list checks the
// order as well as the names.
std::vector<std::string> Filhos(pugi::xml_node elemento)
{
    std::vector<std::string> nomes;
    for (auto filho : elemento.children()) nomes.emplace_back(soap::XmlReader::LocalName(filho));
    return nomes;
}

TEST(ContratoSMP, TheSendWritesOnlyWhatWasSetInTheContractsOrder)
{
    const Registro registro(kNamespace);
    SMPModeloIntegracao smp;
    // The properties are set out of order on purpose: Veiculos goes first here and must be written
    // last. An empty list and an empty text also count as set.
    static_cast<void>(smp.Veiculos.Set({}));
    static_cast<void>(smp.Observacao.Set(""));
    static_cast<void>(smp.CNPJTransportadora.Set("41414141000141"));
    static_cast<void>(smp.DataInicioViagem.Set(
        std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromXS("2025-01-02T07:30:00"))));
    static_cast<void>(smp.IdTipoOperacao.Set(3));
    static_cast<void>(smp.CNPJEmbarcador.Set("66777888000135"));
    ArrayOfSMPPontoModeloIntegracao pontos;
    pontos.push_back(std::make_unique<SMPPontoReprogramacaoModeloIntegracao>());
    static_cast<void>(pontos.back()->Apelido.Set("Origem"));
    // StatusPonto belongs to the derived point, while the list holds pointers to the base. The
    // cast is valid because this very element was created as the derived class two lines above.
    static_cast<void>(static_cast<SMPPontoReprogramacaoModeloIntegracao2&>(*pontos.back()).StatusPonto.Set(2));
    static_cast<void>(smp.Pontos.Set(std::move(pontos)));
    ArrayOfMotoristaModeloIntegracao motoristas;
    motoristas.push_back(std::make_unique<MotoristaModeloIntegracao>());
    static_cast<void>(smp.Motoristas.Set(std::move(motoristas)));

    pugi::xml_document documento;
    const auto operacao = Corpo(documento, "InsereSMP", smp, "smp");
    const std::string nomeOperacao = operacao.name();
    EXPECT_EQ(soap::XmlReader::NamespaceOf(operacao, nomeOperacao.substr(0, nomeOperacao.find(':'))), kNamespace);
    EXPECT_EQ(Filhos(operacao), (std::vector<std::string>{"token", "smp"}));
    const auto elemento = operacao.last_child();
    // Alphabetical, as .NET data contracts order their members by default. A receiver of that kind
    // can silently ignore an element that arrives out of place, so this order is part of the
    // contract.
    EXPECT_EQ(Filhos(elemento),
              (std::vector<std::string>{"CNPJEmbarcador", "CNPJTransportadora", "DataInicioViagem", "IdTipoOperacao",
                                        "Motoristas", "Observacao", "Pontos", "Veiculos"}));
    const auto primeiro = elemento.first_child();
    const std::string prefixo(std::string(primeiro.name()).substr(0, std::string(primeiro.name()).find(':')));
    EXPECT_EQ(soap::XmlReader::NamespaceOf(elemento, prefixo), Contrato(kModelo));
    EXPECT_EQ(std::string(elemento.child((prefixo + ":DataInicioViagem").c_str()).text().get()), "2025-01-02T07:30:00");
    // A derived point: its base's elements first, its own last, and the type named.
    const auto ponto = elemento.child((prefixo + ":Pontos").c_str()).first_child();
    // The element keeps the list's item name even for a derived point, so xsi:type alone tells the
    // receiver which class it holds.
    EXPECT_EQ(soap::XmlReader::LocalName(ponto), "SMPPontoModeloIntegracao");
    EXPECT_EQ(Filhos(ponto), (std::vector<std::string>{"Apelido", "StatusPonto"}));
    EXPECT_NE(std::string(ponto.attribute("xsi:type").value()).find("SMPPontoReprogramacaoModeloIntegracao"),
              std::string::npos);
    // An empty list that was set is written, nil: only what is not set stays away.
    EXPECT_TRUE(elemento.child((prefixo + ":Veiculos").c_str()).attribute("xsi:nil"));
}

TEST(ContratoSMP, ALookUpWritesNumberAndYearAlone)
{
    const Registro registro(kNamespace);
    BuscaSMPModeloIntegracao busca;
    static_cast<void>(busca.NumeroSMP.Set(50123));
    static_cast<void>(busca.AnoSMP.Set(2024));
    pugi::xml_document documento;
    // The token is the first child of the operation, so the contract is the last one.
    const auto parametro = Corpo(documento, "BuscaSMP", busca, "buscaSMPModeloIntegracao").last_child();
    EXPECT_EQ(soap::XmlReader::LocalName(parametro), "buscaSMPModeloIntegracao");
    EXPECT_EQ(Filhos(parametro), (std::vector<std::string>{"AnoSMP", "NumeroSMP"}));
    const auto primeiro = parametro.first_child();
    const std::string prefixo(std::string(primeiro.name()).substr(0, std::string(primeiro.name()).find(':')));
    EXPECT_EQ(soap::XmlReader::NamespaceOf(parametro, prefixo), Contrato(kChamada));
}

TEST(ContratoSMP, EveryClassComesBackEqualThroughTheRuntime)
{
    const Registro registro(kNamespace);
    std::size_t semAmostra = 0;
    for (const auto& falha : test::IdaVoltaDoModulo("ApisulLogProd", &semAmostra)) ADD_FAILURE() << falha;
    // A property without a sample would pass the round trip untested; requiring zero keeps a newly
    // added type from slipping through.
    EXPECT_EQ(semAmostra, 0U) << "every property was set";
}

TEST(ContratoSMP, AReplyReadsItsBaseMessagesAndItsWholeSMPTree)
{
    const Registro registro(kNamespace);
    // Three namespaces meet in one result: the base's messages, the SMP and the model's own types.
    // A document holds a list of its own type, so the reader must also cope with a class nested in
    // itself.
    const std::string resposta =
        R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
        R"(<BuscaSMPResponse xmlns="http://apisullog.example/smp/"><BuscaSMPResult )"
        R"(xmlns:a="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Retorno" )"
        R"(xmlns:b="http://schemas.datacontract.org/2004/07/ApisulLog.Modelo.Retorno" )"
        R"(xmlns:c="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo">)"
        R"(<b:MensagensErro/><b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:AnoSMP>2024</c:AnoSMP>)"
        R"(<c:NumeroSMP>50123</c:NumeroSMP><c:Pontos><c:SMPPontoModeloIntegracao><c:Cargas>)"
        R"(<c:SMPPontoCargaModeloIntegracao><c:ValorCarga>10.5</c:ValorCarga></c:SMPPontoCargaModeloIntegracao>)"
        R"(</c:Cargas><c:Documentos><c:SMPPontoDocumentoSMPModeloIntegracao><c:ListDocumentoSMP>)"
        R"(<c:SMPPontoDocumentoSMPModeloIntegracao><c:Documento>NF 1</c:Documento>)"
        R"(</c:SMPPontoDocumentoSMPModeloIntegracao></c:ListDocumentoSMP>)"
        R"(</c:SMPPontoDocumentoSMPModeloIntegracao></c:Documentos></c:SMPPontoModeloIntegracao></c:Pontos>)"
        R"(<c:Status>Cancelada</c:Status></a:SMP></BuscaSMPResult></BuscaSMPResponse></s:Body></s:Envelope>)";
    const auto call = soap::InvRegistry().CallInfoFor(typeid(ISMP), "BuscaSMP");
    auto lido = soap::ReadResult<std::unique_ptr<RetornoBuscaSMP2>>(soap::ParseReply(resposta, *call),
                                                                    soap::RemClassRegistry());
    ASSERT_TRUE(lido);
    EXPECT_TRUE(lido->TransacaoOk.Get());
    ASSERT_TRUE(lido->SMP.Get());
    const auto& smp = *lido->SMP.Get();
    EXPECT_EQ(smp.Status.Get(), "Cancelada");
    EXPECT_EQ(smp.NumeroSMP.Get(), 50123);
    // The reply has no IdSMP, and the property must stay unspecified rather than pass for a zero
    // that was sent.
    EXPECT_FALSE(smp.IdSMP.Specified());
    const auto& ponto = *smp.Pontos.Get().at(0);
    EXPECT_EQ(ponto.Cargas.Get().at(0)->ValorCarga.Get()->ToXS(), "10.5");
    EXPECT_EQ(ponto.Documentos.Get().at(0)->ListDocumentoSMP.Get().at(0)->Documento.Get(), "NF 1");
    // `smp` and `ponto` refer into this tree and must not be used after this point.
    lido.reset();  // frees the tree: AddressSanitizer reports what it would leak
}

}  // namespace
}  // namespace vorda::monitoramento::ApisulLogProd
