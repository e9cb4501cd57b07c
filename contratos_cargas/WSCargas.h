#pragma once
// The loads port of the load-management web service: its interface ICargas and the data
// contracts, arrays and enumerations of its messages, one C++ namespace per data-contract
// namespace. Every complex type has its element class (derived, adding nothing) beside it.
// The module registers all of them with the SOAP runtime when the library loads
// (WSCargasInitialization); nothing in the library calls the service.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contratos_cargas/Modulos.h"
#include "contratos_cargas/RegistroContratos.h"

namespace vorda::contratos_cargas {

namespace enumerador {
enum class OrgaoEmissorRG : std::uint8_t {
    Nenhum,
    SSP,
    CNH,
    MMA,
    DIC,
    POF,
    IFP,
    POM,
    IPF,
    SES,
    MAE,
    MEX,
    SJS,
    SJ,
    SPTC,
    SECC,
    SEJUSP,
};
const soap::EnumInfo& EnumInfoOf(OrgaoEmissorRG);
}  // namespace enumerador

namespace dominio_enumeradores {
enum class TipoServico : std::uint8_t {
    Normal,
    SubContratacao,
    Redespacho,
    RedIntermediario,
    ServVinculadoMultimodal,
    TransporteDePessoas,
    TransporteDeValores,
    ExcessoDeBagagem,
};
const soap::EnumInfo& EnumInfoOf(TipoServico);
enum class TipoCTE : std::uint8_t {
    Todos,
    Normal,
    Complemento,
    Anulacao,
    Substituto,
};
const soap::EnumInfo& EnumInfoOf(TipoCTE);
enum class StatusMDFe : std::uint8_t {
    Todos,
    EmDigitacao,
    Pendente,
    Enviado,
    Autorizado,
    EmEncerramento,
    Encerrado,
    EmCancelamento,
    Cancelado,
    Rejeicao,
    EmitidoContingencia,
    AguardandoCompraValePedagio,
    EventoInclusaoMotoristaEnviado,
};
const soap::EnumInfo& EnumInfoOf(StatusMDFe);
enum class TipoDocumentoCTe : std::uint8_t {
    NFe,
    NF,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoDocumentoCTe);
enum class TipoDocumentoAnulacao : std::uint8_t {
    NFe,
    CTe,
    CTouNF,
};
const soap::EnumInfo& EnumInfoOf(TipoDocumentoAnulacao);
enum class OpcaoSimNao : std::uint8_t {
    Nao,
    Sim,
    Todos,
};
const soap::EnumInfo& EnumInfoOf(OpcaoSimNao);
enum class TipoAverbacaoCTe : std::uint8_t {
    Autorizacao,
    Cancelamento,
};
const soap::EnumInfo& EnumInfoOf(TipoAverbacaoCTe);
enum class TipoPagamento : std::uint8_t {
    Pago,
    A_Pagar,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoPagamento);
enum class TipoDocumentoAverbacao : std::uint8_t {
    Conhecimento,
    OrdemServico,
};
const soap::EnumInfo& EnumInfoOf(TipoDocumentoAverbacao);
enum class FormaAverbacaoCTE : std::uint8_t {
    Definitiva,
    Provisoria,
};
const soap::EnumInfo& EnumInfoOf(FormaAverbacaoCTE);
enum class StatusAverbacaoCTe : std::uint8_t {
    Pendente,
    Sucesso,
    Cancelado,
    Enviado,
    AgEmissao,
    AgCancelamento,
    Rejeicao,
    Todos,
};
const soap::EnumInfo& EnumInfoOf(StatusAverbacaoCTe);
enum class TipoTomador : std::uint8_t {
    NaoInformado,
    Remetente,
    Expedidor,
    Recebedor,
    Destinatario,
    Intermediario,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoTomador);
enum class TipoPropostaFeeder : std::uint8_t {
    Reservado0,
    Reservado1,
    Reservado2,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoPropostaFeeder);
enum class TipoSeguro : std::uint8_t {
    Remetente,
    Expedidor,
    Recebedor,
    Destinatario,
    Emitente_CTE,
    Tomador_Servico,
};
const soap::EnumInfo& EnumInfoOf(TipoSeguro);
enum class TipoRateioProdutos : std::uint8_t {
    Nenhum,
    Peso,
    Valor,
};
const soap::EnumInfo& EnumInfoOf(TipoRateioProdutos);
enum class TipoImpressao : std::uint8_t {
    Retrato,
    Paisagem,
};
const soap::EnumInfo& EnumInfoOf(TipoImpressao);
enum class TipoAmbiente : std::uint8_t {
    Nenhum,
    Producao,
    Homologacao,
};
const soap::EnumInfo& EnumInfoOf(TipoAmbiente);
enum class TipoProprietarioVeiculo : std::uint8_t {
    TACAgregado,
    TACIndependente,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoProprietarioVeiculo);
enum class TipoPessoa : std::uint8_t {
    Fisica,
    Juridica,
};
const soap::EnumInfo& EnumInfoOf(TipoPessoa);
enum class UnidadeMedida2 : std::uint8_t {
    M3,
    KG,
    TON,
    UN,
    LT,
    MMBTU,
    M3_ST,
};
const soap::EnumInfo& EnumInfoOf(UnidadeMedida2);
}  // namespace dominio_enumeradores

namespace embarcador_enumeradores {
enum class TipoTipoSubareaCliente : std::uint8_t {
    Portaria,
    Patio,
    Estacionamento,
    Balanca,
    Carregamento,
    Descarregamento,
};
const soap::EnumInfo& EnumInfoOf(TipoTipoSubareaCliente);
enum class TipoIntegracao : std::uint8_t {
    NaoInformada,
    NaoPossuiIntegracao,
    Reservado2,
    FTP,
    Email,
    Reservado5,
    Reservado6,
    Reservado7,
    Reservado8,
    Reservado9,
    Reservado10,
    Reservado11,
    Reservado12,
    Reservado13,
    Reservado14,
    Reservado15,
    CIOT,
    Reservado17,
    Reservado18,
    Reservado19,
    Reservado20,
    Reservado21,
    Reservado22,
    DiariaMotoristaProprio,
    Reservado24,
    Reservado25,
    Reservado26,
    Reservado27,
    Reservado28,
    Reservado29,
    Reservado30,
    Reservado31,
    Reservado32,
    Reservado33,
    Reservado34,
    Reservado35,
    Reservado36,
    Reservado37,
    Reservado38,
    Reservado39,
    Reservado40,
    Reservado41,
    Reservado42,
    Reservado43,
    Reservado44,
    Reservado45,
    Reservado46,
    Reservado47,
    Reservado48,
    Reservado49,
    Reservado50,
    Reservado51,
    Reservado52,
    Reservado53,
    Reservado54,
    Reservado55,
    Reservado56,
    Reservado57,
    Reservado58,
    Reservado59,
    Reservado60,
    Reservado61,
    Reservado62,
    Reservado63,
    ANTT,
    Reservado65,
    Reservado66,
    Sefaz,
    Reservado68,
    Reservado69,
    Reservado70,
    Reservado71,
    Reservado72,
    Reservado73,
    Reservado74,
    Reservado75,
    Reservado76,
    Reservado77,
    Reservado78,
    Reservado79,
    Reservado80,
    Reservado81,
    Reservado82,
    Reservado83,
    Reservado84,
    Reservado85,
    Reservado86,
    Reservado87,
    Reservado88,
    Reservado89,
    Reservado90,
    Reservado91,
    Reservado92,
    Reservado93,
    Reservado94,
    Reservado95,
    Sintegra,
    Reservado97,
    Reservado98,
    Reservado99,
    Reservado100,
    Reservado101,
    Reservado102,
    Reservado103,
    Reservado104,
    Reservado105,
    Reservado106,
    Reservado107,
    Reservado108,
    Reservado109,
    Reservado110,
    Reservado111,
    Reservado112,
    Reservado113,
    Reservado114,
    Reservado115,
    Reservado116,
};
const soap::EnumInfo& EnumInfoOf(TipoIntegracao);
enum class TipoUltimoPontoRoteirizacao : std::uint8_t {
    Todos,
    Retornando,
    AteOrigem,
    PontoMaisDistante,
};
const soap::EnumInfo& EnumInfoOf(TipoUltimoPontoRoteirizacao);
enum class Vazio : std::uint8_t {
    Todos,
    Ida,
    Volta,
};
const soap::EnumInfo& EnumInfoOf(Vazio);
enum class TipoModal : std::uint8_t {
    Todos,
    Rodoviario,
    Aereo,
    Aquaviario,
    Ferroviario,
    Dutoviario,
    Multimodal,
};
const soap::EnumInfo& EnumInfoOf(TipoModal);
enum class TipoArea : std::uint8_t {
    Raio,
    Poligono,
    Ponto,
};
const soap::EnumInfo& EnumInfoOf(TipoArea);
enum class ModoCompraValePedagioTarget : std::uint8_t {
    Reservado0,
    Reservado1,
    Reservado2,
    Reservado3,
};
const soap::EnumInfo& EnumInfoOf(ModoCompraValePedagioTarget);
enum class TipoVeiculo : std::uint8_t {
    Tracao,
    Reboque,
};
const soap::EnumInfo& EnumInfoOf(TipoVeiculo);
enum class TipoMotorista : std::uint8_t {
    Todos,
    Proprio,
    Terceiro,
};
const soap::EnumInfo& EnumInfoOf(TipoMotorista);
enum class TipoParentesco : std::uint8_t {
    Nenhum,
    Outro,
    Pai,
    Mae,
    Filhos,
    Irmao,
    Avo,
    Neto,
    Tio,
    Sobrinho,
    Bisavo,
    Bisneto,
    Primo,
    Trisavo,
    Trineto,
    TioAvo,
    SobrinhoNeto,
    Esposo,
};
const soap::EnumInfo& EnumInfoOf(TipoParentesco);
enum class TipoRodado : std::uint8_t {
    NaoAplicavel,
    Truck,
    Toco,
    CavaloMecanico,
    VAN,
    Utilitario,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoRodado);
enum class TipoPropriedadeVeiculo : std::uint8_t {
    Proprio,
    Terceiros,
};
const soap::EnumInfo& EnumInfoOf(TipoPropriedadeVeiculo);
enum class TipoCarroceria : std::uint8_t {
    NaoAplicavel,
    Aberta,
    FechadaBau,
    Graneleira,
    PortaContainer,
    Utilitario,
    Sider,
    Todos,
};
const soap::EnumInfo& EnumInfoOf(TipoCarroceria);
enum class TipoPropriedadeContainer : std::uint8_t {
    Nenhum,
    Proprio,
    Soc,
};
const soap::EnumInfo& EnumInfoOf(TipoPropriedadeContainer);
enum class SituacaoCarga : std::uint8_t {
    NaLogistica,
    Nova,
    CalculoFrete,
    AgTransportador,
    AgNFe,
    PendeciaDocumentos,
    AgImpressaoDocumentos,
    ProntoTransporte,
    EmTransporte,
    LiberadoPagamento,
    Encerrada,
    Cancelada,
    AgIntegracao,
    EmTransbordo,
    Anulada,
    Todas,
    PermiteCTeManual,
};
const soap::EnumInfo& EnumInfoOf(SituacaoCarga);
enum class SituacaoCancelamentoCarga : std::uint8_t {
    AgConfirmacao,
    EmCancelamento,
    Cancelada,
    RejeicaoCancelamento,
    Anulada,
    Reprovada,
    AgCancelamentoMDFe,
    AgCancelamentoAverbacaoMDFe,
    AgCancelamentoCTe,
    AgCancelamentoAverbacaoCTe,
    AgIntegracao,
    FinalizandoCancelamento,
    AgAprovacaoSolicitacao,
    SolicitacaoReprovada,
};
const soap::EnumInfo& EnumInfoOf(SituacaoCancelamentoCarga);
enum class TipoComponenteFrete : std::uint8_t {
    TODOS,
    ICMS,
    PEDAGIO,
    DESCARGA,
    FRETE,
    ADVALOREM,
    ISS,
    OUTROS,
    ValorKM,
    ValorKMExcedente,
    CLIENTE,
    PISCONFIS,
    INCONSISTENTE,
};
const soap::EnumInfo& EnumInfoOf(TipoComponenteFrete);
enum class AcondicionamentoCarga : std::uint8_t {
    NaoDefinido,
    Paletizado,
    Estivado,
    Pendurado,
    Granel,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(AcondicionamentoCarga);
enum class SituacaoCTeSefaz : std::uint8_t {
    Autorizada,
    Cancelada,
    Denegada,
    Rejeitada,
    Pendente,
    Enviada,
    Inutilizada,
    EmDigitacao,
    EmCancelamento,
    EmInutilizacao,
    Anulado,
    AguardandoAssinatura,
    AguardandoAssinaturaCancelamento,
    AguardandoAssinaturaInutilizacao,
    AguardandoEmissaoEmail,
    AguardandoNFSe,
    ContingenciaFSDA,
    AnuladoGerencialmente,
};
const soap::EnumInfo& EnumInfoOf(SituacaoCTeSefaz);
enum class TipoCancelamentoCarga : std::uint8_t {
    Cancelamento,
    Anulacao,
};
const soap::EnumInfo& EnumInfoOf(TipoCancelamentoCarga);
enum class DirecaoViagemMultimodal : std::uint8_t {
    Todos,
    Norte,
    Sul,
    Leste,
    Oeste,
};
const soap::EnumInfo& EnumInfoOf(DirecaoViagemMultimodal);
enum class UsoMaterial : std::uint8_t {
    Revenda,
    ContinuacaoProcessamento,
    Consumo,
    Imobilizado,
};
const soap::EnumInfo& EnumInfoOf(UsoMaterial);
enum class SituacaoFilial : std::uint8_t {
    SemSitaucao,
    RecibidoDeMRDR,
    RequisitoDeCompra,
    PrecoPadraoEstimado,
    ProntoTodosUsuarios,
    IntencaoDescontinuar,
    EmDescontinuacao,
    Descontinuado,
    DesativadoCriadoComErro,
};
const soap::EnumInfo& EnumInfoOf(SituacaoFilial);
enum class TipoInclusaoPedagioBaseCalculoICMS : std::uint8_t {
    UsarPadrao,
    SempreIncluir,
    NuncaIncluir,
};
const soap::EnumInfo& EnumInfoOf(TipoInclusaoPedagioBaseCalculoICMS);
enum class TipoEmbarcacao : std::uint8_t {
    Nenhum,
    Alvarenga,
    Barcaca,
    BarcacaPropulsada,
    Cargueiro,
    CatamaraMisto,
    CatamaraPassageiros,
    ChataCargueira,
    ChataGraneleira,
    ChataMista,
    ChataTanque,
    Empurrador,
    Estimulacao,
    FerryBoat,
    Flotel,
    Flutuante,
    CabreaGuindaste,
    LanchaMista,
    LanchaPassageiros,
    LanchaPratico,
    ManuseioDeEspias,
    Pesquisa,
    Rebocador,
    Suprimento,
    Transbordador,
    CargaPesada,
    Frigorifico,
    Glp,
    Graneleiro,
    MineroPetroleiro,
    MultiProposito,
    NavioCisterna,
    Passageiros,
    Petroleiro,
    PortaConteiner,
    TanqueQuimico,
    RoRo,
    Draga,
    Outros,
    Balsa,
    Dsv,
    Swath,
    Rov,
    Ahts,
    Ut4000,
    Ut750,
    Rsv,
    TanqueGlp,
    PatrolVessel,
    TanqueGnl,
    LancamentoDeLinhas,
    BarcoAMotor,
    BalsaMotorizada,
    Mpsv,
    Pesqueiro,
    Psv,
};
const soap::EnumInfo& EnumInfoOf(TipoEmbarcacao);
enum class TipoServicoCarga : std::uint8_t {
    Normal,
    SubContratada,
    NormalESubContratada,
    Redespacho,
    RedespachoIntermediario,
    SVMProprio,
    SVMTerceiro,
    Feeder,
    NaoInformado,
};
const soap::EnumInfo& EnumInfoOf(TipoServicoCarga);
enum class TipoOperacaoNotaFiscal : std::uint8_t {
    Entrada,
    Saida,
};
const soap::EnumInfo& EnumInfoOf(TipoOperacaoNotaFiscal);
enum class EstadoCivil : std::uint8_t {
    Outros,
    Solteiro,
    Casado,
    Divorciado,
    Desquitado,
    Viuvo,
};
const soap::EnumInfo& EnumInfoOf(EstadoCivil);
enum class DiaSemana : std::uint8_t {
    Domingo,
    Segunda,
    Terca,
    Quarta,
    Quinta,
    Sexta,
    Sabado,
};
const soap::EnumInfo& EnumInfoOf(DiaSemana);
enum class TipoFilial : std::uint8_t {
    Filial,
    Matriz,
    Agencia,
};
const soap::EnumInfo& EnumInfoOf(TipoFilial);
enum class TipoFavorecidoCIOT : std::uint8_t {
    Transportador,
    Motorista,
};
const soap::EnumInfo& EnumInfoOf(TipoFavorecidoCIOT);
enum class TipoEmissaoCTeDocumentos : std::uint8_t {
    NaoInformado,
    EmitePorPedidoAgrupado,
    EmitePorNotaFiscalAgrupada,
    EmitePorNotaFiscalIndividual,
    EmitePorPedidoIndividual,
    EmitePorNotaFiscalAgrupadaEntrePedidos,
};
const soap::EnumInfo& EnumInfoOf(TipoEmissaoCTeDocumentos);
enum class RegimeTributario : std::uint8_t {
    NaoInformado,
    SimplesNacional,
    LucroReal,
    LucroPresumido,
};
const soap::EnumInfo& EnumInfoOf(RegimeTributario);
enum class Escolaridade : std::uint8_t {
    SemInstrucaoFormal,
    EnsinoFundamental,
    EnsinoMedio,
    EnsinoSuperior,
    PosGraduacao,
    Mestrado,
    Doutorado,
};
const soap::EnumInfo& EnumInfoOf(Escolaridade);
enum class TipoContaBanco : std::uint8_t {
    Nenhum,
    Corrente,
    Poupanca,
    Salario,
};
const soap::EnumInfo& EnumInfoOf(TipoContaBanco);
enum class TipoPagamentoCIOT : std::uint8_t {
    SemPgto,
    Cartao,
    Deposito,
    Transferencia,
};
const soap::EnumInfo& EnumInfoOf(TipoPagamentoCIOT);
enum class ParametroRateioFormula : std::uint8_t {
    todos,
    peso,
    distancia,
    porNotaFiscal,
    ValorMercadoria,
    porCTe,
    porValorCTe,
    MetroCubico,
    porFracionadaTonelada,
    porFracionadaMetroCubico,
    PesoLiquido,
    Volume,
};
const soap::EnumInfo& EnumInfoOf(ParametroRateioFormula);
enum class TipoCobrancaMultimodal : std::uint8_t {
    Nenhum,
    BLLongoCurso,
    NotaFiscalServico,
    CTeRodoviario,
    CTeMultimodal,
    CTEAquaviario,
};
const soap::EnumInfo& EnumInfoOf(TipoCobrancaMultimodal);
enum class ModalPropostaMultimodal : std::uint8_t {
    Nenhum,
    PortoPorta,
    PortaPorto,
    PortaPorta,
    PortoPorto,
};
const soap::EnumInfo& EnumInfoOf(ModalPropostaMultimodal);
enum class TipoModeloVeicularCarga : std::uint8_t {
    SemModeloVeicular,
    Todos,
    Geral,
    Reboque,
    Tracao,
};
const soap::EnumInfo& EnumInfoOf(TipoModeloVeicularCarga);
enum class IndicadorIE : std::uint8_t {
    ContribuinteICMS,
    ContribuinteIsento,
    NaoContribuinte,
};
const soap::EnumInfo& EnumInfoOf(IndicadorIE);
enum class TipoServicoMultimodal : std::uint8_t {
    Nenhum,
    Normal,
    Subcontratacao,
    RedespachoIntermediario,
    VinculadoMultimodalTerceiro,
    VinculadoMultimodalProprio,
    Redespacho,
};
const soap::EnumInfo& EnumInfoOf(TipoServicoMultimodal);
enum class TipoPropostaMultimodal : std::uint8_t {
    Nenhum,
    CargaFechada,
    CargaFracionada,
    Feeder,
    VAS,
    TakePayFeeder,
    TAkePayCabotagem,
    NoShowCabotagem,
    FaturamentoContabilidade,
};
const soap::EnumInfo& EnumInfoOf(TipoPropostaMultimodal);
enum class IndicativoColetaEntrega : std::uint8_t {
    NaoInformado,
    Coleta,
    Entrega,
};
const soap::EnumInfo& EnumInfoOf(IndicativoColetaEntrega);
enum class TipoComercial : std::uint8_t {
    NaoComercial,
    Vendedor,
    Gerente,
    Supervisor,
    GerenteNacional,
    GerenteRede,
    GerenteArea,
    Promotor,
    Reservado8,
};
const soap::EnumInfo& EnumInfoOf(TipoComercial);
enum class SituacaoRetornoFreteRota : std::uint8_t {
    Todos,
    FreteValido,
    TabelaNaoEncontrada,
    NaoEncontrouTipoCarga,
    NaoEncontrouModeloVeicularCarga,
    MaisQueUmaTabelaParaRota,
};
const soap::EnumInfo& EnumInfoOf(SituacaoRetornoFreteRota);
enum class TipoCanhoto : std::uint8_t {
    Todos,
    NFe,
    Avulso,
    CTeSubcontratacao,
    CTe,
};
const soap::EnumInfo& EnumInfoOf(TipoCanhoto);
enum class SituacaoDigitalizacaoCanhoto : std::uint8_t {
    Todas,
    PendenteDigitalizacao,
    AgAprovocao,
    Digitalizado,
    DigitalizacaoRejeitada,
    Cancelada,
};
const soap::EnumInfo& EnumInfoOf(SituacaoDigitalizacaoCanhoto);
enum class SituacaoCanhoto : std::uint8_t {
    Todas,
    Pendente,
    Justificado,
    RecebidoFisicamente,
    Extraviado,
    EntregueMotorista,
    EnviadoCliente,
    RecebidoCliente,
    Cancelado,
};
const soap::EnumInfo& EnumInfoOf(SituacaoCanhoto);
enum class FretePrepaid : std::uint8_t {
    Collect,
    Prepaid,
    PrepaidAbroad,
};
const soap::EnumInfo& EnumInfoOf(FretePrepaid);
enum class TipoTrafego : std::uint8_t {
    Proprio,
    Mutuo,
    Rodoferroviario,
    Rodoviario,
};
const soap::EnumInfo& EnumInfoOf(TipoTrafego);
enum class FerroviaResponsavel : std::uint8_t {
    FerroviaOrigem,
    FerroviaDestino,
};
const soap::EnumInfo& EnumInfoOf(FerroviaResponsavel);
enum class InformacaoManuseio : std::uint8_t {
    Im01,
    Im02,
    Im03,
    Im04,
    Im05,
    Im06,
    Im07,
    Im08,
    Im09,
    Im10,
    Im11,
    Im12,
    Im13,
    Im14,
    Im15,
    Im99,
};
const soap::EnumInfo& EnumInfoOf(InformacaoManuseio);
enum class UnidadeDeMedidaCTeAereo : std::uint8_t {
    Quilograma,
    QuilogramaBruto,
    Litros,
    TI,
    Unidades,
};
const soap::EnumInfo& EnumInfoOf(UnidadeDeMedidaCTeAereo);
enum class TipoOutroDocumento : std::uint8_t {
    Declaracao,
    Dutoviario,
    Outros,
};
const soap::EnumInfo& EnumInfoOf(TipoOutroDocumento);
enum class ModeloNotaFiscal : std::uint8_t {
    NFModelo01Avulsa,
    Produtor,
};
const soap::EnumInfo& EnumInfoOf(ModeloNotaFiscal);
enum class ClassificacaoNFe : std::uint8_t {
    Todos,
    SemClassificacao,
    Revenda,
    NaoRevenda,
    NFEletronicos,
    GrandesVolumes,
    MateriaPrima,
    Retira,
    VM,
};
const soap::EnumInfo& EnumInfoOf(ClassificacaoNFe);
enum class TipoIMO : std::uint8_t {
    Todos,
    ApenasIMO,
    TodosDocumentos,
};
const soap::EnumInfo& EnumInfoOf(TipoIMO);
enum class SituacaoTrackingDocumentacao : std::uint8_t {
    Todos,
    SemRegistros,
    TodosRegistros,
};
const soap::EnumInfo& EnumInfoOf(SituacaoTrackingDocumentacao);
enum class TipoProbe : std::uint8_t {
    NaoDefinido,
    Probe,
    Termografo,
};
const soap::EnumInfo& EnumInfoOf(TipoProbe);
enum class SituacaoAlteracaoPedido : std::uint8_t {
    AguardandoAprovacao,
    AguardandoAprovacaoTransportador,
    Aprovada,
    Reprovada,
};
const soap::EnumInfo& EnumInfoOf(SituacaoAlteracaoPedido);
enum class RetornoSolicitacaoCancelamento : std::uint8_t {
    Cancelada,
    EmCancelamento,
    CancelamentoRejeitado,
    AguardandoAprovacao,
};
const soap::EnumInfo& EnumInfoOf(RetornoSolicitacaoCancelamento);
enum class TipoTrackingDocumentacao : std::uint8_t {
    Todos,
    Cabotagem,
    Feeder,
};
const soap::EnumInfo& EnumInfoOf(TipoTrackingDocumentacao);
enum class TipoPedido : std::uint8_t {
    Entrega,
    Coleta,
    Reentrega,
};
const soap::EnumInfo& EnumInfoOf(TipoPedido);
enum class PagamentoMaritimo : std::uint8_t {
    NaoDefinido,
    Collect,
    Prepaid,
    PrepaidAbroad,
};
const soap::EnumInfo& EnumInfoOf(PagamentoMaritimo);
enum class SituacaoNFeSefaz : std::uint8_t {
    Autorizada,
    Cancelada,
    Denegada,
};
const soap::EnumInfo& EnumInfoOf(SituacaoNFeSefaz);
enum class ModalidadePagamentoFrete : std::uint8_t {
    Pago,
    A_Pagar,
    Outros,
    NaoDefinido,
};
const soap::EnumInfo& EnumInfoOf(ModalidadePagamentoFrete);
enum class TipoCalculoCargaFracionada : std::uint8_t {
    Nenhum,
    Tonelada,
    MetroCubito,
};
const soap::EnumInfo& EnumInfoOf(TipoCalculoCargaFracionada);
enum class StatusPedidoEmbarcador : std::uint8_t {
    Todos,
    NaoDefinido,
    Aberto,
    BloqueadoPorRegra,
    BloqueadoPorVerba,
    Reservado5,
    Liberado,
    Encerrado,
};
const soap::EnumInfo& EnumInfoOf(StatusPedidoEmbarcador);
enum class StatusEXP : std::uint8_t {
    NaoDefinido,
    AguardandoDistrib,
    PEGerado,
    EXPCancelada,
    PEParcialGerado,
    EXPEXPParcialDistrib,
    Distrib,
    PVGerado,
};
const soap::EnumInfo& EnumInfoOf(StatusEXP);
}  // namespace embarcador_enumeradores

// The contract classes, by namespace (complex-type class and element class).
namespace embarcador_documentos {
class Protocolos3;
class Documentacao2;
}  // namespace embarcador_documentos
namespace webservice_carga {
class CargaIntegracaoCompleta2;
class CodigosIntegracao2;
class BookingPortage2;
class BookingPortageCargoDetails2;
class BookingContainer2;
class BookingContainerDetails2;
class BookingStatusMaritme2;
class BookingStatusAir2;
class EmbarqueContainer2;
class PortoViagem2;
class NavioViagem2;
class InLand2;
class ViaTransporte2;
class Especie2;
class Despachante2;
class CargaSituacao2;
class CargaAgrupadaAguardandoIntegracao2;
class CargaFilhaAguardandoIntegracao2;
class Carga4;
class NotaFiscal4;
class CargaPreCalculoFrete2;
class CargaPreCalculoFreteDadosPedido2;
class CargaRotaFrete2;
class ValePedagio2;
class PracaValePedagio2;
class DadosTransporte2;
class AjusteDatasPedido2;
class DadosTransporteMaritimo2;
class BookingPortageRoutingInformation2;
class BookingPortageFreight2;
class RetornoBooking2;
class CargaCancelamento4;
class Protocolos4;
class Pedido7;
class PostagemCorreios2;
class CargaAtualizacaoRolagem2;
class Booking2;
class BookingStatus2;
class CargaDocumentos2;
class CargaIntegracao2;
}  // namespace webservice_carga
namespace webservice_carga_agrupamento {
class Agrupador2;
class PedidoAgrupamento2;
class Roteirizacao2;
}  // namespace webservice_carga_agrupamento
namespace webservice_rest {
class DocumentoTransporte2;
class Veiculo3;
class Motorista4;
}  // namespace webservice_rest
namespace webservice_gestaopatio {
class AtualizacaoStatusEtapa2;
}  // namespace webservice_gestaopatio
namespace rest_cliente {
class Pedido5;
class Stage2;
}  // namespace rest_cliente
namespace webservice_cargacancelamento {
class EnvioCancelamentoCarga2;
class EnvioCancelamentoCTe2;
class EnvioCancelamentoAverbacaoCTe2;
class JustificativaCancelamento2;
class CargaCancelamento3;
}  // namespace webservice_cargacancelamento
namespace webservice_carga_resumo {
class Carga3;
class Pedido6;
class Documento2;
}  // namespace webservice_carga_resumo
namespace embarcador_pessoas {
class GrupoPessoa2;
class Banco2;
class Certificado2;
class Pessoa2;
class Empresa3;
class DadosBancarios2;
}  // namespace embarcador_pessoas
namespace embarcador_carga {
class TipoCargaEmbarcador2;
class CargaPedidoProduto2;
class PropostaComercial2;
class CentroCusto2;
class Distribuicao2;
class Transbordo2;
class Porto2;
class TerminalPorto2;
class Navio2;
class Container2;
class TipoContainer2;
class Carregamento3;
class Anexo2;
class MotoristaContato2;
class TipoDetalhe2;
class FaixaTemperatura2;
class EmpresaResponsavel2;
class Doca2;
class BlocoCarregamento4;
class Averbacao2;
class FreteNegociado2;
class FreteNegociadoAprovador2;
class Funcionario2;
class Viagem2;
class Schedule2;
class TipoOperacao2;
class ModeloVeicular2;
class DivisaoCapacidadeModeloVeicular2;
class UnidadeDeMedida2;
class Motorista6;
class CarregamentoPreCarga2;
class AgrupamentoCarga2;
class EDINotfis2;
}  // namespace embarcador_carga
namespace webservice_pedido {
class Filiais2;
class Organizacao2;
class AlteracaoPedido2;
class RetornoAlteracaoPedido2;
}  // namespace webservice_pedido
namespace embarcador_carga_montagemcarga {
class BlocoCarregamento3;
}  // namespace embarcador_carga_montagemcarga
namespace embarcador_nfe {
class Lote2;
class Volume2;
class NotaFiscalContabilizacao2;
class NotaFiscal5;
class Canhoto2;
}  // namespace embarcador_nfe
namespace embarcador_pedido {
class FinalidadeProduto2;
class MarcaProduto2;
class LinhaSeparacao2;
class CanalEntrega2;
class CanalVenda2;
class BlocosPedidosCarregamento2;
class Deposito2;
class Produto3;
class ProdutoDivisaoCapacidade2;
class TipoEmbalagem2;
class RateioFreteProduto2;
class RateioFreteProdutoComponentes2;
}  // namespace embarcador_pedido
namespace embarcador_frota {
class Veiculo4;
class Proprietario2;
class Modelo2;
class Marca2;
class SegmentoVeiculo2;
class TecnologiaRastreador2;
class TipoComunicacaoRastreador2;
class Equipamento2;
}  // namespace embarcador_frota
namespace objetos_de_valor {
class Empresa4;
class Filial3;
class Motorista5;
class Localidade2;
class Cliente2;
}  // namespace objetos_de_valor
namespace embarcador_logistica {
class Fronteira2;
class SubareaCliente2;
}  // namespace embarcador_logistica
namespace embarcador_cte {
class CTe3;
class CTeAnulacao2;
class CTeComplementar2;
class CTeSubstituicao2;
class Duplicata2;
class InformacaoCarga2;
class InformacaoModal2;
class ModalRodoviario2;
class ModalAquaviarioContainer2;
class ModalAquaviarioContainerDocumento2;
class ModalDutoviario2;
class Observacao3;
class ModalAereo2;
class ModalAereoManuseio2;
class ModalAquaviario2;
class ModalAquaviarioBalsa2;
class ModalFerroviario2;
class ModalFerroviarioFerrovia2;
class ModalMultimodal2;
class ModalMultimodalContainer2;
class ModalMultimodalContainerDocumento2;
class NFe2;
class NotaFiscal6;
class OutroDocumento2;
class DocumentoAnterior2;
class DocumentoAnteriorPapel2;
class QuantidadeCarga2;
class UnidadeMedida3;
class ProdutoPerigoso2;
class Seguro2;
}  // namespace embarcador_cte
namespace embarcador_configuracaocontabil {
class ContaContabil2;
class CentroResultado4;
}  // namespace embarcador_configuracaocontabil
namespace cte {
class Observacao4;
}  // namespace cte
namespace webservice_cte {
class CTe4;
class DocumentosCTe2;
class CTeAnterior2;
class CTeAnteriorNota2;
}  // namespace webservice_cte
namespace embarcador_frete {
class FreteRota2;
class ComponenteAdicional2;
class Componente2;
class FreteValor2;
}  // namespace embarcador_frete
namespace webservice_carregamento_encaixeretira {
class Carregamento4;
class Pedido8;
class Produto4;
}  // namespace webservice_carregamento_encaixeretira
namespace embarcador_financeiro {
class CentroResultado3;
class PlanoDeConta2;
class Justificativa2;
}  // namespace embarcador_financeiro
namespace embarcador_produtos {
class EnderecoProduto2;
}  // namespace embarcador_produtos
namespace webservice {
class MesoRegiao2;
class InformacoesAdicionais2;
class TipoDT2;
class UnidadeNegocio2;
class TipoPercurso2;
}  // namespace webservice
namespace embarcador_filial {
class Filial4;
}  // namespace embarcador_filial
namespace embarcador_localidade {
class Endereco2;
class EnderecoDadosComplementares2;
class Regiao2;
class Pais2;
}  // namespace embarcador_localidade
namespace embarcador_usuarios {
class PerfilAcesso2;
}  // namespace embarcador_usuarios
namespace embarcador_icms {
class ICMS2;
}  // namespace embarcador_icms
namespace embarcador_iss {
class ISS2;
}  // namespace embarcador_iss

// The arrays: of contracts (owned by the holder of the array) or of plain values.
namespace embarcador_documentos {
using ArrayOfDocumentacao = soap::ObjectArray<embarcador_documentos::Documentacao2>;
using ArrayOfProtocolos = soap::ObjectArray<embarcador_documentos::Protocolos3>;
}  // namespace embarcador_documentos
namespace webservice_carga {
using ArrayOfPedido = soap::ObjectArray<webservice_carga::Pedido7>;
using ArrayOfNotaFiscal = soap::ObjectArray<webservice_carga::NotaFiscal4>;
using ArrayOfCarga = soap::ObjectArray<webservice_carga::Carga4>;
using ArrayOfPracaValePedagio = soap::ObjectArray<webservice_carga::PracaValePedagio2>;
using ArrayOfCargaPreCalculoFreteDadosPedido = soap::ObjectArray<webservice_carga::CargaPreCalculoFreteDadosPedido2>;
using ArrayOfCargaIntegracao = soap::ObjectArray<webservice_carga::CargaIntegracao2>;
using ArrayOfCargaAgrupadaAguardandoIntegracao =
    soap::ObjectArray<webservice_carga::CargaAgrupadaAguardandoIntegracao2>;
using ArrayOfValePedagio = soap::ObjectArray<webservice_carga::ValePedagio2>;
using ArrayOfCargaFilhaAguardandoIntegracao = soap::ObjectArray<webservice_carga::CargaFilhaAguardandoIntegracao2>;
using ArrayOfCargaSituacao = soap::ObjectArray<webservice_carga::CargaSituacao2>;
using ArrayOfPostagemCorreios = soap::ObjectArray<webservice_carga::PostagemCorreios2>;
using ArrayOfProtocolos2 = soap::ObjectArray<webservice_carga::Protocolos4>;
}  // namespace webservice_carga
namespace webservice_carga_agrupamento {
using ArrayOfPedidoAgrupamento = soap::ObjectArray<webservice_carga_agrupamento::PedidoAgrupamento2>;
using ArrayOfRoteirizacao = soap::ObjectArray<webservice_carga_agrupamento::Roteirizacao2>;
}  // namespace webservice_carga_agrupamento
namespace webservice_rest {
using ArrayOfVeiculo = soap::ObjectArray<webservice_rest::Veiculo3>;
using ArrayOfMotorista = soap::ObjectArray<webservice_rest::Motorista4>;
}  // namespace webservice_rest
namespace webservice_gestaopatio {
using ArrayOfAtualizacaoStatusEtapa = soap::ObjectArray<webservice_gestaopatio::AtualizacaoStatusEtapa2>;
}  // namespace webservice_gestaopatio
namespace rest_cliente {
using ArrayOfPedido2 = soap::ObjectArray<rest_cliente::Pedido5>;
using ArrayOfStage = soap::ObjectArray<rest_cliente::Stage2>;
}  // namespace rest_cliente
namespace webservice_cargacancelamento {
using ArrayOfCargaCancelamento = soap::ObjectArray<webservice_cargacancelamento::CargaCancelamento3>;
using ArrayOfEnvioCancelamentoCTe = soap::ObjectArray<webservice_cargacancelamento::EnvioCancelamentoCTe2>;
using ArrayOfEnvioCancelamentoAverbacaoCTe =
    soap::ObjectArray<webservice_cargacancelamento::EnvioCancelamentoAverbacaoCTe2>;
}  // namespace webservice_cargacancelamento
namespace webservice_carga_resumo {
using ArrayOfDocumento = soap::ObjectArray<webservice_carga_resumo::Documento2>;
using ArrayOfPedido3 = soap::ObjectArray<webservice_carga_resumo::Pedido6>;
}  // namespace webservice_carga_resumo
namespace embarcador_pessoas {
using ArrayOfDadosBancarios = soap::ObjectArray<embarcador_pessoas::DadosBancarios2>;
}  // namespace embarcador_pessoas
namespace embarcador_carga {
using ArrayOfTipoOperacao = soap::ObjectArray<embarcador_carga::TipoOperacao2>;
using ArrayOfModeloVeicular = soap::ObjectArray<embarcador_carga::ModeloVeicular2>;
using ArrayOfContainer = soap::ObjectArray<embarcador_carga::Container2>;
using ArrayOfAnexo = soap::ObjectArray<embarcador_carga::Anexo2>;
using ArrayOfMotorista2 = soap::ObjectArray<embarcador_carga::Motorista6>;
using ArrayOfCargaPedidoProduto = soap::ObjectArray<embarcador_carga::CargaPedidoProduto2>;
using ArrayOfTransbordo = soap::ObjectArray<embarcador_carga::Transbordo2>;
using ArrayOfDistribuicao = soap::ObjectArray<embarcador_carga::Distribuicao2>;
using ArrayOfSchedule = soap::ObjectArray<embarcador_carga::Schedule2>;
using ArrayOfBlocoCarregamento2 = soap::ObjectArray<embarcador_carga::BlocoCarregamento4>;
using ArrayOfTipoCargaEmbarcador = soap::ObjectArray<embarcador_carga::TipoCargaEmbarcador2>;
using ArrayOfDivisaoCapacidadeModeloVeicular = soap::ObjectArray<embarcador_carga::DivisaoCapacidadeModeloVeicular2>;
using ArrayOfMotoristaContato = soap::ObjectArray<embarcador_carga::MotoristaContato2>;
using ArrayOfEDINotfis = soap::ObjectArray<embarcador_carga::EDINotfis2>;
using ArrayOfFreteNegociadoAprovador = soap::ObjectArray<embarcador_carga::FreteNegociadoAprovador2>;
using ArrayOfCarregamento = soap::ObjectArray<embarcador_carga::Carregamento3>;
}  // namespace embarcador_carga
namespace webservice_pedido {
using ArrayOfOrganizacao = soap::ObjectArray<webservice_pedido::Organizacao2>;
using ArrayOfRetornoAlteracaoPedido = soap::ObjectArray<webservice_pedido::RetornoAlteracaoPedido2>;
using ArrayOfFiliais = soap::ObjectArray<webservice_pedido::Filiais2>;
}  // namespace webservice_pedido
namespace embarcador_carga_montagemcarga {
using ArrayOfBlocoCarregamento = soap::ObjectArray<embarcador_carga_montagemcarga::BlocoCarregamento3>;
}  // namespace embarcador_carga_montagemcarga
namespace embarcador_nfe {
using ArrayOfVolume = soap::ObjectArray<embarcador_nfe::Volume2>;
using ArrayOfNotaFiscal2 = soap::ObjectArray<embarcador_nfe::NotaFiscal5>;
using ArrayOfLote = soap::ObjectArray<embarcador_nfe::Lote2>;
}  // namespace embarcador_nfe
namespace embarcador_pedido {
using ArrayOfProduto = soap::ObjectArray<embarcador_pedido::Produto3>;
using ArrayOfBlocosPedidosCarregamento = soap::ObjectArray<embarcador_pedido::BlocosPedidosCarregamento2>;
using ArrayOfRateioFreteProdutoComponentes = soap::ObjectArray<embarcador_pedido::RateioFreteProdutoComponentes2>;
using ArrayOfProdutoDivisaoCapacidade = soap::ObjectArray<embarcador_pedido::ProdutoDivisaoCapacidade2>;
using ArrayOfRateioFreteProduto = soap::ObjectArray<embarcador_pedido::RateioFreteProduto2>;
}  // namespace embarcador_pedido
namespace embarcador_frota {
using ArrayOfEquipamento = soap::ObjectArray<embarcador_frota::Equipamento2>;
using ArrayOfVeiculo2 = soap::ObjectArray<embarcador_frota::Veiculo4>;
}  // namespace embarcador_frota
namespace embarcador_enumeradores {
using ArrayOfDiaSemana = std::vector<embarcador_enumeradores::DiaSemana>;
}  // namespace embarcador_enumeradores
namespace arrays {
using ArrayOfstring = std::vector<std::string>;
using ArrayOfanyType = std::vector<db::Variant>;
using ArrayOfint = std::vector<std::int32_t>;
}  // namespace arrays
namespace objetos_de_valor {
using ArrayOfMotorista3 = soap::ObjectArray<objetos_de_valor::Motorista5>;
}  // namespace objetos_de_valor
namespace embarcador_logistica {
using ArrayOfSubareaCliente = soap::ObjectArray<embarcador_logistica::SubareaCliente2>;
}  // namespace embarcador_logistica
namespace embarcador_cte {
using ArrayOfDocumentoAnteriorPapel = soap::ObjectArray<embarcador_cte::DocumentoAnteriorPapel2>;
using ArrayOfDocumentoAnterior = soap::ObjectArray<embarcador_cte::DocumentoAnterior2>;
using ArrayOfModalAquaviarioContainer = soap::ObjectArray<embarcador_cte::ModalAquaviarioContainer2>;
using ArrayOfSeguro = soap::ObjectArray<embarcador_cte::Seguro2>;
using ArrayOfQuantidadeCarga = soap::ObjectArray<embarcador_cte::QuantidadeCarga2>;
using ArrayOfProdutoPerigoso = soap::ObjectArray<embarcador_cte::ProdutoPerigoso2>;
using ArrayOfModalAquaviarioContainerDocumento = soap::ObjectArray<embarcador_cte::ModalAquaviarioContainerDocumento2>;
using ArrayOfOutroDocumento = soap::ObjectArray<embarcador_cte::OutroDocumento2>;
using ArrayOfNFe = soap::ObjectArray<embarcador_cte::NFe2>;
using ArrayOfObservacao = soap::ObjectArray<embarcador_cte::Observacao3>;
using ArrayOfNotaFiscal3 = soap::ObjectArray<embarcador_cte::NotaFiscal6>;
using ArrayOfCTe = soap::ObjectArray<embarcador_cte::CTe3>;
using ArrayOfModalMultimodalContainer = soap::ObjectArray<embarcador_cte::ModalMultimodalContainer2>;
using ArrayOfModalMultimodalContainerDocumento = soap::ObjectArray<embarcador_cte::ModalMultimodalContainerDocumento2>;
using ArrayOfModalFerroviarioFerrovia = soap::ObjectArray<embarcador_cte::ModalFerroviarioFerrovia2>;
using ArrayOfModalAereoManuseio = soap::ObjectArray<embarcador_cte::ModalAereoManuseio2>;
using ArrayOfModalAquaviarioBalsa = soap::ObjectArray<embarcador_cte::ModalAquaviarioBalsa2>;
}  // namespace embarcador_cte
namespace embarcador_configuracaocontabil {
using ArrayOfContaContabil = soap::ObjectArray<embarcador_configuracaocontabil::ContaContabil2>;
}  // namespace embarcador_configuracaocontabil
namespace cte {
using ArrayOfObservacao2 = soap::ObjectArray<cte::Observacao4>;
}  // namespace cte
namespace webservice_cte {
using ArrayOfCTeAnteriorNota = soap::ObjectArray<webservice_cte::CTeAnteriorNota2>;
using ArrayOfCTe2 = soap::ObjectArray<webservice_cte::CTe4>;
using ArrayOfCTeAnterior = soap::ObjectArray<webservice_cte::CTeAnterior2>;
using ArrayOfDocumentosCTe = soap::ObjectArray<webservice_cte::DocumentosCTe2>;
}  // namespace webservice_cte
namespace embarcador_frete {
using ArrayOfComponenteAdicional = soap::ObjectArray<embarcador_frete::ComponenteAdicional2>;
}  // namespace embarcador_frete
namespace webservice_carregamento_encaixeretira {
using ArrayOfPedido4 = soap::ObjectArray<webservice_carregamento_encaixeretira::Pedido8>;
using ArrayOfProduto2 = soap::ObjectArray<webservice_carregamento_encaixeretira::Produto4>;
}  // namespace webservice_carregamento_encaixeretira

// The reply envelopes and pages, under the wire names that the service generates.
namespace diz_webservice {
using PaginacaoOfModeloVeicularYCIsJlsP2 =
    PaginacaoOf<embarcador_carga::ArrayOfModeloVeicular, "PaginacaoOfModeloVeicularYCIsJlsP">;
using PaginacaoOfProtocolosoGuvdyq52 =
    PaginacaoOf<embarcador_documentos::ArrayOfProtocolos, "PaginacaoOfProtocolosoGuvdyq5">;
using PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2 =
    PaginacaoOf<webservice_pedido::ArrayOfRetornoAlteracaoPedido, "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H">;
using PaginacaoOfTipoOperacaoYCIsJlsP2 =
    PaginacaoOf<embarcador_carga::ArrayOfTipoOperacao, "PaginacaoOfTipoOperacaoYCIsJlsP">;
using PaginacaoOfValePedagioVQbIXuKl2 =
    PaginacaoOf<webservice_carga::ArrayOfValePedagio, "PaginacaoOfValePedagioVQbIXuKl">;
using PaginacaoOfint2 = PaginacaoOf<arrays::ArrayOfint, "PaginacaoOfint">;
using PaginacaoOfProtocolosVQbIXuKl2 =
    PaginacaoOf<webservice_carga::ArrayOfProtocolos2, "PaginacaoOfProtocolosVQbIXuKl">;
using PaginacaoOfCarregamentoYCIsJlsP2 =
    PaginacaoOf<embarcador_carga::ArrayOfCarregamento, "PaginacaoOfCarregamentoYCIsJlsP">;
using PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2 =
    PaginacaoOf<embarcador_carga::ArrayOfTipoCargaEmbarcador, "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP">;
using RetornoOfAgrupamentoCargaYCIsJlsP2 =
    RetornoOf<std::unique_ptr<embarcador_carga::AgrupamentoCarga2>, "RetornoOfAgrupamentoCargaYCIsJlsP">;
using RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2 =
    RetornoOf<webservice_carga::ArrayOfCargaAgrupadaAguardandoIntegracao,
              "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl">;
using RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2 =
    RetornoOf<webservice_cargacancelamento::ArrayOfCargaCancelamento, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm">;
using RetornoOfArrayOfCargaIntegracaoVQbIXuKl2 =
    RetornoOf<webservice_carga::ArrayOfCargaIntegracao, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl">;
using RetornoOfArrayOfCargaSituacaoVQbIXuKl2 =
    RetornoOf<webservice_carga::ArrayOfCargaSituacao, "RetornoOfArrayOfCargaSituacaoVQbIXuKl">;
using RetornoOfArrayOfCargaVQbIXuKl2 = RetornoOf<webservice_carga::ArrayOfCarga, "RetornoOfArrayOfCargaVQbIXuKl">;
using RetornoOfArrayOfDocumentacaooGuvdyq52 =
    RetornoOf<embarcador_documentos::ArrayOfDocumentacao, "RetornoOfArrayOfDocumentacaooGuvdyq5">;
using RetornoOfArrayOfstringuHEDJ7Dj2 = RetornoOf<arrays::ArrayOfstring, "RetornoOfArrayOfstringuHEDJ7Dj">;
using RetornoOfCargaCancelamentoVQbIXuKl2 =
    RetornoOf<std::unique_ptr<webservice_carga::CargaCancelamento4>, "RetornoOfCargaCancelamentoVQbIXuKl">;
using RetornoOfCargaVQbIXuKl2 = RetornoOf<std::unique_ptr<webservice_carga::Carga4>, "RetornoOfCargaVQbIXuKl">;
using RetornoOfCargapqvO6z3K2 = RetornoOf<std::unique_ptr<webservice_carga_resumo::Carga3>, "RetornoOfCargapqvO6z3K">;
using RetornoOfCarregamentoPreCargaYCIsJlsP2 =
    RetornoOf<std::unique_ptr<embarcador_carga::CarregamentoPreCarga2>, "RetornoOfCarregamentoPreCargaYCIsJlsP">;
using RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfCarregamentoYCIsJlsP2>,
              "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU">;
using RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfModeloVeicularYCIsJlsP2>,
              "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU">;
using RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfProtocolosVQbIXuKl2>,
              "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU">;
using RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfProtocolosoGuvdyq52>,
              "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU">;
using RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2>,
              "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU">;
using RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2>,
              "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU">;
using RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfTipoOperacaoYCIsJlsP2>,
              "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU">;
using RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfValePedagioVQbIXuKl2>,
              "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU">;
using RetornoOfPaginacaoOfint51p1vPsU2 =
    RetornoOf<std::unique_ptr<diz_webservice::PaginacaoOfint2>, "RetornoOfPaginacaoOfint51p1vPsU">;
using RetornoOfProtocolosVQbIXuKl2 =
    RetornoOf<std::unique_ptr<webservice_carga::Protocolos4>, "RetornoOfProtocolosVQbIXuKl">;
using RetornoOfboolean2 = RetornoOf<bool, "RetornoOfboolean">;
using RetornoOfint2 = RetornoOf<std::int32_t, "RetornoOfint">;
using RetornoOfstring2 = RetornoOf<std::string, "RetornoOfstring">;
using RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 =
    RetornoOf<embarcador_enumeradores::RetornoSolicitacaoCancelamento,
              "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX">;
using RetornoOfArrayOfProtocolosVQbIXuKl2 =
    RetornoOf<webservice_carga::ArrayOfProtocolos2, "RetornoOfArrayOfProtocolosVQbIXuKl">;
using RetornoOfArrayOfRateioFreteProdutoknUzgH842 =
    RetornoOf<embarcador_pedido::ArrayOfRateioFreteProduto, "RetornoOfArrayOfRateioFreteProdutoknUzgH84">;
using RetornoOfArrayOfEDINotfisYCIsJlsP2 =
    RetornoOf<embarcador_carga::ArrayOfEDINotfis, "RetornoOfArrayOfEDINotfisYCIsJlsP">;
}  // namespace diz_webservice

// The vehicle of a load with its trailers, equipment, owner, model and tracker, and the people namespace's group, bank
// and certificate.
namespace embarcador_frota {
class Veiculo4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Veiculo4)
    soap::Opt<embarcador_carga::ArrayOfAnexo> Anexos;
    soap::Opt<std::int32_t> AnoFabricacao;
    soap::Opt<std::int32_t> AnoModelo;
    soap::Opt<bool> Ativo;
    soap::Opt<std::int32_t> CapacidadeKG;
    soap::Opt<std::int32_t> CapacidadeM3;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> CapacidadeMaximaTanque;
    soap::Opt<std::unique_ptr<embarcador_financeiro::CentroResultado3>> CentroResultado;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Cor;
    soap::Opt<std::string> DataAquisicao;
    soap::Opt<std::string> DataRetiradaCtrn;
    soap::Opt<std::string> DataSuspensaoFim;
    soap::Opt<std::string> DataSuspensaoInicio;
    soap::Opt<std::string> DataValidadeGR;
    soap::Opt<std::string> DescricaoMarcaVeiculo;
    soap::Opt<std::string> DescricaoModeloVeiculo;
    soap::Opt<embarcador_frota::ArrayOfEquipamento> Equipamentos;
    soap::Opt<std::unique_ptr<embarcador_pessoas::GrupoPessoa2>> GrupoPessoaSegmento;
    soap::Opt<std::int32_t> KilometragemAtual;
    soap::Opt<std::int32_t> MaxGross;
    soap::Opt<std::unique_ptr<embarcador_frota::Modelo2>> Modelo;
    soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>> ModeloVeicular;
    soap::Opt<std::string> MotivoBloqueio;
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<std::string> NumeroCartaoValePedagio;
    soap::Opt<std::string> NumeroChassi;
    soap::Opt<std::string> NumeroContainer;
    soap::Opt<std::string> NumeroEquipamentoRastreador;
    soap::Opt<std::string> NumeroFrota;
    soap::Opt<std::string> NumeroMotor;
    soap::Opt<std::int32_t> OrdemReboque;
    soap::Opt<std::string> Placa;
    soap::Opt<bool> PossuiRastreador;
    soap::Opt<bool> PossuiTagValePedagio;
    soap::Opt<std::unique_ptr<embarcador_frota::Proprietario2>> Proprietario;
    soap::Opt<std::string> RNTC;
    soap::Opt<embarcador_frota::ArrayOfVeiculo2> Reboques;
    soap::Opt<std::string> Renavam;
    soap::Opt<std::unique_ptr<embarcador_frota::SegmentoVeiculo2>> SegmentoVeiculo;
    soap::Opt<std::int32_t> Tara;
    soap::Opt<std::int32_t> TaraContainer;
    soap::Opt<std::unique_ptr<embarcador_frota::TecnologiaRastreador2>> TecnologiaRastreador;
    soap::Opt<embarcador_enumeradores::TipoCarroceria> TipoCarroceria;
    soap::Opt<std::unique_ptr<embarcador_frota::TipoComunicacaoRastreador2>> TipoComunicacaoRastreador;
    soap::Opt<embarcador_enumeradores::TipoPropriedadeVeiculo> TipoPropriedadeVeiculo;
    soap::Opt<embarcador_enumeradores::TipoRodado> TipoRodado;
    soap::Opt<embarcador_enumeradores::ModoCompraValePedagioTarget> TipoTagValePedagio;
    soap::Opt<embarcador_enumeradores::TipoVeiculo> TipoVeiculo;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::string> UF;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorContainerAverbacao;
    soap::Opt<std::string> XCampo;
    soap::Opt<std::string> XTexto;
};
class Veiculo2 : public Veiculo4 {};
class Proprietario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Proprietario2)
    soap::Opt<std::string> CIOT;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> FornecedorValePedagio;
    soap::Opt<std::string> NumeroCompraValePedagio;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ResponsavelValePedagio;
    soap::Opt<dominio_enumeradores::TipoProprietarioVeiculo> TipoTACVeiculo;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadorTerceiro;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorValePedagio;
};
class Proprietario : public Proprietario2 {};
class Modelo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Modelo2)
    soap::Opt<bool> Ativo;
    soap::Opt<std::string> CodigoFIPE;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_frota::Marca2>> Marca;
    soap::Opt<std::int32_t> NumeroEixos;
    soap::Opt<bool> PossuiArla32;
};
class Modelo : public Modelo2 {};
class Marca2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Marca2)
    soap::Opt<bool> Ativo;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_enumeradores::TipoVeiculo> TipoVeiculo;
};
class Marca : public Marca2 {};
class SegmentoVeiculo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(SegmentoVeiculo2)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Descricao;
};
class SegmentoVeiculo : public SegmentoVeiculo2 {};
class TecnologiaRastreador2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TecnologiaRastreador2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::int32_t> CodigoInterno;
    soap::Opt<std::string> Descricao;
};
class TecnologiaRastreador : public TecnologiaRastreador2 {};
class TipoComunicacaoRastreador2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoComunicacaoRastreador2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class TipoComunicacaoRastreador : public TipoComunicacaoRastreador2 {};
class Equipamento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Equipamento2)
    soap::Opt<std::int32_t> AnoFabricacao;
    soap::Opt<std::int32_t> AnoModelo;
    soap::Opt<bool> Ativo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> CapacidadeTanque;
    soap::Opt<std::unique_ptr<embarcador_financeiro::CentroResultado3>> CentroResultado;
    soap::Opt<std::string> Chassi;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Cor;
    soap::Opt<std::string> DataAquisicao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Hodometro;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Horimetro;
    soap::Opt<std::string> Marca;
    soap::Opt<std::string> Modelo;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> Renavan;
    soap::Opt<std::string> Segmento;
};
class Equipamento : public Equipamento2 {};
}  // namespace embarcador_frota
namespace embarcador_financeiro {
class CentroResultado3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CentroResultado3)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Descricao;
};
class CentroResultado : public CentroResultado3 {};
}  // namespace embarcador_financeiro
namespace embarcador_pessoas {
class GrupoPessoa2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(GrupoPessoa2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_carga::ArrayOfModeloVeicular> ModelosVeiculares;
    soap::Opt<embarcador_carga::ArrayOfTipoOperacao> TiposOperacaoes;
};
class GrupoPessoa : public GrupoPessoa2 {};
class Banco2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Banco2)
    soap::Opt<std::string> CodigoBanco;
    soap::Opt<std::string> NomeBanco;
};
class Banco : public Banco2 {};
class Certificado2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Certificado2)
    soap::Opt<bool> CertificadoAtivo;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataFim;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataInicio;
};
class Certificado : public Certificado2 {};
}  // namespace embarcador_pessoas

