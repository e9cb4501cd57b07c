/*
 * Drives the window that sends, resolves and cancels loads with the monitoring provider chosen in
 * the company's parameters, and runs order and route operations for another form. An entry
 * function creates the window and fills its key fields. FormShow then reads the parameters and the
 * API number, and every later action relies on them. A button runs its operation through
 * ExecutaAcao, and a per-load action checks the load, validates the settings, signs in and then
 * runs the provider's table of steps. The steps share state through members: vErro flags a
 * failure, the report fields describe it, and Q_ParametrosIntegracao holds the resource in work.
 * Text is masked before it reaches the screen or the log table.
 */
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "monitoramento/ConsultasMonitoramento.h"
#include "monitoramento/Formularios.h"
#include "monitoramento/LeituraRavex.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/SqlMonitoramento.h"
#include "platform/app/Abort.h"
#include "platform/net/NetError.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::monitoramento {

// Points to the window while one is open. The entry functions fill it through ui::Create and free
// it through it, and the destructor sets it back to null.
TF_IntegracaoMonitoramentoViagens* F_IntegracaoMonitoramentoViagens = nullptr;

namespace {

// FormShow adds " - " and the provider's name to this text; with no provider for the layout the
// caption is left alone.
constexpr const char* kCaption = "Integração Monioramento de Viagem";
constexpr const char* kSemApi =
    "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
    "Comerciais, aba Sistema Monitoramento";
constexpr const char* kLoginNaoParametrizado = "Atenção, recurso login não parametrizado no Console de Integração";

// The sequences that the window's operations draw from; no other name reaches the database.
constexpr std::array kSequencias = {
    std::string_view("VORDA_MAT.SQ_INTEGRACAO_LOG"),
    std::string_view("VORDA_VEN.SQ_PEDIDO_INTEGRACAO"),
    std::string_view("VORDA_VEN.SQ_ROMANEIO"),
    std::string_view("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR"),
    std::string_view("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"),
    std::string_view("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"),
};

// Null, an empty string and a string of blanks all count as unset, so a setting saved as "   " is
// refused like a missing one.
bool Vazio(const db::Field& campo)
{
    return campo.IsNull() || text::Trim(campo.AsString()).empty();
}

// What the checks of an action look at: the layout, the load's monitoring status (as text) and
// the action, with the company's parameters.
struct SituacaoDaCarga {
    // Compared as text, character for character. ValidaParametrizacao puts "0" here when the
    // status query gives no row.
    std::string status;
    std::string acao;
    // A reference, not a copy: it reads whatever row Q_Parametros is on, so the data set has to
    // stay open while the rules run.
    const db::DataSet& parametros;

    bool Sem(const char* coluna) const { return Vazio(parametros.FieldByName(coluna)); }
    // Both have to match. Em("2", "Envia") is true for a load in status 2 only when the Envia
    // button was pressed.
    bool Em(const char* estado, const char* comAcao) const { return status == estado && acao == comAcao; }
};

// The providers a check applies to: those given, or every layout but theirs.
struct Layouts {
    // Unused slots stay null and are skipped by Inclui. Functions are stored instead of objects so
    // that the tables below can be constexpr. The match compares addresses, so a provider function
    // has to return the same object at each call.
    std::array<const Provedor& (*)(), 3> provedores{};
    bool exceto = false;

    bool Inclui(const Provedor* provedor) const
    {
        const bool listado = std::any_of(provedores.begin(), provedores.end(),
                                         [provedor](auto* fonte) { return fonte && &fonte() == provedor; });
        // The comparison flips the result when exceto is set. With {Ravex} and exceto false, only
        // Ravex is included. With exceto true, a listed provider gives true != true and is left
        // out, while an unlisted one is included, and so is a null provider.
        return listado != exceto;
    }
};

constexpr Layouts kSoPathFind{{PathFind}};
constexpr Layouts kSoTrafegus{{Trafegus}};
constexpr Layouts kSoRavex{{Ravex}};
// Covers the layouts without rows of their own in group 4, including a layout for which no
// provider is found.
constexpr Layouts kSemRegrasProprias{{PathFind, Trafegus, Ravex}, true};

// One refusal of the checks that precede a provider action. Within a group the first rule that
// applies is the group's refusal; every group is checked. An empty resource keeps the one
// reported before, an empty identifier is the load's number, and a rule without a message only
// fills the report fields (the layout is not refused).
struct RegraDeParametrizacao {
    // Rows of the same group have to stay next to each other in the table, because the loop in
    // ValidaParametrizacao remembers only the last group that refused.
    int grupo;
    Layouts layouts;
    // A lambda without captures, so it converts to a plain function pointer; anything a rule needs
    // has to come in through SituacaoDaCarga.
    bool (*recusa)(const SituacaoDaCarga&);
    std::string_view recurso;
    std::string_view identificador;
    std::string_view mensagem;
};

constexpr const char* kSemPgr =
    "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
    "Parâmetros Comerciais, aba Sistema Monitoramento";

// Order matters inside a group: missing settings come before status rules, so a Trafegus load
// without an API number is told about the API and not about its status. Group 4 is still checked
// after a refusal in groups 1 to 3, so one click can show two messages. For example, PathFind in
// status 0 with Resolve and no API number gets both the API line and the "não enviada" line.
constexpr RegraDeParametrizacao kRegrasDeParametrizacao[] = {
    {1, kSoPathFind, [](const SituacaoDaCarga& s) { return s.Sem("id_api_carga_pathfind"); }, "Parametrização",
     "API não encontrada", kSemApi},
    {1, kSoPathFind, [](const SituacaoDaCarga& s) { return s.status != "3" && s.acao == "Cancela"; },
     "Validação Romaneio ", "Viagem não liberada", "Atenção viagem não liberada!"},
    {2, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Sem("id_api_carga_trafegus"); }, "Parametrização",
     "API não encontrada", kSemApi},
    {2, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Sem("codigo_pgr_padrao"); }, "Parametrização",
     "Código PGR Padrão não encontrada", kSemPgr},
    {2, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Em("1", "Envia"); }, "Validação Romaneio Trafegus", "",
     "Atenção Viagem Agendada, utilize a opção resolve!"},
    {2, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Em("3", "Cancela"); }, "Validação Romaneio Trafegus", "",
     "Atenção, Viagem Cancelada"},
    {3, kSoRavex, [](const SituacaoDaCarga& s) { return s.Sem("id_api_ravex"); }, "Parametrização",
     "API não encontrada", kSemApi},
    {4, kSoPathFind, [](const SituacaoDaCarga& s) { return s.Em("0", "Resolve"); }, "Validação Romaneio Pathfind", "",
     "Atenção, viagem não enviada, utilize o botão Envia"},
    {4, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Em("0", "Resolve"); }, "Validação Romaneio Trafegus", "",
     "Atenção, viagem não enviada, utilize o botão Envia"},
    {4, kSemRegrasProprias, [](const SituacaoDaCarga& s) { return s.Em("0", "Resolve"); }, "", "",
     "Atenção, viagem não enviada, utilize o botão Envia"},
    {4, kSoPathFind, [](const SituacaoDaCarga& s) { return s.Em("3", "Envia") || s.Em("3", "Resolve"); },
     "Validação Romaneio Pathfind", "", "Viagem Liberada"},
    {4, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Em("3", "Envia") || s.Em("3", "Resolve"); },
     "Validação Romaneio Trafegus", "", "Atenção Viagem Cancelada"},
    {4, kSemRegrasProprias, [](const SituacaoDaCarga& s) { return s.Em("3", "Envia") || s.Em("3", "Resolve"); }, "", "",
     ""},
    {4, kSoPathFind, [](const SituacaoDaCarga& s) { return s.Em("2", "Envia"); }, "Validação Romaneio Pathfind", "",
     "Viagem em Liberação, utilize a opção Resolve"},
    {4, kSoTrafegus, [](const SituacaoDaCarga& s) { return s.Em("2", "Envia"); }, "Validação Romaneio Trafegus", "",
     "Atenção Viagem Enviada!"},
    {4, kSemRegrasProprias, [](const SituacaoDaCarga& s) { return s.Em("2", "Envia"); }, "", "", ""},
};

