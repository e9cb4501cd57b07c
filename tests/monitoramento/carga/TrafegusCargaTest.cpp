// The per-load actions for a Trafegus company against a fake Trafegus: the send's chain, the
// trip's confirmation and cancellation by load state, the application header on every request, and the Ravex
// invoiced trip's cancellation, which clears every Ravex id of the load in one step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "monitoramento/CargaMonitorada.h"
#include "monitoramento/JanelaMonitoramento.h"
#include "monitoramento/TrafegusFalso.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

// Each row of the table builds its own load in the given state, so no case sees what another
// stored. One press is then judged from four sides: the requests made, the state left behind, the
// last line shown and the last log row.
TEST(TrafegusCarga, EachActionAtEachStateMakesItsCallsAndMovesTheStateOnlyOnA201)
{
    // The code must be in place before any press, because without it no request leaves; the loop
    // below looks for this same value on every call.
    CodigoDoAplicativo codigo("A7Z");
    struct Caso {
        const char* acao;
        int estado;
        // Resources in the exact order of the calls; an empty list means that the press must not
        // reach the server at all.
        Linhas chamadas;
        const char* depois;
        const char* linha;
        // An empty text stands for no row written.
        const char* log;
    };
    // A send from state 0 does not stop at 1: after the look-ups and InserirViagem it also
    // confirms with AtualizarViagem, so the load ends at 2. Resolve from 1 makes just that last
    // call.
    const Caso casos[] = {
        {"Envia",
         0,
         {"BuscarVeiculo", "BuscarMotorista", "BuscarAjudante", "BuscarTransportador", "InserirViagem",
          "AtualizarViagem"},
         "2",
         "Viagem Efetivada com sucesso!",
         "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Concluida|0"},
        {"Envia", 1, {}, "1", "Atenção Viagem Agendada, utilize a opção resolve!", ""},
        {"Envia", 2, {}, "2", "Atenção Viagem Enviada!", ""},
        {"Envia", 3, {}, "3", "Atenção Viagem Cancelada", ""},
        {"Resolve", 0, {}, "0", "Atenção, viagem não enviada, utilize o botão Envia", ""},
        {"Resolve",
         1,
         {"AtualizarViagem"},
         "2",
         "Viagem Efetivada com sucesso!",
         "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Concluida|0"},
        {"Resolve", 2, {}, "2", "Executando Autenticação", ""},
        {"Resolve", 3, {}, "3", "Atenção Viagem Cancelada", ""},
        {"Cancela", 0, {}, "0", "Executando Autenticação", ""},
        {"Cancela",
         1,
         {"cancelarViagem"},
         "3",
         "Viagem Cancelada com sucesso!",
         "cancelarViagem|Cancelamento viagem INCLUSÃO|70|Integração Concluida|0"},
        {"Cancela",
         2,
         {"cancelarViagem"},
         "3",
         "Viagem Cancelada com sucesso!",
         "cancelarViagem|Cancelamento viagem INCLUSÃO|70|Integração Concluida|0"},
        {"Cancela", 3, {}, "3", "Atenção, Viagem Cancelada", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " at " + std::to_string(c.estado));
        CargaTrafegus carga(c.estado);
        carga.Pressiona(c.acao);
        EXPECT_EQ(carga.fake.Recursos(), c.chamadas);
        EXPECT_EQ(carga.Estado(), c.depois);
        EXPECT_EQ(carga.UltimaLinha(), c.linha);
        const Linhas logs = carga.w.Logs();
        // Calling back() on an empty vector is undefined, so a press without rows is compared as
        // an empty text.
        EXPECT_EQ(logs.empty() ? std::string() : logs.back(), c.log);
        for (const auto& chamada : carga.fake.Chamadas()) {
            EXPECT_EQ(chamada.aplicativo, "A7Z");
            // With position 0, rfind can match only at the start, so this checks the scheme and
            // leaves the credentials open.
            EXPECT_EQ(chamada.autorizacao.rfind("Basic ", 0), 0u);
            if (chamada.recurso == "AtualizarViagem" || chamada.recurso == "cancelarViagem") {
                // The address depends on where the trip came from: 9876 when this press inserted
                // it, VG%209 when the load already had a trip. The second is compared in its
                // escaped form, %20 being a blank, so an unescaped blank in the path would fail
                // here.
                EXPECT_EQ(chamada.alvo, std::string("/viagem/") + (c.estado == 0 ? "9876" : "VG%209") +
                                            (chamada.recurso == "cancelarViagem" ? "/cancelar" : "/status"));
            }
        }
        carga.w.user.Verify();
    }
}

