// The loads port's contracts through the SOAP runtime: look-ups by XML identity, the
// enumerations' literals, and contracts written and read back.
#include <gtest/gtest.h>

#include <sstream>

#include "ContratosTeste.h"

namespace vorda::contratos_cargas {
namespace {

using namespace webservice_carga;
using namespace embarcador_frota;

// Checks that the loads port's classes and enumerations are registered under the right XML
// identities, and that contracts cross the wire with the service's exact literals. The suite
// initializes the port once, and its tests then read the same shared class and interface
// registries. Some tests question those registries directly. Others write a contract with Mensagem
// and read it with Le, which find their types through the class registry, so nothing here works
// before the initialization has run.
class ContratosCargas : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, not before each test. The
    // registrations therefore stay in place from one test to the next, and a test must leave them
    // usable for those that follow.
    static void SetUpTestSuite() { WSCargasInitialization(); }
};

// A look-up by XML identity answers the complex type (registered before its element class) of
// the namespace asked for.
TEST_F(ContratosCargas, AnIdentityAnswersTheComplexTypeOfItsNamespace)
{
    // The same XML name stands in several namespaces, so the name alone cannot choose a type:
    // "Pedido" appears four times and must answer Pedido7, Pedido5, Pedido6 and Pedido8 in turn.
    // The digit at the end of a C++ name is not part of the XML name, so the look-up key leaves it
    // out. type_index lets a row hold its expected class without building an object.
    const struct {
        std::string ns, name;
        std::type_index type;
    } casos[] = {
        {Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido", typeid(Pedido7)},
        {RestClienteNamespace(), "Pedido", typeid(rest_cliente::Pedido5)},
        {Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), "Pedido",
         typeid(webservice_carga_resumo::Pedido6)},
        {Contrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"), "Pedido",
         typeid(webservice_carregamento_encaixeretira::Pedido8)},
        {Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca", typeid(Marca2)},
        {Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo", typeid(Veiculo4)},
        {Contrato("Dominio.ObjetosDeValor.WebService.Rest"), "Veiculo", typeid(webservice_rest::Veiculo3)},
        {Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "ArrayOfPedido", typeid(ArrayOfPedido)},
        {RestClienteNamespace(), "ArrayOfPedido", typeid(rest_cliente::ArrayOfPedido2)},
        {Contrato("Dominio.ObjetosDeValor.WebService.Carga.Resumo"), "ArrayOfPedido",
         typeid(webservice_carga_resumo::ArrayOfPedido3)},
        {Contrato("Dominio.Enumeradores"), "UnidadeMedida", typeid(dominio_enumeradores::UnidadeMedida2)},
        {Contrato("DIZ.WebService"), "RetornoOfProtocolosVQbIXuKl",
         typeid(diz_webservice::RetornoOfProtocolosVQbIXuKl2)},
    };
    for (const auto& c : casos) {
        // The look-up may come back empty, so the ASSERT has to come before the dereference. A
        // missing identity ends the test there, while a wrong type is only noted and the remaining
        // rows still run.
        const auto type = soap::RemClassRegistry().TypeByXml({c.ns, c.name});
        ASSERT_TRUE(type) << c.ns << " " << c.name;
        EXPECT_EQ(*type, c.type) << c.ns << " " << c.name;
    }
    // The opposite direction, from the C++ type to its identity. The writer needs this one, since
    // Mensagem asks for the identity of the type it writes. UnidadeMedida2 must give the name
    // "UnidadeMedida", without the 2.
    const auto unidade = soap::RemClassRegistry().IdentityOf(typeid(dominio_enumeradores::UnidadeMedida2));
    ASSERT_TRUE(unidade);
    EXPECT_EQ(unidade->name, "UnidadeMedida");
    EXPECT_EQ(unidade->ns, Contrato("Dominio.Enumeradores"));
    // The dot at the end of the prefix matters: the REST client namespace must be a longer name
    // below the Rest one, not the Rest namespace itself, which the table above uses for Veiculo3.
    EXPECT_TRUE(RestClienteNamespace().starts_with(Contrato("Dominio.ObjetosDeValor.WebService.Rest.")));
}

// Takes the sizes of both registries, initializes again and compares. The expected numbers are
// read at run time rather than written down, so the test holds however many types or interfaces
// are registered before it, by this port or by another suite in the same program.
TEST_F(ContratosCargas, ASecondInitializationRegistersNothing)
{
    const auto tipos = soap::RemClassRegistry().Count();
    const auto interfaces = soap::InvRegistry().InterfaceNames().size();
    WSCargasInitialization();
    EXPECT_EQ(soap::RemClassRegistry().Count(), tipos);
    EXPECT_EQ(soap::InvRegistry().InterfaceNames().size(), interfaces);
    // Pairs with the initialization made inside this test, not with the one from the suite's
    // set-up. Later tests still write and read through the class registry, so the registrations
    // have to outlast this call.
    WSCargasFinalization();
}

// The number of values of every enumeration, as the service describes it.
TEST_F(ContratosCargas, EveryEnumerationHasTheServicesNumberOfValues)
{
    using namespace enumerador;
    using namespace dominio_enumeradores;
    using namespace embarcador_enumeradores;
    // EnumInfoOf is given a value-initialized enumerator only for its type, and each row keeps the
    // address of what it answers. That address is used after the temporary argument is gone, so
    // the answer must be a reference to something that outlives the call. The full qualification
    // keeps each row tied to one enumeration while three namespaces are opened above.
    const struct {
        const soap::EnumInfo* info;
        std::string_view nome;
        std::size_t valores;
    } esperadas[] = {
        {&EnumInfoOf(enumerador::OrgaoEmissorRG{}), "OrgaoEmissorRG", 17},
        {&EnumInfoOf(dominio_enumeradores::TipoServico{}), "TipoServico", 8},
        {&EnumInfoOf(dominio_enumeradores::TipoCTE{}), "TipoCTE", 5},
        {&EnumInfoOf(dominio_enumeradores::StatusMDFe{}), "StatusMDFe", 13},
        {&EnumInfoOf(dominio_enumeradores::TipoDocumentoCTe{}), "TipoDocumentoCTe", 3},
        {&EnumInfoOf(dominio_enumeradores::TipoDocumentoAnulacao{}), "TipoDocumentoAnulacao", 3},
        {&EnumInfoOf(dominio_enumeradores::OpcaoSimNao{}), "OpcaoSimNao", 3},
        {&EnumInfoOf(dominio_enumeradores::TipoAverbacaoCTe{}), "TipoAverbacaoCTe", 2},
        {&EnumInfoOf(dominio_enumeradores::TipoPagamento{}), "TipoPagamento", 3},
        {&EnumInfoOf(dominio_enumeradores::TipoDocumentoAverbacao{}), "TipoDocumentoAverbacao", 2},
        {&EnumInfoOf(dominio_enumeradores::FormaAverbacaoCTE{}), "FormaAverbacaoCTE", 2},
        {&EnumInfoOf(dominio_enumeradores::StatusAverbacaoCTe{}), "StatusAverbacaoCTe", 8},
        {&EnumInfoOf(dominio_enumeradores::TipoTomador{}), "TipoTomador", 7},
        {&EnumInfoOf(dominio_enumeradores::TipoPropostaFeeder{}), "TipoPropostaFeeder", 4},
        {&EnumInfoOf(dominio_enumeradores::TipoSeguro{}), "TipoSeguro", 6},
        {&EnumInfoOf(dominio_enumeradores::TipoRateioProdutos{}), "TipoRateioProdutos", 3},
        {&EnumInfoOf(dominio_enumeradores::TipoImpressao{}), "TipoImpressao", 2},
        {&EnumInfoOf(dominio_enumeradores::TipoAmbiente{}), "TipoAmbiente", 3},
        {&EnumInfoOf(dominio_enumeradores::TipoProprietarioVeiculo{}), "TipoProprietarioVeiculo", 3},
        {&EnumInfoOf(dominio_enumeradores::TipoPessoa{}), "TipoPessoa", 2},
        {&EnumInfoOf(dominio_enumeradores::UnidadeMedida2{}), "UnidadeMedida2", 7},
        {&EnumInfoOf(embarcador_enumeradores::TipoTipoSubareaCliente{}), "TipoTipoSubareaCliente", 6},
        {&EnumInfoOf(embarcador_enumeradores::TipoIntegracao{}), "TipoIntegracao", 117},
        {&EnumInfoOf(embarcador_enumeradores::TipoUltimoPontoRoteirizacao{}), "TipoUltimoPontoRoteirizacao", 4},
        {&EnumInfoOf(embarcador_enumeradores::Vazio{}), "Vazio", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoModal{}), "TipoModal", 7},
        {&EnumInfoOf(embarcador_enumeradores::TipoArea{}), "TipoArea", 3},
        {&EnumInfoOf(embarcador_enumeradores::ModoCompraValePedagioTarget{}), "ModoCompraValePedagioTarget", 4},
        {&EnumInfoOf(embarcador_enumeradores::TipoVeiculo{}), "TipoVeiculo", 2},
        {&EnumInfoOf(embarcador_enumeradores::TipoMotorista{}), "TipoMotorista", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoParentesco{}), "TipoParentesco", 18},
        {&EnumInfoOf(embarcador_enumeradores::TipoRodado{}), "TipoRodado", 7},
        {&EnumInfoOf(embarcador_enumeradores::TipoPropriedadeVeiculo{}), "TipoPropriedadeVeiculo", 2},
        {&EnumInfoOf(embarcador_enumeradores::TipoCarroceria{}), "TipoCarroceria", 8},
        {&EnumInfoOf(embarcador_enumeradores::TipoPropriedadeContainer{}), "TipoPropriedadeContainer", 3},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoCarga{}), "SituacaoCarga", 17},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoCancelamentoCarga{}), "SituacaoCancelamentoCarga", 14},
        {&EnumInfoOf(embarcador_enumeradores::TipoComponenteFrete{}), "TipoComponenteFrete", 13},
        {&EnumInfoOf(embarcador_enumeradores::AcondicionamentoCarga{}), "AcondicionamentoCarga", 6},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoCTeSefaz{}), "SituacaoCTeSefaz", 18},
        {&EnumInfoOf(embarcador_enumeradores::TipoCancelamentoCarga{}), "TipoCancelamentoCarga", 2},
        {&EnumInfoOf(embarcador_enumeradores::DirecaoViagemMultimodal{}), "DirecaoViagemMultimodal", 5},
        {&EnumInfoOf(embarcador_enumeradores::UsoMaterial{}), "UsoMaterial", 4},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoFilial{}), "SituacaoFilial", 9},
        {&EnumInfoOf(embarcador_enumeradores::TipoInclusaoPedagioBaseCalculoICMS{}),
         "TipoInclusaoPedagioBaseCalculoICMS", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoEmbarcacao{}), "TipoEmbarcacao", 56},
        {&EnumInfoOf(embarcador_enumeradores::TipoServicoCarga{}), "TipoServicoCarga", 9},
        {&EnumInfoOf(embarcador_enumeradores::TipoOperacaoNotaFiscal{}), "TipoOperacaoNotaFiscal", 2},
        {&EnumInfoOf(embarcador_enumeradores::EstadoCivil{}), "EstadoCivil", 6},
        {&EnumInfoOf(embarcador_enumeradores::DiaSemana{}), "DiaSemana", 7},
        {&EnumInfoOf(embarcador_enumeradores::TipoFilial{}), "TipoFilial", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoFavorecidoCIOT{}), "TipoFavorecidoCIOT", 2},
        {&EnumInfoOf(embarcador_enumeradores::TipoEmissaoCTeDocumentos{}), "TipoEmissaoCTeDocumentos", 6},
        {&EnumInfoOf(embarcador_enumeradores::RegimeTributario{}), "RegimeTributario", 4},
        {&EnumInfoOf(embarcador_enumeradores::Escolaridade{}), "Escolaridade", 7},
        {&EnumInfoOf(embarcador_enumeradores::TipoContaBanco{}), "TipoContaBanco", 4},
        {&EnumInfoOf(embarcador_enumeradores::TipoPagamentoCIOT{}), "TipoPagamentoCIOT", 4},
        {&EnumInfoOf(embarcador_enumeradores::ParametroRateioFormula{}), "ParametroRateioFormula", 12},
        {&EnumInfoOf(embarcador_enumeradores::TipoCobrancaMultimodal{}), "TipoCobrancaMultimodal", 6},
        {&EnumInfoOf(embarcador_enumeradores::ModalPropostaMultimodal{}), "ModalPropostaMultimodal", 5},
        {&EnumInfoOf(embarcador_enumeradores::TipoModeloVeicularCarga{}), "TipoModeloVeicularCarga", 5},
        {&EnumInfoOf(embarcador_enumeradores::IndicadorIE{}), "IndicadorIE", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoServicoMultimodal{}), "TipoServicoMultimodal", 7},
        {&EnumInfoOf(embarcador_enumeradores::TipoPropostaMultimodal{}), "TipoPropostaMultimodal", 9},
        {&EnumInfoOf(embarcador_enumeradores::IndicativoColetaEntrega{}), "IndicativoColetaEntrega", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoComercial{}), "TipoComercial", 9},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoRetornoFreteRota{}), "SituacaoRetornoFreteRota", 6},
        {&EnumInfoOf(embarcador_enumeradores::TipoCanhoto{}), "TipoCanhoto", 5},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoDigitalizacaoCanhoto{}), "SituacaoDigitalizacaoCanhoto", 6},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoCanhoto{}), "SituacaoCanhoto", 9},
        {&EnumInfoOf(embarcador_enumeradores::FretePrepaid{}), "FretePrepaid", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoTrafego{}), "TipoTrafego", 4},
        {&EnumInfoOf(embarcador_enumeradores::FerroviaResponsavel{}), "FerroviaResponsavel", 2},
        {&EnumInfoOf(embarcador_enumeradores::InformacaoManuseio{}), "InformacaoManuseio", 16},
        {&EnumInfoOf(embarcador_enumeradores::UnidadeDeMedidaCTeAereo{}), "UnidadeDeMedidaCTeAereo", 5},
        {&EnumInfoOf(embarcador_enumeradores::TipoOutroDocumento{}), "TipoOutroDocumento", 3},
        {&EnumInfoOf(embarcador_enumeradores::ModeloNotaFiscal{}), "ModeloNotaFiscal", 2},
        {&EnumInfoOf(embarcador_enumeradores::ClassificacaoNFe{}), "ClassificacaoNFe", 9},
        {&EnumInfoOf(embarcador_enumeradores::TipoIMO{}), "TipoIMO", 3},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoTrackingDocumentacao{}), "SituacaoTrackingDocumentacao", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoProbe{}), "TipoProbe", 3},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoAlteracaoPedido{}), "SituacaoAlteracaoPedido", 4},
        {&EnumInfoOf(embarcador_enumeradores::RetornoSolicitacaoCancelamento{}), "RetornoSolicitacaoCancelamento", 4},
        {&EnumInfoOf(embarcador_enumeradores::TipoTrackingDocumentacao{}), "TipoTrackingDocumentacao", 3},
        {&EnumInfoOf(embarcador_enumeradores::TipoPedido{}), "TipoPedido", 3},
        {&EnumInfoOf(embarcador_enumeradores::PagamentoMaritimo{}), "PagamentoMaritimo", 4},
        {&EnumInfoOf(embarcador_enumeradores::SituacaoNFeSefaz{}), "SituacaoNFeSefaz", 3},
        {&EnumInfoOf(embarcador_enumeradores::ModalidadePagamentoFrete{}), "ModalidadePagamentoFrete", 4},
        {&EnumInfoOf(embarcador_enumeradores::TipoCalculoCargaFracionada{}), "TipoCalculoCargaFracionada", 3},
        {&EnumInfoOf(embarcador_enumeradores::StatusPedidoEmbarcador{}), "StatusPedidoEmbarcador", 8},
        {&EnumInfoOf(embarcador_enumeradores::StatusEXP{}), "StatusEXP", 8},
    };
    // Pins the size of the table itself: a row lost in an edit fails here instead of quietly
    // shrinking what the loop checks. Adding an enumeration means raising this number too.
    EXPECT_EQ(std::size(esperadas), 91U);
    for (const auto& e : esperadas) {
        // Compares only how many literals there are, 117 for TipoIntegracao for example. Their
        // spelling is tested where contracts are written and read.
        EXPECT_EQ(e.info->literals.size(), e.valores) << e.nome;
        // The information record keeps the C++ name, so the unit enumeration is expected as
        // "UnidadeMedida2" here, although its XML identity in the look-up test is "UnidadeMedida".
        EXPECT_EQ(e.info->name, e.nome);
    }
}

