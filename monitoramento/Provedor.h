#pragma once
#include <span>
#include <string>
#include <string_view>

namespace vorda::monitoramento {

class TabelaDeChamadas;
class TF_IntegracaoMonitoramentoViagens;

// The per-load actions of the window's operations panel.
enum class Acao {
    Envia,
    Resolve,
    Cancela,
};

// One provider operation of an action: it runs at the load states listed (any when empty), when
// its condition holds; a False ends the action unless the action ignores its result. The load's
// state is the one the checks before the action read.
struct PassoDeAcao {
    using Operacao = bool (TF_IntegracaoMonitoramentoViagens::*)(double AIdAPI, const std::string& ARecurso);
    Acao acao = Acao::Envia;
    std::string_view estados{};
    Operacao operacao = nullptr;
    std::string_view recurso{};
    bool resultadoIgnorado = false;
    bool (*condicao)(const TF_IntegracaoMonitoramentoViagens&) = nullptr;
};

// How a provider's requests prove who sends them.
enum class Acesso {
    Nenhum,
    Basica,       // user and password on every request (the client's basic authenticator)
    TokenBearer,  // a token asked of the login resource, reused while it is valid
};

// How a token is asked for: an OAuth2 password grant (a form) or a JSON login body.
enum class PedidoDeToken {
    Formulario,
    Json,
};

enum class Transporte {
    Rest,  // net::RestClient
    Soap,  // soap::HttpRio
};

// What of the load the window opens with its header.
enum class DadosDaCarga {
    Cabecalho,                  // the load header only
    CabecalhoMotorista,         // the header, its driver labels bound to the driver's code
    CabecalhoTripulacaoViagem,  // the header, the crew and the trip header
};

// A monitoring provider, found once from the company's monitoring layout letter: everything the
// window does differently by provider is read from here, never from the letter.
struct Provedor {
    std::string_view letra{};      // layout_integracao of the company's parameters
    std::string_view nome{};       // suffix of the window's caption
    std::string_view colunaApi{};  // the parameters' column naming the provider's API
    Transporte transporte = Transporte::Rest;
    Acesso acesso = Acesso::Nenhum;
    PedidoDeToken pedidoDeToken = PedidoDeToken::Json;
    std::string_view membroDoToken{};  // the sign-in reply's member holding the token
    DadosDaCarga dadosDaCarga = DadosDaCarga::Cabecalho;
    // The order dispatch's and the invoiced trip's queries belong to the route-planning provider.
    bool consultasDePedido = false;
    // The load's orders must carry route ids and points of interest before an action.
    bool exigeRotaDosPedidos = false;
    // The log row keeps the operation's own message (vMsgRetorno) instead of the reply text.
    bool mensagemPropriaNoLog = false;
    // The provider's calls, by the name the window's routines use.
    const TabelaDeChamadas& (*chamadas)() = nullptr;
    // The login resource, and whether the parameter and load checks come before an action.
    std::string_view recursoDeLogin = "Authenticate";
    bool validaAntesDaAcao = true;
    // The black line that opens a send, when any.
    std::string_view linhaDeEnvio{};
    // The operations of each action, in their order.
    std::span<const PassoDeAcao> passos{};
    // A header every per-load request carries, and the setting that holds its value.
    std::string_view cabecalhoDoAplicativo{};
    std::string_view configuracaoDoAplicativo{};
};

const Provedor& PathFind();
const Provedor& Trafegus();
const Provedor& Ravex();
const Provedor& ApisulLog();

// The provider of a layout letter; nothing for a letter that names none.
const Provedor* ProvedorDoLayout(std::string_view letra);

}  // namespace vorda::monitoramento
