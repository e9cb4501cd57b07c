// One operation of each port as the SOAP runtime sends it from the registrations, against a fake
// service on 127.0.0.1, and its envelope reply read back.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "contratos_cargas/WSCTe.h"
#include "contratos_cargas/WSNFe.h"
#include "platform/soap/HttpRio.h"
#include "platform/soap/XmlCodec.h"
#include "support/LocalHttpServer.h"

namespace vorda::contratos_cargas {
namespace {

using test::LocalHttpServer;

// Wraps `resultado` the way a service answers: for AdicionarCarga it sits in
// AdicionarCargaResponse, then AdicionarCargaResult. The prefix "a" is bound here to the
// DIZ.WebService contract, so the tests write the members of a result as a:Status or a:Objeto; any
// other contract's prefix must be declared inside `resultado`.
std::string Resposta(const std::string& operacao, const std::string& resultado)
{
    return R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)" + operacao +
           R"(Response xmlns="http://tempuri.org/"><)" + operacao + R"(Result xmlns:a=")" + Contrato("DIZ.WebService") +
           R"(" xmlns:i="http://www.w3.org/2001/XMLSchema-instance">)" + resultado + "</" + operacao + "Result></" +
           operacao + "Response></s:Body></s:Envelope>";
}

// Drops the prefix, so that a check of a name does not depend on the prefix the runtime picked.
std::string XmlLocal(pugi::xml_node e)
{
    return std::string(soap::XmlReader::LocalName(e));
}

// Holds a client and the fake service it calls. A test sets `resposta`, invokes an operation on
// `rio`, then inspects `pedido` and `acao`, which keep what the latest call sent. Googletest
// builds a new fixture for each test, so nothing recorded carries over to the next one.
class Chamada : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite: the port registrations belong to the process,
    // not to one fixture.
    static void SetUpTestSuite()
    {
        WSCargasInitialization();
        WSNFeInitialization();
        WSCTeInitialization();
        WSMDFeInitialization();
    }
    void SetUp() override
    {
        // The handler reads `resposta` when a request arrives, not now, so a test may set it after
        // SetUp but must do so before Invoke.
        servidor.Server().Post("/svc", [this](const httplib::Request& req, httplib::Response& res) {
            pedido = req.body;
            acao = req.get_header_value("SOAPAction");
            res.set_content(resposta, "text/xml; charset=utf-8");
        });
        servidor.Start();
        rio.SetURL(servidor.Url("/svc"));
    }
    // The operation element of the request and the namespace of a prefix declared on the envelope.
    pugi::xml_node Operacao()
    {
        EXPECT_TRUE(documento.load_string(pedido.c_str())) << pedido;
        // Envelope, then its first child Body, then the operation. This holds as long as the
        // request has no Header before its Body.
        return documento.document_element().first_child().first_child();
    }
    std::string Namespace(std::string_view qname)
    {
        // For "x:Nome" this looks up the attribute "xmlns:x" of the envelope, and an undeclared
        // prefix gives "". It reads `documento`, so Operacao must have parsed the request first.
        const std::string prefixo(qname.substr(0, qname.find(':')));
        return documento.document_element().attribute(("xmlns:" + prefixo).c_str()).value();
    }

    soap::HttpRio rio;
    std::string pedido, acao, resposta;
    pugi::xml_document documento;
    LocalHttpServer servidor;  // last: stopped before the state its handlers use goes
};

