// A whole send of each file layout on the demo database, as a user makes it: the files written
// byte for byte against the expected ones in remessa_demo/, the orders marked with the file they
// went in, the messages, and the pending list searched again (empty once everything was sent).
// The clocks stand still on 9 Dec 2025 at noon, so that the demo's dates and the files' names are
// always the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"

namespace vorda::test {
namespace {

constexpr double kHojeRemessaDemo = 46000;  // 9 Dec 2025
constexpr const char* kPerguntaRemessaDemo =
    "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?";
constexpr const char* kSucessoRemessaDemo = "Arquivo gerado com sucesso!";
constexpr const char* kSucessoPedidos = "Arquivos gerados com sucesso!";

using Linhas = std::vector<std::string>;

std::string ConteudoRemessaDemo(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

class RemessaDemo : public ::testing::Test {
protected:
    RemessaDemo()
    {
        PluginHost::Clocks(kHojeRemessaDemo + 0.5, kHojeRemessaDemo + 0.5);
        host = std::make_unique<TestHost>(TestHost::Demo, (dir / "demo.db").string());
        host->Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + dir.path().string() +
                   "/empresa' || CODIGO_EMPRESA");
        for (int empresa : {1, 2, 3, 4})
            std::filesystem::create_directories(dir / ("empresa" + std::to_string(empresa)));
        plugin = std::make_unique<host::RoutingPlugin>(PluginFile());
    }
    ~RemessaDemo() override
    {
        plugin.reset();
        db::SetServerClock({});
        text::SetLocalClock({});
    }

    Linhas Arquivos(int empresa) const
    {
        Linhas nomes;
        const auto pasta = dir / ("empresa" + std::to_string(empresa));
        if (std::filesystem::exists(pasta))
            for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.push_back(e.path().filename());
        std::sort(nomes.begin(), nomes.end());
        return nomes;
    }

    TempDir dir;
    std::unique_ptr<TestHost> host;
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    std::unique_ptr<host::RoutingPlugin> plugin;
};

struct Caso {
    int empresa;
    int layout;
    bool consultaSefaz;  // a marked order's customer is checked first
    Linhas mensagens;
    Linhas arquivos;
    const char* pedidos;  // the orders marked, each with the name of its order file
};

TEST_F(RemessaDemo, EachLayoutsFilesAreWrittenByteForByteAndEveryOrderWrittenIsMarked)
{
    const Caso casos[] = {
        {2,
         1,
         false,
         {kSucessoRemessaDemo},
         {"CLI09122025_120000.txt", "PED09122025_120000.txt"},
         "6001,6002:PED09122025_120000.txt"},
        {4,
         2,
         false,
         {kSucessoRemessaDemo},
         {"CLI09122025_120000.xls", "PED09122025_120000.xls"},
         "8001:PED09122025_120000.xls"},
        {1,
         3,
         true,
         {kSucessoPedidos},
         {"REMESSA_CLIENTE-09-12-2025.txt", "REMESSA_PEDIDO-09-12-2025.txt", "REMESSA_PRODUTO-09-12-2025.txt"},
         "5001,5002,5003,5007,5009,5010,5011,5012:REMESSA_PEDIDO-09-12-2025.txt"},
        {3,
         5,
         false,
         {kSucessoRemessaDemo, kSucessoPedidos},
         {"Pedido-09-12-2025.txt", "Produto-09-12-2025.txt", "REMESSA_CLIENTE-09-12-2025.txt"},
         "7001:Pedido-09-12-2025.txt"},
    };
    const auto esperados = SourceDir() / "tests" / "e2e" / "roteirizacao" / "remessa_demo";
    for (const Caso& caso : casos) {
        SCOPED_TRACE("layout " + std::to_string(caso.layout));
        ASSERT_EQ(host->Text("SELECT LAYOUT_EXPORTACAO_DADOS FROM \"VORDA_VEN.PARAMETROS\" WHERE CODIGO_EMPRESA = " +
                             std::to_string(caso.empresa)),
                  std::to_string(caso.layout));
        host->Exec("SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(" + std::to_string(caso.empresa) + ")");
        ASSERT_TRUE(plugin->DBSync(host->db())) << host::LastExportFailure();
        ASSERT_TRUE(plugin->ShowForm(false)) << host::LastExportFailure();
        user.Type("edtDataFinal", "31122099").Click("B_Localizar").Click("b_SelecionarTodos");
        user.ExpectBox(kPerguntaRemessaDemo, ui::mrYes);
        for (const auto& m : caso.mensagens) user.ExpectBox(m, ui::mrOk);
        user.Click("B_Gerar");
        if (caso.consultaSefaz) user.Click("F_ConsultaClienteSefazMultiSelecao.B_Sair");
        std::size_t pendentes = 99;
        user.Do("the pending list searched again",
                [&pendentes](ui::Form& f) {
                    if (f.Name() == "F_Erro") FAIL() << f.Find<ui::Memo>("Memo1").Text();
                    pendentes = f.Find<ui::GridTableView>("cxGridPendentesDBTV").DisplayRowCount();
                })
            .CloseForm();
        user.RunPending();
        user.Verify();
        EXPECT_EQ(pendentes, 0u);
        ASSERT_EQ(Arquivos(caso.empresa), caso.arquivos);
        for (const auto& nome : caso.arquivos) {
            SCOPED_TRACE(nome);
            const auto escrito = dir / ("empresa" + std::to_string(caso.empresa)) / nome;
            const auto esperado = esperados / ("layout" + std::to_string(caso.layout)) / nome;
            EXPECT_TRUE(ConteudoRemessaDemo(escrito) == ConteudoRemessaDemo(esperado))
                << "cmp " << escrito << " " << esperado;
        }
        // The marks name the order file as its writer gave it (the whole path for the fixed-width
        // files), cut as a mark keeps it: in a long temporary folder the cut names of all the
        // companies' files are one, so only this company's orders are looked at.
        const std::string pedidos(caso.pedidos);
        const std::string arquivo = pedidos.substr(pedidos.find(':') + 1);
        const std::string nome = MarkedFileName(
            caso.layout >= 3 ? (dir / ("empresa" + std::to_string(caso.empresa)) / arquivo).string() : arquivo);
        EXPECT_EQ(host->Text("SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO) || ':' || '" + arquivo +
                             "' FROM (SELECT SEQUENCIAL_PEDIDO FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" m WHERE "
                             "SITUACAO_INTEGRACAO = 'E' AND NOME_ARQUIVO = '" +
                             nome +
                             "' AND EXISTS (SELECT 1 FROM \"VORDA_VEN.PEDIDO\" p WHERE p.SEQUENCIAL_PEDIDO = "
                             "m.SEQUENCIAL_PEDIDO AND p.CODIGO_EMPRESA = " +
                             std::to_string(caso.empresa) + ") ORDER BY 1)"),
                  pedidos);
    }
}

}  // namespace
}  // namespace vorda::test
