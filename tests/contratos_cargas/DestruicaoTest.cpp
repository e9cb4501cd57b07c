// Freeing a contract frees its whole tree in the ownership order: the items of each array of
// contracts first to last (an empty slot skipped), then that array, then each contract, date-time
// and decimal member in property order, each taken out of its member before it goes (an array
// leaves its member whole before its items are freed). The trees
// are built from observed objects, which note when their destruction begins and what their
// holder still owns at that moment.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ContratosTeste.h"
#include "contratos_cargas/WSCTe.h"

namespace vorda::contratos_cargas {
namespace {

std::vector<std::string> libertados;

// The owned members of an object that still hold something, in property order.
std::string Mantidos(const soap::TRemotable& objeto)
{
    std::string nomes;
    for (const auto* nivel : objeto.Class().Levels())
        for (const auto& p : nivel->Properties())
            if (p.ownership != soap::Ownership::Value && !p.isNil(objeto))
                nomes += (nomes.empty() ? "" : " ") + std::string(p.name);
    return nomes;
}

// A contract of class Base that notes its name (and, when it has one, what its holder still owns)
// as its destruction begins, before Base frees its own members.
template <class Base>
class Observado : public Base {
public:
    explicit Observado(std::string nome, const soap::TRemotable* dono = nullptr) : nome_(std::move(nome)), dono_(dono)
    {}
    ~Observado() override { libertados.push_back(dono_ ? nome_ + " <" + Mantidos(*dono_) + ">" : nome_); }

private:
    std::string nome_;
    const soap::TRemotable* dono_;
};

template <class Base, class... Args>
std::unique_ptr<Base> Novo(Args&&... args)
{
    return std::make_unique<Observado<Base>>(std::forward<Args>(args)...);
}

class Destruicao : public ::testing::Test {
protected:
    void SetUp() override { libertados.clear(); }
};

// The invoice view of a CT-e: two invoices, then the array, then Desconto, Empresa, ValorTotal and
// Viagem in property order; Favorecido and ValorIndividual, never set, are skipped.
TEST_F(Destruicao, AnInvoiceViewFreesItsItemsThenItsArrayThenItsMembersInOrder)
{
    auto faturas = std::make_unique<webservice_cte::FaturasCTe2>();
    const soap::TRemotable* dono = faturas.get();
    webservice_cte::ArrayOfFaturas itens;
    itens.push_back(Novo<webservice_cte::Faturas2>("Faturas[0]", dono));
    itens.push_back(Novo<webservice_cte::Faturas2>("Faturas[1]", dono));
    faturas->Faturas.Set(std::move(itens));
    faturas->Desconto.Set(Decimal("1.5"));
    faturas->Empresa.Set(Novo<embarcador_pessoas::Empresa3>("Empresa", dono));
    faturas->ValorTotal.Set(Decimal("100"));
    faturas->Viagem.Set(Novo<embarcador_carga::Viagem2>("Viagem", dono));
    faturas.reset();
    EXPECT_EQ(libertados, (std::vector<std::string>{
                              "Faturas[0] <Desconto Empresa ValorTotal Viagem>",
                              "Faturas[1] <Desconto Empresa ValorTotal Viagem>",
                              "Empresa <ValorTotal Viagem>",
                              "Viagem <>",
                          }));
}

// Ownership nests: each endorsement frees its policy, the policy its insurer, the insurer its
// client, and then the endorsement its CT-e, before the next endorsement goes.
TEST_F(Destruicao, AnEndorsementReplyFreesEachTreeDepthFirst)
{
    auto retorno = std::make_unique<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2>();
    embarcador_cte::ArrayOfDadosAverbacao averbacoes;
    for (const char* nome : {"DadosAverbacao[0]", "DadosAverbacao[1]"}) {
        auto dados = Novo<embarcador_cte::DadosAverbacao2>(nome);
        if (averbacoes.empty()) {
            auto apolice = Novo<embarcador_cte::ApoliceSeguro2>("ApoliceSeguro");
            auto seguradora = Novo<embarcador_cte::Seguradora2>("Seguradora");
            seguradora->ClienteSeguradora.Set(Novo<embarcador_pessoas::Pessoa2>("ClienteSeguradora"));
            apolice->Seguradora.Set(std::move(seguradora));
            apolice->Pessoa.Set(Novo<embarcador_pessoas::Pessoa2>("Pessoa"));
            apolice->InicioVigencia.Set(
                std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromXS("2025-01-01T00:00:00")));
            dados->ApoliceSeguroAverbacao.Set(std::move(apolice));
            dados->CTe.Set(Novo<embarcador_cte::CTe3>("CTe"));
            dados->Percentual.Set(Decimal("0.3"));
        }
        averbacoes.push_back(std::move(dados));
    }
    retorno->Objeto.Set(std::move(averbacoes));
    retorno.reset();
    EXPECT_EQ(libertados, (std::vector<std::string>{"DadosAverbacao[0]", "ApoliceSeguro", "Pessoa", "Seguradora",
                                                    "ClienteSeguradora", "CTe", "DadosAverbacao[1]"}));
}

// A vehicle of the loads port: its arrays in property order (drivers, then trailers, the empty
// slot skipped), then its model (with the model's make) and its owner.
TEST_F(Destruicao, AVehicleFreesEveryArrayBeforeItsObjects)
{
    auto veiculo = std::make_unique<embarcador_frota::Veiculo4>();
    embarcador_carga::ArrayOfMotorista2 motoristas;
    motoristas.push_back(Novo<embarcador_carga::Motorista6>("Motorista[0]"));
    veiculo->Motoristas.Set(std::move(motoristas));
    embarcador_frota::ArrayOfVeiculo2 reboques;
    reboques.push_back(Novo<embarcador_frota::Veiculo4>("Reboque[0]"));
    reboques.push_back(nullptr);
    reboques.push_back(Novo<embarcador_frota::Veiculo4>("Reboque[2]"));
    veiculo->Reboques.Set(std::move(reboques));
    auto modelo = Novo<embarcador_frota::Modelo2>("Modelo");
    modelo->Marca.Set(Novo<embarcador_frota::Marca2>("Marca"));
    veiculo->Modelo.Set(std::move(modelo));
    veiculo->Proprietario.Set(Novo<embarcador_frota::Proprietario2>("Proprietario"));
    veiculo.reset();
    EXPECT_EQ(libertados, (std::vector<std::string>{"Motorista[0]", "Reboque[0]", "Reboque[2]", "Modelo", "Marca",
                                                    "Proprietario"}));
}

// A page of CT-e in its envelope: the envelope frees its page, the page its items in order.
TEST_F(Destruicao, AnEnvelopeFreesItsPageAndThePageItsItems)
{
    auto retorno = std::make_unique<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2>();
    auto pagina = Novo<diz_webservice::PaginacaoOfCTepIzbOyUQ2>("Pagina");
    webservice_cte::ArrayOfCTe2 ctes;
    ctes.push_back(Novo<webservice_cte::CTe4>("CTe[0]"));
    ctes.push_back(Novo<webservice_cte::CTe4>("CTe[1]"));
    pagina->Itens.Set(std::move(ctes));
    retorno->Objeto.Set(std::move(pagina));
    retorno.reset();
    EXPECT_EQ(libertados, (std::vector<std::string>{"Pagina", "CTe[0]", "CTe[1]"}));
}

// A setter hands back what the member held: the caller owns it from then on, and nothing is
// freed behind its back.
TEST_F(Destruicao, ASetterHandsBackTheObjectItReplaces)
{
    auto apolice = std::make_unique<embarcador_cte::ApoliceSeguro2>();
    apolice->Seguradora.Set(Novo<embarcador_cte::Seguradora2>("primeira"));
    auto anterior = apolice->Seguradora.Set(Novo<embarcador_cte::Seguradora2>("segunda"));
    EXPECT_TRUE(libertados.empty());
    apolice.reset();
    EXPECT_EQ(libertados, std::vector<std::string>{"segunda"});
    anterior.reset();
    EXPECT_EQ(libertados, (std::vector<std::string>{"segunda", "primeira"}));
}

}  // namespace
}  // namespace vorda::contratos_cargas
