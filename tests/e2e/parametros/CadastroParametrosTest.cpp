// The company parameter list and its editor as the host drives them: the real plug-in loaded with
// dlopen, its exports called, the forms used by the scripted user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/parametros/PluginParametros.h"
#include "host/Accounts.h"
#include "host/Loader.h"
#include "platform/db/Query.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScriptedUser.h"
#include "platform/ui/UserInput.h"
#include "support/TestHost.h"

using namespace vorda;
using test::PluginParametros;
using test::RastroDoServidor;

namespace {

constexpr const char* kContaCadastroParametros = "RESTRITO";  // may work with companies 1, 2 and 3

// A test first queues what the user will do, then calls Abre, which shows the form and plays the
// steps, then calls Verify; stored values are checked after that. Steps queued after Abre would
// come too late for the form, and code that needs the open form has to sit inside a Do step.
class CadastroParametros : public ::testing::Test {
protected:
    // The seed gives each company a different standing: 1 and 3 have a company row and parameters,
    // 2 has no parameters, 4 has both but is not among the account's companies, and 9 has
    // parameters without a company row. Many tests count on this, such as the four parameter rows
    // or company 2 being free for a new one.
    CadastroParametros() : host(test::TestHost::Schema, (dir / "host.db").string()), escopo(usuario)
    {
        setenv("VORDA_ROLE_PASSWORD", test::kTestRolePassword, 1);
        RastroDoServidor::Instancia();  // traces the connections opened from now on
        host.Exec(R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES
  (1, 'Empresa Um', 'GO'), (2, 'Empresa Dois', 'SP'), (3, 'Empresa Três', 'MG'), (4, 'Empresa Quatro', 'GO');
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, DADOS_ADICIONAIS_DANFE, OBSERVACAO, CODIGO_BAIXA_CANCELAMENTO_NOTA,
                                    CODIGO_INSTRUCAO_CANCELAMENTO) VALUES
  (1, NULL, NULL, 1, 1), (3, NULL, NULL, 1, 1), (4, NULL, NULL, 1, 1), (9, NULL, NULL, 1, 1);
-- a saved row carries its greatest-accumulation hour: the editor refuses a save without one
UPDATE "VORDA_VEN.PARAMETROS" SET HR_EXECUCAO_MAIOR_ACUMULO = 0;
)");
        host::CreateAccount(
            host.db(), {kContaCadastroParametros, test::kTestPassword, {}, false, {1, 2, 3}, test::kTestIterations});
    }
    // The plug-in is told to exit in the destructor's body, while the database, its folder and the
    // scripted user still exist; the members are destroyed only afterwards.
    ~CadastroParametros() override { plugin.LibExit(); }