// What the service withholds is never made up on the wire; what it does not know is refused.
TEST_F(ContratosCargas, AWithheldLiteralIsNeverWrittenAndAnUnknownOneIsNeverRead)
{
    auto carga = std::make_unique<Protocolos4>();
    auto veiculo = std::make_unique<Veiculo4>();
    // The setter accepts the withheld value without complaint; the refusal is expected later, when
    // Mensagem has to turn it into text. That is why only the writing stands inside the try block.
    veiculo->TipoTagValePedagio.Set(embarcador_enumeradores::ModoCompraValePedagioTarget::Reservado2);
    try {
        Mensagem(veiculo);
        FAIL() << "a withheld literal was written";
    } catch (const soap::SoapError& e) {
        // A withheld value has no spelling to quote, so the error must identify it by the
        // enumeration's name and its number, here 2.
        EXPECT_NE(std::string(e.what()).find("ModoCompraValePedagioTarget value 2"), std::string::npos) << e.what();
    }
    // The message is given as raw XML because the setter takes enumerators only: a spelling
    // outside the enumeration can arrive only as text.
    const std::string texto = ElementoVeiculo("<TipoCarroceria>Conversivel</TipoCarroceria>");
    try {
        Le<Veiculo4>(texto);
        FAIL() << "an unknown literal was read";
    } catch (const soap::SoapError& e) {
        // Any SoapError would reach this handler, so the message is searched for TipoCarroceria to
        // show that the bad literal caused it, and not, say, malformed XML.
        EXPECT_NE(std::string(e.what()).find("TipoCarroceria"), std::string::npos) << e.what();
    }
}

// Literals travel letter for letter, the cedilla and the underscore included.
TEST_F(ContratosCargas, LiteralsTravelAsTheServiceSpellsThem)
{
    using embarcador_enumeradores::TipoContaBanco;
    // The enumerator is spelled Poupanca, while the wire literal has the cedilla, so this member
    // shows whether the text comes from the literal table rather than from the C++ name.
    auto banco = std::make_unique<embarcador_pessoas::DadosBancarios2>();
    banco->TipoContaBanco.Set(TipoContaBanco::Poupanca);
    const auto texto = Mensagem(banco);
    // The angle brackets make the match cover the element's whole text. The search compares bytes
    // and pugixml saves as UTF-8 by default, so this source must be compiled as UTF-8 as well, or
    // the cedilla would not match.
    EXPECT_NE(texto.find(">Poupança<"), std::string::npos) << texto;
    // Reading back alone would not be enough: a misspelling shared by the writer and the reader
    // would still come back as the same enumerator. The check on the text above closes that gap.
    EXPECT_EQ(Le<embarcador_pessoas::DadosBancarios2>(texto)->TipoContaBanco.Get(), TipoContaBanco::Poupanca);
}

}  // namespace
}  // namespace vorda::contratos_cargas
