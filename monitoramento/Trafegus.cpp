// The Trafegus provider: a trip-monitoring REST API with basic credentials and the integration's
// application code on every request. A trip inserted at Trafegus is confirmed and cancelled here;
// each step moves the load's monitoring state once Trafegus answered it with 201.
#include "monitoramento/Chamada.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;
using namespace pecas;

std::string ViagemDaCarga(Janela& j, const std::string& = {})
{
    return Campo(&Janela::Q_Romaneio, j, "id_viagem_trafegus");
}

void AbreCarga(Janela& j)
{
    sql::Reabre(*j.Q_Romaneio, {{"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                                {"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)}});
}

// The literal bodies of the trip's status changes, as Trafegus has them (a blank first).
std::function<std::string(Janela&)> NovoStatus(int status)
{
    return [status](Janela&) {
        return " {\"status_viagem\": {\"id_novo_status\": " + std::to_string(status) + "}}";
    };
}

std::string VazioNoLog(const std::string&, const std::string&)
{
    return "{}";
}

std::string ARespostaEmVermelho(int, const std::string& resposta)
{
    return resposta;
}

const TabelaDeChamadas& Chamadas()
{
    static const TabelaDeChamadas chamadas = {
        {"AtualizarViagem",
         {.relatorio = "efetivarviagem",
          .progresso = Fixo("Efetivando Viagem"),
          .metodo = net::Method::Put,
          .marcadores = {{":id_viagem", ViagemDaCarga}},
          .grava = Estado(2),
          .linhaSucesso = Fixo("Viagem Efetivada com sucesso!"),
          .identificador = Fixo("Efetivando viagem"),
          .chave = Carga,
          .pendente = "Efetivando viagem Pendente",
          .falha = "Atenção! Falha na efetivação da viagem - ",
          .cauda = "",
          .relatorioVerificacao = "AtualizarViagem",
          .abre = AbreCarga,
          .corpoTexto = NovoStatus(1),
          .veredito = StatusEsperadoOuRecusa(201),
          .linhaRecusa = ARespostaEmVermelho,
          .registraRecusa = true,
          .envioNoLog = VazioNoLog,
          .envioNaFalha = VazioNoLog,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemRecusa = "Falha",
          .mensagemFalha = "Falha"}},
        {"CancelarViagem",
         {.relatorio = "CancelarViagem",
          .progresso = Fixo("CancelarViagem"),
          .metodo = net::Method::Put,
          .marcadores = {{":id_viagem", ViagemDaCarga}},
          .grava = Estado(3),
          .linhaSucesso = Fixo("Viagem Cancelada com sucesso!"),
          .identificador = Fixo("Cancelamento viagem"),
          .chave = Carga,
          .pendente = "Cancelamento viagem Pendente",
          .falha = "Atenção! Falha no cancelamento da viagem - ",
          .cauda = ", verique no console de integração",
          .abre = AbreCarga,
          .corpoTexto = NovoStatus(2),
          .veredito = StatusEsperadoOuRecusa(201),
          .linhaRecusa = ARespostaEmVermelho,
          .envioNoLog = VazioNoLog,
          .envioNaFalha = VazioNoLog,
          .aoFalhar = AoFalhar::Retorna}},
    };
    return chamadas;
}

using J = Janela;
constexpr PassoDeAcao kPassos[] = {
    {.acao = Acao::Resolve, .estados = "1", .operacao = &J::AtualizarViagem, .recurso = "AtualizarViagem"},
    {.acao = Acao::Cancela, .estados = "12", .operacao = &J::CancelarViagem, .recurso = "cancelarViagem"},
};

}  // namespace

const Provedor& Trafegus()
{
    static const Provedor trafegus{.letra = "T",
                                   .nome = "Trafegus",
                                   .colunaApi = "ID_API_CARGA_TRAFEGUS",
                                   .acesso = Acesso::Basica,
                                   .dadosDaCarga = DadosDaCarga::CabecalhoTripulacaoViagem,
                                   .mensagemPropriaNoLog = true,
                                   .chamadas = Chamadas,
                                   .passos = kPassos,
                                   .cabecalhoDoAplicativo = "X-App-Trafegus",
                                   .configuracaoDoAplicativo = "VORDA_TRAFEGUS_APP_CODE"};
    return trafegus;
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(Chamadas()["AtualizarViagem"], AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(Chamadas()["CancelarViagem"], AIdAPI, ARecurso);
}

}  // namespace vorda::monitoramento