    // With empresa 0 no current company is set at all, which is how a test gets an editor without
    // a preset company. The default, 2, is the permitted company that still lacks parameters.
    void Abre(double empresa = 2, const std::string& conta = kContaCadastroParametros)
    {
        const std::string texto = "SERVER NAME=" + (dir / "host.db").string() + "\r\nUSER NAME=" + conta +
                                  "\r\nPASSWORD=" + test::kTestPassword + "\r\n";
        plugin.DBSyncXE(texto);
        if (empresa != 0) plugin.SetEmpresa(empresa);
        // Cleared after the logon and just before the form is shown, so that Recargas counts the
        // first load of the list as 1.
        RastroDoServidor::Instancia().Limpa();
        // A failure inside the export is noticed by comparing the last recorded failure before and
        // after the call. The ASSERT leaves only this function, so the calling test still goes on
        // to its own checks.
        const std::string antes = host::LastExportFailure();
        plugin.MostraFormulario(true);
        ASSERT_EQ(host::LastExportFailure(), antes) << "the export failed";
    }
    // The list's row set, as the grid shows it.
    static db::Query& Linhas()
    {
        // The form is looked up anew at each call and must be open. The list stays open beneath
        // the editor, and both work on this row set, so tests also use it to reach the row being
        // edited.
        return ui::TheScreen().FindForm("F_ParametrosVenda")->Find<ui::QueryComponent>("MainTable");
    }
    static std::vector<int> Empresas()
    {
        // Walking the rows moves the list's own cursor and leaves it at the end. A step that then
        // needs a particular row has to position it again.
        std::vector<int> empresas;
        db::Query& linhas = Linhas();
        for (linhas.First(); !linhas.Eof(); linhas.Next())
            empresas.push_back(static_cast<int>(linhas.FieldByName("CODIGO_EMPRESA").AsInteger()));
        return empresas;
    }
    // How many times the list's statement ran since the form was shown.
    static int Recargas()
    {
        // The statement is recognised by its ORDER BY clause. If that text changes in the plug-in,
        // the count drops to 0 although the list still loads.
        int vezes = 0;
        for (const auto& e : RastroDoServidor::Instancia().Eventos())
            if (e.tipo == test::EventoServidor::Comando &&
                e.texto.find("ORDER BY P.CODIGO_EMPRESA") != std::string::npos)
                ++vezes;
        return vezes;
    }
    // The column is pasted into the SQL as it stands, so an expression such as count(*) works too.
    // A NULL comes back as an empty text, which is what the tests compare with for a value never
    // written.
    std::string Coluna(const std::string& coluna, int empresa) const
    {
        return host.Text("SELECT " + coluna +
                         " FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = " + std::to_string(empresa));
    }
    // What a company's row needs before it can be saved: the cancellation's write-off type and
    // instruction.
    void CompletaLinhaNova()
    {
        // The codes are set on the row set directly and not through the editor's boxes, so this
        // step must come after the click on btnNovo, when the new row is there to receive them.
        usuario.Do("gives the new row its cancellation codes", [](ui::Form&) {
            Linhas().FieldByName("CODIGO_BAIXA_CANCELAMENTO_NOTA").SetAsInteger(1);
            Linhas().FieldByName("CODIGO_INSTRUCAO_CANCELAMENTO").SetAsInteger(1);
        });
    }
    void VaiPara(int empresa)
    {
        usuario.Do("selects company " + std::to_string(empresa), [empresa](ui::Form&) {
            ASSERT_TRUE(Linhas().Locate("CODIGO_EMPRESA", db::Variant::Integer(empresa)));
        });
    }

    // The order of the members matters: the folder must exist before the host opens its file in
    // it, and the user before the scope that takes it. Destruction runs the other way round, the
    // plug-in first and the folder last.
    test::TempDir dir;
    test::TestHost host;
    ui::ScriptedUser usuario;
    ui::ScopedUser escopo;
    PluginParametros plugin;
};

TEST_F(CadastroParametros, TheListHoldsThePermittedCompaniesThatHaveACompanyRow)
{
    struct Caso {
        int empresa;
        bool listada;
        const char* porque;
    };
    // Each company left out fails a single condition, so a wrong row in the list points to the
    // condition that was lost.
    const Caso casos[] = {
        {1, true, "permitted, with a company row and parameters"},
        {2, false, "permitted, but without parameters"},
        {3, true, "permitted, parameters without any value"},
        {4, false, "not among the user's companies"},
        {9, false, "parameters without a company row"},
    };
    usuario.Do("reads the list", [&](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVenda");
        const std::vector<int> empresas = Empresas();
        for (const Caso& c : casos)
            EXPECT_EQ(std::find(empresas.begin(), empresas.end(), c.empresa) != empresas.end(), c.listada)
                << c.empresa << ": " << c.porque;
        // The loop above explains which company is wrong; this exact comparison adds the order and
        // catches duplicates or rows nobody expected.
        EXPECT_EQ(empresas, (std::vector<int>{1, 3})) << "ordered by code";
        // Empresas has left the cursor at the end, so the list goes back to its first row before a
        // field is read.
        Linhas().First();
        EXPECT_EQ(Linhas().FieldByName("RAZAO_SOCIAL").AsString(), "Empresa Um");
    });
    usuario.CloseForm();
    Abre();
    usuario.Verify();
}

