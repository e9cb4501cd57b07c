#pragma once
// The transport-document port of the load-management service: its interface ICTe and the contracts
// that only it declares (correction letters, the items of the paged CT-e queries, invoices and
// titles of a CT-e, occurrences, insurance endorsements, and its pages and envelopes). It shares
// the loads port's contracts (WSCargas.h) and the manifest port's document-return enumeration.
#include <cstdint>
#include <memory>
#include <string>

#include "contratos_cargas/WSMDFe.h"

namespace vorda::contratos_cargas {

namespace dominio_enumeradores {
enum class IntegradoraAverbacao : std::uint8_t { NaoDefinido, ATM, Quorum, PortoSeguro, ELT, Senig };
const soap::EnumInfo& EnumInfoOf(IntegradoraAverbacao);
enum class StatusCCe : std::uint8_t { EmDigitacao, Pendente, Enviado, Autorizado, Rejeicao };
const soap::EnumInfo& EnumInfoOf(StatusCCe);
enum class TipoCampoCCe : std::uint8_t { Texto, Inteiro, Decimal, Selecao, Data };
const soap::EnumInfo& EnumInfoOf(TipoCampoCCe);
}  // namespace dominio_enumeradores
namespace embarcador_enumeradores {
enum class ResponsavelSeguro : std::uint8_t { Transportador, Embarcador };
const soap::EnumInfo& EnumInfoOf(ResponsavelSeguro);
enum class SeguradoraAverbacao : std::uint8_t { NaoDefinido, ATM, Bradesco, PortoSeguro, ELT, Senig };
const soap::EnumInfo& EnumInfoOf(SeguradoraAverbacao);
enum class SituacaoAverbacaoFechamento : std::uint8_t { Todas, EmAberto, EmFechamento, Finalizada };
const soap::EnumInfo& EnumInfoOf(SituacaoAverbacaoFechamento);
enum class SituacaoDocumento : std::uint8_t { NaoLocalizado, Aprovado, Rejeitado, Inconsistente };
const soap::EnumInfo& EnumInfoOf(SituacaoDocumento);
// "EmAntamento" is the service's own spelling.
enum class SituacaoFatura : std::uint8_t {
    EmAntamento,
    Fechado,
    Cancelado,
    Liquidado,
    EmFechamento,
    EmCancelamento,
    SemRegraAprovacao,
    AguardandoAprovacao,
    AprovacaoRejeitada,
};
const soap::EnumInfo& EnumInfoOf(SituacaoFatura);
// "Atrazada" is the service's own spelling.
enum class StatusTitulo : std::uint8_t { Todos, EmAberto, Atrazada, Quitada, Cancelado, EmNegociacao, Bloqueado };
const soap::EnumInfo& EnumInfoOf(StatusTitulo);
}  // namespace embarcador_enumeradores

namespace webservice_cte {
class CampoCCe2;
class CTeAverbacao2;
class CTeComplementar3;
class CTeFatura2;
class Titulo2;
class SituacaoCTe2;
class Faturas2;
using ArrayOfCampoCCe = soap::ObjectArray<CampoCCe2>;
using ArrayOfCTeAverbacao = soap::ObjectArray<CTeAverbacao2>;
using ArrayOfCTeComplementar = soap::ObjectArray<CTeComplementar3>;
using ArrayOfCTeFatura = soap::ObjectArray<CTeFatura2>;
using ArrayOfTitulo = soap::ObjectArray<Titulo2>;
using ArrayOfSituacaoCTe = soap::ObjectArray<SituacaoCTe2>;
using ArrayOfFaturas = soap::ObjectArray<Faturas2>;
}  // namespace webservice_cte
namespace embarcador_cte {
class DadosAverbacao2;
class TokenCte2;
using ArrayOfDadosAverbacao = soap::ObjectArray<DadosAverbacao2>;
using ArrayOfTokenCte = soap::ObjectArray<TokenCte2>;
}  // namespace embarcador_cte
// The occurrence namespace: its order is none of the loads port's contracts named "Pedido".
namespace webservice_ocorrencia {
class Pedido2;
using ArrayOfPedido = soap::ObjectArray<Pedido2>;
}  // namespace webservice_ocorrencia

// Documents and paging: correction letters, the items of the paged queries, the invoice view of a
// CT-e, and the requests of this port alone.
namespace webservice_cte {
class CCe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CCe2)
    soap::Opt<ArrayOfCampoCCe> CampoCCe;
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::int32_t> CodigoErroSefaz;
    soap::Opt<std::int32_t> CodigoIntegrador;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissao;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataRetornoSefaz;
    soap::Opt<std::string> Log;
    soap::Opt<std::string> MensagemRetornoSefaz;
    soap::Opt<std::int32_t> NumeroSequencialEvento;
    soap::Opt<std::string> Protocolo;
    soap::Opt<dominio_enumeradores::StatusCCe> Status;
};
class CCe : public CCe2 {};
class CamposCCe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CamposCCe2)
    soap::Opt<ArrayOfCampoCCe> CampoCCe;
};
class CamposCCe : public CamposCCe2 {};
class CampoCCe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CampoCCe2)
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> GrupoCampo;
    soap::Opt<bool> IndicadorRepeticao;
    soap::Opt<std::string> NomeCampo;
    soap::Opt<std::int32_t> NumeroItemAlterado;
    soap::Opt<std::int32_t> QuantidadeCaracteres;
    soap::Opt<std::int32_t> QuantidadeDecimais;
    soap::Opt<std::int32_t> QuantidadeInteiros;
    soap::Opt<dominio_enumeradores::TipoCampoCCe> TipoCampo;
    soap::Opt<std::string> ValorAlterado;
};
class CampoCCe : public CampoCCe2 {};
class CTeAverbacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeAverbacao2)
    soap::Opt<std::string> Chave;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroControle;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::string> XMLAverbacaoDefinitiva;
    soap::Opt<std::string> XMLAverbacaoProvisoria;
};
class CTeAverbacao : public CTeAverbacao2 {};
class FaturasCTe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(FaturasCTe2)
    soap::Opt<std::string> Banco;
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> DataEmissao;
    soap::Opt<std::string> DataEmissaoFormatado;
    soap::Opt<std::string> DataVencimento;
    soap::Opt<std::string> DataVencimentoFormatado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Desconto;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Empresa;
    soap::Opt<ArrayOfFaturas> Faturas;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Favorecido;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroBoleto;
    soap::Opt<std::string> NumeroControle;
    soap::Opt<std::int32_t> NumeroFaturaIndividual;
    soap::Opt<std::string> PDFBoleto;
    soap::Opt<std::string> PDFCTe;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIndividual;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotal;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
};
class FaturasCTe : public FaturasCTe2 {};
class DadosDoMercante2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosDoMercante2)
    soap::Opt<std::string> ChaveCte;
    soap::Opt<std::string> NumeroCe;
    soap::Opt<std::string> NumeroManifesto;
    soap::Opt<std::string> NumeroManifestoTransbordo;
};
class DadosDoMercante : public DadosDoMercante2 {};
class RequestAnulacaoGerencial2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(RequestAnulacaoGerencial2)
    soap::Opt<std::string> ChaveCte;
    soap::Opt<std::string> Motivo;
    soap::Opt<std::int32_t> ProtocoloCarga;
};
class RequestAnulacaoGerencial : public RequestAnulacaoGerencial2 {};
}  // namespace webservice_cte
namespace embarcador_escrituracao {
class RetornoIntegracaoPagamento2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(RetornoIntegracaoPagamento2)
    soap::Opt<std::string> MensagemRetorno;
    soap::Opt<bool> ProcessadoSucesso;
    soap::Opt<std::int32_t> ProtolocoIntegracao;  // the service's own spelling
};
class RetornoIntegracaoPagamento : public RetornoIntegracaoPagamento2 {};
}  // namespace embarcador_escrituracao

