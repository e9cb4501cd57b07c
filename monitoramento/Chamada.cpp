/*
 * Sends integration requests that are described as data: a Chamada carries the texts and small
 * functions that give the address, body, verdict, writes and log lines of one step. The helpers in
 * pecas build those functions, which read the window (Janela) when called and not when the Chamada
 * is put together. Chama and ChamaPorCarga each walk a Chamada through check, build, send, judge,
 * write and log; the first accepts only HTTP 200 with "success" true, the second asks the Chamada
 * for a Veredito and adds the provider's header and a savepoint. When a sent request fails, both
 * normally leave status, resource, sent body and identifier in members of the window.
 */
#include "monitoramento/Chamada.h"

#include <stdexcept>

#include "frame_roteirizacao/Aplicacao.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/Abort.h"
#include "platform/app/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/net/NetError.h"
#include "platform/net/Url.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

// Table, column and key names are joined into the SQL because identifiers cannot be bound, so they
// must come from constants in the code; the id and the key value go as parameters.
void GravaId(const ColunaDeId& destino, const db::Variant& id, const db::Variant& chave)
{
    const std::string comando = "UPDATE " + std::string(destino.tabela) + " SET " + std::string(destino.coluna) +
                                " = :ID WHERE " + std::string(destino.chave) + " = :CHAVE";
    sql::Executa(comando, {{"ID", id}, {"CHAVE", chave}});
}

namespace pecas {

// The query is named by a pointer to a member of the window, so the text comes from whatever row
// that query stands on when the call is made.
std::string Campo(const Consulta& consulta, Janela& j, const char* nome)
{
    return Texto(*(j.*consulta), nome);
}

// The text is captured by value, so it outlives the caller's string; window and reply are ignored.
Chamada::Texto Fixo(std::string texto)
{
    return [texto](Janela&, const std::string&) { return texto; };
}

// Only the pointer to the name is captured, not its characters, so membro must outlive the
// Chamada, as a string literal does. The same holds for the other helpers that take a const char*.
Chamada::Texto DaResposta(const char* membro)
{
    return [membro](Janela&, const std::string& resposta) { return getCamposJsonString(resposta, membro); };
}

// Captures which member to read, not its value: a number set after the Chamada was built is still
// the one sent.
Chamada::Texto Numero(double Janela::*campo)
{
    return [campo](Janela& j, const std::string&) { return text::FloatToStr(j.*campo); };
}

Chamada::Texto DoCampo(Consulta consulta, const char* nome)
{
    return [consulta, nome](Janela& j, const std::string&) { return Campo(consulta, j, nome); };
}

Chamada::Valor Membro(Consulta consulta, const char* nome)
{
    return [consulta, nome](Janela& j) { return net::Json(Campo(consulta, j, nome)); };
}

// The result is a JSON string, not a JSON number: a field reading "12,5" goes out as "12.5" in
// quotes.
Chamada::Valor MembroComPonto(Consulta consulta, const char* nome)
{
    return [consulta, nome](Janela& j) { return net::Json(ComPonto(Campo(consulta, j, nome))); };
}

Chamada::Valor Logico(bool valor)
{
    return [valor](Janela&) { return net::Json(valor); };
}

// Sends the member with an empty string, which differs from null and from leaving the member out.
Chamada::Valor Vazio()
{
    return [](Janela&) { return net::Json(""); };
}

Chave ChaveNumero(double Janela::*campo)
{
    return [campo](Janela& j) { return db::Variant::Double(j.*campo); };
}

// Hands over the field's own typed value rather than its text, unlike Campo, so the key is bound
// to the UPDATE with the type it was read with.
Chave ChaveCampo(Consulta consulta, const char* nome)
{
    return [consulta, nome](Janela& j) { return (j.*consulta)->FieldByName(nome).Value(); };
}

// Ignores the reply: the state is fixed when the Chamada is built, while the load whose row is
// updated is the window's current one at the time of writing.
Chamada::Gravacao Estado(int estado)
{
    return [estado](Janela& j, const std::string&) {
        GravaId({"VORDA_VEN.ROMANEIO", "STATUS_MONITORAMENTO", "SEQUENCIAL_ROMANEIO"}, db::Variant::Integer(estado),
                db::Variant::Double(j.vSequencialRomaneio));
    };
}

std::string Carga(Janela& j, const std::string&)
{
    return text::FloatToStr(j.vSequencialRomaneio);
}

// Judges by status alone. With 201 expected, a 200 is a Falha and ends in the catch of
// ChamaPorCarga.
std::function<Veredito(Janela&, int, const net::Json*)> StatusEsperado(int esperado)
{
    return [esperado](Janela&, int status, const net::Json*) {
        return status == esperado ? Veredito::Sucesso : Veredito::Falha;
    };
}

// Same test, but another status is a Recusa: ChamaPorCarga handles it as an ordinary outcome,
// without raising an exception.
std::function<Veredito(Janela&, int, const net::Json*)> StatusEsperadoOuRecusa(int esperado)
{
    return [esperado](Janela&, int status, const net::Json*) {
        return status == esperado ? Veredito::Sucesso : Veredito::Recusa;
    };
}

// Judges by the reply's content and ignores the HTTP status. The object pointer is null when no
// object was read from the reply.
std::function<Veredito(Janela&, int, const net::Json*)> MembroEsperado(const char* membro, const char* valor)
{
    return [membro, valor](Janela&, int, const net::Json* objeto) { return VereditoDoMembro(objeto, membro, valor); };
}

// The key function runs at write time, and the id is taken from the reply and stored as a string.
Chamada::Gravacao Grava(const char* membro, ColunaDeId destino, Chave chave)
{
    return [membro, destino, chave = std::move(chave)](Janela& j, const std::string& resposta) {
        GravaId(destino, db::Variant::String(getCamposJsonString(resposta, membro)), chave(j));
    };
}

}  // namespace pecas