// Products, orders and branches.
namespace embarcador_pedido {
class FinalidadeProduto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FinalidadeProduto2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_financeiro::PlanoDeConta2>> PlanoContaCredito;
    soap::Opt<std::unique_ptr<embarcador_financeiro::PlanoDeConta2>> PlanoContaDebito;
};
class FinalidadeProduto : public FinalidadeProduto2 {};
}  // namespace embarcador_pedido
namespace embarcador_financeiro {
class PlanoDeConta2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PlanoDeConta2)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> Plano;
};
class PlanoDeConta : public PlanoDeConta2 {};
}  // namespace embarcador_financeiro
namespace embarcador_pedido {
class MarcaProduto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(MarcaProduto2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class MarcaProduto : public MarcaProduto2 {};
}  // namespace embarcador_pedido
namespace embarcador_nfe {
class Lote2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Lote2)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataFabricacao;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataValidade;
    soap::Opt<std::string> NumeroLote;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadeLote;
};
class Lote : public Lote2 {};
}  // namespace embarcador_nfe
namespace embarcador_pedido {
class LinhaSeparacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(LinhaSeparacao2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
    soap::Opt<std::int32_t> NivelPrioridade;
    soap::Opt<bool> Roteiriza;
};
class LinhaSeparacao : public LinhaSeparacao2 {};
}  // namespace embarcador_pedido
namespace embarcador_produtos {
class EnderecoProduto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EnderecoProduto2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
    soap::Opt<std::int32_t> NivelPrioridade;
};
class EnderecoProduto : public EnderecoProduto2 {};
}  // namespace embarcador_produtos
namespace webservice_pedido {
class Filiais2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Filiais2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> NCM;
    soap::Opt<embarcador_enumeradores::SituacaoFilial> Situacao;
    soap::Opt<embarcador_enumeradores::UsoMaterial> UsoMaterial;
};
class Filiais : public Filiais2 {};
class Organizacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Organizacao2)
    soap::Opt<std::string> Canal;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> DescricaoHierarquia;
    soap::Opt<std::string> Hierarquia;
    soap::Opt<std::string> Nivel;
    soap::Opt<std::string> Setor;
};
class Organizacao : public Organizacao2 {};
}  // namespace webservice_pedido
namespace embarcador_pedido {
class CanalEntrega2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CanalEntrega2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
};
class CanalEntrega : public CanalEntrega2 {};
class CanalVenda2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CanalVenda2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
};
class CanalVenda : public CanalVenda2 {};
}  // namespace embarcador_pedido
namespace webservice {
class MesoRegiao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(MesoRegiao2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class MesoRegiao : public MesoRegiao2 {};
}  // namespace webservice
namespace embarcador_carga {
class TipoCargaEmbarcador2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoCargaEmbarcador2)
    soap::Opt<arrays::ArrayOfstring> CNPJsDoTipoCargaNoEmbarcador;
    soap::Opt<std::string> ClasseONU;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> CodigoPSNONU;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> ObservacaoONU;
    soap::Opt<std::string> SequenciaONU;
};
class TipoCargaEmbarcador : public TipoCargaEmbarcador2 {};
}  // namespace embarcador_carga
namespace embarcador_nfe {
class Volume2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Volume2)
    soap::Opt<std::string> Especie;
    soap::Opt<std::string> MarcaVolume;
    soap::Opt<std::string> Numeracao;
    soap::Opt<std::string> NumeroLacre;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoBruto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquido;
    soap::Opt<std::int32_t> Quantidade;
};
class Volume : public Volume2 {};
class NotaFiscalContabilizacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NotaFiscalContabilizacao2)
    soap::Opt<std::string> CFOPEntrada;
    soap::Opt<bool> CalcularPisCofins;
    soap::Opt<std::int32_t> CodigoEmpresa;
    soap::Opt<std::string> CodigoTransacaoRecebimento;
    soap::Opt<std::string> CodigoUnicoNF;
    soap::Opt<std::string> ContaTransacao;
    soap::Opt<std::string> DataContabilizacao;
    soap::Opt<std::string> DataOrdemVenda;
    soap::Opt<std::string> DataRecebimentoFisico;
    soap::Opt<std::string> Especie;
    soap::Opt<std::string> EstruturaVenda;
    soap::Opt<std::string> ItemFrete;
    soap::Opt<std::string> NomeEmpresa;
    soap::Opt<std::int32_t> NumeroRecebimento;
    soap::Opt<std::string> OrdemVenda;
    soap::Opt<bool> ReversaoRecebimento;
    soap::Opt<std::string> TransacaoRecebimento;
    soap::Opt<std::string> UC;
};
class NotaFiscalContabilizacao : public NotaFiscalContabilizacao2 {};
}  // namespace embarcador_nfe
namespace webservice_pedido {
class AlteracaoPedido2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(AlteracaoPedido2)
    soap::Opt<std::string> Companhia;
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::string> ETA;
    soap::Opt<std::string> Navio;
    soap::Opt<std::string> Ordem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoBrutoTotal;
    soap::Opt<std::string> PortoChegada;
    soap::Opt<std::string> PortoSaida;
    soap::Opt<std::int32_t> ProtocoloIntegracaoPedido;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Remetente;
    soap::Opt<std::string> Reserva;
    soap::Opt<std::string> Resumo;
    soap::Opt<std::string> Temperatura;
    soap::Opt<std::string> TipoEmbarque;
    soap::Opt<std::string> Vendedor;
};
class AlteracaoPedido : public AlteracaoPedido2 {};
}  // namespace webservice_pedido
namespace embarcador_documentos {
class Protocolos3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Protocolos3)
    soap::Opt<std::int64_t> Protocolo;
};
class Protocolos : public Protocolos3 {};
}  // namespace embarcador_documentos