// A whole number of seconds, so that two instants written to the second compare as written.
long long EmSegundos(double dataHora)
{
    // Date-times are doubles counted in days, so 0.5 becomes 43200. Rounding is needed because a
    // second is not an exact fraction of a day, and two equal times could otherwise differ in the
    // last bits.
    return std::llround(dataHora * 86400.0);
}

}  // namespace

TF_IntegracaoMonitoramentoViagens::TF_IntegracaoMonitoramentoViagens(ui::Component* owner) : ui::Form(owner) {}

TF_IntegracaoMonitoramentoViagens::~TF_IntegracaoMonitoramentoViagens()
{
    // The test keeps a window that is not the current one from clearing the pointer of the one
    // that is.
    if (F_IntegracaoMonitoramentoViagens == this) F_IntegracaoMonitoramentoViagens = nullptr;
}

// Ties the names used by the form resource to the members and handlers. The member pointers are
// checked by the compiler but the strings are not, so a renamed component or event has to be
// changed both here and in the form.
void TF_IntegracaoMonitoramentoViagens::Publish(ui::Publisher& p)
{
    using T = TF_IntegracaoMonitoramentoViagens;
    p.Resource(Formulario("U_IntegracaoMonitoramentoViagens.form"));
    p.Field("pnlGeral", &T::pnlGeral);
    p.Field("pnlRomaneio", &T::pnlRomaneio);
    p.Field("pnlProgresso", &T::pnlProgresso);
    p.Field("pnlOperacoes", &T::pnlOperacoes);
    p.Field("gbProgresso", &T::gbProgresso);
    p.Field("memoRetorno", &T::memoRetorno);
    p.Field("mmRequest", &T::mmRequest);
    p.Field("dbRomaneio", &T::dbRomaneio);
    p.Field("dbCodTransportador", &T::dbCodTransportador);
    p.Field("dbTransportador", &T::dbTransportador);
    p.Field("dbPlaca", &T::dbPlaca);
    p.Field("btn_Envia", &T::btn_Envia);
    p.Field("btnCorrige", &T::btnCorrige);
    p.Field("btnCancela", &T::btnCancela);
    p.Field("btnEnviaCarga", &T::btnEnviaCarga);
    p.Field("btnProcessaRetorno", &T::btnProcessaRetorno);
    p.Field("btnCancelaRota", &T::btnCancelaRota);
    p.Field("btnEnviaPedidos", &T::btnEnviaPedidos);
    p.Field("btnApisulEnvia", &T::btnApisulEnvia);
    p.Field("btnApisulCancela", &T::btnApisulCancela);
    p.Field("btnApisulBusca", &T::btnApisulBusca);
    p.Field("Q_Parametros", &T::Q_Parametros);
    p.Field("Q_ParametrosIntegracao", &T::Q_ParametrosIntegracao);
    p.Field("Q_ValidaToken", &T::Q_ValidaToken);
    p.Field("Q_ValidaStatusRomaneio", &T::Q_ValidaStatusRomaneio);
    p.Field("Q_ValidaRotaIdRomaneio", &T::Q_ValidaRotaIdRomaneio);
    p.Field("Q_ValidaRotaMonitoramentoPOI", &T::Q_ValidaRotaMonitoramentoPOI);
    p.Field("Q_Romaneio", &T::Q_Romaneio);
    p.Field("Q_BuscaAjudanteRomaneio", &T::Q_BuscaAjudanteRomaneio);
    p.Field("Q_InserirViagemTrafegus", &T::Q_InserirViagemTrafegus);
    p.Field("Q_VeiculoTrafegus", &T::Q_VeiculoTrafegus);
    p.Field("Q_MotoristaTrafegus", &T::Q_MotoristaTrafegus);
    p.Field("Q_OrigemEmpresaTrafegus", &T::Q_OrigemEmpresaTrafegus);
    p.Field("Q_LocalEntregaTrafegus", &T::Q_LocalEntregaTrafegus);
    p.Field("Q_ConhecimentosTrafegus", &T::Q_ConhecimentosTrafegus);
    p.Field("Q_NFeConhecimentosTrafegus", &T::Q_NFeConhecimentosTrafegus);
    p.Field("Q_ClienteUltimaEntregaTrafegus", &T::Q_ClienteUltimaEntregaTrafegus);
    p.Field("Q_ConhecimentoUltimaEntregaTrafegus", &T::Q_ConhecimentoUltimaEntregaTrafegus);
    p.Field("Q_Pedido", &T::Q_Pedido);
    p.Field("Q_ValidaClienteRavex", &T::Q_ValidaClienteRavex);
    p.Field("Q_ItemPedido", &T::Q_ItemPedido);
    p.Field("Q_Peso", &T::Q_Peso);
    p.Field("Q_PedidoIntegracao", &T::Q_PedidoIntegracao);
    p.Field("Q_TipoVeiculo", &T::Q_TipoVeiculo);
    p.Field("Q_Veiculo", &T::Q_Veiculo);
    p.Field("Q_ViagemFaturada", &T::Q_ViagemFaturada);
    p.Field("Q_Entregas", &T::Q_Entregas);
    p.Field("Q_NotasFiscais", &T::Q_NotasFiscais);
    p.Field("Q_ItensNotasFiscais", &T::Q_ItensNotasFiscais);
    p.Field("Q_RomaneioApisul", &T::Q_RomaneioApisul);
    p.Field("Q_TipoOPeracaoApisul", &T::Q_TipoOPeracaoApisul);
    p.Field("Q_VeiculoApisul", &T::Q_VeiculoApisul);
    p.Field("Q_MotoristaApisul", &T::Q_MotoristaApisul);
    p.Field("Q_LocalEntregaApisul", &T::Q_LocalEntregaApisul);
    p.Field("DS_Romaneio", &T::DS_Romaneio);
    p.Handler("FormCreate", &T::FormCreate);
    p.Handler("FormShow", &T::FormShow);
    p.Handler("memoRetornoPropertiesChange", &T::memoRetornoPropertiesChange);
    p.Handler("btnEnviaPedidosClick", &T::btnEnviaPedidosClick);
    p.Handler("btnProcessaRetornoClick", &T::btnProcessaRetornoClick);
    p.Handler("btnEnviaCargaClick", &T::btnEnviaCargaClick);
    p.Handler("btnCancelaRotaClick", &T::btnCancelaRotaClick);
    p.Handler("btn_EnviaClick", &T::btn_EnviaClick);
    p.Handler("btnCorrigeClick", &T::btnCorrigeClick);
    p.Handler("btnCancelaClick", &T::btnCancelaClick);
    p.Handler("btnApisulEnviaClick", &T::btnApisulEnviaClick);
    p.Handler("btnApisulBuscaClick", &T::btnApisulBuscaClick);
    p.Handler("btnApisulCancelaClick", &T::btnApisulCancelaClick);
}

