// The load data that the monitoring window opens for the per-load actions: the load header with
// its driver on every layout, the Trafegus trip data when it shows, and the invoiced trip that
// openQuerys("MonitoramentoRavex") opens for Ravex.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "monitoramento/CargaMonitorada.h"
#include "monitoramento/JanelaMonitoramento.h"

namespace vorda::test {
namespace {

using Textos = std::vector<std::string>;

void Carga(const TestHost& host)
{
    CargaMonitorada(host);
}

// Drives the real window over a host database that holds load 70. A test changes rows with SQL,
// shows the window again through MostraCarga and compares the opened queries as text through
// Linhas.
class DadosRomaneio : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the host exists by the time the load
    // is written into it. The window was therefore built before the load was there, and a test has
    // to show it again to see the data.
    DadosRomaneio() { Carga(w.lib.host); }

    // Shows the window again for load 70 under `layout`.
    void MostraCarga(const char* layout)
    {
        // The Trafegus API is set together with the layout, so a test can switch to T without
        // preparing anything else.
        w.lib.host.Exec(std::string("UPDATE \"VORDA_VEN.PARAMETROS\" SET LAYOUT_INTEGRACAO = '") + layout +
                        "', ID_API_CARGA_TRAFEGUS = 1 WHERE CODIGO_EMPRESA = 5");
        // The load number has to be in place before Show, because the header and the Trafegus
        // queries open while the window shows. Hide comes first so that Show counts as a new one.
        j.vSequencialRomaneio = 70;
        j.Hide();
        j.Show();
    }
    // The named columns of every row of the query, "a|b|c" per row.
    static Textos Linhas(db::DataSet& dados, std::initializer_list<const char*> colunas)
    {
        Textos linhas;
        // Rewinds before reading and leaves the query at its end. A test that looks at the current
        // row afterwards has to call First again.
        for (dados.First(); !dados.Eof(); dados.Next()) {
            std::string linha;
            for (const char* c : colunas) {
                const db::Field& f = dados.FieldByName(c);
                // A null is written as a dash, so an expected row can tell it from a zero or an
                // empty text.
                linha += (linha.empty() ? "" : "|") + (f.IsNull() ? std::string("-") : f.AsString());
            }
            linhas.push_back(linha);
        }
        return linhas;
    }

