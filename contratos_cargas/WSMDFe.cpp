/*
 * Expands the header's type list into contract definitions and a registration routine, then binds
 * the IMDFe operations and the port's types to the SOAP runtime. WSMDFeInitialization passes the
 * whole job to a unit counter as a callback, in which the interface and its parameter table go
 * first and the types follow. WSMDFeFinalization calls the same counter's other half.
 */
#include "contratos_cargas/WSMDFe.h"

namespace vorda::contratos_cargas {

VORDA_CONTRATOS_DEFINE(VORDA_WSMDFE_TIPOS)
VORDA_CONTRATOS_REGISTRO(WSMDFeTypeRegistration, VORDA_WSMDFE_TIPOS)

namespace {

// The operations in declaration order with the parameters that the port registers: texts and the
// two contracts nillable, the enumerations and the stream without flags; 32-bit integers and the
// date-time never.
const std::vector<OperacaoRegistrada>& OperacoesIMDFe()
{
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid. Parameters that need no record, such as inicio and limite,
    // are simply left out of their row.
    static const std::vector<OperacaoRegistrada> operacoes{
        {"BuscarMDFes",
         {{"tipoDocumentoRetorno", NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {}, 0}}},
        {"BuscarMDFesPorCarga",
         {{"tipoDocumentoRetorno", NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {}, 0}}},
        {"BuscarMDFesPorPeriodo",
         {{"dataInicial"},
          {"dataFinal"},
          {"tipoDocumentoRetorno", NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {}, 0}}},
        {"BuscarMDFePorProtocolo",
         {{"tipoDocumentoRetorno", NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {}, 0}}},
        {"SolicitarEncerramentoMDFePorChaveCTe", {{"chaveCTe"}}},
        {"EnviarArquivoXMLMDFe", {{"arquivo", NsMessage, {}, 0}}},
        {"ConsultaStatusMDFePorChaveCTe", {{"chaveCTe"}}},
        {"SolicitarEmissaoMDFe", {{"mdfeManual", NsContrato("Dominio.ObjetosDeValor.WebService.MDFe")}}},
        {"BuscarMDFesPorMDFeManual",
         {{"tipoDocumentoRetorno", NsContrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), {}, 0}}},
        {"EnviarMDFeAquaviario", {{"mdfeAquaviario", NsContrato("Dominio.ObjetosDeValor.WebService.MDFe")}}},
        {"AtualizarSituacaoMDFeAquaviario",
         {{"chaveMDFe"},
          {"statusMDFe", NsContrato("Dominio.Enumeradores"), {}, 0},
          {"protocolo"},
          {"mensagemRetornoSefaz"},
          {"motivo"}}},
    };
    return operacoes;
}

soap::UnitInitCounter wsMdfeInit;

}  // namespace

void RegistraTiposFiscais(soap::UnitRegistrar& r, unsigned porta)
{
    // Both routines get the same porta, so one call selects the matching rows from the loads list
    // and from this one.
    WSCargasTypeRegistration(r, porta);
    WSMDFeTypeRegistration(r, porta);
}

void WSMDFeInitialization()
{
    wsMdfeInit.Initialize([] {
        const std::string acao = AcaoPadrao(IMDFe::kInterfaceName);
        RegistraInterface({soap::InterfaceOf<IMDFe>(), ServiceNamespace, "utf-8", acao, true}, OperacoesIMDFe());
        auto registro = soap::RemClassRegistry().ForUnit("WSMDFe");
        // MD selects the rows that name the manifest port.
        RegistraTiposFiscais(registro, MD);
    });
}

void WSMDFeFinalization()
{
    wsMdfeInit.Finalize();
}

}  // namespace vorda::contratos_cargas