std::string ComPonto(std::string texto)
{
    // Changes the first comma only; a text without one comes back as it was.
    if (const auto virgula = texto.find(','); virgula != std::string::npos) texto[virgula] = '.';
    return texto;
}

// ---- The resource-call frame

TF_IntegracaoMonitoramentoViagens::Resposta TF_IntegracaoMonitoramentoViagens::Executa(net::Method metodo,
                                                                                       const std::string& endereco,
                                                                                       const std::string& corpo,
                                                                                       const net::Headers& cabecalhos)
{
    // The client is a member shared by successive requests, so the reset comes before this
    // request's timeout, address and headers are set.
    restClient.Reset();
    restClient.SetTimeout(tempoLimite);
    restClient.SetBaseUrl(endereco);
    for (const auto& [nome, valor] : cabecalhos) restClient.DefaultHeaders().Set(nome, valor);
    net::RestRequest pedido(metodo);
    pedido.SetBody(corpo, "application/json");
    const net::RestResponse r = restClient.Execute(pedido);
    return {r.status, r.content};
}

bool TF_IntegracaoMonitoramentoViagens::Sucesso(const Resposta& resposta) const
{
    // Both conditions are needed: a 200 whose "success" is "false" or absent is not a success.
    return resposta.status == 200 && getCamposJsonString(resposta.texto, "success") == "true";
}