// Puts the SQL text into the query components, looked up by name from the two tables in consultas.
// This has to happen before the first sql::Reabre, since that call supplies only the parameters.
void TF_IntegracaoMonitoramentoViagens::FormCreate(ui::Component*)
{
    for (std::size_t i = 0; i < consultas::kTotalConsultasDaJanela; ++i) {
        const auto& consulta = consultas::kConsultasDaJanela[i];
        Find<ui::QueryComponent>(consulta.componente).SQL.SetText(consulta.sql);
    }
    for (std::size_t i = 0; i < consultas::kTotalConsultasApisul; ++i) {
        const auto& consulta = consultas::kConsultasApisul[i];
        Find<ui::QueryComponent>(consulta.componente).SQL.SetText(consulta.sql);
    }
    // The callback captures the window itself, so it must not run after the window is destroyed.
    // The operation name is copied into a string because it arrives as a view.
    HTTPRIO.OnBeforeExecute = [this](std::string_view operacao, std::string& pedido) {
        HTTPRIOBeforeExecute(std::string(operacao), pedido);
    };
}

// ---- Window (show, load header, queries, log lines)

std::string TF_IntegracaoMonitoramentoViagens::Layout() const
{
    // Before FormShow has opened the parameters, or when the company has no row, the layout is
    // empty. Callers of ProvedorAtual therefore test for null.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return {};
    return Texto(*Q_Parametros, "LAYOUT_INTEGRACAO");
}

const Provedor* TF_IntegracaoMonitoramentoViagens::ProvedorAtual() const
{
    return ProvedorDoLayout(Layout());
}

// The order is fixed: the parameters give the layout, the layout gives the provider, and the
// provider names the column that holds its API number. CarregaDadosRomaneio comes last because it
// asks for the provider too.
void TF_IntegracaoMonitoramentoViagens::FormShow(ui::Component*)
{
    sql::Reabre(*Q_Parametros, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)}});
    if (const Provedor* provedor = ProvedorAtual()) {
        const db::Field& api = Q_Parametros->FieldByName(std::string(provedor->colunaApi));
        // This is the number the button handlers pass on as AIdAPI. It is set only when a provider
        // is found; otherwise vIdApi keeps the value it had.
        vIdApi = frame_roteirizacao::Inteiro32(api.Value(), provedor->colunaApi);
        if (F_IntegracaoMonitoramentoViagens)
            F_IntegracaoMonitoramentoViagens->SetCaption(std::string(kCaption) + " - " + std::string(provedor->nome));
    }
    CarregaDadosRomaneio(vCodigoEmpresa, vSequencialRomaneio);
}