// The bodies are compared as text, not as parsed JSON, so the leading blank and the inner spacing
// count too.
TEST(TrafegusCarga, TheStatusBodiesAreTheLiteralTextsAndTheConfirmationKeepsItsMessage)
{
    CodigoDoAplicativo codigo("A7Z");
    {
        CargaTrafegus carga(1);
        carga.Pressiona("Resolve");
        ASSERT_EQ(carga.fake.Chamadas().size(), 1u);
        // The number sent is not the load's own state: a confirmation sends 1 and moves the load
        // to 2, a cancellation sends 2 and would move it to 3.
        EXPECT_EQ(carga.fake.Chamadas()[0].corpo, R"( {"status_viagem": {"id_novo_status": 1}})");
        EXPECT_EQ(carga.fake.Chamadas()[0].metodo, "PUT");
        EXPECT_EQ(carga.Mensagens(), Linhas{"Sucesso"});
    }
    // Answered with another status: a red line with the reply, and no row.
    CargaTrafegus outra(2);
    outra.fake.Responde("cancelarViagem", 200, R"({"erro":"viagem em curso"})");
    outra.Pressiona("Cancela");
    EXPECT_EQ(outra.fake.Chamadas().at(0).corpo, R"( {"status_viagem": {"id_novo_status": 2}})");
    EXPECT_EQ(outra.Estado(), "2");
    EXPECT_EQ(outra.w.Linhas().back(), (LinhaDoLog{R"({"erro":"viagem em curso"})", ui::colors::Red, true}));
    EXPECT_TRUE(outra.w.Logs().empty()) << "a refused cancellation writes no row";
}

// State 1 must survive every answer here, even a 201 whose body cannot be parsed, so the status
// alone does not confirm a trip. The row is no proof either: the 200 case logs its step as
// concluded while the state stays at 1.
TEST(TrafegusCarga, AConfirmationRefusedOrFailingLeavesTheStateAndSaysWhy)
{
    CodigoDoAplicativo codigo("A7Z");
    struct Caso {
        int status;
        const char* corpo;
        const char* linha;  // the last non-empty line
        const char* log;
        const char* mensagens;
    };
    const Caso casos[] = {
        {200, R"({"ok":false})", R"({"ok":false})",
         "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Concluida|0", "Falha"},
        {400, R"({"erro":"x"})", R"({"erro":"x"})",
         "AtualizarViagem|Efetivando viagem INCLUSÃO|70|Integração Pendente (Cliente)|1", "Falha"},
        // A failure: the step's red line, then the handler's silent abort in black and its row.
        {500, R"({"erro":"x"})", "Operation aborted",
         "AtualizarViagem|Efetivando viagem Pendente INCLUSÃO|70|Integração Pendente (Servidor)|1", "Falha"},
        {201, "not json", "Operation aborted",
         "AtualizarViagem|Efetivando viagem Pendente INCLUSÃO|70|ERRO DESCONHECIDO|1", "Falha"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.corpo);
        CargaTrafegus carga(1);
        carga.fake.Responde("AtualizarViagem", c.status, c.corpo);
        carga.Pressiona("Resolve");
        EXPECT_EQ(carga.Estado(), "1");
        EXPECT_EQ(carga.UltimaLinha(), c.linha) << carga.j.memoRetorno->Text();
        EXPECT_EQ(carga.w.Logs().back(), c.log);
        EXPECT_EQ(carga.Mensagens(), Linhas{c.mensagens});
    }
}

