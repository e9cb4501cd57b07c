#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/datasets/DataSource.h"
#include "platform/net/Json.h"
#include "platform/net/Rest.h"
#include "platform/net/Secrets.h"
#include "platform/soap/HttpRio.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/StdControls.h"

namespace vorda::monitoramento {

class TF_IntegracaoMonitoramentoViagens;
struct Chamada;
struct Provedor;
enum class Acao;
struct RotaRavex;
namespace ApisulLogProd {
class SMPModeloIntegracao2;
class RetornoInsereSMP2;
}  // namespace ApisulLogProd

// What the creator of the window hands it for one action: the company, the order in work and,
// from the route-planning form, the default freight of its parameter row (without it the window
// reads its own parameter row).
struct ContextoDaAcao {
    int empresa = 0;
    double pedido = 0;
    std::optional<std::string> fretePadrao;
};

// The worker and log window of the trip monitoring, for one company and one action. It never
// opens by itself: the route-planning form creates it, runs one of its published handlers and
// shows it modally so that the user reads the coloured log (ExecutaAcaoMonitoramento). The
// provider is the company's monitoring layout (layout_integracao, whose letters name PathFind,
// Trafegus, Ravex 2.0 and ApisulLog in frame_comum/CodigosIntegracao.h). Every outside call leaves
// one row in VORDA_MAT.INTEGRACAO_LOG.
class TF_IntegracaoMonitoramentoViagens : public ui::Form {
public:
    explicit TF_IntegracaoMonitoramentoViagens(ui::Component* owner);
    ~TF_IntegracaoMonitoramentoViagens() override;
    static void Publish(ui::Publisher& p);

    ui::Panel* pnlGeral = nullptr;
    ui::Panel* pnlRomaneio = nullptr;
    ui::Panel* pnlProgresso = nullptr;
    ui::Panel* pnlOperacoes = nullptr;
    ui::GroupBox* gbProgresso = nullptr;
    ui::RichEdit* memoRetorno = nullptr;
    ui::Memo* mmRequest = nullptr;
    ui::DBText* dbRomaneio = nullptr;
    ui::DBText* dbCodTransportador = nullptr;
    ui::DBText* dbTransportador = nullptr;
    ui::DBText* dbPlaca = nullptr;
    ui::Button* btn_Envia = nullptr;
    ui::Button* btnCorrige = nullptr;
    ui::Button* btnCancela = nullptr;
    ui::Button* btnEnviaCarga = nullptr;
    ui::Button* btnProcessaRetorno = nullptr;
    ui::Button* btnCancelaRota = nullptr;
    ui::Button* btnEnviaPedidos = nullptr;
    ui::Button* btnApisulEnvia = nullptr;
    ui::Button* btnApisulCancela = nullptr;
    ui::Button* btnApisulBusca = nullptr;
    ui::QueryComponent* Q_Parametros = nullptr;
    ui::QueryComponent* Q_ParametrosIntegracao = nullptr;
    ui::QueryComponent* Q_ValidaToken = nullptr;
    ui::QueryComponent* Q_ValidaStatusRomaneio = nullptr;
    ui::QueryComponent* Q_ValidaRotaIdRomaneio = nullptr;
    ui::QueryComponent* Q_ValidaRotaMonitoramentoPOI = nullptr;
    ui::QueryComponent* Q_Romaneio = nullptr;
    ui::QueryComponent* Q_BuscaAjudanteRomaneio = nullptr;
    ui::QueryComponent* Q_InserirViagemTrafegus = nullptr;
    ui::QueryComponent* Q_VeiculoTrafegus = nullptr;
    ui::QueryComponent* Q_MotoristaTrafegus = nullptr;
    ui::QueryComponent* Q_OrigemEmpresaTrafegus = nullptr;
    ui::QueryComponent* Q_LocalEntregaTrafegus = nullptr;
    ui::QueryComponent* Q_ConhecimentosTrafegus = nullptr;
    ui::QueryComponent* Q_NFeConhecimentosTrafegus = nullptr;
    ui::QueryComponent* Q_ClienteUltimaEntregaTrafegus = nullptr;
    ui::QueryComponent* Q_ConhecimentoUltimaEntregaTrafegus = nullptr;
    ui::QueryComponent* Q_Pedido = nullptr;
    ui::QueryComponent* Q_ValidaClienteRavex = nullptr;
    ui::QueryComponent* Q_ItemPedido = nullptr;
    ui::QueryComponent* Q_Peso = nullptr;
    ui::QueryComponent* Q_PedidoIntegracao = nullptr;
    ui::QueryComponent* Q_TipoVeiculo = nullptr;
    ui::QueryComponent* Q_Veiculo = nullptr;
    ui::QueryComponent* Q_ViagemFaturada = nullptr;
    ui::QueryComponent* Q_Entregas = nullptr;
    ui::QueryComponent* Q_NotasFiscais = nullptr;
    ui::QueryComponent* Q_ItensNotasFiscais = nullptr;
    ui::QueryComponent* Q_RomaneioApisul = nullptr;
    ui::QueryComponent* Q_TipoOPeracaoApisul = nullptr;
    ui::QueryComponent* Q_VeiculoApisul = nullptr;
    ui::QueryComponent* Q_MotoristaApisul = nullptr;
    ui::QueryComponent* Q_LocalEntregaApisul = nullptr;
    ui::DataSourceComponent* DS_Romaneio = nullptr;

