// The service contracts as the host sees them: PluginRoteirizacao loaded with dlopen, every
// contract module registered at its load, counted against the service's own figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "contratos_cargas/WSCargas.h"
#include "e2e/roteirizacao/PluginHost.h"
#include "host/Loader.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::test {
namespace {

using contratos_cargas::ContractNamespaceBase;

constexpr std::string_view kRest = "<client REST namespace>";
constexpr std::string_view kArrays = "<serialization arrays>";
constexpr std::string_view kRestPrefix = "Dominio.ObjetosDeValor.WebService.Rest.";

// The library once per test program: the registries are the process's, as in the host.
const host::RoutingPlugin& Biblioteca()
{
    static const auto plugin = std::make_unique<host::RoutingPlugin>(PluginFile());
    return *plugin;
}

std::vector<soap::TypeRecord> RegistrosDe(std::string_view modulo)
{
    Biblioteca();
    std::vector<soap::TypeRecord> registros;
    for (auto& r : soap::RemClassRegistry().Records())
        if (r.unit == modulo) registros.push_back(std::move(r));
    return registros;
}

// The namespace as the tables name it: the CLR namespace, or one of the two names above.
std::string NomeDoNamespace(const std::string& ns)
{
    if (ns == contratos_cargas::ArraysNamespace) return std::string(kArrays);
    if (!ns.starts_with(ContractNamespaceBase)) return ns;
    const std::string clr = ns.substr(ContractNamespaceBase.size());
    return clr.starts_with(kRestPrefix) ? std::string(kRest) : clr;
}

bool EArray(const soap::TypeRecord& r) { return !r.create && r.XmlTypeName().starts_with("ArrayOf"); }

TEST(ContratosCarregados, EachInterfaceIsRegisteredOnceWithItsNamespaceActionAndStyle)
{
    Biblioteca();
    const auto nomes = soap::InvRegistry().InterfaceNames();
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "ICargas"), 1);
    const auto cargas = soap::InvRegistry().Find(typeid(contratos_cargas::ICargas));
    ASSERT_TRUE(cargas);
    EXPECT_EQ(cargas->ns, "http://tempuri.org/");
    EXPECT_EQ(cargas->encoding, "utf-8");
    EXPECT_EQ(cargas->defaultSoapAction, "http://tempuri.org/ICargas/%operationName%");
    EXPECT_TRUE(cargas->Has(soap::ioDocument));
    std::size_t parametros = 0;
    for (const auto& m : cargas->methods) parametros += m.params.size();
    EXPECT_EQ(cargas->methods.size(), 101U);
    EXPECT_EQ(parametros, 187U);
}

// Records of each module: RegisterXSInfo, RegisterXSClass and RegisterExternalPropName calls.
TEST(ContratosCarregados, EachModuleKeepsOneRecordPerRegistration)
{
    const struct {
        std::string_view modulo;
        std::size_t infos, classes, nomesExternos;
    } esperados[] = {
        {"WSCargas", 180, 468, 117},
    };
    for (const auto& e : esperados) {
        std::size_t infos = 0, classes = 0, nomes = 0;
        for (const auto& r : RegistrosDe(e.modulo)) {
            (r.create ? classes : infos) += 1;
            nomes += r.propertyOptions.size();
        }
        EXPECT_EQ(infos, e.infos) << e.modulo;
        EXPECT_EQ(classes, e.classes) << e.modulo;
        EXPECT_EQ(nomes, e.nomesExternos) << e.modulo;
    }
}