// Company 2 comes only from the current company that Abre sets; the test never chooses it on the
// combo.
TEST_F(CadastroParametros, NovoPresetsTheCurrentCompanyAndSavesTheDefaults)
{
    usuario.Click("btnNovo");
    CompletaLinhaNova();
    usuario.Do("sees the new row on the company combo", [](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
        auto& combo = f.Find<ui::DBLookupComboBox>("DBLookupComboBox1");
        EXPECT_TRUE(combo.Enabled());
        EXPECT_EQ(combo.KeyValue().AsInteger(), 2);
        EXPECT_EQ(combo.Text(), "( 02) Empresa Dois");
        EXPECT_EQ(f.ActiveControl(), &combo);
    });
    usuario.Click("B_Grava");
    usuario.Do("finds the new company in the list", [](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVenda");
        EXPECT_EQ(Empresas(), (std::vector<int>{1, 2, 3}));
    });
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Recargas(), 2) << "shown, then reloaded after Novo";

    struct Padrao {
        const char* coluna;
        const char* valor;
    };
    // Apart from the two cancellation codes nothing was filled in, so these values can only come
    // from the new row's defaults. They are read back from the table, which proves that they were
    // saved and not just shown; an empty text stands for a column left without a value.
    for (const Padrao& p :
         {Padrao{"TIPO_MONITORAMENTO", "DRI"}, Padrao{"ESPECIE_NOTA_FRETE", "CTRC"}, Padrao{"SERIE_NOTA_FRETE", "U"},
          Padrao{"ESPECIE_NFE_ENT_PRODUTOR_RURAL", "NF"}, Padrao{"SERIE", "1"},
          Padrao{"SERIE_NFE_ENT_PRODUTOR_RURAL", ""}, Padrao{"SERIE_NFE_SAI_PRODUTOR_RURAL", ""},
          Padrao{"FRETE_PADRAO", "C"}, Padrao{"IDENTIFICACAO_AMBIENTE_NFE", "1"},
          Padrao{"IDENTIFICACAO_AMBIENTE_CTE", "2"}, Padrao{"PESO_MINIMO_EXPEDICAO", "60"},
          Padrao{"HORA_NOTIFICACAO_LEMBRETE_TIT", "0.25"}, Padrao{"RETENCAO_ICMS_FRETE", "0"},
          Padrao{"RETENCAO_ICMS_FRETE_ALIQUOTA", ""}, Padrao{"EXIBIR_PEDIDO_NOTA_AVULSA", "0"},
          Padrao{"TRANSFERENCIA_PEDIDO_COTA", "O"}, Padrao{"CAMINHO_GRAVACAO_ARQUIVO_EXP", ""}})
        EXPECT_EQ(Coluna(p.coluna, 2), p.valor) << p.coluna;
}

TEST_F(CadastroParametros, ANewRowNeedsACompanyWithoutParameters)
{
    struct Caso {
        double empresaAtual;
        const char* mensagem;
    };
    // Company 1 already has its row, and 0 means that no current company is set. Each case opens
    // the form again on the same plug-in.
    for (const Caso& c :
         {Caso{1, "Já existem parâmetros cadastrados para esta empresa."}, Caso{0, "Informe a empresa."}}) {
        SCOPED_TRACE(c.mensagem);
        usuario.Click("btnNovo").Type("DBEdit4", "12");
        usuario.ExpectBox(c.mensagem, ui::mrOk).Click("B_Grava");
        usuario.Do("stays in the editor with the value typed", [](ui::Form& f) {
            EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
            EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit4").Text(), "12");
        });
        // The refused row is still pending, so closing the editor asks about it. Answering no
        // discards it, and the second CloseForm closes the list.
        usuario.ExpectBox("Dados alterados. Deseja gravar o registro?", ui::mrNo).CloseForm();
        usuario.CloseForm();
        Abre(c.empresaAtual);
        usuario.Verify();
        // Still the four seeded rows, and the 12 typed for the refused row has not landed on
        // company 1's existing one.
        EXPECT_EQ(host.Text("SELECT count(*) FROM \"VORDA_VEN.PARAMETROS\""), "4");
        EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 1), "");
    }
}