    // The window's report fields and the ids in work, as the operations fill them.
    int vCodigoEmpresa = 0;
    int vIdApi = 0;
    int vStatusCode = 0;
    double vSequencialRomaneio = 0;
    double vCodigoCliente = 0;
    double vSequencialTipoCliente = 0;
    double vSequencialPedido = 0;
    double vSequencialProduto = 0;
    double vSequencialItemPedido = 0;
    double vidRetornoRoteirizador = 0;
    double vSequencialNota = 0;
    double vSequencialItemNota = 0;
    // The Ravex ids of the invoice in work and of its order's delivery: the invoice and item
    // addresses name these, whatever row a re-read list stands on.
    std::string vIdNotaEmTrabalho;
    std::string vIdEntregaEmTrabalho;
    // The vehicle that the vehicle dispatch sends: the creator sets it from the route form's
    // vehicle row before each call.
    double vCodigoEquipamento = 0;
    // The default freight of the route-planning form's parameters, when the creator handed it.
    std::optional<std::string> vFretePadrao;
    std::string accessToken;
    // The ApisulLog access token of the company's API, as each ApisulLog action reads it.
    std::int32_t token = 0;
    std::string actionButton;
    std::string vRecurso;
    std::string vJsonEnvio;
    std::string vJsonRetorno;
    std::string vIdentificador;
    std::string vIdRota;
    std::string vMsgRetorno;
    bool vExisteTransportadora = false;
    bool vErro = false;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void memoRetornoPropertiesChange(ui::Component* Sender);
    void btnEnviaPedidosClick(ui::Component* Sender);
    void btnProcessaRetornoClick(ui::Component* Sender);
    void btnEnviaCargaClick(ui::Component* Sender);
    void btnCancelaRotaClick(ui::Component* Sender);
    // The per-load actions: send, resolve and cancel the load's trip at the provider.
    void btn_EnviaClick(ui::Component* Sender);
    void btnCorrigeClick(ui::Component* Sender);
    // Asks "Atenção! Confirma o cancelamento?!" first; any answer but Yes does nothing.
    void btnCancelaClick(ui::Component* Sender);
    // The ApisulLog actions on the load: insert its monitoring request (SMP), look it up (a spent
    // SMP frees the load for a new one) and cancel it.
    void btnApisulEnviaClick(ui::Component* Sender);
    void btnApisulBuscaClick(ui::Component* Sender);
    void btnApisulCancelaClick(ui::Component* Sender);
    // Keeps the request about to be sent in mmRequest, its token masked.
    void HTTPRIOBeforeExecute(const std::string& MethodName, std::string& SOAPRequest);
    // The time zone of a state (empty when it has none).
    std::string ObterFusoHorario(const std::string& UF);

    void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
    void openQuerys(const std::string& vProcesso);
    // One line of the log: black plain, any other colour bold.
    void exibirLog(const std::string& texto, ui::Color cor);
    // The same into the rich edit of another unit's log window.
    void ExibirLogExterno(ui::RichEdit& janela, const std::string& texto, ui::Color cor);

    // Provider settings and sign-in.
    bool ValidaParametrizacao(double AIdAPI, const std::string& AIntegracao);
    bool Autenticacao(double AIdAPI, const std::string& ARecurso);

    // The integration log: one row per call, the resource stamped with the time of the call.
    void GravarLogIntegracao(const std::string& ARecurso, int AOperacao, double AIdAPI, int AStatus,
                             const std::string& AChave, const std::string& AJsonEnvio, const std::string& AJsonRetorno,
                             const std::string& AIdentificador);
    // The next value of one of the window's sequences; any other name, or a failure, raises
    // "Sequence NAME não existe!".
    double Sequence(const std::string& ANome_Sequence);