// Complex types (each with its element class), arrays and enumerations per namespace.
TEST(ContratosCarregados, TheLoadsPortRegistersWhatEachNamespaceHolds)
{
    const struct {
        std::string_view ns;
        int complexos, arrays, enumeracoes;
    } esperados[] = {
    {"Dominio.ObjetosDeValor.Embarcador.Documentos", 2, 2, 0},
    {"Dominio.ObjetosDeValor.WebService.Carga", 40, 12, 0},
    {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", 3, 2, 0},
    {"Dominio.ObjetosDeValor.WebService.Rest", 3, 2, 0},
    {"Dominio.ObjetosDeValor.WebService.GestaoPatio", 1, 1, 0},
    {kRest, 2, 2, 0},
    {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", 5, 3, 0},
    {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", 3, 2, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Pessoas", 6, 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Carga", 33, 16, 0},
    {"Dominio.ObjetosDeValor.WebService.Pedido", 4, 3, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", 1, 1, 0},
    {"Dominio.ObjetosDeValor.Enumerador", 0, 0, 1},
    {"Dominio.Enumeradores", 0, 0, 20},
    {"Dominio.ObjetosDeValor.Embarcador.NFe", 5, 3, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Pedido", 12, 5, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Frota", 8, 2, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 0, 1, 70},
    {"Dominio.ObjetosDeValor.WebService", 5, 0, 0},
    {kArrays, 0, 3, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Financeiro", 3, 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Produtos", 1, 0, 0},
    {"DIZ.WebService", 38, 0, 0},
    {"Dominio.ObjetosDeValor", 5, 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Localidade", 4, 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Logistica", 2, 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Filial", 1, 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.CTe", 30, 17, 0},
    {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 2, 1, 0},
    {"Dominio.ObjetosDeValor.CTe", 1, 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Frete", 4, 1, 0},
    {"Dominio.ObjetosDeValor.WebService.CTe", 4, 4, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Usuarios", 1, 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.ICMS", 1, 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.ISS", 1, 0, 0},
    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", 3, 2, 0},
    };
    std::map<std::string, std::array<int, 3>, std::less<>> contados;
    for (const auto& r : RegistrosDe("WSCargas")) {
        auto& c = contados[NomeDoNamespace(r.ns)];
        ++c[r.create ? 0 : EArray(r) ? 1 : 2];
    }
    EXPECT_EQ(contados.size(), std::size(esperados));
    for (const auto& e : esperados) {
        const auto& c = contados[std::string(e.ns)];
        EXPECT_EQ(c[0], 2 * e.complexos) << e.ns;
        EXPECT_EQ(c[1], e.arrays) << e.ns;
        EXPECT_EQ(c[2], e.enumeracoes) << e.ns;
    }
}

// Every array with its XML name and namespace, and the element name of its items wherever a
// property of a contract holds it.
TEST(ContratosCarregados, EveryArrayTravelsUnderItsNameWithItsItemElement)
{
    const struct {
        std::string_view nome, xml, ns, item;
    } esperados[] = {
    {"ArrayOfDocumentacao", "ArrayOfDocumentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Documentacao"},
    {"ArrayOfPedido", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido"},
    {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
    {"ArrayOfCarga", "ArrayOfCarga", "Dominio.ObjetosDeValor.WebService.Carga", "Carga"},
    {"ArrayOfPracaValePedagio", "ArrayOfPracaValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", "PracaValePedagio"},
    {"ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaPreCalculoFreteDadosPedido", "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFreteDadosPedido"},
    {"ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaIntegracao"},
    {"ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfCargaAgrupadaAguardandoIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaAgrupadaAguardandoIntegracao"},
    {"ArrayOfValePedagio", "ArrayOfValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio"},
    {"ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaFilhaAguardandoIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaFilhaAguardandoIntegracao"},
    {"ArrayOfCargaSituacao", "ArrayOfCargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaSituacao"},
    {"ArrayOfProtocolos", "ArrayOfProtocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos"},
    {"ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "PedidoAgrupamento"},
    {"ArrayOfRoteirizacao", "ArrayOfRoteirizacao", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "Roteirizacao"},
    {"ArrayOfVeiculo", "ArrayOfVeiculo", "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo"},
    {"ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa", "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa"},
    {"ArrayOfPedido2", "ArrayOfPedido", kRest, "Pedido"},
    {"ArrayOfMotorista", "ArrayOfMotorista", "Dominio.ObjetosDeValor.WebService.Rest", "Motorista"},
    {"ArrayOfStage", "ArrayOfStage", kRest, "Stage"},
    {"ArrayOfCargaCancelamento", "ArrayOfCargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "CargaCancelamento"},
    {"ArrayOfDocumento", "ArrayOfDocumento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Documento"},
    {"ArrayOfPedido3", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido"},
    {"ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCTe"},
    {"ArrayOfEnvioCancelamentoAverbacaoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe"},
    {"ArrayOfDadosBancarios", "ArrayOfDadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas", "DadosBancarios"},
    {"ArrayOfTipoOperacao", "ArrayOfTipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao"},
    {"ArrayOfModeloVeicular", "ArrayOfModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular"},
    {"ArrayOfOrganizacao", "ArrayOfOrganizacao", "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao"},
    {"ArrayOfRetornoAlteracaoPedido", "ArrayOfRetornoAlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido", "RetornoAlteracaoPedido"},
    {"ArrayOfFiliais", "ArrayOfFiliais", "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais"},
    {"ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento"},
    {"ArrayOfContainer", "ArrayOfContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container"},
    {"ArrayOfVolume", "ArrayOfVolume", "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume"},
    {"ArrayOfProduto", "ArrayOfProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto"},
    {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
    {"ArrayOfLote", "ArrayOfLote", "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote"},
    {"ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento", "Dominio.ObjetosDeValor.Embarcador.Pedido", "BlocosPedidosCarregamento"},
    {"ArrayOfEquipamento", "ArrayOfEquipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento"},
    {"ArrayOfAnexo", "ArrayOfAnexo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo"},
    {"ArrayOfMotorista2", "ArrayOfMotorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
    {"ArrayOfVeiculo2", "ArrayOfVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
    {"ArrayOfDiaSemana", "ArrayOfDiaSemana", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DiaSemana"},
    {"ArrayOfstring", "ArrayOfstring", kArrays, "string"},
    {"ArrayOfanyType", "ArrayOfanyType", kArrays, "anyType"},
    {"ArrayOfint", "ArrayOfint", kArrays, "int"},
    {"ArrayOfMotorista3", "ArrayOfMotorista", "Dominio.ObjetosDeValor", "Motorista"},
    {"ArrayOfSubareaCliente", "ArrayOfSubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica", "SubareaCliente"},
    {"ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnteriorPapel", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnteriorPapel"},
    {"ArrayOfDocumentoAnterior", "ArrayOfDocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe", "DocumentoAnterior"},
    {"ArrayOfModalAquaviarioContainer", "ArrayOfModalAquaviarioContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainer"},
    {"ArrayOfSeguro", "ArrayOfSeguro", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro"},
    {"ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe", "QuantidadeCarga"},
    {"ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe", "ProdutoPerigoso"},
    {"ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento"},
    {"ArrayOfOutroDocumento", "ArrayOfOutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento"},
    {"ArrayOfNFe", "ArrayOfNFe", "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe"},
    {"ArrayOfObservacao", "ArrayOfObservacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao"},
    {"ArrayOfNotaFiscal3", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal"},
    {"ArrayOfCTe", "ArrayOfCTe", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe"},
    {"ArrayOfContaContabil", "ArrayOfContaContabil", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", "ContaContabil"},
    {"ArrayOfObservacao2", "ArrayOfObservacao", "Dominio.ObjetosDeValor.CTe", "Observacao"},
    {"ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnteriorNota"},
    {"ArrayOfCTe2", "ArrayOfCTe", "Dominio.ObjetosDeValor.WebService.CTe", "CTe"},
    {"ArrayOfCTeAnterior", "ArrayOfCTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior"},
    {"ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe"},
    {"ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga", "PostagemCorreios"},
    {"ArrayOfProtocolos2", "ArrayOfProtocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
    {"ArrayOfModalMultimodalContainer", "ArrayOfModalMultimodalContainer", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainer"},
    {"ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalMultimodalContainerDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento"},
    {"ArrayOfModalFerroviarioFerrovia", "ArrayOfModalFerroviarioFerrovia", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalFerroviarioFerrovia"},
    {"ArrayOfModalAereoManuseio", "ArrayOfModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAereoManuseio"},
    {"ArrayOfModalAquaviarioBalsa", "ArrayOfModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioBalsa"},
    {"ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete", "ComponenteAdicional"},
    {"ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga", "CargaPedidoProduto"},
    {"ArrayOfTransbordo", "ArrayOfTransbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo"},
    {"ArrayOfDistribuicao", "ArrayOfDistribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga", "Distribuicao"},
    {"ArrayOfSchedule", "ArrayOfSchedule", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule"},
    {"ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", "BlocoCarregamento"},
    {"ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoCargaEmbarcador"},
    {"ArrayOfRateioFreteProdutoComponentes", "ArrayOfRateioFreteProdutoComponentes", "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProdutoComponentes"},
    {"ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade", "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade"},
    {"ArrayOfRateioFreteProduto", "ArrayOfRateioFreteProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProduto"},
    {"ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular"},
    {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga", "MotoristaContato"},
    {"ArrayOfPedido4", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido"},
    {"ArrayOfProduto2", "ArrayOfProduto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Produto"},
    {"ArrayOfEDINotfis", "ArrayOfEDINotfis", "Dominio.ObjetosDeValor.Embarcador.Carga", "EDINotfis"},
    {"ArrayOfFreteNegociadoAprovador", "ArrayOfFreteNegociadoAprovador", "Dominio.ObjetosDeValor.Embarcador.Carga", "FreteNegociadoAprovador"},
    {"ArrayOfCarregamento", "ArrayOfCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento"},
    };
    const auto registros = RegistrosDe("WSCargas");
    std::map<std::string, const soap::TypeRecord*, std::less<>> arrays;
    for (const auto& r : registros)
        if (EArray(r)) arrays[r.name] = &r;
    ASSERT_EQ(arrays.size(), std::size(esperados));
    std::map<std::string, std::string, std::less<>> itemDoArray;
    for (const auto& e : esperados) {
        const auto* r = arrays[std::string(e.nome)];
        ASSERT_TRUE(r) << e.nome;
        EXPECT_EQ(r->XmlTypeName(), e.xml);
        EXPECT_EQ(NomeDoNamespace(r->ns), e.ns) << e.nome;
        itemDoArray[std::string(e.nome)] = e.item;
    }
    // Each array property's item element, from the records of the classes that declare them.
    std::size_t propriedades = 0;
    for (const auto& r : registros) {
        if (!r.create) continue;
        const auto objeto = r.create();
        if (objeto->Class().Type() != r.type) continue;  // an element class: its complex type says it
        for (const auto* nivel : objeto->Class().Levels())
            for (const auto& p : nivel->Properties()) {
                if (!p.isArray) continue;
                const auto array = soap::RemClassRegistry().IdentityOf(*p.valueType);
                ASSERT_TRUE(array) << r.name << "." << p.name;
                const auto item = soap::RemClassRegistry().PropertyOption({r.type}, p.name, soap::kArrayItemName);
                std::string nomeArray;
                for (const auto& [nome, a] : arrays)
                    if (a->type == std::type_index(*p.valueType)) nomeArray = nome;
                EXPECT_EQ(item.value_or("(none)"), itemDoArray[nomeArray]) << r.name << "." << p.name;
                ++propriedades;
            }
    }
    EXPECT_GT(propriedades, 0U);
}

}  // namespace
}  // namespace vorda::test
