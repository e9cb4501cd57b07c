// A send whose export folder cannot take its files is refused before anything is written: the box
// names the folder, says that it is the company's export folder parameter and what is wrong with
// it, and no file is written nor any order marked as sent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/roteirizacao/PluginHost.h"

namespace vorda::test {
namespace {

constexpr double kHojePastaExportacao = 46000;  // 9 Dec 2025
constexpr const char* kPerguntaPastaExportacao =
    "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?";

class PastaExportacao : public ::testing::Test {
protected:
    PastaExportacao()
    {
        PluginHost::Clocks(kHojePastaExportacao + 0.5, kHojePastaExportacao + 0.5);
        host = std::make_unique<TestHost>(TestHost::Demo, (dir / "demo.db").string());
        plugin = std::make_unique<host::RoutingPlugin>(PluginFile());
    }
    ~PastaExportacao() override
    {
        plugin.reset();
        db::SetServerClock({});
        text::SetLocalClock({});
    }

    // Sends every pending order of the company into `pasta`, answering the box `mensagem`.
    void Envia(int empresa, const std::string& pasta, const std::string& mensagem)
    {
        host->Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + pasta +
                   "' WHERE CODIGO_EMPRESA = " + std::to_string(empresa));
        host->Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(" + std::to_string(empresa) + ")");
        ASSERT_TRUE(plugin->DBSync(host->db())) << host::LastExportFailure();
        ASSERT_TRUE(plugin->ShowForm(false)) << host::LastExportFailure();
        user.Type("edtDataFinal", "31122099").Click("B_Localizar").Click("b_SelecionarTodos");
        user.ExpectBox(kPerguntaPastaExportacao, ui::mrYes);
        user.ExpectBox(mensagem, ui::mrOk);
        user.Click("B_Gerar").CloseForm();
        user.RunPending();
        user.Verify();
    }

    TempDir dir;
    std::unique_ptr<TestHost> host;
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    std::unique_ptr<host::RoutingPlugin> plugin;
};

std::string Recusa(const std::string& pasta, const std::string& problema)
{
    return "OPERAÇÃO NÃO PERMITIDA! A pasta \"" + pasta +
           "\", o \"Caminho Arquivo Exportação\" da empresa nos Parâmetros Venda aba \"Roteirização\", " + problema +
           ". Por favor verifique.";
}

// Company 2 writes the generic text files into its folder as it stands; company 3 writes Roadnet's
// files, whose writers make a missing folder with its parents first.
TEST_F(PastaExportacao, AFolderThatCannotTakeTheFilesIsNamedWithWhatIsWrong)
{
    const std::string arquivo = (dir / "arquivo.txt").string();
    std::ofstream(arquivo) << "no lugar da pasta";
    const std::string debaixo = arquivo + "/remessa";
    const std::string somenteLeitura = (dir / "somente-leitura").string();
    std::filesystem::create_directories(somenteLeitura);
    std::filesystem::permissions(somenteLeitura,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    struct Caso {
        int empresa;
        std::string pasta;
        std::string problema;
    };
    std::vector<Caso> casos{
        {2, (dir / "nao" / "existe").string(), "não existe"},
        {2, arquivo, "é um arquivo, não uma pasta"},
        {2, debaixo, "não existe"},
        {3, arquivo, "é um arquivo, não uma pasta"},
        {3, debaixo, "não existe e não pôde ser criada (um arquivo ocupa o lugar de uma das pastas do caminho)"},
    };
    // The superuser writes into any folder: there the folder is no refusal.
    if (::geteuid() != 0)
        for (int empresa : {2, 3})
            casos.push_back({empresa, somenteLeitura, "não permite gravar arquivos para este usuário"});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.empresa) + " " + caso.pasta);
        Envia(caso.empresa, caso.pasta, Recusa(caso.pasta, caso.problema));
        EXPECT_FALSE(std::filesystem::exists(dir / "nao"));
        EXPECT_EQ(std::filesystem::file_size(arquivo), 17u);
        EXPECT_TRUE(std::filesystem::is_empty(somenteLeitura));
        EXPECT_EQ(host->Text("SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" WHERE NOME_ARQUIVO LIKE '" +
                             dir.path().string() + "%'"),
                  "0");
    }
    std::filesystem::permissions(somenteLeitura, std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace vorda::test
