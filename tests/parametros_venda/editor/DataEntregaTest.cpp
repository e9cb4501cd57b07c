// The "Pedido" page's delivery-date tables as a user works them: the activation creates the
// general table once, a typed hour decides the day's row, exceptions copy the general table under
// their own tab, and turning the validation off deletes every table only after the question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Drives the delivery-date tables through the form and reads each back as one line of text. The
// general table and the exceptions share one database table: a general row has its region, line
// and ID_JANELA_ENTREGA keys null, while a region or line exception fills its own key. Rows of
// these tables are written at once, so several tests close the form without B_Grava and still
// expect them. A new Prepara() starts a new session over the same data, so the page has to be
// selected again after it.
constexpr const char* kDadosDataEntrega = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO, TIPO_VALIDACAO_DATA_ENTREGA) VALUES (1, 1, 1, 'R');
INSERT INTO "VORDA_FIN.REGIAO_VENDA" (SEQUENCIAL_REGIAO_VENDA, NOME, CODIGO_EMPRESA) VALUES (31, 'Norte', 1), (32, 'Sul', 1), (33, 'De outra empresa', 2);
INSERT INTO "VORDA_VEN.LINHA" (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES (41, 410, 'Frios');
INSERT INTO "VORDA_RH.FUNCIONARIO" (ID_FUNCIONARIO, NOME, USERNAME) VALUES (1, 'Ana', 'ANA');
UPDATE "VORDA.HOST_SEQUENCE" SET NEXT_NUMBER = 700 WHERE SEQUENCE_NAME IN ('VORDA_VEN.SQ_PARAMETROS_DT_ENTREGA_PED', 'VORDA_VEN.SQ_USUARIO_EXCECAO_DT_ENTREGA');
)";

class DataEntrega : public test::EditorTeste {
protected:
    DataEntrega() : EditorTeste(kDadosDataEntrega) { Prepara({}); }
    // The three tab controls are nested, so the selections go from the outside in.
    void Folha()
    {
        user.SelectTab("PageControl1", "TabSheet7")
            .SelectTab("pgPedidos", "tsDataEntrega")
            .SelectTab("pgDataEntregaExcecoes", "tsValidarDataEntrega");
    }
    // Each day's row of a table (no key: the general one), as "day hh:mm n hh:mm n".
    std::string Tabela(const std::string& chave = {}) const
    {
        // The key is pasted in as the WHERE condition, so a caller may pick out a region, a line
        // or a single day.
        const std::string onde = chave.empty() ? "SEQUENCIAL_REGIAO_VENDA IS NULL AND SEQUENCIAL_LINHA IS NULL AND "
                                                 "ID_JANELA_ENTREGA IS NULL"
                                               : chave;
        // The hours are fractions of a day: 17:00 times 1440 rounds to 1020 minutes, 1020 / 60 =
        // 17 and 1020 % 60 = 0, printed as '17:00'. Rounding comes before the cast because CAST
        // cuts off decimals, and a value a hair under 1020 would print as 16:59. The inner query
        // fixes the order by day.
        return NaBase(
            "SELECT GROUP_CONCAT(DIA_SEMANA || ' ' || printf('%02d:%02d', CAST(ROUND(ATE_HORARIO * 1440) AS INTEGER) / "
            "60, CAST(ROUND(ATE_HORARIO * 1440) AS INTEGER) % 60) || ' ' || ATE_NUMERO_DIAS || ' ' || "
            "printf('%02d:%02d', CAST(ROUND(APOS_HORARIO * 1440) AS INTEGER) / 60, CAST(ROUND(APOS_HORARIO * 1440) AS "
            "INTEGER) % 60) || ' ' || APOS_NUMERO_DIAS, ', ') FROM (SELECT * FROM "
            "\"VORDA_VEN.PARAMETROS_DT_ENTREGA_PED\" WHERE " +
            onde + " ORDER BY DIA_SEMANA)");
    }
    std::vector<std::string> Abas(ui::Form& f) const
    {
        const auto& abas = f.Find<ui::TabControl>("tabControlDataEntrega").Tabs();
        return std::vector<std::string>(abas.begin(), abas.end());
    }
};

