/*
 * Turns the port's type list into definitions and registration code, and holds by hand the table
 * of operations with their registered parameters. WSCTeInitialization brings these together: it
 * registers ICTe with the operation table first, then the fiscal types shared with other ports,
 * then the port's own types. The table is tied to ICTe by name strings alone, so renaming an
 * operation or parameter in the header compiles without touching it.
 */
#include "contratos_cargas/WSCTe.h"

namespace vorda::contratos_cargas {

// Expands at namespace scope, outside the unnamed namespace below, because the types it defines
// are declared in the header and used from other units.
VORDA_CONTRATOS_DEFINE(VORDA_WSCTE_TIPOS)

namespace {

// Protocolos4 is a load contract, which is why the protocolo parameter of a document query takes
// the Carga namespace and not one of the CTe namespaces.
constexpr Ns kProtocolo = NsContrato("Dominio.ObjetosDeValor.WebService.Carga");
// Choose between this and kEmbarcadorCTe by the C++ namespace of the parameter's type: CamposCCe2
// lives in webservice_cte and takes this one, CTe3 lives in embarcador_cte and takes the other.
constexpr Ns kWebServiceCTe = NsContrato("Dominio.ObjetosDeValor.WebService.CTe");
constexpr Ns kEmbarcadorCTe = NsContrato("Dominio.ObjetosDeValor.Embarcador.CTe");
// The document-return choice travels without flags.
constexpr ParametroRegistrado kTipoDocumentoRetorno{
    "tipoDocumentoRetorno", NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {}, 0};

// The operations in declaration order with the parameters that the port registers: texts,
// contracts and arrays nillable, the document-return enumeration and the stream without flags;
// 32-bit integers and decimals never.
const std::vector<OperacaoRegistrada>& OperacoesICTe()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. An empty list means that the operation has only unregistered parameters:
    // ConfirmarIntegracaoCTeComplementar takes a single 32-bit integer. QuitarTituloCTe shows a
    // mixed case: of its five parameters the integer and the two decimals are left out, and the
    // two texts remain. A third string in an entry names the array's item element, as "CTe" does
    // for Ctes.
    static const std::vector<OperacaoRegistrada> operacoes{
        {"BuscarAverbacaoCTes", {{"protocolo", kProtocolo}, kTipoDocumentoRetorno}},
        {"BuscarCTes", {{"protocolo", kProtocolo}, kTipoDocumentoRetorno}},
        {"BuscarCTesTk", {{"protocolo", kProtocolo}, kTipoDocumentoRetorno, {"token"}}},
        {"BuscarCTesPorCarga", {kTipoDocumentoRetorno}},
        {"BuscarCTesPorOcorrencia", {kTipoDocumentoRetorno}},
        {"BuscarCTesPorBoleto", {{"nossoNumeroBoleto"}, {"numeroBanco"}, kTipoDocumentoRetorno}},
        {"BuscarCTesPorPeriodo",
         {{"dataInicial"}, {"dataFinal"}, kTipoDocumentoRetorno, {"codigoTipoOperacao"}, {"situacao"}}},
        {"BuscarCTesPorPeriodoTk",
         {{"dataInicial"}, {"dataFinal"}, kTipoDocumentoRetorno, {"codigoTipoOperacao"}, {"situacao"}, {"token"}}},
        {"BuscarCTesComplementaresAguardandoIntegracao", {kTipoDocumentoRetorno, {"codificarUTF8"}}},
        {"ConfirmarIntegracaoCTeComplementar", {}},
        {"GerarCCe", {{"camposCCe", kWebServiceCTe}}},
        {"EnviarCCe", {{"cce", kWebServiceCTe}}},
        {"ConfirmarRecebimentoCancelamentoCTeComplementar", {}},
        {"BuscarCTePorProtocolo", {kTipoDocumentoRetorno}},
        {"InformarPrevisaoPagamentoCTe", {{"dataPrevisaoPagamento"}, {"observacao"}}},
        {"ConfirmarPagamentoCTe", {{"dataPagamento"}, {"observacao"}}},
        {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta", {}},
        {"BuscarTitulosPorPeriodo", {{"dataInicial"}, {"dataFinal"}}},
        {"BuscarCTeCanceladoPorProtocolo", {{"statusCTe"}}},
        {"ConfirmarConsultaCTeCancelado", {}},
        {"BuscarOutrosDocsPorPeriodo", {{"dataInicial"}, {"dataFinal"}, kTipoDocumentoRetorno}},
        {"BuscarFaturaCTes", {{"protocolo", kProtocolo}, kTipoDocumentoRetorno}},
        {"QuitarTituloCTe", {{"dataPagamento"}, {"observacao"}}},
        {"BuscarFaturasCTePorProtocolo", {}},
        {"BuscarNotaFiscal", {{"chaveNFe"}}},
        {"BuscarCTesFaturadosPendenteDeIntegracao", {}},
        {"ConfirmarIntegracaoCTeFaturado", {}},
        {"VerificarSituacaoCTe", {{"chavesCTe", NsArrays, "string"}}},
        {"EnviarArquivoXMLCTe", {{"arquivo", NsMessage, {}, 0}}},
        {"AnularCTe",
         {{"dataEventoDesacordo"}, {"cnpjTomador"}, {"observacaoCTeAnulacao"}, {"observacaoCTeSustituicao"}}},
        {"IntegrarDadosCTesAnteriores", {{"protocolo", kProtocolo}, {"Ctes", kEmbarcadorCTe, "CTe"}}},
        {"IntegrarCTesAnteriores", {{"protocolo", kProtocolo}, {"TokensXMLCtes", kEmbarcadorCTe, "TokenCte"}}},
        {"ReemitirCTesRejeitados", {}},
        {"RetornarIntegracaoPagamento",
         {{"retornoIntegracaoPagamento", NsContrato("Dominio.ObjetosDeValor.Embarcador.Escrituracao")}}},
        {"BuscarCTePorChave", {{"chaveCTe"}}},
        {"EnviarCTeAnterior", {{"cte", kEmbarcadorCTe}, {"numeroCarga"}, {"numeroBooking"}, {"numeroOS"}}},
        {"EnviarDadosAverbacao",
         {{"dadosAverbacao", kEmbarcadorCTe}, {"numeroCarga"}, {"numeroBooking"}, {"numeroOS"}}},
        {"BuscarDadosAverbacao", {{"chaveCTe"}}},
        {"SalvarDadosDoMercante", {{"dadosDoMercante", kWebServiceCTe}}},
        {"IntegrarDadosCTeAnteriores", {{"dadosCtes", kWebServiceCTe}}},
        {"RealizarAnulacaoGerencial", {{"requestAnulacao", kWebServiceCTe}}},
        {"EnviarCTe", {{"cte", kEmbarcadorCTe}}},
    };
    return operacoes;
}

// Generates the function WSCTeTypeRegistration from the same list; it sits in the unnamed
// namespace because WSCTeInitialization is its only caller.
VORDA_CONTRATOS_REGISTRO(WSCTeTypeRegistration, VORDA_WSCTE_TIPOS)

soap::UnitInitCounter wsCteInit;

}  // namespace

void WSCTeInitialization()
{
    // The lambda captures nothing; it works on namespace-scope constants and functions, so it
    // doesn't depend on the caller's locals.
    wsCteInit.Initialize([] {
        // The action text is derived from the interface name, so renaming kInterfaceName changes
        // it too.
        const std::string acao = AcaoPadrao(ICTe::kInterfaceName);
        RegistraInterface({soap::InterfaceOf<ICTe>(), ServiceNamespace, "utf-8", acao, true}, OperacoesICTe());
        auto registro = soap::RemClassRegistry().ForUnit("WSCTe");
        // The shared fiscal types go into the same unit registry as the port's own types, whose
        // fields refer to some of them, such as CTe3 and CTe4.
        RegistraTiposFiscais(registro, CT);
        WSCTeTypeRegistration(registro, CT);
    });
}

void WSCTeFinalization()
{
    // Must use the same counter object as WSCTeInitialization, since the two calls form a pair.
    wsCteInit.Finalize();
}

}  // namespace vorda::contratos_cargas
