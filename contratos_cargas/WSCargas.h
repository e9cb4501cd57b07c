#pragma once
// The loads port of the load-management web service: its interface ICargas and the data
// contracts, arrays and enumerations of its messages, one C++ namespace per data-contract
// namespace. Every complex type has its element class (derived, adding nothing) beside it.
// The module registers all of them with the SOAP runtime when the library loads
// (WSCargasInitialization); nothing in the library calls the service.
//
// Each type is written once, in the one-place form of RegistroContratos.h: the enumerations'
// literals, each contract's property table in wire order, and the list of the port's types in
// registration order, from which the classes, their tables and their registration all come. A
// row names every port that keeps its own record of the type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contratos_cargas/Modulos.h"
#include "contratos_cargas/RegistroContratos.h"

namespace vorda::contratos_cargas {

// ---- The enumerations' literals, in the order of their values.

// clang-format off
#define ENUM_enumerador_OrgaoEmissorRG(L, W, X) \
    L(Nenhum) L(SSP) L(CNH) L(MMA) L(DIC) L(POF) L(IFP) L(POM) L(IPF) L(SES) L(MAE) L(MEX) L(SJS) L(SJ) L(SPTC) \
    L(SECC) L(SEJUSP)
#define ENUM_dominio_enumeradores_TipoServico(L, W, X) \
    L(Normal) L(SubContratacao) L(Redespacho) L(RedIntermediario) L(ServVinculadoMultimodal) L(TransporteDePessoas) \
    L(TransporteDeValores) L(ExcessoDeBagagem)
#define ENUM_dominio_enumeradores_TipoCTE(L, W, X) \
    L(Todos) L(Normal) L(Complemento) L(Anulacao) L(Substituto)
#define ENUM_dominio_enumeradores_StatusMDFe(L, W, X) \
    L(Todos) L(EmDigitacao) L(Pendente) L(Enviado) L(Autorizado) L(EmEncerramento) L(Encerrado) L(EmCancelamento) \
    L(Cancelado) L(Rejeicao) L(EmitidoContingencia) L(AguardandoCompraValePedagio) L(EventoInclusaoMotoristaEnviado)
#define ENUM_dominio_enumeradores_TipoDocumentoCTe(L, W, X) \
    L(NFe) L(NF) L(Outros)
#define ENUM_dominio_enumeradores_TipoDocumentoAnulacao(L, W, X) \
    L(NFe) L(CTe) L(CTouNF)
#define ENUM_dominio_enumeradores_OpcaoSimNao(L, W, X) \
    L(Nao) L(Sim) L(Todos)
#define ENUM_dominio_enumeradores_TipoAverbacaoCTe(L, W, X) \
    L(Autorizacao) L(Cancelamento)
#define ENUM_dominio_enumeradores_TipoPagamento(L, W, X) \
    L(Pago) L(A_Pagar) L(Outros)
#define ENUM_dominio_enumeradores_TipoDocumentoAverbacao(L, W, X) \
    L(Conhecimento) L(OrdemServico)
#define ENUM_dominio_enumeradores_FormaAverbacaoCTE(L, W, X) \
    L(Definitiva) L(Provisoria)
#define ENUM_dominio_enumeradores_StatusAverbacaoCTe(L, W, X) \
    L(Pendente) L(Sucesso) L(Cancelado) L(Enviado) L(AgEmissao) L(AgCancelamento) L(Rejeicao) L(Todos)
#define ENUM_dominio_enumeradores_TipoTomador(L, W, X) \
    L(NaoInformado) L(Remetente) L(Expedidor) L(Recebedor) L(Destinatario) L(Intermediario) L(Outros)
#define ENUM_dominio_enumeradores_TipoPropostaFeeder(L, W, X) \
    W(Reservado0) W(Reservado1) W(Reservado2) L(Outros)
#define ENUM_dominio_enumeradores_TipoSeguro(L, W, X) \
    L(Remetente) L(Expedidor) L(Recebedor) L(Destinatario) L(Emitente_CTE) L(Tomador_Servico)
#define ENUM_dominio_enumeradores_TipoRateioProdutos(L, W, X) \
    L(Nenhum) L(Peso) L(Valor)
#define ENUM_dominio_enumeradores_TipoImpressao(L, W, X) \
    L(Retrato) L(Paisagem)
#define ENUM_dominio_enumeradores_TipoAmbiente(L, W, X) \
    L(Nenhum) L(Producao) L(Homologacao)
#define ENUM_dominio_enumeradores_TipoProprietarioVeiculo(L, W, X) \
    L(TACAgregado) L(TACIndependente) L(Outros)
#define ENUM_dominio_enumeradores_TipoPessoa(L, W, X) \
    L(Fisica) L(Juridica)
#define ENUM_dominio_enumeradores_UnidadeMedida2(L, W, X) \
    L(M3) L(KG) L(TON) L(UN) L(LT) L(MMBTU) L(M3_ST)
#define ENUM_embarcador_enumeradores_TipoTipoSubareaCliente(L, W, X) \
    L(Portaria) L(Patio) L(Estacionamento) L(Balanca) L(Carregamento) L(Descarregamento)
#define ENUM_embarcador_enumeradores_TipoIntegracao(L, W, X) \
    L(NaoInformada) L(NaoPossuiIntegracao) W(Reservado2) L(FTP) L(Email) W(Reservado5) W(Reservado6) W(Reservado7) \
    W(Reservado8) W(Reservado9) W(Reservado10) W(Reservado11) W(Reservado12) W(Reservado13) W(Reservado14) \
    W(Reservado15) L(CIOT) W(Reservado17) W(Reservado18) W(Reservado19) W(Reservado20) W(Reservado21) W(Reservado22) \
    L(DiariaMotoristaProprio) W(Reservado24) W(Reservado25) W(Reservado26) W(Reservado27) W(Reservado28) \
    W(Reservado29) W(Reservado30) W(Reservado31) W(Reservado32) W(Reservado33) W(Reservado34) W(Reservado35) \
    W(Reservado36) W(Reservado37) W(Reservado38) W(Reservado39) W(Reservado40) W(Reservado41) W(Reservado42) \
    W(Reservado43) W(Reservado44) W(Reservado45) W(Reservado46) W(Reservado47) W(Reservado48) W(Reservado49) \
    W(Reservado50) W(Reservado51) W(Reservado52) W(Reservado53) W(Reservado54) W(Reservado55) W(Reservado56) \
    W(Reservado57) W(Reservado58) W(Reservado59) W(Reservado60) W(Reservado61) W(Reservado62) W(Reservado63) L(ANTT) \
    W(Reservado65) W(Reservado66) L(Sefaz) W(Reservado68) W(Reservado69) W(Reservado70) W(Reservado71) \
    W(Reservado72) W(Reservado73) W(Reservado74) W(Reservado75) W(Reservado76) W(Reservado77) W(Reservado78) \
    W(Reservado79) W(Reservado80) W(Reservado81) W(Reservado82) W(Reservado83) W(Reservado84) W(Reservado85) \
    W(Reservado86) W(Reservado87) W(Reservado88) W(Reservado89) W(Reservado90) W(Reservado91) W(Reservado92) \
    W(Reservado93) W(Reservado94) W(Reservado95) L(Sintegra) W(Reservado97) W(Reservado98) W(Reservado99) \
    W(Reservado100) W(Reservado101) W(Reservado102) W(Reservado103) W(Reservado104) W(Reservado105) W(Reservado106) \
    W(Reservado107) W(Reservado108) W(Reservado109) W(Reservado110) W(Reservado111) W(Reservado112) W(Reservado113) \
    W(Reservado114) W(Reservado115) W(Reservado116)
#define ENUM_embarcador_enumeradores_TipoUltimoPontoRoteirizacao(L, W, X) \
    L(Todos) L(Retornando) L(AteOrigem) L(PontoMaisDistante)
#define ENUM_embarcador_enumeradores_Vazio(L, W, X) \
    L(Todos) L(Ida) L(Volta)
#define ENUM_embarcador_enumeradores_TipoModal(L, W, X) \
    L(Todos) L(Rodoviario) L(Aereo) L(Aquaviario) L(Ferroviario) L(Dutoviario) L(Multimodal)
#define ENUM_embarcador_enumeradores_TipoArea(L, W, X) \
    L(Raio) L(Poligono) L(Ponto)
#define ENUM_embarcador_enumeradores_ModoCompraValePedagioTarget(L, W, X) \
    W(Reservado0) W(Reservado1) W(Reservado2) W(Reservado3)
#define ENUM_embarcador_enumeradores_TipoVeiculo(L, W, X) \
    L(Tracao) L(Reboque)
#define ENUM_embarcador_enumeradores_TipoMotorista(L, W, X) \
    L(Todos) L(Proprio) L(Terceiro)
#define ENUM_embarcador_enumeradores_TipoParentesco(L, W, X) \
    L(Nenhum) L(Outro) L(Pai) L(Mae) L(Filhos) L(Irmao) L(Avo) L(Neto) L(Tio) L(Sobrinho) L(Bisavo) L(Bisneto) \
    L(Primo) L(Trisavo) L(Trineto) L(TioAvo) L(SobrinhoNeto) L(Esposo)
#define ENUM_embarcador_enumeradores_TipoRodado(L, W, X) \
    L(NaoAplicavel) L(Truck) L(Toco) L(CavaloMecanico) L(VAN) L(Utilitario) L(Outros)
#define ENUM_embarcador_enumeradores_TipoPropriedadeVeiculo(L, W, X) \
    L(Proprio) L(Terceiros)
#define ENUM_embarcador_enumeradores_TipoCarroceria(L, W, X) \
    L(NaoAplicavel) L(Aberta) L(FechadaBau) L(Graneleira) L(PortaContainer) L(Utilitario) L(Sider) L(Todos)
#define ENUM_embarcador_enumeradores_TipoPropriedadeContainer(L, W, X) \
    L(Nenhum) L(Proprio) L(Soc)
#define ENUM_embarcador_enumeradores_SituacaoCarga(L, W, X) \
    L(NaLogistica) L(Nova) L(CalculoFrete) L(AgTransportador) L(AgNFe) L(PendeciaDocumentos) \
    L(AgImpressaoDocumentos) L(ProntoTransporte) L(EmTransporte) L(LiberadoPagamento) L(Encerrada) L(Cancelada) \
    L(AgIntegracao) L(EmTransbordo) L(Anulada) L(Todas) L(PermiteCTeManual)
#define ENUM_embarcador_enumeradores_SituacaoCancelamentoCarga(L, W, X) \
    L(AgConfirmacao) L(EmCancelamento) L(Cancelada) L(RejeicaoCancelamento) L(Anulada) L(Reprovada) \
    L(AgCancelamentoMDFe) L(AgCancelamentoAverbacaoMDFe) L(AgCancelamentoCTe) L(AgCancelamentoAverbacaoCTe) \
    L(AgIntegracao) L(FinalizandoCancelamento) L(AgAprovacaoSolicitacao) L(SolicitacaoReprovada)
#define ENUM_embarcador_enumeradores_TipoComponenteFrete(L, W, X) \
    L(TODOS) L(ICMS) L(PEDAGIO) L(DESCARGA) L(FRETE) L(ADVALOREM) L(ISS) L(OUTROS) L(ValorKM) L(ValorKMExcedente) \
    L(CLIENTE) L(PISCONFIS) L(INCONSISTENTE)
#define ENUM_embarcador_enumeradores_AcondicionamentoCarga(L, W, X) \
    L(NaoDefinido) L(Paletizado) L(Estivado) L(Pendurado) L(Granel) L(Outros)
#define ENUM_embarcador_enumeradores_SituacaoCTeSefaz(L, W, X) \
    L(Autorizada) L(Cancelada) L(Denegada) L(Rejeitada) L(Pendente) L(Enviada) L(Inutilizada) L(EmDigitacao) \
    L(EmCancelamento) L(EmInutilizacao) L(Anulado) L(AguardandoAssinatura) L(AguardandoAssinaturaCancelamento) \
    L(AguardandoAssinaturaInutilizacao) L(AguardandoEmissaoEmail) L(AguardandoNFSe) L(ContingenciaFSDA) \
    L(AnuladoGerencialmente)
#define ENUM_embarcador_enumeradores_TipoCancelamentoCarga(L, W, X) \
    L(Cancelamento) L(Anulacao)
#define ENUM_embarcador_enumeradores_DirecaoViagemMultimodal(L, W, X) \
    L(Todos) L(Norte) L(Sul) L(Leste) L(Oeste)
#define ENUM_embarcador_enumeradores_UsoMaterial(L, W, X) \
    L(Revenda) L(ContinuacaoProcessamento) L(Consumo) L(Imobilizado)
#define ENUM_embarcador_enumeradores_SituacaoFilial(L, W, X) \
    L(SemSitaucao) L(RecibidoDeMRDR) L(RequisitoDeCompra) L(PrecoPadraoEstimado) L(ProntoTodosUsuarios) \
    L(IntencaoDescontinuar) L(EmDescontinuacao) L(Descontinuado) L(DesativadoCriadoComErro)
#define ENUM_embarcador_enumeradores_TipoInclusaoPedagioBaseCalculoICMS(L, W, X) \
    L(UsarPadrao) L(SempreIncluir) L(NuncaIncluir)
#define ENUM_embarcador_enumeradores_TipoEmbarcacao(L, W, X) \
    L(Nenhum) L(Alvarenga) L(Barcaca) L(BarcacaPropulsada) L(Cargueiro) L(CatamaraMisto) L(CatamaraPassageiros) \
    L(ChataCargueira) L(ChataGraneleira) L(ChataMista) L(ChataTanque) L(Empurrador) L(Estimulacao) L(FerryBoat) \
    L(Flotel) L(Flutuante) L(CabreaGuindaste) L(LanchaMista) L(LanchaPassageiros) L(LanchaPratico) \
    L(ManuseioDeEspias) L(Pesquisa) L(Rebocador) L(Suprimento) L(Transbordador) L(CargaPesada) L(Frigorifico) L(Glp) \
    L(Graneleiro) L(MineroPetroleiro) L(MultiProposito) L(NavioCisterna) L(Passageiros) L(Petroleiro) \
    L(PortaConteiner) L(TanqueQuimico) L(RoRo) L(Draga) L(Outros) L(Balsa) L(Dsv) L(Swath) L(Rov) L(Ahts) L(Ut4000) \
    L(Ut750) L(Rsv) L(TanqueGlp) L(PatrolVessel) L(TanqueGnl) X(LancamentoDeLinhas, "LançamentoDeLinhas") \
    L(BarcoAMotor) L(BalsaMotorizada) L(Mpsv) L(Pesqueiro) L(Psv)
#define ENUM_embarcador_enumeradores_TipoServicoCarga(L, W, X) \
    L(Normal) L(SubContratada) L(NormalESubContratada) L(Redespacho) L(RedespachoIntermediario) L(SVMProprio) \
    L(SVMTerceiro) L(Feeder) L(NaoInformado)
#define ENUM_embarcador_enumeradores_TipoOperacaoNotaFiscal(L, W, X) \
    L(Entrada) L(Saida)
#define ENUM_embarcador_enumeradores_EstadoCivil(L, W, X) \
    L(Outros) L(Solteiro) L(Casado) L(Divorciado) L(Desquitado) L(Viuvo)
#define ENUM_embarcador_enumeradores_DiaSemana(L, W, X) \
    L(Domingo) L(Segunda) L(Terca) L(Quarta) L(Quinta) L(Sexta) L(Sabado)
#define ENUM_embarcador_enumeradores_TipoFilial(L, W, X) \
    L(Filial) L(Matriz) L(Agencia)
#define ENUM_embarcador_enumeradores_TipoFavorecidoCIOT(L, W, X) \
    L(Transportador) L(Motorista)
#define ENUM_embarcador_enumeradores_TipoEmissaoCTeDocumentos(L, W, X) \
    L(NaoInformado) L(EmitePorPedidoAgrupado) L(EmitePorNotaFiscalAgrupada) L(EmitePorNotaFiscalIndividual) \
    L(EmitePorPedidoIndividual) L(EmitePorNotaFiscalAgrupadaEntrePedidos)
#define ENUM_embarcador_enumeradores_RegimeTributario(L, W, X) \
    L(NaoInformado) L(SimplesNacional) L(LucroReal) L(LucroPresumido)
#define ENUM_embarcador_enumeradores_Escolaridade(L, W, X) \
    L(SemInstrucaoFormal) L(EnsinoFundamental) L(EnsinoMedio) L(EnsinoSuperior) L(PosGraduacao) L(Mestrado) \
    L(Doutorado)
#define ENUM_embarcador_enumeradores_TipoContaBanco(L, W, X) \
    L(Nenhum) L(Corrente) X(Poupanca, "Poupança") L(Salario)
#define ENUM_embarcador_enumeradores_TipoPagamentoCIOT(L, W, X) \
    L(SemPgto) L(Cartao) L(Deposito) L(Transferencia)
#define ENUM_embarcador_enumeradores_ParametroRateioFormula(L, W, X) \
    L(todos) L(peso) L(distancia) L(porNotaFiscal) L(ValorMercadoria) L(porCTe) L(porValorCTe) L(MetroCubico) \
    L(porFracionadaTonelada) L(porFracionadaMetroCubico) L(PesoLiquido) L(Volume)
#define ENUM_embarcador_enumeradores_TipoCobrancaMultimodal(L, W, X) \
    L(Nenhum) L(BLLongoCurso) L(NotaFiscalServico) L(CTeRodoviario) L(CTeMultimodal) L(CTEAquaviario)
#define ENUM_embarcador_enumeradores_ModalPropostaMultimodal(L, W, X) \
    L(Nenhum) L(PortoPorta) L(PortaPorto) L(PortaPorta) L(PortoPorto)
#define ENUM_embarcador_enumeradores_TipoModeloVeicularCarga(L, W, X) \
    L(SemModeloVeicular) L(Todos) L(Geral) L(Reboque) L(Tracao)
#define ENUM_embarcador_enumeradores_IndicadorIE(L, W, X) \
    L(ContribuinteICMS) L(ContribuinteIsento) L(NaoContribuinte)
#define ENUM_embarcador_enumeradores_TipoServicoMultimodal(L, W, X) \
    L(Nenhum) L(Normal) L(Subcontratacao) L(RedespachoIntermediario) L(VinculadoMultimodalTerceiro) \
    L(VinculadoMultimodalProprio) L(Redespacho)
#define ENUM_embarcador_enumeradores_TipoPropostaMultimodal(L, W, X) \
    L(Nenhum) L(CargaFechada) L(CargaFracionada) L(Feeder) L(VAS) L(TakePayFeeder) L(TAkePayCabotagem) \
    L(NoShowCabotagem) L(FaturamentoContabilidade)
#define ENUM_embarcador_enumeradores_IndicativoColetaEntrega(L, W, X) \
    L(NaoInformado) L(Coleta) L(Entrega)
#define ENUM_embarcador_enumeradores_TipoComercial(L, W, X) \
    L(NaoComercial) L(Vendedor) L(Gerente) L(Supervisor) L(GerenteNacional) L(GerenteRede) L(GerenteArea) \
    L(Promotor) W(Reservado8)
#define ENUM_embarcador_enumeradores_SituacaoRetornoFreteRota(L, W, X) \
    L(Todos) L(FreteValido) L(TabelaNaoEncontrada) L(NaoEncontrouTipoCarga) L(NaoEncontrouModeloVeicularCarga) \
    L(MaisQueUmaTabelaParaRota)
#define ENUM_embarcador_enumeradores_TipoCanhoto(L, W, X) \
    L(Todos) L(NFe) L(Avulso) L(CTeSubcontratacao) L(CTe)
#define ENUM_embarcador_enumeradores_SituacaoDigitalizacaoCanhoto(L, W, X) \
    L(Todas) L(PendenteDigitalizacao) L(AgAprovocao) L(Digitalizado) L(DigitalizacaoRejeitada) L(Cancelada)
#define ENUM_embarcador_enumeradores_SituacaoCanhoto(L, W, X) \
    L(Todas) L(Pendente) L(Justificado) L(RecebidoFisicamente) L(Extraviado) L(EntregueMotorista) L(EnviadoCliente) \
    L(RecebidoCliente) L(Cancelado)
#define ENUM_embarcador_enumeradores_FretePrepaid(L, W, X) \
    L(Collect) L(Prepaid) L(PrepaidAbroad)
#define ENUM_embarcador_enumeradores_TipoTrafego(L, W, X) \
    L(Proprio) L(Mutuo) L(Rodoferroviario) L(Rodoviario)
#define ENUM_embarcador_enumeradores_FerroviaResponsavel(L, W, X) \
    L(FerroviaOrigem) L(FerroviaDestino)
#define ENUM_embarcador_enumeradores_InformacaoManuseio(L, W, X) \
    L(Im01) L(Im02) L(Im03) L(Im04) L(Im05) L(Im06) L(Im07) L(Im08) L(Im09) L(Im10) L(Im11) L(Im12) L(Im13) L(Im14) \
    L(Im15) L(Im99)
#define ENUM_embarcador_enumeradores_UnidadeDeMedidaCTeAereo(L, W, X) \
    L(Quilograma) L(QuilogramaBruto) L(Litros) L(TI) L(Unidades)
#define ENUM_embarcador_enumeradores_TipoOutroDocumento(L, W, X) \
    L(Declaracao) L(Dutoviario) L(Outros)
#define ENUM_embarcador_enumeradores_ModeloNotaFiscal(L, W, X) \
    L(NFModelo01Avulsa) L(Produtor)
#define ENUM_embarcador_enumeradores_ClassificacaoNFe(L, W, X) \
    L(Todos) L(SemClassificacao) L(Revenda) L(NaoRevenda) L(NFEletronicos) L(GrandesVolumes) L(MateriaPrima) \
    L(Retira) L(VM)
#define ENUM_embarcador_enumeradores_TipoIMO(L, W, X) \
    L(Todos) L(ApenasIMO) L(TodosDocumentos)
#define ENUM_embarcador_enumeradores_SituacaoTrackingDocumentacao(L, W, X) \
    L(Todos) L(SemRegistros) L(TodosRegistros)
#define ENUM_embarcador_enumeradores_TipoProbe(L, W, X) \
    L(NaoDefinido) L(Probe) L(Termografo)
#define ENUM_embarcador_enumeradores_SituacaoAlteracaoPedido(L, W, X) \
    L(AguardandoAprovacao) L(AguardandoAprovacaoTransportador) L(Aprovada) L(Reprovada)
#define ENUM_embarcador_enumeradores_RetornoSolicitacaoCancelamento(L, W, X) \
    L(Cancelada) L(EmCancelamento) L(CancelamentoRejeitado) L(AguardandoAprovacao)
#define ENUM_embarcador_enumeradores_TipoTrackingDocumentacao(L, W, X) \
    L(Todos) L(Cabotagem) L(Feeder)
#define ENUM_embarcador_enumeradores_TipoPedido(L, W, X) \
    L(Entrega) L(Coleta) L(Reentrega)
#define ENUM_embarcador_enumeradores_PagamentoMaritimo(L, W, X) \
    L(NaoDefinido) L(Collect) L(Prepaid) L(PrepaidAbroad)
#define ENUM_embarcador_enumeradores_SituacaoNFeSefaz(L, W, X) \
    L(Autorizada) L(Cancelada) L(Denegada)
#define ENUM_embarcador_enumeradores_ModalidadePagamentoFrete(L, W, X) \
    L(Pago) L(A_Pagar) L(Outros) L(NaoDefinido)
#define ENUM_embarcador_enumeradores_TipoCalculoCargaFracionada(L, W, X) \
    L(Nenhum) L(Tonelada) L(MetroCubito)
#define ENUM_embarcador_enumeradores_StatusPedidoEmbarcador(L, W, X) \
    L(Todos) L(NaoDefinido) L(Aberto) L(BloqueadoPorRegra) L(BloqueadoPorVerba) W(Reservado5) L(Liberado) \
    L(Encerrado)
#define ENUM_embarcador_enumeradores_StatusEXP(L, W, X) \
    L(NaoDefinido) L(AguardandoDistrib) L(PEGerado) L(EXPCancelada) L(PEParcialGerado) L(EXPEXPParcialDistrib) \
    L(Distrib) L(PVGerado)
// clang-format on

// ---- The contracts' property tables, by namespace.

// The vehicle of a load with its trailers, equipment, owner, model and tracker, and the people namespace's group, bank
// and certificate.
#define CONTRATO_embarcador_frota_Veiculo4(P)                                                                     \
    P(soap::Opt<embarcador_carga::ArrayOfAnexo>, Anexos, N, "Anexo")                                              \
    P(soap::Opt<std::int32_t>, AnoFabricacao, O, "")                                                              \
    P(soap::Opt<std::int32_t>, AnoModelo, O, "")                                                                  \
    P(soap::Opt<bool>, Ativo, O, "")                                                                              \
    P(soap::Opt<std::int32_t>, CapacidadeKG, O, "")                                                               \
    P(soap::Opt<std::int32_t>, CapacidadeM3, O, "")                                                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, CapacidadeMaximaTanque, O, "")                                \
    P(soap::Opt<std::unique_ptr<embarcador_financeiro::CentroResultado3>>, CentroResultado, N, "")                \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                                                     \
    P(soap::Opt<std::string>, Cor, N, "")                                                                         \
    P(soap::Opt<std::string>, DataAquisicao, N, "")                                                               \
    P(soap::Opt<std::string>, DataRetiradaCtrn, N, "")                                                            \
    P(soap::Opt<std::string>, DataSuspensaoFim, N, "")                                                            \
    P(soap::Opt<std::string>, DataSuspensaoInicio, N, "")                                                         \
    P(soap::Opt<std::string>, DataValidadeGR, N, "")                                                              \
    P(soap::Opt<std::string>, DescricaoMarcaVeiculo, N, "")                                                       \
    P(soap::Opt<std::string>, DescricaoModeloVeiculo, N, "")                                                      \
    P(soap::Opt<embarcador_frota::ArrayOfEquipamento>, Equipamentos, N, "Equipamento")                            \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::GrupoPessoa2>>, GrupoPessoaSegmento, N, "")                   \
    P(soap::Opt<std::int32_t>, KilometragemAtual, O, "")                                                          \
    P(soap::Opt<std::int32_t>, MaxGross, O, "")                                                                   \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Modelo2>>, Modelo, N, "")                                       \
    P(soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>>, ModeloVeicular, N, "")                       \
    P(soap::Opt<std::string>, MotivoBloqueio, N, "")                                                              \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista")                                 \
    P(soap::Opt<std::string>, NumeroCartaoValePedagio, N, "")                                                     \
    P(soap::Opt<std::string>, NumeroChassi, N, "")                                                                \
    P(soap::Opt<std::string>, NumeroContainer, N, "")                                                             \
    P(soap::Opt<std::string>, NumeroEquipamentoRastreador, N, "")                                                 \
    P(soap::Opt<std::string>, NumeroFrota, N, "")                                                                 \
    P(soap::Opt<std::string>, NumeroMotor, N, "")                                                                 \
    P(soap::Opt<std::int32_t>, OrdemReboque, O, "")                                                               \
    P(soap::Opt<std::string>, Placa, N, "")                                                                       \
    P(soap::Opt<bool>, PossuiRastreador, O, "")                                                                   \
    P(soap::Opt<bool>, PossuiTagValePedagio, N, "")                                                               \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Proprietario2>>, Proprietario, N, "")                           \
    P(soap::Opt<std::string>, RNTC, N, "")                                                                        \
    P(soap::Opt<embarcador_frota::ArrayOfVeiculo2>, Reboques, N, "Veiculo")                                       \
    P(soap::Opt<std::string>, Renavam, N, "")                                                                     \
    P(soap::Opt<std::unique_ptr<embarcador_frota::SegmentoVeiculo2>>, SegmentoVeiculo, N, "")                     \
    P(soap::Opt<std::int32_t>, Tara, O, "")                                                                       \
    P(soap::Opt<std::int32_t>, TaraContainer, O, "")                                                              \
    P(soap::Opt<std::unique_ptr<embarcador_frota::TecnologiaRastreador2>>, TecnologiaRastreador, N, "")           \
    P(soap::Opt<embarcador_enumeradores::TipoCarroceria>, TipoCarroceria, O, "")                                  \
    P(soap::Opt<std::unique_ptr<embarcador_frota::TipoComunicacaoRastreador2>>, TipoComunicacaoRastreador, N, "") \
    P(soap::Opt<embarcador_enumeradores::TipoPropriedadeVeiculo>, TipoPropriedadeVeiculo, O, "")                  \
    P(soap::Opt<embarcador_enumeradores::TipoRodado>, TipoRodado, O, "")                                          \
    P(soap::Opt<embarcador_enumeradores::ModoCompraValePedagioTarget>, TipoTagValePedagio, N, "")                 \
    P(soap::Opt<embarcador_enumeradores::TipoVeiculo>, TipoVeiculo, O, "")                                        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "")                             \
    P(soap::Opt<std::string>, UF, N, "")                                                                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorContainerAverbacao, O, "")                               \
    P(soap::Opt<std::string>, XCampo, N, "")                                                                      \
    P(soap::Opt<std::string>, XTexto, N, "")
#define CONTRATO_embarcador_frota_Proprietario2(P)                                            \
    P(soap::Opt<std::string>, CIOT, N, "")                                                    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, FornecedorValePedagio, N, "")  \
    P(soap::Opt<std::string>, NumeroCompraValePedagio, N, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ResponsavelValePedagio, N, "") \
    P(soap::Opt<dominio_enumeradores::TipoProprietarioVeiculo>, TipoTACVeiculo, O, "")        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadorTerceiro, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorValePedagio, O, "")
#define CONTRATO_embarcador_frota_Modelo2(P)                              \
    P(soap::Opt<bool>, Ativo, O, "")                                      \
    P(soap::Opt<std::string>, CodigoFIPE, N, "")                          \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                    \
    P(soap::Opt<std::string>, Descricao, N, "")                           \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Marca2>>, Marca, N, "") \
    P(soap::Opt<std::int32_t>, NumeroEixos, O, "")                        \
    P(soap::Opt<bool>, PossuiArla32, O, "")
#define CONTRATO_embarcador_frota_Marca2(P)            \
    P(soap::Opt<bool>, Ativo, O, "")                   \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")        \
    P(soap::Opt<embarcador_enumeradores::TipoVeiculo>, TipoVeiculo, O, "")
