/*
 * Runs the postal-code SOAP client against an HTTP server on the loopback address. The fixture's
 * POST handler stores the request body and its SOAPAction, then answers with the status and reply
 * the test has set. A test therefore fills in reply, calls a service from GetISDMCep and
 * afterwards checks both the stored request and the decoded answer. A GET handler serves a small
 * WSDL that points back to the same SOAP path, for the call made through the WSDL.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "frame_roteirizacao/RespostaCep.h"
#include "frame_roteirizacao/WS_CEP.h"
#include "platform/net/NetError.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/SoapError.h"
#include "platform/soap/TypeRegistry.h"
#include "support/LocalHttpServer.h"

namespace vorda::frame_roteirizacao {
namespace {

using vorda::test::LocalHttpServer;

constexpr const char* kSoapPath = "/WS/Pelomar.dll/soap/ISDMCep";

// The maker's postal-code server, on the loopback address.
class CepService : public ::testing::Test {
protected:
    void SetUp() override
    {
        WS_CEPInitialization();
        server.Server().Post(kSoapPath, [this](const httplib::Request& req, httplib::Response& res) {
            request = req.body;
            soapAction = req.get_header_value("SOAPAction");
            // The hold lasts at most 300 × 10 ms, about 3 s, and ends early once released is set,
            // so a slow answer cannot keep the server from stopping for long.
            for (int i = 0; i < 300 && slow && !released; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.status = status;
            res.set_content(reply, "text/xml");
        });
        server.Server().Get("/WS/Pelomar.dll/wsdl/ISDMCep", [this](const httplib::Request&, httplib::Response& res) {
            // The address is asked for inside the handler, when a request has already come in and
            // the server's port is therefore known.
            res.set_content(
                R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/">)"
                R"(<service name="ISDMCepservice"><port name="ISDMCepPort"><soap:address location=")" +
                    server.Url(kSoapPath) + R"("/></port></service></definitions>)",
                "text/xml");
        });
        server.Start();
    }
    // The body runs before the members are destroyed, so a handler still waiting in its loop
    // leaves it before the server member is stopped.
    ~CepService() override { released = true; }

    // Walks from the envelope to its first child, the body, and on to the operation; a header
    // ahead of the body would break this path. The node returned belongs to parsed, so the next
    // call makes it stale.
    pugi::xml_node Operation()
    {
        EXPECT_TRUE(parsed.load_string(request.c_str())) << request;
        return parsed.document_element().first_child().first_child();
    }
    // Turns each parameter into "name=text", so one comparison covers names, values and order. An
    // empty element gives "bairro=", because pugixml returns an empty string for missing text.
    static std::vector<std::string> Parts(pugi::xml_node operation)
    {
        std::vector<std::string> parts;
        for (auto p : operation.children()) parts.push_back(std::string(p.name()) + "=" + p.text().get());
        return parts;
    }

    std::atomic<bool> released{false};
    std::string request, soapAction, reply;
    int status = 200;
    bool slow = false;
    pugi::xml_document parsed;
    LocalHttpServer server;  // last: stopped before the state its handlers use goes
};

TEST_F(CepService, IsRegisteredOnceAtLoadWithItsNamespaceActionAndTypes)
{
    const auto types = soap::RemClassRegistry().Count();
    WS_CEPInitialization();  // a second initialisation registers nothing
    EXPECT_EQ(soap::RemClassRegistry().Count(), types);

    const auto info = soap::InvRegistry().Find(typeid(ISDMCep));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ns, "urn:U_SDM-ISDMCep");
    EXPECT_EQ(info->encoding, "utf-8");
    EXPECT_EQ(info->guid, "{FBC15975-7967-BAC4-3087-4AD43087F34B}");
    EXPECT_FALSE(info->Has(soap::ioDocument));
    // The data types are registered under a different namespace from the interface's own
    // urn:U_SDM-ISDMCep.
    EXPECT_EQ(soap::RemClassRegistry().IdentityOf(typeid(CepStruct)),
              (soap::XmlName{"urn:ActionWebService", "CepStruct"}));
    EXPECT_EQ(soap::RemClassRegistry().IdentityOf(typeid(CepStructArray)),
              (soap::XmlName{"urn:ActionWebService", "CepStructArray"}));
    WS_CEPFinalization();
}

TEST_F(CepService, ConsultaCepSendsTheTokenTheDigitsAndTheClientInfoAndReadsTheAddresses)
{
    // A row lists its values in the order municipality code, CEP, street, state, municipality,
    // district, as the checks below read them back.
    reply = test::RespostaCep("ConsultaCep", {{"5208707", "74000000", "Rua 10", "GO", "Goiânia", "Setor Central"}});
    const auto service = GetISDMCep(false, server.Url(kSoapPath));
    const auto answer = service->ConsultaCep("token-de-teste", "74000000", "vorda 1.0");

    // The quotes are part of the header's value: namespace, "#" and method name stand between
    // them.
    EXPECT_EQ(soapAction, "\"urn:U_SDM-ISDMCep#ConsultaCep\"");
    const auto operation = Operation();
    // pugixml does not resolve namespaces, so the prefix is compared as written.
    EXPECT_STREQ(operation.name(), "NS1:ConsultaCep");
    EXPECT_EQ(Parts(operation),
              (std::vector<std::string>{"pHashAut=token-de-teste", "cep=74000000", "pInfo=vorda 1.0"}));
    EXPECT_STREQ(operation.child("cep").attribute("xsi:type").value(), "xsd:string");

    ASSERT_EQ(answer.size(), 1U);
    const CepStruct& cep = *answer[0];
    EXPECT_EQ(cep.cod_munic, "5208707");
    EXPECT_EQ(cep.cep, "74000000");
    EXPECT_EQ(cep.endereco, "Rua 10");
    EXPECT_EQ(cep.uf, "GO");
    EXPECT_EQ(cep.nome_munic, "Goiânia");
    EXPECT_EQ(cep.bairro, "Setor Central");
}

TEST_F(CepService, ConsultaEnderecoSendsItsSevenPartsInOrder)
{
    reply = test::RespostaCep("ConsultaEndereco", {{"1", "74000001", "Rua A", "GO", "Goiânia", "Centro"},
                                                   {"1", "74000002", "Rua A", "GO", "Goiânia", "Oeste"}});
    const auto answer =
        GetISDMCep(false, server.Url(kSoapPath))->ConsultaEndereco("t", "RUA A", "", "GOIÂNIA", "GO", 30, "i");
    const auto operation = Operation();
    // The empty district is still sent, as "bairro=", so the parts after it keep their places.
    EXPECT_EQ(Parts(operation), (std::vector<std::string>{"pHashAut=t", "endereco=RUA A", "bairro=",
                                                          "nome_munic=GOIÂNIA", "uf=GO", "limit=30", "pInfo=i"}));
    EXPECT_STREQ(operation.child("limit").attribute("xsi:type").value(), "xsd:int");
    ASSERT_EQ(answer.size(), 2U);
    EXPECT_EQ(answer[1]->bairro, "Oeste");
}

TEST_F(CepService, AnUnknownCepIsAnEmptyAnswer)
{
    reply = test::RespostaCep("ConsultaCep", {});
    EXPECT_TRUE(GetISDMCep(false, server.Url(kSoapPath))->ConsultaCep("t", "00000000", "i").empty());
}

TEST_F(CepService, TheConfiguredServerGivesTheSoapAndWsdlAddresses)
{
    ::setenv("VORDA_CEP_SERVER", (server.Url() + "/").c_str(), 1);
    ::setenv("VORDA_CEP_TOKEN", "token-configurado", 1);
    ::setenv("VORDA_CEP_CLIENT_INFO", "estação 7", 1);
    const auto settings = CepServiceSettings::FromEnvironment();
    // The server address was set with a trailing slash, and the path starts with one too; the
    // joined address must hold a single slash there.
    EXPECT_EQ(settings.SoapAddress(), server.Url(kSoapPath));
    EXPECT_EQ(settings.WsdlAddress(), server.Url("/WS/Pelomar.dll/wsdl/ISDMCep"));
    EXPECT_EQ(settings.accessToken, "token-configurado");
    EXPECT_EQ(settings.clientInfo, "estação 7");

    reply = test::RespostaCep("ConsultaCep", {{"1", "74000000", "", "GO", "Goiânia", ""}});
    EXPECT_EQ(GetISDMCep()->ConsultaCep(settings.accessToken, "74000000", settings.clientInfo).size(), 1U);
    // Emptied so that the check after the WSDL call proves that this second call reached the SOAP
    // handler too.
    request.clear();
    soap::HttpRio rio;
    // With true and an empty address, the WSDL comes from the configured server and the call goes
    // to the endpoint named in it. The caller object then shows which location, service and port
    // were used.
    EXPECT_EQ(GetISDMCep(true, "", &rio)->ConsultaCep("t", "74000000", "i").size(), 1U);
    EXPECT_EQ(rio.WSDLLocation(), settings.WsdlAddress());
    EXPECT_EQ(rio.Service(), "ISDMCepservice");
    EXPECT_EQ(rio.Port(), "ISDMCepPort");
    EXPECT_FALSE(request.empty());
    ::unsetenv("VORDA_CEP_SERVER");
    ::unsetenv("VORDA_CEP_TOKEN");
    ::unsetenv("VORDA_CEP_CLIENT_INFO");
}

TEST_F(CepService, AGivenCallerIsUsedAndStaysTheCallersOwn)
{
    reply = test::RespostaCep("ConsultaCep", {});
    soap::HttpRio rio;
    std::string seen;
    rio.OnBeforeExecute = [&](std::string_view, std::string& text) { seen = text; };
    {
        // The inner block ends the interface's life before rio is read again; an interface that
        // destroyed the caller it was given would break the last check.
        const auto service = GetISDMCep(false, server.Url(kSoapPath), &rio);
        service->ConsultaCep("t", "74000000", "i");
    }
    EXPECT_EQ(seen, request);
    EXPECT_EQ(rio.URL(), server.Url(kSoapPath));  // still usable after the interface went
}

TEST_F(CepService, FaultsTimeOutsMalformedRepliesAndRefusedConnectionsRaise)
{
    const auto service = GetISDMCep(false, server.Url(kSoapPath));
    // A SOAP fault travels with HTTP status 500, so the client has to read the body despite the
    // status to raise SoapFault rather than a plain transport error.
    status = 500;
    reply =
        R"(<env:Envelope xmlns:env="http://schemas.xmlsoap.org/soap/envelope/"><env:Body><env:Fault>)"
        R"(<faultcode>env:Server</faultcode><faultstring>Token inválido</faultstring></env:Fault></env:Body></env:Envelope>)";
    EXPECT_THROW(service->ConsultaCep("t", "74000000", "i"), soap::SoapFault);

    status = 200;
    // This is well-formed XML with status 200 but no SOAP envelope, so the error must come from
    // reading the reply's structure.
    reply = "<html>manutenção</html>";
    EXPECT_THROW(service->ConsultaCep("t", "74000000", "i"), soap::SoapError);

    soap::HttpRio impatient;
    // 200 ms is far below the handler's hold of about 3 s, so the client's own limit ends the
    // call.
    impatient.SetReceiveTimeout(std::chrono::milliseconds(200));
    slow = true;
    reply = test::RespostaCep("ConsultaCep", {});
    EXPECT_THROW(GetISDMCep(false, server.Url(kSoapPath), &impatient)->ConsultaCep("t", "1", "i"), net::NetError);
    released = true;

    // Nothing listens on this port, so the connection is refused; it raises the same error type as
    // the time-out.
    const auto closed = "http://127.0.0.1:" + std::to_string(vorda::test::UnusedLoopbackPort()) + kSoapPath;
    EXPECT_THROW(GetISDMCep(false, closed)->ConsultaCep("t", "1", "i"), net::NetError);
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
