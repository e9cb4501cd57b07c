// The Ravex invoiced trip's send against a fake Ravex: the trip, each delivery, each invoice and
// its items, every id stored on its row and each address naming the delivery and invoice in work;
// a send repeated sends nothing already sent; a failure at each step ends the walk there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "monitoramento/CargaMonitorada.h"
#include "monitoramento/JanelaMonitoramento.h"
#include "platform/net/Json.h"

namespace vorda::test {
namespace {

using Linhas = std::vector<std::string>;

const std::vector<RecursoRavex>& RecursosDaViagem()
{
    static const std::vector<RecursoRavex> recursos = {
        RecursosRavex().front(),
        {"localizarViagemFaturadaIdentificador", "GET", "/vf/identificador/", "/vf/identificador/.*",
         R"({"success":false})"},
        {"enviarViagemFaturada", "POST", "/vf", "/vf", R"({"success":true,"data":"VM-7"})"},
        {"localizarEntrega", "GET", "/vf/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido",
         "/vf/[^/]*/entrega/[^/]*", R"({"success":false})"},
        {"enviarEntregas", "POST", "/vf/:id_viagem_monitoramento/entrega", "/vf/[^/]*/entrega",
         R"({"success":true,"data":"EN-X"})"},
        {"enviarNotasFiscais", "POST", "/vf/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota",
         "/vf/[^/]*/entrega/[^/]*/nota", R"({"success":true,"data":"NF-X"})"},
        {"enviarItensNotasFiscais", "POST",
         "/vf/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/nota/:id_integracao_monitoramento_nota/item",
         "/vf/[^/]*/entrega/[^/]*/nota/[^/]*/item", R"({"success":true,"data":"IT-X"})"},
    };
    return recursos;
}

// Load 70 of company 5 on Ravex, nothing of it sent yet: two orders, two invoices, three items.
struct ViagemRavex {
    ViagemRavex()
    {
        CargaMonitorada(w.lib.host);
        w.lib.host.Exec(R"(
UPDATE "VORDA_VEN.PEDIDO" SET ID_ENTREGA_MONITORAMENTO = NULL;
UPDATE "VORDA_NFE.NOTA_FISCAL" SET ID_INTEGRACAO_MONITORAMENTO = NULL;
INSERT INTO "VORDA_NFE.ITEM_NOTA" (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, UNIDADE, QUANTIDADE) VALUES
  (8011, 801, 'P1', 'KG', 1), (8012, 801, 'P2', 'KG', 2), (8021, 802, 'P1', 'KG', 3);
)");
        fake.RespondeUmaVez("enviarEntregas", 200, R"({"success":true,"data":"EN-A"})");
        fake.RespondeUmaVez("enviarEntregas", 200, R"({"success":true,"data":"EN-B"})");
        fake.RespondeUmaVez("enviarNotasFiscais", 200, R"({"success":true,"data":"NF-A"})");
        fake.RespondeUmaVez("enviarNotasFiscais", 200, R"({"success":true,"data":"NF-B"})");
        for (const char* item : {"IT-1", "IT-2", "IT-3"})
            fake.RespondeUmaVez("enviarItensNotasFiscais", 200,
                                std::string(R"({"success":true,"data":")") + item + "\"}");
        j.vSequencialRomaneio = 70;
        j.Hide();
        j.Show();
    }
    // The trip, the deliveries of orders 7001 and 7002, the invoices 801 and 802, the items.
    std::string Ids() const
    {
        return w.lib.host.Text(
            "SELECT IFNULL((SELECT ID_VIAGEM_MONITORAMENTO FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = "
            "70), "
            "'-') || ' ' || (SELECT GROUP_CONCAT(IFNULL(ID_ENTREGA_MONITORAMENTO, '-')) FROM (SELECT "
            "ID_ENTREGA_MONITORAMENTO FROM \"VORDA_VEN.PEDIDO\" ORDER BY SEQUENCIAL_PEDIDO)) || ' ' || (SELECT "
            "GROUP_CONCAT(IFNULL(ID_INTEGRACAO_MONITORAMENTO, '-')) FROM (SELECT ID_INTEGRACAO_MONITORAMENTO FROM "
            "\"VORDA_NFE.NOTA_FISCAL\" ORDER BY ID_NOTA_FISCAL)) || ' ' || (SELECT "
            "GROUP_CONCAT(IFNULL(ID_INTEGRACAO_MONITORAMENTO, '-')) FROM (SELECT ID_INTEGRACAO_MONITORAMENTO FROM "
            "\"VORDA_NFE.ITEM_NOTA\" ORDER BY ID_ITEM_NOTA))");
    }
    Linhas Alvos() const
    {
        Linhas alvos;
        for (const auto& c : fake.Chamadas()) alvos.push_back(c.metodo + " " + c.alvo);
        return alvos;
    }

