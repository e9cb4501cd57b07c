/*
 * Calls SOAP operations through HttpRio against an HTTP server on the loopback interface and
 * checks both sides of the exchange. A test sets the reply and perhaps the status, invokes an
 * operation, then inspects the request the handler stored and the value or exception the call
 * produced. IPessoas covers document/literal and IEco RPC/encoded, so the differences in the
 * request come from how the two are registered. Further tests find the endpoint through a WSDL,
 * and cover time-outs, transport failures and unregistered interfaces.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "TestContracts.h"
#include "platform/net/NetError.h"
#include "platform/soap/HttpRio.h"
#include "platform/soap/UnitInitCounter.h"
#include "support/LocalHttpServer.h"
#include "support/LocalHttpsServer.h"

namespace vorda::soap::testing {
namespace {

using vorda::test::LocalHttpServer;

constexpr std::string_view kService = "http://tempuri.org/";

class IPessoas {  // document/literal, as a WCF service
public:
    static constexpr std::string_view kInterfaceName = "IPessoas";
    static constexpr std::string_view kGuid = "{11111111-2222-3333-4444-555555555555}";
};
class IEco {  // RPC/encoded
public:
    static constexpr std::string_view kInterfaceName = "IEco";
    static constexpr std::string_view kGuid = "{11111111-2222-3333-4444-666666666666}";
};

// SetUp calls this before each test, so the counter is static: it outlives the call and is the
// same one for later tests in the process.
void RegisterInterfaces()
{
    static UnitInitCounter counter;
    counter.Initialize([] {
        auto& r = InvRegistry();
        r.RegisterInterface(InterfaceOf<IPessoas>(), kService, "utf-8");
        r.RegisterDefaultSOAPAction(typeid(IPessoas), "http://tempuri.org/IPessoas/%operationName%");
        // This option is set for IPessoas and not for IEco below, which is why the tests expect
        // xsi:type on the parts of one and not of the other.
        r.RegisterInvokeOptions(typeid(IPessoas), ioDocument);
        // ReturnName tells which element of the response holds the result; the reply in the first
        // test uses the same name.
        r.RegisterMethodInfo(typeid(IPessoas), "BuscarPessoa", "", R"([ReturnName="BuscarPessoaResult"])",
                             xoOptional | xoNillable);
        // The items have a namespace other than the service's, so the request needs a second
        // prefix: the parameter is NS1:apelidos and each item NS2:string.
        r.RegisterParamInfo(
            typeid(IPessoas), "BuscarPessoa", "apelidos", "",
            R"([Namespace="http://schemas.microsoft.com/2003/10/Serialization/Arrays", ArrayItemName="string"])",
            xoNillable);
        r.RegisterInterface(InterfaceOf<IEco>(), "urn:Eco-IEco", "utf-8");
        r.RegisterDefaultSOAPAction(typeid(IEco), "urn:Eco-IEco#%operationName%");
    });
}

// The body is inserted as it stands, so callers pass finished XML. The prefix s is bound here,
// which lets a body use s:Fault without declaring it.
std::string Envelope(const std::string& body)
{
    return R"(<?xml version="1.0" encoding="utf-8"?><s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)" +
           body + "</s:Body></s:Envelope>";
}

// The service: it keeps the last request and answers with the reply set by the test.
class HttpRioTest : public ::testing::Test {
protected:
    // Routes are added before Start, and the service's URL is handed to rio after it.
    void SetUp() override
    {
        RegisterTestContracts();
        RegisterInterfaces();
        // The handler reads status and reply when a request arrives, so a test may set them after
        // SetUp and change them between calls. It stores the request before filling in the
        // response, and the tests look at it once Invoke has returned.
        server.Server().Post("/svc", [this](const httplib::Request& req, httplib::Response& res) {
            request = req.body;
            soapAction = req.get_header_value("SOAPAction");
            contentType = req.get_header_value("Content-Type");
            res.status = status;
            res.set_content(reply, "text/xml; charset=utf-8");
        });
        // The first service is a decoy with an address of its own: code that took the first
        // address in the document, without matching service and port, would end at the wrong
        // endpoint. The right address is built per request, when the server is already running.
        server.Server().Get("/svc.wsdl", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">)"
                R"(<service name="Outro"><port name="P"><soap:address location="http://127.0.0.1:1/errado"/></port></service>)"
                R"(<service name="Servico"><port name="Porta"><soap:address location=")" +
                    server.Url("/svc") + R"("/></port></service></definitions>)",
                "text/xml");
        });
        server.Start();
        rio.SetURL(server.Url("/svc"));
    }

    // Parses the stored request and steps from the envelope to its first child, the body, and on
    // to the operation; a header before the body would break this path. The returned node points
    // into the member parsed, so a further call invalidates nodes obtained earlier.
    pugi::xml_node Operation()
    {
        EXPECT_TRUE(parsed.load_string(request.c_str())) << request;
        return parsed.document_element().first_child().first_child();
    }

    HttpRio rio;
    std::string request, soapAction, contentType;
    int status = 200;
    std::string reply;
    pugi::xml_document parsed;
    LocalHttpServer server;  // last: stopped before the state its handlers use goes
};

TEST_F(HttpRioTest, DocumentLiteralCallSendsQualifiedPartsAndReadsTheResult)
{
    reply = Envelope(
        R"(<BuscarPessoaResponse xmlns="http://tempuri.org/"><BuscarPessoaResult xmlns:a="http://schemas.example.org/2004/07/Pessoas")"
        R"( xmlns:i="http://www.w3.org/2001/XMLSchema-instance"><a:Nome>Ana</a:Nome><a:Residencia i:nil="true"/>)"
        R"(<a:Outros><a:Endereco><a:Cidade>Goiás</a:Cidade></a:Endereco></a:Outros></BuscarPessoaResult></BuscarPessoaResponse>)");
    const std::vector<std::string> apelidos{"a", "b"};
    // The arguments cover an integer, a text with characters XML must escape and an array. The
    // server has to receive "a&b<c" unchanged after parsing.
    const auto pessoa = rio.Invoke<std::unique_ptr<Pessoa2>>(
        typeid(IPessoas), "BuscarPessoa", {{"codigo", 7}, {"filtro", "a&b<c"}, {"apelidos", apelidos}});

    // The quotes belong to the header value, as SOAP 1.1 writes it.
    EXPECT_EQ(soapAction, "\"http://tempuri.org/IPessoas/BuscarPessoa\"");
    EXPECT_EQ(contentType, "text/xml; charset=\"utf-8\"");
    const auto operation = Operation();
    EXPECT_STREQ(operation.name(), "NS1:BuscarPessoa");
    EXPECT_STREQ(parsed.document_element().attribute("xmlns:NS1").value(), "http://tempuri.org/");
    EXPECT_STREQ(operation.child("NS1:codigo").text().get(), "7");
    EXPECT_STREQ(operation.child("NS1:filtro").text().get(), "a&b<c");
    const auto items = operation.child("NS1:apelidos");
    EXPECT_STREQ(items.first_child().name(), "NS2:string") << request;
    EXPECT_STREQ(parsed.document_element().attribute("xmlns:NS2").value(), std::string(kArraysNs).c_str());
    EXPECT_FALSE(operation.child("NS1:codigo").attribute("xsi:type"));

    ASSERT_TRUE(pessoa);
    EXPECT_EQ(pessoa->Nome.Get(), "Ana");
    // The reply distinguishes two kinds of missing value: Residencia is present with nil and so is
    // specified but null, while Ativo is absent and stays unspecified.
    EXPECT_TRUE(pessoa->Residencia.Specified());
    EXPECT_EQ(pessoa->Residencia.Get(), nullptr);
    ASSERT_EQ(pessoa->Outros.Get().size(), 1U);
    EXPECT_EQ(pessoa->Outros.Get()[0]->Cidade, "Goiás");
    EXPECT_FALSE(pessoa->Ativo.Specified());
}

TEST_F(HttpRioTest, RpcEncodedCallTypesEveryPartAndReadsAReturnByReference)
{
    // The return element is empty and refers by href="#1" to the array with id="1", which stands
    // beside the response element in the body; the reader has to follow the reference to find x
    // and y.
    reply = Envelope(
        R"(<NS1:EcoarResponse xmlns:NS1="urn:Eco-IEco" xmlns:SOAP-ENC="http://schemas.xmlsoap.org/soap/encoding/">)"
        R"(<return href="#1"/></NS1:EcoarResponse><SOAP-ENC:Array id="1"><item>x</item><item>y</item></SOAP-ENC:Array>)");
    // The C++ type of an argument decides its xsi:type: std::int16_t becomes xsd:short, so a plain
    // int here would fail the check below.
    const auto echoed =
        rio.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {{"texto", "olá"}, {"vezes", std::int16_t{2}}});

    EXPECT_EQ(soapAction, "\"urn:Eco-IEco#Ecoar\"");
    const auto operation = Operation();
    EXPECT_STREQ(operation.parent().attribute("SOAP-ENV:encodingStyle").value(),
                 "http://schemas.xmlsoap.org/soap/encoding/");
    EXPECT_STREQ(operation.name(), "NS1:Ecoar");
    // In this style the parts carry no prefix, though the operation element does.
    EXPECT_STREQ(operation.first_child().name(), "texto");
    EXPECT_STREQ(operation.child("texto").attribute("xsi:type").value(), "xsd:string");
    EXPECT_STREQ(operation.child("vezes").attribute("xsi:type").value(), "xsd:short");
    EXPECT_EQ(echoed, (std::vector<std::string>{"x", "y"}));
}

TEST_F(HttpRioTest, AFaultRaisesSoapFaultWithItsParts)
{
    // A SOAP 1.1 fault normally comes with status 500, so the body must be examined before the
    // status is reported as a failure.
    status = 500;
    reply = Envelope(R"(<s:Fault><faultcode>s:Client</faultcode><faultstring xml:lang="pt">CEP inválido</faultstring>)"
                     R"(<detail><erro codigo="12">formato</erro></detail></s:Fault>)");
    try {
        rio.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {{"texto", "x"}});
        FAIL() << "no fault raised";
    } catch (const SoapFault& fault) {
        EXPECT_STREQ(fault.what(), "CEP inválido");
        EXPECT_EQ(fault.FaultCode(), "s:Client");
        // Detail is the markup inside the detail element, without the element itself.
        EXPECT_EQ(fault.Detail(), R"(<erro codigo="12">formato</erro>)");
    }
    status = 200;  // a fault in a successful status is a fault as well
    // The reply is still the fault from above; just the status differs.
    EXPECT_THROW(rio.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {}), SoapFault);
}

TEST_F(HttpRioTest, FailedStatusesAndMalformedRepliesRaiseSoapError)
{
    // In order: an HTML error page, a valid envelope under 404, XML that is not SOAP, a truncated
    // envelope, an envelope without a body, an empty body, no content, and an item holding an
    // element where an integer is expected.
    const std::pair<int, std::string> cases[] = {
        {500, "<html>Internal Server Error</html>"},
        {404, Envelope("<x/>")},
        {200, "<html><body>não é SOAP</body></html>"},
        {200, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><EcoarResponse>"},
        {200, "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"/>"},
        {200, Envelope("")},
        {200, ""},
        {200, Envelope("<EcoarResponse><return><item>1</item><item><a>b</a></item></return></EcoarResponse>")},
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(text);
        status = code;
        reply = text;
        // Handlers are tried in order, so SoapFault stands first: behind SoapError, a fault that
        // is also a SoapError would count as the expected result.
        try {
            rio.Invoke<std::vector<std::int32_t>>(typeid(IEco), "Ecoar", {});
            ADD_FAILURE() << "accepted";
        } catch (const SoapFault&) {
            ADD_FAILURE() << "not a fault";
        } catch (const SoapError& e) {
            // With a failing status the message must contain its number, such as 404; for a bad
            // reply under 200 the type of the exception is enough.
            if (code != 200) {
                EXPECT_NE(std::string(e.what()).find(std::to_string(code)), std::string::npos) << e.what();
            }
        }
    }
}

TEST_F(HttpRioTest, TheHookSeesTheRequestBeforeItIsSent)
{
    reply = Envelope("<EcoarResponse><return/></EcoarResponse>");
    std::string seen, seenOperation;
    // The hook gets the text by reference. The copy is taken before the comment is appended, so
    // the request equals copy plus comment just when the hook's change is what goes out.
    rio.OnBeforeExecute = [&](std::string_view operation, std::string& text) {
        seenOperation = operation;
        seen = text;
        text += "<!-- revisto -->";
    };
    rio.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {{"texto", "segredo-do-teste"}});
    EXPECT_EQ(seenOperation, "Ecoar");
    EXPECT_NE(seen.find("segredo-do-teste"), std::string::npos);
    EXPECT_EQ(request, seen + "<!-- revisto -->");
}

TEST_F(HttpRioTest, TheWsdlNamesTheEndpointOfServiceAndPort)
{
    reply = Envelope("<EcoarResponse><return><item>ok</item></return></EcoarResponse>");
    HttpRio viaWsdl;
    viaWsdl.SetWSDLLocation(server.Url("/svc.wsdl"));
    viaWsdl.SetService("Servico");
    viaWsdl.SetPort("Porta");
    EXPECT_EQ(viaWsdl.Endpoint(), server.Url("/svc"));
    EXPECT_EQ(viaWsdl.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {}), std::vector<std::string>{"ok"});
    // A new port after the endpoint was resolved must not return the earlier result: no port has
    // this name, so the lookup fails.
    viaWsdl.SetPort("Nenhuma");
    EXPECT_THROW(viaWsdl.Endpoint(), SoapError);
}

TEST_F(HttpRioTest, AWsdlReadOverHttpsMustNameAnHttpsEndpoint)
{
    vorda::test::LocalHttpsServer secure;
    std::string location;
    // The handler captures location by reference, so the same WSDL address can name a different
    // endpoint for each of the two steps below.
    secure.Server().Get("/svc.wsdl", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">)"
            R"(<service name="Servico"><port name="Porta"><soap:address location=")" +
                location + R"("/></port></service></definitions>)",
            "text/xml");
    });
    secure.Start();
    {
        HttpRio viaWsdl;
        // Lets the client verify the certificate of the local HTTPS server; without a verified
        // connection the test would not reach the endpoint check.
        viaWsdl.SetCaFile(secure.CaFile());
        viaWsdl.SetWSDLLocation(secure.Url("/svc.wsdl"));
        viaWsdl.SetService("Servico");
        viaWsdl.SetPort("Porta");
        // A plain http address with a token in its query: the endpoint must be refused, and the
        // error text must not repeat the token.
        location = server.Url("/svc?token=segredo");
        try {
            viaWsdl.Endpoint();
            ADD_FAILURE() << "an http endpoint of an https WSDL was taken";
        } catch (const SoapError& e) {
            EXPECT_NE(std::string(e.what()).find("not https"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("segredo"), std::string::npos) << e.what();
        }
        location = secure.Url("/svc");
        viaWsdl.SetPort("Porta");  // resolves again
        EXPECT_EQ(viaWsdl.Endpoint(), secure.Url("/svc"));
    }
    // location is declared after secure and is therefore destroyed before it, so the server is
    // stopped here while the string its handler reads still exists.
    secure.Stop();
}

TEST_F(HttpRioTest, TheReceiveTimeOutEndsTheWholeCallOfAReplyThatDrips)
{
    std::atomic<bool> stop{false};
    LocalHttpServer dripping;
    dripping.Server().Post("/svc", vorda::test::DripHandler(stop, std::chrono::milliseconds(250), "text/xml"));
    dripping.Start();
    HttpRio slow;
    slow.SetURL(dripping.Url("/svc"));
    // The limit is six times the 250 ms given to the drip handler, so a limit applied to each read
    // separately would keep being renewed; the whole call must be bounded.
    slow.SetReceiveTimeout(std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    try {
        slow.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {});
        ADD_FAILURE() << "no time-out";
    } catch (const net::NetError& e) {
        EXPECT_EQ(e.Kind(), net::NetErrorKind::Timeout) << e.what();
        // The lower bound allows 100 ms of timer tolerance and shows that the call did wait; the
        // upper bound below is twice the limit.
        EXPECT_GE(e.Elapsed().count(), 1400);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    // Signals the handler before dripping goes out of scope. The flag is declared ahead of the
    // server and so outlives it.
    stop = true;
}

TEST_F(HttpRioTest, TransportFailuresAndUnregisteredInterfacesRaise)
{
    HttpRio nowhere;
    nowhere.SetURL("http://127.0.0.1:" + std::to_string(vorda::test::UnusedLoopbackPort()) + "/svc");
    EXPECT_THROW(nowhere.Invoke<std::vector<std::string>>(typeid(IEco), "Ecoar", {}), net::NetError);

    // A local class that is not registered. Its call must fail before anything is sent, which the
    // empty request confirms.
    class INaoRegistrada {};
    EXPECT_THROW(rio.Invoke<std::vector<std::string>>(typeid(INaoRegistrada), "X", {}), SoapError);
    EXPECT_TRUE(request.empty());
}

}  // namespace
}  // namespace vorda::soap::testing
