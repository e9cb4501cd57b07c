/*
 * Drives the global search dialog with a scripted user over company rows in the test database. The
 * fixture adds rows, connects the library and creates the dialog. Each test queues the user's
 * actions first and then calls Open, which plays them and returns a value from the chosen row, or
 * null on cancel. Steps that inspect the grid are queued as well, because the rows are only there
 * while the dialog is open.
 */
#include <gtest/gtest.h>

#include "frame_parametros/BibliotecaXE.h"
#include "frame_parametros/C_PesquisaGlobal7.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "platform/ui/ScriptedUser.h"

using namespace vorda;
using namespace vorda::frame_parametros;
using Codigos = std::vector<std::string>;

namespace {

constexpr const char* kSqlEmpresas = "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, UF FROM VORDA_FIS.EMPRESA";

class PesquisaGlobalXE : public ::testing::Test {
protected:
    PesquisaGlobalXE()
    {
        // Adds codes 4 and 5 to the companies already present. The doubled quote stores O'Brien,
        // which together with the accented name exercises quoting and character conversion.
        lib.host.Exec(
            "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
            "(4, 'O''Brien Transportes', 'RJ'), (5, 'Ação Logística', 'BA')");
        lib.Conecta("1");
        lib.app.CreateForm(F_PesquisaGlobalXE);
    }
    // The dialog is held by a global pointer, so it is freed here, before the members it works
    // with are destroyed.
    ~PesquisaGlobalXE() override { lib.app.FreeInOrder(F_PesquisaGlobalXE); }

    // Only queues the reading; the codes arrive when Open plays the step. The vector is captured
    // by reference and must therefore outlive that call.
    void AnotaCodigos(Codigos& destino)
    {
        user.Do("note the codes", [&destino](ui::Form&) {
            ui::DBGrid& grade = *F_PesquisaGlobalXE->DBGrid1;
            const int coluna = grade.ColumnByField("CODIGO_EMPRESA")->Index();
            destino.clear();
            for (int linha = 0; linha < grade.RowCount(); ++linha) destino.push_back(grade.CellText(linha, coluna));
        });
    }

    test::BibliotecaXE lib;
    ui::ScriptedUser user;
    ui::ScopedUser escopo{user};
};

TEST_F(PesquisaGlobalXE, ASearchWithOneRowTakesItAndTheValueIsBound)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // Each text occurs inside a name and in other letter case or with accents, and matches one
    // row, which is taken without a click on OK.
    for (const Caso& caso :
         {Caso{"o'b", "O'Brien Transportes"}, Caso{"ção", "Ação Logística"}, Caso{"três", "Empresa Três"}}) {
        SCOPED_TRACE(caso.texto);
        user.Choose("ComboBox2", "Contendo").Type("Word_Search", caso.texto).Key("Word_Search", ui::VK_RETURN);
        // The first number picks the returned column, counted from one: 2 gives RAZAO_SOCIAL here,
        // and 1 gives CODIGO_EMPRESA further down.
        EXPECT_EQ(F_PesquisaGlobalXE->Open(kSqlEmpresas, 2, 2, 1, pgWordSearch).AsString(), caso.esperado);
        user.Verify();
        EXPECT_FALSE(F_PesquisaGlobalXE->cdsMain->Active());
        EXPECT_FALSE(F_PesquisaGlobalXE->query->Active());
    }
}

TEST_F(PesquisaGlobalXE, TheRowsComeFromTheLibrarysOwnSession)
{
    user.Click("B_OK");
    const db::Variant usuario = F_PesquisaGlobalXE->Open(
        "SELECT USER USUARIO, VORDA.PKG_VORDA.GET_EMPRESA EMPRESA FROM DUAL", 2, 1, 1, pgSingle);
    user.Verify();
    EXPECT_EQ(usuario.AsInteger(), 1) << "the company of the library's session, not the host's";
}

TEST_F(PesquisaGlobalXE, SeveralRowsStayForTheUserAndCancelReturnsNull)
{
    Codigos vistos;
    // This matches the start of the name, so codes 1, 2 and 3 remain and the dialog waits for a
    // choice.
    user.Choose("ComboBox2", "Iniciado").Type("Word_Search", "empresa").Key("Word_Search", ui::VK_RETURN);
    AnotaCodigos(vistos);
    user.Click("B_Cancela");
    EXPECT_TRUE(F_PesquisaGlobalXE->Open(kSqlEmpresas, 1, 2, 1, pgWordSearch).IsNull());
    user.Verify();
    EXPECT_EQ(vistos, (Codigos{"1", "2", "3"}));
}

TEST_F(PesquisaGlobalXE, ARowidIsNeitherListedNorShownAndTitleClicksKeepAscending)
{
    Codigos porNome, deNovo;
    user.Do("look", [](ui::Form&) {
        EXPECT_EQ(F_PesquisaGlobalXE->ComboBox1->Items(), (text::Strings{"CODIGO_EMPRESA", "RAZAO_SOCIAL"}));
        ui::DBGridColumn* rowid = F_PesquisaGlobalXE->DBGrid1->ColumnByField("ROWID");
        ASSERT_NE(rowid, nullptr);
        EXPECT_FALSE(rowid->Visible());
    });
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(porNome);
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(deNovo);
    user.Click("B_Cancela");
    F_PesquisaGlobalXE->Open("SELECT ROWID, CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA", 2, 2, 1,
                             pgWordSearch);
    user.Verify();
    // Ascending by name puts "Ação Logística" (5) first and "O'Brien Transportes" (4) last. A
    // second title click must not reverse this.
    EXPECT_EQ(porNome, (Codigos{"5", "2", "3", "1", "4"}));
    EXPECT_EQ(deNovo, porNome);
}

TEST_F(PesquisaGlobalXE, TheSecondClassIsTheSameDialog)
{
    lib.app.CreateForm(F_PesquisaGlobal7);
    user.Type("Word_Search", "dois").Key("Word_Search", ui::VK_RETURN);
    EXPECT_EQ(F_PesquisaGlobal7->Open(kSqlEmpresas, 1, 2, 3, pgWordSearch).AsInteger(), 2);
    user.Verify();
    EXPECT_EQ(F_PesquisaGlobal7->Caption(), "Pesquisa ");
    // The fixture frees only its own dialog, so this one is released here.
    lib.app.FreeInOrder(F_PesquisaGlobal7);
}

}  // namespace