#define CONTRATO_embarcador_frota_SegmentoVeiculo2(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")         \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_frota_TecnologiaRastreador2(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")     \
    P(soap::Opt<std::int32_t>, CodigoInterno, O, "")       \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_frota_TipoComunicacaoRastreador2(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")          \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_frota_Equipamento2(P)                                                  \
    P(soap::Opt<std::int32_t>, AnoFabricacao, O, "")                                               \
    P(soap::Opt<std::int32_t>, AnoModelo, O, "")                                                   \
    P(soap::Opt<bool>, Ativo, O, "")                                                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, CapacidadeTanque, O, "")                       \
    P(soap::Opt<std::unique_ptr<embarcador_financeiro::CentroResultado3>>, CentroResultado, N, "") \
    P(soap::Opt<std::string>, Chassi, N, "")                                                       \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                                      \
    P(soap::Opt<std::string>, Cor, N, "")                                                          \
    P(soap::Opt<std::string>, DataAquisicao, N, "")                                                \
    P(soap::Opt<std::string>, Descricao, N, "")                                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Hodometro, O, "")                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Horimetro, O, "")                              \
    P(soap::Opt<std::string>, Marca, N, "")                                                        \
    P(soap::Opt<std::string>, Modelo, N, "")                                                       \
    P(soap::Opt<std::string>, Numero, N, "")                                                       \
    P(soap::Opt<std::string>, Renavan, N, "")                                                      \
    P(soap::Opt<std::string>, Segmento, N, "")
#define CONTRATO_embarcador_financeiro_CentroResultado3(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")              \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_pessoas_GrupoPessoa2(P)                                               \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                            \
    P(soap::Opt<std::string>, Descricao, N, "")                                                   \
    P(soap::Opt<embarcador_carga::ArrayOfModeloVeicular>, ModelosVeiculares, N, "ModeloVeicular") \
    P(soap::Opt<embarcador_carga::ArrayOfTipoOperacao>, TiposOperacaoes, N, "TipoOperacao")
#define CONTRATO_embarcador_pessoas_Banco2(P)     \
    P(soap::Opt<std::string>, CodigoBanco, N, "") \
    P(soap::Opt<std::string>, NomeBanco, N, "")
#define CONTRATO_embarcador_pessoas_Certificado2(P)                  \
    P(soap::Opt<bool>, CertificadoAtivo, O, "")                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataFim, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataInicio, O, "")
// Products, orders and branches.
#define CONTRATO_embarcador_pedido_FinalidadeProduto2(P)                                          \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                            \
    P(soap::Opt<std::string>, Descricao, N, "")                                                   \
    P(soap::Opt<std::unique_ptr<embarcador_financeiro::PlanoDeConta2>>, PlanoContaCredito, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_financeiro::PlanoDeConta2>>, PlanoContaDebito, N, "")
#define CONTRATO_embarcador_financeiro_PlanoDeConta2(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")           \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")  \
    P(soap::Opt<std::string>, Descricao, N, "")         \
    P(soap::Opt<std::string>, Plano, N, "")
#define CONTRATO_embarcador_pedido_MarcaProduto2(P)    \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_nfe_Lote2(P)                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataFabricacao, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataValidade, O, "")   \
    P(soap::Opt<std::string>, NumeroLote, N, "")                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadeLote, O, "")
#define CONTRATO_embarcador_pedido_LinhaSeparacao2(P)                        \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                       \
    P(soap::Opt<std::string>, Descricao, N, "")                              \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "") \
    P(soap::Opt<std::int32_t>, NivelPrioridade, O, "")                       \
    P(soap::Opt<bool>, Roteiriza, O, "")
#define CONTRATO_embarcador_produtos_EnderecoProduto2(P)                     \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                       \
    P(soap::Opt<std::string>, Descricao, N, "")                              \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "") \
    P(soap::Opt<std::int32_t>, NivelPrioridade, O, "")
#define CONTRATO_webservice_pedido_Filiais2(P)                             \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                     \
    P(soap::Opt<std::string>, NCM, N, "")                                  \
    P(soap::Opt<embarcador_enumeradores::SituacaoFilial>, Situacao, O, "") \
    P(soap::Opt<embarcador_enumeradores::UsoMaterial>, UsoMaterial, O, "")
#define CONTRATO_webservice_pedido_Organizacao2(P)        \
    P(soap::Opt<std::string>, Canal, N, "")               \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")    \
    P(soap::Opt<std::string>, DescricaoHierarquia, N, "") \
    P(soap::Opt<std::string>, Hierarquia, N, "")          \
    P(soap::Opt<std::string>, Nivel, N, "")               \
    P(soap::Opt<std::string>, Setor, N, "")
#define CONTRATO_embarcador_pedido_CanalEntrega2(P)    \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")        \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "")
#define CONTRATO_embarcador_pedido_CanalVenda2(P)      \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")        \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "")
#define CONTRATO_webservice_MesoRegiao2(P)             \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_TipoCargaEmbarcador2(P)                          \
    P(soap::Opt<arrays::ArrayOfstring>, CNPJsDoTipoCargaNoEmbarcador, N, "string") \
    P(soap::Opt<std::string>, ClasseONU, N, "")                                    \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                             \
    P(soap::Opt<std::string>, CodigoPSNONU, N, "")                                 \
    P(soap::Opt<std::string>, Descricao, N, "")                                    \
    P(soap::Opt<std::string>, ObservacaoONU, N, "")                                \
    P(soap::Opt<std::string>, SequenciaONU, N, "")
#define CONTRATO_embarcador_nfe_Volume2(P)                              \
    P(soap::Opt<std::string>, Especie, N, "")                           \
    P(soap::Opt<std::string>, MarcaVolume, N, "")                       \
    P(soap::Opt<std::string>, Numeracao, N, "")                         \
    P(soap::Opt<std::string>, NumeroLacre, N, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoBruto, O, "")   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquido, O, "") \
    P(soap::Opt<std::int32_t>, Quantidade, O, "")
#define CONTRATO_embarcador_nfe_NotaFiscalContabilizacao2(P)     \
    P(soap::Opt<std::string>, CFOPEntrada, N, "")                \
    P(soap::Opt<bool>, CalcularPisCofins, O, "")                 \
    P(soap::Opt<std::int32_t>, CodigoEmpresa, O, "")             \
    P(soap::Opt<std::string>, CodigoTransacaoRecebimento, N, "") \
    P(soap::Opt<std::string>, CodigoUnicoNF, N, "")              \
    P(soap::Opt<std::string>, ContaTransacao, N, "")             \
    P(soap::Opt<std::string>, DataContabilizacao, N, "")         \
    P(soap::Opt<std::string>, DataOrdemVenda, N, "")             \
    P(soap::Opt<std::string>, DataRecebimentoFisico, N, "")      \
    P(soap::Opt<std::string>, Especie, N, "")                    \
    P(soap::Opt<std::string>, EstruturaVenda, N, "")             \
    P(soap::Opt<std::string>, ItemFrete, N, "")                  \
    P(soap::Opt<std::string>, NomeEmpresa, N, "")                \
    P(soap::Opt<std::int32_t>, NumeroRecebimento, O, "")         \
    P(soap::Opt<std::string>, OrdemVenda, N, "")                 \
    P(soap::Opt<bool>, ReversaoRecebimento, O, "")               \
    P(soap::Opt<std::string>, TransacaoRecebimento, N, "")       \
    P(soap::Opt<std::string>, UC, N, "")
#define CONTRATO_webservice_pedido_AlteracaoPedido2(P)                              \
    P(soap::Opt<std::string>, Companhia, N, "")                                     \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "")                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "") \
    P(soap::Opt<std::string>, ETA, N, "")                                           \
    P(soap::Opt<std::string>, Navio, N, "")                                         \
    P(soap::Opt<std::string>, Ordem, N, "")                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoBrutoTotal, O, "")          \
    P(soap::Opt<std::string>, PortoChegada, N, "")                                  \
    P(soap::Opt<std::string>, PortoSaida, N, "")                                    \
    P(soap::Opt<std::int32_t>, ProtocoloIntegracaoPedido, O, "")                    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Remetente, N, "")    \
    P(soap::Opt<std::string>, Reserva, N, "")                                       \
    P(soap::Opt<std::string>, Resumo, N, "")                                        \
    P(soap::Opt<std::string>, Temperatura, N, "")                                   \
    P(soap::Opt<std::string>, TipoEmbarque, N, "")                                  \
    P(soap::Opt<std::string>, Vendedor, N, "")
#define CONTRATO_embarcador_documentos_Protocolos3(P) P(soap::Opt<std::int64_t>, Protocolo, O, "")
// Loads, transport documents and load grouping.
#define CONTRATO_webservice_carga_CargaIntegracaoCompleta2(P)                \
    P(soap::Opt<std::string>, DataCriacaoCarga, N, "")                       \
    P(soap::Opt<bool>, FecharCargaAutomaticamente, N, "")                    \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "") \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                            \
    P(soap::Opt<std::string>, NumeroPreCarga, N, "")                         \
    P(soap::Opt<webservice_carga::ArrayOfPedido>, Pedidos, N, "Pedido")
#define CONTRATO_webservice_carga_CodigosIntegracao2(P)      \
    P(soap::Opt<std::string>, CodigoIntegracaoFilial, N, "") \
    P(soap::Opt<std::string>, NumeroCarga, N, "")            \
    P(soap::Opt<std::string>, NumeroPedidoEmbarcador, N, "")
#define CONTRATO_webservice_carga_resumo_Carga3(P)                              \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                               \
    P(soap::Opt<webservice_carga_resumo::ArrayOfPedido3>, Pedidos, N, "Pedido") \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                \
    P(soap::Opt<std::string>, Situacao, N, "")
#define CONTRATO_webservice_carga_resumo_Pedido6(P)                               \
    P(soap::Opt<webservice_carga_resumo::ArrayOfDocumento>, CTe, N, "Documento")  \
    P(soap::Opt<webservice_carga_resumo::ArrayOfDocumento>, NFSe, N, "Documento") \
    P(soap::Opt<std::string>, NumeroPedidoEmbarcador, N, "")                      \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")
#define CONTRATO_webservice_carga_resumo_Documento2(P) \
    P(soap::Opt<std::string>, ChaveCTe, N, "")         \
    P(soap::Opt<std::string>, CodigoMensagem, N, "")   \
    P(soap::Opt<std::string>, Mensagem, N, "")         \
    P(soap::Opt<std::string>, Status, N, "")
#define CONTRATO_webservice_rest_DocumentoTransporte2(P)                                              \
    P(soap::Opt<std::string>, DataCriacaoCarga, N, "")                                                \
    P(soap::Opt<std::string>, DataInicioCarregamento, N, "")                                          \
    P(soap::Opt<std::string>, DataTerminoCarregamento, N, "")                                         \
    P(soap::Opt<bool>, DocumentoGlobalizado, O, "")                                                   \
    P(soap::Opt<std::string>, ExternalID1, N, "")                                                     \
    P(soap::Opt<std::string>, ExternalID2, N, "")                                                     \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Filial3>>, Filial, N, "")                           \
    P(soap::Opt<std::unique_ptr<webservice::InformacoesAdicionais2>>, InformacoesAdicionais, N, "")   \
    P(soap::Opt<arrays::ArrayOfstring>, Lacres, N, "string")                                          \
    P(soap::Opt<webservice_rest::ArrayOfMotorista>, Motoristas, N, "Motorista")                       \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                                     \
    P(soap::Opt<rest_cliente::ArrayOfPedido2>, Pedido, N, "Pedido")                                   \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>>, TipoCargaEmbarcador, N, "") \
    P(soap::Opt<std::unique_ptr<webservice::TipoDT2>>, TipoDT, N, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>>, TipoOperacao, N, "")               \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadoraEmitente, N, "")        \
    P(soap::Opt<std::unique_ptr<webservice::UnidadeNegocio2>>, UnidadeNegocio, N, "")                 \
    P(soap::Opt<std::unique_ptr<webservice_rest::Veiculo3>>, Veiculo, N, "")
#define CONTRATO_webservice_InformacoesAdicionais2(P) P(soap::Opt<std::string>, GlobalStatus, N, "")
#define CONTRATO_webservice_TipoDT2(P)                 \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_UnidadeNegocio2(P)         \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_rest_Veiculo3(P) \
    P(soap::Opt<std::string>, Placa, N, "")  \
    P(soap::Opt<webservice_rest::ArrayOfVeiculo>, Reboques, N, "Veiculo")
#define CONTRATO_webservice_rest_Motorista4(P) \
    P(soap::Opt<std::string>, CPF, N, "")      \
    P(soap::Opt<std::string>, Nome, N, "")
#define CONTRATO_rest_cliente_Pedido5(P)                        \
    P(soap::Opt<std::string>, ProtocoloPedido, N, "")           \
    P(soap::Opt<rest_cliente::ArrayOfStage>, Stage, N, "Stage") \
    P(soap::Opt<std::unique_ptr<webservice::TipoPercurso2>>, TipoPercurso, N, "")
#define CONTRATO_webservice_TipoPercurso2(P)  \
    P(soap::Opt<std::int32_t>, Codigo, O, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_rest_cliente_Stage2(P)                                                     \
    P(soap::Opt<std::string>, Agrupamento, N, "")                                           \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::CanalEntrega2>>, CanalEntrega, N, "")    \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::CanalVenda2>>, CanalVenda, N, "")        \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Distancia, O, "")                       \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Cliente2>>, Expedidor, N, "")             \
    P(soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>>, ModeloVeicular, N, "") \
    P(soap::Opt<bool>, NaoPossuiValePedagio, O, "")                                         \
    P(soap::Opt<std::string>, NumeroStage, N, "")                                           \
    P(soap::Opt<std::int32_t>, NumeroVeiculo, O, "")                                        \
    P(soap::Opt<std::int32_t>, OrdemEntrega, O, "")                                         \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Cliente2>>, Recebedor, N, "")             \
    P(soap::Opt<bool>, RelevanciaCusto, O, "")                                              \
    P(soap::Opt<embarcador_enumeradores::TipoModal>, TipoModal, O, "")                      \
    P(soap::Opt<embarcador_enumeradores::Vazio>, TipoPercurso, O, "")
#define CONTRATO_webservice_carga_agrupamento_Agrupador2(P)                                               \
    P(soap::Opt<std::string>, CodigoAgrupador, N, "")                                                     \
    P(soap::Opt<std::string>, DataPrevisaoInicioViagem, N, "")                                            \
    P(soap::Opt<webservice_carga_agrupamento::ArrayOfPedidoAgrupamento>, Pedidos, N, "PedidoAgrupamento") \
    P(soap::Opt<webservice_carga_agrupamento::ArrayOfRoteirizacao>, Roteirizacao, N, "Roteirizacao")      \
    P(soap::Opt<std::string>, TipoViagem, N, "")                                                          \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportadora, N, "")                    \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_webservice_carga_agrupamento_PedidoAgrupamento2(P)                \
    P(soap::Opt<std::string>, DataCarregamento, N, "")                             \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "")                          \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Expedidor, N, "")   \
    P(soap::Opt<std::int32_t>, IDIntegracao, O, "")                                \
    P(soap::Opt<embarcador_nfe::ArrayOfNotaFiscal2>, NotasFiscal, N, "NotaFiscal") \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                  \
    P(soap::Opt<std::string>, NumeroPedido, N, "")                                 \
    P(soap::Opt<bool>, PedidoDeEncaixe, O, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")   \
    P(soap::Opt<bool>, Reentrega, O, "")
#define CONTRATO_webservice_carga_agrupamento_Roteirizacao2(P)                      \
    P(soap::Opt<std::string>, DataInicioDescarregamento, N, "")                     \
    P(soap::Opt<std::string>, DataPrevisaoChegada, N, "")                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "") \
    P(soap::Opt<std::string>, IdEntrega, N, "")                                     \
    P(soap::Opt<std::string>, JanelaDeRecebimento, N, "")                           \
    P(soap::Opt<std::int32_t>, Sequencia, O, "")                                    \
    P(soap::Opt<std::int32_t>, TempoDescarregamentoMinutos, O, "")
#define CONTRATO_embarcador_pedido_BlocosPedidosCarregamento2(P)                                                       \
    P(soap::Opt<embarcador_carga_montagemcarga::ArrayOfBlocoCarregamento>, BlocosCarregamento, N, "BlocoCarregamento") \
    P(soap::Opt<std::int32_t>, ProtocoloPedido, O, "")
#define CONTRATO_embarcador_carga_montagemcarga_BlocoCarregamento3(P) \
    P(soap::Opt<std::string>, Bloco, N, "")                           \
    P(soap::Opt<std::int32_t>, Codigo, O, "")
#define CONTRATO_webservice_gestaopatio_AtualizacaoStatusEtapa2(P) \
    P(soap::Opt<std::string>, Data, N, "")                         \
    P(soap::Opt<std::string>, Hora, N, "")                         \
    P(soap::Opt<std::string>, Status, N, "")
// Bookings, container shipments and the cancellation of a load.
#define CONTRATO_webservice_carga_BookingPortage2(P)                                                   \
    P(std::unique_ptr<webservice_carga::BookingPortageFreight2>, Freight, N, "")                       \
    P(std::unique_ptr<webservice_carga::BookingPortageRoutingInformation2>, RoutingInformation, N, "") \
    P(std::unique_ptr<webservice_carga::BookingPortageCargoDetails2>, CargoDetails, N, "")
#define CONTRATO_webservice_carga_BookingPortageCargoDetails2(P) P(std::int32_t, TotalNumberOfPackages, Z, "")
#define CONTRATO_webservice_carga_BookingContainer2(P) \
    P(std::unique_ptr<webservice_carga::BookingContainerDetails2>, ContainerDetails, N, "")
#define CONTRATO_webservice_carga_BookingContainerDetails2(P)   \
    P(std::unique_ptr<soap::TXSDateTime>, EmptyGate, O, "")     \
    P(std::string, TerminalName, N, "")                         \
    P(std::unique_ptr<soap::TXSDateTime>, ContainerAtCY, O, "") \
    P(std::string, ContainerNumber, N, "")                      \
    P(std::string, SealNumber, N, "")                           \
    P(std::unique_ptr<soap::TXSDateTime>, EmptyGateInDestination, O, "")
#define CONTRATO_webservice_carga_BookingStatusMaritme2(P)       \
    P(std::string, StatusCode, N, "")                            \
    P(std::unique_ptr<soap::TXSDateTime>, StatusDateTime, O, "") \
    P(std::string, UTCTimeDifference, N, "")                     \
    P(std::string, StatusLocation, N, "")                        \
    P(std::string, StatusRemarks, N, "")
#define CONTRATO_webservice_carga_BookingStatusAir2(P)           \
    P(std::string, StatusCode, N, "")                            \
    P(std::unique_ptr<soap::TXSDateTime>, StatusDateTime, O, "") \
    P(std::string, UTCTimeDifference, N, "")                     \
    P(std::string, StatusLocation, N, "")
#define CONTRATO_webservice_carga_EmbarqueContainer2(P)         \
    P(soap::Opt<std::string>, CodigoIntegracaoContainer, N, "") \
    P(soap::Opt<std::string>, DataEmbarque, N, "")              \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_carga_PortoViagem2(P) \
    P(soap::Opt<std::string>, Codigo, N, "")      \
    P(soap::Opt<std::string>, Descricao, N, "")   \
    P(soap::Opt<std::string>, Pais, N, "")        \
    P(soap::Opt<std::string>, SiglaPais, N, "")
#define CONTRATO_webservice_carga_NavioViagem2(P)    \
    P(soap::Opt<std::string>, Codigo, N, "")         \
    P(soap::Opt<std::string>, DataDeadLCarga, N, "") \
    P(soap::Opt<std::string>, DataDeadLine, N, "")   \
    P(soap::Opt<std::string>, Nome, N, "")
#define CONTRATO_webservice_carga_InLand2(P) \
    P(soap::Opt<std::string>, Codigo, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_carga_ViaTransporte2(P) \
    P(soap::Opt<std::string>, Codigo, N, "")        \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_carga_Especie2(P) \
    P(soap::Opt<std::string>, Codigo, N, "")  \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_carga_Despachante2(P) \
    P(soap::Opt<std::string>, Codigo, N, "")      \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_cargacancelamento_EnvioCancelamentoCarga2(P)                                               \
    P(soap::Opt<webservice_cargacancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe>, AverbacaoCTes, N,                 \
      "EnvioCancelamentoAverbacaoCTe")                                                                                 \
    P(soap::Opt<webservice_cargacancelamento::ArrayOfEnvioCancelamentoCTe>, CTes, N, "EnvioCancelamentoCTe")           \
    P(soap::Opt<bool>, CancelarDocumentosEmitidosNoEmbarcador, O, "")                                                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataCancelamento, N, "")                                          \
    P(soap::Opt<bool>, DuplicarCarga, O, "")                                                                           \
    P(soap::Opt<bool>, EnviouAverbacoesCTesParaCancelamento, O, "")                                                    \
    P(soap::Opt<std::unique_ptr<embarcador_financeiro::Justificativa2>>, Justificativa, N, "")                         \
    P(soap::Opt<std::unique_ptr<webservice_cargacancelamento::JustificativaCancelamento2>>, JustificativaCancelamento, \
      N, "")                                                                                                           \
    P(soap::Opt<bool>, LiberarPedidosParaMontagemCarga, O, "")                                                         \
    P(soap::Opt<std::string>, MotivoCancelamento, N, "")                                                               \
    P(soap::Opt<std::string>, OperadorResponsavel, N, "")                                                              \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                                                  \
    P(soap::Opt<embarcador_enumeradores::SituacaoCancelamentoCarga>, Situacao, O, "")                                  \
    P(soap::Opt<embarcador_enumeradores::SituacaoCarga>, SituacaoCargaNoCancelamento, O, "")                           \
    P(soap::Opt<embarcador_enumeradores::TipoCancelamentoCarga>, Tipo, O, "")                                          \
    P(soap::Opt<std::string>, Usuario, N, "")
#define CONTRATO_webservice_cargacancelamento_EnvioCancelamentoCTe2(P)        \
    P(soap::Opt<std::string>, Cancelado, N, "")                               \
    P(soap::Opt<std::string>, ChaveCTe, N, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataAnulacao, N, "")     \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataCancelamento, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataRetornoSefaz, N, "") \
    P(soap::Opt<std::string>, MensagemRetornoSefaz, N, "")                    \
    P(soap::Opt<std::string>, ObservacaoCancelamento, N, "")                  \
    P(soap::Opt<std::string>, ProtocoloCancelamentoInutilizacao, N, "")       \
    P(soap::Opt<std::string>, Status, N, "")
#define CONTRATO_webservice_cargacancelamento_EnvioCancelamentoAverbacaoCTe2(P) \
    P(soap::Opt<std::string>, ChaveCTe, N, "")                                  \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                         \
    P(soap::Opt<std::string>, CodigoRetorno, N, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataRetorno, N, "")        \
    P(soap::Opt<std::string>, MensagemRetorno, N, "")                           \
    P(soap::Opt<std::string>, Protocolo, N, "")                                 \
    P(soap::Opt<dominio_enumeradores::StatusAverbacaoCTe>, Status, O, "")       \
    P(soap::Opt<dominio_enumeradores::TipoAverbacaoCTe>, Tipo, O, "")
#define CONTRATO_webservice_cargacancelamento_JustificativaCancelamento2(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                               \
    P(soap::Opt<std::string>, CodigoIntegradao, N, "")                      \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_financeiro_Justificativa2(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")            \
    P(soap::Opt<std::string>, CodigoIntegradao, N, "")   \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_webservice_cargacancelamento_CargaCancelamento3(P)           \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataCancelamento, N, "") \
    P(soap::Opt<std::string>, MotivoCancelamento, N, "")                      \
    P(soap::Opt<bool>, PossuiDocumentoCancelado, O, "")                       \
    P(soap::Opt<std::int32_t>, ProtocoloCancelamento, O, "")                  \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")
// The requests and replies of the load operations.
#define CONTRATO_webservice_carga_CargaSituacao2(P)   \
    P(soap::Opt<std::string>, Mensagem, N, "")        \
    P(soap::Opt<std::string>, NumeroCarga, N, "")     \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "") \
    P(soap::Opt<embarcador_enumeradores::SituacaoCarga>, SituacaoCarga, O, "")
#define CONTRATO_webservice_carga_CargaAgrupadaAguardandoIntegracao2(P)                    \
    P(soap::Opt<webservice_carga::ArrayOfCargaFilhaAguardandoIntegracao>, CargasFilhas, N, \
      "CargaFilhaAguardandoIntegracao")                                                    \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")
#define CONTRATO_webservice_carga_CargaFilhaAguardandoIntegracao2(P) P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")
#define CONTRATO_webservice_carga_Carga4(P)                                                 \
    P(soap::Opt<bool>, CargaDePreCarga, O, "")                                              \
    P(soap::Opt<std::string>, DataCriacaoCarga, N, "")                                      \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "")                                   \
    P(soap::Opt<std::string>, Destino, N, "")                                               \
    P(soap::Opt<std::string>, FilialOrigem, N, "")                                          \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista")           \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                           \
    P(soap::Opt<std::string>, Origem, N, "")                                                \
    P(soap::Opt<webservice_carga::ArrayOfPedido>, Pedidos, N, "Pedido")                     \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>>, TipoCarga, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "")       \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_webservice_carga_NotaFiscal4(P)                                                 \
    P(soap::Opt<std::string>, Chave, N, "")                                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")                         \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "")              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Emitente, N, "")                  \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Peso, O, "")                                 \
    P(soap::Opt<bool>, PossuiCTe, O, "")                                                         \
    P(soap::Opt<bool>, PossuiNFS, O, "")                                                         \
    P(soap::Opt<bool>, PossuiNFSManual, O, "")                                                   \
    P(soap::Opt<embarcador_pedido::ArrayOfProduto>, Produtos, N, "Produto")                      \
    P(soap::Opt<std::string>, Serie, N, "")                                                      \
    P(soap::Opt<embarcador_enumeradores::TipoOperacaoNotaFiscal>, TipoOperacaoNotaFiscal, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFrete, O, "")                           \
    P(soap::Opt<std::int32_t>, Volumes, O, "")
#define CONTRATO_webservice_carga_CargaPreCalculoFrete2(P)                                  \
    P(soap::Opt<webservice_carga::ArrayOfCargaPreCalculoFreteDadosPedido>, DadosPedidos, N, \
      "CargaPreCalculoFreteDadosPedido")                                                    \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                       \
    P(soap::Opt<std::string>, ProtocoloTipoOperacao, N, "")
#define CONTRATO_webservice_carga_CargaPreCalculoFreteDadosPedido2(P)       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoCargaPedido, O, "") \
    P(soap::Opt<std::int32_t>, ProtocoloPedido, O, "")
#define CONTRATO_webservice_carga_CargaRotaFrete2(P)      \
    P(soap::Opt<std::string>, Polilinha, N, "")           \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")     \
    P(soap::Opt<std::int32_t>, TempoViagemMinutos, O, "") \
    P(soap::Opt<embarcador_enumeradores::TipoUltimoPontoRoteirizacao>, TipoUltimoPontoRoteirizacao, N, "")
#define CONTRATO_webservice_carga_ValePedagio2(P)                                                     \
    P(soap::Opt<bool>, CompraComEixosSuspensos, O, "")                                                \
    P(soap::Opt<std::string>, NumeroValePedagio, N, "")                                               \
    P(soap::Opt<std::string>, Observacao, N, "")                                                      \
    P(soap::Opt<webservice_carga::ArrayOfPracaValePedagio>, PracasValePedagio, N, "PracaValePedagio") \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                                 \
    P(soap::Opt<std::int32_t>, QuantidadeEixos, O, "")                                                \
    P(soap::Opt<embarcador_enumeradores::TipoIntegracao>, TipoIntegradora, O, "")                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalValePedagio, O, "")
#define CONTRATO_webservice_carga_PracaValePedagio2(P)      \
    P(soap::Opt<std::int32_t>, CodigoPraca, O, "")          \
    P(soap::Opt<std::int32_t>, ConcessionariaCodigo, O, "") \
    P(soap::Opt<std::string>, ConcessionariaNome, N, "")    \
    P(soap::Opt<std::string>, NomePraca, N, "")             \
    P(soap::Opt<std::string>, NomeRodovia, N, "")           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")
#define CONTRATO_webservice_carga_DadosTransporte2(P)                                 \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista")     \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                     \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Reboque1, N, "")        \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Reboque2, N, "")        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_webservice_carga_AjusteDatasPedido2(P)   \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "") \
    P(soap::Opt<std::string>, DataValidade, N, "")        \
    P(soap::Opt<std::int32_t>, ProtocoloPedido, O, "")
#define CONTRATO_webservice_carga_DadosTransporteMaritimo2(P)                \
    P(soap::Opt<std::string>, CodigoContratoFOB, N, "")                      \
    P(soap::Opt<std::string>, CodigoIdentificacaoCarga, N, "")               \
    P(soap::Opt<std::string>, CodigoNCM, N, "")                              \
    P(soap::Opt<std::string>, CodigoPortoCarregamentoTransbordo, N, "")      \
    P(soap::Opt<std::string>, CodigoPortoDestinoTransbordo, N, "")           \
    P(soap::Opt<std::string>, CodigoRota, N, "")                             \
    P(soap::Opt<std::string>, CodigoViagem, N, "")                           \
    P(soap::Opt<std::string>, DataBooking, N, "")                            \
    P(soap::Opt<std::string>, DataDepositoContainer, N, "")                  \
    P(soap::Opt<std::string>, DataETADestino, N, "")                         \
    P(soap::Opt<std::string>, DataETADestinoFinal, N, "")                    \
    P(soap::Opt<std::string>, DataETASegundaOrigem, N, "")                   \
    P(soap::Opt<std::string>, DataETASegundoDestino, N, "")                  \
    P(soap::Opt<std::string>, DataETATransbordo, N, "")                      \
    P(soap::Opt<std::string>, DataETSTransbordo, N, "")                      \
    P(soap::Opt<std::string>, DataRetiradaContainerDestino, N, "")           \
    P(soap::Opt<std::string>, DescricaoIdentificacaoCarga, N, "")            \
    P(soap::Opt<std::string>, DescricaoPortoCarregamentoTransbordo, N, "")   \
    P(soap::Opt<std::string>, DescricaoPortoDestinoTransbordo, N, "")        \
    P(soap::Opt<embarcador_enumeradores::FretePrepaid>, FretePrepaid, O, "") \
    P(soap::Opt<std::string>, Halal, N, "")                                  \
    P(soap::Opt<std::string>, Incoterm, N, "")                               \
    P(soap::Opt<std::string>, MensagemTransbordo, N, "")                     \
    P(soap::Opt<std::string>, MetragemCarga, N, "")                          \
    P(soap::Opt<std::string>, NomeNavioTransbordo, N, "")                    \
    P(soap::Opt<std::string>, NumeroBL, N, "")                               \
    P(soap::Opt<std::string>, NumeroViagem, N, "")                           \
    P(soap::Opt<std::string>, NumeroViagemTransbordo, N, "")                 \
    P(soap::Opt<std::string>, SegundaDataDeadLineCarga, N, "")               \
    P(soap::Opt<std::string>, SegundaDataDeadLineDraf, N, "")                \
    P(soap::Opt<std::string>, TipoEnvio, N, "")                              \
    P(soap::Opt<std::string>, Transbordo, N, "")
#define CONTRATO_webservice_carga_BookingPortageRoutingInformation2(P) \
    P(std::int32_t, RoutingCode, Z, "")                                \
    P(std::int32_t, VoyageNo, Z, "")                                   \
    P(std::string, VesselName, N, "")                                  \
    P(std::string, PortOfoadingLocation, N, "")                        \
    P(std::unique_ptr<soap::TXSDateTime>, PortOfLoading, O, "")        \
    P(std::string, PortOfDischargLocation, N, "")                      \
    P(std::unique_ptr<soap::TXSDateTime>, PortOfDischarge, O, "")
