// The approval bands of the parameter editor in a window: a value shown grouped ("50.000,00")
// opens its cell's editor on the number alone, left with Tab it stays as it was, and typed as the
// grid shows it ("60.000,00") it is taken and saved.
#include <QLineEdit>
#include <QTableView>

#include "platform/db/datasets/DataSet.h"
#include "platform/ui/Grids.h"
#include "tests/gui/JanelaEditorParametros.h"

namespace vorda::test {
namespace {

class JanelaFaixas : public JanelaEditorParametros {
protected:
    JanelaFaixas()
        : JanelaEditorParametros(
              R"(INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (1, 'Empresa Um', 'GO');
                 INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA,
                   CODIGO_INSTRUCAO_CANCELAMENTO, ATIVAR_CONTROLE_ANALI_CREDITO, ALCADA_APROVAR_AVFINANCEIRA,
                   HR_EXECUCAO_MAIOR_ACUMULO) VALUES (1, 1, 1, 1, 1, 0);
                 INSERT INTO "VORDA_VEN.ALCADA_LIMITE_CREDITO" (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, VALOR_FINAL)
                   VALUES (901, 0, 10000), (902, 10000.01, 50000);)",
              TestHost::Schema)
    {}
    QTableView* Faixas() const { return Table(Widget(kEditorParametros, "Grid_Alcadas")); }
    // The column of the bands' table titled "Valor Final".
    int ValorFinal() const
    {
        QAbstractItemModel& modelo = *Faixas()->model();
        for (int c = 0; c < modelo.columnCount(); ++c)
            if (modelo.headerData(c, Qt::Horizontal).toString() == "Valor Final") return c;
        ADD_FAILURE() << "no column Valor Final";
        return 0;
    }
    // Opens band 902's "Valor Final" with a double click: the editor the cell shows.
    QLineEdit* AbreValorFinal() const
    {
        QTableView* tabela = Faixas();
        ClickCell(tabela, 1, ValorFinal(), true);
        QLineEdit* editor = nullptr;
        for (QLineEdit* aberto : tabela->findChildren<QLineEdit*>())
            if (aberto->isVisible()) editor = aberto;
        if (!editor) ADD_FAILURE() << "the cell's editor";
        return editor;
    }
    // Band 902's end as the editor's row holds it.
    static double FimDa902()
    {
        db::DataSet& faixas =
            *ui::TheScreen().FindForm(kEditorParametros)->Find<ui::GridTableView>("Grid_AlcadasDBTableView1").DataSet();
        const db::DataSet::Bookmark aqui = faixas.GetBookmark();
        double fim = -1;
        if (faixas.Locate("ID_ALCADA_LIMITE_CREDITO", db::Variant::Integer(902)))
            fim = faixas.FieldByName("VALOR_FINAL").AsFloat();
        faixas.GotoBookmark(aqui);
        return fim;
    }
};

TEST_F(JanelaFaixas, AGroupedValueOpensOnItsNumberStaysWhenLeftAndIsTakenAsShown)
{
    bool deixado = false, digitado = false;
    AbreEditor([&] {
        MostraAba("PageControl1", "TabSheet9");
        MostraAba("pgCreditoCobranca", "tsAnaliseCredito");
        EXPECT_EQ(ColumnTexts(Faixas(), "Valor Final"), (std::vector<std::string>{"10.000,00", "50.000,00"}));
        QLineEdit* editor = AbreValorFinal();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text().toStdString(), "50000");
        QTest::keyClick(editor, Qt::Key_Tab);
        deixado = true;
    });
    // A double click runs the window's events, the next steps' among them: each waits for the last.
    driver.When(
        "the band as it was, no box", [&] { return deixado; },
        [&] {
            EXPECT_FALSE(BoxShown()()) << (MessageBox() ? MessageBox()->text().toStdString() : std::string());
            EXPECT_DOUBLE_EQ(FimDa902(), 50000);
            QLineEdit* editor = AbreValorFinal();
            ASSERT_NE(editor, nullptr);
            editor->selectAll();
            Keys(editor, "60.000,00");
            QTest::keyClick(editor, Qt::Key_Return);
            digitado = true;
        });
    driver.When(
        "the value typed as shown, then Grava", [&] { return digitado; },
        [&] {
            EXPECT_FALSE(BoxShown()()) << (MessageBox() ? MessageBox()->text().toStdString() : std::string());
            EXPECT_DOUBLE_EQ(FimDa902(), 60000);
            EXPECT_EQ(ColumnTexts(Faixas(), "Valor Final")[1], "60.000,00");
            Click(Button(kEditorParametros, "B_Grava"));
        });
    VoltaDoEditor();
    EXPECT_EQ(host.Text("SELECT VALOR_FINAL FROM \"VORDA_VEN.ALCADA_LIMITE_CREDITO\" WHERE ID_ALCADA_LIMITE_CREDITO = "
                        "902"),
              "60000");
}

}  // namespace
}  // namespace vorda::test
