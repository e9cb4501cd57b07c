#pragma once
// The monitoring window of company 5 (layout X, Ravex API 1) on the routing library's data module,
// over a fake Ravex, shown as the route form shows it:
//
//   vorda::test::RavexFalso ravex;
//   vorda::test::JanelaMonitoramento w(ravex);  // host file, company 5 on layout X, the window
//   w.janela->btnEnviaPedidosClick(nullptr);  w.Linhas();  w.Logs();
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_roteirizacao/Biblioteca.h"
#include "monitoramento/RavexFalso.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/text/DateTime.h"
#include "platform/ui/ScriptedUser.h"

namespace vorda::test {

// The API at `url` and company 5 monitored by it (layout X).
inline void RegistraRavex(const TestHost& host, const std::string& url,
                          const std::vector<RecursoRavex>& recursos = RecursosRavex())
{
    RegistraApiRavex(host, url, recursos);
    host.Exec(
        "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (5, 'Empresa Cinco', 'GO');"
        "INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, LAYOUT_INTEGRACAO, "
        "ID_API_RAVEX, "
        "ID_EMPRESA_RAVEX, FRETE_PADRAO) VALUES (5, 4, 'X', 1, 77, NULL)");
}

// A log line of the window: its text, colour and weight.
struct LinhaDoLog {
    std::string texto;
    ui::Color cor;
    bool negrito;
    bool operator==(const LinhaDoLog&) const = default;
};

// The window of company 5 on the data module, shown as its creator shows it, over the fake API.
class JanelaMonitoramento {
public:
    explicit JanelaMonitoramento(const RavexFalso& ravex, double agora = 46000.5,
                                 const std::vector<RecursoRavex>& recursos = RecursosRavex())
    {
        RegistraRavex(lib.host, ravex.servidor.Url(), recursos);
        text::SetLocalClock([this] { return relogio; });
        relogio = agora;
        janela = ui::Create<monitoramento::TF_IntegracaoMonitoramentoViagens>(
            &frame_roteirizacao::Application(), &monitoramento::F_IntegracaoMonitoramentoViagens);
        janela->vCodigoEmpresa = 5;
        janela->pnlRomaneio->SetVisible(false);
        janela->pnlOperacoes->SetVisible(false);
        janela->Show();
    }
    ~JanelaMonitoramento()
    {
        ui::FreeAndNil(monitoramento::F_IntegracaoMonitoramentoViagens);
        text::SetLocalClock({});
    }
    JanelaMonitoramento(const JanelaMonitoramento&) = delete;
    JanelaMonitoramento& operator=(const JanelaMonitoramento&) = delete;

    // The log's non-empty lines.
    std::vector<LinhaDoLog> Linhas() const
    {
        std::vector<LinhaDoLog> linhas;
        const auto textos = janela->memoRetorno->Lines();
        for (std::size_t i = 0; i < textos.Count(); ++i)
            if (!textos[i].empty())
                linhas.push_back({textos[i], janela->memoRetorno->LineColor(static_cast<int>(i)),
                                  janela->memoRetorno->LineBold(static_cast<int>(i))});
        return linhas;
    }
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> textos;
        for (const auto& l : Linhas()) textos.push_back(l.texto);
        return textos;
    }
    // The log rows, in order: "resource|identifier|key|situation|resolve".
    std::vector<std::string> Logs() const
    {
        std::vector<std::string> linhas;
        const std::string total = lib.host.Text("SELECT COUNT(*) FROM \"VORDA_MAT.INTEGRACAO_LOG\"");
        for (int i = 1; i <= std::stoi(total); ++i)
            linhas.push_back(lib.host.Text(
                "SELECT R.NOME_RECURSO || '|' || L.IDENTIFICADOR || '|' || IFNULL(L.CHAVE, '') || '|' || L.SITUACAO || "
                "'|' || "
                "L.RESOLVE_INTEGRACAO FROM \"VORDA_MAT.INTEGRACAO_LOG\" L JOIN \"VORDA_MAT.INTEGRACAO_RECURSO\" R "
                "ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO ORDER BY L.ID_INTEGRACAO_LOG LIMIT 1 OFFSET " +
                std::to_string(i - 1)));
        return linhas;
    }
    // The reply text of the last log row, which its message column repeats on this layout.
    std::string UltimoRetorno() const
    {
        const std::string ultimo = "FROM \"VORDA_MAT.INTEGRACAO_LOG\" ORDER BY ID_INTEGRACAO_LOG DESC LIMIT 1";
        const std::string retorno = lib.host.Text("SELECT JSON_RETORNO " + ultimo);
        EXPECT_EQ(lib.host.Text("SELECT MENSAGEM_RETORNO " + ultimo), retorno);
        return retorno;
    }
    // Every text of the log table, for the secrets' search.
    std::string TodoOLog() const
    {
        return lib.host.Text(
            "SELECT GROUP_CONCAT(IFNULL(IDENTIFICADOR,'') || IFNULL(CHAVE,'') || IFNULL(JSON_ENVIO,'') || "
            "IFNULL(JSON_RETORNO,'') || IFNULL(MENSAGEM_RETORNO,''), '#') FROM \"VORDA_MAT.INTEGRACAO_LOG\"");
    }

    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
    Biblioteca lib;
    double relogio = 0;
    monitoramento::TF_IntegracaoMonitoramentoViagens* janela = nullptr;
};

}  // namespace vorda::test
