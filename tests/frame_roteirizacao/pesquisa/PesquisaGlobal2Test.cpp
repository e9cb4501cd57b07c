/*
 * Drives the search dialog through a scripted user. Each test queues its steps, then Open shows
 * the dialog and plays them, and the result is compared once Open has returned. What the grid
 * shows has to be copied by a queued step, because it is read while the dialog is open.
 */
#include "frame_roteirizacao/C_PesquisaGlobal2.h"

#include <gtest/gtest.h>

#include "frame_roteirizacao/Aplicacao.h"
#include "tests/frame_roteirizacao/pesquisa/Pesquisa.h"

namespace vorda::frame_roteirizacao {
namespace {

using test::Coluna;
using test::kSqlEmpresas;
using Codigos = std::vector<std::string>;

class PesquisaGlobal2 : public ::testing::Test, public test::PesquisaFixture {
protected:
    PesquisaGlobal2() { Application().CreateForm(F_PesquisaGlobal2); }
    ~PesquisaGlobal2() override { Application().FreeInOrder(F_PesquisaGlobal2); }
    // The step runs later, inside Open, and writes through the reference, so the caller's vector
    // must still be alive then.
    void AnotaCodigos(Codigos& destino)
    {
        user.Do("note the codes",
                [&destino](ui::Form&) { destino = Coluna(*F_PesquisaGlobal2->DBGrid1, "CODIGO_EMPRESA"); });
    }
};

TEST_F(PesquisaGlobal2, ContendoComesFirstAndASingleRowWaitsForOk)
{
    Codigos vistos;
    user.Do("look", [](ui::Form&) {
        EXPECT_EQ(F_PesquisaGlobal2->ComboBox2->Text(), "Contendo");
        EXPECT_EQ(F_PesquisaGlobal2->BotaoPesquisa->Name(), "B_Pesquisa");
        EXPECT_TRUE(F_PesquisaGlobal2->BotaoPesquisa->Enabled());  // with nothing typed
    });
    user.Type("Word_Search", "três").Click("B_Pesquisa");
    AnotaCodigos(vistos);
    // Unlike a dialog that takes a single match at once, this one stays open on the one row found,
    // so Enter in the grid is needed to confirm it.
    user.Key("DBGrid1", ui::VK_RETURN);
    // The first 2 picks the second selected field, RAZAO_SOCIAL, as the result.
    const db::Variant resultado = F_PesquisaGlobal2->Open(kSqlEmpresas, 2, 2, 1, pgWordSearch);
    user.Verify();
    EXPECT_EQ(vistos, Codigos{"3"});
    EXPECT_EQ(resultado.AsString(), "Empresa Três");
}

TEST_F(PesquisaGlobal2, ARowidColumnIsListedAndTitleClicksSortAscending)
{
    Codigos porNome, deNovo;
    user.Do("look", [](ui::Form&) {
        EXPECT_EQ(F_PesquisaGlobal2->ComboBox1->Items(), (text::Strings{"ROWID", "CODIGO_EMPRESA", "RAZAO_SOCIAL"}));
        EXPECT_TRUE(F_PesquisaGlobal2->DBGrid1->ColumnByField("ROWID")->Visible());
    });
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(porNome);
    user.ClickTitle("DBGrid1", "RAZAO_SOCIAL");
    AnotaCodigos(deNovo);
    user.Click("B_Cancela");
    EXPECT_TRUE(F_PesquisaGlobal2
                    ->Open("SELECT ROWID, CODIGO_EMPRESA, RAZAO_SOCIAL FROM VORDA_FIS.EMPRESA", 2, 3, 1, pgWordSearch)
                    .IsNull());
    user.Verify();
    // By name: Ação, Comércio, Empresa Três, Empresa Um, O'Brien. A second click on the title
    // repeats this order instead of reversing it.
    EXPECT_EQ(porNome, (Codigos{"5", "2", "3", "1", "4"}));
    EXPECT_EQ(deNovo, porNome);
}

}  // namespace
}  // namespace vorda::frame_roteirizacao
