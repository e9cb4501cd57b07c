#include "contratos_cargas/WSNFe.h"

namespace vorda::contratos_cargas {

namespace embarcador_enumeradores {
const soap::EnumInfo& EnumInfoOf(StatusNfe)
{
    static const soap::EnumInfo info{{"Autorizado", "Cancelado"}, "StatusNfe"};
    return info;
}
}  // namespace embarcador_enumeradores

namespace embarcador_enumeradores {
const soap::EnumInfo& EnumInfoOf(TipoNotaFiscalIntegrada)
{
    static const soap::EnumInfo info{{"Faturamento", "RemessaPallet"}, "TipoNotaFiscalIntegrada"};
    return info;
}
}  // namespace embarcador_enumeradores

namespace webservice_nfe {

VORDA_SOAP_CLASS_DEFINED(DadosNotaFiscal2)
const soap::ClassInfo& DadosNotaFiscal2::StaticClass()
{
    static const auto info = soap::Describe<DadosNotaFiscal2>({
        VORDA_SOAP_PROP(DadosNotaFiscal2, Chave, soap::xoNillable),
        VORDA_SOAP_PROP(DadosNotaFiscal2, CodigoIntegracaoDestinatario, soap::xoNillable),
        VORDA_SOAP_PROP(DadosNotaFiscal2, CodigoIntegracaoEmitente, soap::xoNillable),
        VORDA_SOAP_PROP(DadosNotaFiscal2, Numero),
        VORDA_SOAP_PROP(DadosNotaFiscal2, NumeroCarga, soap::xoNillable),
        VORDA_SOAP_PROP(DadosNotaFiscal2, Serie, soap::xoNillable),
    });
    return info;
}

}  // namespace webservice_nfe

namespace embarcador_nfe {

VORDA_SOAP_CLASS_DEFINED(CanhotoNotaFiscal2)
const soap::ClassInfo& CanhotoNotaFiscal2::StaticClass()
{
    static const auto info = soap::Describe<CanhotoNotaFiscal2>({
        VORDA_SOAP_PROP(CanhotoNotaFiscal2, Arquivo, soap::xoNillable),
        VORDA_SOAP_PROP(CanhotoNotaFiscal2, Extensao, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(CanhotoAvulso2)
const soap::ClassInfo& CanhotoAvulso2::StaticClass()
{
    static const auto info = soap::Describe<CanhotoAvulso2>({
        VORDA_SOAP_PROP(CanhotoAvulso2, DataEmissao, soap::xoNillable),
        VORDA_SOAP_PROP(CanhotoAvulso2, Destinatario, soap::xoNillable),
        VORDA_SOAP_PROP(CanhotoAvulso2, Numero),
        VORDA_SOAP_PROP(CanhotoAvulso2, PDF, soap::xoNillable),
        VORDA_SOAP_PROP(CanhotoAvulso2, SituacaoCanhoto),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(TokenNF2)
const soap::ClassInfo& TokenNF2::StaticClass()
{
    static const auto info = soap::Describe<TokenNF2>({
        VORDA_SOAP_PROP(TokenNF2, AverbacaoNF, soap::xoNillable),
        VORDA_SOAP_PROP(TokenNF2, TipoNotaFiscalIntegrada),
        VORDA_SOAP_PROP(TokenNF2, Token, soap::xoNillable),
    });
    return info;
}

VORDA_SOAP_CLASS_DEFINED(NotaFiscalChave2)
const soap::ClassInfo& NotaFiscalChave2::StaticClass()
{
    static const auto info = soap::Describe<NotaFiscalChave2>({
        VORDA_SOAP_PROP(NotaFiscalChave2, ChaveNFe, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalChave2, NumeroFatura, soap::xoNillable),
        VORDA_SOAP_PROP(NotaFiscalChave2, Status),
        VORDA_SOAP_PROP(NotaFiscalChave2, TipoNotaFiscalIntegrada),
    });
    return info;
}

}  // namespace embarcador_nfe

namespace {

// The operations in declaration order with the parameters that the port registers: texts,
// date-times, contracts and arrays nillable, the streams without flags; 32-bit integers and the
// decimal never.
const std::vector<OperacaoRegistrada>& OperacoesINFe()
{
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

soap::UnitRegistrar Registro()
{
    return soap::RemClassRegistry().ForUnit("WSNFe");
}

void WSNFeTypeRegistration1()
{
    auto r = Registro();
    r.RegisterXSInfo<embarcador_enumeradores::StatusNfe>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                         "StatusNfe");
    r.RegisterXSInfo<embarcador_enumeradores::TipoNotaFiscalIntegrada>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoNotaFiscalIntegrada");
    r.RegisterXSInfo<embarcador_enumeradores::ClassificacaoNFe>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ClassificacaoNFe");
    r.RegisterXSInfo<embarcador_enumeradores::DirecaoViagemMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "DirecaoViagemMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::Escolaridade>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                            "Escolaridade");
    r.RegisterXSInfo<embarcador_enumeradores::EstadoCivil>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "EstadoCivil");
    r.RegisterXSInfo<dominio_enumeradores::FormaAverbacaoCTE>(Contrato("Dominio.Enumeradores"), "FormaAverbacaoCTE");
    r.RegisterXSInfo<embarcador_enumeradores::IndicadorIE>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "IndicadorIE");
    r.RegisterXSInfo<embarcador_enumeradores::ModalPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModalPropostaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::ModalidadePagamentoFrete>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModalidadePagamentoFrete");
    r.RegisterXSInfo<embarcador_enumeradores::ModoCompraValePedagioTarget>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ModoCompraValePedagioTarget");
    r.RegisterXSInfo<enumerador::OrgaoEmissorRG>(Contrato("Dominio.ObjetosDeValor.Enumerador"), "OrgaoEmissorRG");
    r.RegisterXSInfo<embarcador_enumeradores::ParametroRateioFormula>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "ParametroRateioFormula");
    r.RegisterXSInfo<embarcador_enumeradores::RegimeTributario>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "RegimeTributario");
    r.RegisterXSInfo<embarcador_enumeradores::RetornoSolicitacaoCancelamento>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "RetornoSolicitacaoCancelamento");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoCanhoto>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoCanhoto");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoDigitalizacaoCanhoto>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoDigitalizacaoCanhoto");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoFilial>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoFilial");
    r.RegisterXSInfo<embarcador_enumeradores::SituacaoNFeSefaz>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "SituacaoNFeSefaz");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCanhoto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoCanhoto");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCarroceria>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCarroceria");
    r.RegisterXSInfo<embarcador_enumeradores::TipoCobrancaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoCobrancaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoComponenteFrete>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoComponenteFrete");
    r.RegisterXSInfo<embarcador_enumeradores::TipoContaBanco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoContaBanco");
    r.RegisterXSInfo<dominio_enumeradores::TipoDocumentoAverbacao>(Contrato("Dominio.Enumeradores"),
                                                                   "TipoDocumentoAverbacao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmbarcacao>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmbarcacao");
    r.RegisterXSInfo<embarcador_enumeradores::TipoEmissaoCTeDocumentos>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoEmissaoCTeDocumentos");
    r.RegisterXSInfo<embarcador_enumeradores::TipoFavorecidoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoFavorecidoCIOT");
    r.RegisterXSInfo<embarcador_enumeradores::TipoFilial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoFilial");
    r.RegisterXSInfo<embarcador_enumeradores::TipoInclusaoPedagioBaseCalculoICMS>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoInclusaoPedagioBaseCalculoICMS");
    r.RegisterXSInfo<embarcador_enumeradores::TipoModeloVeicularCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoModeloVeicularCarga");
    r.RegisterXSInfo<embarcador_enumeradores::TipoMotorista>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                             "TipoMotorista");
    r.RegisterXSInfo<embarcador_enumeradores::TipoOperacaoNotaFiscal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoOperacaoNotaFiscal");
    r.RegisterXSInfo<dominio_enumeradores::TipoPagamento>(Contrato("Dominio.Enumeradores"), "TipoPagamento");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPagamentoCIOT>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPagamentoCIOT");
    r.RegisterXSInfo<embarcador_enumeradores::TipoParentesco>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoParentesco");
    r.RegisterXSInfo<dominio_enumeradores::TipoPessoa>(Contrato("Dominio.Enumeradores"), "TipoPessoa");
    r.RegisterXSInfo<dominio_enumeradores::TipoPropostaFeeder>(Contrato("Dominio.Enumeradores"), "TipoPropostaFeeder");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropostaMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropostaMultimodal");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeContainer>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeContainer");
    r.RegisterXSInfo<embarcador_enumeradores::TipoPropriedadeVeiculo>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoPropriedadeVeiculo");
    r.RegisterXSInfo<dominio_enumeradores::TipoProprietarioVeiculo>(Contrato("Dominio.Enumeradores"),
                                                                    "TipoProprietarioVeiculo");
    r.RegisterXSInfo<embarcador_enumeradores::TipoRodado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                          "TipoRodado");
    r.RegisterXSInfo<embarcador_enumeradores::TipoServicoCarga>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoServicoCarga");
    r.RegisterXSInfo<embarcador_enumeradores::TipoServicoMultimodal>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"), "TipoServicoMultimodal");
    r.RegisterXSInfo<dominio_enumeradores::TipoTomador>(Contrato("Dominio.Enumeradores"), "TipoTomador");
    r.RegisterXSInfo<embarcador_enumeradores::TipoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "TipoVeiculo");
    r.RegisterXSInfo<dominio_enumeradores::UnidadeMedida2>(Contrato("Dominio.Enumeradores"), "UnidadeMedida2",
                                                           "UnidadeMedida");
    r.RegisterXSInfo<embarcador_enumeradores::UsoMaterial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores"),
                                                           "UsoMaterial");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfCanhoto>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                     "ArrayOfCanhoto");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfCanhotoAvulso>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                           "ArrayOfCanhotoAvulso");
    r.RegisterXSInfo<webservice_nfe::ArrayOfDadosNotaFiscal>(Contrato("Dominio.ObjetosDeValor.WebService.NFe"),
                                                             "ArrayOfDadosNotaFiscal");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfNotaFiscalChave>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                             "ArrayOfNotaFiscalChave");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfTokenNF>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                     "ArrayOfTokenNF");
    r.RegisterXSInfo<embarcador_carga::ArrayOfAnexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "ArrayOfAnexo");
    r.RegisterXSInfo<embarcador_carga::ArrayOfCargaPedidoProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                  "ArrayOfCargaPedidoProduto");
    r.RegisterXSInfo<embarcador_frete::ArrayOfComponenteAdicional>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                                   "ArrayOfComponenteAdicional");
    r.RegisterXSInfo<embarcador_carga::ArrayOfContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ArrayOfContainer");
    r.RegisterXSInfo<embarcador_pessoas::ArrayOfDadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                                "ArrayOfDadosBancarios");
    r.RegisterXSInfo<embarcador_carga::ArrayOfDivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "ArrayOfDivisaoCapacidadeModeloVeicular");
    r.RegisterXSInfo<embarcador_frota::ArrayOfEquipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                           "ArrayOfEquipamento");
    r.RegisterXSInfo<webservice_pedido::ArrayOfFiliais>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                        "ArrayOfFiliais");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfLote>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "ArrayOfLote");
    r.RegisterXSInfo<embarcador_carga::ArrayOfModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "ArrayOfModeloVeicular");
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotorista2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "ArrayOfMotorista2", "ArrayOfMotorista");
    r.RegisterXSInfo<embarcador_carga::ArrayOfMotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                                "ArrayOfMotoristaContato");
    r.RegisterXSInfo<webservice_carga::ArrayOfNotaFiscal>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                          "ArrayOfNotaFiscal");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfNotaFiscal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                         "ArrayOfNotaFiscal2", "ArrayOfNotaFiscal");
    r.RegisterXSInfo<webservice_pedido::ArrayOfOrganizacao>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                            "ArrayOfOrganizacao");
    r.RegisterXSInfo<embarcador_pedido::ArrayOfProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "ArrayOfProduto");
    r.RegisterXSInfo<embarcador_pedido::ArrayOfProdutoDivisaoCapacidade>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ArrayOfProdutoDivisaoCapacidade");
    r.RegisterXSInfo<webservice_carga::ArrayOfProtocolos2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"),
                                                           "ArrayOfProtocolos2", "ArrayOfProtocolos");
    r.RegisterXSInfo<embarcador_carga::ArrayOfSchedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ArrayOfSchedule");
    r.RegisterXSInfo<embarcador_carga::ArrayOfTipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "ArrayOfTipoOperacao");
    r.RegisterXSInfo<embarcador_carga::ArrayOfTransbordo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "ArrayOfTransbordo");
    r.RegisterXSInfo<embarcador_frota::ArrayOfVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                        "ArrayOfVeiculo2", "ArrayOfVeiculo");
    r.RegisterXSInfo<embarcador_nfe::ArrayOfVolume>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "ArrayOfVolume");
    r.RegisterXSClass<embarcador_carga::Anexo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo2", "Anexo");
    r.RegisterXSClass<embarcador_carga::Anexo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Anexo");
    r.RegisterXSClass<embarcador_carga::Averbacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Averbacao2",
                                                    "Averbacao");
    r.RegisterXSClass<embarcador_carga::Averbacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Averbacao");
    r.RegisterXSClass<embarcador_pessoas::Banco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco2",
                                                  "Banco");
    r.RegisterXSClass<embarcador_pessoas::Banco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Banco");
    r.RegisterXSClass<embarcador_nfe::Canhoto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Canhoto2",
                                                "Canhoto");
    r.RegisterXSClass<embarcador_nfe::Canhoto>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Canhoto");
    r.RegisterXSClass<embarcador_carga::CargaPedidoProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                             "CargaPedidoProduto2", "CargaPedidoProduto");
    r.RegisterXSClass<embarcador_carga::CargaPedidoProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "CargaPedidoProduto");
    r.RegisterXSClass<embarcador_carga::CentroCusto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "CentroCusto2", "CentroCusto");
    r.RegisterXSClass<embarcador_carga::CentroCusto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                     "CentroCusto");
    r.RegisterXSClass<embarcador_financeiro::CentroResultado3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                               "CentroResultado3", "CentroResultado");
    r.RegisterXSClass<embarcador_financeiro::CentroResultado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                              "CentroResultado");
    r.RegisterXSClass<webservice_nfe::DadosNotaFiscal2>(Contrato("Dominio.ObjetosDeValor.WebService.NFe"),
                                                        "DadosNotaFiscal2", "DadosNotaFiscal");
    r.RegisterXSClass<webservice_nfe::DadosNotaFiscal>(Contrato("Dominio.ObjetosDeValor.WebService.NFe"),
                                                       "DadosNotaFiscal");
    r.RegisterXSClass<embarcador_nfe::NotaFiscalChave2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                        "NotaFiscalChave2", "NotaFiscalChave");
    r.RegisterXSClass<embarcador_nfe::NotaFiscalChave>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                       "NotaFiscalChave");
    r.RegisterXSClass<embarcador_nfe::TokenNF2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "TokenNF2",
                                                "TokenNF");
    r.RegisterXSClass<embarcador_nfe::TokenNF>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "TokenNF");
    r.RegisterXSClass<embarcador_nfe::CanhotoAvulso2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                      "CanhotoAvulso2", "CanhotoAvulso");
    r.RegisterXSClass<embarcador_nfe::CanhotoAvulso>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                     "CanhotoAvulso");
    r.RegisterXSClass<embarcador_nfe::CanhotoNotaFiscal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                          "CanhotoNotaFiscal2", "CanhotoNotaFiscal");
}