TEST_F(CadastroParametros, ExcluiAsksFirstAndDoesNotReloadTheList)
{
    VaiPara(3);
    usuario.ExpectBox("Deseja excluir registro?", ui::mrNo).Click("btnExclui");
    // Reading the list leaves it on its last row, which is company 3, so the second click asks
    // about the same row as the first.
    usuario.Do("keeps the row", [](ui::Form&) { EXPECT_EQ(Empresas(), (std::vector<int>{1, 3})); });
    usuario.ExpectBox("Deseja excluir registro?", ui::mrYes).Click("btnExclui");
    usuario.Do("sees the row gone", [](ui::Form&) { EXPECT_EQ(Empresas(), (std::vector<int>{1})); });
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Coluna("count(*)", 3), "0");
    // The row vanishes from the list without its statement running again, so the deletion shows in
    // the row set itself.
    EXPECT_EQ(Recargas(), 1) << "only the show loaded the list";
}

// An editor that fails while it opens still hands the user back a list read again.
TEST_F(CadastroParametros, NovoAndAlteraReloadTheListAlsoAfterAnError)
{
    // Without this table the editor cannot open, and the error box names it. The list does not
    // depend on it and can still be shown and read again.
    host.Exec(R"(DROP TABLE "VORDA_PCP.PARAMETRO_BALANCA")");
    for (const char* botao : {"btnNovo", "btnAltera"}) {
        usuario.ExpectBoxContaining("PARAMETRO_BALANCA", ui::mrOk).Click(botao);
        usuario.Do("is back on the list", [](ui::Form& f) {
            EXPECT_EQ(f.Name(), "F_ParametrosVenda");
            EXPECT_EQ(Empresas(), (std::vector<int>{1, 3}));
        });
    }
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    // One load for the show and one for each of the two buttons: 1 + 2 = 3.
    EXPECT_EQ(Recargas(), 3) << "shown, then reloaded after each failed action";
}

// Row 0 is company 1, as the list is ordered by code. The combo is locked here, unlike after Novo,
// and the focus therefore starts on the first value box.
TEST_F(CadastroParametros, ADoubleClickEditsTheRowWithTheCompanyFixed)
{
    usuario.DblClickRow("cxGridParametros", 0);
    usuario.Do("sees the existing row", [](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
        EXPECT_FALSE(f.Find<ui::DBLookupComboBox>("DBLookupComboBox1").Enabled());
        EXPECT_EQ(f.ActiveControl(), &f.Find<ui::DBEdit>("DBEdit4"));
    });
    usuario.Type("DBEdit4", "7").Click("B_Grava");
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 1), "7");
    EXPECT_EQ(Recargas(), 2) << "shown, then reloaded after Altera";
}

// Letters typed into a number's box are refused as they are typed, naming the box's label; a
// text pasted into it is refused when it is written, in Portuguese, naming the label too (not
// the column), and nothing of it is saved.
TEST_F(CadastroParametros, ANumbersBoxRefusesLettersNamingItsLabel)
{
    usuario.Click("btnAltera");
    // The keys are checked one at a time: the 7 is accepted and only the a raises the box.
    usuario.ExpectBox("\"Limite Troca\" aceita apenas números, como 7,5: 'a' foi recusado.", ui::mrOk)
        .Type("DBEdit4", "7a");
    usuario.Do("pastes a text", [](ui::Form&) { ui::Clipboard().SetAsText("abc"); });
    // The paste replaces the 7 with abc and does not go through the check made on each key, which
    // leaves the check at the save to catch it.
    usuario.Key("DBEdit4", 'A', {.ctrl = true}).Key("DBEdit4", 'V', {.ctrl = true});
    usuario.ExpectBox("\"Limite Troca\" não aceita 'abc': digite apenas números, como 7,5.", ui::mrOk).Click("B_Grava");
    usuario.Do("stays in the box", [](ui::Form& f) {
        EXPECT_EQ(f.Find<ui::DBEdit>("DBEdit4").Text(), "abc");
        EXPECT_EQ(Linhas().State(), db::DataSetState::Edit);
    });
    // The refused text is still in the box, so it is selected first and the 7 takes its place; the
    // same save then succeeds without reopening the editor.
    usuario.Key("DBEdit4", 'A', {.ctrl = true}).Type("DBEdit4", "7").Click("B_Grava");
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 1), "7");
}