#define CONTRATO_webservice_carga_BookingPortageFreight2(P)           \
    P(std::unique_ptr<soap::TXSDateTime>, BookingDate, O, "")         \
    P(std::int32_t, BookingNumber, Z, "")                             \
    P(std::string, Despachante, N, "")                                \
    P(std::string, PortOfLoading, N, "")                              \
    P(std::unique_ptr<soap::TXSDateTime>, PortOfLoadingETS, O, "")    \
    P(std::unique_ptr<soap::TXSDateTime>, PortOfDischargeETA, O, "")  \
    P(std::unique_ptr<soap::TXSDateTime>, RevisionOfDeparture, O, "") \
    P(std::unique_ptr<soap::TXSDateTime>, Departure, O, "")           \
    P(std::unique_ptr<soap::TXSDateTime>, RevisionArrival, O, "")     \
    P(std::unique_ptr<soap::TXSDateTime>, FinalArrival, O, "")        \
    P(std::unique_ptr<soap::TXSDateTime>, GateOutDestination, O, "")  \
    P(std::string, ShippingLineSCACCode, N, "")                       \
    P(std::string, OceanBLNo, N, "")                                  \
    P(std::string, VoyageNo, N, "")                                   \
    P(std::string, VesselName, N, "")                                 \
    P(std::int32_t, ShipmentMovement, Z, "")                          \
    P(std::unique_ptr<soap::TXSDateTime>, CargoDeadline, O, "")       \
    P(std::unique_ptr<soap::TXSDateTime>, DraftDeadline, O, "")
#define CONTRATO_webservice_carga_RetornoBooking2(P)      \
    P(soap::Opt<std::int32_t>, CodigoMensagem, O, "")     \
    P(soap::Opt<std::string>, Mensagem, N, "")            \
    P(soap::Opt<std::string>, ProtocoloReferencia, N, "") \
    P(soap::Opt<bool>, Status, O, "")
#define CONTRATO_webservice_carga_CargaCancelamento4(P)                                                \
    P(soap::Opt<std::string>, DataCancelamento, N, "")                                                 \
    P(soap::Opt<std::string>, MotivoCancelamento, N, "")                                               \
    P(soap::Opt<std::string>, MotivoRejeicaoCancelamento, N, "")                                       \
    P(soap::Opt<embarcador_enumeradores::RetornoSolicitacaoCancelamento>, SituacaoCancelamento, O, "") \
    P(soap::Opt<std::string>, UsuarioERP, N, "")                                                       \
    P(soap::Opt<std::string>, UsuarioMultisoftware, N, "")
#define CONTRATO_webservice_pedido_RetornoAlteracaoPedido2(P)    \
    P(soap::Opt<std::string>, MotivoRejeicao, N, "")             \
    P(soap::Opt<std::int32_t>, ProtocoloIntegracaoPedido, O, "") \
    P(soap::Opt<embarcador_enumeradores::SituacaoAlteracaoPedido>, Situacao, O, "")
#define CONTRATO_embarcador_documentos_Documentacao2(P)                                                      \
    P(soap::Opt<std::string>, CPFOperadorCarga, N, "")                                                       \
    P(soap::Opt<bool>, CargaIMO, O, "")                                                                      \
    P(soap::Opt<std::string>, DataGeracao, N, "")                                                            \
    P(soap::Opt<std::string>, EmailOperadorCarga, N, "")                                                     \
    P(soap::Opt<std::string>, EmailOperadorTrakingDocumentacao, N, "")                                       \
    P(soap::Opt<std::string>, NomeOperadorCarga, N, "")                                                      \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoDestino, N, "")                             \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoOrigem, N, "")                              \
    P(soap::Opt<std::int64_t>, Protocolo, O, "")                                                             \
    P(soap::Opt<embarcador_enumeradores::SituacaoTrackingDocumentacao>, SituacaoTrackingDocumentacao, O, "") \
    P(soap::Opt<embarcador_enumeradores::TipoIMO>, TipoIMO, O, "")                                           \
    P(soap::Opt<embarcador_enumeradores::TipoTrackingDocumentacao>, TipoTrackingDocumentacao, O, "")         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")
// Parties (people, companies) and places.
#define CONTRATO_embarcador_pessoas_Pessoa2(P)                                                                \
    P(soap::Opt<bool>, AdicionarComoOutroEndereco, O, "")                                                     \
    P(soap::Opt<bool>, AtualizarEnderecoPessoa, O, "")                                                        \
    P(soap::Opt<std::string>, CNAE, N, "")                                                                    \
    P(soap::Opt<std::string>, CPFCNPJ, N, "")                                                                 \
    P(soap::Opt<bool>, Cliente, O, "")                                                                        \
    P(soap::Opt<bool>, ClienteExterior, O, "")                                                                \
    P(soap::Opt<std::string>, Codigo, N, "")                                                                  \
    P(soap::Opt<std::int32_t>, CodigoAtividade, O, "")                                                        \
    P(soap::Opt<std::string>, CodigoCategoria, N, "")                                                         \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")                                                         \
    P(soap::Opt<std::string>, CodigoDocumentoFornecedor, N, "")                                               \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                                        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::DadosBancarios2>>, DadosBancarios, N, "")                 \
    P(soap::Opt<std::string>, Email, N, "")                                                                   \
    P(soap::Opt<std::string>, EmailFatura, N, "")                                                             \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Endereco, N, "")                          \
    P(soap::Opt<bool>, ExigeAgendamento, N, "")                                                               \
    P(soap::Opt<bool>, ExigirNumeroControleCliente, O, "")                                                    \
    P(soap::Opt<bool>, ExigirNumeroNumeroReferenciaCliente, O, "")                                            \
    P(soap::Opt<bool>, Fornecedor, O, "")                                                                     \
    P(soap::Opt<bool>, GerarCIOT, N, "")                                                                      \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::GrupoPessoa2>>, GrupoPessoa, N, "")                       \
    P(soap::Opt<std::string>, IM, N, "")                                                                      \
    P(soap::Opt<bool>, InativarCliente, O, "")                                                                \
    P(soap::Opt<embarcador_enumeradores::IndicadorIE>, IndicadorIE, N, "")                                    \
    P(soap::Opt<std::unique_ptr<webservice::MesoRegiao2>>, MesoRegiao, N, "")                                 \
    P(soap::Opt<bool>, NaoEObrigatorioInformarNfeNaColeta, N, "")                                             \
    P(soap::Opt<bool>, NaoEnviarParaDocsys, O, "")                                                            \
    P(soap::Opt<bool>, NaoExigePreenchimentoDeChecklistEntrega, N, "")                                        \
    P(soap::Opt<std::string>, NomeFantasia, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroCUITRUIT, N, "")                                                          \
    P(soap::Opt<std::string>, NumeroCartaoCIOT, N, "")                                                        \
    P(soap::Opt<std::string>, Observacao, N, "")                                                              \
    P(soap::Opt<embarcador_enumeradores::ParametroRateioFormula>, ParametroRateioFormulaExclusivo, O, "")     \
    P(soap::Opt<std::string>, RGIE, N, "")                                                                    \
    P(soap::Opt<std::string>, RNTRC, N, "")                                                                   \
    P(soap::Opt<std::int32_t>, RaioEmMetros, O, "")                                                           \
    P(soap::Opt<std::string>, RazaoSocial, N, "")                                                             \
    P(soap::Opt<embarcador_enumeradores::RegimeTributario>, RegimeTributario, O, "")                          \
    P(soap::Opt<embarcador_enumeradores::TipoEmissaoCTeDocumentos>, TipoEmissaoCTeDocumentosExclusivo, O, "") \
    P(soap::Opt<embarcador_enumeradores::TipoFavorecidoCIOT>, TipoFavorecidoCIOT, N, "")                      \
    P(soap::Opt<embarcador_enumeradores::TipoPagamentoCIOT>, TipoPagamentoCIOT, N, "")                        \
    P(soap::Opt<dominio_enumeradores::TipoPessoa>, TipoPessoa, O, "")
#define CONTRATO_embarcador_pessoas_Empresa3(P)                                               \
    P(soap::Opt<std::int32_t>, Atividade, O, "")                                              \
    P(soap::Opt<bool>, Ativo, N, "")                                                          \
    P(soap::Opt<std::string>, CNPJ, N, "")                                                    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Certificado2>>, Certificado, N, "")       \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")                                         \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::DadosBancarios2>>, DadosBancarios, N, "") \
    P(soap::Opt<std::string>, Emails, N, "")                                                  \
    P(soap::Opt<bool>, EmissaoDocumentosForaDoSistema, O, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Endereco, N, "")          \
    P(soap::Opt<std::string>, IE, N, "")                                                      \
    P(soap::Opt<std::string>, InscricaoMunicipal, N, "")                                      \
    P(soap::Opt<std::string>, InscricaoST, N, "")                                             \
    P(soap::Opt<bool>, LiberacaoParaPagamentoAutomatico, O, "")                               \
    P(soap::Opt<std::string>, NomeFantasia, N, "")                                            \
    P(soap::Opt<std::string>, RNTRC, N, "")                                                   \
    P(soap::Opt<std::string>, RazaoSocial, N, "")                                             \
    P(soap::Opt<embarcador_enumeradores::RegimeTributario>, RegimeTributario, O, "")          \
    P(soap::Opt<bool>, SimplesNacional, O, "")
#define CONTRATO_objetos_de_valor_Empresa4(P)                \
    P(soap::Opt<std::string>, ANTT, N, "")                   \
    P(soap::Opt<std::string>, Bairro, N, "")                 \
    P(soap::Opt<std::string>, CEP, N, "")                    \
    P(soap::Opt<std::string>, CNAE, N, "")                   \
    P(soap::Opt<std::string>, CNPJ, N, "")                   \
    P(soap::Opt<std::int32_t>, CodigoIBGECidade, O, "")      \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")       \
    P(soap::Opt<std::string>, Complemento, N, "")            \
    P(soap::Opt<std::string>, Contato, N, "")                \
    P(soap::Opt<std::string>, DataEmissaoANTT, N, "")        \
    P(soap::Opt<std::string>, DataFinalCertificado, N, "")   \
    P(soap::Opt<std::string>, DataInicialCertificado, N, "") \
    P(soap::Opt<std::string>, DataValidadeANTT, N, "")       \
    P(soap::Opt<std::string>, Email, N, "")                  \
    P(soap::Opt<std::string>, EmailAdministrativo, N, "")    \
    P(soap::Opt<std::string>, EmailContador, N, "")          \
    P(soap::Opt<std::string>, Endereco, N, "")               \
    P(soap::Opt<std::string>, Fax, N, "")                    \
    P(soap::Opt<std::string>, InscricaoEstadual, N, "")      \
    P(soap::Opt<std::string>, Inscricao_ST, N, "")           \
    P(soap::Opt<std::string>, NomeContador, N, "")           \
    P(soap::Opt<std::string>, NomeFantasia, N, "")           \
    P(soap::Opt<std::string>, Numero, N, "")                 \
    P(soap::Opt<bool>, OptanteSimplesNacional, N, "")        \
    P(soap::Opt<std::string>, RazaoSocial, N, "")            \
    P(soap::Opt<std::string>, Responsavel, N, "")            \
    P(soap::Opt<std::string>, SenhaCertificado, N, "")       \
    P(soap::Opt<std::string>, SerieCertificado, N, "")       \
    P(soap::Opt<std::string>, Status, N, "")                 \
    P(soap::Opt<bool>, StatusEmail, O, "")                   \
    P(soap::Opt<bool>, StatusEmailAdministrativo, O, "")     \
    P(soap::Opt<bool>, StatusEmailContador, O, "")           \
    P(soap::Opt<std::string>, Suframa, N, "")                \
    P(soap::Opt<std::string>, Telefone, N, "")               \
    P(soap::Opt<std::string>, TelefoneContador, N, "")       \
    P(soap::Opt<std::string>, TelefoneContato, N, "")        \
    P(soap::Opt<embarcador_enumeradores::TipoInclusaoPedagioBaseCalculoICMS>, TipoInclusaoPedagioBaseCalculoICMS, O, "")
#define CONTRATO_embarcador_pessoas_DadosBancarios2(P)                               \
    P(soap::Opt<std::string>, Agencia, N, "")                                        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Banco2>>, Banco, N, "")          \
    P(soap::Opt<std::string>, DigitoAgencia, N, "")                                  \
    P(soap::Opt<std::string>, NumeroConta, N, "")                                    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, PortadorConta, N, "") \
    P(soap::Opt<embarcador_enumeradores::TipoContaBanco>, TipoContaBanco, O, "")
#define CONTRATO_embarcador_filial_Filial4(P)                                        \
    P(soap::Opt<bool>, Ativo, O, "")                                                 \
    P(soap::Opt<std::string>, CNPJ, N, "")                                           \
    P(soap::Opt<std::int32_t>, CodigoAtividade, O, "")                               \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                               \
    P(soap::Opt<std::string>, Descricao, N, "")                                      \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Endereco, N, "") \
    P(soap::Opt<embarcador_enumeradores::TipoFilial>, TipoFilial, O, "")
#define CONTRATO_objetos_de_valor_Filial3(P)       \
    P(soap::Opt<std::string>, CNPJ, N, "")         \
    P(soap::Opt<std::int32_t>, Codigo, O, "")      \
    P(soap::Opt<std::string>, NomeFantasia, N, "") \
    P(soap::Opt<std::string>, RazaoSocial, N, "")
#define CONTRATO_objetos_de_valor_Motorista5(P) \
    P(soap::Opt<bool>, Ativo, O, "")            \
    P(soap::Opt<std::string>, CPF, N, "")       \
    P(soap::Opt<std::int32_t>, Codigo, O, "")   \
    P(soap::Opt<bool>, Excluir, O, "")          \
    P(soap::Opt<std::string>, Nome, N, "")
#define CONTRATO_embarcador_localidade_Endereco2(P)                                                                \
    P(soap::Opt<std::string>, Bairro, N, "")                                                                       \
    P(soap::Opt<std::string>, CEP, N, "")                                                                          \
    P(soap::Opt<std::string>, CEPSemFormato, N, "")                                                                \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, Cidade, N, "")                                    \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                                             \
    P(soap::Opt<std::string>, CodigoTelefonicoPais, N, "")                                                         \
    P(soap::Opt<std::string>, Complemento, N, "")                                                                  \
    P(soap::Opt<std::string>, DDDTelefone, N, "")                                                                  \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::EnderecoDadosComplementares2>>, DadosComplementares, N, "") \
    P(soap::Opt<std::string>, EnderecoConcatenado, N, "")                                                          \
    P(soap::Opt<std::string>, InscricaoEstadual, N, "")                                                            \
    P(soap::Opt<std::string>, Latitude, N, "")                                                                     \
    P(soap::Opt<std::string>, Logradouro, N, "")                                                                   \
    P(soap::Opt<std::string>, Longitude, N, "")                                                                    \
    P(soap::Opt<std::string>, Numero, N, "")                                                                       \
    P(soap::Opt<std::string>, Telefone, N, "")                                                                     \
    P(soap::Opt<std::string>, Telefone2, N, "")                                                                    \
    P(soap::Opt<std::string>, UF, N, "")
#define CONTRATO_embarcador_localidade_EnderecoDadosComplementares2(P) \
    P(soap::Opt<std::string>, Bairro, N, "")                           \
    P(soap::Opt<std::string>, Complemento, N, "")                      \
    P(soap::Opt<std::string>, Endereco, N, "")                         \
    P(soap::Opt<std::string>, NumeroLote, N, "")
#define CONTRATO_objetos_de_valor_Localidade2(P)                                 \
    P(soap::Opt<bool>, Atualizar, O, "")                                         \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                    \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")                            \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                           \
    P(soap::Opt<std::string>, Descricao, N, "")                                  \
    P(soap::Opt<std::int32_t>, IBGE, O, "")                                      \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Pais2>>, Pais, N, "")     \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Regiao2>>, Regiao, N, "") \
    P(soap::Opt<std::string>, SiglaUF, N, "")
#define CONTRATO_embarcador_localidade_Regiao2(P)                    \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")               \
    P(soap::Opt<std::string>, CodigoIntegracaoLocalidadePolo, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")                      \
    P(soap::Opt<std::int32_t>, IBGELocalidadePolo, O, "")
#define CONTRATO_embarcador_localidade_Pais2(P)   \
    P(soap::Opt<std::int32_t>, CodigoPais, O, "") \
    P(soap::Opt<std::string>, NomePais, N, "")    \
    P(soap::Opt<std::string>, SiglaPais, N, "")
#define CONTRATO_embarcador_logistica_Fronteira2(P)                                            \
    P(soap::Opt<std::string>, CodigoFronteiraEmbarcador, N, "")                                \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                         \
    P(soap::Opt<std::string>, Descricao, N, "")                                                \
    P(soap::Opt<std::unique_ptr<embarcador_logistica::Fronteira2>>, FronteiraOutroLado, N, "") \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, Localidade, N, "")
#define CONTRATO_objetos_de_valor_Cliente2(P)                                                \
    P(soap::Opt<std::string>, Area, N, "")                                                   \
    P(soap::Opt<std::string>, Bairro, N, "")                                                 \
    P(soap::Opt<std::string>, CEP, N, "")                                                    \
    P(soap::Opt<std::string>, CPFCNPJ, N, "")                                                \
    P(soap::Opt<std::string>, Cidade, N, "")                                                 \
    P(soap::Opt<arrays::ArrayOfanyType>, Cidades, N, "anyType")                              \
    P(soap::Opt<std::string>, ClassificacaoPessoaCor, N, "")                                 \
    P(soap::Opt<double>, Codigo, O, "")                                                      \
    P(soap::Opt<std::int32_t>, CodigoAtividade, O, "")                                       \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                       \
    P(soap::Opt<std::int32_t>, CodigoPais, O, "")                                            \
    P(soap::Opt<std::string>, Complemento, N, "")                                            \
    P(soap::Opt<std::string>, DataCadastro, N, "")                                           \
    P(soap::Opt<std::string>, DescricaoAtividade, N, "")                                     \
    P(soap::Opt<std::string>, DescricaoPais, N, "")                                          \
    P(soap::Opt<std::string>, Emails, N, "")                                                 \
    P(soap::Opt<std::string>, EmailsContador, N, "")                                         \
    P(soap::Opt<std::string>, EmailsContato, N, "")                                          \
    P(soap::Opt<std::string>, EmailsTransportador, N, "")                                    \
    P(soap::Opt<std::string>, Endereco, N, "")                                               \
    P(soap::Opt<bool>, Exportacao, O, "")                                                    \
    P(soap::Opt<std::string>, IM, N, "")                                                     \
    P(soap::Opt<std::string>, InscricaoSuframa, N, "")                                       \
    P(soap::Opt<double>, Latitude, O, "")                                                    \
    P(soap::Opt<std::int32_t>, Localidade, O, "")                                            \
    P(soap::Opt<double>, Longitude, O, "")                                                   \
    P(soap::Opt<std::string>, Nome, N, "")                                                   \
    P(soap::Opt<std::string>, NomeFantasia, N, "")                                           \
    P(soap::Opt<std::string>, Numero, N, "")                                                 \
    P(soap::Opt<std::string>, NumeroDocumentoExportacao, N, "")                              \
    P(soap::Opt<bool>, PontoTransbordo, O, "")                                               \
    P(soap::Opt<std::string>, RGIE, N, "")                                                   \
    P(soap::Opt<std::int32_t>, Raio, O, "")                                                  \
    P(soap::Opt<std::string>, RazaoSocial, N, "")                                            \
    P(soap::Opt<bool>, SalvarEndereco, O, "")                                                \
    P(soap::Opt<std::string>, SiglaPais, N, "")                                              \
    P(soap::Opt<bool>, StatusEmails, O, "")                                                  \
    P(soap::Opt<bool>, StatusEmailsContador, O, "")                                          \
    P(soap::Opt<bool>, StatusEmailsContato, O, "")                                           \
    P(soap::Opt<bool>, StatusEmailsTransportador, O, "")                                     \
    P(soap::Opt<embarcador_logistica::ArrayOfSubareaCliente>, Subareas, N, "SubareaCliente") \
    P(soap::Opt<std::string>, Telefone1, N, "")                                              \
    P(soap::Opt<std::string>, Telefone2, N, "")                                              \
    P(soap::Opt<std::string>, Tipo, N, "")                                                   \
    P(soap::Opt<embarcador_enumeradores::TipoArea>, TipoArea, O, "")                         \
    P(soap::Opt<std::string>, UF, N, "")
#define CONTRATO_embarcador_logistica_SubareaCliente2(P) \
    P(soap::Opt<std::string>, Area, N, "")               \
    P(soap::Opt<std::int32_t>, Codigo, O, "")            \
    P(soap::Opt<double>, CodigoCliente, O, "")           \
    P(soap::Opt<std::string>, Descricao, N, "")          \
    P(soap::Opt<embarcador_enumeradores::TipoTipoSubareaCliente>, TipoSubarea, O, "")
// Invoices and transport documents.
#define CONTRATO_embarcador_nfe_NotaFiscal5(P)                                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaICMS, O, "")                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, BaseCalculoICMS, O, "")                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, BaseCalculoST, O, "")                           \
    P(soap::Opt<std::string>, CFOPPredominante, N, "")                                              \
    P(soap::Opt<std::unique_ptr<embarcador_nfe::Canhoto2>>, Canhoto, N, "")                         \
    P(soap::Opt<std::string>, Chave, N, "")                                                         \
    P(soap::Opt<std::string>, ChaveCTe, N, "")                                                      \
    P(soap::Opt<embarcador_enumeradores::ClassificacaoNFe>, ClassificacaoNFe, N, "")                \
    P(soap::Opt<std::string>, CodigoIntegracaoCliente, N, "")                                       \
    P(soap::Opt<std::string>, CodigoProduto, N, "")                                                 \
    P(soap::Opt<std::unique_ptr<embarcador_nfe::NotaFiscalContabilizacao2>>, Contabilizacao, N, "") \
    P(soap::Opt<embarcador_carga::ArrayOfContainer>, Containeres, N, "Container")                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Cubagem, O, "")                                 \
    P(soap::Opt<std::string>, DataEmissao, N, "")                                                   \
    P(soap::Opt<std::string>, DataEmissaoDT, N, "")                                                 \
    P(soap::Opt<std::string>, DataHoraCriacaoEmbrcador, N, "")                                      \
    P(soap::Opt<std::string>, DataPrevisao, N, "")                                                  \
    P(soap::Opt<std::string>, DescricaoMercadoria, N, "")                                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "")                 \
    P(soap::Opt<bool>, DocumentoRecebidoViaNOTFIS, O, "")                                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Emitente, N, "")                     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Expedidor, N, "")                    \
    P(soap::Opt<std::string>, GrauRisco, N, "")                                                     \
    P(soap::Opt<std::string>, IBGEInicioPrestacao, N, "")                                           \
    P(soap::Opt<std::string>, InformacoesComplementares, N, "")                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, KMRota, O, "")                                  \
    P(soap::Opt<std::string>, MasterBL, N, "")                                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, MetroCubico, O, "")                             \
    P(soap::Opt<embarcador_enumeradores::ModalidadePagamentoFrete>, ModalidadeFrete, O, "")         \
    P(soap::Opt<std::string>, Modelo, N, "")                                                        \
    P(soap::Opt<std::string>, ModeloVeicular, N, "")                                                \
    P(soap::Opt<std::string>, NCMPredominante, N, "")                                               \
    P(soap::Opt<std::string>, NaturezaOP, N, "")                                                    \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                                       \
    P(soap::Opt<std::string>, NumeroCanhoto, N, "")                                                 \
    P(soap::Opt<std::string>, NumeroCarregamento, N, "")                                            \
    P(soap::Opt<std::string>, NumeroControleCliente, N, "")                                         \
    P(soap::Opt<std::string>, NumeroDT, N, "")                                                      \
    P(soap::Opt<std::string>, NumeroDocumentoEmbarcador, N, "")                                     \
    P(soap::Opt<std::string>, NumeroOutroDocumento, N, "")                                          \
    P(soap::Opt<std::string>, NumeroPedido, N, "")                                                  \
    P(soap::Opt<std::string>, NumeroReferenciaEDI, N, "")                                           \
    P(soap::Opt<std::string>, NumeroRomaneio, N, "")                                                \
    P(soap::Opt<std::string>, NumeroSolicitacao, N, "")                                             \
    P(soap::Opt<std::string>, NumeroTransporte, N, "")                                              \
    P(soap::Opt<std::string>, ObsPlaca, N, "")                                                      \
    P(soap::Opt<std::string>, ObsTransporte, N, "")                                                 \
    P(soap::Opt<std::string>, Observacao, N, "")                                                    \
    P(soap::Opt<std::string>, PINSuframa, N, "")                                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoAferido, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoBruto, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquido, O, "")                             \
    P(soap::Opt<std::string>, PesoMiligrama, N, "")                                                 \
    P(soap::Opt<embarcador_pedido::ArrayOfProduto>, Produtos, N, "Produto")                         \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadePallets, O, "")                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")                    \
    P(soap::Opt<std::string>, Rota, N, "")                                                          \
    P(soap::Opt<std::string>, Serie, N, "")                                                         \
    P(soap::Opt<embarcador_enumeradores::SituacaoNFeSefaz>, SituacaoNFeSefaz, O, "")                \
    P(soap::Opt<std::string>, SubRota, N, "")                                                       \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>>, TipoCarga, N, "")         \
    P(soap::Opt<std::string>, TipoDeCarga, N, "")                                                   \
    P(soap::Opt<std::string>, TipoDocumento, N, "")                                                 \
    P(soap::Opt<std::string>, TipoOperacao, N, "")                                                  \
    P(soap::Opt<embarcador_enumeradores::TipoOperacaoNotaFiscal>, TipoOperacaoNotaFiscal, O, "")    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Tomador, N, "")                      \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "")               \
    P(soap::Opt<std::string>, Ultimos7DigitosNumeroPedido, N, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorCOFINS, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorComponenteAdValorem, O, "")                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorComponenteAdicionalEntrega, O, "")         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorComponenteDescarga, O, "")                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorComponenteFreteCrossDocking, O, "")        \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorComponentePedagio, O, "")                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorDesconto, O, "")                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFrete, O, "")                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteLiquido, O, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorICMS, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIPI, O, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorImpostoImportacao, O, "")                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorOutros, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorPIS, O, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorST, O, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorSeguro, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalProdutos, O, "")                      \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")                       \
    P(soap::Opt<embarcador_nfe::ArrayOfVolume>, Volumes, N, "Volume")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, VolumesTotal, O, "")
#define CONTRATO_embarcador_nfe_Canhoto2(P)                                                                  \
    P(soap::Opt<std::string>, ChaveAcesso, N, "")                                                            \
    P(soap::Opt<std::string>, DataEntregaNota, N, "")                                                        \
    P(soap::Opt<std::string>, DataEnvioCanhoto, N, "")                                                       \
    P(soap::Opt<std::string>, ImagemCanhotoBase64, N, "")                                                    \
    P(soap::Opt<std::string>, Latitude, N, "")                                                               \
    P(soap::Opt<std::string>, Longitude, N, "")                                                              \
    P(soap::Opt<std::string>, NomeImagemCanhoto, N, "")                                                      \
    P(soap::Opt<std::string>, Observacao, N, "")                                                             \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                                             \
    P(soap::Opt<embarcador_enumeradores::SituacaoCanhoto>, SituacaoCanhoto, O, "")                           \
    P(soap::Opt<embarcador_enumeradores::SituacaoDigitalizacaoCanhoto>, SituacaoDigitalizacaoCanhoto, O, "") \
    P(soap::Opt<embarcador_enumeradores::TipoCanhoto>, TipoCanhoto, O, "")
#define CONTRATO_embarcador_cte_CTe3(P)                                                                      \
    P(soap::Opt<std::int32_t>, CFOP, O, "")                                                                  \
    P(soap::Opt<std::unique_ptr<embarcador_cte::CTeAnulacao2>>, CTeAnulacao, N, "")                          \
    P(soap::Opt<std::unique_ptr<embarcador_cte::CTeComplementar2>>, CTeComplementar, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_cte::CTeSubstituicao2>>, CTeSubstituicao, N, "")                  \
    P(soap::Opt<std::string>, Chave, N, "")                                                                  \
    P(soap::Opt<std::string>, ChaveCTEReferenciado, N, "")                                                   \
    P(soap::Opt<std::string>, ChaveCTeComplementado, N, "")                                                  \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                                                \
    P(soap::Opt<std::int32_t>, CodigoDuplicado, O, "")                                                       \
    P(soap::Opt<embarcador_cte::ArrayOfModalAquaviarioContainer>, Containers, N, "ModalAquaviarioContainer") \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataCancelamento, N, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "")                          \
    P(soap::Opt<std::string>, DetalhesRetira, N, "")                                                         \
    P(soap::Opt<embarcador_cte::ArrayOfDocumentoAnterior>, DocumentosAnteriores, N, "DocumentoAnterior")     \
    P(soap::Opt<embarcador_cte::ArrayOfDocumentoAnteriorPapel>, DocumentosAnterioresDePapel, N,              \
      "DocumentoAnteriorPapel")                                                                              \
    P(soap::Opt<std::unique_ptr<embarcador_cte::Duplicata2>>, Duplicata, N, "")                              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Emitente, N, "")                             \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Expedidor, N, "")                             \
    P(soap::Opt<dominio_enumeradores::OpcaoSimNao>, IndicadorGlobalizado, O, "")                             \
    P(soap::Opt<embarcador_enumeradores::IndicadorIE>, IndicadorIETomador, N, "")                            \
    P(soap::Opt<std::string>, InformacaoAdicionalContribuinte, N, "")                                        \
    P(soap::Opt<std::string>, InformacaoAdicionalFisco, N, "")                                               \
    P(soap::Opt<std::unique_ptr<embarcador_cte::InformacaoCarga2>>, InformacaoCarga, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_cte::InformacaoModal2>>, InformacaoModal, N, "")                  \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, LocalidadeFimPrestacao, N, "")              \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, LocalidadeInicioPrestacao, N, "")           \
    P(soap::Opt<std::string>, MensagemRetornoSefaz, N, "")                                                   \
    P(soap::Opt<std::unique_ptr<embarcador_cte::ModalAereo2>>, ModalAereo, N, "")                            \
    P(soap::Opt<std::unique_ptr<embarcador_cte::ModalAquaviario2>>, ModalAquaviario, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_cte::ModalDutoviario2>>, ModalDutoviario, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_cte::ModalFerroviario2>>, ModalFerroviario, N, "")                \
    P(soap::Opt<std::unique_ptr<embarcador_cte::ModalMultimodal2>>, ModalMultimodal, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_cte::ModalRodoviario2>>, ModalRodoviario, N, "")                  \
    P(soap::Opt<embarcador_cte::ArrayOfNFe>, NFEs, N, "NFe")                                                 \
    P(soap::Opt<std::string>, NaturezaOP, N, "")                                                             \
    P(soap::Opt<embarcador_cte::ArrayOfNotaFiscal3>, NotasFiscais, N, "NotaFiscal")                          \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                                                \
    P(soap::Opt<std::string>, NumeroPedido, N, "")                                                           \
    P(soap::Opt<std::string>, NumeroRomaneio, N, "")                                                         \
    P(soap::Opt<std::string>, NumeroViagem, N, "")                                                           \
    P(soap::Opt<embarcador_cte::ArrayOfObservacao>, ObservacoesContribuinte, N, "Observacao")                \
    P(soap::Opt<embarcador_cte::ArrayOfObservacao>, ObservacoesFisco, N, "Observacao")                       \
    P(soap::Opt<std::unique_ptr<embarcador_cte::Observacao3>>, ObservacoesGeral, N, "")                      \
    P(soap::Opt<embarcador_cte::ArrayOfOutroDocumento>, OutrosDocumentos, N, "OutroDocumento")               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoTotal, O, "")                                        \
    P(soap::Opt<embarcador_cte::ArrayOfProdutoPerigoso>, ProdutosPerigosos, N, "ProdutoPerigoso")            \
    P(soap::Opt<std::string>, Protocolo, N, "")                                                              \
    P(soap::Opt<std::string>, ProtocoloCancelamentoInutilizacao, N, "")                                      \
    P(soap::Opt<embarcador_cte::ArrayOfQuantidadeCarga>, QuantidadesCarga, N, "QuantidadeCarga")             \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")                             \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Remetente, N, "")                             \
    P(soap::Opt<bool>, Retira, O, "")                                                                        \
    P(soap::Opt<embarcador_cte::ArrayOfSeguro>, Seguros, N, "Seguro")                                        \
    P(soap::Opt<std::string>, Serie, N, "")                                                                  \
    P(soap::Opt<embarcador_enumeradores::SituacaoCTeSefaz>, SituacaoCTeSefaz, O, "")                         \
    P(soap::Opt<dominio_enumeradores::TipoAmbiente>, TipoAmbiente, O, "")                                    \
    P(soap::Opt<dominio_enumeradores::TipoCTE>, TipoCTE, O, "")                                              \
    P(soap::Opt<dominio_enumeradores::TipoImpressao>, TipoImpressao, O, "")                                  \
    P(soap::Opt<embarcador_enumeradores::TipoModal>, TipoModal, O, "")                                       \
    P(soap::Opt<dominio_enumeradores::TipoPagamento>, TipoPagamento, O, "")                                  \
    P(soap::Opt<dominio_enumeradores::TipoServico>, TipoServico, O, "")                                      \
    P(soap::Opt<dominio_enumeradores::TipoTomador>, TipoTomador, O, "")                                      \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Tomador, N, "")                               \
    P(soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>>, ValorFrete, N, "")                          \
    P(soap::Opt<std::string>, Versao, N, "")                                                                 \
    P(soap::Opt<std::string>, Xml, N, "")
