#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/ui/Types.h"

namespace vorda::monitoramento {

class TF_IntegracaoMonitoramentoViagens;

// One Ravex call of the route-planning operations, as the resource-call frame runs it: the texts
// of its lines and log rows, its address and body, and what it stores of the reply. The frame
// (TF_IntegracaoMonitoramentoViagens::ChamaRavex) is written once; each call is a row.
struct ChamadaRavex {
    using Janela = TF_IntegracaoMonitoramentoViagens;
    // A text of the call, from the window's state and the reply text (empty before the reply).
    using Texto = std::function<std::string(Janela&, const std::string& resposta)>;
    using Valor = std::function<net::Json(Janela&)>;

    std::string relatorio;  // report name of a failure (vRecurso)
    Texto progresso;        // black line before the call
    net::Method metodo = net::Method::Post;
    std::vector<std::pair<std::string, Texto>> marcadores;  // placeholder of the address and its value
    Texto sufixo;                                           // value appended to the address, when any
    std::vector<std::pair<std::string, Valor>> corpo;       // body members, in their order
    // Stores the id that a successful reply returns (given that reply text).
    std::function<void(Janela&, const std::string& resposta)> grava;
    Texto linhaSucesso;   // green line; none when empty
    Texto identificador;  // log identifier of a success
    Texto chave;          // log key of a success
    int operacao = 0;
    std::string pendente;  // identifier of a failure
    std::string falha;     // red line of a failure, before the reply
    std::string cauda = ", verifique no console de integração";
    bool abortaNaFalha = true;
    // A failed request (no connection, a server error) is not reported by the call: it goes on to
    // the handler, with the reply's status in vStatusCode for the handler's log row.
    bool falhaSegueAoChamador = false;
    // A reply that is not a success but means "not there": its handler runs and the call returns
    // True, nothing stored or logged.
    std::function<void(Janela&)> naoEncontrado;
    // Look-ups: they run only while no failure is flagged, and a failed registration check flags
    // one instead of aborting; the progress line comes after the checks.
    bool consulta = false;
    bool progressoAposVerificacao = false;
    // Runs after the stored id and the green line; False ends the call with False, no log row.
    std::function<bool(Janela&, double idApi)> antesDoLog;
};

// The rows of the calls, by the name the window's routines use.
const ChamadaRavex& Chamada(const std::string& nome);

// Decimal text whose first comma is turned into a point, as Ravex reads numbers.
std::string ComPonto(std::string texto);

}  // namespace vorda::monitoramento