// Invoices, titles, occurrences and insurance.
namespace webservice_cte {
class Faturas2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Faturas2)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissaoFatura;
    soap::Opt<std::string> DataEmissaoFaturaFormatado;
    soap::Opt<std::int32_t> NumeroFaturaAgrupado;
    soap::Opt<std::string> PDFFatura;
    soap::Opt<embarcador_enumeradores::SituacaoFatura> SituacaoFatura;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorAgrupado;
};
class Faturas : public Faturas2 {};
class CTeFatura2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeFatura2)
    soap::Opt<std::string> Banco;
    soap::Opt<std::string> Chave;
    soap::Opt<std::string> DataEmissao;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataEmissaoFatura;
    soap::Opt<std::string> DataEmissaoFaturaFormatado;
    soap::Opt<std::string> DataEmissaoFormatado;
    soap::Opt<std::string> DataVencimento;
    soap::Opt<std::string> DataVencimentoFormatado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Desconto;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Empresa;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Favorecido;
    soap::Opt<std::int32_t> Numero;
    soap::Opt<std::string> NumeroBoleto;
    soap::Opt<std::string> NumeroControle;
    soap::Opt<std::int32_t> NumeroFaturaAgrupado;
    soap::Opt<std::int32_t> NumeroFaturaIndividual;
    soap::Opt<std::string> PDFBoleto;
    soap::Opt<std::string> PDFCTe;
    soap::Opt<std::string> PDFFatura;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<embarcador_enumeradores::SituacaoFatura> SituacaoFatura;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorAgrupado;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorIndividual;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTotal;
    soap::Opt<std::unique_ptr<embarcador_carga::Viagem2>> Viagem;
};
class CTeFatura : public CTeFatura2 {};
class Titulo2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Titulo2)
    soap::Opt<std::unique_ptr<CTe4>> CTe;
    soap::Opt<std::string> DataPagamento;
    soap::Opt<std::string> DataVencimento;
    soap::Opt<embarcador_enumeradores::StatusTitulo> StatusPagamento;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorTitulo;
};
class Titulo : public Titulo2 {};
class SituacaoCTe2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(SituacaoCTe2)
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::int32_t> ProtocoloCTe;
    soap::Opt<embarcador_enumeradores::SituacaoDocumento> SituacaoDocumento;
};
class SituacaoCTe : public SituacaoCTe2 {};
class DadosCTes2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosCTes2)
    soap::Opt<embarcador_cte::ArrayOfCTe> ListaCte;
    soap::Opt<std::int32_t> ProtocoloDaCarga;
};
class DadosCTes : public DadosCTes2 {};
}  // namespace webservice_cte
namespace webservice_ocorrencia {
class Ocorrencia2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Ocorrencia2)
    soap::Opt<std::string> CPFResponsavel;
    soap::Opt<std::string> CodigoIntegracao;
    soap::Opt<std::string> Descricao;
    soap::Opt<std::string> NomeResponsavel;
    soap::Opt<std::string> NumeroCargaEmbarcador;
    soap::Opt<std::int32_t> NumeroOcorrencia;
    soap::Opt<ArrayOfPedido> Pedidos;
    soap::Opt<std::int32_t> Protocolo;
    soap::Opt<std::int32_t> ProtocoloCarga;
};
class Ocorrencia : public Ocorrencia2 {};
class Pedido2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Pedido2)
    soap::Opt<std::string> NumeroEmbarcador;
    soap::Opt<std::int32_t> Protocolo;
};
class Pedido : public Pedido2 {};
}  // namespace webservice_ocorrencia
namespace webservice_cte {
// An item of the complementary-CT-e page; not the loads port's one-field CTeComplementar2 of the
// shipper's CT-e namespace.
class CTeComplementar3 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(CTeComplementar3)
    soap::Opt<std::unique_ptr<CTe4>> CTe;
    soap::Opt<std::unique_ptr<webservice_ocorrencia::Ocorrencia2>> Ocorrencia;
    soap::Opt<std::int32_t> ProtocoloCTeComplementado;
};
class CTeComplementar : public CTeComplementar3 {};
}  // namespace webservice_cte
namespace embarcador_cte {
class Seguradora2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(Seguradora2)
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> ClienteSeguradora;
    soap::Opt<std::string> Nome;
    soap::Opt<std::string> Observacao;
};
class Seguradora : public Seguradora2 {};
class ApoliceSeguro2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(ApoliceSeguro2)
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataUltimoAlerta;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Empresa3>> Empresa;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> FimVigencia;
    soap::Opt<std::unique_ptr<embarcador_pessoas::GrupoPessoa2>> GrupoPessoa;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> InicioVigencia;
    soap::Opt<std::string> NumeroApolice;
    soap::Opt<std::string> NumeroAverbacao;
    soap::Opt<std::string> Observacao;
    soap::Opt<std::unique_ptr<embarcador_pessoas::Pessoa2>> Pessoa;
    soap::Opt<embarcador_enumeradores::ResponsavelSeguro> Responsavel;
    soap::Opt<std::unique_ptr<Seguradora2>> Seguradora;
    soap::Opt<embarcador_enumeradores::SeguradoraAverbacao> SeguradoraAverbacao;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> ValorLimiteApolice;
};
class ApoliceSeguro : public ApoliceSeguro2 {};
// The endorsement of a document. Its SeguradoraAverbacao is the integrator enumeration, and
// NummeroBooking and tentativasIntegracao keep the service's spelling (the latter sorts last).
class DadosAverbacao2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(DadosAverbacao2)
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Adicional;
    soap::Opt<std::unique_ptr<ApoliceSeguro2>> ApoliceSeguroAverbacao;
    soap::Opt<std::string> Averbacao;
    soap::Opt<std::unique_ptr<CTe3>> CTe;
    soap::Opt<std::string> ChaveCTe;
    soap::Opt<std::string> ChaveNFe;
    soap::Opt<std::int32_t> CodigoIntegracao;
    soap::Opt<std::string> CodigoRetorno;
    soap::Opt<std::unique_ptr<soap::TXSDateTime>> DataRetorno;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Desconto;
    soap::Opt<dominio_enumeradores::FormaAverbacaoCTE> Forma;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> IOF;
    soap::Opt<std::string> MensagemRetorno;
    soap::Opt<std::string> NumeroCarga;
    soap::Opt<std::string> NumeroOS;
    soap::Opt<std::string> NummeroBooking;
    soap::Opt<std::unique_ptr<soap::TXSDecimal>> Percentual;
    soap::Opt<std::string> Protocolo;
    soap::Opt<dominio_enumeradores::IntegradoraAverbacao> SeguradoraAverbacao;
    soap::Opt<embarcador_enumeradores::SituacaoAverbacaoFechamento> SituacaoFechamento;
    soap::Opt<dominio_enumeradores::StatusAverbacaoCTe> Status;
    soap::Opt<dominio_enumeradores::TipoAverbacaoCTe> Tipo;
    soap::Opt<std::int32_t> tentativasIntegracao;
};
class DadosAverbacao : public DadosAverbacao2 {};
class TokenCte2 : public soap::TRemotable {
    VORDA_SOAP_CLASS_DECLARED(TokenCte2)
    soap::Opt<std::string> Token;
};
class TokenCte : public TokenCte2 {};
}  // namespace embarcador_cte

