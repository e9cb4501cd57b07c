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
#include <vector>

#include "contratos_cargas/InvoiceCareServices1.h"
#include "contratos_cargas/U_AverbacaoSeguroATM.h"
#include "contratos_cargas/WSCTe.h"
#include "contratos_cargas/WSNFe.h"
#include "contratos_cargas/WS_MDE.h"
#include "e2e/roteirizacao/PluginHost.h"
#include "host/Loader.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::test {
namespace {

using contratos_cargas::ContractNamespaceBase;

// Label that the tables below use for the namespaces under kRestPrefix. NomeDoNamespace returns
// the same constant, so both sides of a comparison change together, and the angle brackets keep it
// from being mistaken for a CLR namespace.
constexpr std::string_view kRest = "<client REST namespace>";
// Takes the place of contratos_cargas::ArraysNamespace in the tables, the namespace of
// ArrayOfstring, ArrayOfint and ArrayOfanyType.
constexpr std::string_view kArrays = "<serialization arrays>";
// Takes the place of contratos_cargas::MessageNamespace. Only StreamBody, row 50 of the manifest
// table, is expected under it.
constexpr std::string_view kMessage = "<message>";
// The trailing dot is part of the match. The namespace "Dominio.ObjetosDeValor.WebService.Rest"
// itself does not start with this text and keeps its own row in the tables, while whatever lies
// beneath it is folded into kRest. Without the dot the two rows would merge and the counts per
// namespace would fail.
constexpr std::string_view kRestPrefix = "Dominio.ObjetosDeValor.WebService.Rest.";

// The library once per test program: the registries are the process's, as in the host.
const host::RoutingPlugin& Biblioteca()
{
    // A function-local static is built on the first call and kept until the program ends, so
    // whichever test runs first pays for the load and the others reuse it. If the constructor
    // throws, the static stays unset and the next call tries again.
    static const auto plugin = std::make_unique<host::RoutingPlugin>(PluginFile());
    return *plugin;
}

// Gives the records whose unit is the module, in the order in which Records() lists them. The
// manifest test reads the result by position, so a sort or a set here would break it. A module
// without records gives an empty vector and no error, which is what the all-zero row of
// U_AverbacaoSeguroATM compares against.
std::vector<soap::TypeRecord> RegistrosDe(std::string_view modulo)
{
    // The load fills the registry, so it has to come before Records() is read. Each test gets
    // there through this function or calls Biblioteca() itself, and can therefore run alone under
    // a test filter.
    Biblioteca();
    std::vector<soap::TypeRecord> registros;
    // Matching records are moved out of what Records() returns, to spare a copy of their names and
    // options. This needs Records() to hand out a list of its own at each call: moving out of the
    // registry's own storage would leave emptied records for the next reader.
    for (auto& r : soap::RemClassRegistry().Records())
        if (r.unit == modulo) registros.push_back(std::move(r));
    return registros;
}

// The namespace as the tables name it: the CLR namespace, or one of the two names above.
std::string NomeDoNamespace(const std::string& ns)
{
    // The two fixed namespaces are compared whole and first, before any prefix is looked at, so
    // that each gets its label whatever the later steps would make of it.
    if (ns == contratos_cargas::ArraysNamespace) return std::string(kArrays);
    if (ns == contratos_cargas::MessageNamespace) return std::string(kMessage);
    // A namespace outside the contract base is returned untouched. It then matches no CLR name in
    // the tables and shows up in full in the failure message, instead of being cut to something
    // that looks familiar.
    if (!ns.starts_with(ContractNamespaceBase)) return ns;
    // Drops exactly the base, so ContractNamespaceBase followed by "Dominio.ObjetosDeValor.MDFe"
    // becomes "Dominio.ObjetosDeValor.MDFe", the form in which the tables are written. The
    // starts_with test above guarantees that the string is at least as long as the base, which
    // substr needs in order not to throw.
    const std::string clr = ns.substr(ContractNamespaceBase.size());
    // Several namespaces can give the same label here, because everything after kRestPrefix is
    // dropped. Their records are then counted together in the single kRest row.
    return clr.starts_with(kRestPrefix) ? std::string(kRest) : clr;
}

// Tells arrays from enumerations among the records without a factory, since the registry record
// holds no separate flag that these tests use. The XML name is the one tested, and a record with a
// factory is never an array here, whatever its name.
bool EArray(const soap::TypeRecord& r)
{
    return !r.create && r.XmlTypeName().starts_with("ArrayOf");
}

// Interface, namespace, encoding, action template and style; method and parameter entries.
TEST(ContratosCarregados, EachInterfaceIsRegisteredOnceWithItsNamespaceActionAndStyle)
{
    using namespace contratos_cargas;
    // One row per interface. The last two columns are the number of entries in intf->methods and
    // the sum of their params, so ICargas has 101 methods that hold 187 parameter entries between
    // them. The last three interfaces are registered with no method entries at all, and their
    // zeros check exactly that.
    const struct {
        std::type_index tipo;
        std::string_view nome, ns, encoding, acao;
        bool documento;
        std::size_t metodos, parametros;
    } esperadas[] = {
        {typeid(ICargas), "ICargas", "http://tempuri.org/", "utf-8", "http://tempuri.org/ICargas/%operationName%", true,
         101, 187},
        {typeid(INFe), "INFe", "http://tempuri.org/", "utf-8", "http://tempuri.org/INFe/%operationName%", true, 34, 82},
        {typeid(ICTe), "ICTe", "http://tempuri.org/", "utf-8", "http://tempuri.org/ICTe/%operationName%", true, 42,
         110},
        {typeid(IMDFe), "IMDFe", "http://tempuri.org/", "utf-8", "http://tempuri.org/IMDFe/%operationName%", true, 11,
         28},
        {typeid(InvoiceCareServicesSoap), "InvoiceCareServicesSoap", "http://tempuri.org/", "utf-8",
         "http://tempuri.org/%operationName%", true, 0, 0},
        {typeid(ISDM), "ISDM", "urn:U_SDM-ISDM", "utf-8", "urn:U_SDM-ISDM#%operationName%", false, 0, 0},
        {typeid(ATMWebSvrPortType), "ATMWebSvrPortType", "urn:ATMWebSvr", "ISO-8859-1", "urn:ATMWebSvr#%operationName%",
         false, 0, 0},
    };
    // The interfaces are registered by the load, so the list of names on the next line would lack
    // them if it were taken before.
    Biblioteca();
    const auto nomes = soap::InvRegistry().InterfaceNames();
    for (const auto& e : esperadas) {
        // Counting the name shows a second registration under the same name, which the lookup by
        // type below could not reveal because it returns a single interface.
        EXPECT_EQ(std::count(nomes.begin(), nomes.end(), e.nome), 1) << e.nome;
        // The lookup goes by type and not by name. The type_index comes from typeid in the test
        // program while the registration ran in the loaded library, so the lookup also depends on
        // the two comparing equal across that border.
        const auto intf = soap::InvRegistry().Find(e.tipo);
        // An assertion, since the lines below dereference intf. It ends the whole test, so the
        // interfaces after a missing one are not examined in that run.
        ASSERT_TRUE(intf) << e.nome;
        EXPECT_EQ(intf->name, e.nome);
        EXPECT_EQ(intf->ns, e.ns) << e.nome;
        EXPECT_EQ(intf->encoding, e.encoding) << e.nome;
        // The template is compared as registered, with %operationName% still in it. The separator
        // before it differs between the services: a slash for the tempuri.org ones, a hash sign
        // for the two urn ones.
        EXPECT_EQ(intf->defaultSoapAction, e.acao);
        // Checked in both directions: the option must be present for the five document-style
        // interfaces and absent for ISDM and ATMWebSvrPortType.
        EXPECT_EQ(intf->Has(soap::ioDocument), e.documento) << e.nome;
        // Declared inside the loop so that the sum starts from zero for each interface. It adds up
        // the entries of all methods, so one parameter too many in one method and one too few in
        // another would cancel out.
        std::size_t parametros = 0;
        for (const auto& m : intf->methods) parametros += m.params.size();
        EXPECT_EQ(intf->methods.size(), e.metodos) << e.nome;
        EXPECT_EQ(parametros, e.parametros) << e.nome;
    }
}

// Records of each module: RegisterXSInfo, RegisterXSClass and RegisterExternalPropName calls.
TEST(ContratosCarregados, EachModuleKeepsOneRecordPerRegistration)
{
    // A record without a factory counts as an info, one with a factory as a class. The figures tie
    // in with the tables below: WSMDFe has 49 + 94 = 143 records, the number of rows in the
    // manifest table, and the 180 infos of WSCargas are its 89 arrays plus its 91 enumerations.
    const struct {
        std::string_view modulo;
        std::size_t infos, classes, nomesExternos;
    } esperados[] = {
        {"WSCargas", 180, 468, 117},       {"WSNFe", 80, 174, 32},
        {"WSCTe", 111, 238, 53},           {"WSMDFe", 49, 94, 21},
        {"InvoiceCareServices1", 2, 0, 0}, {"WS_MDE", 1, 1, 0},
        {"U_AverbacaoSeguroATM", 0, 0, 0},
    };
    // Each module is read anew and its three counters start at zero, so a mismatch in one module
    // is reported under its own name and does not disturb the figures of the next.
    for (const auto& e : esperados) {
        std::size_t infos = 0, classes = 0, nomes = 0;
        for (const auto& r : RegistrosDe(e.modulo)) {
            (r.create ? classes : infos) += 1;
            // Added for every record, whichever counter the line above has raised. The expected
            // figure is the total over the module, for example 117 for WSCargas, and not a number
            // of records that have options.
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
    // A complex type is listed once although it takes two class records, its own and that of its
    // element class. Summed over the rows, the columns give 234 complex types, 89 arrays and 91
    // enumerations, which agrees with the 468 classes and 180 infos expected of WSCargas in the
    // test above.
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
    // Counters per namespace label, in the order complex, array, enumeration. The map's operator[]
    // value-initialises a new std::array, so a namespace seen for the first time starts from three
    // zeros.
    std::map<std::string, std::array<int, 3>, std::less<>> contados;
    for (const auto& r : RegistrosDe("WSCargas")) {
        // The key is the label and not the registered namespace, so that namespaces folded into
        // kRest add to the same counters.
        auto& c = contados[NomeDoNamespace(r.ns)];
        // The factory is looked at first, then the array test. Slot 2 takes whatever is left, so a
        // record that is neither a class nor an ArrayOf type counts as an enumeration even if it
        // is something else, and would show up as one enumeration too many in its namespace.
        ++c[r.create ? 0 : EArray(r) ? 1 : 2];
    }
    // This has to stand before the loop, because operator[] in the loop inserts the namespaces it
    // does not find and would change the size. It catches a registered namespace that has no row
    // in the table, which the loop alone would never visit.
    EXPECT_EQ(contados.size(), std::size(esperados));
    for (const auto& e : esperados) {
        // A namespace that was expected but not registered yields three zeros here, so it is
        // reported as wrong counts under its name and the remaining rows are still checked.
        const auto& c = contados[std::string(e.ns)];
        // Doubled because each complex type brings its element class: the 38 types of
        // DIZ.WebService must give 76 class records. If an element class were left unregistered,
        // the count would be one short.
        EXPECT_EQ(c[0], 2 * e.complexos) << e.ns;
        EXPECT_EQ(c[1], e.arrays) << e.ns;
        EXPECT_EQ(c[2], e.enumeracoes) << e.ns;
    }
}

// Every array with its XML name and namespace, and the element name of its items wherever a
// property of a contract holds it.
TEST(ContratosCarregados, EveryArrayTravelsUnderItsNameWithItsItemElement)
{
    // The first column is the name in the registry, the second the name on the wire. They differ
    // where several namespaces hold an array of the same XML name: ArrayOfPedido, ArrayOfPedido2,
    // ArrayOfPedido3 and ArrayOfPedido4 all travel as ArrayOfPedido, each in its own namespace.
    // The last column is the element name of one item, which carries no such number.
    const struct {
        std::string_view nome, xml, ns, item;
    } esperados[] = {
        {"ArrayOfDocumentacao", "ArrayOfDocumentacao", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Documentacao"},
        {"ArrayOfPedido", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido"},
        {"ArrayOfNotaFiscal", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "NotaFiscal"},
        {"ArrayOfCarga", "ArrayOfCarga", "Dominio.ObjetosDeValor.WebService.Carga", "Carga"},
        {"ArrayOfPracaValePedagio", "ArrayOfPracaValePedagio", "Dominio.ObjetosDeValor.WebService.Carga",
         "PracaValePedagio"},
        {"ArrayOfCargaPreCalculoFreteDadosPedido", "ArrayOfCargaPreCalculoFreteDadosPedido",
         "Dominio.ObjetosDeValor.WebService.Carga", "CargaPreCalculoFreteDadosPedido"},
        {"ArrayOfCargaIntegracao", "ArrayOfCargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga",
         "CargaIntegracao"},
        {"ArrayOfCargaAgrupadaAguardandoIntegracao", "ArrayOfCargaAgrupadaAguardandoIntegracao",
         "Dominio.ObjetosDeValor.WebService.Carga", "CargaAgrupadaAguardandoIntegracao"},
        {"ArrayOfValePedagio", "ArrayOfValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio"},
        {"ArrayOfCargaFilhaAguardandoIntegracao", "ArrayOfCargaFilhaAguardandoIntegracao",
         "Dominio.ObjetosDeValor.WebService.Carga", "CargaFilhaAguardandoIntegracao"},
        {"ArrayOfCargaSituacao", "ArrayOfCargaSituacao", "Dominio.ObjetosDeValor.WebService.Carga", "CargaSituacao"},
        {"ArrayOfProtocolos", "ArrayOfProtocolos", "Dominio.ObjetosDeValor.Embarcador.Documentos", "Protocolos"},
        {"ArrayOfPedidoAgrupamento", "ArrayOfPedidoAgrupamento", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento",
         "PedidoAgrupamento"},
        {"ArrayOfRoteirizacao", "ArrayOfRoteirizacao", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento",
         "Roteirizacao"},
        {"ArrayOfVeiculo", "ArrayOfVeiculo", "Dominio.ObjetosDeValor.WebService.Rest", "Veiculo"},
        {"ArrayOfAtualizacaoStatusEtapa", "ArrayOfAtualizacaoStatusEtapa",
         "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa"},
        {"ArrayOfPedido2", "ArrayOfPedido", kRest, "Pedido"},
        {"ArrayOfMotorista", "ArrayOfMotorista", "Dominio.ObjetosDeValor.WebService.Rest", "Motorista"},
        {"ArrayOfStage", "ArrayOfStage", kRest, "Stage"},
        {"ArrayOfCargaCancelamento", "ArrayOfCargaCancelamento", "Dominio.ObjetosDeValor.WebService.CargaCancelamento",
         "CargaCancelamento"},
        {"ArrayOfDocumento", "ArrayOfDocumento", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Documento"},
        {"ArrayOfPedido3", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", "Pedido"},
        {"ArrayOfEnvioCancelamentoCTe", "ArrayOfEnvioCancelamentoCTe",
         "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoCTe"},
        {"ArrayOfEnvioCancelamentoAverbacaoCTe", "ArrayOfEnvioCancelamentoAverbacaoCTe",
         "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "EnvioCancelamentoAverbacaoCTe"},
        {"ArrayOfDadosBancarios", "ArrayOfDadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas",
         "DadosBancarios"},
        {"ArrayOfTipoOperacao", "ArrayOfTipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "TipoOperacao"},
        {"ArrayOfModeloVeicular", "ArrayOfModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "ModeloVeicular"},
        {"ArrayOfOrganizacao", "ArrayOfOrganizacao", "Dominio.ObjetosDeValor.WebService.Pedido", "Organizacao"},
        {"ArrayOfRetornoAlteracaoPedido", "ArrayOfRetornoAlteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido",
         "RetornoAlteracaoPedido"},
        {"ArrayOfFiliais", "ArrayOfFiliais", "Dominio.ObjetosDeValor.WebService.Pedido", "Filiais"},
        {"ArrayOfBlocoCarregamento", "ArrayOfBlocoCarregamento",
         "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", "BlocoCarregamento"},
        {"ArrayOfContainer", "ArrayOfContainer", "Dominio.ObjetosDeValor.Embarcador.Carga", "Container"},
        {"ArrayOfVolume", "ArrayOfVolume", "Dominio.ObjetosDeValor.Embarcador.NFe", "Volume"},
        {"ArrayOfProduto", "ArrayOfProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "Produto"},
        {"ArrayOfNotaFiscal2", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal"},
        {"ArrayOfLote", "ArrayOfLote", "Dominio.ObjetosDeValor.Embarcador.NFe", "Lote"},
        {"ArrayOfBlocosPedidosCarregamento", "ArrayOfBlocosPedidosCarregamento",
         "Dominio.ObjetosDeValor.Embarcador.Pedido", "BlocosPedidosCarregamento"},
        {"ArrayOfEquipamento", "ArrayOfEquipamento", "Dominio.ObjetosDeValor.Embarcador.Frota", "Equipamento"},
        {"ArrayOfAnexo", "ArrayOfAnexo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Anexo"},
        {"ArrayOfMotorista2", "ArrayOfMotorista", "Dominio.ObjetosDeValor.Embarcador.Carga", "Motorista"},
        {"ArrayOfVeiculo2", "ArrayOfVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota", "Veiculo"},
        {"ArrayOfDiaSemana", "ArrayOfDiaSemana", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "DiaSemana"},
        {"ArrayOfstring", "ArrayOfstring", kArrays, "string"},
        {"ArrayOfanyType", "ArrayOfanyType", kArrays, "anyType"},
        {"ArrayOfint", "ArrayOfint", kArrays, "int"},
        {"ArrayOfMotorista3", "ArrayOfMotorista", "Dominio.ObjetosDeValor", "Motorista"},
        {"ArrayOfSubareaCliente", "ArrayOfSubareaCliente", "Dominio.ObjetosDeValor.Embarcador.Logistica",
         "SubareaCliente"},
        {"ArrayOfDocumentoAnteriorPapel", "ArrayOfDocumentoAnteriorPapel", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "DocumentoAnteriorPapel"},
        {"ArrayOfDocumentoAnterior", "ArrayOfDocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "DocumentoAnterior"},
        {"ArrayOfModalAquaviarioContainer", "ArrayOfModalAquaviarioContainer", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "ModalAquaviarioContainer"},
        {"ArrayOfSeguro", "ArrayOfSeguro", "Dominio.ObjetosDeValor.Embarcador.CTe", "Seguro"},
        {"ArrayOfQuantidadeCarga", "ArrayOfQuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "QuantidadeCarga"},
        {"ArrayOfProdutoPerigoso", "ArrayOfProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "ProdutoPerigoso"},
        {"ArrayOfModalAquaviarioContainerDocumento", "ArrayOfModalAquaviarioContainerDocumento",
         "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalAquaviarioContainerDocumento"},
        {"ArrayOfOutroDocumento", "ArrayOfOutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", "OutroDocumento"},
        {"ArrayOfNFe", "ArrayOfNFe", "Dominio.ObjetosDeValor.Embarcador.CTe", "NFe"},
        {"ArrayOfObservacao", "ArrayOfObservacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "Observacao"},
        {"ArrayOfNotaFiscal3", "ArrayOfNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", "NotaFiscal"},
        {"ArrayOfCTe", "ArrayOfCTe", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe"},
        {"ArrayOfContaContabil", "ArrayOfContaContabil", "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil",
         "ContaContabil"},
        {"ArrayOfObservacao2", "ArrayOfObservacao", "Dominio.ObjetosDeValor.CTe", "Observacao"},
        {"ArrayOfCTeAnteriorNota", "ArrayOfCTeAnteriorNota", "Dominio.ObjetosDeValor.WebService.CTe",
         "CTeAnteriorNota"},
        {"ArrayOfCTe2", "ArrayOfCTe", "Dominio.ObjetosDeValor.WebService.CTe", "CTe"},
        {"ArrayOfCTeAnterior", "ArrayOfCTeAnterior", "Dominio.ObjetosDeValor.WebService.CTe", "CTeAnterior"},
        {"ArrayOfDocumentosCTe", "ArrayOfDocumentosCTe", "Dominio.ObjetosDeValor.WebService.CTe", "DocumentosCTe"},
        {"ArrayOfPostagemCorreios", "ArrayOfPostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga",
         "PostagemCorreios"},
        {"ArrayOfProtocolos2", "ArrayOfProtocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos"},
        {"ArrayOfModalMultimodalContainer", "ArrayOfModalMultimodalContainer", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "ModalMultimodalContainer"},
        {"ArrayOfModalMultimodalContainerDocumento", "ArrayOfModalMultimodalContainerDocumento",
         "Dominio.ObjetosDeValor.Embarcador.CTe", "ModalMultimodalContainerDocumento"},
        {"ArrayOfModalFerroviarioFerrovia", "ArrayOfModalFerroviarioFerrovia", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "ModalFerroviarioFerrovia"},
        {"ArrayOfModalAereoManuseio", "ArrayOfModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "ModalAereoManuseio"},
        {"ArrayOfModalAquaviarioBalsa", "ArrayOfModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe",
         "ModalAquaviarioBalsa"},
        {"ArrayOfComponenteAdicional", "ArrayOfComponenteAdicional", "Dominio.ObjetosDeValor.Embarcador.Frete",
         "ComponenteAdicional"},
        {"ArrayOfCargaPedidoProduto", "ArrayOfCargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga",
         "CargaPedidoProduto"},
        {"ArrayOfTransbordo", "ArrayOfTransbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", "Transbordo"},
        {"ArrayOfDistribuicao", "ArrayOfDistribuicao", "Dominio.ObjetosDeValor.Embarcador.Carga", "Distribuicao"},
        {"ArrayOfSchedule", "ArrayOfSchedule", "Dominio.ObjetosDeValor.Embarcador.Carga", "Schedule"},
        {"ArrayOfBlocoCarregamento2", "ArrayOfBlocoCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga",
         "BlocoCarregamento"},
        {"ArrayOfTipoCargaEmbarcador", "ArrayOfTipoCargaEmbarcador", "Dominio.ObjetosDeValor.Embarcador.Carga",
         "TipoCargaEmbarcador"},
        {"ArrayOfRateioFreteProdutoComponentes", "ArrayOfRateioFreteProdutoComponentes",
         "Dominio.ObjetosDeValor.Embarcador.Pedido", "RateioFreteProdutoComponentes"},
        {"ArrayOfProdutoDivisaoCapacidade", "ArrayOfProdutoDivisaoCapacidade",
         "Dominio.ObjetosDeValor.Embarcador.Pedido", "ProdutoDivisaoCapacidade"},
        {"ArrayOfRateioFreteProduto", "ArrayOfRateioFreteProduto", "Dominio.ObjetosDeValor.Embarcador.Pedido",
         "RateioFreteProduto"},
        {"ArrayOfDivisaoCapacidadeModeloVeicular", "ArrayOfDivisaoCapacidadeModeloVeicular",
         "Dominio.ObjetosDeValor.Embarcador.Carga", "DivisaoCapacidadeModeloVeicular"},
        {"ArrayOfMotoristaContato", "ArrayOfMotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga",
         "MotoristaContato"},
        {"ArrayOfPedido4", "ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "Pedido"},
        {"ArrayOfProduto2", "ArrayOfProduto", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira",
         "Produto"},
        {"ArrayOfEDINotfis", "ArrayOfEDINotfis", "Dominio.ObjetosDeValor.Embarcador.Carga", "EDINotfis"},
        {"ArrayOfFreteNegociadoAprovador", "ArrayOfFreteNegociadoAprovador", "Dominio.ObjetosDeValor.Embarcador.Carga",
         "FreteNegociadoAprovador"},
        {"ArrayOfCarregamento", "ArrayOfCarregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", "Carregamento"},
    };
    // The map below stores pointers to elements of this vector, so it must outlive the map and
    // must not grow or be reordered. Being const, it cannot be changed by accident.
    const auto registros = RegistrosDe("WSCargas");
    // Keyed by the registry name, which has to be unique among the arrays of the module. Two
    // arrays with one name would fall into a single entry and make the size comparison below fail.
    std::map<std::string, const soap::TypeRecord*, std::less<>> arrays;
    for (const auto& r : registros)
        if (EArray(r)) arrays[r.name] = &r;
    // Compared before the lookups, because operator[] in the loop below adds an entry for a name
    // it does not find. The table has 89 rows, the sum of the arrays column in the test per
    // namespace.
    ASSERT_EQ(arrays.size(), std::size(esperados));
    // Filled by the loop over the table and read by the walk over the class records further down,
    // which only knows the array's name once it has found it by type.
    std::map<std::string, std::string, std::less<>> itemDoArray;
    for (const auto& e : esperados) {
        // With equal sizes a wrong name is still possible, and then operator[] inserts a null
        // pointer. The assertion that follows ends the test at that point, which also keeps the
        // null from reaching the later loop, where each entry is dereferenced as a->type.
        const auto* r = arrays[std::string(e.nome)];
        ASSERT_TRUE(r) << e.nome;
        EXPECT_EQ(r->XmlTypeName(), e.xml);
        EXPECT_EQ(NomeDoNamespace(r->ns), e.ns) << e.nome;
        itemDoArray[std::string(e.nome)] = e.item;
    }
    // Each array property's item element, from the records of the classes that declare them.
    std::size_t propriedades = 0;
    // The second pass starts from the classes and not from the arrays, because the item name is
    // recorded with the property that holds the array. An array that no property holds has its
    // name and namespace checked above, but its item element is not checked here.
    for (const auto& r : registros) {
        // Arrays and enumerations have no factory, so there is no instance whose properties could
        // be listed.
        if (!r.create) continue;
        // An instance is made only to reach its Class(), which gives both the real type and the
        // property lists. No property is set or read on it.
        const auto objeto = r.create();
        if (objeto->Class().Type() != r.type) continue;  // an element class: its complex type says it
        // All levels of the class are walked, so properties that are not declared on the last one
        // are covered too. The lookup of the option below passes the record's own type whatever
        // the level.
        for (const auto* nivel : objeto->Class().Levels())
            for (const auto& p : nivel->Properties()) {
                if (!p.isArray) continue;
                // From the property's value type back to the registered array. For a property
                // marked isArray, valueType must point to a type, as it is dereferenced without a
                // test. A type unknown to the registry stops the test with the class and property
                // in the message.
                const auto array = soap::RemClassRegistry().IdentityOf(*p.valueType);
                ASSERT_TRUE(array) << r.name << "." << p.name;
                // The item name is an option of the property in its class, not of the array type.
                // The result is optional, as a property may have no such option recorded.
                const auto item = soap::RemClassRegistry().PropertyOption({r.type}, p.name, soap::kArrayItemName);
                // Finds the table's name for the array by comparing types, since the property
                // knows only its value type. If the type belongs to none of this module's arrays,
                // the name stays blank, the expected item read from itemDoArray is blank as well,
                // and the comparison below fails.
                std::string nomeArray;
                for (const auto& [nome, a] : arrays)
                    if (a->type == std::type_index(*p.valueType)) nomeArray = nome;
                // The text "(none)" is no item name in the table, so a property without the option
                // fails with a readable message instead of an access to an empty optional. For a
                // property that holds ArrayOfPedido2 the expected item is "Pedido", without the
                // number of the registry name.
                EXPECT_EQ(item.value_or("(none)"), itemDoArray[nomeArray]) << r.name << "." << p.name;
                // Counted after the comparison, so the figure covers only properties whose item
                // name was really looked up.
                ++propriedades;
            }
    }
    // Keeps the test from passing without having checked anything: if no class reported an array
    // property, the loops above would run through with no comparison made.
    EXPECT_GT(propriedades, 0U);
}

// The kind of a record as its factory shows it: Info has none, Complexo makes an object of the
// record's own type, and Elemento makes an object of another type, that of its complex type.
enum Registro { Info, Complexo, Elemento };

// The manifest module registers its types inline, in this order.
TEST(ContratosCarregados, TheManifestModuleRegistersItsTypesInTheirNumberedOrder)
{
    // The first column is the position in the module's records, counted from 1. A complex type and
    // its element class usually follow each other, but not always: Regiao stands at 36 and 117,
    // and the Empresa of Dominio.ObjetosDeValor at 53 and 87. Sorting the rows into pairs would
    // therefore make the table wrong, and a type added in the middle shifts every number after it.
    const struct {
        int numero;
        Registro tipo;
        std::string_view xml, ns;
    } esperados[] = {
        {1, Info, "ArrayOfValePedagio", "Dominio.ObjetosDeValor.MDFe"},
        {2, Info, "ArrayOfVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {3, Info, "ArrayOfEquipamento", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {4, Info, "ArrayOfCIOT", "Dominio.ObjetosDeValor.MDFe"},
        {5, Info, "ArrayOfMDFe", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {6, Info, "TipoInclusaoPedagioBaseCalculoICMS", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {7, Info, "TipoModalMDFe", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {8, Info, "DirecaoViagemMultimodal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {9, Info, "TipoEmbarcacao", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {10, Info, "ModoCompraValePedagioTarget", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {11, Info, "TipoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {12, Info, "TipoMotorista", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {13, Info, "TipoCarroceria", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {14, Info, "TipoRodado", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {15, Info, "TipoPropriedadeVeiculo", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {16, Info, "TipoProprietarioVeiculo", "Dominio.Enumeradores"},
        {17, Info, "StatusMDFe", "Dominio.Enumeradores"},
        {18, Info, "UnidadeMedida", "Dominio.Enumeradores"},
        {19, Info, "TipoCompraValePedagio", "Dominio.Enumeradores"},
        {20, Info, "TipoPessoa", "Dominio.Enumeradores"},
        {21, Info, "TipoModeloVeicularCarga", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {22, Info, "TipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {23, Info, "ModalPropostaMultimodal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {24, Info, "TipoPropostaMultimodal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {25, Info, "TipoCobrancaMultimodal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {26, Info, "ArrayOfstring", kArrays},
        {27, Complexo, "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {28, Elemento, "TipoComunicacaoRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {29, Complexo, "CIOT", "Dominio.ObjetosDeValor.MDFe"},
        {30, Elemento, "CIOT", "Dominio.ObjetosDeValor.MDFe"},
        {31, Complexo, "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {32, Elemento, "Banco", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {33, Complexo, "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {34, Elemento, "Proprietario", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {35, Info, "ArrayOfint", kArrays},
        {36, Complexo, "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {37, Complexo, "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {38, Complexo, "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {39, Elemento, "SegmentoVeiculo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {40, Complexo, "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {41, Elemento, "TecnologiaRastreador", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {42, Complexo, "PaginacaoOfMDFeUBGeyIFJ", "DIZ.WebService"},
        {43, Elemento, "PaginacaoOfMDFeUBGeyIFJ", "DIZ.WebService"},
        {44, Complexo, "ProtocoloMDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {45, Elemento, "ProtocoloMDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {46, Complexo, "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro"},
        {47, Elemento, "CentroResultado", "Dominio.ObjetosDeValor.Embarcador.Financeiro"},
        {48, Complexo, "ValePedagio", "Dominio.ObjetosDeValor.MDFe"},
        {49, Elemento, "ValePedagio", "Dominio.ObjetosDeValor.MDFe"},
        {50, Info, "StreamBody", kMessage},
        {51, Complexo, "MDFe", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {52, Elemento, "MDFe", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {53, Complexo, "Empresa", "Dominio.ObjetosDeValor"},
        {54, Complexo, "Localidade", "Dominio.ObjetosDeValor"},
        {55, Elemento, "Localidade", "Dominio.ObjetosDeValor"},
        {56, Complexo, "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {57, Elemento, "Equipamento", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {58, Complexo, "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {59, Elemento, "Marca", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {60, Complexo, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "DIZ.WebService"},
        {61, Elemento, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU", "DIZ.WebService"},
        {62, Complexo, "RetornoOfStatusMDFeCgwIm_SdB", "DIZ.WebService"},
        {63, Elemento, "RetornoOfStatusMDFeCgwIm_SdB", "DIZ.WebService"},
        {64, Complexo, "RetornoOfboolean", "DIZ.WebService"},
        {65, Elemento, "RetornoOfboolean", "DIZ.WebService"},
        {66, Complexo, "RetornoOfstring", "DIZ.WebService"},
        {67, Elemento, "RetornoOfstring", "DIZ.WebService"},
        {68, Complexo, "RetornoOfMDFeUBGeyIFJ", "DIZ.WebService"},
        {69, Elemento, "RetornoOfMDFeUBGeyIFJ", "DIZ.WebService"},
        {70, Complexo, "RetornoOfProtocoloMDFeManualUBGeyIFJ", "DIZ.WebService"},
        {71, Elemento, "RetornoOfProtocoloMDFeManualUBGeyIFJ", "DIZ.WebService"},
        {72, Complexo, "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {73, Elemento, "Certificado", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {74, Complexo, "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {75, Elemento, "Modelo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {76, Info, "TipoContaBanco", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {77, Info, "TipoPagamentoCIOT", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {78, Info, "Escolaridade", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {79, Info, "TipoParentesco", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {80, Info, "EstadoCivil", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {81, Info, "TipoFavorecidoCIOT", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {82, Info, "IndicadorIE", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {83, Info, "TipoServicoMultimodal", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {84, Info, "ParametroRateioFormula", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {85, Info, "TipoEmissaoCTeDocumentos", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {86, Info, "RegimeTributario", "Dominio.ObjetosDeValor.Embarcador.Enumeradores"},
        {87, Elemento, "Empresa", "Dominio.ObjetosDeValor"},
        {88, Complexo, "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {89, Elemento, "Pessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {90, Complexo, "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {91, Complexo, "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {92, Elemento, "Schedule", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {93, Info, "ArrayOfSchedule", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {94, Complexo, "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {95, Complexo, "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {96, Info, "ArrayOfAnexo", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {97, Complexo, "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {98, Complexo, "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {99, Info, "ArrayOfTerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {100, Complexo, "MDFeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {101, Elemento, "MDFeAquaviario", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {102, Complexo, "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {103, Elemento, "Porto", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {104, Elemento, "Anexo", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {105, Elemento, "TerminalPorto", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {106, Elemento, "Navio", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {107, Elemento, "Viagem", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {108, Elemento, "MotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {109, Complexo, "MesoRegiao", "Dominio.ObjetosDeValor.WebService"},
        {110, Elemento, "MesoRegiao", "Dominio.ObjetosDeValor.WebService"},
        {111, Info, "OrgaoEmissorRG", "Dominio.ObjetosDeValor.Enumerador"},
        {112, Info, "ArrayOfModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {113, Complexo, "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {114, Elemento, "EnderecoDadosComplementares", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {115, Complexo, "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {116, Elemento, "Endereco", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {117, Elemento, "Regiao", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {118, Elemento, "Pais", "Dominio.ObjetosDeValor.Embarcador.Localidade"},
        {119, Complexo, "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {120, Elemento, "DadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {121, Info, "ArrayOfMotoristaContato", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {122, Complexo, "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {123, Elemento, "Empresa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {124, Info, "ArrayOfDadosBancarios", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {125, Complexo, "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {126, Elemento, "Motorista", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {127, Info, "ArrayOfMotorista", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {128, Complexo, "MDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {129, Elemento, "MDFeManual", "Dominio.ObjetosDeValor.WebService.MDFe"},
        {130, Complexo, "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {131, Elemento, "Veiculo", "Dominio.ObjetosDeValor.Embarcador.Frota"},
        {132, Complexo, "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {133, Elemento, "DivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {134, Info, "ArrayOfDivisaoCapacidadeModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {135, Complexo, "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {136, Elemento, "ModeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {137, Complexo, "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {138, Elemento, "UnidadeDeMedida", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {139, Complexo, "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {140, Elemento, "TipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {141, Info, "ArrayOfTipoOperacao", "Dominio.ObjetosDeValor.Embarcador.Carga"},
        {142, Complexo, "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
        {143, Elemento, "GrupoPessoa", "Dominio.ObjetosDeValor.Embarcador.Pessoas"},
    };
    const auto registros = RegistrosDe("WSMDFe");
    // An assertion, because the loop reads the vector by the numbers in the table. With 143
    // records the last row reads index 142, and a shorter vector would be read past its end.
    ASSERT_EQ(registros.size(), std::size(esperados));
    for (const auto& e : esperados) {
        // Numbers start at 1 and indexes at 0, so row 1 reads element 0. A single record missing
        // early on and one added later keep the size right, but every row between them then fails,
        // and the first failing number shows where the order departs.
        const auto& r = registros[static_cast<std::size_t>(e.numero - 1)];
        EXPECT_EQ(r.XmlTypeName(), e.xml) << e.numero;
        EXPECT_EQ(NomeDoNamespace(r.ns), e.ns) << e.numero;
        // The missing factory is ruled out first, since the second condition calls it. After that
        // the type of the object made decides: the record for CIOT at 29 makes its own type and is
        // Complexo, while the one at 30 has the same XML name and namespace but makes another type
        // and is Elemento.
        const Registro tipo = !r.create ? Info : r.create()->Class().Type() == r.type ? Complexo : Elemento;
        EXPECT_EQ(tipo, e.tipo) << e.numero << " " << e.xml;
    }
    // The element class of the loads port's Empresa keeps its number in this module.
    EXPECT_EQ(registros[122].name, "Empresa2");
    // Index 122 is row 123, the element class of the Empresa in the Pessoas namespace. The module
    // also holds an Empresa in Dominio.ObjetosDeValor, so the registry name and the XML name are
    // checked apart here, which the loop above does not do.
    EXPECT_EQ(registros[122].externalName, "Empresa");
}

// A shared identity answers the class of the module that registered it first; every module that
// shares it keeps a record of that one class.
TEST(ContratosCarregados, ASharedIdentityAnswersItsFirstModulesClass)
{
    // The namespace is part of the identity: CTeComplementar appears twice and must answer
    // CTeComplementar2 in one namespace and CTeComplementar3 in the other. The class name alone
    // does not identify a class across modules, as the two ValePedagio rows expect the same name
    // for different namespaces.
    const struct {
        std::string_view ns, xml, classe;
        std::vector<std::string_view> modulos;  // in registration order
    } casos[] = {
        {"Dominio.ObjetosDeValor.Embarcador.Pessoas", "Banco", "Banco2", {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"}},
        {"Dominio.ObjetosDeValor.MDFe", "ValePedagio", "ValePedagio2", {"WSNFe", "WSMDFe"}},
        {"Dominio.ObjetosDeValor.WebService.Carga", "ValePedagio", "ValePedagio2", {"WSCargas"}},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", "CTeComplementar2", {"WSCargas", "WSCTe"}},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", "CTeComplementar3", {"WSCTe"}},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", "CTe4", {"WSCargas", "WSCTe"}},
        {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido", "Pedido2", {"WSCTe"}},
    };
    Biblioteca();
    for (const auto& c : casos) {
        // Puts back the base that NomeDoNamespace removes, because the registry is asked here with
        // the full namespace. The rows must therefore hold real CLR names; a label such as kRest
        // would give a namespace that does not exist.
        const std::string ns = std::string(ContractNamespaceBase) + std::string(c.ns);
        // Asks the registry which class answers for the XML name. This is the result that depends
        // on the order of registration, and the loop below holds it against the records of the
        // modules.
        const auto tipo = soap::RemClassRegistry().TypeByXml({ns, std::string(c.xml)});
        // The optional is dereferenced for each record below, so an unknown identity has to end
        // the test here.
        ASSERT_TRUE(tipo) << c.xml;
        // Collects the unit of each matching record in the order in which the registry lists them.
        // Being declared in the loop, it starts empty for each case, which the test for the first
        // record relies on.
        std::vector<std::string> modulos;
        // All modules are walked, not one as in RegistrosDe. The condition keeps only records
        // whose factory makes their own type: the element class has the same namespace and XML
        // name, and would otherwise put its module in the list a second time. The factory is
        // called last, after the cheaper comparisons have sorted out most records.
        for (const auto& r : soap::RemClassRegistry().Records())
            if (r.ns == ns && r.XmlTypeName() == c.xml && r.create && r.create()->Class().Type() == r.type) {
                // Each sharing module must have recorded the very class that TypeByXml answers. A
                // module that brought its own class for the same identity would fail here under
                // its unit.
                EXPECT_EQ(r.type, *tipo) << c.xml << " of " << r.unit;
                // Only the first record's name is compared with the table, as the list is still
                // empty at that point. What the later modules call the class is left open; their
                // records are held to the type alone.
                if (modulos.empty()) {
                    EXPECT_EQ(r.name, c.classe);
                }
                modulos.push_back(r.unit);
            }
        // Comparing the whole vectors checks the order of the modules, and also that none is
        // missing, extra or listed twice. Banco must give WSCargas, WSNFe, WSCTe and WSMDFe in
        // that order. The views are turned into strings so that both sides have the same type.
        EXPECT_EQ(modulos, std::vector<std::string>(c.modulos.begin(), c.modulos.end())) << c.xml;
    }
}

// The monitoring providers' contracts, registered by the library's load beside the load-management
// ones: each module's interfaces, classes and arrays, under the placeholder namespaces when their
// settings are unset.
TEST(ContratosCarregados, TheMonitoringProvidersContractsAreRegisteredAtLoad)
{
    // The namespace column is left blank for ApisulLogProd, which switches off the namespace check
    // for that module. For the other two, every record of the module must carry the one namespace
    // given.
    const struct {
        std::string_view modulo;
        std::size_t classes, arrays;
        std::string_view ns;
    } casos[] = {
        {"ApisulLogProd", 88, 19, {}},
        {"WSIntegracaoRavex", 35, 16, "http://ravex-soap-host-nao-configurado.invalid/sivirafull/Service.asmx"},
        {"WS_PamCard", 2, 1, "urn:vorda:pamcard-namespace-nao-configurado"},
    };
    // The first call to RegistrosDe in this loop also loads the library, which the reading of the
    // interface names after the loop depends on.
    for (const auto& c : casos) {
        std::size_t classes = 0, arrays = 0;
        // No look at the XML name here, unlike EArray: each record without a factory counts as an
        // array, so an enumeration registered by one of these modules would raise that figure and
        // fail the test.
        for (const auto& r : RegistrosDe(c.modulo)) {
            (r.create ? classes : arrays) += 1;
            // The namespaces are compared as registered, without NomeDoNamespace, so the table
            // holds them in full. The record's name goes into the message because one module can
            // fail here many times.
            if (!c.ns.empty()) {
                EXPECT_EQ(r.ns, c.ns) << r.name;
            }
        }
        EXPECT_EQ(classes, c.classes) << c.modulo;
        EXPECT_EQ(arrays, c.arrays) << c.modulo;
    }
    // A list of names taken after the load. These interfaces are checked by name only, with no
    // look at their actions, styles or methods as in the first test.
    const auto nomes = soap::InvRegistry().InterfaceNames();
    // Each name must occur exactly once, so both a missing registration and a doubled one fail.
    // The three SiviraFullWebService names are separate interfaces and are counted one by one.
    for (const char* intf : {"ISMP", "SiviraFullWebServiceSoap", "SiviraFullWebServiceHttpGet",
                             "SiviraFullWebServiceHttpPost", "WSTransacional", "LeitorCarnesWS"})
        EXPECT_EQ(std::count(nomes.begin(), nomes.end(), intf), 1) << intf;
}

}  // namespace
}  // namespace vorda::test