TEST(TrafegusCarga, WithoutTheApplicationCodeNoRequestGoesAndTheLineNamesTheSetting)
{
    // The environment belongs to the whole process, so the variable is removed here rather than
    // expected to be absent. Tests that need a code set their own.
    unsetenv("VORDA_TRAFEGUS_APP_CODE");
    CargaTrafegus carga(1);
    carga.Pressiona("Resolve");
    EXPECT_TRUE(carga.fake.Chamadas().empty());
    EXPECT_EQ(carga.Estado(), "1");
    bool nomeia = false;
    for (const auto& linha : carga.w.Textos())
        nomeia = nomeia || linha.find("VORDA_TRAFEGUS_APP_CODE") != std::string::npos;
    EXPECT_TRUE(nomeia);
}

// Load 70 of company 5 (Ravex) sent as invoiced trip VM-1 with its deliveries, invoices and items.
struct CargaRavex {
    CargaRavex()
    {
        CargaMonitorada(w.lib.host);
        // Each id is built from its row's key, order 7001 getting EN-7001, so a failed comparison
        // shows which row kept or lost its id.
        w.lib.host.Exec(R"(
UPDATE "VORDA_VEN.ROMANEIO" SET ID_VIAGEM_MONITORAMENTO = 'VM-1';
UPDATE "VORDA_VEN.PEDIDO" SET ID_ENTREGA_MONITORAMENTO = 'EN-' || SEQUENCIAL_PEDIDO;
UPDATE "VORDA_NFE.NOTA_FISCAL" SET ID_INTEGRACAO_MONITORAMENTO = 'NF-' || ID_NOTA_FISCAL;
INSERT INTO "VORDA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, QUANTIDADE, ID_INTEGRACAO_MONITORAMENTO) VALUES
  (8011, 801, 'P1', 1, 'IT-8011'), (8012, 801, 'P2', 2, 'IT-8012'), (8021, 802, 'P1', 3, 'IT-8021');
)");
        // The load number is set before the window is hidden and shown again, so that the showing
        // already finds load 70.
        j.vSequencialRomaneio = 70;
        j.Hide();
        j.Show();
    }
    // Gives trip, deliveries, invoices and items as four groups parted by blanks, with a dash for
    // each missing id. The inner IFNULL is needed because GROUP_CONCAT skips nulls: two cleared
    // orders would otherwise vanish instead of reading "-,-". A null group would also turn the
    // whole concatenation null.
    std::string Ids() const
    {
        return w.lib.host.Text(
            "SELECT IFNULL((SELECT ID_VIAGEM_MONITORAMENTO FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = "
            "70), "
            "'-') || ' ' || (SELECT IFNULL(GROUP_CONCAT(IFNULL(ID_ENTREGA_MONITORAMENTO, '-')), '') FROM "
            "\"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_ROMANEIO = 70) || ' ' || (SELECT "
            "GROUP_CONCAT(IFNULL(ID_INTEGRACAO_MONITORAMENTO, '-')) FROM \"VORDA_NFE.NOTA_FISCAL\") || ' ' || (SELECT "
            "GROUP_CONCAT(IFNULL(ID_INTEGRACAO_MONITORAMENTO, '-')) FROM \"VORDA_NFE.ITEM_NOTA\")");
    }
    void Cancela()
    {
        // The answer is queued before the click, since the question is asked while the handler
        // runs.
        w.user.ExpectBox("Atenção! Confirma o cancelamento?!", ui::mrYes);
        j.btnCancelaClick(nullptr);
    }

    // Members are initialised in the order declared: the window is built from the fake, and the
    // reference is bound to what the window holds, so these three cannot change places.
    RavexFalso fake{RecursosDaViagemRavex()};
    JanelaMonitoramento w{fake, 46000.5, RecursosDaViagemRavex()};
    monitoramento::TF_IntegracaoMonitoramentoViagens& j = *w.janela;

