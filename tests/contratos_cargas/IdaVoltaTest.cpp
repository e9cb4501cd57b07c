// Contracts of the loads port written and read back through the SOAP runtime: every kind of
// property, optional and required members, the envelopes and pages, and the cyclic vehicles.
#include <gtest/gtest.h>

#include "ContratosTeste.h"
#include "contratos_cargas/WSNFe.h"
#include "contratos_cargas/WS_MDE.h"

namespace vorda::contratos_cargas {
namespace {

using namespace webservice_carga;
using namespace embarcador_frota;
using embarcador_enumeradores::TipoCarroceria;

// Each test fills a contract object, writes it with Mensagem and searches the text or lists its
// children with Filhos, then passes the object to VoltaIgual for the trip back. The text checks
// matter because a writer and a reader that agree on a wrong element name would still give back an
// equal object.
class IdaVolta : public ::testing::Test {
protected:
    // GoogleTest runs this once before the first test of the suite, so the tests share the
    // registrations of these four ports. A test that uses another port's contracts needs its
    // initialization added here.
    static void SetUpTestSuite()
    {
        WSCargasInitialization();
        WSNFeInitialization();
        WSMDFeInitialization();
        WS_MDEInitialization();
    }
};

// Only the plate varies; the vehicle type is fixed. The caller owns the result and moves it into a
// trailer array or a Veiculo property.
std::unique_ptr<Veiculo4> Reboque(const std::string& placa)
{
    auto reboque = std::make_unique<Veiculo4>();
    reboque->Placa.Set(placa);
    reboque->TipoVeiculo.Set(embarcador_enumeradores::TipoVeiculo::Reboque);
    return reboque;
}

TEST_F(IdaVolta, AVehicleWithNothingSetWritesNoChildAndOneSetToEmptyOrZeroWritesIt)
{
    auto veiculo = std::make_unique<Veiculo4>();
    EXPECT_TRUE(Filhos(Mensagem(veiculo)).empty());
    veiculo->Placa.Set("");
    veiculo->Codigo.Set(0);
    veiculo->Ativo.Set(false);
    veiculo->TipoCarroceria.Set(TipoCarroceria::NaoAplicavel);
    // The children come in alphabetical order although Placa was set first, so the order written
    // does not follow the order of the Set calls.
    EXPECT_EQ(Filhos(Mensagem(veiculo)), (std::vector<std::string>{"Ativo", "Codigo", "Placa", "TipoCarroceria"}));
    VoltaIgual(veiculo);
}

// A vehicle with its trailers (vehicles of the same class), drivers, model and decimals.
TEST_F(IdaVolta, AVehicleTreeComesBackEqual)
{
    auto veiculo = std::make_unique<Veiculo4>();
    veiculo->Placa.Set("ABC1D23");
    veiculo->CapacidadeMaximaTanque.Set(std::make_unique<soap::TXSDecimal>(soap::TXSDecimal::FromXS("512.75")));
    veiculo->TipoCarroceria.Set(TipoCarroceria::FechadaBau);
    veiculo->PossuiTagValePedagio.Set(true);
    auto reboques = soap::ObjectArray<Veiculo4>{};
    reboques.push_back(Reboque("REB0001"));
    reboques.push_back(Reboque("REB0002"));
    // The array holds unique_ptr items and can only be moved, so reboques must not be used after
    // this line.
    veiculo->Reboques.Set(std::move(reboques));
    auto motorista = std::make_unique<embarcador_carga::Motorista6>();
    motorista->CPF.Set("12345678909");
    motorista->Codigo.Set(7);
    embarcador_carga::ArrayOfMotorista2 motoristas;
    motoristas.push_back(std::move(motorista));
    veiculo->Motoristas.Set(std::move(motoristas));
    auto modelo = std::make_unique<Modelo2>();
    modelo->Descricao.Set("FH 540");
    auto marca = std::make_unique<Marca2>();
    marca->Descricao.Set("Marca");
    modelo->Marca.Set(std::move(marca));
    veiculo->Modelo.Set(std::move(modelo));
    const auto texto = Mensagem(veiculo);
    // The leading colon leaves the namespace prefix free, and the closing "><" asks for a tag
    // without attributes that another tag follows at once.
    EXPECT_NE(texto.find(":Reboques><"), std::string::npos);
    EXPECT_NE(texto.find(":Veiculo><"), std::string::npos) << "trailers travel as <Veiculo> items: " << texto;
    EXPECT_NE(texto.find(":Motorista><"), std::string::npos) << texto;
    VoltaIgual(veiculo);
}

// Variants, their arrays, 64-bit integers, doubles, date-times and arrays of enumerations.
TEST_F(IdaVolta, EveryKindOfValueComesBackEqual)
{
    auto cliente = std::make_unique<objetos_de_valor::Cliente2>();
    // One array mixes an integer, a string outside ASCII and a boolean, so no single item type
    // could serve for all three.
    cliente->Cidades.Set({db::Variant::Integer(5208707), db::Variant::String("Goiânia"), db::Variant::Boolean(true)});
    cliente->Codigo.Set(1234.5);
    cliente->Latitude.Set(-16.686891);
    VoltaIgual(cliente);

    auto documentacao = std::make_unique<embarcador_documentos::Protocolos3>();
    // This is 2^53 + 1, the first positive integer a double cannot hold: a detour through floating
    // point would bring back 9007199254740992 and break the equality.
    documentacao->Protocolo.Set(9'007'199'254'740'993LL);
    VoltaIgual(documentacao);

    auto certificado = std::make_unique<embarcador_pessoas::Certificado2>();
    certificado->DataInicio.Set(
        std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromXS("2025-12-09T08:30:00-03:00")));
    certificado->DataFim.Set(nullptr);  // set, but empty: written nil
    VoltaIgual(certificado);
    // A member set to null still writes its element, marked nil, whereas a member never set writes
    // nothing.
    EXPECT_NE(Mensagem(certificado).find("DataFim xsi:nil=\"true\""), std::string::npos) << Mensagem(certificado);

    auto carga = std::make_unique<CargaIntegracao2>();
    using embarcador_enumeradores::DiaSemana;
    carga->DiasRestricaoEntrega.Set({DiaSemana::Domingo, DiaSemana::Sabado});
    carga->ProtocoloCotacao.Set(-1);
    const auto texto = Mensagem(carga);
    // Each item's element is named after the enumeration, and its text is the value's name, not
    // its number.
    EXPECT_NE(texto.find(":DiaSemana>Domingo<"), std::string::npos) << texto;
    VoltaIgual(carga);
}

// Booking members are required: every one is written in every message, in the service's order.
TEST_F(IdaVolta, BookingMembersAreAlwaysWrittenInTheirOrder)
{
    const auto frete = Filhos(Mensagem(std::make_unique<BookingPortageFreight2>()));
    EXPECT_EQ(frete.size(), 18U);
    // The size check above lets the test go on after a failure, so this one stops it before
    // frete[3] could read past the end.
    ASSERT_GE(frete.size(), 4U);
    EXPECT_EQ(frete[0], "BookingDate");
    EXPECT_EQ(frete[3], "PortOfLoading");
    EXPECT_EQ(Filhos(Mensagem(std::make_unique<BookingPortageRoutingInformation2>())).size(), 7U);
    auto porto = std::make_unique<BookingPortageFreight2>();
    // Required members are plain fields, assigned directly instead of through Set, and so have no
    // unset state.
    porto->BookingNumber = 0;
    porto->BookingDate = std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromXS("2025-01-02T03:04:05"));
    VoltaIgual(porto);
}

TEST_F(IdaVolta, EnvelopesAndPagesComeBackEqual)
{
    using namespace diz_webservice;
    // The envelope is built from the inside out: items move into the page and the page into the
    // envelope. Each part must be complete before its move, which leaves the local pointer null.
    auto retorno = std::make_unique<RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2>();
    retorno->Status.Set(true);
    retorno->DataRetorno.Set("09/12/2025 12:00:00");
    auto pagina = std::make_unique<PaginacaoOfTipoOperacaoYCIsJlsP2>();
    embarcador_carga::ArrayOfTipoOperacao itens;
    for (const char* codigo : {"OP1", "OP2"}) {
        itens.push_back(std::make_unique<embarcador_carga::TipoOperacao2>());
        itens.back()->CodigoIntegracao.Set(codigo);
        // The leading zeros show that the value travels as text; as a number it would come back as
        // 191.
        itens.back()->CNPJsDaOperacao.Set({"00000000000191"});
    }
    pagina->Itens.Set(std::move(itens));
    pagina->NumeroTotalDeRegistro.Set(2);
    retorno->Objeto.Set(std::move(pagina));
    const auto texto = Mensagem(retorno);
    EXPECT_NE(texto.find(":TipoOperacao><"), std::string::npos) << texto;
    EXPECT_NE(texto.find(":string>00000000000191<"), std::string::npos) << texto;
    VoltaIgual(retorno);

    auto booleano = std::make_unique<RetornoOfboolean2>();
    // An unset boolean result writes no Objeto, while one set to false does, which keeps "no
    // result" apart from "false".
    EXPECT_TRUE(Filhos(Mensagem(booleano)).empty());
    booleano->Objeto.Set(false);
    EXPECT_EQ(Filhos(Mensagem(booleano)), std::vector<std::string>{"Objeto"});
    VoltaIgual(booleano);
}

// The manifest port's request: toll vouchers (the invoice port's as well), drivers, load protocols.
TEST_F(IdaVolta, AManualManifestRequestComesBackEqual)
{
    auto pedido = std::make_unique<webservice_mdfe::MDFeManual2>();
    mdfe::ArrayOfValePedagio vales;
    vales.push_back(std::make_unique<mdfe::ValePedagio2>());
    vales.back()->NumeroComprovante.Set("VP-1");
    vales.back()->ValorValePedagio.Set(std::make_unique<soap::TXSDecimal>(soap::TXSDecimal::FromXS("37.9")));
    pedido->ListaValePedagio.Set(std::move(vales));
    pedido->ProtocolosDasCargas.Set({11, 12});
    pedido->Veiculo.Set(Reboque("ABC1D23"));
    const auto texto = Mensagem(pedido);
    EXPECT_NE(texto.find(":ValePedagio><"), std::string::npos) << texto;
    // The search covers the whole message, and the voucher above sets only its number and value.
    EXPECT_EQ(texto.find("TipoCompra"), std::string::npos) << "an unset enumeration is left out: " << texto;
    EXPECT_NE(texto.find(":int>11<"), std::string::npos) << texto;
    VoltaIgual(pedido);
}

// The received-invoice record has no optional member: a new one writes all fourteen.
TEST_F(IdaVolta, AReceivedInvoiceRecordWritesEveryMember)
{
    // Nothing is assigned to the record, so the count changes only when the contract's written
    // members do.
    EXPECT_EQ(Filhos(Mensagem(std::make_unique<NFeStruct>())).size(), 14U);
}

// A reply naming an element twice leaves one value and loses nothing (AddressSanitizer sees the
// rest); a chain of trailers deeper than the reader follows is refused with a clear error.
TEST_F(IdaVolta, RepeatedAndDeeplyNestedElementsOfAReply)
{
    const auto repetido =
        Le<Veiculo4>(ElementoVeiculo("<f:Modelo><f:Descricao>A</f:Descricao></f:Modelo>"
                                     "<f:Modelo><f:Descricao>B</f:Descricao></f:Modelo>"));
    ASSERT_TRUE(repetido->Modelo.Get());
    // The first Modelo wins: A stays and the later B is dropped.
    EXPECT_EQ(repetido->Modelo.Get()->Descricao.Get(), "A");

    // Builds the chain from the innermost vehicle outwards. Each level adds two elements, Reboques
    // and Veiculo, so 20 levels put 40 nested elements inside the outer vehicle, and kMaxDepth
    // levels put twice kMaxDepth there, beyond the limit.
    const auto encadeado = [](int niveis) {
        std::string filhos = "<f:Placa>FIM</f:Placa>";
        for (int i = 0; i < niveis; ++i) filhos = "<f:Reboques><f:Veiculo>" + filhos + "</f:Veiculo></f:Reboques>";
        return ElementoVeiculo(filhos);
    };
    const auto raso = Le<Veiculo4>(encadeado(20));
    EXPECT_EQ(raso->Reboques.Get().size(), 1U);
    EXPECT_THROW(Le<Veiculo4>(encadeado(soap::XmlReader::kMaxDepth)), soap::SoapError);
}

}  // namespace
}  // namespace vorda::contratos_cargas