// Both arguments are unnamed and ignored; the query takes its keys from vCodigoEmpresa and
// vSequencialRomaneio, so those have to be set before the call.
void TF_IntegracaoMonitoramentoViagens::CarregaDadosRomaneio(double, double)
{
    sql::Reabre(*Q_Romaneio, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                              {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    const Provedor* provedor = ProvedorAtual();
    // Without a provider only the load header is opened, which is also the least that a provider
    // asks for.
    const DadosDaCarga dados = provedor ? provedor->dadosDaCarga : DadosDaCarga::Cabecalho;
    if (dados == DadosDaCarga::CabecalhoMotorista) {
        // For these providers the two carrier boxes show the driver's code and name, taken from
        // the same Q_Romaneio row.
        dbCodTransportador->SetDataField("codigo_motorista");
        dbTransportador->SetDataField("nome");
    }
    // The helper and trip queries below serve only the providers that send the crew and the trip;
    // for the others they are not opened here.
    if (dados != DadosDaCarga::CabecalhoTripulacaoViagem) return;
    sql::Reabre(*Q_BuscaAjudanteRomaneio, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                           {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    sql::Reabre(*Q_InserirViagemTrafegus, {{"SEQUENCIAL_ROMANEIO", db::Variant::Double(vSequencialRomaneio)},
                                           {"CODIGO_EMPRESA", db::Variant::Integer(vCodigoEmpresa)}});
}

// Opens the queries that one process needs. It does nothing for a provider without
// consultasDePedido, and a process name other than the two below opens nothing.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const std::string& vProcesso)
{
    if (const Provedor* provedor = ProvedorAtual(); !provedor || !provedor->consultasDePedido) return;
    if (vProcesso == "EnviaPedidoRavex") {
        sql::Reabre(*Q_Pedido, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                {"sequencial_pedido", db::Variant::Double(vSequencialPedido)}});
        // The customer query depends on the order row just opened, so the two cannot change
        // places. A missing customer code is passed on as null and not as 0, which would look up a
        // customer numbered 0.
        const db::Field& cliente = Q_Pedido->FieldByName("CODIGO_CLIENTE");
        sql::Reabre(
            *Q_ValidaClienteRavex,
            {{"codigo_cliente", cliente.IsNull() ? db::Variant::Null() : db::Variant::Double(cliente.AsFloat())}});
        vCodigoCliente = Q_ValidaClienteRavex->FieldByName("codigo_cliente").AsFloat();
        vSequencialTipoCliente = Q_ValidaClienteRavex->FieldByName("sequencial_tipo_cliente").AsFloat();
    } else if (vProcesso == "MonitoramentoRavex") {
        // The three queries take the same two keys, so each one shows the same load.
        for (ui::QueryComponent* consulta : {Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais})
            sql::Reabre(*consulta, {{"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)},
                                    {"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)}});
    }
}

void TF_IntegracaoMonitoramentoViagens::memoRetornoPropertiesChange(ui::Component*) {}

void TF_IntegracaoMonitoramentoViagens::exibirLog(const std::string& texto, ui::Color cor)
{
    // Masking happens here, so callers can pass raw replies. Any colour but black also sets the
    // last argument of AddColoredLine.
    memoRetorno->AddColoredLine(Mascara(texto), cor, cor != ui::colors::Black);
    // Lets the window repaint during a long operation. It also lets clicks through, which is why
    // ExecutaAcao checks Busy first.
    frame_roteirizacao::Application().ProcessMessages();
}

// The counterpart of exibirLog for a text box in another window: same masking and colouring, but
// it also moves the focus there and may open a dialog.
void TF_IntegracaoMonitoramentoViagens::ExibirLogExterno(ui::RichEdit& janela, const std::string& texto, ui::Color cor)
{
    janela.AddColoredLine(Mascara(texto), cor, cor != ui::colors::Black);
    if (janela.CanFocus()) janela.SetFocus();
    // The dialog appears only when the configured country code is exactly "5860" and there is text
    // to show; a null setting counts as another country. The line in the text box is written in
    // either case.
    const db::Variant pais = frame_roteirizacao::ConfigValor("CODIGO_PAIS_EMPRESA");
    if (!pais.IsNull() && pais.AsString() == "5860" && !texto.empty())
        ui::MessageDlg("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r" +
                           Mascara(texto),
                       ui::mtWarning, ui::mbOK);
    frame_roteirizacao::Application().ProcessMessages();
}

std::string TF_IntegracaoMonitoramentoViagens::Mascara(const std::string& texto) const
{
    // Two passes: first MaskSecretMembers, then the values collected in segredos_. A password or
    // token is covered by the second pass only once it has been added, so it has to be registered
    // before any text that may hold it is shown or stored.
    return segredos_.Apply(net::MaskSecretMembers(texto));
}

// ---- Handlers

void TF_IntegracaoMonitoramentoViagens::ExecutaAcao(const char* acao, const std::function<void()>& operacao,
                                                    Relato relato)
{
    // A click that arrives while an operation is pumping messages ends here, so two operations
    // never share the report fields.
    if (Busy()) return;
    // Lasts until the function ends, so the window stays busy while RelataFalha writes its report
    // too, and it is released even if that report throws.
    ui::BusyScope ocupada(*this, {btn_Envia, btnCorrige, btnCancela, btnEnviaCarga, btnProcessaRetorno, btnCancelaRota,
                                  btnEnviaPedidos, btnApisulEnvia, btnApisulCancela, btnApisulBusca});
    // ValidaParametrizacao compares this text with the action names in the rule table, so "Envia",
    // "Resolve" and "Cancela" have to be spelled the same in both places. The fields cleared next
    // would otherwise carry the last action's data into this one's failure report. vErro is not
    // cleared here: OperacaoCancela looks at what an earlier action left in it.
    actionButton = acao;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    textoDaFalha_.clear();
    try {
        operacao();
    } catch (const std::exception& e) {
        // Operations report by throwing, and this is where the exception stops: it becomes a line
        // on the screen and a row in the log.
        RelataFalha(Mascara(MotivoDaFalha(e)), relato);
    }
}

// Turns a failure into a line on the screen and a log row. Relato decides whether the user sees
// the exception's own text in black, or in red an advice chosen by the HTTP status.
void TF_IntegracaoMonitoramentoViagens::RelataFalha(const std::string& mensagem, Relato relato)
{
    if (relato == Relato::Mensagem) {
        vJsonRetorno = mensagem;
        exibirLog(vJsonRetorno, ui::colors::Black);
    } else {
        // A 404 points to a wrong address only for ComunicacaoDoRecurso. With Comunicacao the same
        // 404 matches none of the advices, so the exception's message is shown.
        const bool urlErrada = vStatusCode == 400 || (relato == Relato::ComunicacaoDoRecurso && vStatusCode == 404);
        if (urlErrada)
            vJsonRetorno = "Falha de Comunicação, verifique a URL no Cadastro de API";
        else if (vStatusCode == 403)
            vJsonRetorno = "Falha de Comunicação, verifique as regras de Acesso a Internet";
        else if (vStatusCode == 401)
            vJsonRetorno = "Acesso não Autorizado, verifique as Credenciais no Cadastro de API";
        else
            vJsonRetorno = text::EqualsIgnoringAsciiCase(mensagem, "Operation aborted") ? std::string() : mensagem;
        // The text is empty when the exception only says "Operation aborted". Autenticacao aborts
        // after its own red line is on the screen, so repeating the abort would tell the user
        // nothing.
        exibirLog(vJsonRetorno, ui::colors::Red);
    }
    // Read before GravaLog is called, because GravaLog reopens this same query for the resource it
    // logs and the name would be lost.
    const std::string emTrabalho = Q_ParametrosIntegracao->Active() && !Q_ParametrosIntegracao->IsEmpty()
                                       ? Texto(*Q_ParametrosIntegracao, "nome_recurso")
                                       : std::string();
    // Only ComunicacaoDoRecurso trusts the name set by the failing step; the other reports log
    // under the resource whose registration was opened last.
    const std::string recurso = relato == Relato::ComunicacaoDoRecurso ? vRecurso : emTrabalho;
    // A failure's row moves no resource's pointer: the route period and the token's start stay
    // where the last success put them, so that nothing is skipped or reused on a failure. It
    // is never logged as concluded, even when the last reply's status was a success.
    LogAdiado log{recurso,
                  0,
                  static_cast<double>(vIdApi),
                  StatusDaFalha(vStatusCode),
                  text::FloatToStr(vSequencialRomaneio),
                  vJsonEnvio,
                  textoDaFalha_.empty() ? vJsonRetorno : textoDaFalha_,
                  vIdentificador};
    // GravaLog gives false when no row was written. The second try is skipped when there is no
    // resource in work or when it has the name that has just failed, since the result would be the
    // same.
    if (GravaLog(log, false) || emTrabalho.empty() || recurso == emTrabalho) return;
    // The failure record names a resource the API does not register: the row goes under the
    // resource in work, so that no failure goes unlogged.
    log.recurso = emTrabalho;
    GravaLog(log, false);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaPedidosClick(ui::Component*)
{
    // The lambda reads vIdApi and Layout() when it runs, so the handler uses the settings loaded
    // by the last FormShow.
    ExecutaAcao(
        "Envia Pedido", [this] { OperacaoEnviaPedido(vIdApi, Layout()); }, Relato::Mensagem);
}

void TF_IntegracaoMonitoramentoViagens::btnProcessaRetornoClick(ui::Component*)
{
    ExecutaAcao(
        "Processa Retorno", [this] { OperacaoRoteirizadorRetorno(vIdApi, Layout()); }, Relato::Mensagem);
}

void TF_IntegracaoMonitoramentoViagens::btnEnviaCargaClick(ui::Component*)
{
    // Reports by status but keeps 404 out of the wrong-address advice, and logs a failure under
    // the resource in work.
    ExecutaAcao(
        "Envia Carga", [this] { OperacaoEnviaCarga(vIdApi, Layout()); }, Relato::Comunicacao);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaRotaClick(ui::Component*)
{
    ExecutaAcao(
        "Cancela Rota", [this] { OperacaoRoteirizadorCancelaRotas(vIdApi, Layout()); }, Relato::Mensagem);
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaClick(ui::Component*)
{
    // The one button whose failures are logged under vRecurso, the name left by the step that
    // failed, and for which a 404 also means a wrong address.
    ExecutaAcao(
        "Envia", [this] { OperacaoEnvia(vIdApi, Layout()); }, Relato::ComunicacaoDoRecurso);
}

void TF_IntegracaoMonitoramentoViagens::btnCorrigeClick(ui::Component*)
{
    ExecutaAcao(
        "Resolve", [this] { OperacaoResolve(vIdApi, Layout()); }, Relato::Mensagem);
}

void TF_IntegracaoMonitoramentoViagens::btnCancelaClick(ui::Component*)
{
    // Checked before the question, so that a click during another operation does not open a
    // confirmation that could lead nowhere. ExecutaAcao checks again after the answer.
    if (Busy()) return;
    // Closing the dialog counts as a no: anything but mrYes leaves the load as it is.
    if (ui::MessageDlg("Atenção! Confirma o cancelamento?!", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    ExecutaAcao(
        "Cancela", [this] { OperacaoCancela(vIdApi, Layout()); }, Relato::Mensagem);
}

// ---- Per-load actions

void TF_IntegracaoMonitoramentoViagens::RodaPassos(Acao acao)
{
    // Walks the provider's steps in table order. A step runs if its action, the load's status and
    // its own condition all fit; steps that do not fit are skipped without ending the run.
    const Provedor* provedor = ProvedorAtual();
    if (!provedor) return;
    // The state the checks read before the action; it is not read again between the steps.
    const std::string estado = Q_ValidaStatusRomaneio->Active() && !Q_ValidaStatusRomaneio->IsEmpty()
                                   ? Texto(*Q_ValidaStatusRomaneio, "status_monitoramento")
                                   : std::string("0");
    for (const PassoDeAcao& passo : provedor->passos) {
        if (passo.acao != acao) continue;
        // estados is a set of one-character statuses, and an empty set accepts any. With "02" a
        // load in status "2" passes and one in "1" does not. A status that is empty or longer than
        // one character, such as "10", fits no set; without the length test its first character
        // alone would be matched.
        if (!passo.estados.empty() && (estado.size() != 1 || passo.estados.find(estado[0]) == std::string_view::npos))
            continue;
        // Tested before each step, because an earlier step may set vErro and still return true.
        // Only sending stops on it; resolving and cancelling go on to the next step.
        if (acao == Acao::Envia && vErro) return;
        if (passo.condicao && !passo.condicao(*this)) continue;
        // Calls the step through a pointer to member, so a provider adds or reorders steps in its
        // table without a change here. Each step gets the resource name it has to look up.
        const bool seguiu = (this->*passo.operacao)(vIdApi, std::string(passo.recurso));
        // A false result ends the action, except for a step marked resultadoIgnorado, whose
        // failure does not hold back the ones after it.
        if (!seguiu && !passo.resultadoIgnorado) return;
    }
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoEnvia(double AIdAPI, const std::string& AIntegracao)
{
    // Sending starts with a clean flag, so a failure of an earlier click does not block it. The
    // returned string is empty on each path; the outcome is in vErro, the report fields and the
    // window's lines.
    vErro = false;
    if (!CargaAindaExiste()) return {};
    const Provedor* provedor = ProvedorDoLayout(AIntegracao);
    // A layout without a known provider is still validated and signs in with "Authenticate", so
    // its missing settings are reported to the user.
    const bool valida = !provedor || provedor->validaAntesDaAcao;
    const std::string login(provedor ? provedor->recursoDeLogin : "Authenticate");
    if (valida && !ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!vErro && !Autenticacao(AIdAPI, login)) return {};
    if (vErro) return {};
    // Shown only after validation and sign-in have passed, just before the first step runs.
    if (provedor && !provedor->linhaDeEnvio.empty()) exibirLog(std::string(provedor->linhaDeEnvio), ui::colors::Black);
    RodaPassos(Acao::Envia);
    return {};
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoResolve(double AIdAPI, const std::string& AIntegracao)
{
    // Comes first because it opens the status query that RodaPassos reads, which matters for
    // providers that skip the validation.
    if (!CargaAindaExiste()) return {};
    const Provedor* provedor = ProvedorDoLayout(AIntegracao);
    const bool valida = !provedor || provedor->validaAntesDaAcao;
    const std::string login(provedor ? provedor->recursoDeLogin : "Authenticate");
    if (valida && !ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    if (!Autenticacao(AIdAPI, login)) return {};
    RodaPassos(Acao::Resolve);
    return {};
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoCancela(double AIdAPI, const std::string& AIntegracao)
{
    if (!CargaAindaExiste()) return {};
    const Provedor* provedor = ProvedorDoLayout(AIntegracao);
    const bool valida = !provedor || provedor->validaAntesDaAcao;
    const std::string login(provedor ? provedor->recursoDeLogin : "Authenticate");
    // Returning here leaves the refusal on the screen and sends nothing to the provider. The
    // status rule for PathFind, for one, refuses a cancellation unless the load is in status 3.
    if (valida && !ValidaParametrizacao(AIdAPI, AIntegracao)) return {};
    // After a flagged failure of an earlier action the sign-in is skipped: the client keeps the
    // authenticator it has.
    if (!vErro && !Autenticacao(AIdAPI, login)) return {};
    RodaPassos(Acao::Cancela);
    return {};
}

// ---- Provider settings and sign-in

void TF_IntegracaoMonitoramentoViagens::FalhaDeValidacao(const std::string& recurso, const std::string& identificador,
                                                         const std::string& mensagem)
{
    // 999 marks a refusal decided here and not by a server's reply. The function fills the report
    // fields, shows the red line and sets vErro, but writes no log row and does not throw, so the
    // caller has to stop the action itself.
    vStatusCode = 999;
    vJsonEnvio.clear();
    vRecurso = recurso;
    vIdentificador = identificador;
    exibirLog(mensagem, ui::colors::Red);
    vErro = true;
}

// Another user may have removed the load since the window read it (its route undone): then no
// action goes for it, as its status and orders would say nothing of it.
bool TF_IntegracaoMonitoramentoViagens::CargaAindaExiste()
{
    // The query is run anew at each action and not taken from when the window opened, since it is
    // the current row that counts.
    sql::Reabre(*Q_ValidaStatusRomaneio, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                          {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    if (!Q_ValidaStatusRomaneio->IsEmpty()) return true;
    const std::string romaneio = text::FloatToStr(vSequencialRomaneio);
    FalhaDeValidacao("Validação Romaneio", romaneio,
                     "Atenção, romaneio " + romaneio +
                         " não encontrado: outro usuário o excluiu depois que esta janela foi aberta (uma rota "
                         "desfeita, por exemplo). Feche a janela e consulte as cargas de novo.");
    return false;
}

bool TF_IntegracaoMonitoramentoViagens::ValidaParametrizacao(double, const std::string& AIntegracao)
{
    // Runs the table of rules and then, for providers that need it, two checks on the load's
    // orders. It returns false if at least one check refused.
    bool resultado = true;
    const std::string romaneio = text::FloatToStr(vSequencialRomaneio);
    // Notes the refusal and lets the checks go on, so the user sees more than one problem at once.
    // The report fields then describe the last refusal shown.
    auto falha = [&](const std::string& recurso, const std::string& identificador, const std::string& mensagem) {
        FalhaDeValidacao(recurso, identificador, mensagem);
        resultado = false;
    };
    sql::Reabre(*Q_ValidaStatusRomaneio, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                          {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    const Provedor* provedor = ProvedorDoLayout(AIntegracao);
    // The text "0" stands for a load without a status row, the same default that RodaPassos uses,
    // so the rules and the steps agree on the load's state.
    const SituacaoDaCarga situacao{
        Q_ValidaStatusRomaneio->IsEmpty() ? "0" : Texto(*Q_ValidaStatusRomaneio, "status_monitoramento"), actionButton,
        *Q_Parametros};
    // No group in the table has the number -1, so the first rule is not skipped.
    int grupoRecusado = -1;
    for (const auto& regra : kRegrasDeParametrizacao) {
        // Skips the rest of a group that has already refused. For Trafegus with neither API number
        // nor PGR code, the first row of group 2 shows its message, the other rows of group 2 are
        // passed over, and group 4 is tried as usual.
        if (regra.grupo == grupoRecusado || !regra.layouts.Inclui(provedor) || !regra.recusa(situacao)) continue;
        // Set for rules without a message too, so these also end their group.
        grupoRecusado = regra.grupo;
        const std::string recurso = regra.recurso.empty() ? vRecurso : std::string(regra.recurso);
        const std::string identificador = regra.identificador.empty() ? romaneio : std::string(regra.identificador);
        if (!regra.mensagem.empty()) {
            falha(recurso, identificador, std::string(regra.mensagem));
            continue;
        }
        // This layout is not refused here; only the report fields name the state.
        vStatusCode = 999;
        vRecurso = recurso;
        vIdentificador = identificador;
    }
    // Providers that do not need a route on each order are done here, with whatever the table
    // decided.
    if (!provedor || !provedor->exigeRotaDosPedidos) return resultado;
    sql::Reabre(*Q_ValidaRotaIdRomaneio, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                          {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    // Here a row means trouble: the query lists orders without a monitoring id. Only the first one
    // is named, so the next shows up once that one has been corrected and the action is repeated.
    if (!Q_ValidaRotaIdRomaneio->IsEmpty())
        falha("Validação Romaneio", "Pedido sem id de monitoramento",
              "Atenção, pedido " + Texto(*Q_ValidaRotaIdRomaneio, "sequencial_pedido") +
                  " não possui id de monitoramento informado ");
    // Once something has been refused, the second order check is not run. That check reads the
    // other way round: having no row is the failure.
    if (!resultado) return false;
    sql::Reabre(*Q_ValidaRotaMonitoramentoPOI, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                                {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    // No order of the load has a point of interest, so none can be named: the message names the load.
    if (Q_ValidaRotaMonitoramentoPOI->IsEmpty())
        falha("Validação Romaneio", "Pedido sem poi de monitoramento",
              "Atenção, pedido " + romaneio + " não possui poi de monitoramento informado ");
    return resultado;
}

// Makes the given resource of the given API the one in work: later code reads its address and
// credentials from this query until the next call. Its password and token are added to the secrets
// at once, so text shown or logged from then on is masked.
void TF_IntegracaoMonitoramentoViagens::ReabreParametrosIntegracao(double AIdAPI, const std::string& ARecurso)
{
    sql::Reabre(*Q_ParametrosIntegracao,
                {{"nome_recurso", db::Variant::String(ARecurso)}, {"id_integracao_api", db::Variant::Double(AIdAPI)}});
    if (!Q_ParametrosIntegracao->IsEmpty()) {
        segredos_.Add(Texto(*Q_ParametrosIntegracao, "senha"));
        segredos_.Add(Texto(*Q_ParametrosIntegracao, "token"));
    }
}

// The registration checks of a call: credentials and the resource's name. False, with the report
// fields and the red line, when the call cannot be made.
bool TF_IntegracaoMonitoramentoViagens::FalhaDeRegistro(const std::string& recurso, double AIdAPI,
                                                        const std::string& ARecurso, bool levanta)
{
    // The result is true when a problem was found and reported, and false when the call may go
    // ahead. It judges the row opened by the last ReabreParametrosIntegracao, so that call has to
    // come first.
    const bool semLinha = Q_ParametrosIntegracao->IsEmpty();
    // The row is tested first, so the two fields are read only when there is one to read them
    // from.
    if (semLinha || Vazio(Q_ParametrosIntegracao->FieldByName("usuario")) ||
        Vazio(Q_ParametrosIntegracao->FieldByName("senha"))) {
        vStatusCode = 999;
        vRecurso = recurso;
        vJsonEnvio.clear();
        vIdentificador = "Autenticação Pendente";
        exibirLog(kLoginNaoParametrizado, ui::colors::Red);
        return true;
    }
    // Only the requested name is put in upper case, so the name read from the registration has to
    // be in upper case already: "obterRotas" matches "OBTERROTAS" and nothing else.
    if (Texto(*Q_ParametrosIntegracao, "nome_recurso") != text::AsciiUpper(ARecurso)) {
        vStatusCode = 999;
        vRecurso = recurso;
        vJsonEnvio.clear();
        vIdentificador = "Recurso Pendente";
        const std::string mensagem = "Atenção, recurso " + ARecurso + " não parametrizado na API " +
                                     text::FloatToStr(AIdAPI) + ", verifique no console de Integração.";
        // The report fields are filled before the throw, so RelataFalha finds them when the
        // exception reaches ExecutaAcao. In that case the line is shown there and not here.
        if (levanta) throw std::runtime_error(mensagem);
        exibirLog(mensagem, ui::colors::Red);
        return true;
    }
    return false;
}

bool TF_IntegracaoMonitoramentoViagens::Autenticacao(double AIdAPI, const std::string& ARecurso)
{
    exibirLog("Executando Autenticação", ui::colors::Black);
    ReabreParametrosIntegracao(AIdAPI, ARecurso);
    if (FalhaDeRegistro("Authenticate", AIdAPI, ARecurso)) vErro = true;
    // Aborting, not returning false, leaves the whole action at once, so no step can run without a
    // sign-in.
    if (vErro) app::Abort();
    const Provedor* provedor = ProvedorAtual();
    // A layout without a provider, or one that needs no sign-in, passes with the client's
    // authenticator untouched.
    const Acesso acesso = provedor ? provedor->acesso : Acesso::Nenhum;
    if (acesso == Acesso::Basica) {
        // Credentials come from the login resource's row, opened above, and are sent with each
        // request; nothing is asked of the server now.
        restClient.SetAuthenticator(std::make_shared<net::BasicAuthenticator>(Texto(*Q_ParametrosIntegracao, "usuario"),
                                                                              Texto(*Q_ParametrosIntegracao, "senha")));
        return true;
    }
    if (acesso != Acesso::TokenBearer) return true;

    bool resultado = true;
    sql::Reabre(*Q_ValidaToken,
                {{"nome_recurso", db::Variant::String(ARecurso)}, {"id_integracao_api", db::Variant::Double(AIdAPI)}});
    const std::string guardado = Q_ValidaToken->IsEmpty() ? std::string() : Texto(*Q_ValidaToken, "token");
    // A token without a start time counts as expired: a new one is asked for.
    const auto validade = Q_ValidaToken->IsEmpty() ? std::nullopt : LeDataHora(Texto(*Q_ValidaToken, "validade_token"));
    // The token is good up to and including its last second. With an expiry of 10:00:00 it is
    // still used at 10:00:00, and at 10:00:01 a new one is requested.
    if (!guardado.empty() && validade && EmSegundos(text::Now()) <= EmSegundos(*validade))
        accessToken = guardado;
    else
        resultado = SolicitaToken(*provedor, AIdAPI, ARecurso);
    // Registered before the client starts to use it, so a reply or error that repeats the token is
    // masked.
    segredos_.Add(accessToken);
    restClient.SetAuthenticator(std::make_shared<net::BearerAuthenticator>(accessToken, "Bearer"));
    return resultado;
}

// Asks the login resource for a token. Only a 2xx reply carrying the token counts: the token is
// then stored and the login resource stamped, so that it is reused for the next 120 minutes; a
// failure stores nothing and stamps nothing, so that no stale token lives on.
bool TF_IntegracaoMonitoramentoViagens::SolicitaToken(const Provedor& provedor, double AIdAPI,
                                                      const std::string& ARecurso)
{
    // The client is shared by the calls, so the settings of the previous one are dropped before
    // the sign-in's own timeout and address go in.
    restClient.Reset();
    // The token request proves itself by its own body: a token of an earlier sign-in stays off it.
    restClient.SetAuthenticator(nullptr);
    restClient.SetTimeout(tempoLimite);
    restClient.SetBaseUrl(Texto(*Q_ParametrosIntegracao, "recurso"));
    net::RestRequest pedido(net::Method::Post);
    // This is the text that goes to the log. For the form request it stays "{}", so the user name
    // and password sent as parameters do not enter the log row.
    std::string envio = "{}";
    if (provedor.pedidoDeToken == PedidoDeToken::Formulario) {
        pedido.AddParameter("password", Texto(*Q_ParametrosIntegracao, "senha"), net::ParameterKind::Form, true);
        pedido.AddParameter("username", Texto(*Q_ParametrosIntegracao, "usuario"), net::ParameterKind::Form);
        pedido.AddParameter("grant_type", "password", net::ParameterKind::Form);
    } else {
        net::Json corpo = net::Json::object();
        corpo["operationCode"] = Texto(*Q_ParametrosIntegracao, "operador");
        corpo["userCode"] = Texto(*Q_ParametrosIntegracao, "usuario");
        corpo["uuid"] = Texto(*Q_ParametrosIntegracao, "senha");
        // The same text is sent and logged. It holds the password, which Mascara hides later
        // because ReabreParametrosIntegracao has registered it.
        envio = corpo.dump();
        pedido.SetBody(envio, "application/json");
    }
    // Declared outside the try so that the failure path below can report whatever part of the
    // reply was received.
    Resposta resposta;
    try {
        const net::RestResponse r = restClient.Execute(pedido);
        // Kept before the token is read: if the reply holds none, the status and text are still
        // there for the error line.
        resposta = {r.status, r.content};
        const auto lido = LeToken(r.status, r.content, provedor.membroDoToken);
        if (!lido) throw std::runtime_error("the sign-in gave no token");
        accessToken = *lido;
        // Has to come before the log call, since the reply being logged contains this very token.
        segredos_.Add(accessToken);
        // Saved for the whole API, by id_integracao_api. If saving or logging fails, the general
        // handler below catches it and the sign-in counts as failed.
        sql::Executa(consultas::kGravaToken,
                     {{"token", db::Variant::String(accessToken)},
                      {"id_integracao_api",
                       db::Variant::Double(Q_ParametrosIntegracao->FieldByName("id_integracao_api").AsFloat())}});
        GravarLogIntegracao(ARecurso, 0, AIdAPI, resposta.status, text::FloatToStr(vSequencialRomaneio), envio,
                            resposta.texto, "Atualização Token");
        return true;
    } catch (const net::HttpStatusError& e) {
        // A refusal by the server still has a status and a body, and both are kept, so RelataFalha
        // can give its advice for a 401 or 403.
        resposta = {e.Status(), e.Body()};
    } catch (const net::NetError& e) {
        // No reply came: the line says why, so that a wrong address and a wrong password differ.
        resposta.texto = MotivoDaFalhaDeRede(e);
    } catch (const std::exception&) {}
    // Gives the error line something to say when the server sent a status but no text: an empty
    // 503 reply shows as "HTTP 503".
    if (resposta.texto.empty() && resposta.status != 0) resposta.texto = "HTTP " + std::to_string(resposta.status);
    // The real status goes to the report fields, while the log row below is written with 999. It
    // is 0 when no reply came.
    vStatusCode = resposta.status;
    vRecurso = "Authenticate";
    vJsonEnvio = Mascara(envio);
    vIdentificador = "Validação Token Pendente";
    exibirLog("Erro ao executar " + resposta.texto, ui::colors::Red);
    vErro = true;
    // Written straight through GravaLog, so the row is not queued even when log rows are being
    // deferred, and the resource's pointer stays where it was.
    GravaLog({ARecurso, 0, AIdAPI, 999, text::FloatToStr(vSequencialRomaneio), envio, resposta.texto,
              "Atualização Token Falha"},
             false);
    return false;
}

// ---- Integration log

void TF_IntegracaoMonitoramentoViagens::GravarLogIntegracao(const std::string& ARecurso, int AOperacao, double AIdAPI,
                                                            int AStatus, const std::string& AChave,
                                                            const std::string& AJsonEnvio,
                                                            const std::string& AJsonRetorno,
                                                            const std::string& AIdentificador)
{
    // While logsAdiados_ points to a list, rows wait there and nothing touches the database, so
    // Q_ParametrosIntegracao keeps its row as well. Otherwise the row is written at once and the
    // resource's pointer moves, except for "obterRotas", whose pointer is left alone. That name is
    // compared with its exact case.
    LogAdiado log{ARecurso, AOperacao, AIdAPI, AStatus, AChave, AJsonEnvio, AJsonRetorno, AIdentificador};
    if (logsAdiados_)
        logsAdiados_->push_back(std::move(log));
    else
        GravaLog(log, ARecurso != "obterRotas");
}

bool TF_IntegracaoMonitoramentoViagens::GravaLog(const LogAdiado& log, bool carimba)
{
    // Changes the resource in work, so a caller that still needs the previous row has to read it
    // first. If the API does not register the resource, nothing is written and the result is
    // false.
    ReabreParametrosIntegracao(log.idApi, log.recurso);
    if (Q_ParametrosIntegracao->IsEmpty()) return false;
    const double recurso = Q_ParametrosIntegracao->FieldByName("id_integracao_recurso").AsFloat();
    // Taken once, so the log row and the resource's pointer carry the same time.
    const std::string agora = TextoDataHora(text::Now());
    // Masked before it is cut. The other way round, a secret split by the cut would no longer
    // match its registered value and its first part would be stored.
    const std::string retorno = CortaParaColuna(Mascara(log.retorno));
    const Provedor* provedor = ProvedorAtual();
    // Some providers give a message of their own in vMsgRetorno; for the others this column
    // repeats the reply.
    const std::string mensagem = provedor && provedor->mensagemPropriaNoLog ? Mascara(vMsgRetorno) : retorno;
    sql::Executa(consultas::kInsereLog,
                 {{"id_integracao_log", db::Variant::Double(Sequence("vorda_mat.sq_integracao_log"))},
                  {"id_integracao_recurso", db::Variant::Double(recurso)},
                  {"timestamp_log", db::Variant::String(agora)},
                  {"identificador", db::Variant::String(IdentificadorDoLog(log.identificador, log.operacao))},
                  {"chave", db::Variant::String(log.chave)},
                  {"situacao", db::Variant::String(SituacaoDoStatus(log.status))},
                  {"json_envio", db::Variant::String(Mascara(log.envio))},
                  {"json_retorno", db::Variant::String(retorno)},
                  {"mensagem_retorno", db::Variant::String(mensagem)},
                  {"resolve_integracao", db::Variant::Integer(ResolveIntegracao(log.status))}});
    // Runs after the insert, so the pointer moves only when the row that explains it has been
    // written.
    if (carimba)
        sql::Executa(consultas::kCarimbaRecurso, {{"ponteiro_integracao", db::Variant::String(agora)},
                                                  {"id_integracao_recurso", db::Variant::Double(recurso)}});
    return true;
}

double TF_IntegracaoMonitoramentoViagens::Sequence(const std::string& ANome_Sequence)
{
    const std::string nome(text::Trim(ANome_Sequence));
    // Blanks at the ends and letter case do not matter: " vorda_mat.sq_integracao_log " matches
    // the list. The fixed list is needed because a sequence name cannot be a bind parameter and
    // has to be joined to the SQL text below.
    const std::string maiusculo = text::AsciiUpper(nome);
    const std::string falha = "Sequence " + nome + " não existe!";
    if (std::find(kSequencias.begin(), kSequencias.end(), maiusculo) == kSequencias.end())
        throw std::runtime_error(falha);
    try {
        db::Query query(frame_roteirizacao::SessaoPadrao(), "Data_Base");
        // NEXTVAL uses up a number at each call, even if the row it was meant for is never saved,
        // so gaps in the numbering are normal.
        query.SQL.Add("SELECT " + maiusculo + ".NEXTVAL SEQUENCIAL FROM DUAL");
        query.Open();
        return query.FieldByName("SEQUENCIAL").AsFloat();
    } catch (const std::exception&) {
        // A query that fails gives the same message as a name outside the list; the database's own
        // error text is not passed on.
        throw std::runtime_error(falha);
    }
}

// ---- The route form's way in

void ExecutaAcaoMonitoramento(ui::Component* owner, const ContextoDaAcao& contexto,
                              const std::function<void(TF_IntegracaoMonitoramentoViagens&)>& acao)
{
    // Runs one operation for an order and leaves its output on the screen. The window is first
    // shown without blocking, so lines appear while acao works, and is then shown again as a modal
    // window so that the user can read them before closing it.
    ui::Create<TF_IntegracaoMonitoramentoViagens>(owner, &F_IntegracaoMonitoramentoViagens);
    try {
        TF_IntegracaoMonitoramentoViagens& janela = *F_IntegracaoMonitoramentoViagens;
        // The keys go in before Show, because FormShow reads the company's parameters with them
        // and acao needs the API number found there.
        janela.vCodigoEmpresa = contexto.empresa;
        janela.vSequencialPedido = contexto.pedido;
        janela.vFretePadrao = contexto.fretePadrao;
        // The load header and the buttons for a load are hidden, since this way in sets an order
        // and no load.
        janela.pnlRomaneio->SetVisible(false);
        janela.pnlOperacoes->SetVisible(false);
        janela.Show();
        acao(janela);
        janela.Hide();
        janela.ShowModal();
    } catch (...) {
        // The window is freed on any exception, and the exception goes on to the caller. Without
        // this the global pointer would keep a window that nobody closes.
        ui::FreeAndNil(F_IntegracaoMonitoramentoViagens);
        throw;
    }
    ui::FreeAndNil(F_IntegracaoMonitoramentoViagens);
}

// The way in for a load: the header and the buttons are visible, and the user starts each action
// from them. The call returns when the window is closed.
void MonitoraCarga(ui::Component* owner, int empresa, double romaneio)
{
    ui::Create<TF_IntegracaoMonitoramentoViagens>(owner, &F_IntegracaoMonitoramentoViagens);
    try {
        TF_IntegracaoMonitoramentoViagens& janela = *F_IntegracaoMonitoramentoViagens;
        // Both keys have to be set before ShowModal, since the load header is read with them when
        // the window appears.
        janela.vCodigoEmpresa = empresa;
        janela.vSequencialRomaneio = romaneio;
        janela.pnlRomaneio->SetVisible(true);
        janela.pnlOperacoes->SetVisible(true);
        janela.ShowModal();
    } catch (...) {
        ui::FreeAndNil(F_IntegracaoMonitoramentoViagens);
        throw;
    }
    // Frees the window on the normal path; the next call creates a new one, so no state of this
    // load carries over.
    ui::FreeAndNil(F_IntegracaoMonitoramentoViagens);
}

}  // namespace vorda::monitoramento