// Loads, transport documents and load grouping.
namespace webservice_carga {
class CargaIntegracaoCompleta2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaIntegracaoCompleta2)
    soap::Opt<std::string> DataCriacaoCarga;
    soap::Opt<bool> FecharCargaAutomaticamente;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> NumeroPreCarga;
    soap::Opt<webservice_carga::ArrayOfPedido> Pedidos;
};
class CargaIntegracaoCompleta : public CargaIntegracaoCompleta2 {};
class CodigosIntegracao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CodigosIntegracao2)
    soap::Opt<std::string> CodigoIntegracaoFilial;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> NumeroPedidoEmbarcador;
};
class CodigosIntegracao : public CodigosIntegracao2 {};
}  // namespace webservice_carga
namespace webservice_carga_resumo {
class Carga3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Carga3)
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<webservice_carga_resumo::ArrayOfPedido3> Pedidos;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::string> Situacao;
};
class Carga : public Carga3 {};
class Pedido6 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pedido6)
    soap::Opt<webservice_carga_resumo::ArrayOfDocumento> CTe;
    soap::Opt<webservice_carga_resumo::ArrayOfDocumento> NFSe;
    soap::Opt<std::string> NumeroPedidoEmbarcador;
    soap::Opt<std::int32_t> Protocolo;
};
class Pedido2 : public Pedido6 {};
class Documento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Documento2)
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::string> CodigoMensagem;
    soap::Opt<std::string> Mensagem;
    soap::Opt<std::string> Status;
};
class Documento : public Documento2 {};
}  // namespace webservice_carga_resumo
namespace webservice_rest {
class DocumentoTransporte2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DocumentoTransporte2)
    soap::Opt<std::string> DataCriacaoCarga;
    soap::Opt<std::string> DataInicioCarregamento;
    soap::Opt<std::string> DataTerminoCarregamento;
    soap::Opt<bool> DocumentoGlobalizado;
    soap::Opt<std::string> ExternalID1;
    soap::Opt<std::string> ExternalID2;
    soap::Opt<std::unique_ptr<objetos_de_valor::Filial3>> Filial;
    soap::Opt<std::unique_ptr<webservice::InformacoesAdicionais2>> InformacoesAdicionais;
    soap::Opt<arrays::ArrayOfstring> Lacres;
    soap::Opt<webservice_rest::ArrayOfMotorista> Motoristas;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<rest_cliente::ArrayOfPedido2> Pedido;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>> TipoCargaEmbarcador;
    soap::Opt<std::unique_ptr<webservice::TipoDT2>> TipoDT;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>> TipoOperacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadoraEmitente;
    soap::Opt<std::unique_ptr<webservice::UnidadeNegocio2>> UnidadeNegocio;
    soap::Opt<std::unique_ptr<webservice_rest::Veiculo3>> Veiculo;
};
class DocumentoTransporte : public DocumentoTransporte2 {};
}  // namespace webservice_rest
namespace webservice {
class InformacoesAdicionais2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(InformacoesAdicionais2)
    soap::Opt<std::string> GlobalStatus;
};
class InformacoesAdicionais : public InformacoesAdicionais2 {};
class TipoDT2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoDT2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class TipoDT : public TipoDT2 {};
class UnidadeNegocio2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(UnidadeNegocio2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class UnidadeNegocio : public UnidadeNegocio2 {};
}  // namespace webservice
namespace webservice_rest {
class Veiculo3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Veiculo3)
    soap::Opt<std::string> Placa;
    soap::Opt<webservice_rest::ArrayOfVeiculo> Reboques;
};
class Veiculo : public Veiculo3 {};
class Motorista4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Motorista4)
    soap::Opt<std::string> CPF;
    soap::Opt<std::string> Nome;
};
class Motorista : public Motorista4 {};
}  // namespace webservice_rest
namespace rest_cliente {
class Pedido5 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pedido5)
    soap::Opt<std::string> ProtocoloPedido;
    soap::Opt<rest_cliente::ArrayOfStage> Stage;
    soap::Opt<std::unique_ptr<webservice::TipoPercurso2>> TipoPercurso;
};
class Pedido : public Pedido5 {};
}  // namespace rest_cliente
namespace webservice {
class TipoPercurso2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoPercurso2)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Descricao;
};
class TipoPercurso : public TipoPercurso2 {};
}  // namespace webservice
namespace rest_cliente {
class Stage2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Stage2)
    soap::Opt<std::string> Agrupamento;
    soap::Opt<std::unique_ptr<embarcador_pedido::CanalEntrega2>> CanalEntrega;
    soap::Opt<std::unique_ptr<embarcador_pedido::CanalVenda2>> CanalVenda;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Distancia;
    soap::Opt<std::unique_ptr<objetos_de_valor::Cliente2>> Expedidor;
    soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>> ModeloVeicular;
    soap::Opt<bool> NaoPossuiValePedagio;
    soap::Opt<std::string> NumeroStage;
    soap::Opt<std::int32_t> NumeroVeiculo;
    soap::Opt<std::int32_t> OrdemEntrega;
    soap::Opt<std::unique_ptr<objetos_de_valor::Cliente2>> Recebedor;
    soap::Opt<bool> RelevanciaCusto;
    soap::Opt<embarcador_enumeradores::TipoModal> TipoModal;
    soap::Opt<embarcador_enumeradores::Vazio> TipoPercurso;
};
class Stage : public Stage2 {};
}  // namespace rest_cliente
namespace webservice_carga_agrupamento {
class Agrupador2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Agrupador2)
    soap::Opt<std::string> CodigoAgrupador;
    soap::Opt<std::string> DataPrevisaoInicioViagem;
    soap::Opt<webservice_carga_agrupamento::ArrayOfPedidoAgrupamento> Pedidos;
    soap::Opt<webservice_carga_agrupamento::ArrayOfRoteirizacao> Roteirizacao;
    soap::Opt<std::string> TipoViagem;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportadora;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class Agrupador : public Agrupador2 {};