namespace {

// A reply that is not a success, carried to the frame's failure path.
struct NaoSucesso : std::runtime_error {
    NaoSucesso() : std::runtime_error("reply is not a success") {}
    explicit NaoSucesso(const std::string& motivo) : std::runtime_error(motivo) {}
};

// A success that lacks the id the next step needs: the walk goes no further.
struct SemIdExigido : NaoSucesso {
    using NaoSucesso::NaoSucesso;
};

// The status of a reply that a request failed on (a redirect not followed); 0 when none came.
int StatusDaRede(const net::NetError& falha)
{
    // The pointer form of dynamic_cast gives null for another kind of network failure instead of
    // throwing, which leads to the 0.
    const auto* redirecionamento = dynamic_cast<const net::RedirectError*>(&falha);
    return redirecionamento ? redirecionamento->Status() : 0;
}

// "A resposta (HTTP 200) não confirmou o passo: {...}": what a reply did not do, with the status
// read and the reply itself.
std::string ComStatus(int status, const std::string& resposta, const std::string& oQue)
{
    return "A resposta (HTTP " + std::to_string(status) + ") " + oQue +
           (resposta.empty() ? std::string() : ": " + resposta);
}

}  // namespace

std::string TF_IntegracaoMonitoramentoViagens::Endereco(const Chamada& chamada)
{
    // The address is the registry's; every value placed into it is percent-encoded.
    net::UrlBuilder endereco(Texto(*Q_ParametrosIntegracao, "recurso") +
                             (chamada.sufixo ? net::PercentEncode(chamada.sufixo(*this, {})) : std::string()));
    // The functions get an empty reply because nothing has been sent yet, so a marker's value can
    // come only from the window or a constant.
    for (const auto& [marcador, valor] : chamada.marcadores) endereco.Replace(marcador, valor(*this, {}));
    return endereco.Str();
}

std::string TF_IntegracaoMonitoramentoViagens::Corpo(const Chamada& chamada)
{
    // A ready-made text wins and the member list is then ignored. With neither, the body is "{}",
    // not an empty text.
    if (chamada.corpoTexto) return chamada.corpoTexto(*this);
    net::Json corpo = net::Json::object();
    for (const auto& [nome, valor] : chamada.corpo) corpo[nome] = valor(*this);
    return corpo.dump();
}

// True means success, a reply handled by naoEncontrado, or a consulta skipped because of an
// earlier error; false is a failure, or a stop by antesDoLog, that did not leave by an exception.
bool TF_IntegracaoMonitoramentoViagens::Chama(const Chamada& chamada, double AIdAPI, const std::string& ARecurso)
{
    // Once vErro is set, further consultas send nothing and still return true, so true alone does
    // not prove that a request went out.
    if (chamada.consulta && vErro) return true;
    if (!chamada.progressoAposVerificacao) exibirLog(chamada.progresso(*this, {}), ui::colors::Black);
    // Must come before Endereco, which reads the address from Q_ParametrosIntegracao.
    ReabreParametrosIntegracao(AIdAPI, ARecurso);
    if (FalhaDeRegistro(chamada.relatorio, AIdAPI, ARecurso)) {
        if (!chamada.consulta) app::Abort();
        vErro = true;
        return false;
    }
    if (chamada.progressoAposVerificacao) exibirLog(chamada.progresso(*this, {}), ui::colors::Black);

    // Address and body are built outside the try: an exception while building them goes straight
    // to the caller, and the catch can rely on envio being complete.
    const std::string endereco = Endereco(chamada);
    const std::string envio = Corpo(chamada);

    Resposta resposta;
    try {
        resposta = Executa(chamada.metodo, endereco, envio);
        if (!Sucesso(resposta)) {
            // Taken for any reply that fails Sucesso, not just a 404. It returns before the log
            // row and before vStatusCode is set.
            if (chamada.naoEncontrado) {
                chamada.naoEncontrado(*this);
                return true;
            }
            throw NaoSucesso();
        }
        vStatusCode = 200;
        if (chamada.grava) chamada.grava(*this, resposta.texto);
        if (chamada.linhaSucesso) exibirLog(chamada.linhaSucesso(*this, resposta.texto), ui::colors::Green);
        // Runs after grava, so a false here keeps the step's writes but skips the log row.
        if (chamada.antesDoLog && !chamada.antesDoLog(*this, AIdAPI)) return false;
        GravarLogIntegracao(ARecurso, chamada.operacao, AIdAPI, 200, chamada.chave(*this, resposta.texto), envio,
                            resposta.texto, chamada.identificador(*this, resposta.texto));
        return true;
    } catch (const app::EAbort&) {
        // An abort passes through untouched, so it is not reported as a failed reply.
        throw;
    } catch (const std::exception& e) {
        // An HTTP error brings its own status and body. Any other exception lends its message only
        // when no reply text arrived: if grava throws after a 200, the status stays 200 and the
        // line shows the reply.
        if (const auto* http = dynamic_cast<const net::HttpStatusError*>(&e))
            resposta = {http->Status(), http->Body()};
        else if (!dynamic_cast<const NaoSucesso*>(&e) && resposta.texto.empty())
            resposta.texto = e.what();
        vStatusCode = resposta.status;
        // The caller takes over here: only vStatusCode has been updated, and neither the red line
        // nor the other failure fields are set. A reply that merely lacks success does not take
        // this exit.
        if (chamada.falhaSegueAoChamador && !dynamic_cast<const NaoSucesso*>(&e)) throw;
        vRecurso = chamada.relatorio;
        vJsonEnvio = envio;
        vIdentificador = chamada.pendente;
        exibirLog(chamada.falha + resposta.texto + chamada.cauda, ui::colors::Red);
        if (chamada.consulta) vErro = true;
        // Comes last because nothing after an abort runs; the fields and the red line must already
        // be in place.
        if (chamada.abortaNaFalha) app::Abort();
        return false;
    }
}

