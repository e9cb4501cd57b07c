// What a sweep of the export folder does with what sends left there, each send decided by its own
// list: a killed send whose marks were committed gets the rest of its names, in its list's order;
// one whose marks were not is removed whole; a living send (its list held) is left alone; hidden
// files whose list is gone are removed, except the empty name a list is made under.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/TextFile.h"
#include "roteirizacao/GeracaoRemessa.h"
#include "roteirizacao/Remessa.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"

namespace vorda::roteirizacao {
namespace {

namespace fs = std::filesystem;

class ArrumaPasta : public ::testing::Test, public test::Remessa {
protected:
    ArrumaPasta() { fs::create_directories(pasta); }

    void Poe(const std::string& nome, const std::string& conteudo = "x") { std::ofstream(pasta / nome) << conteudo; }

    // The list of a send: the mark its order file carries, then each hidden file and its name.
    std::string ListaDe(const std::string& marca, const std::vector<std::pair<std::string, std::string>>& arquivos)
    {
        std::string lista = "M\t" + marca + "\n";
        for (const auto& [oculto, nome] : arquivos) lista += "A\t" + oculto + "\t" + nome + "\t0\n";
        return lista;
    }
};

TEST_F(ArrumaPasta, EachSendIsFinishedRemovedOrLeftByWhatItsListSays)
{
    const std::string marcada = "1111111111111111", desmarcada = "2222222222222222", viva = "3333333333333333",
                      semLista = "4444444444444444";
    const auto oculto = [](const std::string& nome, const std::string& id) {
        return "." + nome + "." + id + ".remessa";
    };
    // Killed after its marks and its first name: the customer file is there, the rest hidden. The
    // marks carry the order file's first 100 characters.
    const std::string pedidos = (pasta / "REMESSA_PEDIDO-14-12-2026.txt").string().substr(0, 100);
    lib.host.Exec(
        "INSERT INTO \"VORDA_VEN.PEDIDO_INTEGRACAO\" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, "
        "SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (1, 1001, 'F', 'E', '" +
        pedidos + "')");
    Poe("REMESSA_CLIENTE-14-12-2026.txt");
    Poe(oculto("REMESSA_PRODUTO-14-12-2026.txt", marcada));
    Poe(oculto("REMESSA_PEDIDO-14-12-2026.txt", marcada));
    Poe(".remessa-" + marcada + ".lista",
        ListaDe(pedidos, {{oculto("REMESSA_CLIENTE-14-12-2026.txt", marcada), "REMESSA_CLIENTE-14-12-2026.txt"},
                          {oculto("REMESSA_PRODUTO-14-12-2026.txt", marcada), "REMESSA_PRODUTO-14-12-2026.txt"},
                          {oculto("REMESSA_PEDIDO-14-12-2026.txt", marcada), "REMESSA_PEDIDO-14-12-2026.txt"}}));
    // Killed before its marks were committed.
    Poe(oculto("REMESSA_CLIENTE-14-12-2026_1.txt", desmarcada));
    Poe(".remessa-" + desmarcada + ".lista",
        ListaDe((pasta / "REMESSA_PEDIDO-14-12-2026_1.txt").string(),
                {{oculto("REMESSA_CLIENTE-14-12-2026_1.txt", desmarcada), "REMESSA_CLIENTE-14-12-2026_1.txt"}}));
    // Still running: its list is held.
    const text::FileLock lista =
        text::FileLock::CreateLocked(pasta / (".remessa-" + viva + ".lista"), pasta / oculto("lista", viva));
    Poe(oculto("REMESSA_CLIENTE-14-12-2026_2.txt", viva));
    // Killed before its list had its name: a file it left hidden, and the empty name its list was
    // being made under, which no one holds.
    Poe(oculto("REMESSA_PRODUTO-14-12-2026_1.txt", semLista));
    Poe(oculto(".remessa-" + semLista + ".lista", semLista), "");

    ArquivosDaRemessa::Arruma(pasta, MarcasDaRemessaGravadas);

    EXPECT_EQ(Arquivos(), (std::vector<std::string>{
                              oculto("REMESSA_CLIENTE-14-12-2026_2.txt", viva),
                              ".remessa-" + viva + ".lista",
                              "REMESSA_CLIENTE-14-12-2026.txt",
                              "REMESSA_PEDIDO-14-12-2026.txt",
                              "REMESSA_PRODUTO-14-12-2026.txt",
                          }));
}

std::string Conteudo(const fs::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(entrada), {}};
}

// A send whose names cannot all be given (the order file's hidden copy gone, as a folder that
// drops takes it) takes back the names it gave, the last first, and puts back the workbook it
// replaced with the user's leave: the folder is as it was before the send.
TEST_F(ArrumaPasta, ANameThatCannotBeGivenTakesBackTheNamesGivenAndPutsBackAReplacedFile)
{
    Poe("PED.xls", "anterior");
    ArquivosDaRemessa remessa(MarcasDaRemessaGravadas);
    std::ofstream(remessa.Reserva(pasta / "PED.xls"), std::ios::binary) << "novo";
    remessa.Escrito(pasta / "PED.xls");
    text::RecordFile pedidos = remessa.Arquivo(pasta, "REMESSA_PEDIDO-14-12-2026", ".txt");
    pedidos.Append("1");
    pedidos.EndLine();
    pedidos.Commit();
    remessa.Escrito(pedidos.Path());
    remessa.Prepara(pedidos.Path(), pedidos.Path().string());
    for (const auto& nome : Arquivos())
        if (nome.starts_with(".REMESSA_PEDIDO")) fs::remove(pasta / nome);
    try {
        remessa.Nomeia();
        ADD_FAILURE() << "every name was given";
    } catch (const NomeNaoDado& falha) {
        EXPECT_EQ(falha.pasta, pasta.string());
        EXPECT_EQ(falha.nome, "REMESSA_PEDIDO-14-12-2026.txt");
    }
    remessa.Descarta();
    EXPECT_EQ(Arquivos(), std::vector<std::string>{"PED.xls"});
    EXPECT_EQ(Conteudo(pasta / "PED.xls"), "anterior");
}

// A send killed while it gave its names, before its marks were committed: the next sweep takes
// back each name its list noted (a file that took it), and puts back the file it had moved aside.
TEST_F(ArrumaPasta, AKilledSendWhoseMarksWereNotCommittedHasItsNamesTakenBack)
{
    const std::string id = "5555555555555555";
    const auto oculto = [&](const std::string& nome) { return "." + nome + "." + id + ".remessa"; };
    Poe("PED.xls", "novo");
    Poe(oculto("PED.xls") + ".anterior", "anterior");
    Poe("REMESSA_CLIENTE-14-12-2026_1.txt");
    Poe(oculto("REMESSA_PEDIDO-14-12-2026.txt"));
    // Another program's file of the name the order file was about to take stays.
    Poe("REMESSA_PEDIDO-14-12-2026.txt", "de outro");
    Poe(".remessa-" + id + ".lista",
        "M\t" + (pasta / "REMESSA_PEDIDO-14-12-2026.txt").string() + "\n" + "A\t" + oculto("PED.xls") +
            "\tPED.xls\t1\n" + "A\t" + oculto("REMESSA_CLIENTE-14-12-2026.txt") +
            "\tREMESSA_CLIENTE-14-12-2026.txt\t0\n" + "A\t" + oculto("REMESSA_PEDIDO-14-12-2026.txt") +
            "\tREMESSA_PEDIDO-14-12-2026.txt\t0\n" + "S\t" + oculto("PED.xls") + ".anterior\tPED.xls\n" + "N\t" +
            oculto("PED.xls") + "\tPED.xls\n" + "N\t" + oculto("REMESSA_CLIENTE-14-12-2026.txt") +
            "\tREMESSA_CLIENTE-14-12-2026_1.txt\n" + "N\t" + oculto("REMESSA_PEDIDO-14-12-2026.txt") +
            "\tREMESSA_PEDIDO-14-12-2026.txt\n");

    ArquivosDaRemessa::Arruma(pasta, MarcasDaRemessaGravadas);

    EXPECT_EQ(Arquivos(), (std::vector<std::string>{"PED.xls", "REMESSA_PEDIDO-14-12-2026.txt"}));
    EXPECT_EQ(Conteudo(pasta / "PED.xls"), "anterior");
    EXPECT_EQ(Conteudo(pasta / "REMESSA_PEDIDO-14-12-2026.txt"), "de outro");
}

}  // namespace
}  // namespace vorda::roteirizacao