class PedidoAgrupamento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PedidoAgrupamento2)
    soap::Opt<std::string> DataCarregamento;
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Expedidor;
    soap::Opt<std::int32_t> IDIntegracao;
    soap::Opt<embarcador_nfe::ArrayOfNotaFiscal2> NotasFiscal;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> NumeroPedido;
    soap::Opt<bool> PedidoDeEncaixe;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<bool> Reentrega;
};
class PedidoAgrupamento : public PedidoAgrupamento2 {};
class Roteirizacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Roteirizacao2)
    soap::Opt<std::string> DataInicioDescarregamento;
    soap::Opt<std::string> DataPrevisaoChegada;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::string> IdEntrega;
    soap::Opt<std::string> JanelaDeRecebimento;
    soap::Opt<std::int32_t> Sequencia;
    soap::Opt<std::int32_t> TempoDescarregamentoMinutos;
};
class Roteirizacao : public Roteirizacao2 {};
}  // namespace webservice_carga_agrupamento
namespace embarcador_pedido {
class BlocosPedidosCarregamento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BlocosPedidosCarregamento2)
    soap::Opt<embarcador_carga_montagemcarga::ArrayOfBlocoCarregamento> BlocosCarregamento;
    soap::Opt<std::int32_t> ProtocoloPedido;
};
class BlocosPedidosCarregamento : public BlocosPedidosCarregamento2 {};
}  // namespace embarcador_pedido
namespace embarcador_carga_montagemcarga {
class BlocoCarregamento3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BlocoCarregamento3)
    soap::Opt<std::string> Bloco;
    soap::Opt<std::int32_t> Codigo;
};
class BlocoCarregamento : public BlocoCarregamento3 {};
}  // namespace embarcador_carga_montagemcarga
namespace webservice_gestaopatio {
class AtualizacaoStatusEtapa2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(AtualizacaoStatusEtapa2)
    soap::Opt<std::string> Data;
    soap::Opt<std::string> Hora;
    soap::Opt<std::string> Status;
};
class AtualizacaoStatusEtapa : public AtualizacaoStatusEtapa2 {};
}  // namespace webservice_gestaopatio

// Bookings, container shipments and the cancellation of a load.
namespace webservice_carga {
class BookingPortage2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingPortage2)
    std::unique_ptr<webservice_carga::BookingPortageFreight2> Freight;
    std::unique_ptr<webservice_carga::BookingPortageRoutingInformation2> RoutingInformation;
    std::unique_ptr<webservice_carga::BookingPortageCargoDetails2> CargoDetails;
};
class BookingPortage : public BookingPortage2 {};
class BookingPortageCargoDetails2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingPortageCargoDetails2)
    std::int32_t TotalNumberOfPackages;
};
class BookingPortageCargoDetails : public BookingPortageCargoDetails2 {};
class BookingContainer2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingContainer2)
    std::unique_ptr<webservice_carga::BookingContainerDetails2> ContainerDetails;
};
class BookingContainer : public BookingContainer2 {};
class BookingContainerDetails2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingContainerDetails2)
    std::unique_ptr<soap::TXSDateTime> EmptyGate;
    std::string TerminalName;
    std::unique_ptr<soap::TXSDateTime> ContainerAtCY;
    std::string ContainerNumber;
    std::string SealNumber;
    std::unique_ptr<soap::TXSDateTime> EmptyGateInDestination;
};
class BookingContainerDetails : public BookingContainerDetails2 {};
class BookingStatusMaritme2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingStatusMaritme2)
    std::string StatusCode;
    std::unique_ptr<soap::TXSDateTime> StatusDateTime;
    std::string UTCTimeDifference;
    std::string StatusLocation;
    std::string StatusRemarks;
};
class BookingStatusMaritme : public BookingStatusMaritme2 {};
class BookingStatusAir2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingStatusAir2)
    std::string StatusCode;
    std::unique_ptr<soap::TXSDateTime> StatusDateTime;
    std::string UTCTimeDifference;
    std::string StatusLocation;
};
class BookingStatusAir : public BookingStatusAir2 {};
class EmbarqueContainer2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EmbarqueContainer2)
    soap::Opt<std::string> CodigoIntegracaoContainer;
    soap::Opt<std::string> DataEmbarque;
    soap::Opt<std::string> Descricao;
};
class EmbarqueContainer : public EmbarqueContainer2 {};
class PortoViagem2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PortoViagem2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> Pais;
    soap::Opt<std::string> SiglaPais;
};
class PortoViagem : public PortoViagem2 {};
class NavioViagem2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NavioViagem2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> DataDeadLCarga;
    soap::Opt<std::string> DataDeadLine;
    soap::Opt<std::string> Nome;
};
class NavioViagem : public NavioViagem2 {};
class InLand2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(InLand2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> Descricao;
};
class InLand : public InLand2 {};
class ViaTransporte2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ViaTransporte2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> Descricao;
};
class ViaTransporte : public ViaTransporte2 {};
class Especie2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Especie2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> Descricao;
};
class Especie : public Especie2 {};
class Despachante2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Despachante2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> Descricao;
};
class Despachante : public Despachante2 {};
}  // namespace webservice_carga
namespace webservice_cargacancelamento {
class EnvioCancelamentoCarga2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EnvioCancelamentoCarga2)
    soap::Opt<webservice_cargacancelamento::ArrayOfEnvioCancelamentoAverbacaoCTe> AverbacaoCTes;
    soap::Opt<webservice_cargacancelamento::ArrayOfEnvioCancelamentoCTe> CTes;
    soap::Opt<bool> CancelarDocumentosEmitidosNoEmbarcador;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataCancelamento;
    soap::Opt<bool> DuplicarCarga;
    soap::Opt<bool> EnviouAverbacoesCTesParaCancelamento;
    soap::Opt<std::unique_ptr<embarcador_financeiro::Justificativa2>> Justificativa;
    soap::Opt<std::unique_ptr<webservice_cargacancelamento::JustificativaCancelamento2>> JustificativaCancelamento;
    soap::Opt<bool> LiberarPedidosParaMontagemCarga;
    soap::Opt<std::string> MotivoCancelamento;
    soap::Opt<std::string> OperadorResponsavel;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<embarcador_enumeradores::SituacaoCancelamentoCarga> Situacao;
    soap::Opt<embarcador_enumeradores::SituacaoCarga> SituacaoCargaNoCancelamento;
    soap::Opt<embarcador_enumeradores::TipoCancelamentoCarga> Tipo;
    soap::Opt<std::string> Usuario;
};
class EnvioCancelamentoCarga : public EnvioCancelamentoCarga2 {};
class EnvioCancelamentoCTe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EnvioCancelamentoCTe2)
    soap::Opt<std::string> Cancelado;
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataAnulacao;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataCancelamento;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataRetornoSefaz;
    soap::Opt<std::string> MensagemRetornoSefaz;
    soap::Opt<std::string> ObservacaoCancelamento;
    soap::Opt<std::string> ProtocoloCancelamentoInutilizacao;
    soap::Opt<std::string> Status;
};
class EnvioCancelamentoCTe : public EnvioCancelamentoCTe2 {};
class EnvioCancelamentoAverbacaoCTe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EnvioCancelamentoAverbacaoCTe2)
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> CodigoRetorno;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataRetorno;
    soap::Opt<std::string> MensagemRetorno;
    soap::Opt<std::string> Protocolo;
    soap::Opt<dominio_enumeradores::StatusAverbacaoCTe> Status;
    soap::Opt<dominio_enumeradores::TipoAverbacaoCTe> Tipo;
};
class EnvioCancelamentoAverbacaoCTe : public EnvioCancelamentoAverbacaoCTe2 {};
class JustificativaCancelamento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(JustificativaCancelamento2)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoIntegradao;
    soap::Opt<std::string> Descricao;
};
class JustificativaCancelamento : public JustificativaCancelamento2 {};
}  // namespace webservice_cargacancelamento
namespace embarcador_financeiro {
class Justificativa2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Justificativa2)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoIntegradao;
    soap::Opt<std::string> Descricao;
};
class Justificativa : public Justificativa2 {};
}  // namespace embarcador_financeiro
namespace webservice_cargacancelamento {
class CargaCancelamento3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaCancelamento3)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataCancelamento;
    soap::Opt<std::string> MotivoCancelamento;
    soap::Opt<bool> PossuiDocumentoCancelado;
    soap::Opt<std::int32_t> ProtocoloCancelamento;
    soap::Opt<std::int32_t> ProtocoloCarga;
};
class CargaCancelamento : public CargaCancelamento3 {};
}  // namespace webservice_cargacancelamento

// The requests and replies of the load operations.
namespace webservice_carga {
class CargaSituacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaSituacao2)
    soap::Opt<std::string> Mensagem;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<embarcador_enumeradores::SituacaoCarga> SituacaoCarga;
};
class CargaSituacao : public CargaSituacao2 {};
class CargaAgrupadaAguardandoIntegracao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaAgrupadaAguardandoIntegracao2)
    soap::Opt<webservice_carga::ArrayOfCargaFilhaAguardandoIntegracao> CargasFilhas;
    soap::Opt<std::int32_t> ProtocoloCarga;
};
class CargaAgrupadaAguardandoIntegracao : public CargaAgrupadaAguardandoIntegracao2 {};
class CargaFilhaAguardandoIntegracao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaFilhaAguardandoIntegracao2)
    soap::Opt<std::int32_t> ProtocoloCarga;
};
class CargaFilhaAguardandoIntegracao : public CargaFilhaAguardandoIntegracao2 {};
class Carga4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Carga4)
    soap::Opt<bool> CargaDePreCarga;
    soap::Opt<std::string> DataCriacaoCarga;
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::string> Destino;
    soap::Opt<std::string> FilialOrigem;
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> Origem;
    soap::Opt<webservice_carga::ArrayOfPedido> Pedidos;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>> TipoCarga;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class Carga2 : public Carga4 {};
class NotaFiscal4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NotaFiscal4)
    soap::Opt<std::string> Chave;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Emitente;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Peso;
    soap::Opt<bool> PossuiCTe;
    soap::Opt<bool> PossuiNFS;
    soap::Opt<bool> PossuiNFSManual;
    soap::Opt<embarcador_pedido::ArrayOfProduto> Produtos;
    soap::Opt<std::string> Serie;
    soap::Opt<embarcador_enumeradores::TipoOperacaoNotaFiscal> TipoOperacaoNotaFiscal;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFrete;
    soap::Opt<std::int32_t> Volumes;
};
class NotaFiscal : public NotaFiscal4 {};
class CargaPreCalculoFrete2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaPreCalculoFrete2)
    soap::Opt<webservice_carga::ArrayOfCargaPreCalculoFreteDadosPedido> DadosPedidos;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::string> ProtocoloTipoOperacao;
};
class CargaPreCalculoFrete : public CargaPreCalculoFrete2 {};
class CargaPreCalculoFreteDadosPedido2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaPreCalculoFreteDadosPedido2)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoCargaPedido;
    soap::Opt<std::int32_t> ProtocoloPedido;
};
class CargaPreCalculoFreteDadosPedido : public CargaPreCalculoFreteDadosPedido2 {};
class CargaRotaFrete2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaRotaFrete2)
    soap::Opt<std::string> Polilinha;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::int32_t> TempoViagemMinutos;
    soap::Opt<embarcador_enumeradores::TipoUltimoPontoRoteirizacao> TipoUltimoPontoRoteirizacao;
};
class CargaRotaFrete : public CargaRotaFrete2 {};
class ValePedagio2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ValePedagio2)
    soap::Opt<bool> CompraComEixosSuspensos;
    soap::Opt<std::string> NumeroValePedagio;
    soap::Opt<std::string> Observacao;
    soap::Opt<webservice_carga::ArrayOfPracaValePedagio> PracasValePedagio;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::int32_t> QuantidadeEixos;
    soap::Opt<embarcador_enumeradores::TipoIntegracao> TipoIntegradora;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalValePedagio;
};
class ValePedagio : public ValePedagio2 {};
class PracaValePedagio2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PracaValePedagio2)
    soap::Opt<std::int32_t> CodigoPraca;
    soap::Opt<std::int32_t> ConcessionariaCodigo;
    soap::Opt<std::string> ConcessionariaNome;
    soap::Opt<std::string> NomePraca;
    soap::Opt<std::string> NomeRodovia;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
};
class PracaValePedagio : public PracaValePedagio2 {};
class DadosTransporte2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosTransporte2)
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Reboque1;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Reboque2;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class DadosTransporte : public DadosTransporte2 {};
class AjusteDatasPedido2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(AjusteDatasPedido2)
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::string> DataValidade;
    soap::Opt<std::int32_t> ProtocoloPedido;
};
class AjusteDatasPedido : public AjusteDatasPedido2 {};
class DadosTransporteMaritimo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosTransporteMaritimo2)
    soap::Opt<std::string> CodigoContratoFOB;
    soap::Opt<std::string> CodigoIdentificacaoCarga;
    soap::Opt<std::string> CodigoNCM;
    soap::Opt<std::string> CodigoPortoCarregamentoTransbordo;
    soap::Opt<std::string> CodigoPortoDestinoTransbordo;
    soap::Opt<std::string> CodigoRota;
    soap::Opt<std::string> CodigoViagem;
    soap::Opt<std::string> DataBooking;
    soap::Opt<std::string> DataDepositoContainer;
    soap::Opt<std::string> DataETADestino;
    soap::Opt<std::string> DataETADestinoFinal;
    soap::Opt<std::string> DataETASegundaOrigem;
    soap::Opt<std::string> DataETASegundoDestino;
    soap::Opt<std::string> DataETATransbordo;
    soap::Opt<std::string> DataETSTransbordo;
    soap::Opt<std::string> DataRetiradaContainerDestino;
    soap::Opt<std::string> DescricaoIdentificacaoCarga;
    soap::Opt<std::string> DescricaoPortoCarregamentoTransbordo;
    soap::Opt<std::string> DescricaoPortoDestinoTransbordo;
    soap::Opt<embarcador_enumeradores::FretePrepaid> FretePrepaid;
    soap::Opt<std::string> Halal;
    soap::Opt<std::string> Incoterm;
    soap::Opt<std::string> MensagemTransbordo;
    soap::Opt<std::string> MetragemCarga;
    soap::Opt<std::string> NomeNavioTransbordo;
    soap::Opt<std::string> NumeroBL;
    soap::Opt<std::string> NumeroViagem;
    soap::Opt<std::string> NumeroViagemTransbordo;
    soap::Opt<std::string> SegundaDataDeadLineCarga;
    soap::Opt<std::string> SegundaDataDeadLineDraf;
    soap::Opt<std::string> TipoEnvio;
    soap::Opt<std::string> Transbordo;
};
class DadosTransporteMaritimo : public DadosTransporteMaritimo2 {};
class BookingPortageRoutingInformation2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingPortageRoutingInformation2)
    std::int32_t RoutingCode;
    std::int32_t VoyageNo;
    std::string VesselName;
    std::string PortOfoadingLocation;
    std::unique_ptr<soap::TXSDateTime> PortOfLoading;
    std::string PortOfDischargLocation;
    std::unique_ptr<soap::TXSDateTime> PortOfDischarge;
};
class BookingPortageRoutingInformation : public BookingPortageRoutingInformation2 {};
class BookingPortageFreight2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingPortageFreight2)
    std::unique_ptr<soap::TXSDateTime> BookingDate;
    std::int32_t BookingNumber;
    std::string Despachante;
    std::string PortOfLoading;
    std::unique_ptr<soap::TXSDateTime> PortOfLoadingETS;
    std::unique_ptr<soap::TXSDateTime> PortOfDischargeETA;
    std::unique_ptr<soap::TXSDateTime> RevisionOfDeparture;
    std::unique_ptr<soap::TXSDateTime> Departure;
    std::unique_ptr<soap::TXSDateTime> RevisionArrival;
    std::unique_ptr<soap::TXSDateTime> FinalArrival;
    std::unique_ptr<soap::TXSDateTime> GateOutDestination;
    std::string ShippingLineSCACCode;
    std::string OceanBLNo;
    std::string VoyageNo;
    std::string VesselName;
    std::int32_t ShipmentMovement;
    std::unique_ptr<soap::TXSDateTime> CargoDeadline;
    std::unique_ptr<soap::TXSDateTime> DraftDeadline;
};
class BookingPortageFreight : public BookingPortageFreight2 {};
class RetornoBooking2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(RetornoBooking2)
    soap::Opt<std::int32_t> CodigoMensagem;
    soap::Opt<std::string> Mensagem;
    soap::Opt<std::string> ProtocoloReferencia;
    soap::Opt<bool> Status;
};
class RetornoBooking : public RetornoBooking2 {};
class CargaCancelamento4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaCancelamento4)
    soap::Opt<std::string> DataCancelamento;
    soap::Opt<std::string> MotivoCancelamento;
    soap::Opt<std::string> MotivoRejeicaoCancelamento;
    soap::Opt<embarcador_enumeradores::RetornoSolicitacaoCancelamento> SituacaoCancelamento;
    soap::Opt<std::string> UsuarioERP;
    soap::Opt<std::string> UsuarioMultisoftware;
};
class CargaCancelamento2 : public CargaCancelamento4 {};
}  // namespace webservice_carga
namespace webservice_pedido {
class RetornoAlteracaoPedido2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(RetornoAlteracaoPedido2)
    soap::Opt<std::string> MotivoRejeicao;
    soap::Opt<std::int32_t> ProtocoloIntegracaoPedido;
    soap::Opt<embarcador_enumeradores::SituacaoAlteracaoPedido> Situacao;
};
class RetornoAlteracaoPedido : public RetornoAlteracaoPedido2 {};
}  // namespace webservice_pedido
namespace embarcador_documentos {
class Documentacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Documentacao2)
    soap::Opt<std::string> CPFOperadorCarga;
    soap::Opt<bool> CargaIMO;
    soap::Opt<std::string> DataGeracao;
    soap::Opt<std::string> EmailOperadorCarga;
    soap::Opt<std::string> EmailOperadorTrakingDocumentacao;
    soap::Opt<std::string> NomeOperadorCarga;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoOrigem;
    soap::Opt<std::int64_t> Protocolo;
    soap::Opt<embarcador_enumeradores::SituacaoTrackingDocumentacao> SituacaoTrackingDocumentacao;
    soap::Opt<embarcador_enumeradores::TipoIMO> TipoIMO;
    soap::Opt<embarcador_enumeradores::TipoTrackingDocumentacao> TipoTrackingDocumentacao;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
};
class Documentacao : public Documentacao2 {};
}  // namespace embarcador_documentos

