#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "monitoramento/LeituraPorCarga.h"
#include "platform/db/Variant.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Json.h"
#include "platform/ui/Types.h"

namespace vorda::ui {
class QueryComponent;
}

namespace vorda::monitoramento {

class TF_IntegracaoMonitoramentoViagens;

// A host column that keeps a provider's id of a row: its table, the column and the key column.
// The names come from these fixed rows only; the id and the key are bound values.
struct ColunaDeId {
    std::string_view tabela;
    std::string_view coluna;
    std::string_view chave;
};

// Writes `id` into the column of the row whose key is `chave`, as a statement of its own.
void GravaId(const ColunaDeId& destino, const db::Variant& id, const db::Variant& chave);

// Where a per-load call's failure goes: on to the handler as it came, to the handler as the
// silent abort, or back to the action as False with nothing reaching the handler.
enum class AoFalhar {
    Levanta,
    Aborta,
    Retorna,
};

// One provider call, as the resource-call frame runs it: the texts of its lines and log rows, its
// address and body, and what it stores of the reply. The frame
// (TF_IntegracaoMonitoramentoViagens::Chama) is written once; each call is a row.
struct Chamada {
    using Janela = TF_IntegracaoMonitoramentoViagens;
    // A text of the call, from the window's state and the reply text (empty before the reply).
    using Texto = std::function<std::string(Janela&, const std::string& resposta)>;
    using Valor = std::function<net::Json(Janela&)>;
    // Stores what a successful reply returns (given that reply text).
    using Gravacao = std::function<void(Janela&, const std::string& resposta)>;

    std::string relatorio{};  // report name of a failure (vRecurso)
    Texto progresso{};        // black line before the call
    net::Method metodo = net::Method::Post;
    std::vector<std::pair<std::string, Texto>> marcadores{};  // placeholder of the address and its value
    Texto sufixo{};                                           // value appended to the address, when any
    std::vector<std::pair<std::string, Valor>> corpo{};       // body members, in their order
    Gravacao grava{};
    Texto linhaSucesso{};   // green line; none when empty
    Texto identificador{};  // log identifier of a success
    Texto chave{};          // log key of a success
    int operacao = 0;
    std::string pendente{};   // identifier of a failure
    Texto pendenteDaCarga{};  // identifier of a failure that names the load's data (before `pendente`)
    std::string falha{};      // red line of a failure, before the reply
    std::string cauda = ", verifique no console de integração";
    bool abortaNaFalha = true;
    // A failed request (no connection, a server error) is not reported by the call: it goes on to
    // the handler, with the reply's status in vStatusCode for the handler's log row.
    bool falhaSegueAoChamador = false;
    // A reply that is not a success but means "not there": its handler runs and the call returns
    // True, nothing stored or logged.
    std::function<void(Janela&)> naoEncontrado{};
    // Look-ups: they run only while no failure is flagged, and a failed registration check flags
    // one instead of aborting; the progress line comes after the checks.
    bool consulta = false;
    bool progressoAposVerificacao = false;
    // Runs after the stored id and the green line; False ends the call with False, no log row.
    std::function<bool(Janela&, double idApi)> antesDoLog{};

