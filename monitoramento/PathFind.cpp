// The PathFind provider: a route-planning and trip-release REST API signed in with a bearer token
// from a JSON login. A load on a PathFind route has its loading confirmed, its trip released and
// the release queried and reversed; each step moves the load's monitoring state once PathFind
// confirmed it.
#include "frame_comum/CodigosIntegracao.h"
#include "monitoramento/Chamada.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;
using namespace pecas;

// The unnamed second parameter is not used. It lets this function fill the :idRoute marker in the
// call table, while its default lets SemRota call it with the window alone.
std::string RotaDaCarga(Janela& j, const std::string& = {})
{
    return Campo(&Janela::Q_Romaneio, j, "rota_monitoramento_id");
}

// Without a route id the address would name route 0: the call does not go.
std::string SemRota(Janela& j)
{
    // A non-empty result is the refusal message and an empty one lets the call go. The id is
    // trimmed first, so " 0 " is refused just like "0" and blank.
    const std::string rota(text::Trim(RotaDaCarga(j)));
    return rota.empty() || rota == "0" ? "Atenção, romaneio " + text::FloatToStr(j.vSequencialRomaneio) +
                                             " sem id de rota de monitoramento, verifique os pedidos do romaneio."
                                       : std::string();
}

// The route's points of interest, from the current row of the check's query on.
std::string Carregamento(Janela& j)
{
    // The rows are consumed: the cursor is not moved back to the first one and is left at the end,
    // so the query has to be positioned again before another body is built.
    ui::QueryComponent& pois = *j.Q_ValidaRotaMonitoramentoPOI;
    net::Json rota = net::Json::object();
    // Taken before the loop moves the cursor. Without rows the id is empty text, and no field is
    // read.
    rota["idRoute"] =
        pois.IsEmpty() ? std::string() : Campo(&Janela::Q_ValidaRotaMonitoramentoPOI, j, "rota_monitoramento_id");
    // Created ahead of the loop so that a route without points still sends an empty list rather
    // than lacking the member.
    rota["pois"] = net::Json::array();
    for (; !pois.Eof(); pois.Next())
        rota["pois"].push_back(Campo(&Janela::Q_ValidaRotaMonitoramentoPOI, j, "rota_monitoramento_poi"));
    // The single route is wrapped in a list. Route 15 with points 3 and 4 gives
    // [{"idRoute":"15","pois":["3","4"]}], with the values as texts.
    return net::Json::array({rota}).dump();
}

// The calls using this send just "{}", so the text for a failure shows the address, which holds
// the route id, in place of the body.
std::string ApenasUrl(const std::string& endereco, const std::string&)
{
    return "Apenas url: " + endereco;
}

// The counterpart for the log entry: the address alone, without the prefix that ApenasUrl adds.
std::string OEnderecoPathFind(const std::string& endereco, const std::string&)
{
    return endereco;
}