// Day 7 is Saturday and has its own hours. Its entry '7 11:00 2 11:00 3' means two days for an
// hour up to 11:00 and three for one after it.
constexpr const char* kGeralPadrao =
    "1 17:00 1 17:00 2, 2 17:00 1 17:00 2, 3 17:00 1 17:00 2, 4 17:00 1 17:00 2, 5 17:00 1 17:00 2, 6 17:00 1 17:00 2, "
    "7 11:00 2 11:00 3";

// Covers both states the switch can meet: no rows, where seven are created, and rows already
// there, where none may be added.
TEST_F(DataEntrega, ActivatingWritesTheSevenDefaultRowsOnce)
{
    Folha();
    user.Do("sees no table while off", [](ui::Form& f) {
        EXPECT_FALSE(f.Find<ui::Control>("tabControlDataEntrega").Enabled());
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btnAdicionarExcecaoRegiaoVenda").Enabled());
    });
    user.Check("ckbValidarDataEntregaPedido");
    user.Do("sees the general table", [this](ui::Form& f) {
        EXPECT_EQ(Abas(f), (std::vector<std::string>{"Geral"}));
        EXPECT_EQ(f.Find<ui::QueryComponent>("Q_TabelaHorariosDataEntrega").RecordCount(), 7);
        EXPECT_TRUE(f.Find<ui::SpeedButton>("btnAdicionarExcecaoRegiaoVenda").Enabled());
        // The chosen tab is the general one, which is no exception to delete.
        EXPECT_FALSE(f.Find<ui::SpeedButton>("btnExcluirExcecaoRegiaoVenda").Enabled());
        EXPECT_TRUE(f.Find<ui::Control>("rdgTipoValidacaoData").Enabled());
        // Row index 6 counts from zero, so this is day 7.
        EXPECT_EQ(f.Find<ui::GridTableView>("cxGridDataEntregaPedidoDBTableView1")
                      .CellText(6, *f.Find<ui::GridTableView>("cxGridDataEntregaPedidoDBTableView1")
                                        .ColumnByField("DESCRICAO_SEMANA")),
                  "Sábado");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Tabela(), kGeralPadrao);
    EXPECT_EQ(Coluna("VALIDAR_DATA_ENTREGA_PEDIDO"), "1") << "the switch is saved with the row";

    // Ticking again where the table exists adds nothing.
    lib.host.Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET VALIDAR_DATA_ENTREGA_PEDIDO = 0");
    // The switch was cleared by SQL rather than through the box, because unticking the box leads
    // to the deletion of the rows this half needs.
    Prepara({});
    Folha();
    user.Check("ckbValidarDataEntregaPedido").Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_DT_ENTREGA_PED\""), "7");
}

TEST_F(DataEntrega, TheTypedHourDecidesBothHoursAndTheDaysAfterItAreOneMore)
{
    struct Caso {
        const char* hora;
        const char* dias;
        const char* mensagem;  // nullptr: taken
    };
    // 24:00 fails on the hour and 10:60 on the minutes. A null dias leaves the days cell alone, so
    // the refused cases touch one cell.
    const Caso casos[] = {
        {"24:00", nullptr, "Atenção! Hora Inválida. Por favor verifique."},
        {"10:60", nullptr, "Atenção! Hora Inválida. Por favor verifique."},
        {"15:30", "2", nullptr},
    };
    Folha();
    user.Check("ckbValidarDataEntregaPedido");
    for (const Caso& c : casos) {
        if (c.mensagem) user.ExpectBox(c.mensagem, ui::mrOk);
        // Row 1 is day 2. This column is named by its caption, the next one by its component name.
        user.EditCell("cxGridDataEntregaPedidoDBTableView1", 1, "Até Horário", c.hora);
        if (c.dias)
            user.EditCell("cxGridDataEntregaPedidoDBTableView1", 1,
                          "cxGridDataEntregaPedidoDBTableView1ATE_NUMERO_DIAS", c.dias);
    }
    user.Key("cxGridDataEntregaPedido", ui::VK_RETURN);
    user.CloseForm();
    Altera();
    user.Verify();
    // The one typed hour appears in both places, and the 2 days typed become 2 + 1 = 3 after it.
    EXPECT_EQ(Tabela("DIA_SEMANA = 2 AND SEQUENCIAL_REGIAO_VENDA IS NULL"), "2 15:30 2 15:30 3")
        << "written at once, though the row was not saved";
}

