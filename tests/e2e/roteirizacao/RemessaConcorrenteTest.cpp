// A send is whole or absent, once, with other processes at work on the same host database: the
// host's own `vorda-host run` sends in a child process while this process's user sends the same
// orders, and a child killed at any point of its send. The demo's company 1 (PathFind), every
// pending order of a wide period marked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "host/DemoVolume.h"
#include "host/HostAuthorizer.h"
#include "platform/ui/StdControls.h"

extern char** environ;

namespace vorda::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPerguntaRemessaConcorrente =
    "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?";

// The whole send of the demo's company 1, as the host's user plays it.
constexpr const char* kRoteiro = R"(show modal
choose cmbEmpresa " 01 - Vorda Alimentos Ltda"
type edtDataInicial 01011990
type edtDataFinal 31122099
press B_Localizar
press b_SelecionarTodos
answer Yes
answer OK
press B_Gerar
press F_ConsultaClienteSefazMultiSelecao.B_Sair
close F_IntegracaoPedidosRoteirizacao
)";

std::string ConteudoRemessaConcorrente(const fs::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
}

// The files of a folder by name with their bytes; hidden ones apart.
struct Pasta {
    std::map<std::string, std::string> arquivos;
    std::vector<std::string> ocultos;
};

Pasta Le(const fs::path& pasta)
{
    Pasta lida;
    if (!fs::exists(pasta)) return lida;
    for (const auto& e : fs::directory_iterator(pasta)) {
        const std::string nome = e.path().filename().string();
        if (nome.front() == '.')
            lida.ocultos.push_back(nome);
        else
            lida.arquivos[nome] = ConteudoRemessaConcorrente(e.path());
    }
    return lida;
}

// A demo database of its own, its company 1 writing into `pasta`.
std::unique_ptr<TestHost> Demo(const fs::path& arquivo, const fs::path& pasta)
{
    auto host = std::make_unique<TestHost>(TestHost::Demo, arquivo.string());
    host->Exec("UPDATE \"VORDA_VEN.PARAMETROS\" SET CAMINHO_GRAVACAO_ARQUIVO_EXP = '" + pasta.string() + "'");
    fs::create_directories(pasta);
    return host;
}

// `vorda-host run` of the send on a database, in a child process; its output goes to `saida`.
pid_t Envia(const fs::path& banco, const fs::path& roteiro, const fs::path& saida)
{
    const std::string programa = (BuildDir() / "host" / "vorda-host").string();
    const std::string bancoTexto = banco.string(), roteiroTexto = roteiro.string(), run = "run";
    std::vector<char*> argumentos{const_cast<char*>(programa.c_str()), const_cast<char*>(run.c_str()),
                                  const_cast<char*>(bancoTexto.c_str()), const_cast<char*>(roteiroTexto.c_str()),
                                  nullptr};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&acoes, STDOUT_FILENO, STDERR_FILENO);
    pid_t filho = 0;
    const int erro = posix_spawn(&filho, programa.c_str(), &acoes, nullptr, argumentos.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (erro != 0) throw std::runtime_error("cannot start " + programa);
    return filho;
}