namespace diz_webservice {
using PaginacaoOfCTepIzbOyUQ2 = PaginacaoOf<webservice_cte::ArrayOfCTe2, "PaginacaoOfCTepIzbOyUQ">;
class PaginacaoOfCTepIzbOyUQ : public PaginacaoOfCTepIzbOyUQ2 {};
using PaginacaoOfCTeAverbacaopIzbOyUQ2 =
    PaginacaoOf<webservice_cte::ArrayOfCTeAverbacao, "PaginacaoOfCTeAverbacaopIzbOyUQ">;
class PaginacaoOfCTeAverbacaopIzbOyUQ : public PaginacaoOfCTeAverbacaopIzbOyUQ2 {};
using PaginacaoOfCTeComplementarpIzbOyUQ2 =
    PaginacaoOf<webservice_cte::ArrayOfCTeComplementar, "PaginacaoOfCTeComplementarpIzbOyUQ">;
class PaginacaoOfCTeComplementarpIzbOyUQ : public PaginacaoOfCTeComplementarpIzbOyUQ2 {};
using PaginacaoOfCTeFaturapIzbOyUQ2 = PaginacaoOf<webservice_cte::ArrayOfCTeFatura, "PaginacaoOfCTeFaturapIzbOyUQ">;
class PaginacaoOfCTeFaturapIzbOyUQ : public PaginacaoOfCTeFaturapIzbOyUQ2 {};
using PaginacaoOfTitulopIzbOyUQ2 = PaginacaoOf<webservice_cte::ArrayOfTitulo, "PaginacaoOfTitulopIzbOyUQ">;
class PaginacaoOfTitulopIzbOyUQ : public PaginacaoOfTitulopIzbOyUQ2 {};
using RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 =
    RetornoOf<std::unique_ptr<PaginacaoOfCTepIzbOyUQ2>, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU">;
class RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 {};
using RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 =
    RetornoOf<std::unique_ptr<PaginacaoOfCTeAverbacaopIzbOyUQ2>, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU">;
class RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2 {};
using RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 =
    RetornoOf<std::unique_ptr<PaginacaoOfCTeComplementarpIzbOyUQ2>,
              "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU">;
class RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
    : public RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2 {};
using RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 =
    RetornoOf<std::unique_ptr<PaginacaoOfCTeFaturapIzbOyUQ2>, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU">;
class RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2 {};
using RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 =
    RetornoOf<std::unique_ptr<PaginacaoOfTitulopIzbOyUQ2>, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU">;
class RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU : public RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2 {};
using RetornoOfCTepIzbOyUQ2 = RetornoOf<std::unique_ptr<webservice_cte::CTe4>, "RetornoOfCTepIzbOyUQ">;
class RetornoOfCTepIzbOyUQ : public RetornoOfCTepIzbOyUQ2 {};
using RetornoOfCTe_S2VakUsz2 = RetornoOf<std::unique_ptr<embarcador_cte::CTe3>, "RetornoOfCTe_S2VakUsz">;
class RetornoOfCTe_S2VakUsz : public RetornoOfCTe_S2VakUsz2 {};
using RetornoOfDocumentosCTepIzbOyUQ2 =
    RetornoOf<std::unique_ptr<webservice_cte::DocumentosCTe2>, "RetornoOfDocumentosCTepIzbOyUQ">;
class RetornoOfDocumentosCTepIzbOyUQ : public RetornoOfDocumentosCTepIzbOyUQ2 {};
using RetornoOfFaturasCTepIzbOyUQ2 =
    RetornoOf<std::unique_ptr<webservice_cte::FaturasCTe2>, "RetornoOfFaturasCTepIzbOyUQ">;
class RetornoOfFaturasCTepIzbOyUQ : public RetornoOfFaturasCTepIzbOyUQ2 {};
using RetornoOfArrayOfSituacaoCTepIzbOyUQ2 =
    RetornoOf<webservice_cte::ArrayOfSituacaoCTe, "RetornoOfArrayOfSituacaoCTepIzbOyUQ">;
class RetornoOfArrayOfSituacaoCTepIzbOyUQ : public RetornoOfArrayOfSituacaoCTepIzbOyUQ2 {};
using RetornoOfArrayOfDadosAverbacao_S2VakUsz2 =
    RetornoOf<embarcador_cte::ArrayOfDadosAverbacao, "RetornoOfArrayOfDadosAverbacao_S2VakUsz">;
class RetornoOfArrayOfDadosAverbacao_S2VakUsz : public RetornoOfArrayOfDadosAverbacao_S2VakUsz2 {};
}  // namespace diz_webservice