TEST_F(DataEntrega, ARegionExceptionCopiesTheGeneralTableUnderItsOwnTab)
{
    Folha();
    user.Check("ckbValidarDataEntregaPedido");
    // These days are typed but not saved, to show below that adding an exception saves the
    // parameter row first.
    user.Type("dbMaximoDiasEntrega", "30").Focus("ckbValidarDataEntregaPedido");
    user.Click("btnAdicionarExcecaoRegiaoVenda");
    user.Do(
        "is offered the company's regions without a table",
        [this](ui::Form&) {
            // Region 33 belongs to company 2 and is left out.
            EXPECT_EQ(Oferecidos(), (std::vector<std::string>{"31", "32"}));
        },
        "F_PesquisaGlobalXE");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 1).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the region's tab chosen and the kind locked", [this](ui::Form& f) {
        EXPECT_EQ(Abas(f), (std::vector<std::string>{"Geral", "Sul"}));
        EXPECT_EQ(f.Find<ui::TabControl>("tabControlDataEntrega").TabIndex(), 1);
        // The kind may not change while an exception exists; the second session finds the control
        // enabled again once the exception is deleted.
        EXPECT_FALSE(f.Find<ui::Control>("rdgTipoValidacaoData").Enabled());
        EXPECT_TRUE(f.Find<ui::SpeedButton>("btnExcluirExcecaoRegiaoVenda").Enabled());
        EXPECT_EQ(f.Find<ui::QueryComponent>("Q_TabelaHorariosDataEntrega").RecordCount(), 7);
    });
    user.Do("finds the row saved before the copy",
            [this](ui::Form&) { EXPECT_EQ(Coluna("DIAS_MAXIMO_ENTREGA"), "30"); });
    user.SelectTab("tabControlDataEntrega", "Geral");
    user.Do("sees the general table again",
            [](ui::Form& f) { EXPECT_FALSE(f.Find<ui::SpeedButton>("btnExcluirExcecaoRegiaoVenda").Enabled()); });
    user.SelectTab("tabControlDataEntrega", "Sul");
    // Answering No keeps the copy, which the SQL check after Altera() confirms.
    user.ExpectBox("Deseja excluir a Exceção por Região de Venda (Sul)?", ui::mrNo);
    user.Click("btnExcluirExcecaoRegiaoVenda");
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Tabela("SEQUENCIAL_REGIAO_VENDA = 32"), kGeralPadrao);

    // This session deletes the stored exception and must leave the general table as it was.
    Prepara({});
    Folha();
    user.SelectTab("tabControlDataEntrega", "Sul");
    user.ExpectBox("Deseja excluir a Exceção por Região de Venda (Sul)?", ui::mrYes);
    user.Click("btnExcluirExcecaoRegiaoVenda");
    user.Do("may choose the kind again", [this](ui::Form& f) {
        EXPECT_EQ(Abas(f), (std::vector<std::string>{"Geral"}));
        EXPECT_TRUE(f.Find<ui::Control>("rdgTipoValidacaoData").Enabled());
    });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(
        NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_DT_ENTREGA_PED\" WHERE SEQUENCIAL_REGIAO_VENDA IS NOT "
               "NULL"),
        "0");
    EXPECT_EQ(Tabela(), kGeralPadrao);
}

