/*
 * Registers the ICargas SOAP interface with its operation table and then registers the unit's
 * types, all behind one shared counter. A call to WSCargasInitialization hands the counter a
 * lambda. When that lambda runs, it derives the default action, registers the interface with the
 * table from OperacoesICargas, and then fills a registrar for the unit by way of the seven
 * type-registration parts. WSCargasFinalization goes to the same counter, so the two calls belong
 * together as a pair. The table is plain data: operation names with the parameters that need
 * registration details.
 */
#include "contratos_cargas/WSCargas.h"

namespace vorda::contratos_cargas {
namespace {

// The operations in declaration order with the parameters that the port registers: contracts,
// arrays, texts and some Booleans and decimals (nillable), the enumeration without flags;
// 32-bit integers never.
const std::vector<OperacaoRegistrada>& OperacoesICargas()
{
    // Each entry is an operation name followed by a list of parameters, where a parameter is a
    // name, then optionally a namespace, a further name and a number. {{"dataHora"}} is thus one
    // parameter with only a name, while AtualizarFaixaTemperatura lists four of them.
    // ProtocoloCargas uses NsArrays with "int" because it is an array. In AverbarCarga, the {} in
    // "forma" leaves the third field at its default so that 0 lands in the fourth. Because 32-bit
    // integers are left out, an empty list such as FecharCarga's does not prove that the operation
    // takes no arguments.
    static const std::vector<OperacaoRegistrada> operacoes{
        {"GerarEncaixeRetira",
         {{"carregamentoIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira")}}},
        {"AtualizarPLPeObejtoPostalCorreios",
         {{"postagensCorreios", NsContrato("Dominio.ObjetosDeValor.WebService.Carga"), "PostagemCorreios"}}},
        {"RecebimentoBooking", {{"booking", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"SolicitarPreCalculoCarga",
         {{"cargaIntegracaoPreCalculo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"InformarRotaCarga", {{"rotaFrete", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"IntegrarValePedagioCarga",
         {{"integracaoValePedagio", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"InformarDadosTransporteCarga", {{"dadosTransporte", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"InformarEmbarqueContainer", {{"embarqueContainer", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"GerarCarregamento", {{"carregamento", NsContrato("Dominio.ObjetosDeValor.Embarcador.Carga")}}},
        {"AjustarDatasPedido", {{"ajusteDatasPedido", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"CallbackIntegracaoBooking", {{"retornoBooking", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"SalvarDocumentoTransporte", {{"documentoTransporte", NsContrato("Dominio.ObjetosDeValor.WebService.Rest")}}},
        {"AdicionarCargaCompleta",
         {{"cargaIntegracaoCompleta", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"EnviarCancelamentoCarga",
         {{"envioCancelamentoCarga", NsContrato("Dominio.ObjetosDeValor.WebService.CargaCancelamento")}}},
        {"EnviarCargaDocumentos", {{"cargaDocumentos", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"ConfirmarFrete", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"InformarSeparacaoMercadoria", {}},
        {"SalvarNavioViagemDirecao", {{"viagem", NsContrato("Dominio.ObjetosDeValor.Embarcador.Carga")}}},
        {"AlterarQuantidadeContainerBooking", {{"numeroBooking"}}},
        {"BuscarCargasPorTransportador", {}},
        {"BuscarCargasPorTransportadorV2", {{"naoRetornarCargasComplementares"}}},
        {"ConfirmarIntegracaoCargaTransportador", {}},
        {"EncerrarCarga", {{"ObservacaoEncerramento"}}},
        {"BuscaTiposDeOperacao", {}},
        {"BuscarModelosVeiculares", {}},
        {"BuscarTiposDeCargaEmbarcador", {}},
        {"ConsultarCargaAtivaPorNumero", {{"numeroCarga"}}},
        {"AtualizarPedido", {{"dadosIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"AdicionarCarga", {{"cargaIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"AdicionarAgrupamentoDeCargas",
         {{"Agrupador", NsContrato("Dominio.ObjetosDeValor.WebService.Carga.Agrupamento")}}},
        {"AgruparCargas", {{"ProtocoloCargas", NsArrays, "int"}}},
        {"AtualizarCarga",
         {{"cargaIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"AtualizarValorFrete",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"valorFrete", NsContrato("Dominio.ObjetosDeValor.Embarcador.Frete")}}},
        {"AtualizarStatusPreCarga",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"etapas", NsContrato("Dominio.ObjetosDeValor.WebService.GestaoPatio"), "AtualizacaoStatusEtapa"}}},
        {"AtualizarRolagemCarga",
         {{"cargaAtualizacaoRolagem", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarCarga", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarCargasAgrupadasAguardandoIntegracao", {}},
        {"ConfirmarIntegracaoCargasAgrupadas", {{"ListaProtocoloCarga", NsArrays, "int"}}},
        {"BuscarSituacaoCarga", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarDocumentacao", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.Embarcador.Documentos")}}},
        {"BuscarDocumentacoesPendentesIntegracao", {}},
        {"BuscarCargasPendentesIntegracao", {{"codigoIntegracaoTipoOperacao"}, {"codigoIntegracaoFilial"}}},
        {"BuscarCargasRedespachoPendenteIntegracao", {}},
        {"AdicionarPedido",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"cargaIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"TransferirPedidoEntreCargas",
         {{"protocoloOriginal", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"protocoloFinal", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"RemoverPedido", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"ConfirmarIntegracaoCarga", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"FecharCarga", {}},
        {"AverbarCarga",
         {{"numeroBooking"}, {"numeroOrgemServico"}, {"forma", NsContrato("Dominio.Enumeradores"), {}, 0}}},
        {"BloquearCancelamentoCarga", {{"numeroBooking"}, {"numeroOrgemServico"}}},
        {"InformarSinitroAvariaCarga", {{"numeroBooking"}, {"numeroOrgemServico"}, {"chaveCTe"}}},
        {"BuscarCargasAguardandoConfirmacaoCancelamento", {}},
        {"ConfirmarRecebimentoCancelamentoCarga", {}},
        {"SolicitarCancelamentoDaCarga", {{"motivoDoCancelamento"}, {"usuarioERPSolicitouCancelamento"}}},
        {"SolicitarCancelamentoDosDocumentosDaCarga", {{"motivoDoCancelamento"}, {"usuarioERPSolicitouCancelamento"}}},
        {"SolicitarCancelamentoDoPedido", {{"motivoDoCancelamento"}}},
        {"ConsultarDetalhesCancelamentoDaCarga", {}},
        {"ConsultarDetalhesCancelamentoDocumentosDaCarga", {}},
        {"ConsultarRateioFreteProdutos", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarCargaPorCodigosIntegracao",
         {{"codigosIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarResumoCargaPorCodigosIntegracao",
         {{"codigosIntegracao", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarCarregamentoEmMontagemPendenteIntegracao", {}},
        {"BuscarCarregamentosPendentesIntegracao", {}},
        {"BuscarPreCarga", {}},
        {"ConfirmarIntegracaoCarregamento", {}},
        {"ConfirmarIntegracaoCarregamentoEmMontagem", {}},
        {"VincularCargas", {{"protocolos", NsContrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos"}}},
        {"BloquearCargaFilaCarregamento", {}},
        {"LiberarCargaFilaCarregamento", {}},
        {"LiberarEmissaoSemNFe", {}},
        {"SolicitarEnvioEmailDocumentosDaCarga", {{"emails"}}},
        {"ConfirmarImpressaoCarga", {}},
        {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", {}},
        {"AlterarNumeroCarga", {{"numeroCarga"}}},
        {"RemoverOutrosNumerosCarga", {{"numeroCarga"}}},
        {"ConsultarCargaPedido", {}},
        {"InformarInicioViagemCarga", {{"dataHora"}}},
        {"BuscarCargasCanceladasPorTransportador", {}},
        {"ConfirmarIntegracaoCancelamentoTransportador", {}},
        {"BuscarDiarioBordo", {}},
        {"AlterarPedido", {{"alteracaoPedido", NsContrato("Dominio.ObjetosDeValor.WebService.Pedido")}}},
        {"AtualizarModeloVeicularCarga",
         {{"modeloVeicular", NsContrato("Dominio.ObjetosDeValor.Embarcador.Carga")},
          {"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"BuscarReciboValePedagio", {}},
        {"BuscarListaReciboValePedagio", {}},
        {"BuscarDocumentoCIOT", {}},
        {"ConsultarAlteracoesPedidosFinalizadas", {}},
        {"BuscarCargasComCanhotosDigitalizados", {}},
        {"CriarFaixaTemperatura", {{"codigoIntegracao"}, {"descricao"}}},
        {"AtualizarFaixaTemperatura", {{"codigoIntegracao"}, {"descricao"}, {"faixaInicial"}, {"faixaFinal"}}},
        {"BuscarEDINotfisCargas", {{"dataHoraInicio"}}},
        {"BuscarAgrupamentoCarga", {}},
        {"ConfirmarConsultaAlteracoesPedidosFinalizadas", {{"protocolosIntegracaoPedido", NsArrays, "int"}}},
        {"BuscarCargaPedidoDestinado", {}},
        {"BuscarDetalhesValePedagio", {}},
        {"ConfirmarIntegracaoCargaPedidoDestinado", {}},
        {"DisponibilizarCargaPedidosDestinadoParaSeparacao",
         {{"pedidos", NsContrato("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido"}}},
        {"BuscarCargaPorTransportador", {}},
        {"SalvarProduto", {{"produto", NsContrato("Dominio.ObjetosDeValor.Embarcador.Pedido")}}},
        {"IniciarViagem", {{"chaveCTe"}, {"dataInicioViagem"}, {"nomeEmpurrador"}}},
        {"FinalizarViagem", {{"chaveCTe"}, {"dataFinalViagem"}}},
        {"AtualizarPrevisaoEntrega", {{"chaveCTe"}, {"dataPrevisaoEntrega"}}},
    };
    // The table is built once, on the first call, and lives until the program ends, so the
    // returned reference stays valid and later calls cost nothing. Building it on demand also
    // means that it does not depend on the order in which global objects of other source files are
    // constructed. Strings go into the registration exactly as spelled here, including case, as in
    // "Agrupador" against "protocolo"; changing a letter changes the registered name.
    return operacoes;
}

// The only mutable state at namespace scope here, used by both WSCargasInitialization and
// WSCargasFinalization. Both must use this same object, since a separate one in either function
// would break the pairing. The unnamed namespace keeps it private to this source file, so other
// units can reach it only through those two functions.
soap::UnitInitCounter wsCargasInit;

}  // namespace

// Runs the seven parts in numeric order on the same registrar, passing porta on unchanged, so
// whatever they add gathers in the caller's r. The registrar is taken by reference and must
// outlive the call. The function touches neither the counter nor the interface table, so calling
// it directly repeats the type registration without any guard of its own.
void WSCargasTypeRegistration(soap::UnitRegistrar& r, unsigned porta)
{
    WSCargasTypeRegistration1(r, porta);
    WSCargasTypeRegistration2(r, porta);
    WSCargasTypeRegistration3(r, porta);
    WSCargasTypeRegistration4(r, porta);
    WSCargasTypeRegistration5(r, porta);
    WSCargasTypeRegistration6(r, porta);
    // A further part has to be called here as well; defining it is not enough, because nothing
    // else in this chain would run it.
    WSCargasTypeRegistration7(r, porta);
}

// Entry point for the unit's registration. It does no registration itself but passes the work to
// the counter, which decides whether the lambda runs. New registration steps therefore belong
// inside the lambda; placed outside it, they would run on every call, whatever the counter
// decides.
void WSCargasInitialization()
{
    // The lambda captures nothing: all it needs is either global or computed inside, so it holds
    // no reference to this function's locals.
    wsCargasInit.Initialize([] {
        // Derived from the interface's own name constant instead of a second literal, so the
        // action follows if that constant changes.
        const std::string acao = AcaoPadrao(ICargas::kInterfaceName);
        // Joins the interface description with the operation table. This is the first use of
        // OperacoesICargas in this source file, so the table is normally built at this point. The
        // interface goes in before the types below.
        RegistraInterface({soap::InterfaceOf<ICargas>(), ServiceNamespace, "utf-8", acao, true}, OperacoesICargas());
        // Held in a named variable because WSCargasTypeRegistration takes a non-const reference,
        // which cannot bind to a temporary.
        auto registro = soap::RemClassRegistry().ForUnit("WSCargas");
        WSCargasTypeRegistration(registro, CG);
    });
}

// Counterpart of WSCargasInitialization, meant to be called once for each call to it. It passes no
// cleanup code of its own, so anything added to the lambda that needs undoing must be handled
// separately. The operation table is unaffected and stays in memory until the program exits.
void WSCargasFinalization()
{
    wsCargasInit.Finalize();
}

}  // namespace vorda::contratos_cargas