    // Order matters: the window object takes the fake service, and j refers to the form inside the
    // window object. Destruction runs the other way round, so the service outlives the window.
    RavexFalso ravex;
    JanelaMonitoramento w{ravex};
    monitoramento::TF_IntegracaoMonitoramentoViagens& j = *w.janela;
};

TEST_F(DadosRomaneio, TheLoadHeaderNamesTheDriverAndTheTrafegusVehicleTypeOnEveryLayout)
{
    MostraCarga("X");
    // The load has two orders and gives one row for each: vehicle and driver repeat, while the
    // order number and the route differ. The second order has no route of its own here and shows
    // 0.
    EXPECT_EQ(Linhas(*j.Q_Romaneio, {"sequencial_romaneio", "numero_pedido", "placa_veiculo", "tipo_rodado", "nome",
                                     "id_entidade_motorista", "cpf_cnpj_motorista", "rota_monitoramento_id",
                                     "id_viagem_trafegus", "status_monitoramento"}),
              (Textos{"70|000000000007001|ABC1D23|7|José Motorista|301|111.222.333-44|RT-1|0|1",
                      "70|000000000007002|ABC1D23|7|José Motorista|301|111.222.333-44|0|0|1"}));
    // Linhas left the query at its end; the labels follow the current row, so it goes back to the
    // first.
    j.Q_Romaneio->First();
    EXPECT_EQ(j.dbTransportador->Caption(), "José Motorista");
    EXPECT_EQ(j.dbCodTransportador->Caption(), "301");
    EXPECT_EQ(j.dbPlaca->Caption(), "ABC1D23");
    EXPECT_FALSE(j.Q_BuscaAjudanteRomaneio->Active()) << "only Trafegus opens its trip data";

    // PathFind shows the driver's code instead of its entity.
    MostraCarga("P");
    EXPECT_EQ(j.dbCodTransportador->Caption(), "31");

    // A wheel type that Trafegus does not know is sent empty; a load without a vehicle has no header.
    w.lib.host.Exec("UPDATE \"VORDA_FRO.EQUIPAMENTO\" SET TIPO_RODADO = '09'");
    MostraCarga("X");
    // The rows stay and just the wheel type becomes null, in both of them.
    EXPECT_EQ(Linhas(*j.Q_Romaneio, {"tipo_rodado"}), (Textos{"-", "-"}));
    w.lib.host.Exec("UPDATE \"VORDA_VEN.ROMANEIO\" SET CODIGO_VEICULO = NULL");
    MostraCarga("X");
    EXPECT_TRUE(j.Q_Romaneio->IsEmpty());
}

TEST_F(DadosRomaneio, TrafegusOpensTheCrewAndTheTripHeaderWhenTheWindowShows)
{
    MostraCarga("T");
    // One row for the whole load, not one per order. There is a single helper, so the second
    // helper's name is null while possui_entregador is 1.
    EXPECT_EQ(Linhas(*j.Q_BuscaAjudanteRomaneio,
                     {"razao_social", "motorista_nome", "id_entidade_entregador", "cpf_cnpj_entregador",
                      "entregador_nome", "entregador_nome2", "veiculo_descricao", "possui_entregador"}),
              (Textos{"Transportes Rota Ltda|José Motorista|302|555.666.777-88|Ana Ajudante|-|"
                      "Caminhão Toco - ABC 1D23|1"}));
    // One invoice leaves the state: an interstate trip worth the sum of both invoices.
    EXPECT_EQ(Linhas(*j.Q_InserirViagemTrafegus,
                     {"VIAG_CODIGO_EXTERNO", "VIAG_TTRA_CODIGO", "VIAG_PGPG_CODIGO", "DOCUMENTO_TRANSPORTADOR",
                      "RAZAO_SOCIAL", "ID_ENTIDADE", "VIAG_VALOR_CARGA", "CNPJ_EMBA"}),
              (Textos{"70|2|PGR-9|12.000.111/0001-00|Transportes Rota Ltda|304|300,5|55.666.777/0001-24"}));

    // Without helpers, or without invoices, or cancelled: what the trip actions expect to find.
    w.lib.host.Exec(
        "UPDATE \"VORDA_VEN.ROMANEIO\" SET CODIGO_ENTREGADOR = NULL; UPDATE \"VORDA_MAT.NOTA_SAIDA\" SET UF_DEST = "
        "'GO'");
    MostraCarga("T");
    // The row remains without a helper and says so with 0; an action can read the flag without
    // testing for an empty query first.
    EXPECT_EQ(Linhas(*j.Q_BuscaAjudanteRomaneio, {"possui_entregador"}), (Textos{"0"}));
    // With both invoices bound for GO the type drops from 2 to 1.
    EXPECT_EQ(Linhas(*j.Q_InserirViagemTrafegus, {"VIAG_TTRA_CODIGO"}), (Textos{"1"}));
    // An upper-case C empties this query, unlike the invoiced trip of Ravex in the next test.
    w.lib.host.Exec("UPDATE \"VORDA_VEN.ROMANEIO\" SET SITUACAO = 'C'");
    MostraCarga("T");
    EXPECT_TRUE(j.Q_InserirViagemTrafegus->IsEmpty());
}

TEST_F(DadosRomaneio, RavexMonitoringOpensTheInvoicedTripItsDeliveriesAndInvoices)
{
    MostraCarga("X");
    // One name opens three queries: the trip, its deliveries and its invoices. MostraCarga has to
    // come first, since it gives the window its layout and load.
    j.openQuerys("MonitoramentoRavex");
    // The totals can be followed in the rows below: weight 20 + 10 = 30, value 100,5 + 200 =
    // 300,5. An id_monitoramento of 0 stands beside them for a trip that has none yet.
    EXPECT_EQ(Linhas(*j.Q_ViagemFaturada,
                     {"identificador", "pesobrutototal", "valor", "quantidadecaixas", "kmestimado",
                      "id_embarcador_ravex", "unidadeid", "transportadoraid", "veiculoid", "id_monitoramento", "tipo"}),
              (Textos{"70|30|300,5|5|30,5|66|77|TR-3|VE-8|0|DIS"}));
    // The last loaded is delivered first; the delivery place gives the city of the first order.
    EXPECT_EQ(Linhas(*j.Q_Entregas, {"sequencia", "sequencial_pedido", "cidade", "bairro", "latitude", "peso_bruto",
                                     "tipocliente", "pontoReferenciaID", "id_entrega_monitoramento"}),
              (Textos{"1|7002|Goiânia/GO|Setor Bueno|-16.7|20|Açougue|PR-101|-",
                      "2|7001|Anápolis/GO|Centro|-16.3|10|Açougue|PR-101|EN-1"}));
    // Only the active transport document counts.
    EXPECT_EQ(Linhas(*j.Q_NotasFiscais, {"numero", "valor", "numeroCte", "valorCte", "remetendeId", "numeroPedido",
                                         "id_monitoramento_nota", "id_nota_fiscal"}),
              (Textos{"1501|100,5|-|0|66|EN-1|NF-1|801", "1502|200|3001|200|66|-|-|802"}));

    // A returned invoice or a transshipment: no invoiced trip; a cancelled load: no deliveries.
    w.lib.host.Exec(
        "INSERT INTO \"VORDA_MAT.NOTA_DEVOLUCAO\" (SEQUENCIAL_NOTA_DEVOLUCAO, SEQUENCIAL_NOTA_SAIDA) VALUES (1, 902)");
    // A single return against one invoice is enough to empty the whole trip, not just to lower its
    // value.
    j.openQuerys("MonitoramentoRavex");
    EXPECT_TRUE(j.Q_ViagemFaturada->IsEmpty());
    // The return is deleted in the same step, so whatever is empty afterwards is due to the load's
    // status alone.
    w.lib.host.Exec("DELETE FROM \"VORDA_MAT.NOTA_DEVOLUCAO\"; UPDATE \"VORDA_VEN.ROMANEIO\" SET SITUACAO = 'C'");
    j.openQuerys("MonitoramentoRavex");
    EXPECT_FALSE(j.Q_ViagemFaturada->IsEmpty()) << "only a lower-case c hides the trip";
    EXPECT_TRUE(j.Q_Entregas->IsEmpty());
    EXPECT_TRUE(j.Q_NotasFiscais->IsEmpty());

    // Any other layout opens nothing.
    j.Q_ViagemFaturada->Close();
    // The close just above is needed: the query was left open by the earlier calls, and the last
    // check would otherwise see that old opening instead of the effect of this one.
    MostraCarga("T");
    j.openQuerys("MonitoramentoRavex");
    EXPECT_FALSE(j.Q_ViagemFaturada->Active());
}

// The checks before a per-load action, by layout, load status and action: the refusal's red
// line and report fields, or none.
TEST_F(DadosRomaneio, TheChecksRefuseEachActionAsTheLayoutAndTheLoadsStatusSay)
{
    // One row of the table: the state of the load, the button pressed and what the check must
    // leave behind. A null linha means that the check passes.
    struct Caso {
        const char* layout;
        int status;
        const char* acao;
        const char* ajuste;  // SQL applied before the check
        const char* linha;   // the red line, or none when the check passes
        const char* recurso;
        // Also decides the expected status code: 999 when it has text, 0 when it is empty.
        const char* identificador;
    };
    // Shared by the PathFind and the Ravex row without an API, which differ in the parameter that
    // is missing but not in the message.
    const char* semApi =
        "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos Parâmetros "
        "Comerciais, aba Sistema Monitoramento";
    // The same status reads differently by layout: with 2, Envia is told to use Resolve under P
    // and that the trip was already sent under T. Under X status 2 refuses nothing. Texts are
    // compared exactly, including the blank at the end of some of them.
    const Caso casos[] = {
        {"P", 2, "Envia", "", "Viagem em Liberação, utilize a opção Resolve", "Validação Romaneio Pathfind", "70"},
        {"T", 2, "Envia", "", "Atenção Viagem Enviada!", "Validação Romaneio Trafegus", "70"},
        {"P", 1, "Cancela", "", "Atenção viagem não liberada!", "Validação Romaneio ", "Viagem não liberada"},
        {"P", 3, "Resolve", "", "Viagem Liberada", "Validação Romaneio Pathfind", "70"},
        {"T", 1, "Envia", "", "Atenção Viagem Agendada, utilize a opção resolve!", "Validação Romaneio Trafegus", "70"},
        {"T", 3, "Cancela", "", "Atenção, Viagem Cancelada", "Validação Romaneio Trafegus", "70"},
        {"T", 0, "Resolve", "", "Atenção, viagem não enviada, utilize o botão Envia", "Validação Romaneio Trafegus",
         "70"},
        {"A", 0, "Resolve", "", "Atenção, viagem não enviada, utilize o botão Envia", "", "70"},
        {"A", 3, "Envia", "", nullptr, "", "70"},  // only the report fields
        {"P", 1, "Envia", "", nullptr, "", ""},
        {"X", 2, "Envia", "", nullptr, "", ""},
        {"T", 0, "Envia", "", nullptr, "", ""},
        {"P", 1, "Envia", "UPDATE \"VORDA_VEN.PARAMETROS\" SET ID_API_CARGA_PATHFIND = NULL", semApi, "Parametrização",
         "API não encontrada"},
        {"X", 0, "Envia", "UPDATE \"VORDA_VEN.PARAMETROS\" SET ID_API_RAVEX = NULL", semApi, "Parametrização",
         "API não encontrada"},
        {"T", 0, "Envia", "UPDATE \"VORDA_VEN.PARAMETROS\" SET CODIGO_PGR_PADRAO = NULL",
         "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
         "Parâmetros Comerciais, aba Sistema Monitoramento",
         "Parametrização", "Código PGR Padrão não encontrada"},
        {"P", 1, "Envia", "UPDATE \"VORDA_VEN.PEDIDO\" SET ROTA_MONITORAMENTO_ID = NULL WHERE SEQUENCIAL_PEDIDO = 7002",
         "Atenção, pedido 7002 não possui id de monitoramento informado ", "Validação Romaneio",
         "Pedido sem id de monitoramento"},
        {"P", 1, "Envia", "UPDATE \"VORDA_VEN.PEDIDO\" SET ROTA_MONITORAMENTO_POI = NULL",
         "Atenção, pedido 70 não possui poi de monitoramento informado ", "Validação Romaneio",
         "Pedido sem poi de monitoramento"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.status) + " " + c.acao + " " + c.ajuste);
        // Puts back what an earlier row may have set to null; without it the row that removes the
        // PathFind API would make later P rows fail for the wrong reason. The Trafegus API is not
        // listed because MostraCarga sets it on each call.
        w.lib.host.Exec(
            "UPDATE \"VORDA_VEN.PARAMETROS\" SET ID_API_CARGA_PATHFIND = 1, ID_API_RAVEX = 1, CODIGO_PGR_PADRAO = "
            "'PGR-9';"
            "UPDATE \"VORDA_VEN.PEDIDO\" SET ROTA_MONITORAMENTO_ID = 'RT', ROTA_MONITORAMENTO_POI = 'POI';"
            "UPDATE \"VORDA_VEN.ROMANEIO\" SET STATUS_MONITORAMENTO = " +
            std::to_string(c.status));
        // Runs after the reset, which would undo it, and before the window shows, which is when
        // the parameters are read.
        if (*c.ajuste) w.lib.host.Exec(c.ajuste);
        MostraCarga(c.layout);
        // Cleared after the show, so that the lines and report fields seen below come from the
        // check alone.
        j.memoRetorno->SetText("");
        j.vRecurso.clear();
        j.vIdentificador.clear();
        j.vStatusCode = 0;
        j.vErro = false;
        j.actionButton = c.acao;
        // The check returns true when the action may go on. Its API argument is the one that the
        // show has just found.
        EXPECT_EQ(j.ValidaParametrizacao(j.vIdApi, c.layout), c.linha == nullptr);
        const auto linhas = w.Linhas();
        if (c.linha) {
            // Stops this test when the count is wrong, since the next line reads the first
            // element.
            ASSERT_EQ(linhas.size(), 1u);
            EXPECT_EQ(linhas[0], (LinhaDoLog{c.linha, ui::colors::Red, true}));
            EXPECT_TRUE(j.vErro);
        } else {
            EXPECT_TRUE(linhas.empty());
        }
        // Checked for passing rows too: layout A with status 3 and Envia passes without a line,
        // yet leaves identifier 70 and status code 999, while P with status 1 and Envia leaves
        // both untouched.
        EXPECT_EQ(j.vRecurso, c.recurso);
        EXPECT_EQ(j.vIdentificador, c.identificador);
        EXPECT_EQ(j.vStatusCode, *c.identificador ? 999 : 0);
    }
}

}  // namespace
}  // namespace vorda::test