    // ---- The per-load frame (TF_IntegracaoMonitoramentoViagens::ChamaPorCarga)
    std::string relatorioVerificacao{};  // vRecurso of a failed check; the report name when empty
    // Reopens the call's own data queries for the window's company and load, before the checks.
    std::function<void(Janela&)> abre{};
    // A failed check flags vErro and the call still goes (the result is False); otherwise the
    // silent abort.
    bool marcaNaVerificacao = false;
    // A red line when the call must not go at all (a value its address needs is missing).
    std::function<std::string(Janela&)> recusaAntes{};
    // The body as text, when it is not an object of members.
    std::function<std::string(Janela&)> corpoTexto{};
    // A reply that is not a JSON object takes the failure path; otherwise a reply that is not JSON
    // gives no object.
    bool exigeObjeto = true;
    // The reply's verdict from its status and its JSON object (null when the reply is not JSON).
    std::function<Veredito(Janela&, int status, const net::Json* objeto)> veredito{};
    std::function<std::string(int status, const std::string& resposta)> linhaRecusa{};
    ui::Color corRecusa = ui::colors::Red;
    bool registraRecusa = false;  // a refusal writes the call's log row too
    // The status of a refusal's log row, when not the reply's (999: the step did not happen).
    std::optional<int> statusDaRecusa{};
    // A refusal flags vErro: the chain of the action runs no further step.
    bool recusaMarcaErro = false;
    // Runs after a refusal's line and row (a look-up's registration); its result is the call's.
    std::function<bool(Janela&, double idApi)> aposRecusa{};
    // A failure flags vErro too: the walk of the action goes no further.
    bool falhaMarcaErro = false;
    // The member a success must name (the id the next step needs, as `grava` stores it): a success
    // without it is this step's failure, flags vErro and writes the call's row.
    const char* idExigido = nullptr;
    // An id that no later step needs (an invoice item's): a success without it is this step's
    // failure only, its red line and row, and the call returns True so that the pass goes on.
    bool semIdSegue = false;
    // Runs after a success's line and row (the items of an invoice just sent); the call returns True.
    std::function<void(Janela&, double idApi)> aposSucesso{};
    // One log row right after the reply is read, whatever it says (before the verdict's own).
    bool registraAoLer = false;
    // A status of 400 to 499 is a failure (VerificarStatusHTTP), with the check's message.
    bool verificaStatus = false;
    // A failed resource check raises its message to the handler instead of its own red line.
    bool recursoAusenteLevanta = false;
    // The text after the failure's red line prefix, from the reply text; the reply itself when none.
    std::function<std::string(const std::string& resposta)> detalheDaFalha{};
    ui::Color corSucesso = ui::colors::Green;
    // The request text of the log row and of the failure record, from the address and the body.
    std::function<std::string(const std::string& endereco, const std::string& corpo)> envioNoLog{};
    std::function<std::string(const std::string& endereco, const std::string& corpo)> envioNaFalha{};
    AoFalhar aoFalhar = AoFalhar::Aborta;
    // The message the provider's log rows keep (vMsgRetorno): set before the call, on a success,
    // on a refusal and on a failure; unchanged where none is given.
    std::optional<std::string> mensagemAntes{};
    std::optional<std::string> mensagemSucesso{};
    std::optional<std::string> mensagemRecusa{};
    std::optional<std::string> mensagemFalha{};
};

// A provider's calls by the name the window's routines use.
class TabelaDeChamadas {
public:
    TabelaDeChamadas(std::initializer_list<std::pair<const std::string, Chamada>> linhas) : linhas_(linhas) {}
    const Chamada& operator[](const std::string& nome) const { return linhas_.at(nome); }

private:
    std::map<std::string, Chamada> linhas_;
};

// The pieces the rows are written with.
namespace pecas {

using Janela = TF_IntegracaoMonitoramentoViagens;
using Consulta = ui::QueryComponent* Janela::*;

// A field of a query's current row as text (empty when null).
std::string Campo(const Consulta& consulta, Janela& j, const char* nome);

Chamada::Texto Fixo(std::string texto);
Chamada::Texto DaResposta(const char* membro);
Chamada::Texto Numero(double Janela::*campo);
Chamada::Texto DoCampo(Consulta consulta, const char* nome);
Chamada::Valor Membro(Consulta consulta, const char* nome);
Chamada::Valor MembroComPonto(Consulta consulta, const char* nome);
Chamada::Valor Logico(bool valor);
Chamada::Valor Vazio();

using Chave = std::function<db::Variant(Janela&)>;
Chave ChaveNumero(double Janela::*campo);
Chave ChaveCampo(Consulta consulta, const char* nome);

// Stores the reply member in the column of the row that `chave` names.
Chamada::Gravacao Grava(const char* membro, ColunaDeId destino, Chave chave);
// Sets the load's monitoring state.
Chamada::Gravacao Estado(int estado);
// The load in work as a decimal number (the per-load log rows' key).
std::string Carga(Janela& j, const std::string&);
// The reply's status is the one expected; any other is a failure, or only a refusal.
std::function<Veredito(Janela&, int, const net::Json*)> StatusEsperado(int status);
std::function<Veredito(Janela&, int, const net::Json*)> StatusEsperadoOuRecusa(int status);
// The reply's top-level text member `membro` is `valor` (exactly); another text is a refusal; no
// such member, or a reply that is not a JSON object, a failure.
std::function<Veredito(Janela&, int, const net::Json*)> MembroEsperado(const char* membro, const char* valor);

}  // namespace pecas

// Decimal text whose first comma is turned into a point, as Ravex reads numbers.
std::string ComPonto(std::string texto);

}  // namespace vorda::monitoramento