// The transport-document port: 42 operations, each answering with a reply envelope (held by the
// caller). Its dates travel as text.
class ICTe {
public:
    static constexpr std::string_view kInterfaceName = "ICTe";
    static constexpr std::string_view kGuid = "{34419398-8DEB-8BCA-3692-08ABF2F5E622}";

    using TipoDocumentoRetorno = embarcador_enumeradores::TipoDocumentoRetorno;

    virtual ~ICTe() = default;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2> BuscarAverbacaoCTes(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTes(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesTk(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno,
        const std::string& token, std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorCarga(
        std::int32_t protocoloIntegracaoCarga, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorOcorrencia(
        std::int32_t protocoloIntegracaoOcorrencia, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorBoleto(
        const std::string& nossoNumeroBoleto, const std::string& numeroBanco, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorPeriodo(
        const std::string& dataInicial, const std::string& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite, const std::string& codigoTipoOperacao,
        const std::string& situacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarCTesPorPeriodoTk(
        const std::string& dataInicial, const std::string& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite, const std::string& codigoTipoOperacao, const std::string& situacao,
        const std::string& token) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2>
    BuscarCTesComplementaresAguardandoIntegracao(TipoDocumentoRetorno tipoDocumentoRetorno,
                                                 const std::string& codificarUTF8, std::int32_t inicio,
                                                 std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCTeComplementar(
        std::int32_t protocoloCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> GerarCCe(const webservice_cte::CamposCCe2* camposCCe,
                                                                        std::int32_t protocoloCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCCe(const webservice_cte::CCe2* cce) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarRecebimentoCancelamentoCTeComplementar(
        std::int32_t protocoloCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCTepIzbOyUQ2> BuscarCTePorProtocolo(
        std::int32_t protocoloCTe, TipoDocumentoRetorno tipoDocumentoRetorno) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> InformarPrevisaoPagamentoCTe(
        std::int32_t protocoloCTe, const std::string& dataPrevisaoPagamento, const std::string& observacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarPagamentoCTe(std::int32_t protocoloCTe,
                                                                                     const std::string& dataPagamento,
                                                                                     const std::string& observacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2>
    BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta(std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2> BuscarTitulosPorPeriodo(
        std::int32_t inicio, std::int32_t limite, const std::string& dataInicial, const std::string& dataFinal) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCTepIzbOyUQ2> BuscarCTeCanceladoPorProtocolo(
        std::int32_t protocoloCTe, const std::string& statusCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarConsultaCTeCancelado(
        std::int32_t protocoloCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2> BuscarOutrosDocsPorPeriodo(
        const std::string& dataInicial, const std::string& dataFinal, TipoDocumentoRetorno tipoDocumentoRetorno,
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2> BuscarFaturaCTes(
        const webservice_carga::Protocolos4* protocolo, TipoDocumentoRetorno tipoDocumentoRetorno, std::int32_t inicio,
        std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> QuitarTituloCTe(
        std::int32_t codigoTitulo, const std::string& dataPagamento, const std::string& observacao,
        const soap::TXSDecimal* valorAcrescimo, const soap::TXSDecimal* valorDesconto) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfFaturasCTepIzbOyUQ2> BuscarFaturasCTePorProtocolo(
        std::int32_t protocoloCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfDocumentosCTepIzbOyUQ2> BuscarNotaFiscal(
        const std::string& chaveNFe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfPaginacaoOfint51p1vPsU2> BuscarCTesFaturadosPendenteDeIntegracao(
        std::int32_t inicio, std::int32_t limite) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ConfirmarIntegracaoCTeFaturado(
        std::int32_t protocoloCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ2> VerificarSituacaoCTe(
        const arrays::ArrayOfstring& chavesCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfstring2> EnviarArquivoXMLCTe(
        const message::StreamBody& arquivo) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> AnularCTe(
        std::int32_t protocoloCTe, const std::string& dataEventoDesacordo, const soap::TXSDecimal* valorCTeSustituicao,
        const std::string& cnpjTomador, const std::string& observacaoCTeAnulacao,
        const std::string& observacaoCTeSustituicao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarDadosCTesAnteriores(
        const webservice_carga::Protocolos4* protocolo, const embarcador_cte::ArrayOfCTe& Ctes) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarCTesAnteriores(
        const webservice_carga::Protocolos4* protocolo, const embarcador_cte::ArrayOfTokenCte& TokensXMLCtes) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> ReemitirCTesRejeitados(std::int32_t protocoloCarga) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RetornarIntegracaoPagamento(
        const embarcador_escrituracao::RetornoIntegracaoPagamento2* retornoIntegracaoPagamento) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfCTe_S2VakUsz2> BuscarCTePorChave(const std::string& chaveCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCTeAnterior(const embarcador_cte::CTe3* cte,
                                                                                 const std::string& numeroCarga,
                                                                                 const std::string& numeroBooking,
                                                                                 const std::string& numeroOS) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarDadosAverbacao(
        const embarcador_cte::DadosAverbacao2* dadosAverbacao, const std::string& numeroCarga,
        const std::string& numeroBooking, const std::string& numeroOS) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2> BuscarDadosAverbacao(
        const std::string& chaveCTe) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> SalvarDadosDoMercante(
        const webservice_cte::DadosDoMercante2* dadosDoMercante) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> IntegrarDadosCTeAnteriores(
        const webservice_cte::DadosCTes2* dadosCtes) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> RealizarAnulacaoGerencial(
        const webservice_cte::RequestAnulacaoGerencial2* requestAnulacao) = 0;
    virtual std::unique_ptr<diz_webservice::RetornoOfboolean2> EnviarCTe(const embarcador_cte::CTe3* cte,
                                                                         std::int32_t protocoloCarga) = 0;
};

// The module's type registrations, in four blocks called in order by WSCTeInitialization.
void WSCTeTypeRegistration1();
void WSCTeTypeRegistration2();
void WSCTeTypeRegistration3();
void WSCTeTypeRegistration4();

}  // namespace vorda::contratos_cargas