    // The Ravex route-planning operations; their text result is always empty.
    std::string OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoRoteirizadorRetorno(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoRoteirizadorCancelaRotas(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoRoteirizadorCancelaPedidos(double AIdAPI, const std::string& AIntegracao);
    // The per-load actions: the checks and sign-in, then the provider's operations of the action
    // at the load's state; their text result is always empty.
    std::string OperacaoEnvia(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoResolve(double AIdAPI, const std::string& AIntegracao);
    std::string OperacaoCancela(double AIdAPI, const std::string& AIntegracao);

    // The PathFind per-load operations.
    bool ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso);
    bool LiberarViagem(double AIdAPI, const std::string& ARecurso);
    bool ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso);
    bool ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso);

    // The Trafegus per-load operations: the look-ups of the load's vehicle, driver, first helper
    // and carrier, each registering what Trafegus does not know; the trip's insertion,
    // confirmation and cancellation; the updates of a registered helper, driver and vehicle.
    bool BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
    bool EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
    bool BuscarMotorista(double AIdAPI, const std::string& ARecurso);
    bool EnviarMotorista(double AIdAPI, const std::string& ARecurso);
    bool BuscarAjudante(double AIdAPI, const std::string& ARecurso);
    bool EnviarAjudante(double AIdAPI, const std::string& ARecurso);
    bool BuscarTransportador(double AIdAPI, const std::string& ARecurso);
    bool EnviarTransportador(double AIdAPI, const std::string& ARecurso);
    bool InserirViagem(double AIdAPI, const std::string& ARecurso);
    bool AtualizarViagem(double AIdAPI, const std::string& ARecurso);
    bool CancelarViagem(double AIdAPI, const std::string& ARecurso);
    bool AtualizarAjudante(double AIdAPI, const std::string& ARecurso);
    bool AtualizarMotorista(double AIdAPI, const std::string& ARecurso);
    bool AtualizarVeiculo(double AIdAPI, const std::string& ARecurso);

    // The ApisulLog per-load operations: each presses its button.
    bool ApisulEnvia(double AIdAPI, const std::string& ARecurso);
    bool ApisulBusca(double AIdAPI, const std::string& ARecurso);
    bool ApisulCancela(double AIdAPI, const std::string& ARecurso);

    // The Ravex invoiced trip: the walk of the send (the trip, then each delivery, invoice and
    // item without its Ravex id), its operations, and the trip's cancellation.
    bool EnviaViagemFaturada(double AIdAPI, const std::string& ARecurso);
    bool localizarViagemFaturadaIdentificador(double AIdAPI, const std::string& ARecurso);
    bool enviarViagemFaturada(double AIdAPI, const std::string& ARecurso);
    bool localizarEntrega(double AIdAPI, const std::string& ARecurso);
    bool enviarEntrega(double AIdAPI, const std::string& ARecurso);
    bool enviarNotasFiscais(double AIdAPI, const std::string& ARecurso);
    bool enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso);
    // The items of the invoice in work without their Ravex id, each sent; False when a send ends
    // the pass.
    bool EnviaItensPendentes(double AIdAPI);
    bool cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso);

    // The Ravex resource calls.
    bool enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso);
    bool ObterEstado(double AIdAPI, const std::string& ARecurso);
    bool ObterCidade(double AIdAPI, const std::string& ARecurso);
    bool enviarPontoReferencia(double AIdAPI, const std::string& ARecurso);
    bool alterarPontoReferencia(double AIdAPI, const std::string& ARecurso);
    bool enviarProdutos(double AIdAPI, const std::string& ARecurso);
    bool enviarPedido(double AIdAPI, const std::string& ARecurso);
    bool enviarItensPedido(double AIdAPI, const std::string& ARecurso);
    bool obterRotas(double AIdAPI, const std::string& ARecurso);
    bool enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso);
    bool localizarTransportadora(double AIdAPI, const std::string& ARecurso);
    bool enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
    bool alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
    bool cancelarRota(double AIdAPI, const std::string& ARecurso);
    bool cancelarPedido(double AIdAPI, const std::string& ARecurso);

    // The layout letter of the company's parameters (empty without a row).
    std::string Layout() const;
    // The provider of that layout; nothing when the letter names none.
    const Provedor* ProvedorAtual() const;
    // A text fit for the log, a window line or a message: credentials masked.
    std::string Mascara(const std::string& texto) const;

    // The REST client of the window's calls, and the time-out each call starts from.
    net::RestClient restClient;
    // The SOAP client of the ApisulLog send.
    soap::HttpRio HTTPRIO;
    std::chrono::milliseconds tempoLimite = net::RestClient::kDefaultTimeout;