    // The fake and the window receive the same list, so the addresses configured and those
    // answered agree. With VM-1 stored, the template becomes /viagem/VM-1/cancelar, which the
    // pattern beside it matches.
    static const std::vector<RecursoRavex>& RecursosDaViagemRavex()
    {
        static const std::vector<RecursoRavex> recursos = {
            RecursosRavex().front(),
            {"cancelarViagemFaturada", "PUT", "/viagem/:id_viagem_monitoramento/cancelar", "/viagem/.*/cancelar",
             R"({"success":true,"data":"ok"})"},
        };
        return recursos;
    }
};

TEST(RavexCarga, ACancelledInvoicedTripClearsEveryRavexIdOfTheLoadAtOnce)
{
    CargaRavex carga;
    // Checked first because a load that never had ids would pass the clearing check below without
    // anything being cleared.
    ASSERT_EQ(carga.Ids(), "VM-1 EN-7001,EN-7002 NF-801,NF-802 IT-8011,IT-8012,IT-8021");
    carga.Cancela();
    EXPECT_EQ(carga.fake.Recursos(), (Linhas{"Authenticate", "cancelarViagemFaturada"}));
    EXPECT_EQ(carga.fake.Chamadas()[1].alvo, "/viagem/VM-1/cancelar");
    EXPECT_EQ(carga.fake.Chamadas()[1].corpo, R"({"motivoId":20020})");
    EXPECT_EQ(carga.Ids(), "- -,- -,- -,-,-");
    EXPECT_EQ(carga.w.Linhas().back(), (LinhaDoLog{"Viagem Faturada cancelada com sucesso", ui::colors::Green, true}));
    EXPECT_EQ(carga.w.Logs().back(),
              "cancelarViagemFaturada|Cancelamento Viagem Faturada Concluído INCLUSÃO||Integração Concluida|0");
}

TEST(RavexCarga, ARefusedOrFailedCancellationOrAnErrorAmongTheClearingsChangesNoId)
{
    struct Caso {
        int status;
        const char* corpo;
        // Empty when the clearings are left to succeed.
        const char* gatilho;  // SQL that makes a clearing fail
        const char* linha;
    };
    // A reply without the success flag counts as no cancellation: the last line remains the one
    // announcing the attempt. In the trigger case the server accepts, but clearing item 8021
    // aborts. SQLite's ABORT undoes only the failing statement, so the ids cleared by earlier
    // statements return only if all the clearings share one transaction.
    const Caso casos[] = {
        {200, R"({"success":false,"message":"em rota"})", "", R"({"success":false,"message":"em rota"})"},
        {200, R"({"data":"ok"})", "", "Cancelando Viagem Faturada"},
        {500, R"({"erro":"x"})", "",
         R"(Atenção! Falha no Cancelamento da Viagem Faturada - {"erro":"x"}, verique no console de integração)"},
        {200, R"({"success":true})",
         "CREATE TEMP TRIGGER FALHA BEFORE UPDATE ON \"VORDA_NFE.ITEM_NOTA\" WHEN OLD.ID_ITEM_NOTA = 8021 BEGIN "
         "SELECT RAISE(ABORT, 'falha injetada'); END",
         "Atenção! Falha no Cancelamento da Viagem Faturada - {\"success\":true}, verique no console de integração"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        CargaRavex carga;
        // A trigger needs its table to exist, so it is created after the load is set up. Being
        // temporary, it acts only on the connection that created it.
        if (*c.gatilho) carga.w.lib.host.Exec(c.gatilho);
        carga.fake.Responde("cancelarViagemFaturada", c.status, c.corpo);
        carga.Cancela();
        EXPECT_EQ(carga.Ids(), "VM-1 EN-7001,EN-7002 NF-801,NF-802 IT-8011,IT-8012,IT-8021") << "all or none";
        EXPECT_EQ(carga.w.Linhas().back().texto, c.linha);
        // Only rows that begin with the cancellation's text are ruled out; rows of other steps may
        // be there.
        for (const auto& log : carga.w.Logs())
            EXPECT_EQ(log.rfind("cancelarViagemFaturada|Cancelamento", 0), std::string::npos);
    }
}

}  // namespace
}  // namespace vorda::test