// What the save writes besides the row's own columns: the additional-data text and the second
// view's observation, and the column that a read-only list used to hide.
TEST_F(CadastroParametros, TheWholeSaveIsOneTransaction)
{
    // RAISE(ABORT) undoes only the statement that fired the trigger and leaves earlier writes of
    // the same transaction standing. If the remark or the additional text is missing afterwards,
    // it is because the save rolled the whole transaction back. Only the value 99 is refused, so
    // the second attempt can pass.
    host.Exec(R"(CREATE TRIGGER recusa_99 BEFORE UPDATE ON "VORDA_VEN.PARAMETROS"
                 WHEN NEW.PERCENTUAL_LIMITE_TROCA = 99 BEGIN SELECT RAISE(ABORT, 'limite recusado'); END;)");
    // Calling this only queues the steps. It changes the row's own columns and the remark, which
    // lives in a second row set on the list's form, so one save has to carry both.
    const auto edita = [&](const std::string& limite) {
        usuario.Type("DBEdit4", limite);
        usuario.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", "tsDadosAdicionaisDanfe");
        usuario.Type("mmDados", "texto novo");
        // The remark is typed only while the automatic blocking is on: it is set as the list keeps it.
        usuario.Do("sets the blocking remark", [](ui::Form&) {
            db::Query& observacao = ui::TheScreen()
                                        .FindForm("F_ParametrosVenda")
                                        ->Find<ui::QueryComponent>("Q_ObservacaoBloqueioDevolucao");
            // Edit is called only when the row set is merely being browsed; if it is already being
            // edited, the value is simply set.
            if (observacao.State() == db::DataSetState::Browse) observacao.Edit();
            observacao.FieldByName("OBSERVACAO").SetAsString("observação nova");
        });
        usuario.Do("sets the lot separation", [](ui::Form&) {
            db::Query& linha = Linhas();
            linha.FieldByName("SEPARACAO_PRODUTOS_POR_LOTE").SetAsInteger(1);
        });
    };
    usuario.Click("btnAltera");
    edita("99");
    usuario.ExpectBoxContaining("limite recusado", ui::mrOk).Click("B_Grava");
    usuario.Do("stays in edit, nothing written", [this](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
        EXPECT_EQ(Linhas().State(), db::DataSetState::Edit);
        EXPECT_EQ(Coluna("DADOS_ADICIONAIS_DANFE", 1), "");
        EXPECT_EQ(Coluna("OBSERVACAO", 1), "");
        EXPECT_EQ(Coluna("SEPARACAO_PRODUTOS_POR_LOTE", 1), "");
    });
    // edita ended on TabSheet5, so the tab is changed back before typing. Only the limit is
    // entered again: the text, the remark and the lot separation must have survived the failed
    // save for the checks below to hold.
    usuario.SelectTab("PageControl1", "TabSheet2").Type("DBEdit4", "5").Click("B_Grava");
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 1), "5");
    EXPECT_EQ(Coluna("DADOS_ADICIONAIS_DANFE", 1), "texto novo") << "the row's own column is written last";
    EXPECT_EQ(Coluna("OBSERVACAO", 1), "observação nova");
    EXPECT_EQ(Coluna("SEPARACAO_PRODUTOS_POR_LOTE", 1), "1");
}

// The remark is edited in its own row set while the company has no stored row yet. Exactly one row
// must result, holding the remark: a second insert, or an update made before the row exists, would
// break one of the two checks.
TEST_F(CadastroParametros, TheObservationOfANewCompanyReachesItsOnlyRow)
{
    usuario.Click("btnNovo");
    CompletaLinhaNova();
    usuario.Do("sets the blocking remark", [](ui::Form&) {
        db::Query& observacao =
            ui::TheScreen().FindForm("F_ParametrosVenda")->Find<ui::QueryComponent>("Q_ObservacaoBloqueioDevolucao");
        if (observacao.State() == db::DataSetState::Browse) observacao.Edit();
        observacao.FieldByName("OBSERVACAO").SetAsString("bloqueio da nova");
    });
    usuario.Click("B_Grava");
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    EXPECT_EQ(Coluna("count(*)", 2), "1");
    EXPECT_EQ(Coluna("OBSERVACAO", 2), "bloqueio da nova");
}

}  // namespace