// Parties (people, companies) and places.
namespace embarcador_pessoas {
class Pessoa2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pessoa2)
    soap::Opt<bool> AdicionarComoOutroEndereco;
    soap::Opt<bool> AtualizarEnderecoPessoa;
    soap::Opt<std::string> CNAE;
    soap::Opt<std::string> CPFCNPJ;
    soap::Opt<bool> Cliente;
    soap::Opt<bool> ClienteExterior;
    soap::Opt<std::string> Codigo;
    soap::Opt<std::int32_t> CodigoAtividade;
    soap::Opt<std::string> CodigoCategoria;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::string> CodigoDocumentoFornecedor;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::DadosBancarios2>> DadosBancarios;
    soap::Opt<std::string> Email;
    soap::Opt<std::string> EmailFatura;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Endereco;
    soap::Opt<bool> ExigeAgendamento;
    soap::Opt<bool> ExigirNumeroControleCliente;
    soap::Opt<bool> ExigirNumeroNumeroReferenciaCliente;
    soap::Opt<bool> Fornecedor;
    soap::Opt<bool> GerarCIOT;
    soap::Opt<std::unique_ptr<embarcador_pessoas::GrupoPessoa2>> GrupoPessoa;
    soap::Opt<std::string> IM;
    soap::Opt<bool> InativarCliente;
    soap::Opt<embarcador_enumeradores::IndicadorIE> IndicadorIE;
    soap::Opt<std::unique_ptr<webservice::MesoRegiao2>> MesoRegiao;
    soap::Opt<bool> NaoEObrigatorioInformarNfeNaColeta;
    soap::Opt<bool> NaoEnviarParaDocsys;
    soap::Opt<bool> NaoExigePreenchimentoDeChecklistEntrega;
    soap::Opt<std::string> NomeFantasia;
    soap::Opt<std::string> NumeroCUITRUIT;
    soap::Opt<std::string> NumeroCartaoCIOT;
    soap::Opt<std::string> Observacao;
    soap::Opt<embarcador_enumeradores::ParametroRateioFormula> ParametroRateioFormulaExclusivo;
    soap::Opt<std::string> RGIE;
    soap::Opt<std::string> RNTRC;
    soap::Opt<std::int32_t> RaioEmMetros;
    soap::Opt<std::string> RazaoSocial;
    soap::Opt<embarcador_enumeradores::RegimeTributario> RegimeTributario;
    soap::Opt<embarcador_enumeradores::TipoEmissaoCTeDocumentos> TipoEmissaoCTeDocumentosExclusivo;
    soap::Opt<embarcador_enumeradores::TipoFavorecidoCIOT> TipoFavorecidoCIOT;
    soap::Opt<embarcador_enumeradores::TipoPagamentoCIOT> TipoPagamentoCIOT;
    soap::Opt<dominio_enumeradores::TipoPessoa> TipoPessoa;
};
class Pessoa : public Pessoa2 {};
class Empresa3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Empresa3)
    soap::Opt<std::int32_t> Atividade;
    soap::Opt<bool> Ativo;
    soap::Opt<std::string> CNPJ;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Certificado2>> Certificado;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::DadosBancarios2>> DadosBancarios;
    soap::Opt<std::string> Emails;
    soap::Opt<bool> EmissaoDocumentosForaDoSistema;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Endereco;
    soap::Opt<std::string> IE;
    soap::Opt<std::string> InscricaoMunicipal;
    soap::Opt<std::string> InscricaoST;
    soap::Opt<bool> LiberacaoParaPagamentoAutomatico;
    soap::Opt<std::string> NomeFantasia;
    soap::Opt<std::string> RNTRC;
    soap::Opt<std::string> RazaoSocial;
    soap::Opt<embarcador_enumeradores::RegimeTributario> RegimeTributario;
    soap::Opt<bool> SimplesNacional;
};
class Empresa : public Empresa3 {};
}  // namespace embarcador_pessoas
namespace objetos_de_valor {
class Empresa4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Empresa4)
    soap::Opt<std::string> ANTT;
    soap::Opt<std::string> Bairro;
    soap::Opt<std::string> CEP;
    soap::Opt<std::string> CNAE;
    soap::Opt<std::string> CNPJ;
    soap::Opt<std::int32_t> CodigoIBGECidade;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Complemento;
    soap::Opt<std::string> Contato;
    soap::Opt<std::string> DataEmissaoANTT;
    soap::Opt<std::string> DataFinalCertificado;
    soap::Opt<std::string> DataInicialCertificado;
    soap::Opt<std::string> DataValidadeANTT;
    soap::Opt<std::string> Email;
    soap::Opt<std::string> EmailAdministrativo;
    soap::Opt<std::string> EmailContador;
    soap::Opt<std::string> Endereco;
    soap::Opt<std::string> Fax;
    soap::Opt<std::string> InscricaoEstadual;
    soap::Opt<std::string> Inscricao_ST;
    soap::Opt<std::string> NomeContador;
    soap::Opt<std::string> NomeFantasia;
    soap::Opt<std::string> Numero;
    soap::Opt<bool> OptanteSimplesNacional;
    soap::Opt<std::string> RazaoSocial;
    soap::Opt<std::string> Responsavel;
    soap::Opt<std::string> SenhaCertificado;
    soap::Opt<std::string> SerieCertificado;
    soap::Opt<std::string> Status;
    soap::Opt<bool> StatusEmail;
    soap::Opt<bool> StatusEmailAdministrativo;
    soap::Opt<bool> StatusEmailContador;
    soap::Opt<std::string> Suframa;
    soap::Opt<std::string> Telefone;
    soap::Opt<std::string> TelefoneContador;
    soap::Opt<std::string> TelefoneContato;
    soap::Opt<embarcador_enumeradores::TipoInclusaoPedagioBaseCalculoICMS> TipoInclusaoPedagioBaseCalculoICMS;
};
class Empresa2 : public Empresa4 {};
}  // namespace objetos_de_valor
namespace embarcador_pessoas {
class DadosBancarios2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosBancarios2)
    soap::Opt<std::string> Agencia;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Banco2>> Banco;
    soap::Opt<std::string> DigitoAgencia;
    soap::Opt<std::string> NumeroConta;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> PortadorConta;
    soap::Opt<embarcador_enumeradores::TipoContaBanco> TipoContaBanco;
};
class DadosBancarios : public DadosBancarios2 {};
}  // namespace embarcador_pessoas
namespace embarcador_filial {
class Filial4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Filial4)
    soap::Opt<bool> Ativo;
    soap::Opt<std::string> CNPJ;
    soap::Opt<std::int32_t> CodigoAtividade;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Endereco;
    soap::Opt<embarcador_enumeradores::TipoFilial> TipoFilial;
};
class Filial2 : public Filial4 {};
}  // namespace embarcador_filial
namespace objetos_de_valor {
class Filial3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Filial3)
    soap::Opt<std::string> CNPJ;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> NomeFantasia;
    soap::Opt<std::string> RazaoSocial;
};
class Filial : public Filial3 {};
class Motorista5 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Motorista5)
    soap::Opt<bool> Ativo;
    soap::Opt<std::string> CPF;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<bool> Excluir;
    soap::Opt<std::string> Nome;
};
class Motorista2 : public Motorista5 {};
}  // namespace objetos_de_valor
namespace embarcador_localidade {
class Endereco2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Endereco2)
    soap::Opt<std::string> Bairro;
    soap::Opt<std::string> CEP;
    soap::Opt<std::string> CEPSemFormato;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> Cidade;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> CodigoTelefonicoPais;
    soap::Opt<std::string> Complemento;
    soap::Opt<std::string> DDDTelefone;
    soap::Opt<std::unique_ptr<embarcador_localidade::EnderecoDadosComplementares2>> DadosComplementares;
    soap::Opt<std::string> EnderecoConcatenado;
    soap::Opt<std::string> InscricaoEstadual;
    soap::Opt<std::string> Latitude;
    soap::Opt<std::string> Logradouro;
    soap::Opt<std::string> Longitude;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> Telefone;
    soap::Opt<std::string> Telefone2;
    soap::Opt<std::string> UF;
};
class Endereco : public Endereco2 {};
class EnderecoDadosComplementares2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EnderecoDadosComplementares2)
    soap::Opt<std::string> Bairro;
    soap::Opt<std::string> Complemento;
    soap::Opt<std::string> Endereco;
    soap::Opt<std::string> NumeroLote;
};
class EnderecoDadosComplementares : public EnderecoDadosComplementares2 {};
}  // namespace embarcador_localidade
namespace objetos_de_valor {
class Localidade2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Localidade2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::int32_t> IBGE;
    soap::Opt<std::unique_ptr<embarcador_localidade::Pais2>> Pais;
    soap::Opt<std::unique_ptr<embarcador_localidade::Regiao2>> Regiao;
    soap::Opt<std::string> SiglaUF;
};
class Localidade : public Localidade2 {};
}  // namespace objetos_de_valor
namespace embarcador_localidade {
class Regiao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Regiao2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> CodigoIntegracaoLocalidadePolo;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::int32_t> IBGELocalidadePolo;
};
class Regiao : public Regiao2 {};
class Pais2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pais2)
    soap::Opt<std::int32_t> CodigoPais;
    soap::Opt<std::string> NomePais;
    soap::Opt<std::string> SiglaPais;
};
class Pais : public Pais2 {};
}  // namespace embarcador_localidade
namespace embarcador_logistica {
class Fronteira2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Fronteira2)
    soap::Opt<std::string> CodigoFronteiraEmbarcador;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::unique_ptr<embarcador_logistica::Fronteira2>> FronteiraOutroLado;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> Localidade;
};
class Fronteira : public Fronteira2 {};
}  // namespace embarcador_logistica
namespace objetos_de_valor {
class Cliente2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Cliente2)
    soap::Opt<std::string> Area;
    soap::Opt<std::string> Bairro;
    soap::Opt<std::string> CEP;
    soap::Opt<std::string> CPFCNPJ;
    soap::Opt<std::string> Cidade;
    soap::Opt<arrays::ArrayOfanyType> Cidades;
    soap::Opt<std::string> ClassificacaoPessoaCor;
    soap::Opt<double> Codigo;
    soap::Opt<std::int32_t> CodigoAtividade;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::int32_t> CodigoPais;
    soap::Opt<std::string> Complemento;
    soap::Opt<std::string> DataCadastro;
    soap::Opt<std::string> DescricaoAtividade;
    soap::Opt<std::string> DescricaoPais;
    soap::Opt<std::string> Emails;
    soap::Opt<std::string> EmailsContador;
    soap::Opt<std::string> EmailsContato;
    soap::Opt<std::string> EmailsTransportador;
    soap::Opt<std::string> Endereco;
    soap::Opt<bool> Exportacao;
    soap::Opt<std::string> IM;
    soap::Opt<std::string> InscricaoSuframa;
    soap::Opt<double> Latitude;
    soap::Opt<std::int32_t> Localidade;
    soap::Opt<double> Longitude;
    soap::Opt<std::string> Nome;
    soap::Opt<std::string> NomeFantasia;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> NumeroDocumentoExportacao;
    soap::Opt<bool> PontoTransbordo;
    soap::Opt<std::string> RGIE;
    soap::Opt<std::int32_t> Raio;
    soap::Opt<std::string> RazaoSocial;
    soap::Opt<bool> SalvarEndereco;
    soap::Opt<std::string> SiglaPais;
    soap::Opt<bool> StatusEmails;
    soap::Opt<bool> StatusEmailsContador;
    soap::Opt<bool> StatusEmailsContato;
    soap::Opt<bool> StatusEmailsTransportador;
    soap::Opt<embarcador_logistica::ArrayOfSubareaCliente> Subareas;
    soap::Opt<std::string> Telefone1;
    soap::Opt<std::string> Telefone2;
    soap::Opt<std::string> Tipo;
    soap::Opt<embarcador_enumeradores::TipoArea> TipoArea;
    soap::Opt<std::string> UF;
};
class Cliente : public Cliente2 {};
}  // namespace objetos_de_valor
namespace embarcador_logistica {
class SubareaCliente2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(SubareaCliente2)
    soap::Opt<std::string> Area;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<double> CodigoCliente;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_enumeradores::TipoTipoSubareaCliente> TipoSubarea;
};
class SubareaCliente : public SubareaCliente2 {};
}  // namespace embarcador_logistica

// Invoices and transport documents.
namespace embarcador_nfe {
class NotaFiscal5 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NotaFiscal5)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> BaseCalculoICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> BaseCalculoST;
    soap::Opt<std::string> CFOPPredominante;
    soap::Opt<std::unique_ptr<embarcador_nfe::Canhoto2>> Canhoto;
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<embarcador_enumeradores::ClassificacaoNFe> ClassificacaoNFe;
    soap::Opt<std::string> CodigoIntegracaoCliente;
    soap::Opt<std::string> CodigoProduto;
    soap::Opt<std::unique_ptr<embarcador_nfe::NotaFiscalContabilizacao2>> Contabilizacao;
    soap::Opt<embarcador_carga::ArrayOfContainer> Containeres;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Cubagem;
    soap::Opt<std::string> DataEmissao;
    soap::Opt<std::string> DataEmissaoDT;
    soap::Opt<std::string> DataHoraCriacaoEmbrcador;
    soap::Opt<std::string> DataPrevisao;
    soap::Opt<std::string> DescricaoMercadoria;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<bool> DocumentoRecebidoViaNOTFIS;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Emitente;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Expedidor;
    soap::Opt<std::string> GrauRisco;
    soap::Opt<std::string> IBGEInicioPrestacao;
    soap::Opt<std::string> InformacoesComplementares;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> KMRota;
    soap::Opt<std::string> MasterBL;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> MetroCubico;
    soap::Opt<embarcador_enumeradores::ModalidadePagamentoFrete> ModalidadeFrete;
    soap::Opt<std::string> Modelo;
    soap::Opt<std::string> ModeloVeicular;
    soap::Opt<std::string> NCMPredominante;
    soap::Opt<std::string> NaturezaOP;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroCanhoto;
    soap::Opt<std::string> NumeroCarregamento;
    soap::Opt<std::string> NumeroControleCliente;
    soap::Opt<std::string> NumeroDT;
    soap::Opt<std::string> NumeroDocumentoEmbarcador;
    soap::Opt<std::string> NumeroOutroDocumento;
    soap::Opt<std::string> NumeroPedido;
    soap::Opt<std::string> NumeroReferenciaEDI;
    soap::Opt<std::string> NumeroRomaneio;
    soap::Opt<std::string> NumeroSolicitacao;
    soap::Opt<std::string> NumeroTransporte;
    soap::Opt<std::string> ObsPlaca;
    soap::Opt<std::string> ObsTransporte;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::string> PINSuframa;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoAferido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoBruto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquido;
    soap::Opt<std::string> PesoMiligrama;
    soap::Opt<embarcador_pedido::ArrayOfProduto> Produtos;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadePallets;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<std::string> Rota;
    soap::Opt<std::string> Serie;
    soap::Opt<embarcador_enumeradores::SituacaoNFeSefaz> SituacaoNFeSefaz;
    soap::Opt<std::string> SubRota;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>> TipoCarga;
    soap::Opt<std::string> TipoDeCarga;
    soap::Opt<std::string> TipoDocumento;
    soap::Opt<std::string> TipoOperacao;
    soap::Opt<embarcador_enumeradores::TipoOperacaoNotaFiscal> TipoOperacaoNotaFiscal;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Tomador;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::string> Ultimos7DigitosNumeroPedido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorCOFINS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorComponenteAdValorem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorComponenteAdicionalEntrega;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorComponenteDescarga;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorComponenteFreteCrossDocking;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorComponentePedagio;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorDesconto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFrete;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteLiquido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIPI;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorImpostoImportacao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorOutros;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorPIS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorST;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorSeguro;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalProdutos;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
    soap::Opt<embarcador_nfe::ArrayOfVolume> Volumes;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> VolumesTotal;
};
class NotaFiscal2 : public NotaFiscal5 {};
class Canhoto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Canhoto2)
    soap::Opt<std::string> ChaveAcesso;
    soap::Opt<std::string> DataEntregaNota;
    soap::Opt<std::string> DataEnvioCanhoto;
    soap::Opt<std::string> ImagemCanhotoBase64;
    soap::Opt<std::string> Latitude;
    soap::Opt<std::string> Longitude;
    soap::Opt<std::string> NomeImagemCanhoto;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<embarcador_enumeradores::SituacaoCanhoto> SituacaoCanhoto;
    soap::Opt<embarcador_enumeradores::SituacaoDigitalizacaoCanhoto> SituacaoDigitalizacaoCanhoto;
    soap::Opt<embarcador_enumeradores::TipoCanhoto> TipoCanhoto;
};
class Canhoto : public Canhoto2 {};
}  // namespace embarcador_nfe
namespace embarcador_cte {
class CTe3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTe3)
    soap::Opt<std::int32_t> CFOP;
    soap::Opt<std::unique_ptr<embarcador_cte::CTeAnulacao2>> CTeAnulacao;
    soap::Opt<std::unique_ptr<embarcador_cte::CTeComplementar2>> CTeComplementar;
    soap::Opt<std::unique_ptr<embarcador_cte::CTeSubstituicao2>> CTeSubstituicao;
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> ChaveCTEReferenciado;
    soap::Opt<std::string> ChaveCTeComplementado;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::int32_t> CodigoDuplicado;
    soap::Opt<embarcador_cte::ArrayOfModalAquaviarioContainer> Containers;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataCancelamento;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::string> DetalhesRetira;
    soap::Opt<embarcador_cte::ArrayOfDocumentoAnterior> DocumentosAnteriores;
    soap::Opt<embarcador_cte::ArrayOfDocumentoAnteriorPapel> DocumentosAnterioresDePapel;
    soap::Opt<std::unique_ptr<embarcador_cte::Duplicata2>> Duplicata;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Emitente;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Expedidor;
    soap::Opt<dominio_enumeradores::OpcaoSimNao> IndicadorGlobalizado;
    soap::Opt<embarcador_enumeradores::IndicadorIE> IndicadorIETomador;
    soap::Opt<std::string> InformacaoAdicionalContribuinte;
    soap::Opt<std::string> InformacaoAdicionalFisco;
    soap::Opt<std::unique_ptr<embarcador_cte::InformacaoCarga2>> InformacaoCarga;
    soap::Opt<std::unique_ptr<embarcador_cte::InformacaoModal2>> InformacaoModal;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> LocalidadeFimPrestacao;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> LocalidadeInicioPrestacao;
    soap::Opt<std::string> MensagemRetornoSefaz;
    soap::Opt<std::unique_ptr<embarcador_cte::ModalAereo2>> ModalAereo;
    soap::Opt<std::unique_ptr<embarcador_cte::ModalAquaviario2>> ModalAquaviario;
    soap::Opt<std::unique_ptr<embarcador_cte::ModalDutoviario2>> ModalDutoviario;
    soap::Opt<std::unique_ptr<embarcador_cte::ModalFerroviario2>> ModalFerroviario;
    soap::Opt<std::unique_ptr<embarcador_cte::ModalMultimodal2>> ModalMultimodal;
    soap::Opt<std::unique_ptr<embarcador_cte::ModalRodoviario2>> ModalRodoviario;
    soap::Opt<embarcador_cte::ArrayOfNFe> NFEs;
    soap::Opt<std::string> NaturezaOP;
    soap::Opt<embarcador_cte::ArrayOfNotaFiscal3> NotasFiscais;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroPedido;
    soap::Opt<std::string> NumeroRomaneio;
    soap::Opt<std::string> NumeroViagem;
    soap::Opt<embarcador_cte::ArrayOfObservacao> ObservacoesContribuinte;
    soap::Opt<embarcador_cte::ArrayOfObservacao> ObservacoesFisco;
    soap::Opt<std::unique_ptr<embarcador_cte::Observacao3>> ObservacoesGeral;
    soap::Opt<embarcador_cte::ArrayOfOutroDocumento> OutrosDocumentos;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoTotal;
    soap::Opt<embarcador_cte::ArrayOfProdutoPerigoso> ProdutosPerigosos;
    soap::Opt<std::string> Protocolo;
    soap::Opt<std::string> ProtocoloCancelamentoInutilizacao;
    soap::Opt<embarcador_cte::ArrayOfQuantidadeCarga> QuantidadesCarga;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Remetente;
    soap::Opt<bool> Retira;
    soap::Opt<embarcador_cte::ArrayOfSeguro> Seguros;
    soap::Opt<std::string> Serie;
    soap::Opt<embarcador_enumeradores::SituacaoCTeSefaz> SituacaoCTeSefaz;
    soap::Opt<dominio_enumeradores::TipoAmbiente> TipoAmbiente;
    soap::Opt<dominio_enumeradores::TipoCTE> TipoCTE;
    soap::Opt<dominio_enumeradores::TipoImpressao> TipoImpressao;
    soap::Opt<embarcador_enumeradores::TipoModal> TipoModal;
    soap::Opt<dominio_enumeradores::TipoPagamento> TipoPagamento;
    soap::Opt<dominio_enumeradores::TipoServico> TipoServico;
    soap::Opt<dominio_enumeradores::TipoTomador> TipoTomador;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Tomador;
    soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>> ValorFrete;
    soap::Opt<std::string> Versao;
    soap::Opt<std::string> Xml;
};
class CTe2 : public CTe3 {};
class CTeAnulacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeAnulacao2)
    soap::Opt<std::string> ChaveCTeAnulado;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataAnulacao;
};
class CTeAnulacao : public CTeAnulacao2 {};
class CTeComplementar2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeComplementar2)
    soap::Opt<std::string> ChaveCTeComplementado;
};
class CTeComplementar : public CTeComplementar2 {};
class CTeSubstituicao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeSubstituicao2)
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> ChaveCTeSubstituido;
    soap::Opt<dominio_enumeradores::OpcaoSimNao> ContribuinteICMS;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<double> Emitente;
    soap::Opt<std::int32_t> ModeloDocumentoFiscal;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> Serie;
    soap::Opt<std::string> Subserie;
    soap::Opt<dominio_enumeradores::TipoDocumentoAnulacao> Tipo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
};
class CTeSubstituicao : public CTeSubstituicao2 {};
class Duplicata2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Duplicata2)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataDuplicata;
    soap::Opt<std::int32_t> Parcela;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorDuplicata;
};
class Duplicata : public Duplicata2 {};
class InformacaoCarga2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(InformacaoCarga2)
    soap::Opt<std::string> CaracteristicaServico;
    soap::Opt<std::string> CaracteristicaTransporte;
    soap::Opt<std::string> Container;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEntregaContainer;
    soap::Opt<std::string> NumeroLacreContainer;
    soap::Opt<std::string> OutrasCaracteristicas;
    soap::Opt<std::string> ProdutoPredominante;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorCargaAverbacao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalCarga;
};
class InformacaoCarga : public InformacaoCarga2 {};
class InformacaoModal2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(InformacaoModal2)
    soap::Opt<std::string> CodigoDocumentacaoPortoDestino;
    soap::Opt<std::string> CodigoDocumentacaoPortoOrigem;
    soap::Opt<std::string> CodigoDocumentacaoPortoPassagemCinco;
    soap::Opt<std::string> CodigoDocumentacaoPortoPassagemDois;
    soap::Opt<std::string> CodigoDocumentacaoPortoPassagemQuatro;
    soap::Opt<std::string> CodigoDocumentacaoPortoPassagemTres;
    soap::Opt<std::string> CodigoDocumentacaoPortoPassagemUm;
    soap::Opt<std::string> CodigoDocumentacaoTerminalDestino;
    soap::Opt<std::string> CodigoDocumentacaoTerminalOrigem;
    soap::Opt<std::string> DescricaoCarrier;
    soap::Opt<std::string> DescricaoViagem;
    soap::Opt<std::string> NumeroBooking;
    soap::Opt<std::string> NumeroControle;
    soap::Opt<bool> OcorreuSinistroAvaria;
    soap::Opt<std::int32_t> PortoDestino;
    soap::Opt<std::int32_t> PortoOrigem;
    soap::Opt<std::int32_t> PortoPassagemCinco;
    soap::Opt<std::int32_t> PortoPassagemDois;
    soap::Opt<std::int32_t> PortoPassagemQuatro;
    soap::Opt<std::int32_t> PortoPassagemTres;
    soap::Opt<std::int32_t> PortoPassagemUm;
    soap::Opt<std::int32_t> TerminalDestino;
    soap::Opt<std::int32_t> TerminalOrigem;
    soap::Opt<dominio_enumeradores::TipoPropostaFeeder> TipoPropostaFeeder;
    soap::Opt<std::int32_t> Viagem;
};
class InformacaoModal : public InformacaoModal2 {};
class ModalRodoviario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalRodoviario2)
    soap::Opt<std::string> CIOT;
    soap::Opt<std::string> DataEntrega;
    soap::Opt<bool> Lotacao;
    soap::Opt<objetos_de_valor::ArrayOfMotorista3> Motoristas;
    soap::Opt<std::string> RNTRC;
    soap::Opt<embarcador_frota::ArrayOfVeiculo2> Veiculos;
};
class ModalRodoviario : public ModalRodoviario2 {};
class ModalAquaviarioContainer2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalAquaviarioContainer2)
    soap::Opt<std::int32_t> Container;
    soap::Opt<embarcador_cte::ArrayOfModalAquaviarioContainerDocumento> Documentos;
    soap::Opt<std::string> Lacre1;
    soap::Opt<std::string> Lacre2;
    soap::Opt<std::string> Lacre3;
    soap::Opt<std::string> NumeroContainer;
};
class ModalAquaviarioContainer : public ModalAquaviarioContainer2 {};
class ModalAquaviarioContainerDocumento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalAquaviarioContainerDocumento2)
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> Serie;
    soap::Opt<dominio_enumeradores::TipoDocumentoCTe> TipoDocumento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> UnidadeMedidaRateada;
};
class ModalAquaviarioContainerDocumento : public ModalAquaviarioContainerDocumento2 {};
class ModalDutoviario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalDutoviario2)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataFimPrestacaoServico;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataInicioPrestacaoServico;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTarifa;
};
class ModalDutoviario : public ModalDutoviario2 {};
class Observacao3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Observacao3)
    soap::Opt<std::string> Campo;
    soap::Opt<std::string> Texto;
};
class Observacao2 : public Observacao3 {};
}  // namespace embarcador_cte

