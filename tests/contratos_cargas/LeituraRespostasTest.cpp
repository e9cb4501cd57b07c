// Replies read into the declared contracts of each port: the invoice port's own receipts and
// envelopes, a type named by the reply that belongs to another port, and the cyclic border.
#include <gtest/gtest.h>

#include "ContratosTeste.h"
#include "contratos_cargas/WSCTe.h"
#include "contratos_cargas/WSNFe.h"

namespace vorda::contratos_cargas {
namespace {

class LeituraRespostas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WSCargasInitialization();
        WSNFeInitialization();
        WSCTeInitialization();
        WSMDFeInitialization();
    }
};

TEST_F(LeituraRespostas, TheInvoicePortsReceiptsAndTokensComeBackEqual)
{
    using namespace embarcador_nfe;
    auto retorno = std::make_unique<diz_webservice::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>();
    auto pagina = std::make_unique<diz_webservice::PaginacaoOfCanhotoAvulso6G1AQy_Sx2>();
    ArrayOfCanhotoAvulso canhotos;
    canhotos.push_back(std::make_unique<CanhotoAvulso2>());
    canhotos.back()->Numero.Set(0);
    canhotos.back()->SituacaoCanhoto.Set(embarcador_enumeradores::SituacaoCanhoto{});
    canhotos.back()->Destinatario.Set(std::make_unique<embarcador_pessoas::Pessoa2>());
    pagina->Itens.Set(std::move(canhotos));
    retorno->Objeto.Set(std::move(pagina));
    const auto texto = Mensagem(retorno);
    EXPECT_NE(texto.find(":CanhotoAvulso><"), std::string::npos) << texto;
    const auto lido = Le<diz_webservice::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>(texto);
    ASSERT_TRUE(lido);
    EXPECT_TRUE(soap::Equal(*retorno, *lido)) << texto;

    auto token = std::make_unique<TokenNF2>();
    token->Token.Set("tk");
    token->TipoNotaFiscalIntegrada.Set(embarcador_enumeradores::TipoNotaFiscalIntegrada::RemessaPallet);
    token->AverbacaoNF.Set(std::make_unique<embarcador_carga::Averbacao2>());
    const auto tokenLido = Le<TokenNF2>(Mensagem(token));
    ASSERT_TRUE(tokenLido);
    EXPECT_TRUE(soap::Equal(*token, *tokenLido)) << Mensagem(token);
}

// A reply may name, with xsi:type, a class of the same XML name in another namespace (or of
// another port): the member still holds its declared class, never the other one.
TEST_F(LeituraRespostas, ATypeNamedByTheReplyNeverReplacesTheDeclaredClass)
{
    const std::string cteEmbarcador = Contrato("Dominio.ObjetosDeValor.Embarcador.CTe");
    const std::string cteWebService = Contrato("Dominio.ObjetosDeValor.WebService.CTe");
    const std::string texto = "<mensagem xmlns:e=\"" + cteEmbarcador + "\" xmlns:w=\"" + cteWebService +
                              "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><e:valor>"
                              "<e:CTe i:type=\"w:CTe\"><e:Chave>5225</e:Chave></e:CTe>"
                              "<e:Protocolo>P-9</e:Protocolo></e:valor></mensagem>";
    const auto dados = Le<embarcador_cte::DadosAverbacao2>(texto);
    ASSERT_TRUE(dados && dados->CTe.Get());
    EXPECT_EQ(typeid(*dados->CTe.Get()), typeid(embarcador_cte::CTe3));
    EXPECT_EQ(dados->Protocolo.Get(), "P-9");

    // The element class of the declared class is a declared class too.
    const std::string elemento =
        "<mensagem xmlns:e=\"" + cteEmbarcador +
        "\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\"><e:valor>"
        "<e:ApoliceSeguroAverbacao i:type=\"e:ApoliceSeguro\"><e:NumeroApolice>A</e:NumeroApolice>"
        "</e:ApoliceSeguroAverbacao></e:valor></mensagem>";
    const auto comApolice = Le<embarcador_cte::DadosAverbacao2>(elemento);
    ASSERT_TRUE(comApolice && comApolice->ApoliceSeguroAverbacao.Get());
    EXPECT_EQ(comApolice->ApoliceSeguroAverbacao.Get()->NumeroApolice.Get(), "A");
}

// A border's other side is a border: a chain is read as deep as the reader follows, and a deeper
// one is refused with a clear error, as with the vehicle's trailers.
TEST_F(LeituraRespostas, ABorderChainIsReadWithinTheReadersDepth)
{
    const auto encadeado = [](int niveis) {
        std::string filhos = "<l:Descricao>fim</l:Descricao>";
        for (int i = 0; i < niveis; ++i) filhos = "<l:FronteiraOutroLado>" + filhos + "</l:FronteiraOutroLado>";
        return "<mensagem xmlns:l=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.Logistica") + "\"><l:valor>" +
               filhos + "</l:valor></mensagem>";
    };
    auto fronteira = Le<embarcador_logistica::Fronteira2>(encadeado(20));
    int profundidade = 0;
    for (const embarcador_logistica::Fronteira2* f = fronteira.get(); f->FronteiraOutroLado.Get();
         f = f->FronteiraOutroLado.Get().get())
        ++profundidade;
    EXPECT_EQ(profundidade, 20);
    try {
        Le<embarcador_logistica::Fronteira2>(encadeado(soap::XmlReader::kMaxDepth));
        FAIL() << "a chain deeper than the reader follows was read";
    } catch (const soap::SoapError& e) {
        EXPECT_NE(std::string(e.what()).find("nest"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace vorda::contratos_cargas