namespace {

// A new row whose insert the database refuses stays in the editor with the user's values; the
// corrected save inserts it once.
TEST_F(CadastroParametros, AFailedInsertCanBeRetried)
{
    // The refusal comes on the INSERT this time, so the failed save must leave the row in its
    // inserting state; a retry that tried to update would find no row to change.
    host.Exec(R"(CREATE TRIGGER recusa_insercao BEFORE INSERT ON "VORDA_VEN.PARAMETROS"
                 WHEN NEW.PERCENTUAL_LIMITE_TROCA = 99 BEGIN SELECT RAISE(ABORT, 'limite recusado'); END;)");
    usuario.Click("btnNovo").Type("DBEdit4", "99");
    CompletaLinhaNova();
    usuario.ExpectBoxContaining("limite recusado", ui::mrOk).Click("B_Grava");
    usuario.Do("is still inserting", [this](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
        EXPECT_EQ(Coluna("count(*)", 2), "0");
    });
    usuario.Type("DBEdit4", "5").Click("B_Grava");
    usuario.CloseForm();
    Abre();
    usuario.Verify();
    // A count of 1 shows that the retry neither lost the row nor inserted it twice.
    EXPECT_EQ(Coluna("count(*)", 2), "1");
    EXPECT_EQ(Coluna("PERCENTUAL_LIMITE_TROCA", 2), "5");
    EXPECT_EQ(Coluna("TIPO_MONITORAMENTO", 2), "DRI") << "the defaults survive the failed attempt";
}

// Without the update right the editor opens read-only on every tab, also on sheets not shown
// yet; closing it asks nothing and writes nothing.
TEST_F(CadastroParametros, WithoutTheUpdateRightEveryTabIsReadOnly)
{
    // Of the three flags only the second is set, the one that takes the update right away. The
    // companies are the same as the usual account's, so the list looks the same and only the
    // editor differs.
    host::CreateAccount(host.db(),
                        {"LEITOR", test::kTestPassword, {false, true, false}, false, {1, 2, 3}, test::kTestIterations});
    usuario.Click("btnAltera");
    usuario.Do("sees the editor locked", [](ui::Form& f) {
        EXPECT_EQ(f.Name(), "F_ParametrosVendaDetalhe");
        for (const char* botao : {"B_Grava", "B_Novo"}) EXPECT_FALSE(f.Find<ui::Control>(botao).Enabled()) << botao;
        EXPECT_TRUE(f.Find<ui::Control>("B_Sair").Enabled());
        for (const char* campo : {"DBEdit4", "mmDados", "Memo_ObservacaoBloqueioEtiquetas", "DBLookupComboBox1"})
            EXPECT_TRUE(f.Find<ui::Control>(campo).ReadOnly()) << campo;
    });
    // This sheet is brought to the front only now, after the editor was locked, so it shows
    // whether the lock also holds for controls that had not been displayed.
    usuario.SelectTab("PageControl1", "TabSheet5").SelectTab("PageControl4", "tsDadosAdicionaisDanfe");
    usuario.Do("types into the additional-data text in vain", [](ui::Form& f) {
        auto& dados = f.Find<ui::DBMemo>("mmDados");
        ui::input::Type(dados, "texto novo");
        EXPECT_EQ(dados.Text(), "");
    });
    // The first close is the editor's and the second the list's. No box is expected between them,
    // since nothing could be changed.
    usuario.CloseForm();
    usuario.CloseForm();
    Abre(2, "LEITOR");
    usuario.Verify();
    EXPECT_TRUE(usuario.Boxes().empty()) << "closing a read-only editor asks nothing";
    EXPECT_EQ(Coluna("DADOS_ADICIONAIS_DANFE", 1), "");
}

}  // namespace
