/*
 * Writes lists of orders and customers through the router's file writer and reads the results
 * back, as raw lines for text files and as cells for workbooks. The kind passed in picks the
 * format, and the file name comes from the server's clock, which the host fixture holds at
 * 18:00:00 on 14/12/2026. The name handed back tells the caller the outcome: it is empty when
 * nothing was saved. Boxes the writer shows are scripted before the call that raises them, and the
 * export folder must exist before a write can succeed.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/base/Abort.h"
#include "platform/sheet/ReadBack.h"
#include "platform/sheet/Workbook.h"
#include "roteirizacao/GravarArquivoRoteirizador.h"
#include "roteirizacao/Remessa.h"

namespace vorda::roteirizacao {
namespace {

using test::Linhas;

// Both paddings keep the start of a text that is too long, even the one that fills on the left.
TEST(RegistrosRemessa, PaddingCutsToTheFirstCharactersOrFillsWithBlanks)
{
    EXPECT_EQ(CompletaEsquerda("123", 15), std::string(12, ' ') + "123");
    EXPECT_EQ(CompletaEsquerda("1234567890123456789", 15), "123456789012345");
    EXPECT_EQ(CompletaDireita("Padaria", 10), "Padaria   ");
    // The width counts characters, not UTF-8 bytes: 59 letters and the Ç make 60, though the Ç
    // takes two bytes in the string.
    EXPECT_EQ(CompletaDireita(std::string(59, 'a') + "ÇÃO", 60), std::string(59, 'a') + "Ç");
    TPedidoRastreador semData;
    EXPECT_EQ(semData.DTPrevistaOperacao, 0);
    EXPECT_EQ(semData.Documento, "");
    ListaRemessa lista;
    lista.Add("1002", semData);
    lista.Add("1001", TPedidoRastreador{});
    // Positions follow insertion, not key order: "1001" sorts before "1002" but was added second.
    // A missing key gives -1.
    EXPECT_EQ(lista.IndexOf("1001"), 1);
    EXPECT_EQ(lista.IndexOf("1003"), -1);
    EXPECT_EQ(lista.Chave(0), "1002");  // in the order added, which is the order written
}

// Each test gets a fresh host, clock and scripted user. The export folder is not created here, so
// a test can choose what the writer finds in its place.
class GravarArquivo : public ::testing::Test, public test::Remessa {
protected:
    static TPedidoRoteirizador Pedido(const char* cliente, const char* numero, const char* peso)
    {
        // The first five fields make the text line, 15 + 15 + 1 + 16 + 16 = 63 characters. The
        // last two, "F" and "E", do not appear in the expected lines.
        return {CompletaEsquerda(cliente, 15),
                CompletaEsquerda(numero, 15),
                CompletaDireita("", 1),
                peso,
                "000000002,000000",
                "F",
                "E"};
    }
    static TClienteRastreador Cliente(const char* cnpj, const char* nome, double latitude)
    {
        // Fields not set here keep their defaults; the tests look up the ones that are set by
        // their column.
        TClienteRastreador c;
        c.IDEntrada = "I";
        c.CNPJ = cnpj;
        c.Nome = nome;
        c.CEP = "01310100";
        c.Latitude = latitude;
        c.CodRegiao = "7";
        c.situacaoIntegracao = "E";
        return c;
    }
    std::string Grava(const ListaRemessa& lista, int tipo)
    {
        // Starts with a name no writer gives, so an empty result proves that the writer cleared
        // it.
        std::string nome = "anterior";
        gravarArquivoRoteirizador(contexto, lista, tipo, nome, pasta.string());
        return nome;
    }
};

TEST_F(GravarArquivo, TextFilesWriteThePaddedRecordsOneLineEach)
{
    std::filesystem::create_directories(pasta);
    ListaRemessa pedidos;
    pedidos.Add("1001", Pedido("123", "1001", "000001234,500000"));
    // A customer code of 17 digits, cut to its first 15 in the line; uncut, it would push the
    // later columns out of place.
    pedidos.Add("1002", Pedido("98765432101234567", "1002", "000000000,250000"));
    EXPECT_EQ(Grava(pedidos, kPedidosTexto), "PED14122026_180000.txt");
    EXPECT_EQ(Linhas(pasta / "PED14122026_180000.txt"),
              (std::vector<std::string>{"            123           1001 000001234,500000000000002,000000",
                                        "987654321012345           1002 000000000,250000000000002,000000"}));
    ListaRemessa clientes;
    clientes.Add("123", TClienteRoteirizador{CompletaEsquerda("123", 15), CompletaDireita("Padaria\r\nSão João", 60),
                                             CompletaDireita("Rua A, 45", 50), CompletaDireita("Goiânia", 30),
                                             CompletaDireita("Goiás", 20), CompletaEsquerda("74110010", 10),
                                             CompletaEsquerda("6232120000", 20), CompletaEsquerda("", 20)});
    EXPECT_EQ(Grava(clientes, kClientesTexto), "CLI14122026_180000.txt");
    const auto linhas = Linhas(pasta / "CLI14122026_180000.txt");
    ASSERT_EQ(linhas.size(), 1u);  // the line break inside the name does not split the record
    // The widths add up to 15 + 60 + 50 + 30 + 20 + 10 + 20 + 20 = 225. The file has one byte per
    // character, and a missing line end would show as extra bytes added by `Linhas`.
    EXPECT_EQ(linhas[0].size(), 225u);
    // The name starts after the 15 bytes of the code. CR and LF each became a blank, hence the two
    // between the words, and \xE3 is the single-byte ã.
    EXPECT_EQ(linhas[0].substr(15, 20), "Padaria  S\xE3o Jo\xE3o   ");
    user.Verify();
}

// Two remittances in the same second: the second file gets its own name instead of replacing the
// one whose orders were already recorded as sent.
TEST_F(GravarArquivo, ASecondTextFileOfTheSameSecondReplacesNothing)
{
    std::filesystem::create_directories(pasta);
    ListaRemessa pedidos;
    pedidos.Add("1001", Pedido("123", "1001", "000001234,500000"));
    EXPECT_EQ(Grava(pedidos, kPedidosTexto), "PED14122026_180000.txt");
    // The clock stands still, so both calls ask for the same name; the number goes before the
    // extension.
    EXPECT_EQ(Grava(pedidos, kPedidosTexto), "PED14122026_180000_1.txt");
    EXPECT_EQ(Linhas(pasta / "PED14122026_180000.txt").size(), 1u);
}

// A folder that cannot take the file is refused before anything is written, naming the folder,
// the parameter that holds it and what is wrong with it; the caller's step is abandoned.
TEST_F(GravarArquivo, AnExportFolderThatCannotTakeTheFileIsRefusedAndAbandonsTheStep)
{
    ListaRemessa pedidos;
    pedidos.Add("1001", Pedido("123", "1001", "000001234,500000"));
    std::filesystem::create_directories(pasta);
    // Serves as the path that exists but is not a folder, and as the one file the folder may hold
    // at the end.
    std::ofstream(pasta / "arquivo") << "x";
    const auto recusa = [](const std::string& folder, const std::string& problema) {
        return "OPERAÇÃO NÃO PERMITIDA! A pasta \"" + folder +
               "\", o \"Caminho Arquivo Exportação\" da empresa nos Parâmetros Venda aba \"Roteirização\", " +
               problema + ". Por favor verifique.";
    };
    struct Caso {
        std::string pasta;
        std::string mensagem;
    };
    // A path of blanks counts as not configured and gets its own message, which names no folder.
    const Caso casos[] = {
        {"   ",
         "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros "
         "Venda aba \"Roteirização\". Por favor verifique."},
        {(pasta / "nao-existe").string(), recusa((pasta / "nao-existe").string(), "não existe")},
        {(pasta / "arquivo").string(), recusa((pasta / "arquivo").string(), "é um arquivo, não uma pasta")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.pasta);
        std::string nome = "anterior";
        // Scripted before the call, because the box is answered while the writer runs.
        user.ExpectBox(caso.mensagem, ui::mrOk);
        EXPECT_THROW(gravarArquivoRoteirizador(contexto, pedidos, kPedidosTexto, nome, caso.pasta), app::EAbort);
        // The name is cleared on a refusal too, so a caller that catches the abort does not keep
        // an old one.
        EXPECT_EQ(nome, "");
        user.Verify();
    }
    // The writer does not create a missing folder.
    EXPECT_FALSE(std::filesystem::exists(pasta / "nao-existe"));
    EXPECT_EQ(Arquivos().size(), 1u);
}

TEST_F(GravarArquivo, CustomerWorkbookHasTheCaptionRowAndTypedCells)
{
    std::filesystem::create_directories(pasta);
    ListaRemessa clientes;
    // The leading zeros are the point: the cell must be text, as a number would read back as 42.
    clientes.Add("0042", Cliente("0042", "Padaria São João", -16.68));
    clientes.Add("123", Cliente("123", "Mercado", 0));
    clientes.Add("77", Cliente("77", "Bar", 1.5));
    EXPECT_EQ(Grava(clientes, 7), "CLI14122026_180000.xls");  // any other kind is the customer workbook
    const test::ReadWorkbook lido = test::ReadXls(pasta / "CLI14122026_180000.xls");
    EXPECT_EQ(lido.sheets, std::vector<std::string>{"Clientes_xls"});
    // Cells are addressed by row and column from 1. Row 1 holds the captions, and the customers
    // follow from row 2 in the order added.
    EXPECT_EQ(lido.At(1, 1).value, "ID_Entrada");
    EXPECT_EQ(lido.At(1, 11).value, "Interface");
    EXPECT_EQ(lido.At(1, 36).value, "Longitude Transp");
    EXPECT_EQ(lido.widths.at(1), 13.0);
    EXPECT_EQ(lido.widths.at(36), 19.0);
    EXPECT_EQ(lido.At(2, 2).kind, "text");
    EXPECT_EQ(lido.At(2, 2).value, "0042");
    EXPECT_EQ(lido.At(2, 3).value, "Padaria São João");
    EXPECT_EQ(lido.At(2, 13).kind, "number");
    EXPECT_EQ(lido.At(2, 13).value, "-16.68");
    // A latitude of 0 is written as a number, not left empty.
    EXPECT_EQ(lido.At(3, 13).value, "0");
    EXPECT_EQ(lido.At(4, 24).value, "7");
    EXPECT_FALSE(lido.Has(5, 1));
    EXPECT_FALSE(lido.Has(1, 37));  // the integration state is not written
    user.Verify();
}

TEST_F(GravarArquivo, OrderWorkbookLeavesAMissingDateEmptyAndShowsAnotherAsADate)
{
    std::filesystem::create_directories(pasta);
    ListaRemessa pedidos;
    TPedidoRastreador comData;
    comData.Documento = "1001";
    comData.DTPrevistaOperacao = test::Dia(2026, 12, 15);
    comData.Peso = 1234.5;
    comData.TempoServico = 20;
    TPedidoRastreador semData;
    semData.Documento = "1002";
    pedidos.Add("1001", comData);
    pedidos.Add("1002", semData);
    EXPECT_EQ(Grava(pedidos, kPedidosVisilog), "PED14122026_180000.xls");
    const test::ReadWorkbook lido = test::ReadXls(pasta / "PED14122026_180000.xls");
    EXPECT_EQ(lido.sheets, std::vector<std::string>{"Pedidos_xls"});
    EXPECT_EQ(lido.At(1, 5).value, "Dt Prevista de Operacao");
    EXPECT_EQ(lido.At(2, 5).kind, "date");
    EXPECT_EQ(lido.At(2, 5).value, "2026-12-15T00:00:00");
    EXPECT_EQ(lido.At(2, 5).format, "dd/mm/yyyy");
    // A date of 0 means none: the cell is absent, while the missing weight of the same order is
    // written as 0 below.
    EXPECT_FALSE(lido.Has(3, 5));
    EXPECT_EQ(lido.At(2, 6).value, "1234.5");
    EXPECT_EQ(lido.At(2, 9).value, "20");
    EXPECT_EQ(lido.At(3, 1).value, "1002");
    EXPECT_EQ(lido.At(3, 6).value, "0");
}

TEST_F(GravarArquivo, AnExistingWorkbookIsReplacedOnlyWhenTheUserSaysSo)
{
    std::filesystem::create_directories(pasta);
    // Takes the very name the fixed clock will give, with 6 bytes that show later whether it was
    // touched.
    std::ofstream(pasta / "CLI14122026_180000.xls") << "antigo";
    ListaRemessa clientes;
    clientes.Add("1", Cliente("1", "Um", 0));
    const std::string pergunta = "O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?";
    user.ExpectBox(pergunta, ui::mrNo);
    EXPECT_EQ(Grava(clientes, kClientesVisilog), "");
    EXPECT_EQ(std::filesystem::file_size(pasta / "CLI14122026_180000.xls"), 6u);
    user.ExpectBox(pergunta, ui::mrYes);
    // With the user's leave the workbook keeps the name, where a text file would have taken a
    // numbered one.
    EXPECT_EQ(Grava(clientes, kClientesVisilog), "CLI14122026_180000.xls");
    EXPECT_EQ(test::ReadXls(pasta / "CLI14122026_180000.xls").At(2, 3).value, "Um");
    EXPECT_EQ(user.Boxes().at(0).request.kind, ui::mtWarning);
    user.Verify();
}

TEST_F(GravarArquivo, AWorkbookThatCannotBeSavedHandsBackNoName)
{
    ListaRemessa clientes;
    clientes.Add("1", Cliente("1", "Um", 0));
    // A folder in the workbook's place: the user agrees to replace it, and the save fails.
    std::filesystem::create_directories(pasta / "CLI14122026_180000.xls");
    user.ExpectBox("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?", ui::mrYes);
    // The failed save is told in a second box and does not throw, unlike a refused folder; the
    // caller learns of it from the empty name.
    user.ExpectBox("Erro ao Salvar o arquivo no caminho " + (pasta / "CLI14122026_180000.xls").string(), ui::mrOk);
    EXPECT_EQ(Grava(clientes, kClientesVisilog), "");
    EXPECT_TRUE(std::filesystem::is_directory(pasta / "CLI14122026_180000.xls"));
    user.Verify();
}

}  // namespace
}  // namespace vorda::roteirizacao
