#include "contratos_cargas/WSMDFe.h"

namespace vorda::contratos_cargas {

namespace dominio_enumeradores {
const soap::EnumInfo& EnumInfoOf(TipoCompraValePedagio)
{
    static const soap::EnumInfo info{{"Nenhum", "Cartao", "Tag", "Cupom"}, "TipoCompraValePedagio"};
    return info;
}
}  // namespace dominio_enumeradores

namespace embarcador_enumeradores {
const soap::EnumInfo& EnumInfoOf(TipoModalMDFe)
{
    static const soap::EnumInfo info{{"Todos", "Rodoviario", "Aquaviario"}, "TipoModalMDFe"};
    return info;
}
const soap::EnumInfo& EnumInfoOf(TipoDocumentoRetorno)
{
    static const soap::EnumInfo info{{"Nenhum", "PDF", "XML", "Todos"}, "TipoDocumentoRetorno"};
    return info;
}
}  // namespace embarcador_enumeradores

namespace mdfe {

VORDA_SOAP_CLASS_DEFINED(CIOT2)
const soap::ClassInfo& CIOT2::StaticClass()
{
    static const auto info = soap::Describe<CIOT2>({
        VORDA_SOAP_PROP(CIOT2, CNPJCPFResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(CIOT2, Numero, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(ValePedagio2)
const soap::ClassInfo& ValePedagio2::StaticClass()
{
    static const auto info = soap::Describe<ValePedagio2>({
        VORDA_SOAP_PROP(ValePedagio2, CNPJFornecedor, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, CNPJResponsavel, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, CodigoAgendamentoPorto, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, NumeroComprovante, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, QuantidadeEixos),
        VORDA_SOAP_PROP(ValePedagio2, TipoCompra, soap::xoNillable),
        VORDA_SOAP_PROP(ValePedagio2, ValorValePedagio),
    });
    return info;
}

}  // namespace mdfe

namespace webservice_mdfe {

VORDA_SOAP_CLASS_DEFINED(ProtocoloMDFeManual2)
const soap::ClassInfo& ProtocoloMDFeManual2::StaticClass()
{
    static const auto info = soap::Describe<ProtocoloMDFeManual2>({
        VORDA_SOAP_PROP(ProtocoloMDFeManual2, protocoloMDFeManual),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(MDFe2)
const soap::ClassInfo& MDFe2::StaticClass()
{
    static const auto info = soap::Describe<MDFe2>({
        VORDA_SOAP_PROP(MDFe2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, ChavesDeCTe, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, DataAutorizacao),
        VORDA_SOAP_PROP(MDFe2, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, Numero),
        VORDA_SOAP_PROP(MDFe2, PDF, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, Protocolo),
        VORDA_SOAP_PROP(MDFe2, ProtocoloAutorizacao, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, ProtocolosDeCTe, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, Serie),
        VORDA_SOAP_PROP(MDFe2, StatusMDFe),
        VORDA_SOAP_PROP(MDFe2, TransportadoraEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, UFDestino, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, UFOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, XML, soap::xoNillable),
        VORDA_SOAP_PROP(MDFe2, XMLAutorizacao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(MDFeAquaviario2)
const soap::ClassInfo& MDFeAquaviario2::StaticClass()
{
    static const auto info = soap::Describe<MDFeAquaviario2>({
        VORDA_SOAP_PROP(MDFeAquaviario2, Destino, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, MDFe, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, Origem, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, PortoDesembarque, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, PortoEmbarque, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, TerminaisDestino, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, TerminaisOrigem, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, TipoModalMDFe),
        VORDA_SOAP_PROP(MDFeAquaviario2, TransportadoraEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeAquaviario2, UsarDadosCTe),
        VORDA_SOAP_PROP(MDFeAquaviario2, UsarSeguroCTe),
        VORDA_SOAP_PROP(MDFeAquaviario2, Viagem, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(MDFeManual2)
const soap::ClassInfo& MDFeManual2::StaticClass()
{
    static const auto info = soap::Describe<MDFeManual2>({
        VORDA_SOAP_PROP(MDFeManual2, ListaCIOT, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeManual2, ListaValePedagio, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeManual2, Motoristas, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeManual2, ProtocolosDasCargas, soap::xoNillable),
        VORDA_SOAP_PROP(MDFeManual2, Veiculo, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_mdfe

namespace {

// The operations in declaration order with the parameters that the port registers: texts and the
// two contracts nillable, the enumerations and the stream without flags; 32-bit integers and the
// date-time never.
const std::vector<OperacaoRegistrada>& OperacoesIMDFe()
{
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

// The type registrations in their order, each class's item elements right after it.
void RegistraTipos()
{
    auto r = soap::RemClassRegistry().ForUnit("WSMDFe");
    r.RegisterXSInfo<mdfe::ArrayOfValePedagio>(Contrato("Dominio.ObjetosDeValor.MDFe"), "ArrayOfValePedagio");  // 1
    r.RegisterXSInfo<embarcador_frota::ArrayOfVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                        "ArrayOfVeiculo");  // 2
    r.RegisterXSInfo<embarcador_frota::ArrayOfEquipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                           "ArrayOfEquipamento");                 // 3
    r.RegisterXSInfo<mdfe::ArrayOfCIOT>(Contrato("Dominio.ObjetosDeValor.MDFe"), "ArrayOfCIOT");  // 4
    r.RegisterXSInfo<webservice_mdfe::ArrayOfMDFe>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"),
                                                   "ArrayOfMDFe");  // 5
    r.RegisterXSInfo<embarcador_enumeradores::TipoInclusaoPedagioBaseCalculoICMS>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoInclusaoPedagioBaseCalculoICMS");  // 6
    r.RegisterXSInfo<embarcador_enumeradores::TipoModalMDFe>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "TipoModalMDFe");  // 7
    r.RegisterXSInfo<embarcador_enumeradores::DirecaoViagemMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "DirecaoViagemMultimodal");  // 8
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmbarcacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmbarcacao");  // 9
    r.RegisterXSInfo<embarcador_enumeradores::ModoCompraValePedagioTarget>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModoCompraValePedagioTarget");  // 10
    r.RegisterXSInfo<embarcador_enumeradores::TipoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoVeiculo");  // 11
    r.RegisterXSInfo<embarcador_enumeradores::TipoMotorista>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "TipoMotorista");  // 12
    r.RegisterXSInfo<embarcador_enumeradores::TipoCarroceria>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCarroceria");  // 13
    r.RegisterXSInfo<embarcador_enumeradores::TipoRodado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoRodado");  // 14
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeVeiculo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeVeiculo");  // 15
    r.RegisterXSInfo<dominio_enumeradores::TipoProprietarioVeiculo>(Contrato("Dominio.Enumeradores"),
                                                                    "TipoProprietarioVeiculo");                 // 16
    r.RegisterXSInfo<dominio_enumeradores::StatusMDFe>(Contrato("Dominio.Enumeradores"), "StatusMDFe");         // 17
    r.RegisterXSInfo<dominio_enumeradores::UnidadeMedida2>(Contrato("Dominio.Enumeradores"), "UnidadeMedida");  // 18
    r.RegisterXSInfo<dominio_enumeradores::TipoCompraValePedagio>(Contrato("Dominio.Enumeradores"),
                                                                  "TipoCompraValePedagio");              // 19
    r.RegisterXSInfo<dominio_enumeradores::TipoPessoa>(Contrato("Dominio.Enumeradores"), "TipoPessoa");  // 20
    r.RegisterXSInfo<embarcador_enumeradores::TipoModeloVeicularCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoModeloVeicularCarga");  // 21
    r.RegisterXSInfo<embarcador_enumeradores::TipoDocumentoRetorno>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoDocumentoRetorno");  // 22
    r.RegisterXSInfo<embarcador_enumeradores::ModalPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModalPropostaMultimodal");  // 23
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropostaMultimodal");  // 24
    r.RegisterXSInfo<embarcador_enumeradores::TipoCobrancaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCobrancaMultimodal");  // 25
    r.RegisterXSInfo<arrays::ArrayOfstring>(std::string(ArraysNamespace), "ArrayOfstring");     // 26
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                                    "TipoComunicacaoRastreador2",
                                                                    "TipoComunicacaoRastreador");  // 27
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                                   "TipoComunicacaoRastreador");  // 28
    r.RegisterXSClass<mdfe::CIOT2>(Contrato("Dominio.ObjetosDeValor.MDFe"), "CIOT2", "CIOT");     // 29
    r.RegisterXSClass<mdfe::CIOT>(Contrato("Dominio.ObjetosDeValor.MDFe"), "CIOT");               // 30
    r.RegisterXSClass<embarcador_pessoas::Banco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco2",
                                                  "Banco");                                                        // 31
    r.RegisterXSClass<embarcador_pessoas::Banco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco");  // 32
    r.RegisterXSClass<embarcador_frota::Proprietario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                       "Proprietario2", "Proprietario");  // 33
    r.RegisterXSClass<embarcador_frota::Proprietario>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Proprietario");                 // 34
    r.RegisterXSInfo<arrays::ArrayOfint>(std::string(ArraysNamespace), "ArrayOfint");  // 35
    r.RegisterXSClass<embarcador_localidade::Regiao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                      "Regiao2", "Regiao");  // 36
    r.RegisterXSClass<embarcador_localidade::Pais2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais2",
                                                    "Pais");  // 37
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                          "SegmentoVeiculo2", "SegmentoVeiculo");  // 38
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                         "SegmentoVeiculo");  // 39
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                               "TecnologiaRastreador2", "TecnologiaRastreador");  // 40
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                              "TecnologiaRastreador");  // 41
    r.RegisterXSClass<diz_webservice::PaginacaoOfMDFeUBGeyIFJ2>(Contrato("DIZ.WebService"), "PaginacaoOfMDFeUBGeyIFJ2",
                                                                "PaginacaoOfMDFeUBGeyIFJ");  // 42
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfMDFeUBGeyIFJ2>("Itens", ItemArray("MDFe"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfMDFeUBGeyIFJ>(Contrato("DIZ.WebService"),
                                                               "PaginacaoOfMDFeUBGeyIFJ");  // 43
    r.RegisterXSClass<webservice_mdfe::ProtocoloMDFeManual2>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"),
                                                             "ProtocoloMDFeManual2", "ProtocoloMDFeManual");  // 44
    r.RegisterXSClass<webservice_mdfe::ProtocoloMDFeManual>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"),
                                                            "ProtocoloMDFeManual");  // 45
    r.RegisterXSClass<embarcador_financeiro::CentroResultado3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                               "CentroResultado3", "CentroResultado");  // 46
    r.RegisterXSClass<embarcador_financeiro::CentroResultado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                              "CentroResultado");  // 47
    r.RegisterXSClass<mdfe::ValePedagio2>(Contrato("Dominio.ObjetosDeValor.MDFe"), "ValePedagio2",
                                          "ValePedagio");                                          // 48
    r.RegisterXSClass<mdfe::ValePedagio>(Contrato("Dominio.ObjetosDeValor.MDFe"), "ValePedagio");  // 49
    r.RegisterXSInfo<message::StreamBody>(std::string(MessageNamespace), "StreamBody");            // 50
    r.RegisterXSClass<webservice_mdfe::MDFe2>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"), "MDFe2",
                                              "MDFe");  // 51
    r.RegisterExternalPropName<webservice_mdfe::MDFe2>("ChavesDeCTe", ItemArray("string"));
    r.RegisterExternalPropName<webservice_mdfe::MDFe2>("ProtocolosDeCTe", ItemArray("int"));
    r.RegisterXSClass<webservice_mdfe::MDFe>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"), "MDFe");      // 52
    r.RegisterXSClass<objetos_de_valor::Empresa4>(Contrato("Dominio.ObjetosDeValor"), "Empresa3", "Empresa");  // 53
    r.RegisterXSClass<objetos_de_valor::Localidade2>(Contrato("Dominio.ObjetosDeValor"), "Localidade2",
                                                     "Localidade");                                     // 54
    r.RegisterXSClass<objetos_de_valor::Localidade>(Contrato("Dominio.ObjetosDeValor"), "Localidade");  // 55
    r.RegisterXSClass<embarcador_frota::Equipamento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Equipamento2", "Equipamento");  // 56
    r.RegisterXSClass<embarcador_frota::Equipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                     "Equipamento");  // 57
    r.RegisterXSClass<embarcador_frota::Marca2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca2",
                                                "Marca");                                                      // 58
    r.RegisterXSClass<embarcador_frota::Marca>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca");  // 59
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2",
        "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU");  // 60
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU");  // 61
    r.RegisterXSClass<diz_webservice::RetornoOfStatusMDFeCgwIm_SdB2>(
        Contrato("DIZ.WebService"), "RetornoOfStatusMDFeCgwIm_SdB2", "RetornoOfStatusMDFeCgwIm_SdB");  // 62
    r.RegisterXSClass<diz_webservice::RetornoOfStatusMDFeCgwIm_SdB>(Contrato("DIZ.WebService"),
                                                                    "RetornoOfStatusMDFeCgwIm_SdB");  // 63
    r.RegisterXSClass<diz_webservice::RetornoOfboolean2>(Contrato("DIZ.WebService"), "RetornoOfboolean2",
                                                         "RetornoOfboolean");                             // 64
    r.RegisterXSClass<diz_webservice::RetornoOfboolean>(Contrato("DIZ.WebService"), "RetornoOfboolean");  // 65
    r.RegisterXSClass<diz_webservice::RetornoOfstring2>(Contrato("DIZ.WebService"), "RetornoOfstring2",
                                                        "RetornoOfstring");                             // 66
    r.RegisterXSClass<diz_webservice::RetornoOfstring>(Contrato("DIZ.WebService"), "RetornoOfstring");  // 67
    r.RegisterXSClass<diz_webservice::RetornoOfMDFeUBGeyIFJ2>(Contrato("DIZ.WebService"), "RetornoOfMDFeUBGeyIFJ2",
                                                              "RetornoOfMDFeUBGeyIFJ");  // 68
    r.RegisterXSClass<diz_webservice::RetornoOfMDFeUBGeyIFJ>(Contrato("DIZ.WebService"),
                                                             "RetornoOfMDFeUBGeyIFJ");  // 69
    r.RegisterXSClass<diz_webservice::RetornoOfProtocoloMDFeManualUBGeyIFJ2>(
        Contrato("DIZ.WebService"), "RetornoOfProtocoloMDFeManualUBGeyIFJ2",
        "RetornoOfProtocoloMDFeManualUBGeyIFJ");  // 70
    r.RegisterXSClass<diz_webservice::RetornoOfProtocoloMDFeManualUBGeyIFJ>(
        Contrato("DIZ.WebService"), "RetornoOfProtocoloMDFeManualUBGeyIFJ");  // 71
    r.RegisterXSClass<embarcador_pessoas::Certificado2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "Certificado2", "Certificado");  // 72
    r.RegisterXSClass<embarcador_pessoas::Certificado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "Certificado");  // 73
    r.RegisterXSClass<embarcador_frota::Modelo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo2",
                                                 "Modelo");                                                      // 74
    r.RegisterXSClass<embarcador_frota::Modelo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo");  // 75
    r.RegisterXSInfo<embarcador_enumeradores::TipoContaBanco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoContaBanco");  // 76
    r.RegisterXSInfo<embarcador_enumeradores::TipoPagamentoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPagamentoCIOT");  // 77
    r.RegisterXSInfo<embarcador_enumeradores::Escolaridade>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                            "Escolaridade");  // 78
    r.RegisterXSInfo<embarcador_enumeradores::TipoParentesco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoParentesco");  // 79
    r.RegisterXSInfo<embarcador_enumeradores::EstadoCivil>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "EstadoCivil");  // 80
    r.RegisterXSInfo<embarcador_enumeradores::TipoFavorecidoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoFavorecidoCIOT");  // 81
    r.RegisterXSInfo<embarcador_enumeradores::IndicadorIE>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "IndicadorIE");  // 82
    r.RegisterXSInfo<embarcador_enumeradores::TipoServicoMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoServicoMultimodal");  // 83
    r.RegisterXSInfo<embarcador_enumeradores::ParametroRateioFormula>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ParametroRateioFormula");  // 84
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmissaoCTeDocumentos>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmissaoCTeDocumentos");  // 85
    r.RegisterXSInfo<embarcador_enumeradores::RegimeTributario>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "RegimeTributario");           // 86
    r.RegisterXSClass<objetos_de_valor::Empresa2>(Contrato("Dominio.ObjetosDeValor"), "Empresa");  // 87
    r.RegisterXSClass<embarcador_pessoas::Pessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa2",
                                                   "Pessoa");  // 88
    r.RegisterXSClass<embarcador_pessoas::Pessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                  "Pessoa");  // 89
    r.RegisterXSClass<embarcador_carga::Navio2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio2",
                                                "Navio");  // 90
    r.RegisterXSClass<embarcador_carga::Schedule2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule2",
                                                   "Schedule");  // 91
    r.RegisterXSClass<embarcador_carga::Schedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                  "Schedule");  // 92
    r.RegisterXSInfo<embarcador_carga::ArrayOfSchedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ArrayOfSchedule");  // 93
    r.RegisterXSClass<embarcador_carga::Viagem2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem2",
                                                 "Viagem");  // 94
    r.RegisterExternalPropName<embarcador_carga::Viagem2>("Schedules", ItemArray("Schedule"));
    r.RegisterXSClass<embarcador_carga::TerminalPorto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TerminalPorto2", "TerminalPorto");  // 95
    r.RegisterXSInfo<embarcador_carga::ArrayOfAnexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "ArrayOfAnexo");  // 96
    r.RegisterXSClass<embarcador_carga::MotoristaContato2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "MotoristaContato2", "MotoristaContato");  // 97
    r.RegisterXSClass<embarcador_carga::Anexo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo2",
                                                "Anexo");  // 98
    r.RegisterXSInfo<embarcador_carga::ArrayOfTerminalPorto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                             "ArrayOfTerminalPorto");  // 99
    r.RegisterXSClass<webservice_mdfe::MDFeAquaviario2>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"),
                                                        "MDFeAquaviario2", "MDFeAquaviario");  // 100
    r.RegisterExternalPropName<webservice_mdfe::MDFeAquaviario2>("TerminaisDestino", ItemArray("TerminalPorto"));
    r.RegisterExternalPropName<webservice_mdfe::MDFeAquaviario2>("TerminaisOrigem", ItemArray("TerminalPorto"));
    r.RegisterXSClass<webservice_mdfe::MDFeAquaviario>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"),
                                                       "MDFeAquaviario");  // 101
    r.RegisterXSClass<embarcador_carga::Porto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto2",
                                                "Porto");                                                      // 102
    r.RegisterXSClass<embarcador_carga::Porto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto");  // 103
    r.RegisterXSClass<embarcador_carga::Anexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo");  // 104
    r.RegisterXSClass<embarcador_carga::TerminalPorto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TerminalPorto");                                         // 105
    r.RegisterXSClass<embarcador_carga::Navio>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio");    // 106
    r.RegisterXSClass<embarcador_carga::Viagem>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem");  // 107
    r.RegisterXSClass<embarcador_carga::MotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "MotoristaContato");  // 108
    r.RegisterXSClass<webservice::MesoRegiao2>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao2",
                                               "MesoRegiao");                                                // 109
    r.RegisterXSClass<webservice::MesoRegiao>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao");  // 110
    r.RegisterXSInfo<enumerador::OrgaoEmissorRG>(Contrato("Dominio.ObjetosDeValor.Enumerador"),
                                                 "OrgaoEmissorRG");  // 111
    r.RegisterXSInfo<embarcador_carga::ArrayOfModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "ArrayOfModeloVeicular");  // 112
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares2",
        "EnderecoDadosComplementares");  // 113
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares");  // 114
    r.RegisterXSClass<embarcador_localidade::Endereco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                        "Endereco2", "Endereco");  // 115
    r.RegisterXSClass<embarcador_localidade::Endereco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                       "Endereco");  // 116
    r.RegisterXSClass<embarcador_localidade::Regiao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                     "Regiao");  // 117
    r.RegisterXSClass<embarcador_localidade::Pais>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                   "Pais");  // 118
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                           "DadosBancarios2", "DadosBancarios");  // 119
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                          "DadosBancarios");  // 120
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                "ArrayOfMotoristaContato");  // 121
    r.RegisterXSClass<embarcador_pessoas::Empresa3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa4",
                                                    "Empresa");  // 122
    r.RegisterXSClass<embarcador_pessoas::Empresa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa2",
                                                   "Empresa");  // 123
    r.RegisterXSInfo<embarcador_pessoas::ArrayOfDadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                                "ArrayOfDadosBancarios");  // 124
    r.RegisterXSClass<embarcador_carga::Motorista6>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista6",
                                                    "Motorista");  // 125
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaContatos", ItemArray("MotoristaContato"));
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaDadosBancarios", ItemArray("DadosBancarios"));
    r.RegisterXSClass<embarcador_carga::Motorista3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista3",
                                                    "Motorista");  // 126
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotorista2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "ArrayOfMotorista");  // 127
    r.RegisterXSClass<webservice_mdfe::MDFeManual2>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"), "MDFeManual2",
                                                    "MDFeManual");  // 128
    r.RegisterExternalPropName<webservice_mdfe::MDFeManual2>("ListaCIOT", ItemArray("CIOT"));
    r.RegisterExternalPropName<webservice_mdfe::MDFeManual2>("ListaValePedagio", ItemArray("ValePedagio"));
    r.RegisterExternalPropName<webservice_mdfe::MDFeManual2>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<webservice_mdfe::MDFeManual2>("ProtocolosDasCargas", ItemArray("int"));
    r.RegisterXSClass<webservice_mdfe::MDFeManual>(Contrato("Dominio.ObjetosDeValor.WebService.MDFe"),
                                                   "MDFeManual");  // 129
    r.RegisterXSClass<embarcador_frota::Veiculo4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo4",
                                                  "Veiculo");  // 130
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Anexos", ItemArray("Anexo"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Equipamentos", ItemArray("Equipamento"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Reboques", ItemArray("Veiculo"));
    r.RegisterXSClass<embarcador_frota::Veiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo2",
                                                  "Veiculo");  // 131
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular2",
        "DivisaoCapacidadeModeloVeicular");  // 132
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular");  // 133
    r.RegisterXSInfo<embarcador_carga::ArrayOfDivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "ArrayOfDivisaoCapacidadeModeloVeicular");  // 134
    r.RegisterXSClass<embarcador_carga::ModeloVeicular2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ModeloVeicular2", "ModeloVeicular");  // 135
    r.RegisterExternalPropName<embarcador_carga::ModeloVeicular2>("DivisaoCapacidade",
                                                                  ItemArray("DivisaoCapacidadeModeloVeicular"));
    r.RegisterXSClass<embarcador_carga::ModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ModeloVeicular");  // 136
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "UnidadeDeMedida2", "UnidadeDeMedida");  // 137
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "UnidadeDeMedida");  // 138
    r.RegisterXSClass<embarcador_carga::TipoOperacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoOperacao2", "TipoOperacao");  // 139
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDaOperacao", ItemArray("string"));
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDestinatariosNaoAutorizados",
                                                                ItemArray("string"));
    r.RegisterXSClass<embarcador_carga::TipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "TipoOperacao");  // 140
    r.RegisterXSInfo<embarcador_carga::ArrayOfTipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "ArrayOfTipoOperacao");  // 141
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "GrupoPessoa2", "GrupoPessoa");  // 142
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("ModelosVeiculares", ItemArray("ModeloVeicular"));
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("TiposOperacaoes", ItemArray("TipoOperacao"));
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "GrupoPessoa");  // 143
}

soap::UnitInitCounter initCounter;

}  // namespace

void WSMDFeInitialization()
{
    initCounter.Initialize([] {
        const std::string acao = AcaoPadrao(IMDFe::kInterfaceName);
        RegistraInterface({soap::InterfaceOf<IMDFe>(), ServiceNamespace, "utf-8", acao, true}, OperacoesIMDFe());
        RegistraTipos();
    });
}

void WSMDFeFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::contratos_cargas