private:
    friend struct Chamada;
    struct Resposta {
        int status = 0;
        std::string texto;
    };
    struct LogAdiado {
        std::string recurso;
        int operacao;
        double idApi;
        int status;
        std::string chave, envio, retorno, identificador;
    };
    struct ItensDaRota;

    // How a handler reports a failure that reached it: its message in black; or, by the last
    // reply's status, the communication messages in red, the log row naming the resource looked
    // up last or the one of the failure record.
    enum class Relato {
        Mensagem,
        Comunicacao,
        ComunicacaoDoRecurso,
    };
    void ExecutaAcao(const char* acao, const std::function<void()>& operacao, Relato relato);
    void RelataFalha(const std::string& mensagem, Relato relato);
    // The provider's operations of an action at the load's state, in their order.
    void RodaPassos(Acao acao);
    // The load the window opened on is still there; else its red line, with the report fields of
    // a failed check, and false.
    bool CargaAindaExiste();
    // A failed check: its red line, the report fields, the flagged error.
    void FalhaDeValidacao(const std::string& recurso, const std::string& identificador, const std::string& mensagem);
    void ReabreParametrosIntegracao(double AIdAPI, const std::string& ARecurso);
    // `levanta`: a resource not registered raises its message instead of logging it.
    bool FalhaDeRegistro(const std::string& recurso, double AIdAPI, const std::string& ARecurso, bool levanta = false);
    bool SolicitaToken(const Provedor& provedor, double AIdAPI, const std::string& ARecurso);
    Resposta Executa(net::Method metodo, const std::string& endereco, const std::string& corpo,
                     const net::Headers& cabecalhos = {});
    net::Headers CabecalhosDoProvedor(const std::string& nome);
    bool Sucesso(const Resposta& resposta) const;
    bool Chama(const Chamada& chamada, double AIdAPI, const std::string& ARecurso);
    // The frame of a per-load provider operation.
    bool ChamaPorCarga(const Chamada& chamada, double AIdAPI, const std::string& ARecurso);
    std::string Endereco(const Chamada& chamada);
    std::string Corpo(const Chamada& chamada);
    // False when the API registers no such resource: no row is written.
    bool GravaLog(const LogAdiado& log, bool carimba);
    bool EnviaPedidoAtual(double pedido, double AIdAPI);
    void MarcaPedidoIntegrado();
    bool ProcessaRota(const RotaRavex& rota, double AIdAPI);
    ItensDaRota obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                               double idRetornoRoterizador);
    std::int64_t RegistrarVeiculoNaoCadastrado(const std::string& placa, double empresa, double romaneio);
    bool ValidarPedidoEmpresa(double empresa, double pedido);
    bool ValidarPedidoVinculado(double empresa, double pedido);
    bool ValidarPedidoCancelado(double empresa, double pedido, double romaneio);
    std::string FretePadrao() const;
    std::string RotaACancelar();
    void LogApisul(const std::string& identificador, int status, const std::string& retorno, const std::string& envio);
    void LeTokenApisul();
    void AbreCargaApisul(ui::QueryComponent& consulta);
    std::unique_ptr<ApisulLogProd::SMPModeloIntegracao2> MontaSMP();
    void RespostaInsereSMP(const ApisulLogProd::RetornoInsereSMP2& retorno);

    net::SecretMask segredos_;
    // While a route is processed its log rows wait here, so that they outlive the route's rollback.
    std::vector<LogAdiado>* logsAdiados_ = nullptr;
    // The text of a failure that its status does not tell (a reply that is not JSON or not a
    // success, a time-out, a database error): the handler's log row carries it, where the silent
    // abort would leave only its own message.
    std::string textoDaFalha_;
};

// The window in work; empty while none exists.
extern TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens;

// The route-planning form's way into the window: creates it with `owner` into
// F_IntegracaoMonitoramentoViagens with what `contexto` hands it, hides its load and
// operation panels, shows it, runs `acao`, then shows it modally for the user to read the log
// and releases it, also when `acao` fails (the failure goes on to the caller).
void ExecutaAcaoMonitoramento(ui::Component* owner, const ContextoDaAcao& contexto,
                              const std::function<void(TF_IntegracaoMonitoramentoViagens&)>& acao);

// The way in for a load, as the host's load screen opens the window: company and load set, the
// load and operations panels shown, the window modal while the user presses its buttons; it is
// released when it closes, also after a failure.
void MonitoraCarga(ui::Component* owner, int empresa, double romaneio);

}  // namespace vorda::monitoramento