void WSNFeTypeRegistration2()
{
    auto r = Registro();
    r.RegisterXSClass<embarcador_nfe::CanhotoNotaFiscal>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                         "CanhotoNotaFiscal");
    r.RegisterXSInfo<dominio_enumeradores::TipoCompraValePedagio>(Contrato("Dominio.Enumeradores"),
                                                                  "TipoCompraValePedagio");
    r.RegisterXSClass<mdfe::ValePedagio2>(Contrato("Dominio.ObjetosDeValor.MDFe"), "ValePedagio2", "ValePedagio");
    r.RegisterXSClass<mdfe::ValePedagio>(Contrato("Dominio.ObjetosDeValor.MDFe"), "ValePedagio");
    r.RegisterXSClass<diz_webservice::PaginacaoOfNotaFiscal6G1AQy_Sx2>(
        Contrato("DIZ.WebService"), "PaginacaoOfNotaFiscal6G1AQy_Sx2", "PaginacaoOfNotaFiscal6G1AQy_Sx");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfNotaFiscal6G1AQy_Sx2>("Itens", ItemArray("NotaFiscal"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfNotaFiscal6G1AQy_Sx>(Contrato("DIZ.WebService"),
                                                                      "PaginacaoOfNotaFiscal6G1AQy_Sx");
    r.RegisterXSClass<diz_webservice::PaginacaoOfCanhoto6G1AQy_Sx2>(
        Contrato("DIZ.WebService"), "PaginacaoOfCanhoto6G1AQy_Sx2", "PaginacaoOfCanhoto6G1AQy_Sx");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCanhoto6G1AQy_Sx2>("Itens", ItemArray("Canhoto"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCanhoto6G1AQy_Sx>(Contrato("DIZ.WebService"),
                                                                   "PaginacaoOfCanhoto6G1AQy_Sx");
    r.RegisterXSClass<diz_webservice::PaginacaoOfCanhotoAvulso6G1AQy_Sx2>(
        Contrato("DIZ.WebService"), "PaginacaoOfCanhotoAvulso6G1AQy_Sx2", "PaginacaoOfCanhotoAvulso6G1AQy_Sx");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfCanhotoAvulso6G1AQy_Sx2>("Itens", ItemArray("CanhotoAvulso"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfCanhotoAvulso6G1AQy_Sx>(Contrato("DIZ.WebService"),
                                                                         "PaginacaoOfCanhotoAvulso6G1AQy_Sx");
    r.RegisterXSClass<diz_webservice::PaginacaoOfDadosNotaFiscalgj5B5PAD2>(
        Contrato("DIZ.WebService"), "PaginacaoOfDadosNotaFiscalgj5B5PAD2", "PaginacaoOfDadosNotaFiscalgj5B5PAD");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfDadosNotaFiscalgj5B5PAD2>("Itens",
                                                                                    ItemArray("DadosNotaFiscal"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfDadosNotaFiscalgj5B5PAD>(Contrato("DIZ.WebService"),
                                                                          "PaginacaoOfDadosNotaFiscalgj5B5PAD");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2",
        "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfCanhotoNotaFiscal6G1AQy_Sx2>(
        Contrato("DIZ.WebService"), "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2", "RetornoOfCanhotoNotaFiscal6G1AQy_Sx");
    r.RegisterXSClass<diz_webservice::RetornoOfCanhotoNotaFiscal6G1AQy_Sx>(Contrato("DIZ.WebService"),
                                                                           "RetornoOfCanhotoNotaFiscal6G1AQy_Sx");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2",
        "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2",
        "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2",
        "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU");
    r.RegisterXSClass<embarcador_pessoas::Certificado2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "Certificado2", "Certificado");
    r.RegisterXSClass<embarcador_pessoas::Certificado>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "Certificado");
    r.RegisterXSInfo<message::StreamBody>(std::string(MessageNamespace), "StreamBody");
    r.RegisterXSClass<embarcador_frete::Componente2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "Componente2",
                                                     "Componente");
    r.RegisterXSClass<embarcador_frete::Componente>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "Componente");
    r.RegisterXSClass<embarcador_frete::ComponenteAdicional2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                              "ComponenteAdicional2", "ComponenteAdicional");
    r.RegisterXSClass<embarcador_frete::ComponenteAdicional>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"),
                                                             "ComponenteAdicional");
    r.RegisterXSClass<embarcador_carga::Container2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Container2",
                                                    "Container");
    r.RegisterXSClass<embarcador_carga::Container>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Container");
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                           "DadosBancarios2", "DadosBancarios");
    r.RegisterXSClass<embarcador_pessoas::DadosBancarios>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                          "DadosBancarios");
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular2",
        "DivisaoCapacidadeModeloVeicular");
    r.RegisterXSClass<embarcador_carga::DivisaoCapacidadeModeloVeicular>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "DivisaoCapacidadeModeloVeicular");
    r.RegisterXSClass<embarcador_pessoas::Empresa3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa3",
                                                    "Empresa");
    r.RegisterXSClass<embarcador_pessoas::Empresa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Empresa");
    r.RegisterXSClass<objetos_de_valor::Empresa4>(Contrato("Dominio.ObjetosDeValor"), "Empresa4", "Empresa");
    r.RegisterXSClass<objetos_de_valor::Empresa2>(Contrato("Dominio.ObjetosDeValor"), "Empresa2", "Empresa");
    r.RegisterXSClass<embarcador_localidade::Endereco2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                        "Endereco2", "Endereco");
    r.RegisterXSClass<embarcador_localidade::Endereco>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                       "Endereco");
    r.RegisterXSInfo<arrays::ArrayOfstring>(std::string(ArraysNamespace), "ArrayOfstring");
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares2",
        "EnderecoDadosComplementares");
    r.RegisterXSClass<embarcador_localidade::EnderecoDadosComplementares>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "EnderecoDadosComplementares");
    r.RegisterXSClass<embarcador_produtos::EnderecoProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Produtos"),
                                                             "EnderecoProduto2", "EnderecoProduto");
    r.RegisterXSClass<embarcador_produtos::EnderecoProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Produtos"),
                                                            "EnderecoProduto");
    r.RegisterXSClass<embarcador_frota::Equipamento2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Equipamento2", "Equipamento");
    r.RegisterXSClass<embarcador_frota::Equipamento>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                     "Equipamento");
    r.RegisterXSClass<webservice_pedido::Filiais2>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"), "Filiais2",
                                                   "Filiais");
    r.RegisterXSClass<webservice_pedido::Filiais>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"), "Filiais");
    r.RegisterXSClass<embarcador_filial::Filial4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Filial"), "Filial4",
                                                  "Filial");
    r.RegisterXSClass<embarcador_filial::Filial2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Filial"), "Filial2",
                                                  "Filial");
    r.RegisterXSClass<embarcador_pedido::FinalidadeProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                             "FinalidadeProduto2", "FinalidadeProduto");
    r.RegisterXSClass<embarcador_pedido::FinalidadeProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                            "FinalidadeProduto");
    r.RegisterXSClass<embarcador_frete::FreteValor2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteValor2",
                                                     "FreteValor");
    r.RegisterExternalPropName<embarcador_frete::FreteValor2>("ComponentesAdicionais",
                                                              ItemArray("ComponenteAdicional"));
    r.RegisterXSClass<embarcador_frete::FreteValor>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frete"), "FreteValor");
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                        "GrupoPessoa2", "GrupoPessoa");
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("ModelosVeiculares", ItemArray("ModeloVeicular"));
    r.RegisterExternalPropName<embarcador_pessoas::GrupoPessoa2>("TiposOperacaoes", ItemArray("TipoOperacao"));
    r.RegisterXSClass<embarcador_pessoas::GrupoPessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"),
                                                       "GrupoPessoa");
    r.RegisterXSClass<embarcador_icms::ICMS2>(Contrato("Dominio.ObjetosDeValor.Embarcador.ICMS"), "ICMS2", "ICMS");
    r.RegisterXSClass<embarcador_icms::ICMS>(Contrato("Dominio.ObjetosDeValor.Embarcador.ICMS"), "ICMS");
    r.RegisterXSClass<embarcador_iss::ISS2>(Contrato("Dominio.ObjetosDeValor.Embarcador.ISS"), "ISS2", "ISS");
    r.RegisterXSClass<embarcador_iss::ISS>(Contrato("Dominio.ObjetosDeValor.Embarcador.ISS"), "ISS");
    r.RegisterXSClass<embarcador_pedido::LinhaSeparacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                          "LinhaSeparacao2", "LinhaSeparacao");
    r.RegisterXSClass<embarcador_pedido::LinhaSeparacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                         "LinhaSeparacao");
    r.RegisterXSClass<objetos_de_valor::Localidade2>(Contrato("Dominio.ObjetosDeValor"), "Localidade2", "Localidade");
    r.RegisterXSClass<objetos_de_valor::Localidade>(Contrato("Dominio.ObjetosDeValor"), "Localidade");
    r.RegisterXSClass<embarcador_nfe::Lote2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Lote2", "Lote");
    r.RegisterXSClass<embarcador_nfe::Lote>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Lote");
    r.RegisterXSClass<embarcador_frota::Marca2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca2", "Marca");
    r.RegisterXSClass<embarcador_frota::Marca>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Marca");
    r.RegisterXSClass<embarcador_pedido::MarcaProduto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "MarcaProduto2", "MarcaProduto");
    r.RegisterXSClass<embarcador_pedido::MarcaProduto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                       "MarcaProduto");
    r.RegisterXSClass<webservice::MesoRegiao2>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao2",
                                               "MesoRegiao");
    r.RegisterXSClass<webservice::MesoRegiao>(Contrato("Dominio.ObjetosDeValor.WebService"), "MesoRegiao");
    r.RegisterXSClass<embarcador_frota::Modelo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo2",
                                                 "Modelo");
    r.RegisterXSClass<embarcador_frota::Modelo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Modelo");
    r.RegisterXSClass<embarcador_carga::ModeloVeicular2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "ModeloVeicular2", "ModeloVeicular");
    r.RegisterExternalPropName<embarcador_carga::ModeloVeicular2>("DivisaoCapacidade",
                                                                  ItemArray("DivisaoCapacidadeModeloVeicular"));
    r.RegisterXSClass<embarcador_carga::ModeloVeicular>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "ModeloVeicular");
    r.RegisterXSClass<embarcador_carga::Motorista6>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista6",
                                                    "Motorista");
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaContatos", ItemArray("MotoristaContato"));
    r.RegisterExternalPropName<embarcador_carga::Motorista6>("ListaDadosBancarios", ItemArray("DadosBancarios"));
    r.RegisterXSClass<embarcador_carga::Motorista3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Motorista3",
                                                    "Motorista");
    r.RegisterXSClass<embarcador_carga::MotoristaContato2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "MotoristaContato2", "MotoristaContato");
    r.RegisterXSClass<embarcador_carga::MotoristaContato>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "MotoristaContato");
    r.RegisterXSClass<embarcador_carga::Navio2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio2", "Navio");
    r.RegisterXSClass<embarcador_carga::Navio>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Navio");
    r.RegisterXSClass<webservice_carga::NotaFiscal4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "NotaFiscal4",
                                                     "NotaFiscal");
    r.RegisterExternalPropName<webservice_carga::NotaFiscal4>("Produtos", ItemArray("Produto"));
    r.RegisterXSClass<webservice_carga::NotaFiscal>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "NotaFiscal");
    r.RegisterXSClass<embarcador_nfe::NotaFiscal5>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal5",
                                                   "NotaFiscal");
    r.RegisterExternalPropName<embarcador_nfe::NotaFiscal5>("Containeres", ItemArray("Container"));
    r.RegisterExternalPropName<embarcador_nfe::NotaFiscal5>("Produtos", ItemArray("Produto"));
    r.RegisterExternalPropName<embarcador_nfe::NotaFiscal5>("Volumes", ItemArray("Volume"));
    r.RegisterXSClass<embarcador_nfe::NotaFiscal2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscal2",
                                                   "NotaFiscal");
    r.RegisterXSClass<embarcador_nfe::NotaFiscalContabilizacao2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "NotaFiscalContabilizacao2", "NotaFiscalContabilizacao");
    r.RegisterXSClass<embarcador_nfe::NotaFiscalContabilizacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"),
                                                                "NotaFiscalContabilizacao");
    r.RegisterXSClass<webservice_pedido::Organizacao2>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                       "Organizacao2", "Organizacao");
    r.RegisterXSClass<webservice_pedido::Organizacao>(Contrato("Dominio.ObjetosDeValor.WebService.Pedido"),
                                                      "Organizacao");
    r.RegisterXSClass<diz_webservice::PaginacaoOfProtocolosVQbIXuKl2>(
        Contrato("DIZ.WebService"), "PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl");
    r.RegisterExternalPropName<diz_webservice::PaginacaoOfProtocolosVQbIXuKl2>("Itens", ItemArray("Protocolos"));
    r.RegisterXSClass<diz_webservice::PaginacaoOfProtocolosVQbIXuKl>(Contrato("DIZ.WebService"),
                                                                     "PaginacaoOfProtocolosVQbIXuKl");
    r.RegisterXSClass<embarcador_localidade::Pais2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais2",
                                                    "Pais");
    r.RegisterXSClass<embarcador_localidade::Pais>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"), "Pais");
    r.RegisterXSClass<webservice_carga::Pedido7>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido7",
                                                 "Pedido");
    r.RegisterExternalPropName<webservice_carga::Pedido7>("CNPJsDestinatariosNaoAutorizados", ItemArray("string"));
    r.RegisterExternalPropName<webservice_carga::Pedido7>("NotasFiscais", ItemArray("NotaFiscal"));
    r.RegisterExternalPropName<webservice_carga::Pedido7>("Produtos", ItemArray("CargaPedidoProduto"));
    r.RegisterExternalPropName<webservice_carga::Pedido7>("ProdutosPedido", ItemArray("Produto"));
    r.RegisterExternalPropName<webservice_carga::Pedido7>("Transbordo", ItemArray("Transbordo"));
    r.RegisterXSClass<webservice_carga::Pedido3>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Pedido3",
                                                 "Pedido");
    r.RegisterXSClass<embarcador_pessoas::Pessoa2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa2",
                                                   "Pessoa");
    r.RegisterXSClass<embarcador_pessoas::Pessoa>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pessoas"), "Pessoa");
}