// Orders, freight and port logistics.
namespace webservice_carga {
class Protocolos4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Protocolos4)
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::string> ParametroIdentificacaoCliente;
    soap::Opt<std::string> RastreamentoPedido;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Remetente;
    soap::Opt<std::int32_t> protocoloIntegracaoCarga;
    soap::Opt<std::int32_t> protocoloIntegracaoPedido;
};
class Protocolos2 : public Protocolos4 {};
class Pedido7 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pedido7)
    soap::Opt<arrays::ArrayOfstring> CNPJsDestinatariosNaoAutorizados;
    soap::Opt<bool> CargaRefrigeradaPrecisaEnergia;
    soap::Opt<std::unique_ptr<embarcador_carga::CentroCusto2>> CentroCusto;
    soap::Opt<std::int32_t> CodigoBooking;
    soap::Opt<std::int32_t> CodigoOrdemServico;
    soap::Opt<std::unique_ptr<embarcador_carga::Container2>> Container;
    soap::Opt<bool> ContainerADefinir;
    soap::Opt<bool> ContemCargaPerigosa;
    soap::Opt<bool> ContemCargaRefrigerada;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> CubagemTotal;
    soap::Opt<std::string> DataFinalCarregamento;
    soap::Opt<std::string> DataInicioCarregamento;
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::string> DescricaoCarrierNavioViagem;
    soap::Opt<std::string> DescricaoTipoPropostaFeeder;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Destino;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Embarcador;
    soap::Opt<std::unique_ptr<objetos_de_valor::Empresa4>> EmpresaResponsavel;
    soap::Opt<bool> ExecaoCap;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Expedidor;
    soap::Opt<dominio_enumeradores::FormaAverbacaoCTE> FormaAverbacaoCTE;
    soap::Opt<bool> NecessitaAverbacao;
    soap::Opt<webservice_carga::ArrayOfNotaFiscal> NotasFiscais;
    soap::Opt<std::string> NumeroBL;
    soap::Opt<std::string> NumeroBooking;
    soap::Opt<std::string> NumeroLacre1;
    soap::Opt<std::string> NumeroLacre2;
    soap::Opt<std::string> NumeroLacre3;
    soap::Opt<std::string> NumeroOrdemServico;
    soap::Opt<std::string> NumeroPedido;
    soap::Opt<std::string> NumeroPedidoEmbarcador;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::string> ObservacaoLocalEntrega;
    soap::Opt<std::string> ObservacaoProposta;
    soap::Opt<std::string> Ordem;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Origem;
    soap::Opt<std::string> PalletAgrupamento;
    soap::Opt<bool> PedidoCancelado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualADValorem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoBruto;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoOrigem;
    soap::Opt<bool> PossuiCTe;
    soap::Opt<bool> PossuiNFS;
    soap::Opt<bool> PossuiNFSManual;
    soap::Opt<embarcador_carga::ArrayOfCargaPedidoProduto> Produtos;
    soap::Opt<embarcador_pedido::ArrayOfProduto> ProdutosPedido;
    soap::Opt<std::unique_ptr<embarcador_carga::PropostaComercial2>> PropostaComercial;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ProvedorOS;
    soap::Opt<std::int32_t> QuantidadeConhecimentosTaxaDocumentacao;
    soap::Opt<std::int32_t> QuantidadeContainerBooking;
    soap::Opt<std::int32_t> QuantidadeTipoContainerReserva;
    soap::Opt<std::int32_t> QuantidadeVolumes;
    soap::Opt<bool> RealizarCobrancaTaxaDocumentacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Remetente;
    soap::Opt<std::int32_t> TaraContainer;
    soap::Opt<std::string> Temperatura;
    soap::Opt<std::string> TemperaturaObservacao;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalPortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalPortoOrigem;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>> TipoCargaEmbarcador;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoContainer2>> TipoContainerReserva;
    soap::Opt<dominio_enumeradores::TipoDocumentoAverbacao> TipoDocumentoAverbacao;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>> TipoOperacao;
    soap::Opt<dominio_enumeradores::TipoPagamento> TipoPagamento;
    soap::Opt<dominio_enumeradores::TipoPropostaFeeder> TipoPropostaFeeder;
    soap::Opt<embarcador_enumeradores::TipoEmissaoCTeDocumentos> TipoRateio;
    soap::Opt<embarcador_enumeradores::TipoServicoCarga> TipoServicoCarga;
    soap::Opt<dominio_enumeradores::TipoTomador> TipoTomador;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Tomador;
    soap::Opt<embarcador_carga::ArrayOfTransbordo> Transbordo;
    soap::Opt<std::unique_ptr<objetos_de_valor::Empresa4>> TransportadoraEmitente;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadoraEmitentePedido;
    soap::Opt<bool> UsarOutroEnderecoDestino;
    soap::Opt<bool> UsarOutroEnderecoOrigem;
    soap::Opt<bool> ValidarNumeroContainer;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorDescarga;
    soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>> ValorFrete;
    soap::Opt<bool> ValorFreteCalculado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorPedagio;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTaxaDocumento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalPaletes;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
    soap::Opt<bool> ViagemJaFoiFinalizada;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> ViagemLongoCurso;
};
class Pedido3 : public Pedido7 {};
}  // namespace webservice_carga
namespace embarcador_carga {
class CargaPedidoProduto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaPedidoProduto2)
    soap::Opt<std::string> NumeroLotePedidoProdutoLote;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoTotalEmbalagem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoUnitario;
    soap::Opt<std::string> Produto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Quantidade;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadePlanejada;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorUnitario;
};
class CargaPedidoProduto : public CargaPedidoProduto2 {};
class PropostaComercial2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PropostaComercial2)
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class PropostaComercial : public PropostaComercial2 {};
class CentroCusto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CentroCusto2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class CentroCusto : public CentroCusto2 {};
class Distribuicao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Distribuicao2)
    soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>> TipoOperacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadorDistribuidor;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class Distribuicao : public Distribuicao2 {};
}  // namespace embarcador_carga
namespace webservice_carga {
class PostagemCorreios2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PostagemCorreios2)
    soap::Opt<std::string> NumeroEtiqueta;
    soap::Opt<std::string> NumeroPedidoEmbarcador;
    soap::Opt<std::string> PLP;
};
class PostagemCorreios : public PostagemCorreios2 {};
}  // namespace webservice_carga
namespace embarcador_frete {
class FreteRota2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FreteRota2)
    soap::Opt<std::string> Codigo;
    soap::Opt<std::string> DescricaoDestinos;
    soap::Opt<std::string> Destino;
    soap::Opt<std::string> ModeloVeicularCarga;
    soap::Opt<std::string> Origem;
    soap::Opt<std::string> Tabela;
    soap::Opt<std::string> TipoCarga;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFrete;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteAPagar;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteLeilao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteOperador;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteTabelaFrete;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorPedagio;
    soap::Opt<db::Variant> rotaSemFrete;
    soap::Opt<embarcador_enumeradores::SituacaoRetornoFreteRota> situacao;
    soap::Opt<db::Variant> tabelas;
};
class FreteRota : public FreteRota2 {};
class ComponenteAdicional2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ComponenteAdicional2)
    soap::Opt<std::unique_ptr<embarcador_frete::Componente2>> Componente;
    soap::Opt<bool> DescontarValorTotalAReceber;
    soap::Opt<bool> IncluirBaseCalculoICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorComponente;
};
class ComponenteAdicional : public ComponenteAdicional2 {};
class Componente2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Componente2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_enumeradores::TipoComponenteFrete> TipoComponenteFrete;
};
class Componente : public Componente2 {};
}  // namespace embarcador_frete
namespace webservice_carga {
class CargaAtualizacaoRolagem2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaAtualizacaoRolagem2)
    soap::Opt<std::unique_ptr<embarcador_carga::Container2>> Container;
    soap::Opt<std::string> Lacre1;
    soap::Opt<std::string> Lacre2;
    soap::Opt<std::string> Lacre3;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoOrigem;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalPortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalPortoOrigem;
    soap::Opt<embarcador_carga::ArrayOfTransbordo> Transbordo;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
};
class CargaAtualizacaoRolagem : public CargaAtualizacaoRolagem2 {};
}  // namespace webservice_carga
namespace embarcador_carga {
class Transbordo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Transbordo2)
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::unique_ptr<embarcador_carga::Navio2>> Navio;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> Porto;
    soap::Opt<std::int32_t> Sequencia;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> Terminal;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
};
class Transbordo : public Transbordo2 {};
class Porto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Porto2)
    soap::Opt<bool> AtivarDespachanteComoConsignatario;
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::string> CodigoIATA;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> CodigoMercante;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::int32_t> DiasAntesDoPodParaEnvioDaDocumentacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Empresa;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Localidade;
    soap::Opt<std::int32_t> QuantidadeHorasFaturamentoAutomatico;
};
class Porto : public Porto2 {};
class TerminalPorto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TerminalPorto2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> CodigoMercante;
    soap::Opt<std::string> CodigoObservacaoContribuinte;
    soap::Opt<std::string> CodigoTerminal;
    soap::Opt<std::string> Descricao;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> Porto;
    soap::Opt<std::int32_t> QuantidadeDiasEnvioDocumentacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Terminal;
};
class TerminalPorto : public TerminalPorto2 {};
class Navio2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Navio2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::string> CodigoEmbarcacao;
    soap::Opt<std::string> CodigoIMO;
    soap::Opt<std::string> CodigoIRIN;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<embarcador_enumeradores::TipoEmbarcacao> TipoEmbarcacao;
};
class Navio : public Navio2 {};
class Container2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Container2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> DencidadeProduto;
    soap::Opt<std::string> Descricao;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::string> Lacre1;
    soap::Opt<std::string> Lacre2;
    soap::Opt<std::string> Lacre3;
    soap::Opt<std::string> Numero;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquido;
    soap::Opt<std::int32_t> Tara;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoContainer2>> TipoContainer;
    soap::Opt<embarcador_enumeradores::TipoPropriedadeContainer> TipoPropriedade;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Volume;
};
class Container : public Container2 {};
class TipoContainer2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoContainer2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoDocumento;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> FFE;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> MetrosCubicos;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoMaximo;
    soap::Opt<std::string> TEU;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Tara;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
};
class TipoContainer : public TipoContainer2 {};
}  // namespace embarcador_carga
namespace webservice_carga {
class Booking2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Booking2)
    std::string ProtocolReferenceIntegration;
    std::string ClientReference;
    std::string Reference;
    std::int32_t ModeOfTransport;
    std::int32_t TypeOfTransport;
    std::unique_ptr<webservice_carga::BookingStatus2> Status;
    std::unique_ptr<webservice_carga::BookingPortage2> Portage;
    std::unique_ptr<webservice_carga::BookingContainer2> Container;
};
class Booking : public Booking2 {};
class BookingStatus2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BookingStatus2)
    std::int32_t ShipmentStatus;
    std::unique_ptr<webservice_carga::BookingStatusMaritme2> StatusMaritme;
    std::unique_ptr<webservice_carga::BookingStatusAir2> StatusAir;
};
class BookingStatus : public BookingStatus2 {};
}  // namespace webservice_carga
namespace embarcador_carga {
class Carregamento3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Carregamento3)
    soap::Opt<embarcador_pedido::ArrayOfBlocosPedidosCarregamento> BlocosPedidosCarregamento;
    soap::Opt<std::string> CodigoIntegracaoFilial;
    soap::Opt<std::string> CodigoIntegracaoTipoCarga;
    soap::Opt<std::string> CodigoIntegracaoTipoOperacao;
    soap::Opt<std::string> CodigoModeloVeicular;
    soap::Opt<std::unique_ptr<embarcador_carga::Motorista6>> Motorista;
    soap::Opt<std::string> NumeroCarregamento;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::int32_t> ProtocoloCarregamento;
    soap::Opt<std::int32_t> ProtocoloIntegracaoCarga;
    soap::Opt<std::string> ProtocoloPreCarga;
    soap::Opt<arrays::ArrayOfint> ProtocolosPedidos;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Reboque1;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class Carregamento2 : public Carregamento3 {};
class Anexo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Anexo2)
    soap::Opt<std::string> Arquivo;
    soap::Opt<std::string> Extensao;
    soap::Opt<std::string> Nome;
};
class Anexo : public Anexo2 {};
class MotoristaContato2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(MotoristaContato2)
    soap::Opt<std::string> CPF;
    soap::Opt<std::string> DataNascimento;
    soap::Opt<std::string> Email;
    soap::Opt<std::string> Nome;
    soap::Opt<std::string> Telefone;
    soap::Opt<embarcador_enumeradores::TipoParentesco> TipoParentesco;
};
class MotoristaContato : public MotoristaContato2 {};
}  // namespace embarcador_carga