// Checks that two namespaces meet in one request: the operation is in the service's own, while the
// members of the load are in the contract of their type. The reply does the same with the prefixes
// "a" and "b".
TEST_F(Chamada, TheLoadsPortSendsALoadAndReadsItsProtocols)
{
    resposta = Resposta("AdicionarCarga", "<a:Objeto xmlns:b=\"" + Contrato("Dominio.ObjetosDeValor.WebService.Carga") +
                                              "\"><b:protocoloIntegracaoCarga>41</b:protocoloIntegracaoCarga>"
                                              "<b:protocoloIntegracaoPedido>42</b:protocoloIntegracaoPedido></a:Objeto>"
                                              "<a:Status>true</a:Status>");
    webservice_carga::CargaIntegracao2 carga;
    carga.NumeroCarga.Set("C-1");
    const auto retorno = rio.Invoke<std::unique_ptr<diz_webservice::RetornoOfProtocolosVQbIXuKl2>>(
        typeid(ICargas), "AdicionarCarga", {{"cargaIntegracao", carga}});

    // The quotes are part of the header's value, as SOAP 1.1 writes the action. Its path joins the
    // namespace, the port's name and the operation.
    EXPECT_EQ(acao, "\"http://tempuri.org/ICargas/AdicionarCarga\"");
    const auto op = Operacao();
    EXPECT_EQ(XmlLocal(op), "AdicionarCarga");
    EXPECT_EQ(Namespace(op.name()), "http://tempuri.org/");
    const auto parametro = op.first_child();
    EXPECT_EQ(XmlLocal(parametro), "cargaIntegracao");
    EXPECT_EQ(Namespace(parametro.first_child().name()), Contrato("Dominio.ObjetosDeValor.WebService.Carga")) << pedido;
    // ASSERT rather than EXPECT, because a null result must end the test before the lines below
    // dereference it.
    ASSERT_TRUE(retorno);
    EXPECT_TRUE(retorno->Status.Get());
    ASSERT_TRUE(retorno->Objeto.Get());
    EXPECT_EQ(retorno->Objeto.Get()->protocoloIntegracaoCarga.Get(), 41);
}

// Makes two calls against the same canned reply: one with three bytes and one with none, which
// must be marked nil rather than sent as an empty text.
TEST_F(Chamada, TheInvoicePortSendsAStreamAsBase64AndAnEmptyOneAsNil)
{
    resposta = Resposta("EnviarStreamImagemCanhoto", "<a:Mensagem>recebido</a:Mensagem><a:Objeto>token-1</a:Objeto>");
    const message::StreamBody imagem{std::byte{'P'}, std::byte{'N'}, std::byte{'G'}};
    const auto retorno = rio.Invoke<std::unique_ptr<diz_webservice::RetornoOfstring2>>(
        typeid(INFe), "EnviarStreamImagemCanhoto", {{"imagem", imagem}});
    EXPECT_EQ(acao, "\"http://tempuri.org/INFe/EnviarStreamImagemCanhoto\"");
    // The bytes 50 4E 47 (hex) split into the six-bit values 20, 4, 57 and 7, which base64 writes
    // as U, E, 5 and H; three bytes need no padding.
    EXPECT_STREQ(Operacao().first_child().text().get(), "UE5H");
    ASSERT_TRUE(retorno);
    EXPECT_EQ(retorno->Objeto.Get(), "token-1");

    rio.Invoke<std::unique_ptr<diz_webservice::RetornoOfstring2>>(typeid(INFe), "EnviarStreamImagemCanhoto",
                                                                  {{"imagem", message::StreamBody{}}});
    // Operacao is called again because `pedido` now holds the second request.
    EXPECT_STREQ(Operacao().first_child().attribute("xsi:nil").value(), "true") << pedido;
}