// ---- The per-load frame

// The provider's application header, when it has one. Without its setting no request of the
// provider goes: the red line names the setting.
net::Headers TF_IntegracaoMonitoramentoViagens::CabecalhosDoProvedor(const std::string& nome)
{
    net::Headers cabecalhos;
    const Provedor* provedor = ProvedorAtual();
    // No provider, or one without a header name, is a normal case: the request goes out with no
    // extra header.
    if (!provedor || provedor->cabecalhoDoAplicativo.empty()) return cabecalhos;
    const auto codigo = app::SettingIfSet(provedor->configuracaoDoAplicativo);
    if (!codigo) {
        // There is no HTTP reply to take a status from, hence 999; the sent body is cleared so
        // that an earlier call's body is not reported with this failure.
        vStatusCode = 999;
        vRecurso = nome;
        vJsonEnvio.clear();
        vIdentificador = "Aplicação Pendente";
        exibirLog("Atenção, código de aplicação " + std::string(provedor->nome) + " não configurado: defina " +
                      std::string(provedor->configuracaoDoAplicativo) + ", nenhuma requisição foi enviada.",
                  ui::colors::Red);
        app::Abort();
    }
    cabecalhos.Set(std::string(provedor->cabecalhoDoAplicativo), *codigo);
    return cabecalhos;
}