#define CONTRATO_embarcador_cte_CTeAnulacao2(P)       \
    P(soap::Opt<std::string>, ChaveCTeAnulado, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataAnulacao, O, "")
#define CONTRATO_embarcador_cte_CTeComplementar2(P) P(soap::Opt<std::string>, ChaveCTeComplementado, N, "")
#define CONTRATO_embarcador_cte_CTeSubstituicao2(P)                          \
    P(soap::Opt<std::string>, Chave, N, "")                                  \
    P(soap::Opt<std::string>, ChaveCTeSubstituido, N, "")                    \
    P(soap::Opt<dominio_enumeradores::OpcaoSimNao>, ContribuinteICMS, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")     \
    P(soap::Opt<double>, Emitente, O, "")                                    \
    P(soap::Opt<std::int32_t>, ModeloDocumentoFiscal, O, "")                 \
    P(soap::Opt<std::string>, Numero, N, "")                                 \
    P(soap::Opt<std::string>, Serie, N, "")                                  \
    P(soap::Opt<std::string>, Subserie, N, "")                               \
    P(soap::Opt<dominio_enumeradores::TipoDocumentoAnulacao>, Tipo, O, "")   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")
#define CONTRATO_embarcador_cte_Duplicata2(P)                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataDuplicata, O, "") \
    P(soap::Opt<std::int32_t>, Parcela, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorDuplicata, O, "")
#define CONTRATO_embarcador_cte_InformacaoCarga2(P)                               \
    P(soap::Opt<std::string>, CaracteristicaServico, N, "")                       \
    P(soap::Opt<std::string>, CaracteristicaTransporte, N, "")                    \
    P(soap::Opt<std::string>, Container, N, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEntregaContainer, O, "") \
    P(soap::Opt<std::string>, NumeroLacreContainer, N, "")                        \
    P(soap::Opt<std::string>, OutrasCaracteristicas, N, "")                       \
    P(soap::Opt<std::string>, ProdutoPredominante, N, "")                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorCargaAverbacao, O, "")   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalCarga, O, "")
#define CONTRATO_embarcador_cte_InformacaoModal2(P)                                   \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoDestino, N, "")                  \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoOrigem, N, "")                   \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoPassagemCinco, N, "")            \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoPassagemDois, N, "")             \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoPassagemQuatro, N, "")           \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoPassagemTres, N, "")             \
    P(soap::Opt<std::string>, CodigoDocumentacaoPortoPassagemUm, N, "")               \
    P(soap::Opt<std::string>, CodigoDocumentacaoTerminalDestino, N, "")               \
    P(soap::Opt<std::string>, CodigoDocumentacaoTerminalOrigem, N, "")                \
    P(soap::Opt<std::string>, DescricaoCarrier, N, "")                                \
    P(soap::Opt<std::string>, DescricaoViagem, N, "")                                 \
    P(soap::Opt<std::string>, NumeroBooking, N, "")                                   \
    P(soap::Opt<std::string>, NumeroControle, N, "")                                  \
    P(soap::Opt<bool>, OcorreuSinistroAvaria, O, "")                                  \
    P(soap::Opt<std::int32_t>, PortoDestino, O, "")                                   \
    P(soap::Opt<std::int32_t>, PortoOrigem, O, "")                                    \
    P(soap::Opt<std::int32_t>, PortoPassagemCinco, O, "")                             \
    P(soap::Opt<std::int32_t>, PortoPassagemDois, O, "")                              \
    P(soap::Opt<std::int32_t>, PortoPassagemQuatro, O, "")                            \
    P(soap::Opt<std::int32_t>, PortoPassagemTres, O, "")                              \
    P(soap::Opt<std::int32_t>, PortoPassagemUm, O, "")                                \
    P(soap::Opt<std::int32_t>, TerminalDestino, O, "")                                \
    P(soap::Opt<std::int32_t>, TerminalOrigem, O, "")                                 \
    P(soap::Opt<dominio_enumeradores::TipoPropostaFeeder>, TipoPropostaFeeder, O, "") \
    P(soap::Opt<std::int32_t>, Viagem, O, "")
#define CONTRATO_embarcador_cte_ModalRodoviario2(P)                               \
    P(soap::Opt<std::string>, CIOT, N, "")                                        \
    P(soap::Opt<std::string>, DataEntrega, N, "")                                 \
    P(soap::Opt<bool>, Lotacao, O, "")                                            \
    P(soap::Opt<objetos_de_valor::ArrayOfMotorista3>, Motoristas, N, "Motorista") \
    P(soap::Opt<std::string>, RNTRC, N, "")                                       \
    P(soap::Opt<embarcador_frota::ArrayOfVeiculo2>, Veiculos, N, "Veiculo")
#define CONTRATO_embarcador_cte_ModalAquaviarioContainer2(P)                              \
    P(soap::Opt<std::int32_t>, Container, O, "")                                          \
    P(soap::Opt<embarcador_cte::ArrayOfModalAquaviarioContainerDocumento>, Documentos, N, \
      "ModalAquaviarioContainerDocumento")                                                \
    P(soap::Opt<std::string>, Lacre1, N, "")                                              \
    P(soap::Opt<std::string>, Lacre2, N, "")                                              \
    P(soap::Opt<std::string>, Lacre3, N, "")                                              \
    P(soap::Opt<std::string>, NumeroContainer, N, "")
#define CONTRATO_embarcador_cte_ModalAquaviarioContainerDocumento2(P)          \
    P(soap::Opt<std::string>, Chave, N, "")                                    \
    P(soap::Opt<std::string>, Numero, N, "")                                   \
    P(soap::Opt<std::string>, Serie, N, "")                                    \
    P(soap::Opt<dominio_enumeradores::TipoDocumentoCTe>, TipoDocumento, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, UnidadeMedidaRateada, O, "")
#define CONTRATO_embarcador_cte_ModalDutoviario2(P)                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataFimPrestacaoServico, N, "")    \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataInicioPrestacaoServico, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTarifa, N, "")
#define CONTRATO_embarcador_cte_Observacao3(P) \
    P(soap::Opt<std::string>, Campo, N, "")    \
    P(soap::Opt<std::string>, Texto, N, "")
// Orders, freight and port logistics.
#define CONTRATO_webservice_carga_Protocolos4(P)                                    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "") \
    P(soap::Opt<std::string>, ParametroIdentificacaoCliente, N, "")                 \
    P(soap::Opt<std::string>, RastreamentoPedido, N, "")                            \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Remetente, N, "")    \
    P(soap::Opt<std::int32_t>, protocoloIntegracaoCarga, O, "")                     \
    P(soap::Opt<std::int32_t>, protocoloIntegracaoPedido, O, "")
#define CONTRATO_webservice_carga_Pedido7(P)                                                          \
    P(soap::Opt<arrays::ArrayOfstring>, CNPJsDestinatariosNaoAutorizados, N, "string")                \
    P(soap::Opt<bool>, CargaRefrigeradaPrecisaEnergia, O, "")                                         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::CentroCusto2>>, CentroCusto, N, "")                 \
    P(soap::Opt<std::int32_t>, CodigoBooking, O, "")                                                  \
    P(soap::Opt<std::int32_t>, CodigoOrdemServico, O, "")                                             \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Container2>>, Container, N, "")                     \
    P(soap::Opt<bool>, ContainerADefinir, O, "")                                                      \
    P(soap::Opt<bool>, ContemCargaPerigosa, O, "")                                                    \
    P(soap::Opt<bool>, ContemCargaRefrigerada, O, "")                                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, CubagemTotal, O, "")                              \
    P(soap::Opt<std::string>, DataFinalCarregamento, N, "")                                           \
    P(soap::Opt<std::string>, DataInicioCarregamento, N, "")                                          \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "")                                             \
    P(soap::Opt<std::string>, DescricaoCarrierNavioViagem, N, "")                                     \
    P(soap::Opt<std::string>, DescricaoTipoPropostaFeeder, N, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "")                   \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Destino, N, "")                   \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Embarcador, N, "")                     \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Empresa4>>, EmpresaResponsavel, N, "")              \
    P(soap::Opt<bool>, ExecaoCap, N, "")                                                              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Expedidor, N, "")                      \
    P(soap::Opt<dominio_enumeradores::FormaAverbacaoCTE>, FormaAverbacaoCTE, O, "")                   \
    P(soap::Opt<bool>, NecessitaAverbacao, O, "")                                                     \
    P(soap::Opt<webservice_carga::ArrayOfNotaFiscal>, NotasFiscais, N, "NotaFiscal")                  \
    P(soap::Opt<std::string>, NumeroBL, N, "")                                                        \
    P(soap::Opt<std::string>, NumeroBooking, N, "")                                                   \
    P(soap::Opt<std::string>, NumeroLacre1, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroLacre2, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroLacre3, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroOrdemServico, N, "")                                              \
    P(soap::Opt<std::string>, NumeroPedido, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroPedidoEmbarcador, N, "")                                          \
    P(soap::Opt<std::string>, Observacao, N, "")                                                      \
    P(soap::Opt<std::string>, ObservacaoLocalEntrega, N, "")                                          \
    P(soap::Opt<std::string>, ObservacaoProposta, N, "")                                              \
    P(soap::Opt<std::string>, Ordem, N, "")                                                           \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Origem, N, "")                    \
    P(soap::Opt<std::string>, PalletAgrupamento, N, "")                                               \
    P(soap::Opt<bool>, PedidoCancelado, O, "")                                                        \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualADValorem, O, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoBruto, O, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoDestino, N, "")                      \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoOrigem, N, "")                       \
    P(soap::Opt<bool>, PossuiCTe, O, "")                                                              \
    P(soap::Opt<bool>, PossuiNFS, O, "")                                                              \
    P(soap::Opt<bool>, PossuiNFSManual, O, "")                                                        \
    P(soap::Opt<embarcador_carga::ArrayOfCargaPedidoProduto>, Produtos, N, "CargaPedidoProduto")      \
    P(soap::Opt<embarcador_pedido::ArrayOfProduto>, ProdutosPedido, N, "Produto")                     \
    P(soap::Opt<std::unique_ptr<embarcador_carga::PropostaComercial2>>, PropostaComercial, N, "")     \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                                      \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ProvedorOS, N, "")                     \
    P(soap::Opt<std::int32_t>, QuantidadeConhecimentosTaxaDocumentacao, O, "")                        \
    P(soap::Opt<std::int32_t>, QuantidadeContainerBooking, O, "")                                     \
    P(soap::Opt<std::int32_t>, QuantidadeTipoContainerReserva, O, "")                                 \
    P(soap::Opt<std::int32_t>, QuantidadeVolumes, O, "")                                              \
    P(soap::Opt<bool>, RealizarCobrancaTaxaDocumentacao, O, "")                                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")                      \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Remetente, N, "")                      \
    P(soap::Opt<std::int32_t>, TaraContainer, O, "")                                                  \
    P(soap::Opt<std::string>, Temperatura, N, "")                                                     \
    P(soap::Opt<std::string>, TemperaturaObservacao, N, "")                                           \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalPortoDestino, N, "")      \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalPortoOrigem, N, "")       \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>>, TipoCargaEmbarcador, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoContainer2>>, TipoContainerReserva, N, "")      \
    P(soap::Opt<dominio_enumeradores::TipoDocumentoAverbacao>, TipoDocumentoAverbacao, O, "")         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>>, TipoOperacao, N, "")               \
    P(soap::Opt<dominio_enumeradores::TipoPagamento>, TipoPagamento, O, "")                           \
    P(soap::Opt<dominio_enumeradores::TipoPropostaFeeder>, TipoPropostaFeeder, O, "")                 \
    P(soap::Opt<embarcador_enumeradores::TipoEmissaoCTeDocumentos>, TipoRateio, O, "")                \
    P(soap::Opt<embarcador_enumeradores::TipoServicoCarga>, TipoServicoCarga, N, "")                  \
    P(soap::Opt<dominio_enumeradores::TipoTomador>, TipoTomador, O, "")                               \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Tomador, N, "")                        \
    P(soap::Opt<embarcador_carga::ArrayOfTransbordo>, Transbordo, N, "Transbordo")                    \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Empresa4>>, TransportadoraEmitente, N, "")          \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadoraEmitentePedido, N, "")  \
    P(soap::Opt<bool>, UsarOutroEnderecoDestino, O, "")                                               \
    P(soap::Opt<bool>, UsarOutroEnderecoOrigem, O, "")                                                \
    P(soap::Opt<bool>, ValidarNumeroContainer, O, "")                                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorDescarga, O, "")                             \
    P(soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>>, ValorFrete, N, "")                   \
    P(soap::Opt<bool>, ValorFreteCalculado, O, "")                                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorPedagio, O, "")                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTaxaDocumento, O, "")                        \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalPaletes, O, "")                         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")                           \
    P(soap::Opt<bool>, ViagemJaFoiFinalizada, O, "")                                                  \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, ViagemLongoCurso, N, "")
#define CONTRATO_embarcador_carga_CargaPedidoProduto2(P)                        \
    P(soap::Opt<std::string>, NumeroLotePedidoProdutoLote, N, "")               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoTotalEmbalagem, O, "")  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoUnitario, O, "")        \
    P(soap::Opt<std::string>, Produto, N, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Quantidade, O, "")          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadePlanejada, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorUnitario, O, "")
#define CONTRATO_embarcador_carga_PropostaComercial2(P) \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_CentroCusto2(P)      \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_Distribuicao2(P)                                                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>>, TipoOperacao, N, "")           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadorDistribuidor, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_webservice_carga_PostagemCorreios2(P)       \
    P(soap::Opt<std::string>, NumeroEtiqueta, N, "")         \
    P(soap::Opt<std::string>, NumeroPedidoEmbarcador, N, "") \
    P(soap::Opt<std::string>, PLP, N, "")
#define CONTRATO_embarcador_frete_FreteRota2(P)                                      \
    P(soap::Opt<std::string>, Codigo, N, "")                                         \
    P(soap::Opt<std::string>, DescricaoDestinos, N, "")                              \
    P(soap::Opt<std::string>, Destino, N, "")                                        \
    P(soap::Opt<std::string>, ModeloVeicularCarga, N, "")                            \
    P(soap::Opt<std::string>, Origem, N, "")                                         \
    P(soap::Opt<std::string>, Tabela, N, "")                                         \
    P(soap::Opt<std::string>, TipoCarga, N, "")                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFrete, O, "")               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteAPagar, O, "")         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteLeilao, O, "")         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteOperador, O, "")       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteTabelaFrete, O, "")    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorPedagio, O, "")             \
    P(soap::Opt<db::Variant>, rotaSemFrete, N, "")                                   \
    P(soap::Opt<embarcador_enumeradores::SituacaoRetornoFreteRota>, situacao, O, "") \
    P(soap::Opt<db::Variant>, tabelas, N, "")
#define CONTRATO_embarcador_frete_ComponenteAdicional2(P)                           \
    P(soap::Opt<std::unique_ptr<embarcador_frete::Componente2>>, Componente, N, "") \
    P(soap::Opt<bool>, DescontarValorTotalAReceber, O, "")                          \
    P(soap::Opt<bool>, IncluirBaseCalculoICMS, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorComponente, O, "")
#define CONTRATO_embarcador_frete_Componente2(P)       \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")        \
    P(soap::Opt<embarcador_enumeradores::TipoComponenteFrete>, TipoComponenteFrete, O, "")
#define CONTRATO_webservice_carga_CargaAtualizacaoRolagem2(P)                                    \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Container2>>, Container, N, "")                \
    P(soap::Opt<std::string>, Lacre1, N, "")                                                     \
    P(soap::Opt<std::string>, Lacre2, N, "")                                                     \
    P(soap::Opt<std::string>, Lacre3, N, "")                                                     \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoDestino, N, "")                 \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoOrigem, N, "")                  \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalPortoDestino, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalPortoOrigem, N, "")  \
    P(soap::Opt<embarcador_carga::ArrayOfTransbordo>, Transbordo, N, "Transbordo")               \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")
#define CONTRATO_embarcador_carga_Transbordo2(P)                                     \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                              \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Navio2>>, Navio, N, "")            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, Porto, N, "")            \
    P(soap::Opt<std::int32_t>, Sequencia, O, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, Terminal, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")
#define CONTRATO_embarcador_carga_Porto2(P)                                            \
    P(soap::Opt<bool>, AtivarDespachanteComoConsignatario, O, "")                      \
    P(soap::Opt<bool>, Atualizar, O, "")                                               \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                          \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")                                  \
    P(soap::Opt<std::string>, CodigoIATA, N, "")                                       \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                                \
    P(soap::Opt<std::string>, CodigoMercante, N, "")                                   \
    P(soap::Opt<std::string>, Descricao, N, "")                                        \
    P(soap::Opt<std::int32_t>, DiasAntesDoPodParaEnvioDaDocumentacao, N, "")           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Empresa, N, "")        \
    P(soap::Opt<bool>, InativarCadastro, O, "")                                        \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Localidade, N, "") \
    P(soap::Opt<std::int32_t>, QuantidadeHorasFaturamentoAutomatico, O, "")
#define CONTRATO_embarcador_carga_TerminalPorto2(P)                       \
    P(soap::Opt<bool>, Atualizar, O, "")                                  \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                             \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")                     \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                   \
    P(soap::Opt<std::string>, CodigoMercante, N, "")                      \
    P(soap::Opt<std::string>, CodigoObservacaoContribuinte, N, "")        \
    P(soap::Opt<std::string>, CodigoTerminal, N, "")                      \
    P(soap::Opt<std::string>, Descricao, N, "")                           \
    P(soap::Opt<bool>, InativarCadastro, O, "")                           \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, Porto, N, "") \
    P(soap::Opt<std::int32_t>, QuantidadeDiasEnvioDocumentacao, O, "")    \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Terminal, N, "")
#define CONTRATO_embarcador_carga_Navio2(P)             \
    P(soap::Opt<bool>, Atualizar, O, "")                \
    P(soap::Opt<std::int32_t>, Codigo, O, "")           \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")   \
    P(soap::Opt<std::string>, CodigoEmbarcacao, N, "")  \
    P(soap::Opt<std::string>, CodigoIMO, N, "")         \
    P(soap::Opt<std::string>, CodigoIRIN, N, "")        \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "") \
    P(soap::Opt<std::string>, Descricao, N, "")         \
    P(soap::Opt<bool>, InativarCadastro, O, "")         \
    P(soap::Opt<embarcador_enumeradores::TipoEmbarcacao>, TipoEmbarcacao, O, "")
#define CONTRATO_embarcador_carga_Container2(P)                                             \
    P(soap::Opt<bool>, Atualizar, O, "")                                                    \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                               \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, DencidadeProduto, O, "")                \
    P(soap::Opt<std::string>, Descricao, N, "")                                             \
    P(soap::Opt<bool>, InativarCadastro, O, "")                                             \
    P(soap::Opt<std::string>, Lacre1, N, "")                                                \
    P(soap::Opt<std::string>, Lacre2, N, "")                                                \
    P(soap::Opt<std::string>, Lacre3, N, "")                                                \
    P(soap::Opt<std::string>, Numero, N, "")                                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquido, O, "")                     \
    P(soap::Opt<std::int32_t>, Tara, O, "")                                                 \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoContainer2>>, TipoContainer, N, "")   \
    P(soap::Opt<embarcador_enumeradores::TipoPropriedadeContainer>, TipoPropriedade, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Volume, O, "")
#define CONTRATO_embarcador_carga_TipoContainer2(P)                       \
    P(soap::Opt<bool>, Atualizar, O, "")                                  \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                             \
    P(soap::Opt<std::string>, CodigoDocumento, N, "")                     \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                   \
    P(soap::Opt<std::string>, Descricao, N, "")                           \
    P(soap::Opt<std::string>, FFE, N, "")                                 \
    P(soap::Opt<bool>, InativarCadastro, O, "")                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, MetrosCubicos, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquido, O, "")   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoMaximo, O, "")    \
    P(soap::Opt<std::string>, TEU, N, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Tara, O, "")          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")
#define CONTRATO_webservice_carga_Booking2(P)                             \
    P(std::string, ProtocolReferenceIntegration, N, "")                   \
    P(std::string, ClientReference, N, "")                                \
    P(std::string, Reference, N, "")                                      \
    P(std::int32_t, ModeOfTransport, Z, "")                               \
    P(std::int32_t, TypeOfTransport, Z, "")                               \
    P(std::unique_ptr<webservice_carga::BookingStatus2>, Status, N, "")   \
    P(std::unique_ptr<webservice_carga::BookingPortage2>, Portage, N, "") \
    P(std::unique_ptr<webservice_carga::BookingContainer2>, Container, N, "")
#define CONTRATO_webservice_carga_BookingStatus2(P)                                   \
    P(std::int32_t, ShipmentStatus, Z, "")                                            \
    P(std::unique_ptr<webservice_carga::BookingStatusMaritme2>, StatusMaritme, N, "") \
    P(std::unique_ptr<webservice_carga::BookingStatusAir2>, StatusAir, N, "")
#define CONTRATO_embarcador_carga_Carregamento3(P)                                                  \
    P(soap::Opt<embarcador_pedido::ArrayOfBlocosPedidosCarregamento>, BlocosPedidosCarregamento, N, \
      "BlocosPedidosCarregamento")                                                                  \
    P(soap::Opt<std::string>, CodigoIntegracaoFilial, N, "")                                        \
    P(soap::Opt<std::string>, CodigoIntegracaoTipoCarga, N, "")                                     \
    P(soap::Opt<std::string>, CodigoIntegracaoTipoOperacao, N, "")                                  \
    P(soap::Opt<std::string>, CodigoModeloVeicular, N, "")                                          \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Motorista6>>, Motorista, N, "")                   \
    P(soap::Opt<std::string>, NumeroCarregamento, N, "")                                            \
    P(soap::Opt<std::string>, Observacao, N, "")                                                    \
    P(soap::Opt<std::int32_t>, ProtocoloCarregamento, O, "")                                        \
    P(soap::Opt<std::int32_t>, ProtocoloIntegracaoCarga, O, "")                                     \
    P(soap::Opt<std::string>, ProtocoloPreCarga, N, "")                                             \
    P(soap::Opt<arrays::ArrayOfint>, ProtocolosPedidos, N, "int")                                   \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Reboque1, N, "")                      \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_embarcador_carga_Anexo2(P)    \
    P(soap::Opt<std::string>, Arquivo, N, "")  \
    P(soap::Opt<std::string>, Extensao, N, "") \
    P(soap::Opt<std::string>, Nome, N, "")
#define CONTRATO_embarcador_carga_MotoristaContato2(P) \
    P(soap::Opt<std::string>, CPF, N, "")              \
    P(soap::Opt<std::string>, DataNascimento, N, "")   \
    P(soap::Opt<std::string>, Email, N, "")            \
    P(soap::Opt<std::string>, Nome, N, "")             \
    P(soap::Opt<std::string>, Telefone, N, "")         \
    P(soap::Opt<embarcador_enumeradores::TipoParentesco>, TipoParentesco, O, "")
// Load documents and CT-e.
#define CONTRATO_webservice_carga_CargaDocumentos2(P)                            \
    P(soap::Opt<webservice_cte::ArrayOfCTe2>, Conhecimentos, N, "CTe")           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoBruto, O, "")            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquido, O, "")          \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFrete, O, "")           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteAPagar, O, "")     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteEmbarcador, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteLiquido, O, "")    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorICMS, O, "")
#define CONTRATO_webservice_cte_CTe4(P)                                                                              \
    P(soap::Opt<bool>, Afretamento, O, "")                                                                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaCofins, O, "")                                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaISS, O, "")                                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaIcmsDestinatario, O, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaIcmsPobreza, O, "")                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaIcmsRemetente, O, "")                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AliquotaPis, O, "")                                              \
    P(soap::Opt<std::int32_t>, CFOP, O, "")                                                                          \
    P(soap::Opt<bool>, CTeFaturadoExclusivamente, O, "")                                                             \
    P(soap::Opt<std::unique_ptr<embarcador_configuracaocontabil::CentroResultado4>>, CentroResultado, N, "")         \
    P(soap::Opt<std::unique_ptr<embarcador_configuracaocontabil::CentroResultado4>>, CentroResultadoDestinatario, N, \
      "")                                                                                                            \
    P(soap::Opt<std::unique_ptr<embarcador_configuracaocontabil::CentroResultado4>>, CentroResultadoEscrituracao, N, \
      "")                                                                                                            \
    P(soap::Opt<std::string>, Chave, N, "")                                                                          \
    P(soap::Opt<std::string>, ChaveCTeVinculado, N, "")                                                              \
    P(soap::Opt<embarcador_carga::ArrayOfContainer>, Containeres, N, "Container")                                    \
    P(soap::Opt<embarcador_configuracaocontabil::ArrayOfContaContabil>, ContasContabeis, N, "ContaContabil")         \
    P(soap::Opt<std::string>, DataAnulacao, N, "")                                                                   \
    P(soap::Opt<std::string>, DataAutorizacao, N, "")                                                                \
    P(soap::Opt<std::string>, DataCancelamento, N, "")                                                               \
    P(soap::Opt<std::string>, DataColeta, N, "")                                                                     \
    P(soap::Opt<std::string>, DataETA, N, "")                                                                        \
    P(soap::Opt<std::string>, DataEmbarque, N, "")                                                                   \
    P(soap::Opt<std::string>, DataEmissao, N, "")                                                                    \
    P(soap::Opt<std::string>, DataEmissaoBoleto, N, "")                                                              \
    P(soap::Opt<std::string>, DataEmissaoFatura, N, "")                                                              \
    P(soap::Opt<std::string>, DataEmissaoMDFeVinculado, N, "")                                                       \
    P(soap::Opt<std::string>, DataEntrega, N, "")                                                                    \
    P(soap::Opt<std::string>, DataPreviaVencimento, N, "")                                                           \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "")                                                            \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "")                                  \
    P(soap::Opt<bool>, DocumentoGlobalizado, O, "")                                                                  \
    P(soap::Opt<webservice_cte::ArrayOfDocumentosCTe>, Documentos, N, "DocumentosCTe")                               \
    P(soap::Opt<webservice_cte::ArrayOfCTeAnterior>, DocumentosAnterior, N, "CTeAnterior")                           \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Expedidor, N, "")                                     \
    P(soap::Opt<bool>, FlagDebitoIcms, O, "")                                                                        \
    P(soap::Opt<bool>, FlagDebitoPisCofins, O, "")                                                                   \
    P(soap::Opt<bool>, FlagIsendoContribuicoes, O, "")                                                               \
    P(soap::Opt<bool>, FlagIsentoIcms, O, "")                                                                        \
    P(soap::Opt<bool>, FlagIsentoPisCofins, O, "")                                                                   \
    P(soap::Opt<bool>, InticativoRetencaoIss, O, "")                                                                 \
    P(soap::Opt<std::string>, ItemServico, N, "")                                                                    \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, LocalidadeFimPrestacao, N, "")                      \
    P(soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>>, LocalidadeInicioPrestacao, N, "")                   \
    P(soap::Opt<bool>, Lotacao, O, "")                                                                               \
    P(soap::Opt<std::string>, MensagemRetornoSefaz, N, "")                                                           \
    P(soap::Opt<std::string>, Modelo, N, "")                                                                         \
    P(soap::Opt<std::string>, MotivoCancelamento, N, "")                                                             \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista")                                    \
    P(soap::Opt<std::string>, MunicipioColeta, N, "")                                                                \
    P(soap::Opt<std::string>, MunicipioEntrega, N, "")                                                               \
    P(soap::Opt<std::string>, MunicipioRemetente, N, "")                                                             \
    P(soap::Opt<std::string>, NaturezaOperacao, N, "")                                                               \
    P(soap::Opt<std::string>, NaturezaServico, N, "")                                                                \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                                                        \
    P(soap::Opt<std::string>, NumeroBoleto, N, "")                                                                   \
    P(soap::Opt<std::string>, NumeroCEFEEDER, N, "")                                                                 \
    P(soap::Opt<std::string>, NumeroCEMercante, N, "")                                                               \
    P(soap::Opt<std::string>, NumeroCTeAnulacao, N, "")                                                              \
    P(soap::Opt<std::string>, NumeroCTeComplementar, N, "")                                                          \
    P(soap::Opt<std::string>, NumeroCTeDuplicado, N, "")                                                             \
    P(soap::Opt<std::string>, NumeroCTeOriginal, N, "")                                                              \
    P(soap::Opt<std::string>, NumeroCTeSubstituto, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                                                    \
    P(soap::Opt<std::string>, NumeroControle, N, "")                                                                 \
    P(soap::Opt<std::string>, NumeroControleCTeAnulacao, N, "")                                                      \
    P(soap::Opt<std::string>, NumeroControleCTeComplementar, N, "")                                                  \
    P(soap::Opt<std::string>, NumeroControleCTeDuplicado, N, "")                                                     \
    P(soap::Opt<std::string>, NumeroControleCTeOriginal, N, "")                                                      \
    P(soap::Opt<std::string>, NumeroControleCTeSubstituto, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroMDFeVinculado, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroManifesto, N, "")                                                                \
    P(soap::Opt<std::string>, NumeroManifestoFEEDER, N, "")                                                          \
    P(soap::Opt<std::string>, NumeroManifestoTransbordo, N, "")                                                      \
    P(soap::Opt<std::string>, NumeroNFSePrefeitura, N, "")                                                           \
    P(soap::Opt<std::string>, NumeroProtocoloANTAQ, N, "")                                                           \
    P(soap::Opt<std::int32_t>, NumeroTitulo, O, "")                                                                  \
    P(soap::Opt<cte::ArrayOfObservacao2>, ObservacoesContribuinte, N, "Observacao")                                  \
    P(soap::Opt<bool>, OcorreuSinistroAvaria, O, "")                                                                 \
    P(soap::Opt<std::string>, PDF, N, "")                                                                            \
    P(soap::Opt<std::string>, PDFBoleto, N, "")                                                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualIcmsDestinatario, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualIcmsRemetente, O, "")                                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Peso, O, "")                                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoCubado, O, "")                                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoFaturado, O, "")                                             \
    P(soap::Opt<bool>, PossuiCTeComplementar, O, "")                                                                 \
    P(soap::Opt<std::string>, PrazoPgtoCliente, N, "")                                                               \
    P(soap::Opt<std::string>, PrazoPgtoSacado, N, "")                                                                \
    P(soap::Opt<std::string>, ProdutoPredominante, N, "")                                                            \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")                                                                     \
    P(soap::Opt<std::string>, ProtocoloAutorizacao, N, "")                                                           \
    P(soap::Opt<std::string>, ProtocoloCancelamentoInutilizacao, N, "")                                              \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                                                \
    P(soap::Opt<arrays::ArrayOfint>, ProtocolosDePedidos, N, "int")                                                  \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Remetente, N, "")                                     \
    P(soap::Opt<std::string>, SFCSacado, N, "")                                                                      \
    P(soap::Opt<std::int32_t>, Serie, O, "")                                                                         \
    P(soap::Opt<embarcador_enumeradores::SituacaoCTeSefaz>, SituacaoCTeSefaz, O, "")                                 \
    P(soap::Opt<dominio_enumeradores::StatusMDFe>, StatusMDFeVinculado, O, "")                                       \
    P(soap::Opt<dominio_enumeradores::TipoCTE>, TipoCTE, O, "")                                                      \
    P(soap::Opt<std::string>, TipoDocumentoFiscal, N, "")                                                            \
    P(soap::Opt<std::string>, TipoIcms, N, "")                                                                       \
    P(soap::Opt<embarcador_enumeradores::TipoModal>, TipoModal, O, "")                                               \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>>, TipoOperacao, N, "")                              \
    P(soap::Opt<dominio_enumeradores::TipoServico>, TipoServico, O, "")                                              \
    P(soap::Opt<dominio_enumeradores::TipoTomador>, TipoTomador, O, "")                                              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Tomador, N, "")                                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadoraEmitente, N, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorBaseIcms, O, "")                                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorBaseIcmsDestinatario, O, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorBaseIcmsPobreza, O, "")                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorBaseIcmsRemetente, O, "")                                   \
    P(soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>>, ValorFrete, N, "")                                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIcmsDestinatario, O, "")                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIcmsPobreza, O, "")                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIcmsReduzido, O, "")                                        \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIcmsRemetente, O, "")                                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorIss, O, "")                                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorReducao, O, "")                                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTaxaFeeder, O, "")                                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalMercadoria, O, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")                                        \
    P(soap::Opt<std::string>, VersaoCTE, N, "")                                                                      \
    P(soap::Opt<std::string>, XML, N, "")                                                                            \
    P(soap::Opt<std::string>, XMLAutorizacao, N, "")                                                                 \
    P(soap::Opt<std::string>, XMLCancelamento, N, "")
