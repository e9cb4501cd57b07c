#pragma once
// A Trafegus API on 127.0.0.1 for the per-load tests, and load 70 of company 5 monitored by it:
//
//   vorda::test::CodigoDoAplicativo codigo("A7Z");  // VORDA_TRAFEGUS_APP_CODE for the test
//   vorda::test::CargaTrafegus carga(0);             // the load at monitoring state 0
//   carga.Pressiona("Envia");  carga.fake.Recursos();  carga.Estado();
#include <cstdlib>
#include <string>
#include <vector>

#include "monitoramento/CargaMonitorada.h"
#include "monitoramento/JanelaMonitoramento.h"

namespace vorda::test {

// Every Trafegus resource of the per-load actions, each answering with its success: the records
// are found by their look-ups, the trip inserted as 9876.
inline const std::vector<RecursoRavex>& RecursosTrafegus()
{
    static const std::vector<RecursoRavex> recursos = {
        {"Authenticate", "POST", "/login", "/login", "{}"},
        {"BuscarVeiculo", "GET", "/veiculo/", "/veiculo/.*", R"({"codigo":811})"},
        {"EnviarVeiculo", "POST", "/veiculo", "/veiculo", R"({"codigo_veiculo":811})"},
        {"AtualizarVeiculo", "PUT", "/veiculo/", "/veiculo/.*", R"({"codigo":812})"},
        {"BuscarMotorista", "GET", "/motorista/", "/motorista/.*", R"({"codigo":57})"},
        {"EnviarMotorista", "POST", "/motorista", "/motorista", R"({"codigo_motorista":57})"},
        {"AtualizarMotorista", "PUT", "/motorista/", "/motorista/.*", R"({"codigo":59})"},
        {"BuscarAjudante", "GET", "/ajudante/", "/ajudante/.*", R"({"codigo":58})"},
        {"EnviarAjudante", "POST", "/ajudante", "/ajudante", R"({"codigo_embarcador":58})"},
        {"AtualizarAjudante", "PUT", "/ajudante/", "/ajudante/.*", R"({"codigo_embarcador":60})"},
        {"BuscarTransportador", "GET", "/transportador/", "/transportador/.*", R"({"codigo":4})"},
        {"EnviarTransportador", "POST", "/transportador", "/transportador", R"({"codigo_transportador":4})"},
        {"InserirViagem", "POST", "/viagem", "/viagem", R"({"cod_viagem":9876})"},
        {"AtualizarViagem", "PUT", "/viagem/:id_viagem/status", "/viagem/.*/status", R"({"ok":true})", 201},
        {"cancelarViagem", "PUT", "/viagem/:id_viagem/cancelar", "/viagem/.*/cancelar", R"({"ok":true})", 201},
    };
    return recursos;
}

// The integration's application code for the test's process, and none again afterwards.
struct CodigoDoAplicativo {
    explicit CodigoDoAplicativo(const char* codigo) { setenv("VORDA_TRAFEGUS_APP_CODE", codigo, 1); }
    ~CodigoDoAplicativo() { unsetenv("VORDA_TRAFEGUS_APP_CODE"); }
    CodigoDoAplicativo(const CodigoDoAplicativo&) = delete;
    CodigoDoAplicativo& operator=(const CodigoDoAplicativo&) = delete;
};

// Load 70 of company 5 with Trafegus trip VG 9, at `estado`, its window open on it as its creator
// opens it for a load.
struct CargaTrafegus {
    explicit CargaTrafegus(int estado)
    {
        CargaMonitorada(w.lib.host);
        w.lib.host.Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_INTEGRACAO = 'T', ID_API_CARGA_TRAFEGUS = 1;"
            "UPDATE \"VORDA_VEN.ROMANEIO\" SET ID_VIAGEM_TRAFEGUS = 'VG 9', STATUS_MONITORAMENTO = " +
            std::to_string(estado));
        j.vSequencialRomaneio = 70;
        j.Hide();
        j.Show();
    }
    std::string Estado() const
    {
        return w.lib.host.Text(
            "SELECT STATUS_MONITORAMENTO FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 70");
    }
    // The load's trip, the vehicle's id and the driver's and helper's ids.
    std::string Ids() const
    {
        return w.lib.host.Text(
            "SELECT IFNULL((SELECT ID_VIAGEM_TRAFEGUS FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = 70), "
            "'-') "
            "|| ' ' || IFNULL((SELECT ID_INTEGRACAO_TRAFEGUS FROM \"VORDA_FRO.EQUIPAMENTO\" WHERE CODIGO_EQUIPAMENTO = "
            "8), '-') || ' ' || (SELECT GROUP_CONCAT(IFNULL(ID_MOTORISTA_TRAFEGUS, '-')) FROM (SELECT "
            "ID_MOTORISTA_TRAFEGUS FROM \"VORDA_RH.FUNCIONARIO\" ORDER BY ID_FUNCIONARIO))");
    }
    void Pressiona(const std::string& acao)
    {
        if (acao == "Envia") j.btn_EnviaClick(nullptr);
        if (acao == "Resolve") j.btnCorrigeClick(nullptr);
        if (acao == "Cancela") {
            w.user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrYes);
            j.btnCancelaClick(nullptr);
        }
    }
    std::string UltimaLinha() const { return w.Linhas().empty() ? std::string() : w.Linhas().back().texto; }
    // The message that Trafegus' log rows keep, row by row.
    std::vector<std::string> Mensagens() const
    {
        return {w.lib.host.Text(
            "SELECT IFNULL(GROUP_CONCAT(MENSAGEM_RETORNO, '#'), '') FROM \"VORDA_MAT.INTEGRACAO_LOG\"")};
    }

    RavexFalso fake{RecursosTrafegus()};
    JanelaMonitoramento w{fake, 46000.5, RecursosTrafegus()};
    monitoramento::TF_IntegracaoMonitoramentoViagens& j = *w.janela;
};

}  // namespace vorda::test