// The result starts as true and turns false when the registry check fails but the Chamada lets the
// step go on. A refusal may replace it with the result of aposRecusa.
bool TF_IntegracaoMonitoramentoViagens::ChamaPorCarga(const Chamada& chamada, double AIdAPI,
                                                      const std::string& ARecurso)
{
    if (chamada.progresso) exibirLog(chamada.progresso(*this, {}), ui::colors::Black);
    ReabreParametrosIntegracao(AIdAPI, ARecurso);
    // Placed before the check, the address and the body so that these can use what it prepares.
    if (chamada.abre) chamada.abre(*this);
    bool resultado = true;
    const std::string& nomeDaVerificacao =
        chamada.relatorioVerificacao.empty() ? chamada.relatorio : chamada.relatorioVerificacao;
    if (FalhaDeRegistro(nomeDaVerificacao, AIdAPI, ARecurso, chamada.recursoAusenteLevanta)) {
        // With marcaNaVerificacao the step is not stopped: the error is recorded, the request is
        // still sent, and false is returned at the end.
        if (!chamada.marcaNaVerificacao) app::Abort();
        vErro = true;
        resultado = false;
    }
    // Any non-empty text stops the step before anything is sent, and that text becomes the red
    // line.
    if (const std::string recusa = chamada.recusaAntes ? chamada.recusaAntes(*this) : std::string(); !recusa.empty()) {
        vStatusCode = 999;
        vRecurso = nomeDaVerificacao;
        vJsonEnvio.clear();
        vIdentificador = chamada.pendente;
        exibirLog(recusa, ui::colors::Red);
        app::Abort();
    }
    const net::Headers cabecalhos = CabecalhosDoProvedor(nomeDaVerificacao);
    const std::string endereco = Endereco(chamada);
    const std::string envio = Corpo(chamada);
    // Affects only the log row; the request itself still carries envio.
    const std::string envioNoLog = chamada.envioNoLog ? chamada.envioNoLog(endereco, envio) : envio;
    // Key and identifier are worked out when the row is written, so with registraAoLer they are
    // read before grava has run, otherwise after it.
    auto registra = [&](int status, const std::string& resposta) {
        GravarLogIntegracao(ARecurso, chamada.operacao, AIdAPI, status, chamada.chave(*this, resposta), envioNoLog,
                            resposta, chamada.identificador(*this, resposta));
    };
    if (chamada.mensagemAntes) vMsgRetorno = *chamada.mensagemAntes;
    Resposta resposta;
    try {
        resposta = Executa(chamada.metodo, endereco, envio, cabecalhos);
        if (chamada.verificaStatus) VerificarStatusHTTP(resposta.status);
        const RespostaPorCarga lida = LeRespostaPorCarga(resposta.texto, chamada.exigeObjeto);
        if (lida.falha) throw NaoSucesso(ComStatus(resposta.status, resposta.texto, "não é um objeto JSON"));
        // Logging here leaves a row even when the verdict is Falha. The success path then skips
        // its own row; the refusal path goes by registraRecusa.
        if (chamada.registraAoLer) registra(resposta.status, resposta.texto);
        const Veredito veredito = chamada.veredito(*this, resposta.status, lida.objeto ? &*lida.objeto : nullptr);
        if (veredito == Veredito::Falha)
            throw NaoSucesso(ComStatus(resposta.status, resposta.texto, "não confirmou o passo"));
        // Checked before grava, so a missing id is never written over a stored one. An id made
        // only of blanks counts as missing.
        if (veredito == Veredito::Sucesso && chamada.idExigido &&
            text::Trim(getCamposJsonString(resposta.texto, chamada.idExigido)).empty())
            throw SemIdExigido(ComStatus(resposta.status, resposta.texto,
                                         "de sucesso não traz o id (" + std::string(chamada.idExigido) + ")" +
                                             (chamada.semIdSegue ? "" : " de que o passo seguinte precisa")));
        // A refusal skips grava and leaves vStatusCode as it was; the log row may carry
        // statusDaRecusa in place of the real status.
        if (veredito == Veredito::Recusa) {
            const std::string linha =
                chamada.linhaRecusa ? chamada.linhaRecusa(resposta.status, resposta.texto) : std::string();
            if (!linha.empty()) exibirLog(linha, chamada.corRecusa);
            if (chamada.recusaMarcaErro) vErro = true;
            if (chamada.mensagemRecusa) vMsgRetorno = *chamada.mensagemRecusa;
            if (chamada.registraRecusa) registra(chamada.statusDaRecusa.value_or(resposta.status), resposta.texto);
            if (chamada.aposRecusa) return chamada.aposRecusa(*this, AIdAPI);
            return resultado;
        }
        vStatusCode = resposta.status;
        {
            // The step's writes are one: all stay or none.
            db::Savepoint passo(frame_roteirizacao::BancoDaBiblioteca());
            if (chamada.grava) chamada.grava(*this, resposta.texto);
            // Reached only when grava returns. If it throws, the savepoint goes out of scope
            // unreleased and the failure path runs with the reply's status.
            passo.Release();
        }
        if (chamada.linhaSucesso) exibirLog(chamada.linhaSucesso(*this, resposta.texto), chamada.corSucesso);
        if (chamada.mensagemSucesso) vMsgRetorno = *chamada.mensagemSucesso;
        if (!chamada.registraAoLer) registra(resposta.status, resposta.texto);
        // Still inside the try: an exception here takes the failure path although the savepoint is
        // already released and the row logged.
        if (chamada.aposSucesso) chamada.aposSucesso(*this, AIdAPI);
        return resultado;
    } catch (const app::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // A network failure replaces both status and text, giving status 0 unless it was a
        // redirect. Other exceptions keep a reply that has already been read.
        if (const auto* http = dynamic_cast<const net::HttpStatusError*>(&e))
            resposta = {http->Status(), http->Body()};
        else if (const auto* rede = dynamic_cast<const net::NetError*>(&e))
            resposta = {StatusDaRede(*rede), MotivoDaFalhaDeRede(*rede)};
        else if (!dynamic_cast<const NaoSucesso*>(&e) && resposta.texto.empty())
            resposta.texto = e.what();
        // What the failure's row and line say: the reply, or why it did not do (the reason that no
        // reply came, a reply that is empty or says no success), never nothing.
        const std::string porque =
            Mascara(dynamic_cast<const NaoSucesso*>(&e) ? std::string(e.what())
                    : resposta.texto.empty()            ? ComStatus(resposta.status, resposta.texto, "veio vazia")
                                                        : resposta.texto);
        vStatusCode = resposta.status;
        vRecurso = chamada.relatorio;
        vJsonEnvio = chamada.envioNaFalha ? chamada.envioNaFalha(endereco, envio) : envio;
        vIdentificador = chamada.pendenteDaCarga ? chamada.pendenteDaCarga(*this, {}) : chamada.pendente;
        if (chamada.mensagemFalha) vMsgRetorno = *chamada.mensagemFalha;
        const bool semId = dynamic_cast<const SemIdExigido*>(&e) != nullptr;
        const bool redirecionada = dynamic_cast<const net::RedirectError*>(&e) != nullptr;
        // A missing id marks the error by itself, even without falhaMarcaErro, unless the Chamada
        // says the walk may go on without it.
        if (chamada.falhaMarcaErro || (semId && !chamada.semIdSegue)) vErro = true;
        std::string detalhe = chamada.detalheDaFalha ? chamada.detalheDaFalha(resposta.texto) : resposta.texto;
        // Keeps the red line from ending in nothing: an HTTP error 500 with an empty body gives "A
        // resposta (HTTP 500) veio vazia".
        if (text::Trim(detalhe).empty()) detalhe = porque;
        exibirLog(chamada.falha + detalhe + chamada.cauda, ui::colors::Red);
        if (chamada.aoFalhar == AoFalhar::Retorna) {
            // Nothing reaches the handler: a success without its id, which the provider counts as
            // done, and a redirect not followed, which the provider may have taken, leave the
            // call's own row saying why the step failed.
            if (semId || redirecionada)
                GravarLogIntegracao(ARecurso, chamada.operacao, AIdAPI, StatusDaFalha(vStatusCode),
                                    chamada.chave(*this, resposta.texto), envioNoLog, porque, vIdentificador);
            // True only for a success without its id that the Chamada tolerates; the caller goes
            // on although grava did not run.
            return semId && chamada.semIdSegue;
        }
        // Set before the throw or the abort, since either one leaves the method at once.
        textoDaFalha_ = porque;  // the handler's row carries it
        // Rethrows the original exception with its own type, so the caller can still tell a
        // network failure from a refused reply.
        if (chamada.aoFalhar == AoFalhar::Levanta) throw;
        if (chamada.aoFalhar == AoFalhar::Aborta) app::Abort();
        return false;
    }
}

}  // namespace vorda::monitoramento