#define CONTRATO_webservice_cte_DocumentosCTe2(P)           \
    P(soap::Opt<std::string>, ChaveNFe, N, "")              \
    P(soap::Opt<std::string>, CodigoProduto, N, "")         \
    P(soap::Opt<std::string>, Descricao, N, "")             \
    P(soap::Opt<std::string>, NCMPredominante, N, "")       \
    P(soap::Opt<std::string>, Numero, N, "")                \
    P(soap::Opt<std::string>, NumeroCanhoto, N, "")         \
    P(soap::Opt<std::string>, NumeroControleCliente, N, "") \
    P(soap::Opt<std::string>, NumeroReferenciaEDI, N, "")   \
    P(soap::Opt<std::string>, PINSuframa, N, "")            \
    P(soap::Opt<std::string>, Serie, N, "")                 \
    P(soap::Opt<std::string>, XML, N, "")
#define CONTRATO_webservice_cte_CTeAnterior2(P)                                       \
    P(soap::Opt<std::string>, CNPJCPF, N, "")                                         \
    P(soap::Opt<std::string>, ChaveCTe, N, "")                                        \
    P(soap::Opt<std::string>, DataHoraEmissao, N, "")                                 \
    P(soap::Opt<std::string>, IERG, N, "")                                            \
    P(soap::Opt<webservice_cte::ArrayOfCTeAnteriorNota>, Notas, N, "CTeAnteriorNota") \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoTotal, O, "")                 \
    P(soap::Opt<std::string>, Serie, N, "")                                           \
    P(soap::Opt<std::string>, TipoDocumento, N, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorMercadoria, O, "")           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotal, O, "")
#define CONTRATO_webservice_cte_CTeAnteriorNota2(P)   \
    P(soap::Opt<std::string>, ChaveNFe, N, "")        \
    P(soap::Opt<std::string>, CodigoProduto, N, "")   \
    P(soap::Opt<std::string>, NCMPredominante, N, "") \
    P(soap::Opt<std::string>, Numero, N, "")          \
    P(soap::Opt<std::string>, PINSuframa, N, "")      \
    P(soap::Opt<std::string>, ReferenciaEDI, N, "")   \
    P(soap::Opt<std::string>, Serie, N, "")
#define CONTRATO_cte_Observacao4(P)             \
    P(soap::Opt<std::string>, Descricao, N, "") \
    P(soap::Opt<std::string>, Identificador, N, "")
#define CONTRATO_embarcador_configuracaocontabil_ContaContabil2(P) P(soap::Opt<std::string>, CodigoIntegracao, N, "")
#define CONTRATO_embarcador_configuracaocontabil_CentroResultado4(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")
#define CONTRATO_embarcador_cte_ModalAereo2(P)                                                  \
    P(soap::Opt<std::string>, ClasseTarifa, N, "")                                              \
    P(soap::Opt<std::string>, CodigoTarifa, N, "")                                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataPrevistaEntrega, O, "")                \
    P(soap::Opt<std::string>, Dimensao, N, "")                                                  \
    P(soap::Opt<embarcador_cte::ArrayOfModalAereoManuseio>, Manuseios, N, "ModalAereoManuseio") \
    P(soap::Opt<std::int64_t>, NumeroMinuta, N, "")                                             \
    P(soap::Opt<std::int64_t>, NumeroOperacionalConhecimentoAereo, N, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTarifa, N, "")
#define CONTRATO_embarcador_cte_ModalAereoManuseio2(P) \
    P(soap::Opt<embarcador_enumeradores::InformacaoManuseio>, InformacaoManuseio, O, "")
#define CONTRATO_embarcador_cte_ModalAquaviario2(P)                                              \
    P(soap::Opt<embarcador_cte::ArrayOfModalAquaviarioBalsa>, Balsas, N, "ModalAquaviarioBalsa") \
    P(soap::Opt<std::string>, Direcao, N, "")                                                    \
    P(soap::Opt<std::int32_t>, Navio, O, "")                                                     \
    P(soap::Opt<std::string>, NumeroViagem, N, "")                                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorAdicionalAfrmm, N, "")                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorPrestacaoAfrmm, N, "")
#define CONTRATO_embarcador_cte_ModalAquaviarioBalsa2(P) P(soap::Opt<std::string>, Balsa, N, "")
#define CONTRATO_embarcador_cte_ModalFerroviario2(P)                                                        \
    P(soap::Opt<std::string>, ChaveCTeFerroviaOrigem, N, "")                                                \
    P(soap::Opt<embarcador_enumeradores::FerroviaResponsavel>, FerroviaEmitente, N, "")                     \
    P(soap::Opt<embarcador_cte::ArrayOfModalFerroviarioFerrovia>, Ferrovias, N, "ModalFerroviarioFerrovia") \
    P(soap::Opt<std::string>, NumeroFluxoFerroviario, N, "")                                                \
    P(soap::Opt<embarcador_enumeradores::FerroviaResponsavel>, ResponsavelFaturamento, N, "")               \
    P(soap::Opt<embarcador_enumeradores::TipoTrafego>, TipoTrafego, O, "")                                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFrete, O, "")
#define CONTRATO_embarcador_cte_ModalFerroviarioFerrovia2(P) P(soap::Opt<double>, Ferrovia, O, "")
#define CONTRATO_embarcador_cte_ModalMultimodal2(P)                                                          \
    P(soap::Opt<embarcador_cte::ArrayOfModalMultimodalContainer>, Containers, N, "ModalMultimodalContainer") \
    P(soap::Opt<dominio_enumeradores::OpcaoSimNao>, IndicadorNegociavel, N, "")                              \
    P(soap::Opt<std::string>, NumeroCOTM, N, "")
#define CONTRATO_embarcador_cte_ModalMultimodalContainer2(P)                              \
    P(soap::Opt<std::int32_t>, Container, O, "")                                          \
    P(soap::Opt<embarcador_cte::ArrayOfModalMultimodalContainerDocumento>, Documentos, N, \
      "ModalMultimodalContainerDocumento")                                                \
    P(soap::Opt<std::string>, Lacre1, N, "")                                              \
    P(soap::Opt<std::string>, Lacre2, N, "")                                              \
    P(soap::Opt<std::string>, Lacre3, N, "")
#define CONTRATO_embarcador_cte_ModalMultimodalContainerDocumento2(P)          \
    P(soap::Opt<std::string>, Chave, N, "")                                    \
    P(soap::Opt<std::string>, Numero, N, "")                                   \
    P(soap::Opt<std::string>, Serie, N, "")                                    \
    P(soap::Opt<dominio_enumeradores::TipoDocumentoCTe>, TipoDocumento, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, UnidadeMedidaRateada, O, "")
#define CONTRATO_embarcador_cte_NFe2(P)                                               \
    P(soap::Opt<std::string>, CFOP, N, "")                                            \
    P(soap::Opt<std::string>, Chave, N, "")                                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")              \
    P(soap::Opt<std::string>, NCMPredominante, N, "")                                 \
    P(soap::Opt<std::int32_t>, Numero, O, "")                                         \
    P(soap::Opt<std::string>, NumeroControleCliente, N, "")                           \
    P(soap::Opt<std::string>, NumeroPedido, N, "")                                    \
    P(soap::Opt<std::string>, NumeroReferenciaEDI, N, "")                             \
    P(soap::Opt<std::string>, NumeroRomaneio, N, "")                                  \
    P(soap::Opt<std::string>, PINSuframa, N, "")                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Peso, O, "")                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoCubado, O, "")                \
    P(soap::Opt<std::string>, Protocolo, N, "")                                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Volumes, O, "")
#define CONTRATO_embarcador_cte_NotaFiscal6(P)                                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, BaseCalculoICMS, O, "")          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, BaseCalculoICMSST, O, "")        \
    P(soap::Opt<std::string>, CFOP, N, "")                                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")             \
    P(soap::Opt<embarcador_enumeradores::ModeloNotaFiscal>, ModeloNotaFiscal, O, "") \
    P(soap::Opt<std::string>, NCMPredominante, N, "")                                \
    P(soap::Opt<std::string>, Numero, N, "")                                         \
    P(soap::Opt<std::string>, NumeroControleCliente, N, "")                          \
    P(soap::Opt<std::string>, NumeroReferenciaEDI, N, "")                            \
    P(soap::Opt<std::string>, PIN, N, "")                                            \
    P(soap::Opt<std::string>, PINSuframa, N, "")                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Peso, O, "")                     \
    P(soap::Opt<std::string>, Serie, N, "")                                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorICMS, O, "")                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorICMSST, O, "")              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorProdutos, O, "")
#define CONTRATO_embarcador_cte_OutroDocumento2(P)                         \
    P(soap::Opt<std::string>, CFOP, N, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")   \
    P(soap::Opt<std::string>, Descricao, N, "")                            \
    P(soap::Opt<std::string>, NCMPredominante, N, "")                      \
    P(soap::Opt<std::string>, Numero, N, "")                               \
    P(soap::Opt<std::string>, NumeroControleCliente, N, "")                \
    P(soap::Opt<std::string>, NumeroReferenciaEDI, N, "")                  \
    P(soap::Opt<std::string>, PINSuframa, N, "")                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Peso, O, "")           \
    P(soap::Opt<embarcador_enumeradores::TipoOutroDocumento>, Tipo, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")
#define CONTRATO_embarcador_cte_DocumentoAnterior2(P) \
    P(soap::Opt<std::string>, ChaveAcesso, N, "")     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Emitente, N, "")
#define CONTRATO_embarcador_cte_DocumentoAnteriorPapel2(P)                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDateTime>>, DataEmissao, O, "")        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Emitente, N, "") \
    P(soap::Opt<std::string>, Numero, N, "")                                    \
    P(soap::Opt<std::string>, Serie, N, "")                                     \
    P(soap::Opt<std::string>, TipoDocumentoTransportaAnteriorPapel, N, "")
#define CONTRATO_embarcador_cte_QuantidadeCarga2(P)                    \
    P(soap::Opt<std::string>, Medida, N, "")                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Quantidade, O, "") \
    P(soap::Opt<dominio_enumeradores::UnidadeMedida2>, Unidade, O, "") \
    P(soap::Opt<std::unique_ptr<embarcador_cte::UnidadeMedida3>>, UnidadeMedida, N, "")
#define CONTRATO_embarcador_cte_UnidadeMedida3(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")     \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_cte_ProdutoPerigoso2(P)                                        \
    P(soap::Opt<std::string>, ClasseRisco, N, "")                                          \
    P(soap::Opt<std::string>, Grupo, N, "")                                                \
    P(soap::Opt<std::string>, NomeApropriado, N, "")                                       \
    P(soap::Opt<std::int32_t>, NumeroONU, O, "")                                           \
    P(soap::Opt<std::string>, PontoFulgor, N, "")                                          \
    P(soap::Opt<std::string>, Quantidade, N, "")                                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadeTotal, N, "")                \
    P(soap::Opt<embarcador_enumeradores::UnidadeDeMedidaCTeAereo>, UnidadeDeMedida, N, "") \
    P(soap::Opt<std::string>, Volumes, N, "")
#define CONTRATO_embarcador_cte_Seguro2(P)                                   \
    P(soap::Opt<std::string>, Apolice, N, "")                                \
    P(soap::Opt<std::string>, Averbacao, N, "")                              \
    P(soap::Opt<std::string>, CNPJSeguradora, N, "")                         \
    P(soap::Opt<dominio_enumeradores::TipoSeguro>, ResponsavelSeguro, O, "") \
    P(soap::Opt<std::string>, Seguradora, N, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Valor, O, "")
// The load integration request.
#define CONTRATO_webservice_carga_CargaIntegracao2(P)                                                         \
    P(soap::Opt<embarcador_enumeradores::AcondicionamentoCarga>, AcondicionamentoCarga, N, "")                \
    P(soap::Opt<std::string>, Adicional1, N, "")                                                              \
    P(soap::Opt<std::string>, Adicional2, N, "")                                                              \
    P(soap::Opt<std::string>, Adicional3, N, "")                                                              \
    P(soap::Opt<std::string>, Adicional4, N, "")                                                              \
    P(soap::Opt<std::string>, Adicional5, N, "")                                                              \
    P(soap::Opt<std::string>, Adicional6, N, "")                                                              \
    P(soap::Opt<std::string>, Adicional7, N, "")                                                              \
    P(soap::Opt<bool>, AntecipacaoICMS, O, "")                                                                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Averbacao2>>, Averbacao, N, "")                             \
    P(soap::Opt<embarcador_carga::ArrayOfBlocoCarregamento2>, BlocosCarregamento, N, "BlocoCarregamento")     \
    P(soap::Opt<std::int32_t>, CFOP, O, "")                                                                   \
    P(soap::Opt<arrays::ArrayOfstring>, CNPJsDestinatariosNaoAutorizados, N, "string")                        \
    P(soap::Opt<embarcador_cte::ArrayOfCTe>, CTes, N, "CTe")                                                  \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::CanalEntrega2>>, CanalEntrega, N, "")                      \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::CanalVenda2>>, CanalVenda, N, "")                          \
    P(soap::Opt<bool>, CargaDePreCarga, O, "")                                                                \
    P(soap::Opt<bool>, CargaPaletizada, O, "")                                                                \
    P(soap::Opt<bool>, CargaRefrigeradaPrecisaEnergia, O, "")                                                 \
    P(soap::Opt<std::unique_ptr<embarcador_carga::CentroCusto2>>, CentroCusto, N, "")                         \
    P(soap::Opt<arrays::ArrayOfstring>, ChavesCTes, N, "string")                                              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ClienteAdicional, N, "")                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ClienteDonoContainer, N, "")                   \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ClientePropostaComercial, N, "")               \
    P(soap::Opt<std::string>, ClusterRota, N, "")                                                             \
    P(soap::Opt<std::string>, CodigoAgrupamento, N, "")                                                       \
    P(soap::Opt<std::string>, CodigoAgrupamentoCarregamento, N, "")                                           \
    P(soap::Opt<std::int32_t>, CodigoBooking, O, "")                                                          \
    P(soap::Opt<std::string>, CodigoIntegracaoRota, N, "")                                                    \
    P(soap::Opt<std::int32_t>, CodigoOrdemServico, O, "")                                                     \
    P(soap::Opt<std::string>, CodigoPedidoCliente, N, "")                                                     \
    P(soap::Opt<std::string>, Companhia, N, "")                                                               \
    P(soap::Opt<std::string>, CondicaoExpedicao, N, "")                                                       \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Container2>>, Container, N, "")                             \
    P(soap::Opt<bool>, ContainerADefinir, O, "")                                                              \
    P(soap::Opt<bool>, ContemCargaPerigosa, O, "")                                                            \
    P(soap::Opt<bool>, ContemCargaRefrigerada, O, "")                                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, CubagemTotal, O, "")                                      \
    P(soap::Opt<std::unique_ptr<webservice_carga::DadosTransporteMaritimo2>>, DadosTransporteMaritimo, N, "") \
    P(soap::Opt<std::string>, DataAgendamento, N, "")                                                         \
    P(soap::Opt<std::string>, DataAnulacaoCarga, N, "")                                                       \
    P(soap::Opt<std::string>, DataCancelamentoCarga, N, "")                                                   \
    P(soap::Opt<std::string>, DataColeta, N, "")                                                              \
    P(soap::Opt<std::string>, DataCriacaoCarga, N, "")                                                        \
    P(soap::Opt<std::string>, DataCriacaoRemessa, N, "")                                                      \
    P(soap::Opt<std::string>, DataCriacaoVenda, N, "")                                                        \
    P(soap::Opt<std::string>, DataEstufagem, N, "")                                                           \
    P(soap::Opt<std::string>, DataFinalAcerto, N, "")                                                         \
    P(soap::Opt<std::string>, DataFinalCarregamento, N, "")                                                   \
    P(soap::Opt<std::string>, DataInclusaoBooking, N, "")                                                     \
    P(soap::Opt<std::string>, DataInclusaoPCP, N, "")                                                         \
    P(soap::Opt<std::string>, DataInicialAcerto, N, "")                                                       \
    P(soap::Opt<std::string>, DataInicioCarregamento, N, "")                                                  \
    P(soap::Opt<std::string>, DataInicioViagem, N, "")                                                        \
    P(soap::Opt<std::string>, DataPrevisaoChegadaDestinatario, N, "")                                         \
    P(soap::Opt<std::string>, DataPrevisaoEntrega, N, "")                                                     \
    P(soap::Opt<std::string>, DataPrevisaoInicioViagem, N, "")                                                \
    P(soap::Opt<std::string>, DataSeparacaoMercadoria, N, "")                                                 \
    P(soap::Opt<std::string>, DataTerminoCarregamento, N, "")                                                 \
    P(soap::Opt<std::string>, DataUltimaLiberacao, N, "")                                                     \
    P(soap::Opt<std::string>, DataValidade, N, "")                                                            \
    P(soap::Opt<std::string>, DeliveryTerm, N, "")                                                            \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::Deposito2>>, Deposito, N, "")                              \
    P(soap::Opt<std::string>, DescricaoCarrierNavioViagem, N, "")                                             \
    P(soap::Opt<std::string>, DescricaoRota, N, "")                                                           \
    P(soap::Opt<std::string>, DescricaoTipoPropostaFeeder, N, "")                                             \
    P(soap::Opt<std::unique_ptr<webservice_carga::Despachante2>>, Despachante, N, "")                         \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Destinatario, N, "")                           \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Destino, N, "")                           \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>>, DetalheEntrega, N, "")                      \
    P(soap::Opt<std::int32_t>, DiasItinerario, O, "")                                                         \
    P(soap::Opt<embarcador_enumeradores::ArrayOfDiaSemana>, DiasRestricaoEntrega, N, "DiaSemana")             \
    P(soap::Opt<std::int32_t>, DiasUteisPrazoTransportador, O, "")                                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Distancia, O, "")                                         \
    P(soap::Opt<embarcador_carga::ArrayOfDistribuicao>, Distribuicoes, N, "Distribuicao")                     \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Doca2>>, Doca, N, "")                                       \
    P(soap::Opt<std::string>, ETA, N, "")                                                                     \
    P(soap::Opt<std::string>, ETS, N, "")                                                                     \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Embarcador, N, "")                             \
    P(soap::Opt<std::string>, Embarque, N, "")                                                                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::EmpresaResponsavel2>>, EmpresaResponsavel, N, "")           \
    P(soap::Opt<bool>, EntregaAgendada, O, "")                                                                \
    P(soap::Opt<std::unique_ptr<webservice_carga::Especie2>>, Especie, N, "")                                 \
    P(soap::Opt<bool>, ExecaoCab, N, "")                                                                      \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Expedidor, N, "")                              \
    P(soap::Opt<std::unique_ptr<embarcador_carga::FaixaTemperatura2>>, FaixaTemperatura, N, "")               \
    P(soap::Opt<bool>, FecharCargaAutomaticamente, O, "")                                                     \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "")                                  \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, FilialVenda, N, "")                             \
    P(soap::Opt<dominio_enumeradores::FormaAverbacaoCTE>, FormaAverbacaoCTE, N, "")                           \
    P(soap::Opt<std::int32_t>, FreeDeten, O, "")                                                              \
    P(soap::Opt<std::unique_ptr<embarcador_carga::FreteNegociado2>>, FreteNegociado, N, "")                   \
    P(soap::Opt<std::unique_ptr<embarcador_frete::FreteRota2>>, FreteRota, N, "")                             \
    P(soap::Opt<std::unique_ptr<embarcador_logistica::Fronteira2>>, Fronteira, N, "")                         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Funcionario2>>, FuncionarioGerente, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Funcionario2>>, FuncionarioSupervisor, N, "")               \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Funcionario2>>, FuncionarioVendedor, N, "")                 \
    P(soap::Opt<std::string>, GrupoFreteMaterial, N, "")                                                      \
    P(soap::Opt<std::string>, HoraPrevisaoEntrega, N, "")                                                     \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>>, HorarioEntrega, N, "")                      \
    P(soap::Opt<std::int32_t>, IDLoteTrizy, O, "")                                                            \
    P(soap::Opt<std::int32_t>, IDPropostaTrizy, O, "")                                                        \
    P(soap::Opt<std::string>, IMOClasse, N, "")                                                               \
    P(soap::Opt<std::string>, IMOSequencia, N, "")                                                            \
    P(soap::Opt<std::string>, IMOUnidade, N, "")                                                              \
    P(soap::Opt<std::string>, IdAutorizacao, N, "")                                                           \
    P(soap::Opt<std::string>, IdentificacaoAdicional, N, "")                                                  \
    P(soap::Opt<std::string>, ImpressoraNumero, N, "")                                                        \
    P(soap::Opt<std::unique_ptr<webservice_carga::InLand2>>, InLand, N, "")                                   \
    P(soap::Opt<std::string>, IndicadorPOF, N, "")                                                            \
    P(soap::Opt<embarcador_enumeradores::IndicativoColetaEntrega>, IndicativoColetaEntrega, O, "")            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, KMAsfaltoAteDestino, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, KMChaoAteDestino, O, "")                                  \
    P(soap::Opt<arrays::ArrayOfstring>, Lacres, N, "string")                                                  \
    P(soap::Opt<std::string>, MasterBL, N, "")                                                                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>>, ModeloVeicular, N, "")                   \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista")                             \
    P(soap::Opt<bool>, NaoAtualizarDadosDoPedido, O, "")                                                      \
    P(soap::Opt<bool>, NaoGlobalizarPedido, O, "")                                                            \
    P(soap::Opt<std::string>, Navio, N, "")                                                                   \
    P(soap::Opt<std::unique_ptr<webservice_carga::NavioViagem2>>, NavioViagem, N, "")                         \
    P(soap::Opt<bool>, NecessarioAjudante, O, "")                                                             \
    P(soap::Opt<bool>, NecessitaAverbacao, O, "")                                                             \
    P(soap::Opt<embarcador_nfe::ArrayOfNotaFiscal2>, NotasFiscais, N, "NotaFiscal")                           \
    P(soap::Opt<std::int32_t>, NumeroAcerto, O, "")                                                           \
    P(soap::Opt<std::string>, NumeroAutorizacaoColetaEntrega, N, "")                                          \
    P(soap::Opt<std::string>, NumeroBL, N, "")                                                                \
    P(soap::Opt<std::string>, NumeroBooking, N, "")                                                           \
    P(soap::Opt<std::string>, NumeroCE, N, "")                                                                \
    P(soap::Opt<std::string>, NumeroCIOT, N, "")                                                              \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, NumeroCombis, O, "")                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, NumeroCombisPagas, O, "")                                 \
    P(soap::Opt<std::string>, NumeroControlePedido, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroDIEmbarque, N, "")                                                        \
    P(soap::Opt<std::string>, NumeroEXP, N, "")                                                               \
    P(soap::Opt<std::int32_t>, NumeroEntregasFinais, O, "")                                                   \
    P(soap::Opt<std::string>, NumeroLacre1, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroLacre2, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroLacre3, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroOSMae, N, "")                                                             \
    P(soap::Opt<std::string>, NumeroOrdem, N, "")                                                             \
    P(soap::Opt<std::string>, NumeroOrdemServico, N, "")                                                      \
    P(soap::Opt<std::string>, NumeroPager, N, "")                                                             \
    P(soap::Opt<std::int32_t>, NumeroPaletes, O, "")                                                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, NumeroPaletesFracionado, O, "")                           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, NumeroPaletesPagos, O, "")                                \
    P(soap::Opt<std::string>, NumeroPedidoCliente, N, "")                                                     \
    P(soap::Opt<std::string>, NumeroPedidoDevolucao, N, "")                                                   \
    P(soap::Opt<std::string>, NumeroPedidoEmbarcador, N, "")                                                  \
    P(soap::Opt<std::string>, NumeroPedidoICT, N, "")                                                         \
    P(soap::Opt<std::string>, NumeroPedidoProvisorio, N, "")                                                  \
    P(soap::Opt<std::string>, NumeroPedidoTrocaNota, N, "")                                                   \
    P(soap::Opt<std::string>, NumeroPreCarga, N, "")                                                          \
    P(soap::Opt<std::string>, NumeroRastreioCorreios, N, "")                                                  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, NumeroSemiPaletes, O, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, NumeroSemiPaletesPagos, O, "")                            \
    P(soap::Opt<std::string>, Observacao, N, "")                                                              \
    P(soap::Opt<std::string>, ObservacaoCTe, N, "")                                                           \
    P(soap::Opt<std::string>, ObservacaoInterna, N, "")                                                       \
    P(soap::Opt<std::string>, ObservacaoLocalEntrega, N, "")                                                  \
    P(soap::Opt<std::string>, ObservacaoProposta, N, "")                                                      \
    P(soap::Opt<std::string>, ObservacaoTransportador, N, "")                                                 \
    P(soap::Opt<std::string>, Onda, N, "")                                                                    \
    P(soap::Opt<std::string>, OperadorCargaCPF, N, "")                                                        \
    P(soap::Opt<std::string>, OperadorCargaEmail, N, "")                                                      \
    P(soap::Opt<std::string>, OperadorCargaNome, N, "")                                                       \
    P(soap::Opt<std::string>, Ordem, N, "")                                                                   \
    P(soap::Opt<std::int32_t>, OrdemColeta, O, "")                                                            \
    P(soap::Opt<std::int32_t>, OrdemColetaProgramada, O, "")                                                  \
    P(soap::Opt<std::int32_t>, OrdemEntrega, O, "")                                                           \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Origem, N, "")                            \
    P(soap::Opt<embarcador_enumeradores::PagamentoMaritimo>, PagamentoMaritimo, N, "")                        \
    P(soap::Opt<std::string>, ParametroIdentificacaoCliente, N, "")                                           \
    P(soap::Opt<bool>, PedidoDeDevolucao, O, "")                                                              \
    P(soap::Opt<bool>, PedidoDeSVMTerceiro, O, "")                                                            \
    P(soap::Opt<bool>, PedidoPallet, O, "")                                                                   \
    P(soap::Opt<bool>, PedidoTrocaNota, O, "")                                                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualADValorem, O, "")                               \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>>, PeriodoEntrega, N, "")                      \
    P(soap::Opt<bool>, PermiteQuebraPedidoMultiplosCarregamentos, O, "")                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoBruto, O, "")                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquido, O, "")                                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoTotalPaletes, O, "")                                  \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, PontoPartida, N, "")                           \
    P(soap::Opt<std::string>, PortoChegada, N, "")                                                            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoDestino, N, "")                              \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoOrigem, N, "")                               \
    P(soap::Opt<std::string>, PortoSaida, N, "")                                                              \
    P(soap::Opt<std::unique_ptr<webservice_carga::PortoViagem2>>, PortoViagemDestino, N, "")                  \
    P(soap::Opt<std::unique_ptr<webservice_carga::PortoViagem2>>, PortoViagemOrigem, N, "")                   \
    P(soap::Opt<bool>, PossuiGenset, O, "")                                                                   \
    P(soap::Opt<bool>, PossuiPendenciaRoteirizacao, O, "")                                                    \
    P(soap::Opt<std::string>, PrevisaoEntregaTransportador, N, "")                                            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>>, ProcessamentoEspecial, N, "")               \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::Produto3>>, ProdutoPredominante, N, "")                    \
    P(soap::Opt<bool>, ProdutoVolumoso, O, "")                                                                \
    P(soap::Opt<embarcador_pedido::ArrayOfProduto>, Produtos, N, "Produto")                                   \
    P(soap::Opt<std::unique_ptr<embarcador_carga::PropostaComercial2>>, PropostaComercial, N, "")             \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")                                                         \
    P(soap::Opt<std::int64_t>, ProtocoloCotacao, O, "")                                                       \
    P(soap::Opt<std::int32_t>, ProtocoloPedido, O, "")                                                        \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, ProvedorOS, N, "")                             \
    P(soap::Opt<std::int32_t>, QuantidadeConhecimentosTaxaDocumentacao, O, "")                                \
    P(soap::Opt<std::int32_t>, QuantidadeContainerBooking, O, "")                                             \
    P(soap::Opt<std::int32_t>, QuantidadeTipoContainerReserva, O, "")                                         \
    P(soap::Opt<std::int32_t>, QuantidadeVolumes, O, "")                                                      \
    P(soap::Opt<bool>, RealizarCobrancaTaxaDocumentacao, O, "")                                               \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Recebedor, N, "")                              \
    P(soap::Opt<std::string>, RefEXPTransferencia, N, "")                                                     \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Regiao2>>, RegiaoDestino, N, "")                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Remetente, N, "")                              \
    P(soap::Opt<std::string>, Reserva, N, "")                                                                 \
    P(soap::Opt<std::string>, RestricaoEntrega, N, "")                                                        \
    P(soap::Opt<std::string>, Resumo, N, "")                                                                  \
    P(soap::Opt<std::string>, RotaEmbarcador, N, "")                                                          \
    P(soap::Opt<std::string>, SenhaAgendamentoEntrega, N, "")                                                 \
    P(soap::Opt<embarcador_enumeradores::SituacaoCarga>, SituacaoCarga, O, "")                                \
    P(soap::Opt<embarcador_enumeradores::StatusEXP>, StatusEXP, N, "")                                        \
    P(soap::Opt<embarcador_enumeradores::StatusPedidoEmbarcador>, StatusPedidoEmbarcador, N, "")              \
    P(soap::Opt<std::int32_t>, TaraContainer, O, "")                                                          \
    P(soap::Opt<std::string>, Temperatura, N, "")                                                             \
    P(soap::Opt<std::string>, TemperaturaObservacao, N, "")                                                   \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalPortoDestino, N, "")              \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalPortoOrigem, N, "")               \
    P(soap::Opt<embarcador_enumeradores::TipoCalculoCargaFracionada>, TipoCalculoCargaFracionada, N, "")      \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>>, TipoCargaEmbarcador, N, "")         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoContainer2>>, TipoContainerReserva, N, "")              \
    P(soap::Opt<dominio_enumeradores::TipoDocumentoAverbacao>, TipoDocumentoAverbacao, N, "")                 \
    P(soap::Opt<std::string>, TipoEmbarque, N, "")                                                            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>>, TipoOperacao, N, "")                       \
    P(soap::Opt<dominio_enumeradores::TipoPagamento>, TipoPagamento, O, "")                                   \
    P(soap::Opt<embarcador_enumeradores::TipoPedido>, TipoPedido, N, "")                                      \
    P(soap::Opt<embarcador_enumeradores::TipoProbe>, TipoProbe, N, "")                                        \
    P(soap::Opt<dominio_enumeradores::TipoPropostaFeeder>, TipoPropostaFeeder, N, "")                         \
    P(soap::Opt<dominio_enumeradores::TipoRateioProdutos>, TipoRateioProdutos, O, "")                         \
    P(soap::Opt<std::string>, TipoSeguro, N, "")                                                              \
    P(soap::Opt<std::string>, TipoServico, N, "")                                                             \
    P(soap::Opt<embarcador_enumeradores::TipoServicoCarga>, TipoServicoCarga, N, "")                          \
    P(soap::Opt<dominio_enumeradores::TipoTomador>, TipoTomador, O, "")                                       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>>, Tomador, N, "")                                \
    P(soap::Opt<embarcador_carga::ArrayOfTransbordo>, Transbordo, N, "Transbordo")                            \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, TransportadoraEmitente, N, "")                \
    P(soap::Opt<bool>, UsarOutroEnderecoDestino, O, "")                                                       \
    P(soap::Opt<bool>, UsarOutroEnderecoOrigem, O, "")                                                        \
    P(soap::Opt<std::string>, UsuarioCriacaoRemessa, N, "")                                                   \
    P(soap::Opt<bool>, UtilizarTipoTomadorInformado, O, "")                                                   \
    P(soap::Opt<bool>, ValidarNumeroContainer, O, "")                                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorCusteioSVM, O, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorCustoFrete, O, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorDescarga, O, "")                                     \
    P(soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>>, ValorFrete, N, "")                           \
    P(soap::Opt<bool>, ValorFreteCalculado, O, "")                                                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteCobradoCliente, O, "")                          \
    P(soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>>, ValorFreteFilialEmissora, N, "")             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorFreteInformativo, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorPedagio, O, "")                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTaxaDocumento, O, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTaxaFeeder, O, "")                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalPaletes, O, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalPedido, O, "")                                  \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, VeiculoDaNota, N, "")                           \
    P(soap::Opt<std::string>, Vendedor, N, "")                                                                \
    P(soap::Opt<std::unique_ptr<webservice_carga::ViaTransporte2>>, ViaTransporte, N, "")                     \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, Viagem, N, "")                                   \
    P(soap::Opt<bool>, ViagemJaFoiFinalizada, O, "")                                                          \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>>, ViagemLongoCurso, N, "")                         \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>>, ZonaTransporte, N, "")
