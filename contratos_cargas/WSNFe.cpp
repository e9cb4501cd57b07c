/*
 * Registers the invoice port INFe with the SOAP runtime: its interface record, its operations'
 * parameter options and its contract types. WSNFeInitialization hands a callback to wsNfeInit; the
 * callback registers the interface with the table from OperacoesINFe, then puts the types into one
 * class-registry unit. The type code is generated from VORDA_WSNFE_TIPOS, whereas the operations
 * table is kept by hand and has to follow INFe. WSNFeFinalization calls Finalize on the same
 * counter.
 */
#include "contratos_cargas/WSNFe.h"

namespace vorda::contratos_cargas {

// Supplies the definitions for what VORDA_CONTRATOS_DECLARA declares in the header. Both expand
// the same list, so a type is added by one row there and not by code here. It stands outside the
// unnamed namespace because the declared types belong to contratos_cargas.
VORDA_CONTRATOS_DEFINE(VORDA_WSNFE_TIPOS)

namespace {

// The operations in declaration order with the parameters that the port registers: texts,
// date-times, contracts and arrays nillable, the streams without flags; 32-bit integers and the
// decimal never.
const std::vector<OperacaoRegistrada>& OperacoesINFe()
{
    // Built on the first call and kept afterwards, so the returned reference stays valid. A
    // parameter row gives name, namespace, array item name and flags, and members left out take
    // their defaults; the streams write 0 to override the default flags. For example,
    // EnvioNFeColeta has five parameters but four rows, since taraContainer is a decimal. The
    // names are plain strings that the compiler can't check against INFe, so a renamed parameter
    // must be changed here too.
    static const std::vector<OperacaoRegistrada> operacoes{
        {"BuscarNotasFiscaisVinculadas", {{"chaveCTe"}}},
        {"EnviarStreamImagemCanhoto", {{"imagem", NsMessage, {}, 0}}},
        {"EnviarImagemCanhotoLeituraOCR", {{"tokenImagem"}}},
        {"EnviarImagemCanhoto",
         {{"latitude"}, {"longitude"}, {"tokenImagem"}, {"dataEntregaNotaCliente"}, {"chaveNFe"}, {"cnpjCpfEmissor"}}},
        {"BuscarCargasAguardandoNotasFiscais", {{"codigoTipoOperacao"}}},
        {"ConfirmarRecebimentoCargaAguardandoNotasFiscais",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"EnviarArquivoXMLNFe", {{"arquivo", NsMessage, {}, 0}}},
        {"IntegrarNotasFiscais",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"TokensXMLNotasFiscais", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "TokenNF"}}},
        {"IntegrarNotasFiscaisComAverbacaoeValePedagio",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"TokensXMLNotasFiscais", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "TokenNF"},
          {"Averbacao", NsContrato("Dominio.ObjetosDeValor.Embarcador.Carga")},
          {"ValePedagio", NsContrato("Dominio.ObjetosDeValor.MDFe")}}},
        {"IntegrarNotaFiscal", {{"tokenXML", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe")}}},
        {"InformarCancelamentoNotaFiscal", {}},
        {"IntegrarNotaFiscalPorPedido",
         {{"Pedido", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"TokenXMLNotaFiscal", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe")}}},
        {"SolicitarNotasFiscais", {}},
        {"BuscarCanhotosAvulsos", {}},
        {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario", {}},
        {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario", {}},
        {"ExcluirNotaFiscalPorChave",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}, {"chaveNFe"}}},
        {"ExcluirNotaFiscal", {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"RemoverNotaFiscal", {{"notaFiscal", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")}}},
        {"InformarNotasFiscaisPorNumeroControle",
         {{"notasFiscais", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal"}, {"NumeroControle"}}},
        {"InformarDadosContabeisNotaFiscal",
         {{"notasFiscais", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal"}}},
        {"IntegrarDadosNotasFiscais",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"notasFiscais", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal"}}},
        {"EnviarStreamImagemOcorrencia", {{"imagem", NsMessage, {}, 0}}},
        {"EnviarDigitalizacaoCanhoto", {{"canhotoIntegracao", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe")}}},
        {"EnviarImagemOcorrencia", {{"tokenImagem"}}},
        {"BuscarCanhotosNotasFiscaisDigitalizados", {}},
        {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", {}},
        {"BuscarCanhoto", {}},
        {"BuscarCanhotoPorChaveNFe", {{"chaveNFe"}}},
        {"SolicitarCancelamentoDoPedido", {{"motivoDoCancelamento"}}},
        {"EnvioNFeColeta",
         {{"numeroOS"}, {"numeroContainer"}, {"listaLacres", NsArrays, "string"}, {"listaChaves", NsArrays, "string"}}},
        {"BuscarNotasPorNumeroCarga",
         {{"numerosCarga", NsArrays, "string"},
          {"dataCriacaoCargaInicial"},
          {"dataCriacaoCargaFinal"},
          {"codigoIntegracaoFilial"},
          {"destinatario"},
          {"codigoTipoOperacao"}}},
        {"EnviarXMLNotaFiscal", {{"arquivo", NsMessage, {}, 0}}},
        {"VincularNotaFiscal",
         {{"protocolo", NsContrato("Dominio.ObjetosDeValor.WebService.Carga")},
          {"listaNotasFiscaisChaves", NsContrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscalChave"}}},
    };
    return operacoes;
}

VORDA_CONTRATOS_REGISTRO(WSNFeTypeRegistration, VORDA_WSNFE_TIPOS)

soap::UnitInitCounter wsNfeInit;

}  // namespace

void WSNFeInitialization()
{
    wsNfeInit.Initialize([] {
        const std::string acao = AcaoPadrao(INFe::kInterfaceName);
        // The action is derived from the interface name. The closing true differs from the
        // RPC-style ISDM port, which passes false and an empty operations list.
        RegistraInterface({soap::InterfaceOf<INFe>(), ServiceNamespace, "utf-8", acao, true}, OperacoesINFe());
        auto registro = soap::RemClassRegistry().ForUnit("WSNFe");
        // Types come from two sources, this helper and the port's own list. Both get the same
        // registrar and the same NF mark, so they are recorded under the one unit "WSNFe".
        RegistraTiposFiscais(registro, NF);
        WSNFeTypeRegistration(registro, NF);
    });
}

void WSNFeFinalization()
{
    wsNfeInit.Finalize();
}

}  // namespace vorda::contratos_cargas
