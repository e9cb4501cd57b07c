/*
 * Writes workbooks with sheet::Workbook into a temporary folder and compares what openpyxl or xlrd
 * reads back from them with what was put in. A two-record table goes through WriteDataSet for the
 * typed-cell checks, once per format, while the large and the long-text sheets are filled cell by
 * cell. Rows and columns count from 0 when written and from 1 when read back, so expected
 * positions are shifted by one. A file has to be saved before it is read; one test leaves Save out
 * on purpose to see that the old file survives.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ReadBack.h"
#include "platform/db/datasets/MemTable.h"
#include "platform/sheet/Workbook.h"
#include "support/TestHost.h"

using namespace vorda;

namespace {

// Codes with leading zeros, a CNPJ and a CEP in text columns; a number, an integer, dates.
class SheetOfADataSet : public ::testing::Test {
protected:
    // Every field is defined before CreateDataSet, and the one label is set on a field afterwards.
    // The other five fields get no label, and the test expects their headings to be the plain
    // field names.
    SheetOfADataSet()
    {
        tabela.AddFieldDef("CODIGO", db::FieldType::String, 10);
        tabela.AddFieldDef("CNPJ", db::FieldType::String, 14);
        tabela.AddFieldDef("CEP", db::FieldType::String, 8);
        tabela.AddFieldDef("VALOR", db::FieldType::Float);
        tabela.AddFieldDef("QTDE", db::FieldType::Integer);
        tabela.AddFieldDef("DATA", db::FieldType::DateTime);
        tabela.CreateDataSet();
        tabela.FieldByName("CODIGO").SetDisplayLabel("Código");
        // Values follow the order of the AddFieldDef calls. Dates are day serials: 45292 is
        // midnight, and the 45292.5 of the second record is noon of the same day.
        tabela.AppendRecord({db::Variant::String("00123"), db::Variant::String("04252011000110"),
                             db::Variant::String("01310100"), db::Variant::Double(1234.5), db::Variant::Integer(7),
                             db::Variant::DateTime(45292)});  // 2024-01-01
        // The nulls stand in a text column and in an integer column, so both kinds of empty cell
        // are covered.
        tabela.AppendRecord({db::Variant::String("ABC"), db::Variant::Null(), db::Variant::String("9"),
                             db::Variant::Double(-0.25), db::Variant::Null(), db::Variant::DateTime(45292.5)});
    }
    db::MemTable tabela;
    test::TempDir pasta;
};

// Each format, read back by an independent reader of that format.
struct Formato {
    sheet::Format formato;
    const char* extensao;
    // ReadXlsx or ReadXls; the two share one signature, so the test body needs no branch on the
    // format.
    test::ReadWorkbook (*leitor)(const std::filesystem::path&);
};

class SheetOfADataSetIn : public SheetOfADataSet, public ::testing::WithParamInterface<Formato> {};

INSTANTIATE_TEST_SUITE_P(Formats, SheetOfADataSetIn,
                         ::testing::Values(Formato{sheet::Format::Xlsx, ".xlsx", test::ReadXlsx},
                                           Formato{sheet::Format::Xls, ".xls", test::ReadXls}));

TEST_P(SheetOfADataSetIn, TypedCellsUnderTheLabelsAndNumericLookingTextStaysText)
{
    // The extension matters to the reader as well: openpyxl refuses a file name whose extension it
    // does not know.
    const auto arquivo = pasta / (std::string("dados") + GetParam().extensao);
    {
        // The inner block destroys the workbook before the reader opens the file, so the reader
        // sees the finished result.
        sheet::Workbook livro(arquivo, GetParam().formato);
        sheet::WriteDataSet(livro.AddSheet("Relatório"), tabela);
        // An empty second sheet: its name must be listed after the first, while the cells read
        // back still come from the first sheet.
        livro.AddSheet("Planilha2");
        livro.Save();
    }
    const test::ReadWorkbook lido = GetParam().leitor(arquivo);
    EXPECT_EQ(lido.sheets, (std::vector<std::string>{"Relatório", "Planilha2"}));
    const char* rotulos[] = {"Código", "CNPJ", "CEP", "VALOR", "QTDE", "DATA"};
    // Row 1 holds the headings, so column c is compared with rotulos[c - 1] and the records start
    // at row 2.
    for (int c = 1; c <= 6; ++c) {
        EXPECT_EQ(lido.At(1, c).kind, "text");
        EXPECT_EQ(lido.At(1, c).value, rotulos[c - 1]);
    }
    struct Celula {
        int linha, coluna;
        const char* tipo;
        const char* valor;
    };
    // The expected values are text as Python prints it. CNPJ "04252011000110" would lose its
    // leading zero if stored as a number, and "9" in the CEP column would come back as kind
    // "number".
    for (const Celula& e :
         {Celula{2, 1, "text", "00123"}, Celula{2, 2, "text", "04252011000110"}, Celula{2, 3, "text", "01310100"},
          Celula{2, 4, "number", "1234.5"}, Celula{2, 5, "number", "7"}, Celula{2, 6, "date", "2024-01-01T00:00:00"},
          Celula{3, 1, "text", "ABC"}, Celula{3, 3, "text", "9"}, Celula{3, 4, "number", "-0.25"},
          Celula{3, 6, "date", "2024-01-01T12:00:00"}}) {
        SCOPED_TRACE(testing::Message() << "row " << e.linha << " column " << e.coluna);
        EXPECT_EQ(lido.At(e.linha, e.coluna).kind, e.tipo);
        EXPECT_EQ(lido.At(e.linha, e.coluna).value, e.valor);
    }
    // The format follows the value: 45292 has no time of day and shows the date alone, while
    // 45292.5 shows hours as well.
    EXPECT_EQ(lido.At(2, 6).format, "dd/mm/yyyy");
    EXPECT_EQ(lido.At(3, 6).format, "dd/mm/yyyy hh:mm:ss");
    EXPECT_FALSE(lido.Has(3, 2));  // nulls are empty cells
    EXPECT_FALSE(lido.Has(3, 5));
}

TEST_F(SheetOfADataSet, AFailedSaveLeavesTheOldFileAndNoWorkFile)
{
    const auto arquivo = pasta / "antigo.xlsx";
    // The temporary stream is closed at the end of this statement, leaving a file of exactly six
    // bytes, the size checked below.
    std::ofstream(arquivo) << "antigo";
    {
        sheet::Workbook livro(arquivo);
        sheet::WriteDataSet(livro.AddSheet("Relatório"), tabela);
        // Not saved: the old file stays.
    }
    EXPECT_EQ(std::filesystem::file_size(arquivo), 6u);
    // Constructing the workbook and adding a sheet stand outside the try block, so the missing
    // folder is expected to be reported by Save and not earlier.
    sheet::Workbook semPasta(pasta / "nao-existe" / "x.xlsx");
    semPasta.AddSheet("Relatório");
    try {
        semPasta.Save();
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const sheet::SheetError& e) {
        EXPECT_NE(std::string(e.what()).find("x.xlsx"), std::string::npos) << e.what();
    }
    int arquivos = 0;
    // Counts the regular files directly in the folder. antigo.xlsx is the one expected; a work
    // file left by either workbook would raise the count to 2.
    for (const auto& a : std::filesystem::directory_iterator(pasta.path())) arquivos += a.is_regular_file();
    EXPECT_EQ(arquivos, 1);
}

TEST(Workbook, ARepeatedSheetNameIsRefused)
{
    test::TempDir pasta;
    sheet::Workbook livro(pasta / "a.xlsx");
    livro.AddSheet("Relatório");
    // The second AddSheet itself must throw; the test does not call Save.
    EXPECT_THROW(livro.AddSheet("Relatório"), sheet::SheetError);
}

}  // namespace

namespace {

// Past about 7 MB the compound file's allocation table no longer fits its header and continues in
// sectors of its own.
TEST(XlsWorkbook, ALargeSheetStaysReadableToTheLastCell)
{
    test::TempDir pasta;
    const auto arquivo = pasta / "grande.xls";
    {
        sheet::Workbook livro(arquivo, sheet::Format::Xls);
        sheet::Worksheet& folha = livro.AddSheet("Dados");
        // Each number encodes its own position, so a misplaced cell shows. The last one is 49999 *
        // 10 + 8 = 499998, read back at row 50000, column 9.
        for (int linha = 0; linha < 50000; ++linha)
            for (int coluna = 0; coluna < 9; ++coluna) folha.WriteNumber(linha, coluna, linha * 10 + coluna);
        folha.WriteText(50000, 0, "fim");
        livro.Save();
    }
    // Guards the purpose of the test: with 512-byte sectors the header's 109 entries cover 109 *
    // 128 * 512 = 7,143,424 bytes, and a smaller file would pass without needing the continuation.
    ASSERT_GT(std::filesystem::file_size(arquivo), 7'500'000u);
    const test::ReadWorkbook lido = test::ReadXls(arquivo);
    // 50000 rows of 9 numbers plus the closing text.
    EXPECT_EQ(lido.cells.size(), 450001u);
    EXPECT_EQ(lido.At(50000, 9).value, "499998");
    EXPECT_EQ(lido.At(50001, 1).value, "fim");
}

TEST(XlsWorkbook, TextsBeyondLatin1AndColumnWidthsSurvive)
{
    test::TempDir pasta;
    const auto arquivo = pasta / "texto.xls";
    {
        sheet::Workbook livro(arquivo, sheet::Format::Xls);
        sheet::Worksheet& folha = livro.AddSheet("Clientes_xls");
        // Columns 0 and 2 get a width and column 1 does not. The map compared below must match
        // exactly, so an entry for the untouched column would fail the test too.
        folha.SetColumnWidth(0, 13);
        folha.SetColumnWidth(2, 7);
        folha.WriteText(0, 0, "São Paulo — “aspas” €");
        folha.WriteText(0, 2, "0042");
        // Longer than one record of the string table, twice: it continues in the next records.
        folha.WriteText(1, 0, std::string(9000, 'a') + "fim");
        // The euro sign is outside Latin-1, so the text needs two bytes per character: 4505
        // characters make 9010 bytes, more than the 8224 a BIFF8 record can hold.
        folha.WriteText(2, 0, std::string(4500, 'b') + "ção €");
        // Repeats the text of the first row after the two long ones, so a slip in finding strings
        // past a continued record would show here.
        folha.WriteText(3, 0, "0042");
        livro.Save();
    }
    const test::ReadWorkbook lido = test::ReadXls(arquivo);
    EXPECT_EQ(lido.sheets, std::vector<std::string>{"Clientes_xls"});
    EXPECT_EQ(lido.At(1, 1).value, "São Paulo — “aspas” €");
    EXPECT_EQ(lido.At(1, 3).kind, "text");
    EXPECT_EQ(lido.At(1, 3).value, "0042");
    EXPECT_EQ(lido.widths, (std::map<int, double>{{1, 13.0}, {3, 7.0}}));
    EXPECT_EQ(lido.At(2, 1).value, std::string(9000, 'a') + "fim");
    EXPECT_EQ(lido.At(3, 1).value, std::string(4500, 'b') + "ção €");
    EXPECT_EQ(lido.At(4, 1).value, "0042");
}

}  // namespace