// Load documents and CT-e.
namespace webservice_carga {
class CargaDocumentos2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaDocumentos2)
    soap::Opt<webservice_cte::ArrayOfCTe2> Conhecimentos;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoBruto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquido;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFrete;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteAPagar;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteEmbarcador;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteLiquido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorICMS;
};
class CargaDocumentos : public CargaDocumentos2 {};
}  // namespace webservice_carga
namespace webservice_cte {
class CTe4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTe4)
    soap::Opt<bool> Afretamento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaCofins;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaISS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaIcmsDestinatario;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaIcmsPobreza;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaIcmsRemetente;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AliquotaPis;
    soap::Opt<std::int32_t> CFOP;
    soap::Opt<bool> CTeFaturadoExclusivamente;
    soap::Opt<std::unique_ptr<embarcador_configuracaocontabil::CentroResultado4>> CentroResultado;
    soap::Opt<std::unique_ptr<embarcador_configuracaocontabil::CentroResultado4>> CentroResultadoDestinatario;
    soap::Opt<std::unique_ptr<embarcador_configuracaocontabil::CentroResultado4>> CentroResultadoEscrituracao;
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> ChaveCTeVinculado;
    soap::Opt<embarcador_carga::ArrayOfContainer> Containeres;
    soap::Opt<embarcador_configuracaocontabil::ArrayOfContaContabil> ContasContabeis;
    soap::Opt<std::string> DataAnulacao;
    soap::Opt<std::string> DataAutorizacao;
    soap::Opt<std::string> DataCancelamento;
    soap::Opt<std::string> DataColeta;
    soap::Opt<std::string> DataETA;
    soap::Opt<std::string> DataEmbarque;
    soap::Opt<std::string> DataEmissao;
    soap::Opt<std::string> DataEmissaoBoleto;
    soap::Opt<std::string> DataEmissaoFatura;
    soap::Opt<std::string> DataEmissaoMDFeVinculado;
    soap::Opt<std::string> DataEntrega;
    soap::Opt<std::string> DataPreviaVencimento;
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<bool> DocumentoGlobalizado;
    soap::Opt<webservice_cte::ArrayOfDocumentosCTe> Documentos;
    soap::Opt<webservice_cte::ArrayOfCTeAnterior> DocumentosAnterior;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Expedidor;
    soap::Opt<bool> FlagDebitoIcms;
    soap::Opt<bool> FlagDebitoPisCofins;
    soap::Opt<bool> FlagIsendoContribuicoes;
    soap::Opt<bool> FlagIsentoIcms;
    soap::Opt<bool> FlagIsentoPisCofins;
    soap::Opt<bool> InticativoRetencaoIss;
    soap::Opt<std::string> ItemServico;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> LocalidadeFimPrestacao;
    soap::Opt<std::unique_ptr<objetos_de_valor::Localidade2>> LocalidadeInicioPrestacao;
    soap::Opt<bool> Lotacao;
    soap::Opt<std::string> MensagemRetornoSefaz;
    soap::Opt<std::string> Modelo;
    soap::Opt<std::string> MotivoCancelamento;
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<std::string> MunicipioColeta;
    soap::Opt<std::string> MunicipioEntrega;
    soap::Opt<std::string> MunicipioRemetente;
    soap::Opt<std::string> NaturezaOperacao;
    soap::Opt<std::string> NaturezaServico;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroBoleto;
    soap::Opt<std::string> NumeroCEFEEDER;
    soap::Opt<std::string> NumeroCEMercante;
    soap::Opt<std::string> NumeroCTeAnulacao;
    soap::Opt<std::string> NumeroCTeComplementar;
    soap::Opt<std::string> NumeroCTeDuplicado;
    soap::Opt<std::string> NumeroCTeOriginal;
    soap::Opt<std::string> NumeroCTeSubstituto;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> NumeroControle;
    soap::Opt<std::string> NumeroControleCTeAnulacao;
    soap::Opt<std::string> NumeroControleCTeComplementar;
    soap::Opt<std::string> NumeroControleCTeDuplicado;
    soap::Opt<std::string> NumeroControleCTeOriginal;
    soap::Opt<std::string> NumeroControleCTeSubstituto;
    soap::Opt<std::string> NumeroMDFeVinculado;
    soap::Opt<std::string> NumeroManifesto;
    soap::Opt<std::string> NumeroManifestoFEEDER;
    soap::Opt<std::string> NumeroManifestoTransbordo;
    soap::Opt<std::string> NumeroNFSePrefeitura;
    soap::Opt<std::string> NumeroProtocoloANTAQ;
    soap::Opt<std::int32_t> NumeroTitulo;
    soap::Opt<cte::ArrayOfObservacao2> ObservacoesContribuinte;
    soap::Opt<bool> OcorreuSinistroAvaria;
    soap::Opt<std::string> PDF;
    soap::Opt<std::string> PDFBoleto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualIcmsDestinatario;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualIcmsRemetente;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Peso;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoCubado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoFaturado;
    soap::Opt<bool> PossuiCTeComplementar;
    soap::Opt<std::string> PrazoPgtoCliente;
    soap::Opt<std::string> PrazoPgtoSacado;
    soap::Opt<std::string> ProdutoPredominante;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::string> ProtocoloAutorizacao;
    soap::Opt<std::string> ProtocoloCancelamentoInutilizacao;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<arrays::ArrayOfint> ProtocolosDePedidos;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Remetente;
    soap::Opt<std::string> SFCSacado;
    soap::Opt<std::int32_t> Serie;
    soap::Opt<embarcador_enumeradores::SituacaoCTeSefaz> SituacaoCTeSefaz;
    soap::Opt<dominio_enumeradores::StatusMDFe> StatusMDFeVinculado;
    soap::Opt<dominio_enumeradores::TipoCTE> TipoCTE;
    soap::Opt<std::string> TipoDocumentoFiscal;
    soap::Opt<std::string> TipoIcms;
    soap::Opt<embarcador_enumeradores::TipoModal> TipoModal;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>> TipoOperacao;
    soap::Opt<dominio_enumeradores::TipoServico> TipoServico;
    soap::Opt<dominio_enumeradores::TipoTomador> TipoTomador;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Tomador;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadoraEmitente;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorBaseIcms;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorBaseIcmsDestinatario;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorBaseIcmsPobreza;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorBaseIcmsRemetente;
    soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>> ValorFrete;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIcmsDestinatario;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIcmsPobreza;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIcmsReduzido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIcmsRemetente;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIss;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorReducao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTaxaFeeder;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalMercadoria;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
    soap::Opt<std::string> VersaoCTE;
    soap::Opt<std::string> XML;
    soap::Opt<std::string> XMLAutorizacao;
    soap::Opt<std::string> XMLCancelamento;
};
class CTe : public CTe4 {};
class DocumentosCTe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DocumentosCTe2)
    soap::Opt<std::string> ChaveNFe;
    soap::Opt<std::string> CodigoProduto;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> NCMPredominante;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> NumeroCanhoto;
    soap::Opt<std::string> NumeroControleCliente;
    soap::Opt<std::string> NumeroReferenciaEDI;
    soap::Opt<std::string> PINSuframa;
    soap::Opt<std::string> Serie;
    soap::Opt<std::string> XML;
};
class DocumentosCTe : public DocumentosCTe2 {};
class CTeAnterior2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeAnterior2)
    soap::Opt<std::string> CNPJCPF;
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::string> DataHoraEmissao;
    soap::Opt<std::string> IERG;
    soap::Opt<webservice_cte::ArrayOfCTeAnteriorNota> Notas;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoTotal;
    soap::Opt<std::string> Serie;
    soap::Opt<std::string> TipoDocumento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorMercadoria;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotal;
};
class CTeAnterior : public CTeAnterior2 {};
class CTeAnteriorNota2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeAnteriorNota2)
    soap::Opt<std::string> ChaveNFe;
    soap::Opt<std::string> CodigoProduto;
    soap::Opt<std::string> NCMPredominante;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> PINSuframa;
    soap::Opt<std::string> ReferenciaEDI;
    soap::Opt<std::string> Serie;
};
class CTeAnteriorNota : public CTeAnteriorNota2 {};
}  // namespace webservice_cte
namespace cte {
class Observacao4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Observacao4)
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> Identificador;
};
class Observacao : public Observacao4 {};
}  // namespace cte
namespace embarcador_configuracaocontabil {
class ContaContabil2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ContaContabil2)
    soap::Opt<std::string> CodigoIntegracao;
};
class ContaContabil : public ContaContabil2 {};
class CentroResultado4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CentroResultado4)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
};
class CentroResultado2 : public CentroResultado4 {};
}  // namespace embarcador_configuracaocontabil
namespace embarcador_cte {
class ModalAereo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalAereo2)
    soap::Opt<std::string> ClasseTarifa;
    soap::Opt<std::string> CodigoTarifa;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataPrevistaEntrega;
    soap::Opt<std::string> Dimensao;
    soap::Opt<embarcador_cte::ArrayOfModalAereoManuseio> Manuseios;
    soap::Opt<std::int64_t> NumeroMinuta;
    soap::Opt<std::int64_t> NumeroOperacionalConhecimentoAereo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTarifa;
};
class ModalAereo : public ModalAereo2 {};
class ModalAereoManuseio2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalAereoManuseio2)
    soap::Opt<embarcador_enumeradores::InformacaoManuseio> InformacaoManuseio;
};
class ModalAereoManuseio : public ModalAereoManuseio2 {};
class ModalAquaviario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalAquaviario2)
    soap::Opt<embarcador_cte::ArrayOfModalAquaviarioBalsa> Balsas;
    soap::Opt<std::string> Direcao;
    soap::Opt<std::int32_t> Navio;
    soap::Opt<std::string> NumeroViagem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorAdicionalAfrmm;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorPrestacaoAfrmm;
};
class ModalAquaviario : public ModalAquaviario2 {};
class ModalAquaviarioBalsa2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalAquaviarioBalsa2)
    soap::Opt<std::string> Balsa;
};
class ModalAquaviarioBalsa : public ModalAquaviarioBalsa2 {};
class ModalFerroviario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalFerroviario2)
    soap::Opt<std::string> ChaveCTeFerroviaOrigem;
    soap::Opt<embarcador_enumeradores::FerroviaResponsavel> FerroviaEmitente;
    soap::Opt<embarcador_cte::ArrayOfModalFerroviarioFerrovia> Ferrovias;
    soap::Opt<std::string> NumeroFluxoFerroviario;
    soap::Opt<embarcador_enumeradores::FerroviaResponsavel> ResponsavelFaturamento;
    soap::Opt<embarcador_enumeradores::TipoTrafego> TipoTrafego;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFrete;
};
class ModalFerroviario : public ModalFerroviario2 {};
class ModalFerroviarioFerrovia2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalFerroviarioFerrovia2)
    soap::Opt<double> Ferrovia;
};
class ModalFerroviarioFerrovia : public ModalFerroviarioFerrovia2 {};
class ModalMultimodal2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalMultimodal2)
    soap::Opt<embarcador_cte::ArrayOfModalMultimodalContainer> Containers;
    soap::Opt<dominio_enumeradores::OpcaoSimNao> IndicadorNegociavel;
    soap::Opt<std::string> NumeroCOTM;
};
class ModalMultimodal : public ModalMultimodal2 {};
class ModalMultimodalContainer2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalMultimodalContainer2)
    soap::Opt<std::int32_t> Container;
    soap::Opt<embarcador_cte::ArrayOfModalMultimodalContainerDocumento> Documentos;
    soap::Opt<std::string> Lacre1;
    soap::Opt<std::string> Lacre2;
    soap::Opt<std::string> Lacre3;
};
class ModalMultimodalContainer : public ModalMultimodalContainer2 {};
class ModalMultimodalContainerDocumento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModalMultimodalContainerDocumento2)
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> Serie;
    soap::Opt<dominio_enumeradores::TipoDocumentoCTe> TipoDocumento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> UnidadeMedidaRateada;
};
class ModalMultimodalContainerDocumento : public ModalMultimodalContainerDocumento2 {};
class NFe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NFe2)
    soap::Opt<std::string> CFOP;
    soap::Opt<std::string> Chave;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<std::string> NCMPredominante;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroControleCliente;
    soap::Opt<std::string> NumeroPedido;
    soap::Opt<std::string> NumeroReferenciaEDI;
    soap::Opt<std::string> NumeroRomaneio;
    soap::Opt<std::string> PINSuframa;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Peso;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoCubado;
    soap::Opt<std::string> Protocolo;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Volumes;
};
class NFe : public NFe2 {};
class NotaFiscal6 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(NotaFiscal6)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> BaseCalculoICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> BaseCalculoICMSST;
    soap::Opt<std::string> CFOP;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<embarcador_enumeradores::ModeloNotaFiscal> ModeloNotaFiscal;
    soap::Opt<std::string> NCMPredominante;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> NumeroControleCliente;
    soap::Opt<std::string> NumeroReferenciaEDI;
    soap::Opt<std::string> PIN;
    soap::Opt<std::string> PINSuframa;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Peso;
    soap::Opt<std::string> Serie;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorICMSST;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorProdutos;
};
class NotaFiscal3 : public NotaFiscal6 {};
class OutroDocumento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(OutroDocumento2)
    soap::Opt<std::string> CFOP;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> NCMPredominante;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> NumeroControleCliente;
    soap::Opt<std::string> NumeroReferenciaEDI;
    soap::Opt<std::string> PINSuframa;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Peso;
    soap::Opt<embarcador_enumeradores::TipoOutroDocumento> Tipo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
};
class OutroDocumento : public OutroDocumento2 {};
class DocumentoAnterior2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DocumentoAnterior2)
    soap::Opt<std::string> ChaveAcesso;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Emitente;
};
class DocumentoAnterior : public DocumentoAnterior2 {};
class DocumentoAnteriorPapel2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DocumentoAnteriorPapel2)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Emitente;
    soap::Opt<std::string> Numero;
    soap::Opt<std::string> Serie;
    soap::Opt<std::string> TipoDocumentoTransportaAnteriorPapel;
};
class DocumentoAnteriorPapel : public DocumentoAnteriorPapel2 {};
class QuantidadeCarga2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(QuantidadeCarga2)
    soap::Opt<std::string> Medida;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Quantidade;
    soap::Opt<dominio_enumeradores::UnidadeMedida2> Unidade;
    soap::Opt<std::unique_ptr<embarcador_cte::UnidadeMedida3>> UnidadeMedida;
};
class QuantidadeCarga : public QuantidadeCarga2 {};
class UnidadeMedida3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(UnidadeMedida3)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Descricao;
};
class UnidadeMedida : public UnidadeMedida3 {};
class ProdutoPerigoso2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ProdutoPerigoso2)
    soap::Opt<std::string> ClasseRisco;
    soap::Opt<std::string> Grupo;
    soap::Opt<std::string> NomeApropriado;
    soap::Opt<std::int32_t> NumeroONU;
    soap::Opt<std::string> PontoFulgor;
    soap::Opt<std::string> Quantidade;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadeTotal;
    soap::Opt<embarcador_enumeradores::UnidadeDeMedidaCTeAereo> UnidadeDeMedida;
    soap::Opt<std::string> Volumes;
};
class ProdutoPerigoso : public ProdutoPerigoso2 {};
class Seguro2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Seguro2)
    soap::Opt<std::string> Apolice;
    soap::Opt<std::string> Averbacao;
    soap::Opt<std::string> CNPJSeguradora;
    soap::Opt<dominio_enumeradores::TipoSeguro> ResponsavelSeguro;
    soap::Opt<std::string> Seguradora;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Valor;
};
class Seguro : public Seguro2 {};
}  // namespace embarcador_cte

// The load integration request.
namespace webservice_carga {
class CargaIntegracao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CargaIntegracao2)
    soap::Opt<embarcador_enumeradores::AcondicionamentoCarga> AcondicionamentoCarga;
    soap::Opt<std::string> Adicional1;
    soap::Opt<std::string> Adicional2;
    soap::Opt<std::string> Adicional3;
    soap::Opt<std::string> Adicional4;
    soap::Opt<std::string> Adicional5;
    soap::Opt<std::string> Adicional6;
    soap::Opt<std::string> Adicional7;
    soap::Opt<bool> AntecipacaoICMS;
    soap::Opt<std::unique_ptr<embarcador_carga::Averbacao2>> Averbacao;
    soap::Opt<embarcador_carga::ArrayOfBlocoCarregamento2> BlocosCarregamento;
    soap::Opt<std::int32_t> CFOP;
    soap::Opt<arrays::ArrayOfstring> CNPJsDestinatariosNaoAutorizados;
    soap::Opt<embarcador_cte::ArrayOfCTe> CTes;
    soap::Opt<std::unique_ptr<embarcador_pedido::CanalEntrega2>> CanalEntrega;
    soap::Opt<std::unique_ptr<embarcador_pedido::CanalVenda2>> CanalVenda;
    soap::Opt<bool> CargaDePreCarga;
    soap::Opt<bool> CargaPaletizada;
    soap::Opt<bool> CargaRefrigeradaPrecisaEnergia;
    soap::Opt<std::unique_ptr<embarcador_carga::CentroCusto2>> CentroCusto;
    soap::Opt<arrays::ArrayOfstring> ChavesCTes;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ClienteAdicional;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ClienteDonoContainer;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ClientePropostaComercial;
    soap::Opt<std::string> ClusterRota;
    soap::Opt<std::string> CodigoAgrupamento;
    soap::Opt<std::string> CodigoAgrupamentoCarregamento;
    soap::Opt<std::int32_t> CodigoBooking;
    soap::Opt<std::string> CodigoIntegracaoRota;
    soap::Opt<std::int32_t> CodigoOrdemServico;
    soap::Opt<std::string> CodigoPedidoCliente;
    soap::Opt<std::string> Companhia;
    soap::Opt<std::string> CondicaoExpedicao;
    soap::Opt<std::unique_ptr<embarcador_carga::Container2>> Container;
    soap::Opt<bool> ContainerADefinir;
    soap::Opt<bool> ContemCargaPerigosa;
    soap::Opt<bool> ContemCargaRefrigerada;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> CubagemTotal;
    soap::Opt<std::unique_ptr<webservice_carga::DadosTransporteMaritimo2>> DadosTransporteMaritimo;
    soap::Opt<std::string> DataAgendamento;
    soap::Opt<std::string> DataAnulacaoCarga;
    soap::Opt<std::string> DataCancelamentoCarga;
    soap::Opt<std::string> DataColeta;
    soap::Opt<std::string> DataCriacaoCarga;
    soap::Opt<std::string> DataCriacaoRemessa;
    soap::Opt<std::string> DataCriacaoVenda;
    soap::Opt<std::string> DataEstufagem;
    soap::Opt<std::string> DataFinalAcerto;
    soap::Opt<std::string> DataFinalCarregamento;
    soap::Opt<std::string> DataInclusaoBooking;
    soap::Opt<std::string> DataInclusaoPCP;
    soap::Opt<std::string> DataInicialAcerto;
    soap::Opt<std::string> DataInicioCarregamento;
    soap::Opt<std::string> DataInicioViagem;
    soap::Opt<std::string> DataPrevisaoChegadaDestinatario;
    soap::Opt<std::string> DataPrevisaoEntrega;
    soap::Opt<std::string> DataPrevisaoInicioViagem;
    soap::Opt<std::string> DataSeparacaoMercadoria;
    soap::Opt<std::string> DataTerminoCarregamento;
    soap::Opt<std::string> DataUltimaLiberacao;
    soap::Opt<std::string> DataValidade;
    soap::Opt<std::string> DeliveryTerm;
    soap::Opt<std::unique_ptr<embarcador_pedido::Deposito2>> Deposito;
    soap::Opt<std::string> DescricaoCarrierNavioViagem;
    soap::Opt<std::string> DescricaoRota;
    soap::Opt<std::string> DescricaoTipoPropostaFeeder;
    soap::Opt<std::unique_ptr<webservice_carga::Despachante2>> Despachante;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Destinatario;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Destino;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>> DetalheEntrega;
    soap::Opt<std::int32_t> DiasItinerario;
    soap::Opt<embarcador_enumeradores::ArrayOfDiaSemana> DiasRestricaoEntrega;
    soap::Opt<std::int32_t> DiasUteisPrazoTransportador;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Distancia;
    soap::Opt<embarcador_carga::ArrayOfDistribuicao> Distribuicoes;
    soap::Opt<std::unique_ptr<embarcador_carga::Doca2>> Doca;
    soap::Opt<std::string> ETA;
    soap::Opt<std::string> ETS;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Embarcador;
    soap::Opt<std::string> Embarque;
    soap::Opt<std::unique_ptr<embarcador_carga::EmpresaResponsavel2>> EmpresaResponsavel;
    soap::Opt<bool> EntregaAgendada;
    soap::Opt<std::unique_ptr<webservice_carga::Especie2>> Especie;
    soap::Opt<bool> ExecaoCab;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Expedidor;
    soap::Opt<std::unique_ptr<embarcador_carga::FaixaTemperatura2>> FaixaTemperatura;
    soap::Opt<bool> FecharCargaAutomaticamente;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> FilialVenda;
    soap::Opt<dominio_enumeradores::FormaAverbacaoCTE> FormaAverbacaoCTE;
    soap::Opt<std::int32_t> FreeDeten;
    soap::Opt<std::unique_ptr<embarcador_carga::FreteNegociado2>> FreteNegociado;
    soap::Opt<std::unique_ptr<embarcador_frete::FreteRota2>> FreteRota;
    soap::Opt<std::unique_ptr<embarcador_logistica::Fronteira2>> Fronteira;
    soap::Opt<std::unique_ptr<embarcador_carga::Funcionario2>> FuncionarioGerente;
    soap::Opt<std::unique_ptr<embarcador_carga::Funcionario2>> FuncionarioSupervisor;
    soap::Opt<std::unique_ptr<embarcador_carga::Funcionario2>> FuncionarioVendedor;
    soap::Opt<std::string> GrupoFreteMaterial;
    soap::Opt<std::string> HoraPrevisaoEntrega;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>> HorarioEntrega;
    soap::Opt<std::int32_t> IDLoteTrizy;
    soap::Opt<std::int32_t> IDPropostaTrizy;
    soap::Opt<std::string> IMOClasse;
    soap::Opt<std::string> IMOSequencia;
    soap::Opt<std::string> IMOUnidade;
    soap::Opt<std::string> IdAutorizacao;
    soap::Opt<std::string> IdentificacaoAdicional;
    soap::Opt<std::string> ImpressoraNumero;
    soap::Opt<std::unique_ptr<webservice_carga::InLand2>> InLand;
    soap::Opt<std::string> IndicadorPOF;
    soap::Opt<embarcador_enumeradores::IndicativoColetaEntrega> IndicativoColetaEntrega;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> KMAsfaltoAteDestino;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> KMChaoAteDestino;
    soap::Opt<arrays::ArrayOfstring> Lacres;
    soap::Opt<std::string> MasterBL;
    soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>> ModeloVeicular;
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<bool> NaoAtualizarDadosDoPedido;
    soap::Opt<bool> NaoGlobalizarPedido;
    soap::Opt<std::string> Navio;
    soap::Opt<std::unique_ptr<webservice_carga::NavioViagem2>> NavioViagem;
    soap::Opt<bool> NecessarioAjudante;
    soap::Opt<bool> NecessitaAverbacao;
    soap::Opt<embarcador_nfe::ArrayOfNotaFiscal2> NotasFiscais;
    soap::Opt<std::int32_t> NumeroAcerto;
    soap::Opt<std::string> NumeroAutorizacaoColetaEntrega;
    soap::Opt<std::string> NumeroBL;
    soap::Opt<std::string> NumeroBooking;
    soap::Opt<std::string> NumeroCE;
    soap::Opt<std::string> NumeroCIOT;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> NumeroCombis;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> NumeroCombisPagas;
    soap::Opt<std::string> NumeroControlePedido;
    soap::Opt<std::string> NumeroDIEmbarque;
    soap::Opt<std::string> NumeroEXP;
    soap::Opt<std::int32_t> NumeroEntregasFinais;
    soap::Opt<std::string> NumeroLacre1;
    soap::Opt<std::string> NumeroLacre2;
    soap::Opt<std::string> NumeroLacre3;
    soap::Opt<std::string> NumeroOSMae;
    soap::Opt<std::string> NumeroOrdem;
    soap::Opt<std::string> NumeroOrdemServico;
    soap::Opt<std::string> NumeroPager;
    soap::Opt<std::int32_t> NumeroPaletes;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> NumeroPaletesFracionado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> NumeroPaletesPagos;
    soap::Opt<std::string> NumeroPedidoCliente;
    soap::Opt<std::string> NumeroPedidoDevolucao;
    soap::Opt<std::string> NumeroPedidoEmbarcador;
    soap::Opt<std::string> NumeroPedidoICT;
    soap::Opt<std::string> NumeroPedidoProvisorio;
    soap::Opt<std::string> NumeroPedidoTrocaNota;
    soap::Opt<std::string> NumeroPreCarga;
    soap::Opt<std::string> NumeroRastreioCorreios;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> NumeroSemiPaletes;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> NumeroSemiPaletesPagos;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::string> ObservacaoCTe;
    soap::Opt<std::string> ObservacaoInterna;
    soap::Opt<std::string> ObservacaoLocalEntrega;
    soap::Opt<std::string> ObservacaoProposta;
    soap::Opt<std::string> ObservacaoTransportador;
    soap::Opt<std::string> Onda;
    soap::Opt<std::string> OperadorCargaCPF;
    soap::Opt<std::string> OperadorCargaEmail;
    soap::Opt<std::string> OperadorCargaNome;
    soap::Opt<std::string> Ordem;
    soap::Opt<std::int32_t> OrdemColeta;
    soap::Opt<std::int32_t> OrdemColetaProgramada;
    soap::Opt<std::int32_t> OrdemEntrega;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Origem;
    soap::Opt<embarcador_enumeradores::PagamentoMaritimo> PagamentoMaritimo;
    soap::Opt<std::string> ParametroIdentificacaoCliente;
    soap::Opt<bool> PedidoDeDevolucao;
    soap::Opt<bool> PedidoDeSVMTerceiro;
    soap::Opt<bool> PedidoPallet;
    soap::Opt<bool> PedidoTrocaNota;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualADValorem;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>> PeriodoEntrega;
    soap::Opt<bool> PermiteQuebraPedidoMultiplosCarregamentos;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoBruto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoTotalPaletes;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> PontoPartida;
    soap::Opt<std::string> PortoChegada;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoOrigem;
    soap::Opt<std::string> PortoSaida;
    soap::Opt<std::unique_ptr<webservice_carga::PortoViagem2>> PortoViagemDestino;
    soap::Opt<std::unique_ptr<webservice_carga::PortoViagem2>> PortoViagemOrigem;
    soap::Opt<bool> PossuiGenset;
    soap::Opt<bool> PossuiPendenciaRoteirizacao;
    soap::Opt<std::string> PrevisaoEntregaTransportador;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>> ProcessamentoEspecial;
    soap::Opt<std::unique_ptr<embarcador_pedido::Produto3>> ProdutoPredominante;
    soap::Opt<bool> ProdutoVolumoso;
    soap::Opt<embarcador_pedido::ArrayOfProduto> Produtos;
    soap::Opt<std::unique_ptr<embarcador_carga::PropostaComercial2>> PropostaComercial;
    soap::Opt<std::int32_t> ProtocoloCarga;
    soap::Opt<std::int64_t> ProtocoloCotacao;
    soap::Opt<std::int32_t> ProtocoloPedido;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ProvedorOS;
    soap::Opt<std::int32_t> QuantidadeConhecimentosTaxaDocumentacao;
    soap::Opt<std::int32_t> QuantidadeContainerBooking;
    soap::Opt<std::int32_t> QuantidadeTipoContainerReserva;
    soap::Opt<std::int32_t> QuantidadeVolumes;
    soap::Opt<bool> RealizarCobrancaTaxaDocumentacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Recebedor;
    soap::Opt<std::string> RefEXPTransferencia;
    soap::Opt<std::unique_ptr<embarcador_localidade::Regiao2>> RegiaoDestino;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Remetente;
    soap::Opt<std::string> Reserva;
    soap::Opt<std::string> RestricaoEntrega;
    soap::Opt<std::string> Resumo;
    soap::Opt<std::string> RotaEmbarcador;
    soap::Opt<std::string> SenhaAgendamentoEntrega;
    soap::Opt<embarcador_enumeradores::SituacaoCarga> SituacaoCarga;
    soap::Opt<embarcador_enumeradores::StatusEXP> StatusEXP;
    soap::Opt<embarcador_enumeradores::StatusPedidoEmbarcador> StatusPedidoEmbarcador;
    soap::Opt<std::int32_t> TaraContainer;
    soap::Opt<std::string> Temperatura;
    soap::Opt<std::string> TemperaturaObservacao;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalPortoDestino;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalPortoOrigem;
    soap::Opt<embarcador_enumeradores::TipoCalculoCargaFracionada> TipoCalculoCargaFracionada;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>> TipoCargaEmbarcador;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoContainer2>> TipoContainerReserva;
    soap::Opt<dominio_enumeradores::TipoDocumentoAverbacao> TipoDocumentoAverbacao;
    soap::Opt<std::string> TipoEmbarque;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>> TipoOperacao;
    soap::Opt<dominio_enumeradores::TipoPagamento> TipoPagamento;
    soap::Opt<embarcador_enumeradores::TipoPedido> TipoPedido;
    soap::Opt<embarcador_enumeradores::TipoProbe> TipoProbe;
    soap::Opt<dominio_enumeradores::TipoPropostaFeeder> TipoPropostaFeeder;
    soap::Opt<dominio_enumeradores::TipoRateioProdutos> TipoRateioProdutos;
    soap::Opt<std::string> TipoSeguro;
    soap::Opt<std::string> TipoServico;
    soap::Opt<embarcador_enumeradores::TipoServicoCarga> TipoServicoCarga;
    soap::Opt<dominio_enumeradores::TipoTomador> TipoTomador;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Tomador;
    soap::Opt<embarcador_carga::ArrayOfTransbordo> Transbordo;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> TransportadoraEmitente;
    soap::Opt<bool> UsarOutroEnderecoDestino;
    soap::Opt<bool> UsarOutroEnderecoOrigem;
    soap::Opt<std::string> UsuarioCriacaoRemessa;
    soap::Opt<bool> UtilizarTipoTomadorInformado;
    soap::Opt<bool> ValidarNumeroContainer;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorCusteioSVM;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorCustoFrete;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorDescarga;
    soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>> ValorFrete;
    soap::Opt<bool> ValorFreteCalculado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteCobradoCliente;
    soap::Opt<std::unique_ptr<embarcador_frete::FreteValor2>> ValorFreteFilialEmissora;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorFreteInformativo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorPedagio;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTaxaDocumento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTaxaFeeder;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalPaletes;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalPedido;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> VeiculoDaNota;
    soap::Opt<std::string> Vendedor;
    soap::Opt<std::unique_ptr<webservice_carga::ViaTransporte2>> ViaTransporte;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
    soap::Opt<bool> ViagemJaFoiFinalizada;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> ViagemLongoCurso;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoDetalhe2>> ZonaTransporte;
};
class CargaIntegracao : public CargaIntegracao2 {};
}  // namespace webservice_carga