int Espera(pid_t filho)
{
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

class RemessaConcorrente : public ::testing::Test {
protected:
    RemessaConcorrente() { std::ofstream(roteiro) << kRoteiro; }

    TempDir dir;
    fs::path roteiro = dir / "envia.vscript";
};

// Another send (another process) marks the orders after this user's search: this send is refused
// naming the orders, marks nothing, and takes its files back; the other send's files and marks stay.
TEST_F(RemessaConcorrente, TwoSendsOfTheSameOrdersGiveOneSendAndOneRefusal)
{
    const fs::path pasta = dir / "empresa1";
    auto host = Demo(dir / "demo.db", pasta);
    {
        // More orders than a refusal names one by one.
        host::HostScope comoHost(host->db());
        host::AddDemoOrders(host->db(), 60);
    }
    auto plugin = std::make_unique<host::RoutingPlugin>(PluginFile());
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    ASSERT_TRUE(plugin->DBSync(host->db())) << host::LastExportFailure();
    ASSERT_TRUE(plugin->ShowForm(false)) << host::LastExportFailure();
    user.Choose("cmbEmpresa", " 01 - Vorda Alimentos Ltda")
        .Type("edtDataInicial", "01011990")
        .Type("edtDataFinal", "31122099")
        .Click("B_Localizar")
        .Click("b_SelecionarTodos");
    user.RunPending();
    const std::string pendentes = host->Text(
        "SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO\" P WHERE P.CODIGO_EMPRESA = 1 AND NOT EXISTS (SELECT 1 "
        "FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\" I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)");

    const std::string contaMarcas = "SELECT COUNT(*) FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"";
    const int marcasAntes = std::stoi(host->Text(contaMarcas));

    // The other user's whole send, between this user's search and send.
    const fs::path saida = dir / "outro.txt";
    EXPECT_EQ(Espera(Envia(dir / "demo.db", roteiro, saida)), 0) << ConteudoRemessaConcorrente(saida);
    ASSERT_NE(ConteudoRemessaConcorrente(saida).find("Arquivos gerados com sucesso!"), std::string::npos)
        << ConteudoRemessaConcorrente(saida);
    const Pasta daOutra = Le(pasta);
    const std::string marcas = host->Text(
        "SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || NOME_ARQUIVO, ' ') FROM (SELECT * FROM "
        "\"VORDA_VEN.PEDIDO_INTEGRACAO\" ORDER BY ID_PEDIDO_INTEGRACAO)");

    user.Click("B_Gerar").Click("F_ConsultaClienteSefazMultiSelecao.B_Sair");
    // The folder as the user may look at it while the refusal that says its files were removed is
    // on the screen.
    std::optional<Pasta> naRecusa;
    user.ExpectBox(kPerguntaRemessaConcorrente, ui::mrYes).SetBoxRule([&](const ui::MessageBoxRequest& caixa) {
        if (caixa.text.find("por outra remessa depois da pesquisa") == std::string::npos || naRecusa)
            return std::optional<ui::ModalResult>();
        naRecusa = Le(pasta);
        return std::optional<ui::ModalResult>(ui::mrOk);
    });
    user.RunPending();
    ASSERT_TRUE(naRecusa) << "no refusal";
    EXPECT_EQ(naRecusa->arquivos, daOutra.arquivos);
    EXPECT_EQ(naRecusa->ocultos, std::vector<std::string>{}) << "the box says the send's files were removed";
    user.Verify();
    const std::string recusa = user.Boxes().back().request.text;
    EXPECT_EQ(recusa.rfind("OPERAÇÃO NÃO PERMITIDA! Os pedidos ", 0), 0u) << recusa;
    const int daOutraRemessa = std::stoi(host->Text(contaMarcas)) - marcasAntes;
    EXPECT_NE(recusa.find(" e outros " + std::to_string(daOutraRemessa - 10) + " foram enviados por outra"),
              std::string::npos)
        << "the first ten named, the others counted: " << recusa;
    EXPECT_EQ(std::count(recusa.begin(), recusa.end(), ','), 9) << recusa;
    EXPECT_NE(recusa.find("Nenhum pedido foi marcado e os arquivos desta remessa foram removidos."), std::string::npos);
    EXPECT_EQ(host->Text("SELECT GROUP_CONCAT(SEQUENCIAL_PEDIDO || ':' || NOME_ARQUIVO, ' ') FROM (SELECT * FROM "
                         "\"VORDA_VEN.PEDIDO_INTEGRACAO\" ORDER BY ID_PEDIDO_INTEGRACAO)"),
              marcas);
    const Pasta depois = Le(pasta);
    EXPECT_EQ(depois.arquivos, daOutra.arquivos);
    EXPECT_EQ(depois.ocultos, std::vector<std::string>{});
    EXPECT_EQ(daOutra.arquivos.size(), 3u);
    EXPECT_NE(pendentes, "0");
    user.CloseForm().RunPending();
    plugin.reset();
}

// A send killed at random points of its run leaves under a final name only whole files, byte for
// byte those of a send that ran to its end; the next send sweeps the hidden file a killed one left.
TEST_F(RemessaConcorrente, ASendKilledAtAnyPointLeavesNoFileThatIsNotWhole)
{
    const auto inicio = std::chrono::steady_clock::now();
    {
        auto host = Demo(dir / "inteira.db", dir / "inteira");
    }
    const fs::path saidaInteira = dir / "inteira.txt";
    ASSERT_EQ(Espera(Envia(dir / "inteira.db", roteiro, saidaInteira)), 0) << ConteudoRemessaConcorrente(saidaInteira);
    const auto duracao = std::chrono::steady_clock::now() - inicio;
    const Pasta inteira = Le(dir / "inteira");
    ASSERT_EQ(inteira.arquivos.size(), 3u) << ConteudoRemessaConcorrente(saidaInteira);

    std::mt19937 sorteio(32);
    int comDetritos = -1;
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        SCOPED_TRACE("try " + std::to_string(tentativa));
        const fs::path banco = dir / ("morta" + std::to_string(tentativa) + ".db");
        const fs::path pasta = dir / ("morta" + std::to_string(tentativa));
        {
            auto host = Demo(banco, pasta);
        }
        const auto ate = std::chrono::duration_cast<std::chrono::milliseconds>(duracao).count();
        const pid_t filho = Envia(banco, roteiro, dir / "morta.txt");
        std::this_thread::sleep_for(std::chrono::milliseconds(
            std::uniform_int_distribution<long long>(ate * tentativa / 8, ate * (tentativa + 1) / 8)(sorteio)));
        kill(filho, SIGKILL);
        Espera(filho);
        for (const auto& [nome, bytes] : Le(pasta).arquivos) {
            ASSERT_TRUE(inteira.arquivos.count(nome)) << nome;
            EXPECT_EQ(bytes, inteira.arquivos.at(nome)) << nome << " is not whole";
        }
        if (!Le(pasta).ocultos.empty()) comDetritos = tentativa;
    }
    if (comDetritos < 0) return;  // no kill fell while a file was being written
    const fs::path pasta = dir / ("morta" + std::to_string(comDetritos));
    for (const auto& e : fs::directory_iterator(pasta))
        if (e.path().filename().string().front() != '.') fs::remove(e.path());
    {
        auto host = Demo(dir / "depois.db", pasta);
    }
    const fs::path saida = dir / "depois.txt";
    ASSERT_EQ(Espera(Envia(dir / "depois.db", roteiro, saida)), 0) << ConteudoRemessaConcorrente(saida);
    const Pasta depois = Le(pasta);
    EXPECT_EQ(depois.ocultos, std::vector<std::string>{});
    EXPECT_EQ(depois.arquivos, inteira.arquivos);
}

}  // namespace
}  // namespace vorda::test