// Load details, trips, drivers and vehicle models.
#define CONTRATO_embarcador_carga_TipoDetalhe2(P)      \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_FaixaTemperatura2(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_EmpresaResponsavel2(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")   \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_Doca2(P) P(soap::Opt<std::string>, CodigoIntegracao, N, "")
#define CONTRATO_embarcador_carga_BlocoCarregamento4(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")  \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_pedido_Deposito2(P)        \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_carga_Averbacao2(P)       \
    P(soap::Opt<std::string>, CNPJResponsavel, N, "") \
    P(soap::Opt<std::string>, CNPJSeguradora, N, "")  \
    P(soap::Opt<std::string>, NomeSeguradora, N, "")  \
    P(soap::Opt<std::string>, NumeroApolice, N, "")   \
    P(soap::Opt<std::string>, NumeroAverbacao, N, "")
#define CONTRATO_embarcador_carga_FreteNegociado2(P)                                                          \
    P(soap::Opt<embarcador_carga::ArrayOfFreteNegociadoAprovador>, Aprovadores, N, "FreteNegociadoAprovador") \
    P(soap::Opt<std::string>, CPFOperador, N, "")                                                             \
    P(soap::Opt<std::string>, NomeOperador, N, "")
#define CONTRATO_embarcador_carga_FreteNegociadoAprovador2(P) \
    P(soap::Opt<std::string>, CPF, N, "")                     \
    P(soap::Opt<std::string>, Nome, N, "")
#define CONTRATO_embarcador_carga_Funcionario2(P)                                          \
    P(soap::Opt<std::string>, CNPJ, N, "")                                                 \
    P(soap::Opt<std::string>, CPF, N, "")                                                  \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                     \
    P(soap::Opt<std::string>, Email, N, "")                                                \
    P(soap::Opt<std::string>, Login, N, "")                                                \
    P(soap::Opt<std::string>, Nome, N, "")                                                 \
    P(soap::Opt<std::unique_ptr<embarcador_usuarios::PerfilAcesso2>>, PerfilAcesso, N, "") \
    P(soap::Opt<std::string>, RG, N, "")                                                   \
    P(soap::Opt<std::string>, Telefone, N, "")                                             \
    P(soap::Opt<embarcador_enumeradores::TipoComercial>, TipoComercial, O, "")
#define CONTRATO_embarcador_usuarios_PerfilAcesso2(P)     \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")    \
    P(soap::Opt<std::string>, Descricao, N, "")           \
    P(soap::Opt<std::string>, HorarioFinalAcesso, N, "")  \
    P(soap::Opt<std::string>, HorarioInicioAcesso, N, "") \
    P(soap::Opt<std::int32_t>, Protocolo, O, "")          \
    P(soap::Opt<std::string>, Situacao, N, "")
#define CONTRATO_embarcador_carga_Viagem2(P)                                       \
    P(soap::Opt<bool>, Atualizar, O, "")                                           \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                      \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")                            \
    P(soap::Opt<std::string>, DataDeadLine, N, "")                                 \
    P(soap::Opt<std::string>, DataPrevisaoChegadaNavio, N, "")                     \
    P(soap::Opt<std::string>, DataPrevisaoSaidaNavio, N, "")                       \
    P(soap::Opt<std::string>, Descricao, N, "")                                    \
    P(soap::Opt<embarcador_enumeradores::DirecaoViagemMultimodal>, Direcao, O, "") \
    P(soap::Opt<bool>, ETAConfirmado, O, "")                                       \
    P(soap::Opt<bool>, ETSConfirmado, O, "")                                       \
    P(soap::Opt<bool>, InativarCadastro, O, "")                                    \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Navio2>>, Navio, N, "")          \
    P(soap::Opt<std::int32_t>, NumeroViagem, O, "")                                \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoAtracacao, N, "") \
    P(soap::Opt<embarcador_carga::ArrayOfSchedule>, Schedules, N, "Schedule")      \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalAtracacao, N, "")
#define CONTRATO_embarcador_carga_Schedule2(P)                                     \
    P(soap::Opt<bool>, Atualizar, O, "")                                           \
    P(soap::Opt<std::string>, DataDeadLine, N, "")                                 \
    P(soap::Opt<std::string>, DataPrevisaoChegadaNavio, N, "")                     \
    P(soap::Opt<std::string>, DataPrevisaoSaidaNavio, N, "")                       \
    P(soap::Opt<bool>, ETAConfirmado, O, "")                                       \
    P(soap::Opt<bool>, ETSConfirmado, O, "")                                       \
    P(soap::Opt<bool>, InativarCadastro, O, "")                                    \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Porto2>>, PortoAtracacao, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>>, TerminalAtracacao, N, "")
#define CONTRATO_embarcador_carga_TipoOperacao2(P)                                                 \
    P(soap::Opt<bool>, Atualizar, O, "")                                                           \
    P(soap::Opt<bool>, BloquearEmissaoDeEntidadeSemCadastro, O, "")                                \
    P(soap::Opt<bool>, BloquearEmissaoDosDestinatario, O, "")                                      \
    P(soap::Opt<arrays::ArrayOfstring>, CNPJsDaOperacao, N, "string")                              \
    P(soap::Opt<arrays::ArrayOfstring>, CNPJsDestinatariosNaoAutorizados, N, "string")             \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                             \
    P(soap::Opt<std::string>, Descricao, N, "")                                                    \
    P(soap::Opt<embarcador_enumeradores::ModalPropostaMultimodal>, ModalPropostaMultimodal, O, "") \
    P(soap::Opt<embarcador_enumeradores::TipoCobrancaMultimodal>, TipoCobrancaMultimodal, O, "")   \
    P(soap::Opt<embarcador_enumeradores::TipoPropostaMultimodal>, TipoPropostaMultimodal, O, "")   \
    P(soap::Opt<embarcador_enumeradores::TipoServicoMultimodal>, TipoServicoMultimodal, O, "")
#define CONTRATO_embarcador_carga_ModeloVeicular2(P)                                             \
    P(soap::Opt<std::string>, CodigoAgrupamentoCarga, N, "")                                     \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                           \
    P(soap::Opt<std::int32_t>, CodigoInterno, O, "")                                             \
    P(soap::Opt<std::string>, Descricao, N, "")                                                  \
    P(soap::Opt<embarcador_carga::ArrayOfDivisaoCapacidadeModeloVeicular>, DivisaoCapacidade, N, \
      "DivisaoCapacidadeModeloVeicular")                                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadeExtraExcedenteTolerado, O, "")     \
    P(soap::Opt<embarcador_enumeradores::TipoModeloVeicularCarga>, TipoModeloVeicular, O, "")
#define CONTRATO_embarcador_carga_DivisaoCapacidadeModeloVeicular2(P)  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Capacidade, O, "") \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                          \
    P(soap::Opt<std::int32_t>, Coluna, N, "")                          \
    P(soap::Opt<std::string>, Descricao, N, "")                        \
    P(soap::Opt<std::int32_t>, Piso, N, "")                            \
    P(soap::Opt<std::unique_ptr<embarcador_carga::UnidadeDeMedida2>>, UnidadeDeMedida, N, "")
#define CONTRATO_embarcador_carga_UnidadeDeMedida2(P) \
    P(soap::Opt<std::int32_t>, Codigo, O, "")         \
    P(soap::Opt<std::string>, Descricao, N, "")       \
    P(soap::Opt<dominio_enumeradores::UnidadeMedida2>, UnidadeMedida, O, "")
#define CONTRATO_embarcador_carga_Motorista6(P)                                                       \
    P(soap::Opt<bool>, Ativo, N, "")                                                                  \
    P(soap::Opt<std::string>, CPF, N, "")                                                             \
    P(soap::Opt<std::string>, CategoriaCNH, N, "")                                                    \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                                         \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")                                                \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::DadosBancarios2>>, DadosBancarios, N, "")         \
    P(soap::Opt<std::string>, DataAdmissao, N, "")                                                    \
    P(soap::Opt<std::string>, DataEmissaoRG, N, "")                                                   \
    P(soap::Opt<std::string>, DataHabilitacao, N, "")                                                 \
    P(soap::Opt<std::string>, DataNascimento, N, "")                                                  \
    P(soap::Opt<std::string>, DataSuspensaoFim, N, "")                                                \
    P(soap::Opt<std::string>, DataSuspensaoInicio, N, "")                                             \
    P(soap::Opt<std::string>, DataValidadeGR, N, "")                                                  \
    P(soap::Opt<std::string>, DataVencimentoHabilitacao, N, "")                                       \
    P(soap::Opt<std::string>, Email, N, "")                                                           \
    P(soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>>, Endereco, N, "")                  \
    P(soap::Opt<embarcador_enumeradores::Escolaridade>, Escolaridade, N, "")                          \
    P(soap::Opt<embarcador_enumeradores::EstadoCivil>, EstadoCivil, N, "")                            \
    P(soap::Opt<std::string>, EstadoRG, N, "")                                                        \
    P(soap::Opt<embarcador_carga::ArrayOfMotoristaContato>, ListaContatos, N, "MotoristaContato")     \
    P(soap::Opt<embarcador_pessoas::ArrayOfDadosBancarios>, ListaDadosBancarios, N, "DadosBancarios") \
    P(soap::Opt<std::string>, MotivoBloqueio, N, "")                                                  \
    P(soap::Opt<std::string>, Nome, N, "")                                                            \
    P(soap::Opt<std::string>, NumeroCartao, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroHabilitacao, N, "")                                               \
    P(soap::Opt<std::string>, NumeroPISPASEP, N, "")                                                  \
    P(soap::Opt<enumerador::OrgaoEmissorRG>, OrgaoEmissorRG, N, "")                                   \
    P(soap::Opt<std::string>, RG, N, "")                                                              \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "")                 \
    P(soap::Opt<embarcador_enumeradores::TipoMotorista>, tipoMotorista, O, "")
// Products, freight values, loadings and load queries.
#define CONTRATO_embarcador_pedido_Produto3(P)                                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Altura, O, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, AlturaCM, O, "")                               \
    P(soap::Opt<bool>, Atualizar, O, "")                                                           \
    P(soap::Opt<std::string>, CSTICMS, N, "")                                                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Camada, O, "")                                 \
    P(soap::Opt<std::string>, Canal, N, "")                                                        \
    P(soap::Opt<std::string>, CanalDistribuicao, N, "")                                            \
    P(soap::Opt<std::string>, ClasseLogistica, N, "")                                              \
    P(soap::Opt<std::int32_t>, Codigo, O, "")                                                      \
    P(soap::Opt<std::string>, CodigoDocumentacao, N, "")                                           \
    P(soap::Opt<std::string>, CodigoEAN, N, "")                                                    \
    P(soap::Opt<std::string>, CodigoGrupoProduto, N, "")                                           \
    P(soap::Opt<std::string>, CodigoNCM, N, "")                                                    \
    P(soap::Opt<std::string>, CodigoNFCI, N, "")                                                   \
    P(soap::Opt<std::string>, CodigoOrganizacao, N, "")                                            \
    P(soap::Opt<std::string>, CodigoProduto, N, "")                                                \
    P(soap::Opt<std::string>, CodigocEAN, N, "")                                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Comprimento, O, "")                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ComprimentoCM, O, "")                          \
    P(soap::Opt<std::string>, DescricaoGrupoProduto, N, "")                                        \
    P(soap::Opt<std::string>, DescricaoProduto, N, "")                                             \
    P(soap::Opt<std::unique_ptr<embarcador_produtos::EnderecoProduto2>>, EnderecoProduto, N, "")   \
    P(soap::Opt<webservice_pedido::ArrayOfFiliais>, Filiais, N, "Filiais")                         \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::FinalidadeProduto2>>, FinalidadeProduto, N, "") \
    P(soap::Opt<std::string>, IdDemanda, N, "")                                                    \
    P(soap::Opt<std::int32_t>, Imuno, N, "")                                                       \
    P(soap::Opt<bool>, InativarCadastro, O, "")                                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Largura, O, "")                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, LarguraCM, O, "")                              \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Lastro, O, "")                                 \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::LinhaSeparacao2>>, LinhaSeparacao, N, "")       \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::MarcaProduto2>>, MarcaProduto, N, "")           \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, MetroCubito, O, "")                            \
    P(soap::Opt<std::string>, Observacao, N, "")                                                   \
    P(soap::Opt<std::string>, ObservacaoCarga, N, "")                                              \
    P(soap::Opt<webservice_pedido::ArrayOfOrganizacao>, Organizacao, N, "Organizacao")             \
    P(soap::Opt<std::string>, OrigemMercadoria, N, "")                                             \
    P(soap::Opt<bool>, PalletFechado, O, "")                                                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoLiquidoUnitario, O, "")                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoTotalEmbalagem, O, "")                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PesoUnitario, O, "")                           \
    P(soap::Opt<embarcador_pedido::ArrayOfProdutoDivisaoCapacidade>, ProdutoDivisoesCapacidade, N, \
      "ProdutoDivisaoCapacidade")                                                                  \
    P(soap::Opt<embarcador_nfe::ArrayOfLote>, ProdutoLotes, N, "Lote")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QtdPalet, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Quantidade, O, "")                             \
    P(soap::Opt<std::int32_t>, QuantidadeCaixa, O, "")                                             \
    P(soap::Opt<std::int32_t>, QuantidadeCaixaPorPallet, O, "")                                    \
    P(soap::Opt<std::int32_t>, QuantidadeCaixasVazias, O, "")                                      \
    P(soap::Opt<std::int32_t>, QuantidadeCaixasVaziasPlanejadas, O, "")                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadeEmbalagem, O, "")                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadePallet, O, "")                       \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadePlanejada, O, "")                    \
    P(soap::Opt<std::int32_t>, QuantidadePorCaixa, O, "")                                          \
    P(soap::Opt<std::string>, Setor, N, "")                                                        \
    P(soap::Opt<std::string>, SetorLogistica, N, "")                                               \
    P(soap::Opt<std::string>, SiglaModalidade, N, "")                                              \
    P(soap::Opt<std::string>, SiglaUnidade, N, "")                                                 \
    P(soap::Opt<std::string>, TemperaturaTransporte, N, "")                                        \
    P(soap::Opt<std::unique_ptr<embarcador_pedido::TipoEmbalagem2>>, TipoEmbalagem, N, "")         \
    P(soap::Opt<std::string>, UnidadeMedida, N, "")                                                \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorDesconto, O, "")                          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotal, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorUnitario, O, "")
#define CONTRATO_embarcador_pedido_ProdutoDivisaoCapacidade2(P)                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Capacidade, O, "")          \
    P(soap::Opt<std::int32_t>, Coluna, N, "")                                   \
    P(soap::Opt<std::string>, Descricao, N, "")                                 \
    P(soap::Opt<std::int32_t>, Piso, N, "")                                     \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Quantidade, O, "")          \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, QuantidadePlanejada, O, "") \
    P(soap::Opt<std::unique_ptr<embarcador_carga::UnidadeDeMedida2>>, UnidadeDeMedida, N, "")
#define CONTRATO_embarcador_pedido_TipoEmbalagem2(P)   \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "") \
    P(soap::Opt<std::string>, Descricao, N, "")
#define CONTRATO_embarcador_frete_FreteValor2(P)                                                                \
    P(soap::Opt<embarcador_frete::ArrayOfComponenteAdicional>, ComponentesAdicionais, N, "ComponenteAdicional") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, FreteFilialEmissora, O, "")                                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, FreteProprio, O, "")                                        \
    P(soap::Opt<std::unique_ptr<embarcador_icms::ICMS2>>, ICMS, N, "")                                          \
    P(soap::Opt<std::unique_ptr<embarcador_iss::ISS2>>, ISS, N, "")                                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorAReceberSemImpostoIncluso, O, "")                      \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorPrestacaoServico, O, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalAReceber, O, "")
#define CONTRATO_embarcador_icms_ICMS2(P)                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Aliquota, O, "")              \
    P(soap::Opt<std::string>, CST, N, "")                                         \
    P(soap::Opt<bool>, ExibirNaDacte, O, "")                                      \
    P(soap::Opt<bool>, IncluirICMSBC, O, "")                                      \
    P(soap::Opt<std::string>, ObservacaoCTe, N, "")                               \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualInclusaoBC, O, "")  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualReducaoBC, O, "")   \
    P(soap::Opt<bool>, SimplesNacional, O, "")                                    \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorBaseCalculoICMS, O, "")  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorCreditoPresumido, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorICMS, O, "")             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorTotalTributos, O, "")
#define CONTRATO_embarcador_iss_ISS2(P)                                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Aliquota, O, "")            \
    P(soap::Opt<bool>, IncluirISSBaseCalculo, O, "")                            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, PercentualRetencao, O, "")  \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorBaseCalculoISS, O, "") \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorISS, O, "")            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorRetencaoISS, O, "")
#define CONTRATO_embarcador_pedido_RateioFreteProduto2(P)                                            \
    P(soap::Opt<std::string>, ChaveNFe, N, "")                                                       \
    P(soap::Opt<std::string>, CodigoProduto, N, "")                                                  \
    P(soap::Opt<std::string>, DescricaoProduto, N, "")                                               \
    P(soap::Opt<embarcador_pedido::ArrayOfRateioFreteProdutoComponentes>, ListaRateioComponentes, N, \
      "RateioFreteProdutoComponentes")                                                               \
    P(soap::Opt<std::string>, NumeroCarga, N, "")                                                    \
    P(soap::Opt<std::string>, NumeroPedido, N, "")                                                   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorRateado, O, "")                             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorRateadoFreteLiquido, O, "")                 \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorRateadoICMS, O, "")                         \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorRateadoValePedagio, O, "")
#define CONTRATO_embarcador_pedido_RateioFreteProdutoComponentes2(P) \
    P(soap::Opt<std::string>, CodigoIntegracaoComponente, N, "")     \
    P(soap::Opt<std::string>, DescricaoComponente, N, "")            \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, ValorRateadoComponete, O, "")
#define CONTRATO_webservice_carregamento_encaixeretira_Carregamento4(P)                       \
    P(soap::Opt<std::string>, DataHoraEncaixe, N, "")                                         \
    P(soap::Opt<std::unique_ptr<embarcador_filial::Filial4>>, Filial, N, "")                  \
    P(soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>>, ModeloVeicular, N, "")   \
    P(soap::Opt<std::unique_ptr<embarcador_carga::Motorista6>>, Motorista, N, "")             \
    P(soap::Opt<webservice_carregamento_encaixeretira::ArrayOfPedido4>, Pedidos, N, "Pedido") \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>>, TipoCarga, N, "")   \
    P(soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>>, TipoOperacao, N, "")       \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "")         \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_webservice_carregamento_encaixeretira_Pedido8(P) \
    P(soap::Opt<std::int32_t>, CodigoIntegracao, O, "")           \
    P(soap::Opt<std::int32_t>, IdLote, O, "")                     \
    P(soap::Opt<std::int32_t>, IdProposta, O, "")                 \
    P(soap::Opt<webservice_carregamento_encaixeretira::ArrayOfProduto2>, Produtos, N, "Produto")
#define CONTRATO_webservice_carregamento_encaixeretira_Produto4(P) \
    P(soap::Opt<std::string>, CodigoIntegracao, N, "")             \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Peso, O, "")   \
    P(soap::Opt<std::unique_ptr<soap::TXSDecimal>>, Quantidade, O, "")
#define CONTRATO_embarcador_carga_CarregamentoPreCarga2(P)                            \
    P(soap::Opt<embarcador_carga::ArrayOfMotorista2>, Motoristas, N, "Motorista")     \
    P(soap::Opt<std::string>, NumeroPreCarga, N, "")                                  \
    P(soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>>, Transportador, N, "") \
    P(soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>>, Veiculo, N, "")
#define CONTRATO_embarcador_carga_AgrupamentoCarga2(P)          \
    P(soap::Opt<std::int32_t>, ProtocoloCargaAgrupadora, O, "") \
    P(soap::Opt<arrays::ArrayOfint>, ProtocoloCargasAgrupadas, N, "int")
#define CONTRATO_embarcador_carga_EDINotfis2(P)      \
    P(soap::Opt<std::string>, DataCriacaoEDI, N, "") \
    P(soap::Opt<std::string>, EDI, N, "")            \
    P(soap::Opt<std::int32_t>, ProtocoloCarga, O, "")

// ---- The port's types in registration order.