// Load details, trips, drivers and vehicle models.
namespace embarcador_carga {
class TipoDetalhe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoDetalhe2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class TipoDetalhe : public TipoDetalhe2 {};
class FaixaTemperatura2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FaixaTemperatura2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class FaixaTemperatura : public FaixaTemperatura2 {};
class EmpresaResponsavel2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EmpresaResponsavel2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class EmpresaResponsavel : public EmpresaResponsavel2 {};
class Doca2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Doca2)
    soap::Opt<std::string> CodigoIntegracao;
};
class Doca : public Doca2 {};
class BlocoCarregamento4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(BlocoCarregamento4)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class BlocoCarregamento2 : public BlocoCarregamento4 {};
}  // namespace embarcador_carga
namespace embarcador_pedido {
class Deposito2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Deposito2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class Deposito : public Deposito2 {};
}  // namespace embarcador_pedido
namespace embarcador_carga {
class Averbacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Averbacao2)
    soap::Opt<std::string> CNPJResponsavel;
    soap::Opt<std::string> CNPJSeguradora;
    soap::Opt<std::string> NomeSeguradora;
    soap::Opt<std::string> NumeroApolice;
    soap::Opt<std::string> NumeroAverbacao;
};
class Averbacao : public Averbacao2 {};
class FreteNegociado2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FreteNegociado2)
    soap::Opt<embarcador_carga::ArrayOfFreteNegociadoAprovador> Aprovadores;
    soap::Opt<std::string> CPFOperador;
    soap::Opt<std::string> NomeOperador;
};
class FreteNegociado : public FreteNegociado2 {};
class FreteNegociadoAprovador2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FreteNegociadoAprovador2)
    soap::Opt<std::string> CPF;
    soap::Opt<std::string> Nome;
};
class FreteNegociadoAprovador : public FreteNegociadoAprovador2 {};
class Funcionario2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Funcionario2)
    soap::Opt<std::string> CNPJ;
    soap::Opt<std::string> CPF;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Email;
    soap::Opt<std::string> Login;
    soap::Opt<std::string> Nome;
    soap::Opt<std::unique_ptr<embarcador_usuarios::PerfilAcesso2>> PerfilAcesso;
    soap::Opt<std::string> RG;
    soap::Opt<std::string> Telefone;
    soap::Opt<embarcador_enumeradores::TipoComercial> TipoComercial;
};
class Funcionario : public Funcionario2 {};
}  // namespace embarcador_carga
namespace embarcador_usuarios {
class PerfilAcesso2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(PerfilAcesso2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> HorarioFinalAcesso;
    soap::Opt<std::string> HorarioInicioAcesso;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::string> Situacao;
};
class PerfilAcesso : public PerfilAcesso2 {};
}  // namespace embarcador_usuarios
namespace embarcador_carga {
class Viagem2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Viagem2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> DataDeadLine;
    soap::Opt<std::string> DataPrevisaoChegadaNavio;
    soap::Opt<std::string> DataPrevisaoSaidaNavio;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_enumeradores::DirecaoViagemMultimodal> Direcao;
    soap::Opt<bool> ETAConfirmado;
    soap::Opt<bool> ETSConfirmado;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::unique_ptr<embarcador_carga::Navio2>> Navio;
    soap::Opt<std::int32_t> NumeroViagem;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoAtracacao;
    soap::Opt<embarcador_carga::ArrayOfSchedule> Schedules;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalAtracacao;
};
class Viagem : public Viagem2 {};
class Schedule2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Schedule2)
    soap::Opt<bool> Atualizar;
    soap::Opt<std::string> DataDeadLine;
    soap::Opt<std::string> DataPrevisaoChegadaNavio;
    soap::Opt<std::string> DataPrevisaoSaidaNavio;
    soap::Opt<bool> ETAConfirmado;
    soap::Opt<bool> ETSConfirmado;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::unique_ptr<embarcador_carga::Porto2>> PortoAtracacao;
    soap::Opt<std::unique_ptr<embarcador_carga::TerminalPorto2>> TerminalAtracacao;
};
class Schedule : public Schedule2 {};
class TipoOperacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoOperacao2)
    soap::Opt<bool> Atualizar;
    soap::Opt<bool> BloquearEmissaoDeEntidadeSemCadastro;
    soap::Opt<bool> BloquearEmissaoDosDestinatario;
    soap::Opt<arrays::ArrayOfstring> CNPJsDaOperacao;
    soap::Opt<arrays::ArrayOfstring> CNPJsDestinatariosNaoAutorizados;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_enumeradores::ModalPropostaMultimodal> ModalPropostaMultimodal;
    soap::Opt<embarcador_enumeradores::TipoCobrancaMultimodal> TipoCobrancaMultimodal;
    soap::Opt<embarcador_enumeradores::TipoPropostaMultimodal> TipoPropostaMultimodal;
    soap::Opt<embarcador_enumeradores::TipoServicoMultimodal> TipoServicoMultimodal;
};
class TipoOperacao : public TipoOperacao2 {};
class ModeloVeicular2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ModeloVeicular2)
    soap::Opt<std::string> CodigoAgrupamentoCarga;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::int32_t> CodigoInterno;
    soap::Opt<std::string> Descricao;
    soap::Opt<embarcador_carga::ArrayOfDivisaoCapacidadeModeloVeicular> DivisaoCapacidade;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadeExtraExcedenteTolerado;
    soap::Opt<embarcador_enumeradores::TipoModeloVeicularCarga> TipoModeloVeicular;
};
class ModeloVeicular : public ModeloVeicular2 {};
class DivisaoCapacidadeModeloVeicular2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DivisaoCapacidadeModeloVeicular2)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Capacidade;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::int32_t> Coluna;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::int32_t> Piso;
    soap::Opt<std::unique_ptr<embarcador_carga::UnidadeDeMedida2>> UnidadeDeMedida;
};
class DivisaoCapacidadeModeloVeicular : public DivisaoCapacidadeModeloVeicular2 {};
class UnidadeDeMedida2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(UnidadeDeMedida2)
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> Descricao;
    soap::Opt<dominio_enumeradores::UnidadeMedida2> UnidadeMedida;
};
class UnidadeDeMedida : public UnidadeDeMedida2 {};
class Motorista6 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Motorista6)
    soap::Opt<bool> Ativo;
    soap::Opt<std::string> CPF;
    soap::Opt<std::string> CategoriaCNH;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::DadosBancarios2>> DadosBancarios;
    soap::Opt<std::string> DataAdmissao;
    soap::Opt<std::string> DataEmissaoRG;
    soap::Opt<std::string> DataHabilitacao;
    soap::Opt<std::string> DataNascimento;
    soap::Opt<std::string> DataSuspensaoFim;
    soap::Opt<std::string> DataSuspensaoInicio;
    soap::Opt<std::string> DataValidadeGR;
    soap::Opt<std::string> DataVencimentoHabilitacao;
    soap::Opt<std::string> Email;
    soap::Opt<std::unique_ptr<embarcador_localidade::Endereco2>> Endereco;
    soap::Opt<embarcador_enumeradores::Escolaridade> Escolaridade;
    soap::Opt<embarcador_enumeradores::EstadoCivil> EstadoCivil;
    soap::Opt<std::string> EstadoRG;
    soap::Opt<embarcador_carga::ArrayOfMotoristaContato> ListaContatos;
    soap::Opt<embarcador_pessoas::ArrayOfDadosBancarios> ListaDadosBancarios;
    soap::Opt<std::string> MotivoBloqueio;
    soap::Opt<std::string> Nome;
    soap::Opt<std::string> NumeroCartao;
    soap::Opt<std::string> NumeroHabilitacao;
    soap::Opt<std::string> NumeroPISPASEP;
    soap::Opt<enumerador::OrgaoEmissorRG> OrgaoEmissorRG;
    soap::Opt<std::string> RG;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<embarcador_enumeradores::TipoMotorista> tipoMotorista;
};
class Motorista3 : public Motorista6 {};
}  // namespace embarcador_carga

// Products, freight values, loadings and load queries.
namespace embarcador_pedido {
class Produto3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Produto3)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Altura;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> AlturaCM;
    soap::Opt<bool> Atualizar;
    soap::Opt<std::string> CSTICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Camada;
    soap::Opt<std::string> Canal;
    soap::Opt<std::string> CanalDistribuicao;
    soap::Opt<std::string> ClasseLogistica;
    soap::Opt<std::int32_t> Codigo;
    soap::Opt<std::string> CodigoDocumentacao;
    soap::Opt<std::string> CodigoEAN;
    soap::Opt<std::string> CodigoGrupoProduto;
    soap::Opt<std::string> CodigoNCM;
    soap::Opt<std::string> CodigoNFCI;
    soap::Opt<std::string> CodigoOrganizacao;
    soap::Opt<std::string> CodigoProduto;
    soap::Opt<std::string> CodigocEAN;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Comprimento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ComprimentoCM;
    soap::Opt<std::string> DescricaoGrupoProduto;
    soap::Opt<std::string> DescricaoProduto;
    soap::Opt<std::unique_ptr<embarcador_produtos::EnderecoProduto2>> EnderecoProduto;
    soap::Opt<webservice_pedido::ArrayOfFiliais> Filiais;
    soap::Opt<std::unique_ptr<embarcador_pedido::FinalidadeProduto2>> FinalidadeProduto;
    soap::Opt<std::string> IdDemanda;
    soap::Opt<std::int32_t> Imuno;
    soap::Opt<bool> InativarCadastro;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Largura;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> LarguraCM;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Lastro;
    soap::Opt<std::unique_ptr<embarcador_pedido::LinhaSeparacao2>> LinhaSeparacao;
    soap::Opt<std::unique_ptr<embarcador_pedido::MarcaProduto2>> MarcaProduto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> MetroCubito;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::string> ObservacaoCarga;
    soap::Opt<webservice_pedido::ArrayOfOrganizacao> Organizacao;
    soap::Opt<std::string> OrigemMercadoria;
    soap::Opt<bool> PalletFechado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoLiquidoUnitario;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoTotalEmbalagem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PesoUnitario;
    soap::Opt<embarcador_pedido::ArrayOfProdutoDivisaoCapacidade> ProdutoDivisoesCapacidade;
    soap::Opt<embarcador_nfe::ArrayOfLote> ProdutoLotes;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QtdPalet;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Quantidade;
    soap::Opt<std::int32_t> QuantidadeCaixa;
    soap::Opt<std::int32_t> QuantidadeCaixaPorPallet;
    soap::Opt<std::int32_t> QuantidadeCaixasVazias;
    soap::Opt<std::int32_t> QuantidadeCaixasVaziasPlanejadas;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadeEmbalagem;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadePallet;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadePlanejada;
    soap::Opt<std::int32_t> QuantidadePorCaixa;
    soap::Opt<std::string> Setor;
    soap::Opt<std::string> SetorLogistica;
    soap::Opt<std::string> SiglaModalidade;
    soap::Opt<std::string> SiglaUnidade;
    soap::Opt<std::string> TemperaturaTransporte;
    soap::Opt<std::unique_ptr<embarcador_pedido::TipoEmbalagem2>> TipoEmbalagem;
    soap::Opt<std::string> UnidadeMedida;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorDesconto;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotal;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorUnitario;
};
class Produto : public Produto3 {};
class ProdutoDivisaoCapacidade2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ProdutoDivisaoCapacidade2)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Capacidade;
    soap::Opt<std::int32_t> Coluna;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::int32_t> Piso;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Quantidade;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> QuantidadePlanejada;
    soap::Opt<std::unique_ptr<embarcador_carga::UnidadeDeMedida2>> UnidadeDeMedida;
};
class ProdutoDivisaoCapacidade : public ProdutoDivisaoCapacidade2 {};
class TipoEmbalagem2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TipoEmbalagem2)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
};
class TipoEmbalagem : public TipoEmbalagem2 {};
}  // namespace embarcador_pedido
namespace embarcador_frete {
class FreteValor2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FreteValor2)
    soap::Opt<embarcador_frete::ArrayOfComponenteAdicional> ComponentesAdicionais;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> FreteFilialEmissora;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> FreteProprio;
    soap::Opt<std::unique_ptr<embarcador_icms::ICMS2>> ICMS;
    soap::Opt<std::unique_ptr<embarcador_iss::ISS2>> ISS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorAReceberSemImpostoIncluso;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorPrestacaoServico;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalAReceber;
};
class FreteValor : public FreteValor2 {};
}  // namespace embarcador_frete
namespace embarcador_icms {
class ICMS2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ICMS2)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Aliquota;
    soap::Opt<std::string> CST;
    soap::Opt<bool> ExibirNaDacte;
    soap::Opt<bool> IncluirICMSBC;
    soap::Opt<std::string> ObservacaoCTe;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualInclusaoBC;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualReducaoBC;
    soap::Opt<bool> SimplesNacional;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorBaseCalculoICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorCreditoPresumido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotalTributos;
};
class ICMS : public ICMS2 {};
}  // namespace embarcador_icms
namespace embarcador_iss {
class ISS2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ISS2)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Aliquota;
    soap::Opt<bool> IncluirISSBaseCalculo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> PercentualRetencao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorBaseCalculoISS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorISS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorRetencaoISS;
};
class ISS : public ISS2 {};
}  // namespace embarcador_iss
namespace embarcador_pedido {
class RateioFreteProduto2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(RateioFreteProduto2)
    soap::Opt<std::string> ChaveNFe;
    soap::Opt<std::string> CodigoProduto;
    soap::Opt<std::string> DescricaoProduto;
    soap::Opt<embarcador_pedido::ArrayOfRateioFreteProdutoComponentes> ListaRateioComponentes;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> NumeroPedido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorRateado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorRateadoFreteLiquido;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorRateadoICMS;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorRateadoValePedagio;
};
class RateioFreteProduto : public RateioFreteProduto2 {};
class RateioFreteProdutoComponentes2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(RateioFreteProdutoComponentes2)
    soap::Opt<std::string> CodigoIntegracaoComponente;
    soap::Opt<std::string> DescricaoComponente;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorRateadoComponete;
};
class RateioFreteProdutoComponentes : public RateioFreteProdutoComponentes2 {};
}  // namespace embarcador_pedido
namespace webservice_carregamento_encaixeretira {
class Carregamento4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Carregamento4)
    soap::Opt<std::string> DataHoraEncaixe;
    soap::Opt<std::unique_ptr<embarcador_filial::Filial4>> Filial;
    soap::Opt<std::unique_ptr<embarcador_carga::ModeloVeicular2>> ModeloVeicular;
    soap::Opt<std::unique_ptr<embarcador_carga::Motorista6>> Motorista;
    soap::Opt<webservice_carregamento_encaixeretira::ArrayOfPedido4> Pedidos;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoCargaEmbarcador2>> TipoCarga;
    soap::Opt<std::unique_ptr<embarcador_carga::TipoOperacao2>> TipoOperacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class Carregamento : public Carregamento4 {};
class Pedido8 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pedido8)
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::int32_t> IdLote;
    soap::Opt<std::int32_t> IdProposta;
    soap::Opt<webservice_carregamento_encaixeretira::ArrayOfProduto2> Produtos;
};
class Pedido4 : public Pedido8 {};
class Produto4 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Produto4)
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Peso;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Quantidade;
};
class Produto2 : public Produto4 {};
}  // namespace webservice_carregamento_encaixeretira
namespace embarcador_carga {
class CarregamentoPreCarga2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CarregamentoPreCarga2)
    soap::Opt<embarcador_carga::ArrayOfMotorista2> Motoristas;
    soap::Opt<std::string> NumeroPreCarga;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Transportador;
    soap::Opt<std::unique_ptr<embarcador_frota::Veiculo4>> Veiculo;
};
class CarregamentoPreCarga : public CarregamentoPreCarga2 {};
class AgrupamentoCarga2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(AgrupamentoCarga2)
    soap::Opt<std::int32_t> ProtocoloCargaAgrupadora;
    soap::Opt<arrays::ArrayOfint> ProtocoloCargasAgrupadas;
};
class AgrupamentoCarga : public AgrupamentoCarga2 {};
class EDINotfis2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(EDINotfis2)
    soap::Opt<std::string> DataCriacaoEDI;
    soap::Opt<std::string> EDI;
    soap::Opt<std::int32_t> ProtocoloCarga;
};
class EDINotfis : public EDINotfis2 {};
}  // namespace embarcador_carga

namespace diz_webservice {
class PaginacaoOfModeloVeicularYCIsJlsP : public PaginacaoOfModeloVeicularYCIsJlsP2 {};
class PaginacaoOfProtocolosoGuvdyq5 : public PaginacaoOfProtocolosoGuvdyq52 {};
class PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H : public PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2 {};
class PaginacaoOfTipoOperacaoYCIsJlsP : public PaginacaoOfTipoOperacaoYCIsJlsP2 {};
class PaginacaoOfValePedagioVQbIXuKl : public PaginacaoOfValePedagioVQbIXuKl2 {};
class PaginacaoOfint : public PaginacaoOfint2 {};
class PaginacaoOfProtocolosVQbIXuKl : public PaginacaoOfProtocolosVQbIXuKl2 {};
class PaginacaoOfCarregamentoYCIsJlsP : public PaginacaoOfCarregamentoYCIsJlsP2 {};
class PaginacaoOfTipoCargaEmbarcadorYCIsJlsP : public PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2 {};
class RetornoOfAgrupamentoCargaYCIsJlsP : public RetornoOfAgrupamentoCargaYCIsJlsP2 {};
class RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl
    : public RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2 {};
class RetornoOfArrayOfCargaCancelamentog6I2ue_Sm : public RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2 {};
class RetornoOfArrayOfCargaIntegracaoVQbIXuKl : public RetornoOfArrayOfCargaIntegracaoVQbIXuKl2 {};
class RetornoOfArrayOfCargaSituacaoVQbIXuKl : public RetornoOfArrayOfCargaSituacaoVQbIXuKl2 {};
class RetornoOfArrayOfCargaVQbIXuKl : public RetornoOfArrayOfCargaVQbIXuKl2 {};
class RetornoOfArrayOfDocumentacaooGuvdyq5 : public RetornoOfArrayOfDocumentacaooGuvdyq52 {};
class RetornoOfArrayOfstringuHEDJ7Dj : public RetornoOfArrayOfstringuHEDJ7Dj2 {};
class RetornoOfCargaCancelamentoVQbIXuKl : public RetornoOfCargaCancelamentoVQbIXuKl2 {};
class RetornoOfCargaVQbIXuKl : public RetornoOfCargaVQbIXuKl2 {};
class RetornoOfCargapqvO6z3K : public RetornoOfCargapqvO6z3K2 {};
class RetornoOfCarregamentoPreCargaYCIsJlsP : public RetornoOfCarregamentoPreCargaYCIsJlsP2 {};
class RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2 {};
class RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2 {
};
class RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU : public RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 {};
class RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU : public RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2 {};
class RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU
    : public RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2 {};
class RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU
    : public RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2 {};
class RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU : public RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2 {};
class RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU : public RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 {};
class RetornoOfPaginacaoOfint51p1vPsU : public RetornoOfPaginacaoOfint51p1vPsU2 {};
class RetornoOfProtocolosVQbIXuKl : public RetornoOfProtocolosVQbIXuKl2 {};
class RetornoOfboolean : public RetornoOfboolean2 {};
class RetornoOfint : public RetornoOfint2 {};
class RetornoOfstring : public RetornoOfstring2 {};
class RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX : public RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 {};
class RetornoOfArrayOfProtocolosVQbIXuKl : public RetornoOfArrayOfProtocolosVQbIXuKl2 {};
class RetornoOfArrayOfRateioFreteProdutoknUzgH84 : public RetornoOfArrayOfRateioFreteProdutoknUzgH842 {};
class RetornoOfArrayOfEDINotfisYCIsJlsP : public RetornoOfArrayOfEDINotfisYCIsJlsP2 {};
}  // namespace diz_webservice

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

// The type-registration blocks, called by the initialization after the interface, in order.
void WSCargasTypeRegistration1();
void WSCargasTypeRegistration2();
void WSCargasTypeRegistration3();
void WSCargasTypeRegistration4();
void WSCargasTypeRegistration5();
void WSCargasTypeRegistration6();
void WSCargasTypeRegistration7();

}  // namespace vorda::contratos_cargas