TEST_F(DataEntrega, ALineExceptionIsKeptByTheLinesSequence)
{
    // Kind 'L' replaces the seeded 'R', so the same button now searches lines rather than regions.
    Prepara("TIPO_VALIDACAO_DATA_ENTREGA = 'L'");
    Folha();
    user.Check("ckbValidarDataEntregaPedido");
    user.Click("btnAdicionarExcecaoRegiaoVenda");
    user.SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Do("sees the line's tab", [this](ui::Form& f) {
        EXPECT_EQ(Abas(f), (std::vector<std::string>{"Geral", "Frios"}));
    });
    user.CloseForm();
    Altera();
    user.Verify();
    EXPECT_EQ(Tabela("SEQUENCIAL_LINHA = 41"), kGeralPadrao) << "the line's code 410 became its sequence 41";
}

// No puts back the box alone: the tables stay and so do the row's other changes.
TEST_F(DataEntrega, DeactivatingAsksFirstAndNoKeepsEverything)
{
    Folha();
    user.Check("ckbValidarDataEntregaPedido");
    user.Type("dbMaximoDiasEntrega", "12").Focus("ckbValidarDataEntregaPedido");
    user.ExpectBox("Atenção! Está operação irá excluir toda a parametrização de Data Entrega. Deseja continuar?",
                   ui::mrNo);
    user.Check("ckbValidarDataEntregaPedido", false);
    // Reads the data set as well as the box: undoing the whole row would restore the box too, but
    // lose the 12 typed just before.
    user.Do("sees the box back and the typed days kept", [](ui::Form& f) {
        EXPECT_TRUE(f.Find<ui::DBCheckBox>("ckbValidarDataEntregaPedido").Checked());
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("DIAS_MAXIMO_ENTREGA").AsInteger(), 12);
        EXPECT_EQ(F_ParametrosVenda->MainTable->FieldByName("VALIDAR_DATA_ENTREGA_PEDIDO").AsString(), "1");
    });
    user.Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(Tabela(), kGeralPadrao);
    EXPECT_EQ(Coluna("VALIDAR_DATA_ENTREGA_PEDIDO || '/' || DIAS_MAXIMO_ENTREGA"), "1/12");

    // This session answers Yes. The switch went to the database with the first save, so the box
    // starts ticked and can be cleared.
    Prepara({});
    Folha();
    user.ExpectBoxContaining("Deseja continuar?", ui::mrYes);
    user.Check("ckbValidarDataEntregaPedido", false).Click("B_Grava");
    Altera();
    user.Verify();
    EXPECT_EQ(NaBase("SELECT COUNT(*) FROM \"VORDA_VEN.PARAMETROS_DT_ENTREGA_PED\""), "0");
    EXPECT_EQ(Coluna("VALIDAR_DATA_ENTREGA_PEDIDO"), "0");
}

TEST_F(DataEntrega, ExemptUsersAreWrittenAtOnce)
{
    // Folha() is not used because the exempt users sit on another inner tab.
    user.SelectTab("PageControl1", "TabSheet7")
        .SelectTab("pgPedidos", "tsDataEntrega")
        .SelectTab("pgDataEntregaExcecoes", "tsExcecoesDataEntrega");
    user.Click("SpeedButton45").SelectRow("F_PesquisaGlobalXE.DBGrid1", 0).Click("F_PesquisaGlobalXE.B_OK");
    user.Click("SpeedButton45");
    // ANA is the one employee seeded here, so once she is added the search has nobody left to
    // offer.
    user.Do(
        "is not offered the user again", [this](ui::Form&) { EXPECT_TRUE(Oferecidos().empty()); },
        "F_PesquisaGlobalXE");
    user.Click("F_PesquisaGlobalXE.B_Cancela");
    user.CloseForm();
    Altera();
    user.Verify();
    // The 700 comes from the seeded sequence, and the row exists although no step pressed B_Grava.
    EXPECT_EQ(NaBase("SELECT ID_USUARIO_EXCECAO_DT_ENTREGA || '/' || CODIGO_EMPRESA || '/' || USUARIO FROM "
                     "\"VORDA_VEN.USUARIO_EXCECAO_DT_ENTREGA\""),
              "700/1/ANA");
}

}  // namespace