#define VORDA_WSCARGAS_TIPOS1(T)                                                                                      \
    T(ARRAY, CG, embarcador_documentos, ArrayOfDocumentacao, ,                                                        \
      soap::ObjectArray<embarcador_documentos::Documentacao2>)                                                        \
    T(ARRAY, CG, webservice_carga, ArrayOfPedido, , soap::ObjectArray<webservice_carga::Pedido7>)                     \
    T(ARRAY, CG | NF, webservice_carga, ArrayOfNotaFiscal, , soap::ObjectArray<webservice_carga::NotaFiscal4>)        \
    T(ARRAY, CG, webservice_carga, ArrayOfCarga, , soap::ObjectArray<webservice_carga::Carga4>)                       \
    T(ARRAY, CG, webservice_carga, ArrayOfPracaValePedagio, , soap::ObjectArray<webservice_carga::PracaValePedagio2>) \
    T(ARRAY, CG, webservice_carga, ArrayOfCargaPreCalculoFreteDadosPedido, ,                                          \
      soap::ObjectArray<webservice_carga::CargaPreCalculoFreteDadosPedido2>)                                          \
    T(ARRAY, CG, webservice_carga, ArrayOfCargaIntegracao, , soap::ObjectArray<webservice_carga::CargaIntegracao2>)   \
    T(ARRAY, CG, webservice_carga, ArrayOfCargaAgrupadaAguardandoIntegracao, ,                                        \
      soap::ObjectArray<webservice_carga::CargaAgrupadaAguardandoIntegracao2>)                                        \
    T(ARRAY, CG, webservice_carga, ArrayOfValePedagio, , soap::ObjectArray<webservice_carga::ValePedagio2>)           \
    T(ARRAY, CG, webservice_carga, ArrayOfCargaFilhaAguardandoIntegracao, ,                                           \
      soap::ObjectArray<webservice_carga::CargaFilhaAguardandoIntegracao2>)                                           \
    T(ARRAY, CG, webservice_carga, ArrayOfCargaSituacao, , soap::ObjectArray<webservice_carga::CargaSituacao2>)       \
    T(ARRAY, CG, embarcador_documentos, ArrayOfProtocolos, , soap::ObjectArray<embarcador_documentos::Protocolos3>)   \
    T(ARRAY, CG, webservice_carga_agrupamento, ArrayOfPedidoAgrupamento, ,                                            \
      soap::ObjectArray<webservice_carga_agrupamento::PedidoAgrupamento2>)                                            \
    T(ARRAY, CG, webservice_carga_agrupamento, ArrayOfRoteirizacao, ,                                                 \
      soap::ObjectArray<webservice_carga_agrupamento::Roteirizacao2>)                                                 \
    T(ARRAY, CG, webservice_rest, ArrayOfVeiculo, , soap::ObjectArray<webservice_rest::Veiculo3>)                     \
    T(ARRAY, CG, webservice_gestaopatio, ArrayOfAtualizacaoStatusEtapa, ,                                             \
      soap::ObjectArray<webservice_gestaopatio::AtualizacaoStatusEtapa2>)                                             \
    T(ARRAY, CG, rest_cliente, ArrayOfPedido2, ArrayOfPedido, soap::ObjectArray<rest_cliente::Pedido5>)               \
    T(ARRAY, CG, webservice_rest, ArrayOfMotorista, , soap::ObjectArray<webservice_rest::Motorista4>)                 \
    T(ARRAY, CG, rest_cliente, ArrayOfStage, , soap::ObjectArray<rest_cliente::Stage2>)                               \
    T(ARRAY, CG, webservice_cargacancelamento, ArrayOfCargaCancelamento, ,                                            \
      soap::ObjectArray<webservice_cargacancelamento::CargaCancelamento3>)                                            \
    T(ARRAY, CG, webservice_carga_resumo, ArrayOfDocumento, , soap::ObjectArray<webservice_carga_resumo::Documento2>) \
    T(ARRAY, CG, webservice_carga_resumo, ArrayOfPedido3, ArrayOfPedido,                                              \
      soap::ObjectArray<webservice_carga_resumo::Pedido6>)                                                            \
    T(ARRAY, CG, webservice_cargacancelamento, ArrayOfEnvioCancelamentoCTe, ,                                         \
      soap::ObjectArray<webservice_cargacancelamento::EnvioCancelamentoCTe2>)                                         \
    T(ARRAY, CG, webservice_cargacancelamento, ArrayOfEnvioCancelamentoAverbacaoCTe, ,                                \
      soap::ObjectArray<webservice_cargacancelamento::EnvioCancelamentoAverbacaoCTe2>)                                \
    T(ARRAY, CG | NF | CT, embarcador_pessoas, ArrayOfDadosBancarios, ,                                               \
      soap::ObjectArray<embarcador_pessoas::DadosBancarios2>)                                                         \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfTipoOperacao, ,                                                   \
      soap::ObjectArray<embarcador_carga::TipoOperacao2>)                                                             \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfModeloVeicular, ,                                                 \
      soap::ObjectArray<embarcador_carga::ModeloVeicular2>)                                                           \
    T(ARRAY, CG | NF, webservice_pedido, ArrayOfOrganizacao, , soap::ObjectArray<webservice_pedido::Organizacao2>)    \
    T(ARRAY, CG, webservice_pedido, ArrayOfRetornoAlteracaoPedido, ,                                                  \
      soap::ObjectArray<webservice_pedido::RetornoAlteracaoPedido2>)                                                  \
    T(ARRAY, CG | NF, webservice_pedido, ArrayOfFiliais, , soap::ObjectArray<webservice_pedido::Filiais2>)            \
    T(ARRAY, CG, embarcador_carga_montagemcarga, ArrayOfBlocoCarregamento, ,                                          \
      soap::ObjectArray<embarcador_carga_montagemcarga::BlocoCarregamento3>)                                          \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfContainer, , soap::ObjectArray<embarcador_carga::Container2>)     \
    T(ARRAY, CG | NF, embarcador_nfe, ArrayOfVolume, , soap::ObjectArray<embarcador_nfe::Volume2>)                    \
    T(ARRAY, CG | NF, embarcador_pedido, ArrayOfProduto, , soap::ObjectArray<embarcador_pedido::Produto3>)            \
    T(ARRAY, CG | NF, embarcador_nfe, ArrayOfNotaFiscal2, ArrayOfNotaFiscal,                                          \
      soap::ObjectArray<embarcador_nfe::NotaFiscal5>)                                                                 \
    T(ARRAY, CG | NF, embarcador_nfe, ArrayOfLote, , soap::ObjectArray<embarcador_nfe::Lote2>)                        \
    T(ARRAY, CG, embarcador_pedido, ArrayOfBlocosPedidosCarregamento, ,                                               \
      soap::ObjectArray<embarcador_pedido::BlocosPedidosCarregamento2>)                                               \
    T(ARRAY, CG | NF | CT, embarcador_frota, ArrayOfEquipamento, , soap::ObjectArray<embarcador_frota::Equipamento2>) \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfAnexo, , soap::ObjectArray<embarcador_carga::Anexo2>)             \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfMotorista2, ArrayOfMotorista,                                     \
      soap::ObjectArray<embarcador_carga::Motorista6>)                                                                \
    T(ARRAY, CG | NF | CT, embarcador_frota, ArrayOfVeiculo2, ArrayOfVeiculo,                                         \
      soap::ObjectArray<embarcador_frota::Veiculo4>)                                                                  \
    T(ARRAY, CG, embarcador_enumeradores, ArrayOfDiaSemana, , std::vector<embarcador_enumeradores::DiaSemana>)        \
    T(ENUM, CG | NF | CT, enumerador, OrgaoEmissorRG, )                                                               \
    T(ENUM, CG | CT, dominio_enumeradores, TipoServico, )                                                             \
    T(ENUM, CG | CT, dominio_enumeradores, TipoCTE, )                                                                 \
    T(ENUM, CG | CT, dominio_enumeradores, StatusMDFe, )                                                              \
    T(ENUM, CG | CT, dominio_enumeradores, TipoDocumentoCTe, )                                                        \
    T(ENUM, CG | CT, dominio_enumeradores, TipoDocumentoAnulacao, )                                                   \
    T(ENUM, CG | CT, dominio_enumeradores, OpcaoSimNao, )                                                             \
    T(ENUM, CG | CT, dominio_enumeradores, TipoAverbacaoCTe, )                                                        \
    T(ENUM, CG | NF | CT, dominio_enumeradores, TipoPagamento, )                                                      \
    T(ENUM, CG | NF, dominio_enumeradores, TipoDocumentoAverbacao, )                                                  \
    T(ENUM, CG | NF | CT, dominio_enumeradores, FormaAverbacaoCTE, )                                                  \
    T(ENUM, CG | CT, dominio_enumeradores, StatusAverbacaoCTe, )                                                      \
    T(ENUM, CG | NF | CT, dominio_enumeradores, TipoTomador, )                                                        \
    T(ENUM, CG | NF | CT, dominio_enumeradores, TipoPropostaFeeder, )                                                 \
    T(ENUM, CG | CT, dominio_enumeradores, TipoSeguro, )                                                              \
    T(ENUM, CG, dominio_enumeradores, TipoRateioProdutos, )                                                           \
    T(ENUM, CG | CT, dominio_enumeradores, TipoImpressao, )                                                           \
    T(ENUM, CG | CT, dominio_enumeradores, TipoAmbiente, )                                                            \
    T(ENUM, CG | NF | CT, dominio_enumeradores, TipoProprietarioVeiculo, )                                            \
    T(ENUM, CG | NF | CT, dominio_enumeradores, TipoPessoa, )                                                         \
    T(ENUM, CG | NF | CT, dominio_enumeradores, UnidadeMedida2, UnidadeMedida)                                        \
    T(ENUM, CG, embarcador_enumeradores, TipoTipoSubareaCliente, )                                                    \
    T(ENUM, CG, embarcador_enumeradores, TipoIntegracao, )                                                            \
    T(ENUM, CG, embarcador_enumeradores, TipoUltimoPontoRoteirizacao, )                                               \
    T(ENUM, CG, embarcador_enumeradores, Vazio, )                                                                     \
    T(ENUM, CG | CT, embarcador_enumeradores, TipoModal, )                                                            \
    T(ENUM, CG, embarcador_enumeradores, TipoArea, )                                                                  \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, ModoCompraValePedagioTarget, )                                     \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoVeiculo, )                                                     \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoMotorista, )                                                   \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoParentesco, )                                                  \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoRodado, )                                                      \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoPropriedadeVeiculo, )                                          \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoCarroceria, )                                                  \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoPropriedadeContainer, )                                        \
    T(ENUM, CG, embarcador_enumeradores, SituacaoCarga, )                                                             \
    T(ENUM, CG, embarcador_enumeradores, SituacaoCancelamentoCarga, )                                                 \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoComponenteFrete, )                                             \
    T(ENUM, CG, embarcador_enumeradores, AcondicionamentoCarga, )                                                     \
    T(ENUM, CG | CT, embarcador_enumeradores, SituacaoCTeSefaz, )                                                     \
    T(ENUM, CG, embarcador_enumeradores, TipoCancelamentoCarga, )                                                     \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, DirecaoViagemMultimodal, )                                         \
    T(ENUM, CG | NF, embarcador_enumeradores, UsoMaterial, )                                                          \
    T(ENUM, CG | NF, embarcador_enumeradores, SituacaoFilial, )                                                       \
    T(ENUM, CG | NF, embarcador_enumeradores, TipoInclusaoPedagioBaseCalculoICMS, )                                   \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoEmbarcacao, )                                                  \
    T(ENUM, CG | NF, embarcador_enumeradores, TipoServicoCarga, )                                                     \
    T(ENUM, CG | NF, embarcador_enumeradores, TipoOperacaoNotaFiscal, )                                               \
    T(CLASSE, CG | NF | CT, embarcador_frota, Modelo2, Modelo, , soap::TRemotable)                                    \
    T(CLASSE, CG | NF | CT, embarcador_frota, Marca2, Marca, , soap::TRemotable)                                      \
    T(CLASSE, CG | NF | CT, embarcador_frota, SegmentoVeiculo2, SegmentoVeiculo, , soap::TRemotable)                  \
    T(CLASSE, CG | NF | CT, embarcador_frota, TecnologiaRastreador2, TecnologiaRastreador, , soap::TRemotable)        \
    T(CLASSE, CG | NF | CT, embarcador_frota, Proprietario2, Proprietario, , soap::TRemotable)
#define VORDA_WSCARGAS_TIPOS2(T)                                                                                 \
    T(CLASSE, CG | NF | CT, embarcador_frota, TipoComunicacaoRastreador2, TipoComunicacaoRastreador, ,           \
      soap::TRemotable)                                                                                          \
    T(ARRAY, CG | NF | CT, arrays, ArrayOfstring, , std::vector<std::string>)                                    \
    T(ARRAY, CG, arrays, ArrayOfanyType, , std::vector<db::Variant>)                                             \
    T(ARRAY, CG | CT, arrays, ArrayOfint, , std::vector<std::int32_t>)                                           \
    T(CLASSE, CG | NF | CT, embarcador_frota, Equipamento2, Equipamento, , soap::TRemotable)                     \
    T(CLASSE, CG | NF | CT, embarcador_financeiro, CentroResultado3, CentroResultado, , soap::TRemotable)        \
    T(CLASSE, CG | NF | CT, embarcador_pessoas, Banco2, Banco, , soap::TRemotable)                               \
    T(CLASSE, CG | NF | CT, embarcador_pessoas, Certificado2, Certificado, , soap::TRemotable)                   \
    T(CLASSE, CG | NF, embarcador_pedido, FinalidadeProduto2, FinalidadeProduto, , soap::TRemotable)             \
    T(CLASSE, CG | NF, embarcador_financeiro, PlanoDeConta2, PlanoDeConta, , soap::TRemotable)                   \
    T(CLASSE, CG | NF, embarcador_pedido, MarcaProduto2, MarcaProduto, , soap::TRemotable)                       \
    T(CLASSE, CG | NF, embarcador_nfe, Lote2, Lote, , soap::TRemotable)                                          \
    T(CLASSE, CG | NF, embarcador_pedido, LinhaSeparacao2, LinhaSeparacao, , soap::TRemotable)                   \
    T(CLASSE, CG | NF, embarcador_produtos, EnderecoProduto2, EnderecoProduto, , soap::TRemotable)               \
    T(CLASSE, CG | NF, webservice_pedido, Filiais2, Filiais, , soap::TRemotable)                                 \
    T(CLASSE, CG | NF, webservice_pedido, Organizacao2, Organizacao, , soap::TRemotable)                         \
    T(CLASSE, CG, embarcador_pedido, CanalEntrega2, CanalEntrega, , soap::TRemotable)                            \
    T(CLASSE, CG, embarcador_pedido, CanalVenda2, CanalVenda, , soap::TRemotable)                                \
    T(CLASSE, CG | NF | CT, webservice, MesoRegiao2, MesoRegiao, , soap::TRemotable)                             \
    T(CLASSE, CG | NF, embarcador_nfe, Volume2, Volume, , soap::TRemotable)                                      \
    T(CLASSE, CG | NF, embarcador_nfe, NotaFiscalContabilizacao2, NotaFiscalContabilizacao, , soap::TRemotable)  \
    T(CLASSE, CG, embarcador_documentos, Protocolos3, Protocolos, , soap::TRemotable)                            \
    T(CLASSE, CG, webservice_carga, CodigosIntegracao2, CodigosIntegracao, , soap::TRemotable)                   \
    T(CLASSE, CG, webservice_carga_resumo, Documento2, Documento, , soap::TRemotable)                            \
    T(CLASSE, CG, webservice, InformacoesAdicionais2, InformacoesAdicionais, , soap::TRemotable)                 \
    T(CLASSE, CG, webservice, TipoDT2, TipoDT, , soap::TRemotable)                                               \
    T(CLASSE, CG, webservice, UnidadeNegocio2, UnidadeNegocio, , soap::TRemotable)                               \
    T(CLASSE, CG, webservice_rest, Motorista4, Motorista, , soap::TRemotable)                                    \
    T(CLASSE, CG, webservice, TipoPercurso2, TipoPercurso, , soap::TRemotable)                                   \
    T(CLASSE, CG, rest_cliente, Stage2, Stage, , soap::TRemotable)                                               \
    T(CLASSE, CG, webservice_carga_agrupamento, Roteirizacao2, Roteirizacao, , soap::TRemotable)                 \
    T(CLASSE, CG, embarcador_carga_montagemcarga, BlocoCarregamento3, BlocoCarregamento, , soap::TRemotable)     \
    T(CLASSE, CG, webservice_gestaopatio, AtualizacaoStatusEtapa2, AtualizacaoStatusEtapa, , soap::TRemotable)   \
    T(CLASSE, CG, webservice_carga, BookingPortage2, BookingPortage, , soap::TRemotable)                         \
    T(CLASSE, CG, webservice_carga, BookingPortageCargoDetails2, BookingPortageCargoDetails, , soap::TRemotable) \
    T(CLASSE, CG, webservice_carga, BookingContainer2, BookingContainer, , soap::TRemotable)                     \
    T(CLASSE, CG, webservice_carga, BookingContainerDetails2, BookingContainerDetails, , soap::TRemotable)       \
    T(CLASSE, CG, webservice_carga, BookingStatusMaritme2, BookingStatusMaritme, , soap::TRemotable)             \
    T(CLASSE, CG, webservice_carga, BookingStatusAir2, BookingStatusAir, , soap::TRemotable)                     \
    T(CLASSE, CG, webservice_carga, EmbarqueContainer2, EmbarqueContainer, , soap::TRemotable)                   \
    T(CLASSE, CG, webservice_carga, PortoViagem2, PortoViagem, , soap::TRemotable)                               \
    T(CLASSE, CG, webservice_carga, NavioViagem2, NavioViagem, , soap::TRemotable)                               \
    T(CLASSE, CG, webservice_carga, InLand2, InLand, , soap::TRemotable)                                         \
    T(CLASSE, CG, webservice_carga, ViaTransporte2, ViaTransporte, , soap::TRemotable)                           \
    T(CLASSE, CG, webservice_carga, Especie2, Especie, , soap::TRemotable)                                       \
    T(CLASSE, CG, webservice_carga, Despachante2, Despachante, , soap::TRemotable)                               \
    T(CLASSE, CG, webservice_cargacancelamento, EnvioCancelamentoCTe2, EnvioCancelamentoCTe, , soap::TRemotable) \
    T(CLASSE, CG, webservice_cargacancelamento, EnvioCancelamentoAverbacaoCTe2, EnvioCancelamentoAverbacaoCTe, , \
      soap::TRemotable)                                                                                          \
    T(CLASSE, CG | CT, embarcador_cte, CTe3, CTe2, CTe, soap::TRemotable)                                        \
    T(CLASSE, CG | NF, webservice_carga, Pedido7, Pedido3, Pedido, soap::TRemotable)                             \
    T(RETORNO, CG, diz_webservice, RetornoOfCarregamentoPreCargaYCIsJlsP, "",                                    \
      std::unique_ptr<embarcador_carga::CarregamentoPreCarga2>)                                                  \
    T(CLASSE, CG, webservice_pedido, AlteracaoPedido2, AlteracaoPedido, , soap::TRemotable)
#define VORDA_WSCARGAS_TIPOS3(T)                                                                                 \
    T(RETORNO, CG | NF, diz_webservice, RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU, "",                      \
      std::unique_ptr<diz_webservice::PaginacaoOfProtocolosVQbIXuKl2>)                                           \
    T(CLASSE, CG | NF | CT, embarcador_frota, Veiculo4, Veiculo2, Veiculo, soap::TRemotable)                     \
    T(CLASSE, CG, webservice_cargacancelamento, JustificativaCancelamento2, JustificativaCancelamento, ,         \
      soap::TRemotable)                                                                                          \
    T(CLASSE, CG, embarcador_financeiro, Justificativa2, Justificativa, , soap::TRemotable)                      \
    T(CLASSE, CG, webservice_cargacancelamento, CargaCancelamento3, CargaCancelamento, , soap::TRemotable)       \
    T(CLASSE, CG, webservice_carga, CargaSituacao2, CargaSituacao, , soap::TRemotable)                           \
    T(CLASSE, CG, webservice_carga, CargaFilhaAguardandoIntegracao2, CargaFilhaAguardandoIntegracao, ,           \
      soap::TRemotable)                                                                                          \
    T(CLASSE, CG, webservice_carga, CargaPreCalculoFreteDadosPedido2, CargaPreCalculoFreteDadosPedido, ,         \
      soap::TRemotable)                                                                                          \
    T(CLASSE, CG, webservice_carga, CargaRotaFrete2, CargaRotaFrete, , soap::TRemotable)                         \
    T(CLASSE, CG, webservice_carga, PracaValePedagio2, PracaValePedagio, , soap::TRemotable)                     \
    T(CLASSE, CG, webservice_carga, AjusteDatasPedido2, AjusteDatasPedido, , soap::TRemotable)                   \
    T(CLASSE, CG, webservice_carga, DadosTransporteMaritimo2, DadosTransporteMaritimo, , soap::TRemotable)       \
    T(CLASSE, CG, webservice_carga, RetornoBooking2, RetornoBooking, , soap::TRemotable)                         \
    T(CLASSE, CG, webservice_carga, CargaCancelamento4, CargaCancelamento2, CargaCancelamento, soap::TRemotable) \
    T(CLASSE, CG, webservice_pedido, RetornoAlteracaoPedido2, RetornoAlteracaoPedido, , soap::TRemotable)        \
    T(CLASSE, CG, embarcador_documentos, Documentacao2, Documentacao, , soap::TRemotable)                        \
    T(CLASSE, CG | NF | CT, embarcador_pessoas, Pessoa2, Pessoa, , soap::TRemotable)                             \
    T(CLASSE, CG | NF | CT, embarcador_pessoas, Empresa3, Empresa, , soap::TRemotable)                           \
    T(CLASSE, CG | NF, objetos_de_valor, Empresa4, Empresa2, Empresa, soap::TRemotable)                          \
    T(CLASSE, CG | NF | CT, embarcador_pessoas, DadosBancarios2, DadosBancarios, , soap::TRemotable)             \
    T(CLASSE, CG | NF, embarcador_filial, Filial4, Filial2, Filial, soap::TRemotable)                            \
    T(CLASSE, CG, objetos_de_valor, Filial3, Filial, , soap::TRemotable)                                         \
    T(CLASSE, CG | CT, objetos_de_valor, Motorista5, Motorista2, Motorista, soap::TRemotable)                    \
    T(CLASSE, CG | NF | CT, embarcador_localidade, Endereco2, Endereco, , soap::TRemotable)                      \
    T(CLASSE, CG | NF | CT, embarcador_localidade, EnderecoDadosComplementares2, EnderecoDadosComplementares, ,  \
      soap::TRemotable)                                                                                          \
    T(CLASSE, CG | NF | CT, objetos_de_valor, Localidade2, Localidade, , soap::TRemotable)                       \
    T(CLASSE, CG | NF | CT, embarcador_localidade, Regiao2, Regiao, , soap::TRemotable)                          \
    T(CLASSE, CG | NF | CT, embarcador_localidade, Pais2, Pais, , soap::TRemotable)                              \
    T(CLASSE, CG, embarcador_logistica, Fronteira2, Fronteira, , soap::TRemotable)                               \
    T(CLASSE, CG, embarcador_logistica, SubareaCliente2, SubareaCliente, , soap::TRemotable)                     \
    T(CLASSE, CG | NF, embarcador_nfe, Canhoto2, Canhoto, , soap::TRemotable)                                    \
    T(CLASSE, CG | CT, embarcador_cte, CTeAnulacao2, CTeAnulacao, , soap::TRemotable)                            \
    T(CLASSE, CG | CT, embarcador_cte, CTeComplementar2, CTeComplementar, , soap::TRemotable)                    \
    T(CLASSE, CG | CT, embarcador_cte, CTeSubstituicao2, CTeSubstituicao, , soap::TRemotable)                    \
    T(CLASSE, CG | CT, embarcador_cte, Duplicata2, Duplicata, , soap::TRemotable)                                \
    T(CLASSE, CG | CT, embarcador_cte, InformacaoCarga2, InformacaoCarga, , soap::TRemotable)                    \
    T(CLASSE, CG | CT, embarcador_cte, InformacaoModal2, InformacaoModal, , soap::TRemotable)                    \
    T(CLASSE, CG | CT, embarcador_cte, ModalAquaviarioContainerDocumento2, ModalAquaviarioContainerDocumento, ,  \
      soap::TRemotable)                                                                                          \
    T(CLASSE, CG | CT, embarcador_cte, ModalDutoviario2, ModalDutoviario, , soap::TRemotable)                    \
    T(CLASSE, CG | CT, embarcador_cte, Observacao3, Observacao2, Observacao, soap::TRemotable)                   \
    T(CLASSE, CG | NF | CT, webservice_carga, Protocolos4, Protocolos2, Protocolos, soap::TRemotable)            \
    T(CLASSE, CG | NF, embarcador_carga, CargaPedidoProduto2, CargaPedidoProduto, , soap::TRemotable)            \
    T(CLASSE, CG | NF, embarcador_carga, PropostaComercial2, PropostaComercial, , soap::TRemotable)              \
    T(CLASSE, CG | NF, embarcador_carga, CentroCusto2, CentroCusto, , soap::TRemotable)                          \
    T(CLASSE, CG, embarcador_carga, Distribuicao2, Distribuicao, , soap::TRemotable)                             \
    T(CLASSE, CG, webservice_carga, PostagemCorreios2, PostagemCorreios, , soap::TRemotable)                     \
    T(CLASSE, CG, embarcador_frete, FreteRota2, FreteRota, , soap::TRemotable)                                   \
    T(CLASSE, CG | CT, webservice_cte, CTe4, CTe, , soap::TRemotable)                                            \
    T(CLASSE, CG, webservice_carga, CargaIntegracao2, CargaIntegracao, , soap::TRemotable)                       \
    T(CLASSE, CG, webservice_carga, BookingPortageRoutingInformation2, BookingPortageRoutingInformation, ,       \
      soap::TRemotable)
#define VORDA_WSCARGAS_TIPOS4(T)                                                                                \
    T(CLASSE, CG, webservice_carga, BookingPortageFreight2, BookingPortageFreight, , soap::TRemotable)          \
    T(CLASSE, CG | NF | CT, embarcador_pessoas, GrupoPessoa2, GrupoPessoa, , soap::TRemotable)                  \
    T(CLASSE, CG, webservice_rest, DocumentoTransporte2, DocumentoTransporte, , soap::TRemotable)               \
    T(CLASSE, CG | NF | CT, embarcador_frete, ComponenteAdicional2, ComponenteAdicional, , soap::TRemotable)    \
    T(CLASSE, CG | NF | CT, embarcador_frete, Componente2, Componente, , soap::TRemotable)                      \
    T(CLASSE, CG | NF, embarcador_carga, Transbordo2, Transbordo, , soap::TRemotable)                           \
    T(CLASSE, CG | NF | CT, embarcador_carga, Porto2, Porto, , soap::TRemotable)                                \
    T(CLASSE, CG | NF | CT, embarcador_carga, TerminalPorto2, TerminalPorto, , soap::TRemotable)                \
    T(CLASSE, CG | NF | CT, embarcador_carga, Navio2, Navio, , soap::TRemotable)                                \
    T(CLASSE, CG | NF | CT, embarcador_carga, Container2, Container, , soap::TRemotable)                        \
    T(CLASSE, CG | NF | CT, embarcador_carga, TipoContainer2, TipoContainer, , soap::TRemotable)                \
    T(CLASSE, CG, webservice_carga, Booking2, Booking, , soap::TRemotable)                                      \
    T(CLASSE, CG, webservice_carga, BookingStatus2, BookingStatus, , soap::TRemotable)                          \
    T(CLASSE, CG | NF | CT, embarcador_carga, Anexo2, Anexo, , soap::TRemotable)                                \
    T(CLASSE, CG | NF | CT, embarcador_carga, MotoristaContato2, MotoristaContato, , soap::TRemotable)          \
    T(CLASSE, CG | CT, webservice_cte, DocumentosCTe2, DocumentosCTe, , soap::TRemotable)                       \
    T(CLASSE, CG | CT, webservice_cte, CTeAnteriorNota2, CTeAnteriorNota, , soap::TRemotable)                   \
    T(CLASSE, CG | CT, cte, Observacao4, Observacao, , soap::TRemotable)                                        \
    T(CLASSE, CG | CT, embarcador_configuracaocontabil, ContaContabil2, ContaContabil, , soap::TRemotable)      \
    T(CLASSE, CG | CT, embarcador_configuracaocontabil, CentroResultado4, CentroResultado2, CentroResultado,    \
      soap::TRemotable)                                                                                         \
    T(CLASSE, CG | CT, embarcador_cte, ModalAquaviarioBalsa2, ModalAquaviarioBalsa, , soap::TRemotable)         \
    T(CLASSE, CG | CT, embarcador_cte, ModalFerroviarioFerrovia2, ModalFerroviarioFerrovia, , soap::TRemotable) \
    T(CLASSE, CG | CT, embarcador_cte, ModalMultimodalContainerDocumento2, ModalMultimodalContainerDocumento, , \
      soap::TRemotable)                                                                                         \
    T(CLASSE, CG | CT, embarcador_cte, NFe2, NFe, , soap::TRemotable)                                           \
    T(CLASSE, CG | CT, embarcador_cte, OutroDocumento2, OutroDocumento, , soap::TRemotable)                     \
    T(CLASSE, CG | CT, embarcador_cte, DocumentoAnterior2, DocumentoAnterior, , soap::TRemotable)               \
    T(CLASSE, CG | CT, embarcador_cte, DocumentoAnteriorPapel2, DocumentoAnteriorPapel, , soap::TRemotable)     \
    T(CLASSE, CG | NF, embarcador_pedido, Produto3, Produto, , soap::TRemotable)                                \
    T(ARRAY, CG | CT, objetos_de_valor, ArrayOfMotorista3, ArrayOfMotorista,                                    \
      soap::ObjectArray<objetos_de_valor::Motorista5>)                                                          \
    T(ARRAY, CG, embarcador_logistica, ArrayOfSubareaCliente, ,                                                 \
      soap::ObjectArray<embarcador_logistica::SubareaCliente2>)                                                 \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, EstadoCivil, )                                               \
    T(ENUM, CG, embarcador_enumeradores, DiaSemana, )                                                           \
    T(ENUM, CG | NF, embarcador_enumeradores, TipoFilial, )                                                     \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoFavorecidoCIOT, )                                        \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoEmissaoCTeDocumentos, )                                  \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, RegimeTributario, )                                          \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, Escolaridade, )                                              \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoContaBanco, )                                            \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoPagamentoCIOT, )                                         \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, ParametroRateioFormula, )                                    \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoCobrancaMultimodal, )                                    \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, ModalPropostaMultimodal, )                                   \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoModeloVeicularCarga, )                                   \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, IndicadorIE, )                                               \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoServicoMultimodal, )                                     \
    T(ENUM, CG | NF | CT, embarcador_enumeradores, TipoPropostaMultimodal, )                                    \
    T(ENUM, CG, embarcador_enumeradores, IndicativoColetaEntrega, )                                             \
    T(ENUM, CG, embarcador_enumeradores, TipoComercial, )                                                       \
    T(ENUM, CG, embarcador_enumeradores, SituacaoRetornoFreteRota, )                                            \
    T(ENUM, CG | NF, embarcador_enumeradores, TipoCanhoto, )                                                    \
    T(ENUM, CG | NF, embarcador_enumeradores, SituacaoDigitalizacaoCanhoto, )                                   \
    T(ENUM, CG | NF, embarcador_enumeradores, SituacaoCanhoto, )                                                \
    T(ENUM, CG, embarcador_enumeradores, FretePrepaid, )                                                        \
    T(ENUM, CG | CT, embarcador_enumeradores, TipoTrafego, )                                                    \
    T(ENUM, CG | CT, embarcador_enumeradores, FerroviaResponsavel, )                                            \
    T(ENUM, CG | CT, embarcador_enumeradores, InformacaoManuseio, )                                             \
    T(ENUM, CG | CT, embarcador_enumeradores, UnidadeDeMedidaCTeAereo, )                                        \
    T(ENUM, CG | CT, embarcador_enumeradores, TipoOutroDocumento, )                                             \
    T(ENUM, CG | CT, embarcador_enumeradores, ModeloNotaFiscal, )                                               \
    T(ENUM, CG | NF, embarcador_enumeradores, ClassificacaoNFe, )                                               \
    T(ENUM, CG, embarcador_enumeradores, TipoIMO, )                                                             \
    T(ENUM, CG, embarcador_enumeradores, SituacaoTrackingDocumentacao, )                                        \
    T(ENUM, CG, embarcador_enumeradores, TipoProbe, )                                                           \
    T(ENUM, CG, embarcador_enumeradores, SituacaoAlteracaoPedido, )                                             \
    T(ENUM, CG | NF, embarcador_enumeradores, RetornoSolicitacaoCancelamento, )                                 \
    T(ENUM, CG, embarcador_enumeradores, TipoTrackingDocumentacao, )                                            \
    T(ENUM, CG, embarcador_enumeradores, TipoPedido, )                                                          \
    T(ENUM, CG, embarcador_enumeradores, PagamentoMaritimo, )                                                   \
    T(ENUM, CG | NF, embarcador_enumeradores, SituacaoNFeSefaz, )                                               \
    T(ENUM, CG | NF, embarcador_enumeradores, ModalidadePagamentoFrete, )                                       \
    T(ENUM, CG, embarcador_enumeradores, TipoCalculoCargaFracionada, )                                          \
    T(ENUM, CG, embarcador_enumeradores, StatusPedidoEmbarcador, )