// The four calls as data, built once on first use. Their states follow the trip: 1 loading
// confirmed, 2 release requested, 3 release done, 0 reversed. The states "1" and "2" in
// kPassosPathFind select on these numbers, so the two tables must change together.
const TabelaDeChamadas& ChamadasPathFind()
{
    static const TabelaDeChamadas chamadas = {
        {"ConfirmarCarregamento",
         {.relatorio = "confirmarCarregamento",
          .progresso = Fixo("Enviando Carregamento dos Pedidos"),
          .grava = Estado(1),
          .linhaSucesso = Fixo("Carregamento de Pedidos confirmado"),
          .identificador = Fixo("Confirmação de Careregamento Concluído"),
          .chave = Carga,
          .pendente = "Confirmação de Careregamento Pendente",
          .falha = "Atenção! Falha na Confirmação do Carregamento de Pedidos - ",
          .cauda = ", verique no console de integração",
          .corpoTexto = Carregamento,
          .veredito = StatusEsperado(200)}},
        {"LiberarViagem",
         {.relatorio = "confirmarCarregamento",
          .progresso = Fixo("Enviando Liberação de Viagem"),
          .marcadores = {{":idRoute", RotaDaCarga}},
          .grava = Estado(2),
          .linhaSucesso = Fixo("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                               "Liberada pelo sistema de monitoramento"),
          .identificador = Fixo("Liberação de Viagem Concluído"),
          .chave = Carga,
          .pendente = "Liberação de Viagem Pendente",
          .falha = "Atenção! Falha na Liberação da Viagem - ",
          .cauda = "",
          .relatorioVerificacao = "liberarViagem",
          .recusaAntes = SemRota,
          .corpoTexto = [](Janela&) { return std::string("{}"); },
          .veredito = StatusEsperado(202),
          .corSucesso = ui::colors::Highlight,
          .envioNoLog = OEnderecoPathFind,
          .envioNaFalha = ApenasUrl}},
        {"ConsultarLiberacaoViagem",
         {.relatorio = "confirmarCarregamento",
          .progresso = Fixo("Consultando Liberação de Viagem"),
          .metodo = net::Method::Get,
          .marcadores = {{":idRoute", RotaDaCarga}},
          .grava = Estado(3),
          .linhaSucesso = Fixo("Processo de Liberação de Viagem Concluído"),
          .identificador = Fixo("Processo de Liberação de Viagem Concluído"),
          .chave = Carga,
          .pendente = "Processo de Liberação de Viagem Pendente",
          .falha = "Atenção! Falha na Liberação da Viagem - ",
          .cauda = "",
          .relatorioVerificacao = "ConsultarLiberacaoViagem",
          .recusaAntes = SemRota,
          .corpoTexto = [](Janela&) { return std::string("{}"); },
          .veredito = MembroEsperado("status", "DONE"),
          .linhaRecusa =
              [](int, const std::string&) { return std::string("Processo de Liberação Viagem pendente no Pathfind"); },
          .corRecusa = ui::colors::Highlight,
          .envioNoLog = OEnderecoPathFind,
          .envioNaFalha = ApenasUrl}},
        {"ReverterLiberacaoViagem",
         {.relatorio = "confirmarCarregamento",
          .progresso = Fixo("Cancelando Liberação de Viagem"),
          .marcadores = {{":idRoute", RotaDaCarga}},
          .grava = Estado(0),
          .linhaSucesso = Fixo("Liberação de Viagem Cancelada"),
          .identificador = Fixo("Processo de Cancelamento da Liberação de Viagem Concluído"),
          .chave = Carga,
          .pendente = "Processo de Cancelamento da Liberação de Viagem Pendente",
          .falha = "Atenção! Falha no Cancelamento da Liberação da Viagem - ",
          .cauda = "",
          .relatorioVerificacao = "ReverterLiberacaoViagem",
          .recusaAntes = SemRota,
          .corpoTexto = [](Janela&) { return std::string("{}"); },
          .veredito = MembroEsperado("status", "REVERTED"),
          .linhaRecusa =
              [](int status, const std::string& resposta) {
                  // The verdict rests on the reply's "status" member, so even a 200 can be
                  // refused; showing both tells the cases apart. A 200 with {"status":"PENDING"}
                  // reads: statuscode: 200 error: {"status":"PENDING"}.
                  return "statuscode: " + std::to_string(status) + " error: " + resposta;
              },
          .envioNoLog = OEnderecoPathFind,
          .envioNaFalha = ApenasUrl,
          .aoFalhar = AoFalhar::Retorna}},
    };
    return chamadas;
}

using J = Janela;
// Sending lists the confirmation before the release. Resolving depends on the state: at 1 the
// release is requested again, at 2 its outcome is queried. Cancelling lists the reversal, whose
// result is ignored. LiberarViagem therefore serves two actions, under different resource names.
constexpr PassoDeAcao kPassosPathFind[] = {
    {.acao = Acao::Envia, .operacao = &J::ConfirmarCarregamento, .recurso = "confirmarCarregamento"},
    {.acao = Acao::Envia, .operacao = &J::LiberarViagem, .recurso = "consultarliberacaoViagem"},
    {.acao = Acao::Resolve, .estados = "1", .operacao = &J::LiberarViagem, .recurso = "liberarViagem"},
    {.acao = Acao::Resolve,
     .estados = "2",
     .operacao = &J::ConsultarLiberacaoViagem,
     .recurso = "consultaliberacaoViagem"},
    {.acao = Acao::Cancela,
     .operacao = &J::ReverterLiberacaoViagem,
     .recurso = "reverterliberacaoViagem",
     .resultadoIgnorado = true},
};

}  // namespace

// Hands out one shared description, built on first use. It ties together the bearer sign-in with
// its "token" member, the call table and the steps, so a new PathFind call needs an entry in the
// table and a step that reaches it.
const Provedor& PathFind()
{
    static const Provedor pathFind{.letra = frame_comum::layout_monitoramento::PathFind,
                                   .nome = "PathFind",
                                   .colunaApi = "ID_API_CARGA_PATHFIND",
                                   .acesso = Acesso::TokenBearer,
                                   .pedidoDeToken = PedidoDeToken::Json,
                                   .membroDoToken = "token",
                                   .dadosDaCarga = DadosDaCarga::CabecalhoMotorista,
                                   .exigeRotaDosPedidos = true,
                                   .chamadas = ChamadasPathFind,
                                   .linhaDeEnvio = "Integração Monitoramento de Viagens..",
                                   .passos = kPassosPathFind};
    return pathFind;
}

// Accepted only with status 200, which moves the load to state 1. Unlike the other three calls it
// has no SemRota check, since its route id comes in the body, from the points query.
bool TF_IntegracaoMonitoramentoViagens::ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasPathFind()["ConfirmarCarregamento"], AIdAPI, ARecurso);
}

// Expects 202, meaning the request was taken but not yet carried out. State 2 therefore stands for
// a pending release, and the success line sends the user to the Resolve button.
bool TF_IntegracaoMonitoramentoViagens::LiberarViagem(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasPathFind()["LiberarViagem"], AIdAPI, ARecurso);
}

// Goes by the reply's content: only "DONE" in its "status" member moves the load to state 3. With
// another value it stays at 2, where Resolve can ask again.
bool TF_IntegracaoMonitoramentoViagens::ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasPathFind()["ConsultarLiberacaoViagem"], AIdAPI, ARecurso);
}

// Needs "REVERTED" in the "status" member to put the load back to state 0. It is the one call in
// the table set to AoFalhar::Retorna, in line with its step ignoring the result.
bool TF_IntegracaoMonitoramentoViagens::ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasPathFind()["ReverterLiberacaoViagem"], AIdAPI, ARecurso);
}

}  // namespace vorda::monitoramento