// An array of keys travels as "string" items of the serialization-arrays namespace; the reply's
// statuses come back as the port's own status contract.
TEST_F(Chamada, TheTransportDocumentPortSendsKeysAndReadsTheirStatuses)
{
    // The second status has no ProtocoloCTe on purpose: it shows that an absent member reads back
    // as not specified rather than as a zero.
    resposta = Resposta("VerificarSituacaoCTe",
                        "<a:Objeto xmlns:c=\"" + Contrato("Dominio.ObjetosDeValor.WebService.CTe") +
                            "\"><c:SituacaoCTe><c:ChaveCTe>5225-1</c:ChaveCTe><c:ProtocoloCTe>70</c:ProtocoloCTe>"
                            "<c:SituacaoDocumento>Aprovado</c:SituacaoDocumento></c:SituacaoCTe>"
                            "<c:SituacaoCTe><c:ChaveCTe>5225-2</c:ChaveCTe>"
                            "<c:SituacaoDocumento>Inconsistente</c:SituacaoDocumento></c:SituacaoCTe></a:Objeto>"
                            "<a:Status>true</a:Status>");
    const arrays::ArrayOfstring chaves{"5225-1", "5225-2"};
    const auto retorno = rio.Invoke<std::unique_ptr<diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ2>>(
        typeid(ICTe), "VerificarSituacaoCTe", {{"chavesCTe", chaves}});
    EXPECT_EQ(acao, "\"http://tempuri.org/ICTe/VerificarSituacaoCTe\"");
    const auto parametro = Operacao().first_child();
    EXPECT_EQ(XmlLocal(parametro), "chavesCTe");
    // Name and text are gathered in pairs, so that one comparison covers the item names, the
    // values, their order and their number.
    std::vector<std::string> itens;
    for (auto item : parametro.children()) {
        itens.push_back(XmlLocal(item) + "=" + item.text().get());
        EXPECT_EQ(Namespace(item.name()), ArraysNamespace) << pedido;
    }
    EXPECT_EQ(itens, (std::vector<std::string>{"string=5225-1", "string=5225-2"})) << pedido;
    ASSERT_TRUE(retorno);
    const auto& situacoes = retorno->Objeto.Get();
    // The size is asserted first, since the lines below index both entries.
    ASSERT_EQ(situacoes.size(), 2U);
    using embarcador_enumeradores::SituacaoDocumento;
    EXPECT_EQ(situacoes[0]->ProtocoloCTe.Get(), 70);
    EXPECT_EQ(situacoes[0]->SituacaoDocumento.Get(), SituacaoDocumento::Aprovado);
    EXPECT_FALSE(situacoes[1]->ProtocoloCTe.Specified());
    EXPECT_EQ(situacoes[1]->SituacaoDocumento.Get(), SituacaoDocumento::Inconsistente);
}

// Covers nested contracts in the reply: a page, its items, and in each item a list of integers
// from the arrays namespace.
TEST_F(Chamada, TheManifestPortSendsAnEnumerationAndReadsAPageOfManifests)
{
    resposta =
        Resposta("BuscarMDFes", "<a:Objeto><a:Itens xmlns:m=\"" + Contrato("Dominio.ObjetosDeValor.WebService.MDFe") +
                                    "\"><m:MDFe><m:Chave>5225</m:Chave><m:ProtocolosDeCTe xmlns:n=\"" +
                                    std::string(ArraysNamespace) +
                                    "\"><n:int>7</n:int><n:int>8</n:int></m:ProtocolosDeCTe></m:MDFe></a:Itens>"
                                    "<a:NumeroTotalDeRegistro>1</a:NumeroTotalDeRegistro></a:Objeto>");
    using embarcador_enumeradores::TipoDocumentoRetorno;
    // The integers are written as std::int32_t so that each parameter has an exact type, and the
    // enumeration is passed as its C++ value.
    const auto retorno = rio.Invoke<std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>>(
        typeid(IMDFe), "BuscarMDFes",
        {{"protocoloIntegracaoCarga", std::int32_t{9}},
         {"tipoDocumentoRetorno", TipoDocumentoRetorno::XML},
         {"inicio", std::int32_t{0}},
         {"limite", std::int32_t{50}}});
    EXPECT_EQ(acao, "\"http://tempuri.org/IMDFe/BuscarMDFes\"");
    // One parse of the request: a second one would free the nodes of the first.
    const auto operacao = Operacao();
    // The first four characters of the operation's name serve as prefix and colon for its
    // parameter. This counts on a prefix of three characters; with another length the child would
    // not be found and the check below would compare an empty text.
    const auto tipo = operacao.child((std::string(operacao.name()).substr(0, 4) + "tipoDocumentoRetorno").c_str());
    // The enumeration travels as the name of its value, not as a number.
    EXPECT_STREQ(tipo.text().get(), "XML") << pedido;
    // The pointer to the result is tested before its Objeto is reached, and both must be set for
    // the page to be read.
    ASSERT_TRUE(retorno && retorno->Objeto.Get());
    const auto& itens = retorno->Objeto.Get()->Itens.Get();
    ASSERT_EQ(itens.size(), 1U);
    EXPECT_EQ(itens[0]->Chave.Get(), "5225");
    EXPECT_EQ(itens[0]->ProtocolosDeCTe.Get(), (std::vector<std::int32_t>{7, 8}));
}

}  // namespace
}  // namespace vorda::contratos_cargas