void WSNFeTypeRegistration3()
{
    auto r = Registro();
    r.RegisterXSClass<embarcador_financeiro::PlanoDeConta2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                            "PlanoDeConta2", "PlanoDeConta");
    r.RegisterXSClass<embarcador_financeiro::PlanoDeConta>(Contrato("Dominio.ObjetosDeValor.Embarcador.Financeiro"),
                                                           "PlanoDeConta");
    r.RegisterXSClass<embarcador_carga::Porto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto2", "Porto");
    r.RegisterXSClass<embarcador_carga::Porto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Porto");
    r.RegisterXSClass<embarcador_pedido::Produto3>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Produto3",
                                                   "Produto");
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("Filiais", ItemArray("Filiais"));
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("Organizacao", ItemArray("Organizacao"));
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("ProdutoDivisoesCapacidade",
                                                            ItemArray("ProdutoDivisaoCapacidade"));
    r.RegisterExternalPropName<embarcador_pedido::Produto3>("ProdutoLotes", ItemArray("Lote"));
    r.RegisterXSClass<embarcador_pedido::Produto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "Produto");
    r.RegisterXSClass<embarcador_pedido::ProdutoDivisaoCapacidade2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"), "ProdutoDivisaoCapacidade2", "ProdutoDivisaoCapacidade");
    r.RegisterXSClass<embarcador_pedido::ProdutoDivisaoCapacidade>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                                   "ProdutoDivisaoCapacidade");
    r.RegisterXSClass<embarcador_carga::PropostaComercial2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                            "PropostaComercial2", "PropostaComercial");
    r.RegisterXSClass<embarcador_carga::PropostaComercial>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                           "PropostaComercial");
    r.RegisterXSClass<embarcador_frota::Proprietario2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                       "Proprietario2", "Proprietario");
    r.RegisterXSClass<embarcador_frota::Proprietario>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                      "Proprietario");
    r.RegisterXSClass<webservice_carga::Protocolos4>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos4",
                                                     "Protocolos");
    r.RegisterXSClass<webservice_carga::Protocolos2>(Contrato("Dominio.ObjetosDeValor.WebService.Carga"), "Protocolos2",
                                                     "Protocolos");
    r.RegisterXSClass<embarcador_localidade::Regiao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                      "Regiao2", "Regiao");
    r.RegisterXSClass<embarcador_localidade::Regiao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Localidade"),
                                                     "Regiao");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2",
        "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>(
        Contrato("DIZ.WebService"), "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU");
    r.RegisterXSClass<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>(
        Contrato("DIZ.WebService"), "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2",
        "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX");
    r.RegisterXSClass<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>(
        Contrato("DIZ.WebService"), "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX");
    r.RegisterXSClass<diz_webservice::RetornoOfboolean2>(Contrato("DIZ.WebService"), "RetornoOfboolean2",
                                                         "RetornoOfboolean");
    r.RegisterXSClass<diz_webservice::RetornoOfboolean>(Contrato("DIZ.WebService"), "RetornoOfboolean");
    r.RegisterXSClass<diz_webservice::RetornoOfint2>(Contrato("DIZ.WebService"), "RetornoOfint2", "RetornoOfint");
    r.RegisterXSClass<diz_webservice::RetornoOfint>(Contrato("DIZ.WebService"), "RetornoOfint");
    r.RegisterXSClass<diz_webservice::RetornoOfstring2>(Contrato("DIZ.WebService"), "RetornoOfstring2",
                                                        "RetornoOfstring");
    r.RegisterXSClass<diz_webservice::RetornoOfstring>(Contrato("DIZ.WebService"), "RetornoOfstring");
    r.RegisterXSClass<embarcador_carga::Schedule2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule2",
                                                   "Schedule");
    r.RegisterXSClass<embarcador_carga::Schedule>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Schedule");
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                          "SegmentoVeiculo2", "SegmentoVeiculo");
    r.RegisterXSClass<embarcador_frota::SegmentoVeiculo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                         "SegmentoVeiculo");
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                               "TecnologiaRastreador2", "TecnologiaRastreador");
    r.RegisterXSClass<embarcador_frota::TecnologiaRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                              "TecnologiaRastreador");
    r.RegisterXSClass<embarcador_carga::TerminalPorto2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TerminalPorto2", "TerminalPorto");
    r.RegisterXSClass<embarcador_carga::TerminalPorto>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TerminalPorto");
    r.RegisterXSClass<embarcador_carga::TipoCargaEmbarcador2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                              "TipoCargaEmbarcador2", "TipoCargaEmbarcador");
    r.RegisterExternalPropName<embarcador_carga::TipoCargaEmbarcador2>("CNPJsDoTipoCargaNoEmbarcador",
                                                                       ItemArray("string"));
    r.RegisterXSClass<embarcador_carga::TipoCargaEmbarcador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                             "TipoCargaEmbarcador");
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador2>(
        Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "TipoComunicacaoRastreador2", "TipoComunicacaoRastreador");
    r.RegisterXSClass<embarcador_frota::TipoComunicacaoRastreador>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"),
                                                                   "TipoComunicacaoRastreador");
    r.RegisterXSClass<embarcador_carga::TipoContainer2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                        "TipoContainer2", "TipoContainer");
    r.RegisterXSClass<embarcador_carga::TipoContainer>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoContainer");
    r.RegisterXSClass<embarcador_pedido::TipoEmbalagem2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                         "TipoEmbalagem2", "TipoEmbalagem");
    r.RegisterXSClass<embarcador_pedido::TipoEmbalagem>(Contrato("Dominio.ObjetosDeValor.Embarcador.Pedido"),
                                                        "TipoEmbalagem");
    r.RegisterXSClass<embarcador_carga::TipoOperacao2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                       "TipoOperacao2", "TipoOperacao");
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDaOperacao", ItemArray("string"));
    r.RegisterExternalPropName<embarcador_carga::TipoOperacao2>("CNPJsDestinatariosNaoAutorizados",
                                                                ItemArray("string"));
    r.RegisterXSClass<embarcador_carga::TipoOperacao>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                      "TipoOperacao");
    r.RegisterXSClass<embarcador_carga::Transbordo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Transbordo2",
                                                     "Transbordo");
    r.RegisterXSClass<embarcador_carga::Transbordo>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Transbordo");
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                          "UnidadeDeMedida2", "UnidadeDeMedida");
    r.RegisterXSClass<embarcador_carga::UnidadeDeMedida>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"),
                                                         "UnidadeDeMedida");
    r.RegisterXSClass<embarcador_frota::Veiculo4>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo4",
                                                  "Veiculo");
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Anexos", ItemArray("Anexo"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Equipamentos", ItemArray("Equipamento"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Motoristas", ItemArray("Motorista"));
    r.RegisterExternalPropName<embarcador_frota::Veiculo4>("Reboques", ItemArray("Veiculo"));
    r.RegisterXSClass<embarcador_frota::Veiculo2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Frota"), "Veiculo2",
                                                  "Veiculo");
    r.RegisterXSClass<embarcador_carga::Viagem2>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem2",
                                                 "Viagem");
    r.RegisterExternalPropName<embarcador_carga::Viagem2>("Schedules", ItemArray("Schedule"));
    r.RegisterXSClass<embarcador_carga::Viagem>(Contrato("Dominio.ObjetosDeValor.Embarcador.Carga"), "Viagem");
    r.RegisterXSClass<embarcador_nfe::Volume2>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Volume2", "Volume");
    r.RegisterXSClass<embarcador_nfe::Volume>(Contrato("Dominio.ObjetosDeValor.Embarcador.NFe"), "Volume");
}

soap::UnitInitCounter initCounter;

}  // namespace

void WSNFeInitialization()
{
    initCounter.Initialize([] {
        const std::string acao = AcaoPadrao(INFe::kInterfaceName);
        RegistraInterface({soap::InterfaceOf<INFe>(), ServiceNamespace, "utf-8", acao, true}, OperacoesINFe());
        WSNFeTypeRegistration1();
        WSNFeTypeRegistration2();
        WSNFeTypeRegistration3();
    });
}

void WSNFeFinalization()
{
    initCounter.Finalize();
}

}  // namespace vorda::contratos_cargas