    RavexFalso fake{RecursosDaViagem()};
    JanelaMonitoramento w{fake, 46000.5, RecursosDaViagem()};
    monitoramento::TF_IntegracaoMonitoramentoViagens& j = *w.janela;
};

const Linhas kEnvioCompleto = {
    "POST /token",
    "GET /vf/identificador/70",
    "POST /vf",
    "GET /vf/VM-7/entrega/PR-101",
    "POST /vf/VM-7/entrega",  // order 7002, loaded last, is delivery 1
    "GET /vf/VM-7/entrega/PR-101",
    "POST /vf/VM-7/entrega",
    // Each invoice and its items go to the delivery of the invoice's own order.
    "POST /vf/VM-7/entrega/EN-B/nota",
    "POST /vf/VM-7/entrega/EN-B/nota/NF-A/item",
    "POST /vf/VM-7/entrega/EN-B/nota/NF-A/item",
    "POST /vf/VM-7/entrega/EN-A/nota",
    "POST /vf/VM-7/entrega/EN-A/nota/NF-B/item",
};

TEST(RavexViagem, TheSendWalksTripDeliveriesInvoicesAndItemsStoringEachIdOnItsRow)
{
    ViagemRavex carga;
    carga.j.btn_EnviaClick(nullptr);
    EXPECT_EQ(carga.Alvos(), kEnvioCompleto) << carga.j.memoRetorno->Text();
    EXPECT_EQ(carga.Ids(), "VM-7 EN-B,EN-A NF-A,NF-B IT-1,IT-2,IT-3");
    EXPECT_EQ(carga.w.Linhas().back(), (LinhaDoLog{"Notas Fiscal Concluída", ui::colors::Green, true}));
    const Linhas logs = carga.w.Logs();
    ASSERT_EQ(logs.size(), 9u);
    EXPECT_EQ(
        logs[1],
        "enviarViagemFaturada|Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO||Integração Concluida|0");
    EXPECT_EQ(logs[2], "enviarEntregas|Confirmação de Envio de Entrega Concluído INCLUSÃO|7002|Integração Concluida|0");
    EXPECT_EQ(logs[4],
              "enviarNotasFiscais|Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO|801|Integração Concluida|0");
    EXPECT_EQ(logs[5],
              "enviarItensNotasFiscais|Envio Itens da Nota Fiscal Concluído INCLUSÃO|8011|Integração Concluida|0");
    // The trip's body: the server's dates, numbers with a point, the two Booleans.
    const auto viagem = net::Json::parse(carga.fake.Chamadas()[2].corpo);
    EXPECT_EQ(viagem["identificador"], "70");
    EXPECT_EQ(viagem["possuiOrdemEspecial"], false);
    EXPECT_EQ(viagem["computarIndicador"], true);
    EXPECT_EQ(viagem["valor"], "300.5");
    EXPECT_EQ(viagem["veiculoId"], "VE-8");
    const auto nota = net::Json::parse(carga.fake.Chamadas()[10].corpo);
    EXPECT_EQ(nota["numeroCte"], "3001") << "invoice 802 has an active transport document";
    EXPECT_FALSE(net::Json::parse(carga.fake.Chamadas()[7].corpo).contains("numeroCte"));

    // Sent again: only the look-ups go; everything already sent says so.
    carga.fake.Esquece();
    carga.j.btn_EnviaClick(nullptr);
    EXPECT_EQ(carga.Alvos(),
              (Linhas{"GET /vf/identificador/70", "GET /vf/VM-7/entrega/PR-101", "GET /vf/VM-7/entrega/PR-101"}));
    EXPECT_EQ(carga.Ids(), "VM-7 EN-B,EN-A NF-A,NF-B IT-1,IT-2,IT-3");
    bool avisou = false;
    for (const auto& linha : carga.w.Linhas())
        avisou = avisou || linha == LinhaDoLog{"Viagem já está integrado com Ravex", ui::colors::Highlight, true};
    EXPECT_TRUE(avisou);
}

TEST(RavexViagem, AFailureAtEachStepEndsTheWalkThereAndKeepsTheIdsOfTheStepsBefore)
{
    struct Caso {
        const char* recurso;
        int status;
        const char* corpo;
        std::size_t chamadas;  // how many of the full send's calls go
        const char* ids;
    };
    const Caso casos[] = {
        {"localizarViagemFaturadaIdentificador", 500, "{}", 2, "- -,- -,- -,-,-"},
        {"localizarViagemFaturadaIdentificador", 200, "[1]", 2, "- -,- -,- -,-,-"},
        {"enviarViagemFaturada", 500, "{}", 3, "- -,- -,- -,-,-"},
        {"enviarViagemFaturada", 200, R"({"success":false})", 3, "- -,- -,- -,-,-"},
        {"localizarEntrega", 500, "{}", 4, "VM-7 -,- -,- -,-,-"},
        {"enviarEntregas", 200, "[1]", 5, "VM-7 -,- -,- -,-,-"},
        // A delivery refused: the next is only looked up, and no invoice goes.
        {"enviarEntregas", 400, R"({"success":false})", 6, "VM-7 -,- -,- -,-,-"},
        {"enviarNotasFiscais", 400, R"({"success":false})", 8, "VM-7 EN-B,EN-A -,- -,-,-"},
        {"enviarNotasFiscais", 500, "{}", 8, "VM-7 EN-B,EN-A -,- -,-,-"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.recurso) + " " + std::to_string(c.status) + " " + c.corpo);
        ViagemRavex carga;
        carga.fake.Responde(c.recurso, c.status, c.corpo);
        // The queued successes of the failing resource give way to its failure.
        carga.fake.LimpaFila(c.recurso);
        carga.j.btn_EnviaClick(nullptr);
        const Linhas esperadas(kEnvioCompleto.begin(), kEnvioCompleto.begin() + static_cast<long>(c.chamadas));
        EXPECT_EQ(carga.Alvos(), esperadas);
        EXPECT_EQ(carga.Ids(), c.ids);
        for (const auto& linha : carga.w.Linhas()) EXPECT_NE(linha.texto, "Notas Fiscal Concluída");
    }
}

// A success without the id that the next step needs is that step's failure: the walk goes no
// further, no address carries an empty id, and the step's row says why.
TEST(RavexViagem, ASuccessWithoutItsIdFailsItsStepAndNothingAfterItGoes)
{
    struct Caso {
        const char* recurso;
        std::size_t chamadas;  // how many of the full send's calls go
        const char* ids;
        const char* log;  // the step's row
    };
    const Caso casos[] = {
        {"enviarViagemFaturada", 3, "- -,- -,- -,-,-",
         "enviarViagemFaturada|Envio de Viagem Faturada Pendente INCLUSÃO||ERRO DESCONHECIDO|1"},
        {"enviarEntregas", 5, "VM-7 -,- -,- -,-,-",
         "enviarEntregas|Envio de Entrega Pendente INCLUSÃO|7002|ERRO DESCONHECIDO|1"},
        {"enviarNotasFiscais", 8, "VM-7 EN-B,EN-A -,- -,-,-",
         "enviarNotasFiscais|Envio de Notas Fiscais Pendente INCLUSÃO|801|ERRO DESCONHECIDO|1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.recurso);
        for (const char* sucesso : {R"({"success":true})", R"({"success":true,"data":""})"}) {
            SCOPED_TRACE(sucesso);
            ViagemRavex carga;
            carga.fake.LimpaFila(c.recurso);
            carga.fake.Responde(c.recurso, 200, sucesso);
            carga.j.btn_EnviaClick(nullptr);
            const Linhas esperadas(kEnvioCompleto.begin(), kEnvioCompleto.begin() + static_cast<long>(c.chamadas));
            EXPECT_EQ(carga.Alvos(), esperadas);
            for (const auto& alvo : carga.Alvos()) {
                EXPECT_EQ(alvo.find("//"), std::string::npos) << alvo;
                EXPECT_EQ(alvo.find("/0/"), std::string::npos) << alvo;
            }
            EXPECT_EQ(carga.Ids(), c.ids);
            EXPECT_EQ(carga.w.Logs().back(), c.log);
            EXPECT_EQ(carga.w.UltimoRetorno(),
                      std::string("A resposta (HTTP 200) de sucesso não traz o id (data) de que o passo seguinte "
                                  "precisa: ") +
                          sucesso);
            const auto linhas = carga.w.Linhas();
            ASSERT_FALSE(linhas.empty());
            EXPECT_EQ(linhas.back().cor, ui::colors::Red) << linhas.back().texto;
            EXPECT_EQ(linhas.back().texto.rfind("Atenção! Falha no Envio de ", 0), 0u) << linhas.back().texto;
        }
    }
}

// No later step needs an item's id: an item answered without it is that item's failure, its red
// line and row, and the pass goes on with the next item and the next invoice. A failed request
// still ends the item pass (the invoice's own walk goes on).
TEST(RavexViagem, AnItemAnsweredWithoutItsIdFailsAloneAndTheNextItemIsSent)
{
    struct Caso {
        const char* nome;
        int status;
        const char* corpo;
        Linhas alvos;
        const char* ids;
        const char* log;  // the first item's row, "" when none
    };
    Linhas semOSegundoItem = kEnvioCompleto;
    semOSegundoItem.erase(semOSegundoItem.begin() + 9);
    const char* pendente =
        "enviarItensNotasFiscais|Envio de Itens da Nota Fiscal Pendente INCLUSÃO|8011|ERRO DESCONHECIDO|1";
    const Caso casos[] = {
        {"no data", 200, R"({"success":true})", kEnvioCompleto, "VM-7 EN-B,EN-A NF-A,NF-B -,IT-2,IT-3", pendente},
        {"empty data", 200, R"({"success":true,"data":""})", kEnvioCompleto, "VM-7 EN-B,EN-A NF-A,NF-B -,IT-2,IT-3",
         pendente},
        {"server error", 500, "{}", semOSegundoItem, "VM-7 EN-B,EN-A NF-A,NF-B -,-,IT-2", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ViagemRavex carga;
        carga.fake.LimpaFila("enviarItensNotasFiscais");
        carga.fake.RespondeUmaVez("enviarItensNotasFiscais", c.status, c.corpo);
        carga.fake.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-2"})");
        carga.fake.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-3"})");
        carga.j.btn_EnviaClick(nullptr);
        EXPECT_EQ(carga.Alvos(), c.alvos) << carga.j.memoRetorno->Text();
        EXPECT_EQ(carga.Ids(), c.ids);
        EXPECT_EQ(carga.w.Linhas().back(), (LinhaDoLog{"Notas Fiscal Concluída", ui::colors::Green, true}));
        const Linhas logs = carga.w.Logs();
        EXPECT_EQ(std::count(logs.begin(), logs.end(), pendente), *c.log ? 1 : 0);
        if (*c.log) {
            EXPECT_EQ(carga.w.lib.host.Text("SELECT JSON_RETORNO FROM \"VORDA_MAT.INTEGRACAO_LOG\" WHERE CHAVE = "
                                            "'8011' AND RESOLVE_INTEGRACAO = 1"),
                      std::string("A resposta (HTTP 200) de sucesso não traz o id (data): ") + c.corpo);
        }
        bool mostrada = false;
        for (const auto& linha : carga.w.Linhas())
            mostrada = mostrada || (linha.cor == ui::colors::Red &&
                                    linha.texto.rfind("Atenção! Falha no Envio de Itens da Nota Fiscal - ", 0) == 0);
        EXPECT_TRUE(mostrada) << carga.j.memoRetorno->Text();
    }
}

// The trip's send moved by a redirect to the trip look-up, which answers a GET with a success and
// an id: nothing is sent again, no id is stored, the walk ends and the step's row names the
// address. The body went once.
TEST(RavexViagem, ATripSendRedirectedIsNotSentAgainNorTakenFromAGet)
{
    for (const int status : {301, 302, 303}) {
        SCOPED_TRACE(status);
        ViagemRavex carga;
        carga.fake.Responde("localizarViagemFaturadaIdentificador", 200, R"({"success":true,"data":"VM-GET"})");
        carga.fake.Redireciona("enviarViagemFaturada", status, "/vf/identificador/70");
        const std::string destino = carga.fake.servidor.Url("/vf/identificador/70");
        carga.j.btn_EnviaClick(nullptr);
        EXPECT_EQ(carga.Alvos(), (Linhas{"POST /token", "GET /vf/identificador/70", "POST /vf"}));
        EXPECT_EQ(carga.Ids(), "- -,- -,- -,-,-");
        const Linhas textos = carga.w.Textos();
        EXPECT_EQ(std::count(textos.begin(), textos.end(), "Viagem Faturada enviada com sucesso"), 0);
        ASSERT_FALSE(textos.empty());
        EXPECT_EQ(
            textos.back().rfind(
                "Atenção! Falha no Envio de Viagem Faturada - o servidor respondeu HTTP " + std::to_string(status), 0),
            0u)
            << textos.back();
        EXPECT_EQ(carga.w.Logs().back(),
                  "enviarViagemFaturada|Envio de Viagem Faturada Pendente INCLUSÃO||Integração Pendente (Cliente)|1");
        EXPECT_NE(carga.w.UltimoRetorno().find(destino), std::string::npos) << carga.w.UltimoRetorno();
    }
}

// Ravex keeps no state: "Resolve" runs only the checks and the sign-in; a trip found at Ravex
// whose id the load lacks is sent again, since the look-up stores nothing.
TEST(RavexViagem, ResolveOnlySignsInAndATripFoundButNotStoredIsSentAgain)
{
    {
        ViagemRavex carga;
        carga.j.btnCorrigeClick(nullptr);
        EXPECT_EQ(carga.fake.Recursos(), (Linhas{"Authenticate"}));
        EXPECT_EQ(carga.Ids(), "- -,- -,- -,-,-");
    }
    ViagemRavex carga;
    carga.fake.Responde("localizarViagemFaturadaIdentificador", 200, R"({"success":true,"data":"VM-OLD"})");
    carga.j.btn_EnviaClick(nullptr);
    EXPECT_EQ(carga.Alvos(), kEnvioCompleto);
    EXPECT_EQ(carga.Ids(), "VM-7 EN-B,EN-A NF-A,NF-B IT-1,IT-2,IT-3");
}

// An item refused: its red line, nothing stored, and the pass goes on with the next item.
TEST(RavexViagem, ARefusedItemIsShownAndThePassGoesOn)
{
    ViagemRavex carga;
    carga.fake.LimpaFila("enviarItensNotasFiscais");
    carga.fake.RespondeUmaVez("enviarItensNotasFiscais", 400, R"({"success":false,"message":"produto"})");
    carga.fake.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-2"})");
    carga.fake.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-3"})");
    carga.j.btn_EnviaClick(nullptr);
    EXPECT_EQ(carga.Ids(), "VM-7 EN-B,EN-A NF-A,NF-B -,IT-2,IT-3");
    bool mostrada = false;
    for (const auto& linha : carga.w.Linhas())
        mostrada = mostrada || linha == LinhaDoLog{R"({"success":false,"message":"produto"})", ui::colors::Red, true};
    EXPECT_TRUE(mostrada);
}

}  // namespace
}  // namespace vorda::test