#define VORDA_WSCARGAS_TIPOS5(T)                                                                                      \
    T(ENUM, CG, embarcador_enumeradores, StatusEXP, )                                                                 \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfDocumentoAnteriorPapel, ,                                                \
      soap::ObjectArray<embarcador_cte::DocumentoAnteriorPapel2>)                                                     \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfDocumentoAnterior, ,                                                     \
      soap::ObjectArray<embarcador_cte::DocumentoAnterior2>)                                                          \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalAquaviarioContainer, ,                                              \
      soap::ObjectArray<embarcador_cte::ModalAquaviarioContainer2>)                                                   \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfSeguro, , soap::ObjectArray<embarcador_cte::Seguro2>)                    \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfQuantidadeCarga, , soap::ObjectArray<embarcador_cte::QuantidadeCarga2>)  \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfProdutoPerigoso, , soap::ObjectArray<embarcador_cte::ProdutoPerigoso2>)  \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalAquaviarioContainerDocumento, ,                                     \
      soap::ObjectArray<embarcador_cte::ModalAquaviarioContainerDocumento2>)                                          \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfOutroDocumento, , soap::ObjectArray<embarcador_cte::OutroDocumento2>)    \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfNFe, , soap::ObjectArray<embarcador_cte::NFe2>)                          \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfObservacao, , soap::ObjectArray<embarcador_cte::Observacao3>)            \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfNotaFiscal3, ArrayOfNotaFiscal,                                          \
      soap::ObjectArray<embarcador_cte::NotaFiscal6>)                                                                 \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfCTe, , soap::ObjectArray<embarcador_cte::CTe3>)                          \
    T(ARRAY, CG | CT, embarcador_configuracaocontabil, ArrayOfContaContabil, ,                                        \
      soap::ObjectArray<embarcador_configuracaocontabil::ContaContabil2>)                                             \
    T(ARRAY, CG | CT, cte, ArrayOfObservacao2, ArrayOfObservacao, soap::ObjectArray<cte::Observacao4>)                \
    T(ARRAY, CG | CT, webservice_cte, ArrayOfCTeAnteriorNota, , soap::ObjectArray<webservice_cte::CTeAnteriorNota2>)  \
    T(ARRAY, CG | CT, webservice_cte, ArrayOfCTe2, ArrayOfCTe, soap::ObjectArray<webservice_cte::CTe4>)               \
    T(ARRAY, CG | CT, webservice_cte, ArrayOfCTeAnterior, , soap::ObjectArray<webservice_cte::CTeAnterior2>)          \
    T(ARRAY, CG | CT, webservice_cte, ArrayOfDocumentosCTe, , soap::ObjectArray<webservice_cte::DocumentosCTe2>)      \
    T(ARRAY, CG, webservice_carga, ArrayOfPostagemCorreios, , soap::ObjectArray<webservice_carga::PostagemCorreios2>) \
    T(ARRAY, CG | NF, webservice_carga, ArrayOfProtocolos2, ArrayOfProtocolos,                                        \
      soap::ObjectArray<webservice_carga::Protocolos4>)                                                               \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalMultimodalContainer, ,                                              \
      soap::ObjectArray<embarcador_cte::ModalMultimodalContainer2>)                                                   \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalMultimodalContainerDocumento, ,                                     \
      soap::ObjectArray<embarcador_cte::ModalMultimodalContainerDocumento2>)                                          \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalFerroviarioFerrovia, ,                                              \
      soap::ObjectArray<embarcador_cte::ModalFerroviarioFerrovia2>)                                                   \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalAereoManuseio, ,                                                    \
      soap::ObjectArray<embarcador_cte::ModalAereoManuseio2>)                                                         \
    T(ARRAY, CG | CT, embarcador_cte, ArrayOfModalAquaviarioBalsa, ,                                                  \
      soap::ObjectArray<embarcador_cte::ModalAquaviarioBalsa2>)                                                       \
    T(CLASSE, CG | NF, embarcador_carga, TipoCargaEmbarcador2, TipoCargaEmbarcador, , soap::TRemotable)               \
    T(CLASSE, CG, webservice_carga, CargaIntegracaoCompleta2, CargaIntegracaoCompleta, , soap::TRemotable)            \
    T(CLASSE, CG, webservice_carga_resumo, Carga3, Carga, , soap::TRemotable)                                         \
    T(CLASSE, CG, webservice_carga_resumo, Pedido6, Pedido2, Pedido, soap::TRemotable)                                \
    T(CLASSE, CG, webservice_rest, Veiculo3, Veiculo, , soap::TRemotable)                                             \
    T(CLASSE, CG, rest_cliente, Pedido5, Pedido, , soap::TRemotable)                                                  \
    T(CLASSE, CG, webservice_carga_agrupamento, Agrupador2, Agrupador, , soap::TRemotable)                            \
    T(CLASSE, CG, webservice_carga_agrupamento, PedidoAgrupamento2, PedidoAgrupamento, , soap::TRemotable)            \
    T(CLASSE, CG, embarcador_pedido, BlocosPedidosCarregamento2, BlocosPedidosCarregamento, , soap::TRemotable)       \
    T(CLASSE, CG, webservice_cargacancelamento, EnvioCancelamentoCarga2, EnvioCancelamentoCarga, , soap::TRemotable)  \
    T(CLASSE, CG, webservice_carga, CargaAgrupadaAguardandoIntegracao2, CargaAgrupadaAguardandoIntegracao, ,          \
      soap::TRemotable)                                                                                               \
    T(CLASSE, CG, webservice_carga, Carga4, Carga2, Carga, soap::TRemotable)                                          \
    T(CLASSE, CG | NF, webservice_carga, NotaFiscal4, NotaFiscal, , soap::TRemotable)                                 \
    T(CLASSE, CG, objetos_de_valor, Cliente2, Cliente, , soap::TRemotable)                                            \
    T(CLASSE, CG | NF, embarcador_nfe, NotaFiscal5, NotaFiscal2, NotaFiscal, soap::TRemotable)                        \
    T(CLASSE, CG | CT, embarcador_cte, ModalRodoviario2, ModalRodoviario, , soap::TRemotable)                         \
    T(CLASSE, CG, embarcador_carga, Carregamento3, Carregamento2, Carregamento, soap::TRemotable)                     \
    T(CLASSE, CG | CT, embarcador_cte, QuantidadeCarga2, QuantidadeCarga, , soap::TRemotable)                         \
    T(CLASSE, CG | CT, embarcador_cte, UnidadeMedida3, UnidadeMedida, , soap::TRemotable)                             \
    T(CLASSE, CG | CT, embarcador_cte, ProdutoPerigoso2, ProdutoPerigoso, , soap::TRemotable)                         \
    T(CLASSE, CG | CT, embarcador_cte, Seguro2, Seguro, , soap::TRemotable)                                           \
    T(CLASSE, CG, embarcador_carga, TipoDetalhe2, TipoDetalhe, , soap::TRemotable)                                    \
    T(CLASSE, CG, embarcador_carga, FaixaTemperatura2, FaixaTemperatura, , soap::TRemotable)                          \
    T(CLASSE, CG, embarcador_carga, EmpresaResponsavel2, EmpresaResponsavel, , soap::TRemotable)                      \
    T(CLASSE, CG, embarcador_carga, Doca2, Doca, , soap::TRemotable)                                                  \
    T(CLASSE, CG, embarcador_carga, BlocoCarregamento4, BlocoCarregamento2, BlocoCarregamento, soap::TRemotable)      \
    T(CLASSE, CG, embarcador_pedido, Deposito2, Deposito, , soap::TRemotable)                                         \
    T(CLASSE, CG | NF, embarcador_carga, Averbacao2, Averbacao, , soap::TRemotable)                                   \
    T(CLASSE, CG, embarcador_carga, FreteNegociadoAprovador2, FreteNegociadoAprovador, , soap::TRemotable)            \
    T(CLASSE, CG, embarcador_carga, Funcionario2, Funcionario, , soap::TRemotable)                                    \
    T(CLASSE, CG, embarcador_usuarios, PerfilAcesso2, PerfilAcesso, , soap::TRemotable)                               \
    T(CLASSE, CG | NF | CT, embarcador_carga, Schedule2, Schedule, , soap::TRemotable)                                \
    T(CLASSE, CG | NF | CT, embarcador_carga, TipoOperacao2, TipoOperacao, , soap::TRemotable)                        \
    T(CLASSE, CG | NF | CT, embarcador_carga, DivisaoCapacidadeModeloVeicular2, DivisaoCapacidadeModeloVeicular, ,    \
      soap::TRemotable)                                                                                               \
    T(CLASSE, CG | NF | CT, embarcador_carga, UnidadeDeMedida2, UnidadeDeMedida, , soap::TRemotable)                  \
    T(CLASSE, CG | NF | CT, embarcador_carga, Motorista6, Motorista3, Motorista, soap::TRemotable)                    \
    T(CLASSE, CG | CT, embarcador_cte, ModalAereoManuseio2, ModalAereoManuseio, , soap::TRemotable)
#define VORDA_WSCARGAS_TIPOS6(T)                                                                                       \
    T(CLASSE, CG | CT, embarcador_cte, NotaFiscal6, NotaFiscal3, NotaFiscal, soap::TRemotable)                         \
    T(ARRAY, CG | NF | CT, embarcador_frete, ArrayOfComponenteAdicional, ,                                             \
      soap::ObjectArray<embarcador_frete::ComponenteAdicional2>)                                                       \
    T(ARRAY, CG | NF, embarcador_carga, ArrayOfCargaPedidoProduto, ,                                                   \
      soap::ObjectArray<embarcador_carga::CargaPedidoProduto2>)                                                        \
    T(ARRAY, CG | NF, embarcador_carga, ArrayOfTransbordo, , soap::ObjectArray<embarcador_carga::Transbordo2>)         \
    T(ARRAY, CG, embarcador_carga, ArrayOfDistribuicao, , soap::ObjectArray<embarcador_carga::Distribuicao2>)          \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfSchedule, , soap::ObjectArray<embarcador_carga::Schedule2>)        \
    T(ARRAY, CG, embarcador_carga, ArrayOfBlocoCarregamento2, ArrayOfBlocoCarregamento,                                \
      soap::ObjectArray<embarcador_carga::BlocoCarregamento4>)                                                         \
    T(ARRAY, CG, embarcador_carga, ArrayOfTipoCargaEmbarcador, ,                                                       \
      soap::ObjectArray<embarcador_carga::TipoCargaEmbarcador2>)                                                       \
    T(ARRAY, CG, embarcador_pedido, ArrayOfRateioFreteProdutoComponentes, ,                                            \
      soap::ObjectArray<embarcador_pedido::RateioFreteProdutoComponentes2>)                                            \
    T(ARRAY, CG | NF, embarcador_pedido, ArrayOfProdutoDivisaoCapacidade, ,                                            \
      soap::ObjectArray<embarcador_pedido::ProdutoDivisaoCapacidade2>)                                                 \
    T(ARRAY, CG, embarcador_pedido, ArrayOfRateioFreteProduto, ,                                                       \
      soap::ObjectArray<embarcador_pedido::RateioFreteProduto2>)                                                       \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfDivisaoCapacidadeModeloVeicular, ,                                 \
      soap::ObjectArray<embarcador_carga::DivisaoCapacidadeModeloVeicular2>)                                           \
    T(ARRAY, CG | NF | CT, embarcador_carga, ArrayOfMotoristaContato, ,                                                \
      soap::ObjectArray<embarcador_carga::MotoristaContato2>)                                                          \
    T(CLASSE, CG, webservice_carga, CargaPreCalculoFrete2, CargaPreCalculoFrete, , soap::TRemotable)                   \
    T(CLASSE, CG, webservice_carga, ValePedagio2, ValePedagio, , soap::TRemotable)                                     \
    T(CLASSE, CG, webservice_carga, DadosTransporte2, DadosTransporte, , soap::TRemotable)                             \
    T(CLASSE, CG | CT, embarcador_cte, ModalAquaviarioContainer2, ModalAquaviarioContainer, , soap::TRemotable)        \
    T(CLASSE, CG, webservice_carga, CargaAtualizacaoRolagem2, CargaAtualizacaoRolagem, , soap::TRemotable)             \
    T(CLASSE, CG, webservice_carga, CargaDocumentos2, CargaDocumentos, , soap::TRemotable)                             \
    T(CLASSE, CG | CT, webservice_cte, CTeAnterior2, CTeAnterior, , soap::TRemotable)                                  \
    T(CLASSE, CG | CT, embarcador_cte, ModalAereo2, ModalAereo, , soap::TRemotable)                                    \
    T(CLASSE, CG | CT, embarcador_cte, ModalAquaviario2, ModalAquaviario, , soap::TRemotable)                          \
    T(CLASSE, CG | CT, embarcador_cte, ModalFerroviario2, ModalFerroviario, , soap::TRemotable)                        \
    T(CLASSE, CG | CT, embarcador_cte, ModalMultimodal2, ModalMultimodal, , soap::TRemotable)                          \
    T(CLASSE, CG | CT, embarcador_cte, ModalMultimodalContainer2, ModalMultimodalContainer, , soap::TRemotable)        \
    T(CLASSE, CG, embarcador_carga, FreteNegociado2, FreteNegociado, , soap::TRemotable)                               \
    T(CLASSE, CG | NF | CT, embarcador_carga, Viagem2, Viagem, , soap::TRemotable)                                     \
    T(CLASSE, CG | NF | CT, embarcador_carga, ModeloVeicular2, ModeloVeicular, , soap::TRemotable)                     \
    T(CLASSE, CG | NF, embarcador_pedido, ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade, , soap::TRemotable)     \
    T(CLASSE, CG | NF, embarcador_pedido, TipoEmbalagem2, TipoEmbalagem, , soap::TRemotable)                           \
    T(CLASSE, CG | NF | CT, embarcador_icms, ICMS2, ICMS, , soap::TRemotable)                                          \
    T(CLASSE, CG, embarcador_pedido, RateioFreteProduto2, RateioFreteProduto, , soap::TRemotable)                      \
    T(CLASSE, CG, embarcador_pedido, RateioFreteProdutoComponentes2, RateioFreteProdutoComponentes, ,                  \
      soap::TRemotable)                                                                                                \
    T(CLASSE, CG, webservice_carregamento_encaixeretira, Pedido8, Pedido4, Pedido, soap::TRemotable)                   \
    T(CLASSE, CG, webservice_carregamento_encaixeretira, Produto4, Produto2, Produto, soap::TRemotable)                \
    T(CLASSE, CG, embarcador_carga, CarregamentoPreCarga2, CarregamentoPreCarga, , soap::TRemotable)                   \
    T(CLASSE, CG, embarcador_carga, AgrupamentoCarga2, AgrupamentoCarga, , soap::TRemotable)                           \
    T(CLASSE, CG, embarcador_carga, EDINotfis2, EDINotfis, , soap::TRemotable)                                         \
    T(PAGINA, CG, diz_webservice, PaginacaoOfModeloVeicularYCIsJlsP, "ModeloVeicular",                                 \
      embarcador_carga::ArrayOfModeloVeicular)                                                                         \
    T(PAGINA, CG, diz_webservice, PaginacaoOfProtocolosoGuvdyq5, "Protocolos",                                         \
      embarcador_documentos::ArrayOfProtocolos)                                                                        \
    T(PAGINA, CG, diz_webservice, PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, "RetornoAlteracaoPedido",                 \
      webservice_pedido::ArrayOfRetornoAlteracaoPedido)                                                                \
    T(PAGINA, CG, diz_webservice, PaginacaoOfTipoOperacaoYCIsJlsP, "TipoOperacao",                                     \
      embarcador_carga::ArrayOfTipoOperacao)                                                                           \
    T(PAGINA, CG, diz_webservice, PaginacaoOfValePedagioVQbIXuKl, "ValePedagio", webservice_carga::ArrayOfValePedagio) \
    T(PAGINA, CG | CT, diz_webservice, PaginacaoOfint, "int", arrays::ArrayOfint)                                      \
    T(RETORNO, CG, diz_webservice, RetornoOfAgrupamentoCargaYCIsJlsP, "",                                              \
      std::unique_ptr<embarcador_carga::AgrupamentoCarga2>)                                                            \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl,                          \
      "CargaAgrupadaAguardandoIntegracao", webservice_carga::ArrayOfCargaAgrupadaAguardandoIntegracao)                 \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfCargaCancelamentog6I2ue_Sm, "CargaCancelamento",                    \
      webservice_cargacancelamento::ArrayOfCargaCancelamento)                                                          \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfCargaIntegracaoVQbIXuKl, "CargaIntegracao",                         \
      webservice_carga::ArrayOfCargaIntegracao)                                                                        \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfCargaSituacaoVQbIXuKl, "CargaSituacao",                             \
      webservice_carga::ArrayOfCargaSituacao)                                                                          \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfCargaVQbIXuKl, "Carga", webservice_carga::ArrayOfCarga)             \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfDocumentacaooGuvdyq5, "Documentacao",                               \
      embarcador_documentos::ArrayOfDocumentacao)                                                                      \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfstringuHEDJ7Dj, "string", arrays::ArrayOfstring)                    \
    T(RETORNO, CG, diz_webservice, RetornoOfCargaCancelamentoVQbIXuKl, "",                                             \
      std::unique_ptr<webservice_carga::CargaCancelamento4>)                                                           \
    T(RETORNO, CG, diz_webservice, RetornoOfCargaVQbIXuKl, "", std::unique_ptr<webservice_carga::Carga4>)              \
    T(RETORNO, CG, diz_webservice, RetornoOfCargapqvO6z3K, "", std::unique_ptr<webservice_carga_resumo::Carga3>)       \
    T(CLASSE, CG | NF | CT, embarcador_frete, FreteValor2, FreteValor, , soap::TRemotable)
#define VORDA_WSCARGAS_TIPOS7(T)                                                                                       \
    T(CLASSE, CG | NF | CT, embarcador_iss, ISS2, ISS, , soap::TRemotable)                                             \
    T(ARRAY, CG, webservice_carregamento_encaixeretira, ArrayOfPedido4, ArrayOfPedido,                                 \
      soap::ObjectArray<webservice_carregamento_encaixeretira::Pedido8>)                                               \
    T(ARRAY, CG, webservice_carregamento_encaixeretira, ArrayOfProduto2, ArrayOfProduto,                               \
      soap::ObjectArray<webservice_carregamento_encaixeretira::Produto4>)                                              \
    T(ARRAY, CG, embarcador_carga, ArrayOfEDINotfis, , soap::ObjectArray<embarcador_carga::EDINotfis2>)                \
    T(ARRAY, CG, embarcador_carga, ArrayOfFreteNegociadoAprovador, ,                                                   \
      soap::ObjectArray<embarcador_carga::FreteNegociadoAprovador2>)                                                   \
    T(ARRAY, CG, embarcador_carga, ArrayOfCarregamento, , soap::ObjectArray<embarcador_carga::Carregamento3>)          \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU, "",                               \
      std::unique_ptr<diz_webservice::PaginacaoOfCarregamentoYCIsJlsP2>)                                               \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU, "",                             \
      std::unique_ptr<diz_webservice::PaginacaoOfModeloVeicularYCIsJlsP2>)                                             \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU, "",                                 \
      std::unique_ptr<diz_webservice::PaginacaoOfProtocolosoGuvdyq52>)                                                 \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU, "",                     \
      std::unique_ptr<diz_webservice::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2>)                                     \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU, "",                        \
      std::unique_ptr<diz_webservice::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2>)                                        \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU, "",                               \
      std::unique_ptr<diz_webservice::PaginacaoOfTipoOperacaoYCIsJlsP2>)                                               \
    T(RETORNO, CG, diz_webservice, RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU, "",                                \
      std::unique_ptr<diz_webservice::PaginacaoOfValePedagioVQbIXuKl2>)                                                \
    T(RETORNO, CG | CT, diz_webservice, RetornoOfPaginacaoOfint51p1vPsU, "",                                           \
      std::unique_ptr<diz_webservice::PaginacaoOfint2>)                                                                \
    T(RETORNO, CG, diz_webservice, RetornoOfProtocolosVQbIXuKl, "", std::unique_ptr<webservice_carga::Protocolos4>)    \
    T(RETORNO, CG | NF | CT, diz_webservice, RetornoOfboolean, "", bool)                                               \
    T(RETORNO, CG | NF, diz_webservice, RetornoOfint, "", std::int32_t)                                                \
    T(RETORNO, CG | NF | CT, diz_webservice, RetornoOfstring, "", std::string)                                         \
    T(RETORNO, CG | NF, diz_webservice, RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX, "",                           \
      embarcador_enumeradores::RetornoSolicitacaoCancelamento)                                                         \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfProtocolosVQbIXuKl, "Protocolos",                                   \
      webservice_carga::ArrayOfProtocolos2)                                                                            \
    T(PAGINA, CG | NF, diz_webservice, PaginacaoOfProtocolosVQbIXuKl, "Protocolos",                                    \
      webservice_carga::ArrayOfProtocolos2)                                                                            \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfRateioFreteProdutoknUzgH84, "RateioFreteProduto",                   \
      embarcador_pedido::ArrayOfRateioFreteProduto)                                                                    \
    T(RETORNO, CG, diz_webservice, RetornoOfArrayOfEDINotfisYCIsJlsP, "EDINotfis", embarcador_carga::ArrayOfEDINotfis) \
    T(PAGINA, CG, diz_webservice, PaginacaoOfCarregamentoYCIsJlsP, "Carregamento",                                     \
      embarcador_carga::ArrayOfCarregamento)                                                                           \
    T(PAGINA, CG, diz_webservice, PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, "TipoCargaEmbarcador",                       \
      embarcador_carga::ArrayOfTipoCargaEmbarcador)                                                                    \
    T(CLASSE, CG, webservice_carregamento_encaixeretira, Carregamento4, Carregamento, , soap::TRemotable)

// clang-format off
#define VORDA_WSCARGAS_TIPOS(T) \
    VORDA_WSCARGAS_TIPOS1(T) VORDA_WSCARGAS_TIPOS2(T) VORDA_WSCARGAS_TIPOS3(T) VORDA_WSCARGAS_TIPOS4(T) \
    VORDA_WSCARGAS_TIPOS5(T) VORDA_WSCARGAS_TIPOS6(T) VORDA_WSCARGAS_TIPOS7(T)
// clang-format on

VORDA_CONTRATOS_DECLARA(VORDA_WSCARGAS_TIPOS)

// The loads port: 101 operations, each answering with a reply envelope (held by the caller).
class ICargas {
public:
    static constexpr std::string_view kInterfaceName = "ICargas";
    static constexpr std::string_view kGuid = "{84AE44A1-D31A-3469-0250-07F89224BC94}";

    virtual ~ICargas() = default;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfProtocolosVQbIXuKl2> GerarEncaixeRetira(
        const webservice_carregamento_encaixeretira::Carregamento4* carregamentoIntegracao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarPLPeObejtoPostalCorreios(
        const webservice_carga::ArrayOfPostagemCorreios& postagensCorreios) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RecebimentoBooking(
        const webservice_carga::Booking2* booking) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SolicitarPreCalculoCarga(
        const webservice_carga::CargaPreCalculoFrete2* cargaIntegracaoPreCalculo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarRotaCarga(
        const webservice_carga::CargaRotaFrete2* rotaFrete) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarValePedagioCarga(
        const webservice_carga::ValePedagio2* integracaoValePedagio) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarDadosTransporteCarga(
        const webservice_carga::DadosTransporte2* dadosTransporte) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarEmbarqueContainer(
        const webservice_carga::EmbarqueContainer2* embarqueContainer) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> GerarCarregamento(
        const embarcador_carga::Carregamento3* carregamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AjustarDatasPedido(
        const webservice_carga::AjusteDatasPedido2* ajusteDatasPedido) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> CallbackIntegracaoBooking(
        const webservice_carga::RetornoBooking2* retornoBooking) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> SalvarDocumentoTransporte(
        const webservice_rest::DocumentoTransporte2* documentoTransporte) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> AdicionarCargaCompleta(
        const webservice_carga::CargaIntegracaoCompleta2* cargaIntegracaoCompleta) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCancelamentoCarga(
        const webservice_cargacancelamento::EnvioCancelamentoCarga2* envioCancelamentoCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCargaDocumentos(
        const webservice_carga::CargaDocumentos2* cargaDocumentos) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarFrete(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarSeparacaoMercadoria(
        std::int32_t protocolo, std::int32_t percentualSeparacao, bool separacaoMercadoriaConfirmada) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SalvarNavioViagemDirecao(
        const embarcador_carga::Viagem2* viagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AlterarQuantidadeContainerBooking(
        std::int32_t novaQuantidade, const std::string& numeroBooking) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaVQbIXuKl2> BuscarCargasPorTransportador() = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaVQbIXuKl2> BuscarCargasPorTransportadorV2(
        bool naoRetornarCargasComplementares) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> ConfirmarIntegracaoCargaTransportador(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EncerrarCarga(
        std::int32_t protocoloIntegracaoCarga, const std::string& ObservacaoEncerramento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2> BuscaTiposDeOperacao(
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2>
    BuscarModelosVeiculares(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2>
    BuscarTiposDeCargaEmbarcador(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfProtocolosVQbIXuKl2> ConsultarCargaAtivaPorNumero(
        const std::string& numeroCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarPedido(
        const webservice_carga::CargaIntegracao2* dadosIntegracao, std::int32_t protocoloCarga,
        std::int32_t protocoloPedido) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfProtocolosVQbIXuKl2> AdicionarCarga(
        const webservice_carga::CargaIntegracao2* cargaIntegracao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> AdicionarAgrupamentoDeCargas(
        const webservice_carga_agrupamento::Agrupador2* Agrupador) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfint2> AgruparCargas(const arrays::ArrayOfint& ProtocoloCargas) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarCarga(
        const webservice_carga::CargaIntegracao2* cargaIntegracao, const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarValorFrete(
        const webservice_carga::Protocolos4* protocolo, const embarcador_frete::FreteValor2* valorFrete) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarStatusPreCarga(
        const webservice_carga::Protocolos4* protocolo,
        const webservice_gestaopatio::ArrayOfAtualizacaoStatusEtapa& etapas) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarRolagemCarga(
        const webservice_carga::CargaAtualizacaoRolagem2* cargaAtualizacaoRolagem,
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> BuscarCarga(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2>
    BuscarCargasAgrupadasAguardandoIntegracao() = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCargasAgrupadas(
        const arrays::ArrayOfint& ListaProtocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaSituacaoVQbIXuKl2> BuscarSituacaoCarga(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfDocumentacaooGuvdyq52> BuscarDocumentacao(
        const embarcador_documentos::Protocolos3* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2>
    BuscarDocumentacoesPendentesIntegracao(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
    BuscarCargasPendentesIntegracao(std::int32_t inicio, std::int32_t limite,
                                    const std::string& codigoIntegracaoTipoOperacao,
                                    const std::string& codigoIntegracaoFilial) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2>
    BuscarCargasRedespachoPendenteIntegracao(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfProtocolosVQbIXuKl2> AdicionarPedido(
        const webservice_carga::Protocolos4* protocolo, const webservice_carga::CargaIntegracao2* cargaIntegracao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> TransferirPedidoEntreCargas(
        const webservice_carga::Protocolos4* protocoloOriginal,
        const webservice_carga::Protocolos4* protocoloFinal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RemoverPedido(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCarga(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> FecharCarga(std::int32_t protocoloIntegracaoCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AverbarCarga(
        std::int32_t protocoloIntegracaoCarga, std::int32_t codigoBooking, const std::string& numeroBooking,
        std::int32_t codigoOrdemServico, const std::string& numeroOrgemServico,
        dominio_enumeradores::FormaAverbacaoCTE forma, const soap::TXSDecimal* novoValorMercadoria) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> BloquearCancelamentoCarga(
        std::int32_t protocoloIntegracaoCarga, std::int32_t codigoBooking, const std::string& numeroBooking,
        std::int32_t codigoOrdemServico, const std::string& numeroOrgemServico) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarSinitroAvariaCarga(
        std::int32_t protocoloIntegracaoCarga, std::int32_t codigoBooking, const std::string& numeroBooking,
        std::int32_t codigoOrdemServico, const std::string& numeroOrgemServico, const std::string& chaveCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2>
    BuscarCargasAguardandoConfirmacaoCancelamento(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarRecebimentoCancelamentoCarga(
        std::int32_t protocoloIntegracaoCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDaCarga(std::int32_t protocoloIntegracaoCarga, const std::string& motivoDoCancelamento,
                                 const std::string& usuarioERPSolicitouCancelamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDosDocumentosDaCarga(std::int32_t protocoloIntegracaoCarga,
                                              const std::string& motivoDoCancelamento,
                                              const std::string& usuarioERPSolicitouCancelamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>
    SolicitarCancelamentoDoPedido(std::int32_t protocoloIntegracaoPedido, const std::string& motivoDoCancelamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCargaCancelamentoVQbIXuKl2> ConsultarDetalhesCancelamentoDaCarga(
        std::int32_t protocoloIntegracaoCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCargaCancelamentoVQbIXuKl2>
    ConsultarDetalhesCancelamentoDocumentosDaCarga(std::int32_t protocoloIntegracaoCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfRateioFreteProdutoknUzgH842> ConsultarRateioFreteProdutos(
        const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> BuscarCargaPorCodigosIntegracao(
        const webservice_carga::CodigosIntegracao2* codigosIntegracao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCargapqvO6z3K2> BuscarResumoCargaPorCodigosIntegracao(
        const webservice_carga::CodigosIntegracao2* codigosIntegracao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>
    BuscarCarregamentoEmMontagemPendenteIntegracao(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2>
    BuscarCarregamentosPendentesIntegracao(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCarregamentoPreCargaYCIsJlsP2> BuscarPreCarga(
        std::int32_t protocoloPreCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCarregamento(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCarregamentoEmMontagem(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> VincularCargas(
        const webservice_carga::ArrayOfProtocolos2& protocolos) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> BloquearCargaFilaCarregamento(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> LiberarCargaFilaCarregamento(std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> LiberarEmissaoSemNFe(
        std::int32_t protocoloIntegracaoCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SolicitarEnvioEmailDocumentosDaCarga(
        std::int32_t protocoloIntegracaoCarga, const std::string& emails) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarImpressaoCarga(std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCargaComCanhotosDigitalizados(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AlterarNumeroCarga(std::int32_t protocoloCarga,
                                                                                  const std::string& numeroCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RemoverOutrosNumerosCarga(
        std::int32_t protocoloCarga, const std::string& numeroCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConsultarCargaPedido(std::int32_t protocoloPedido) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarInicioViagemCarga(
        std::int32_t protocoloCarga, const std::string& dataHora) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2>
    BuscarCargasCanceladasPorTransportador() = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> ConfirmarIntegracaoCancelamentoTransportador(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> BuscarDiarioBordo(std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AlterarPedido(
        const webservice_pedido::AlteracaoPedido2* alteracaoPedido) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarModeloVeicularCarga(
        const embarcador_carga::ModeloVeicular2* modeloVeicular, const webservice_carga::Protocolos4* protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> BuscarReciboValePedagio(std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfstringuHEDJ7Dj2> BuscarListaReciboValePedagio(
        std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> BuscarDocumentoCIOT(std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2>
    ConsultarAlteracoesPedidosFinalizadas(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2> BuscarCargasComCanhotosDigitalizados(
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> CriarFaixaTemperatura(
        const std::string& codigoIntegracao, const std::string& descricao, const soap::TXSDecimal* faixaInicial,
        const soap::TXSDecimal* faixaFinal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarFaixaTemperatura(
        const std::string& codigoIntegracao, const std::string& descricao, const soap::TXSDecimal* faixaInicial,
        const soap::TXSDecimal* faixaFinal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfEDINotfisYCIsJlsP2> BuscarEDINotfisCargas(
        const std::string& dataHoraInicio) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfAgrupamentoCargaYCIsJlsP2> BuscarAgrupamentoCarga(
        std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarConsultaAlteracoesPedidosFinalizadas(
        const arrays::ArrayOfint& protocolosIntegracaoPedido) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfCargaVQbIXuKl2> BuscarCargaPedidoDestinado() = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2> BuscarDetalhesValePedagio(
        std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCargaPedidoDestinado(
        std::int32_t protocolo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> DisponibilizarCargaPedidosDestinadoParaSeparacao(
        const webservice_carga::ArrayOfPedido& pedidos) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCargaVQbIXuKl2> BuscarCargaPorTransportador(
        std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SalvarProduto(
        const embarcador_pedido::Produto3* produto) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IniciarViagem(const std::string& chaveCTe,
                                                                             const std::string& dataInicioViagem,
                                                                             const std::string& nomeEmpurrador) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> FinalizarViagem(const std::string& chaveCTe,
                                                                               const std::string& dataFinalViagem) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AtualizarPrevisaoEntrega(
        const std::string& chaveCTe, const std::string& dataPrevisaoEntrega) = 0;
};

// The port's types registered for the port porta (a Porta bit): the records of the rows that name
// it, block by block in the list's order. Every port that shares the loads port's contracts calls it
// after registering its interface.
void WSCargasTypeRegistration(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration1(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration2(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration3(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration4(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration5(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration6(soap::UnitRegistrar& r, unsigned porta);
void WSCargasTypeRegistration7(soap::UnitRegistrar& r, unsigned porta);

}  // namespace vorda::contratos_cargas
