#include "platform/text/RecordReader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TestHost.h"

namespace vorda::text {
namespace {

// A fixed-width layout with a gap between its fields and a rest-of-line field at its end.
const RecordLayout kFixed{
    {"TIPO", 3, U' ', Align::Left, {}, {}, true},   {{}, 1, U' ', Align::Left, {}, {}, false},
    {"PLACA", 8, U' ', Align::Left, {}, {}, true},  {"VALOR", 6, U' ', Align::Left, {}, {}, true},
    {"RESTO", 0, U' ', Align::Left, {}, {}, false},
};

const RecordLayout kDelimited{
    {"PEDIDO", 0, U' ', Align::Left, {}, {}, true},
    {"NOME", 0, U' ', Align::Left, {}, {}, false},
    {"PESO", 0, U' ', Align::Left, {}, {}, true},
};

TEST(RecordReader, SplitsFixedWidthByCharactersSkippingFillers)
{
    const Record r = RecordReader::Fixed(kFixed).Read("DETXAB-1234 12.50  após o fim", 7);
    EXPECT_EQ(r.Line(), 7u);
    EXPECT_EQ(r.Text("TIPO"), "DET");
    EXPECT_EQ(r.Text("PLACA"), "AB-1234");
    EXPECT_DOUBLE_EQ(r.Number("VALOR"), 12.5);
    EXPECT_EQ(r.Text("RESTO"), " após o fim");  // untrimmed, accents count as one character

    const Record accents = RecordReader::Fixed(kFixed).Read("ÇÃO ÁÉÍÓÚÂÊÔ-3    ", 1);
    EXPECT_EQ(accents.Text("TIPO"), "ÇÃO");
    EXPECT_EQ(accents.Text("PLACA"), "ÁÉÍÓÚÂÊÔ");
    EXPECT_EQ(accents.Text("VALOR"), "-3");
    EXPECT_EQ(accents.Text("RESTO"), "");
}

TEST(RecordReader, SplitsDelimitedAndIgnoresFieldsBeyondTheLayout)
{
    const auto reader = RecordReader::Delimited(kDelimited, ';');
    const Record r = reader.Read(" 15 ; Mercado Sul ;2.5;extra", 2);
    EXPECT_DOUBLE_EQ(r.Number("PEDIDO"), 15);
    EXPECT_EQ(r.Text("NOME"), " Mercado Sul ");
    EXPECT_DOUBLE_EQ(r.Number("PESO"), 2.5);
    const Record blanks = reader.Read(";;", 3);
    EXPECT_EQ(blanks.Text("NOME"), "");
    EXPECT_DOUBLE_EQ(blanks.NumberOr("PESO", 0), 0);
}

TEST(RecordReader, RefusesAMalformedLineNamingItsLineAndField)
{
    struct Caso {
        bool fixed;
        const char* line;
        const char* field;  // read as a number; empty: the line fails at Read
        const char* blamed;
        const char* words;
    };
    for (const Caso& caso : {
             Caso{true, "DETXAB-1234 12.5", "", "VALOR", "termina antes"},
             Caso{true, "DE", "", "TIPO", "termina antes"},
             Caso{true, "DETX", "", "PLACA", "termina antes"},
             Caso{true, "", "", "TIPO", "termina antes"},
             Caso{true, "DETXAB-1234 12,50 ", "VALOR", "VALOR", "\"12,50\" não é um número"},
             Caso{true, "DETXAB-1234 1.2.3 ", "VALOR", "VALOR", "não é um número"},
             Caso{true, "DETXAB-1234       ", "VALOR", "VALOR", "\"\" não é um número"},
             Caso{true, "DETXAB-1234 1e5   ", "VALOR", "VALOR", "não é um número"},
             Caso{true, "DETXAB-1234 0x10  ", "VALOR", "VALOR", "não é um número"},
             Caso{true, "DETXAB-1234 12 3  ", "VALOR", "VALOR", "não é um número"},
             Caso{false, "15;Nome", "", "PESO", "2 campos, esperados 3"},
             Caso{false, "15", "", "NOME", "1 campos, esperados 3"},
             Caso{false, "", "", "NOME", "1 campos"},
             Caso{false, "15a;Nome;1", "PEDIDO", "PEDIDO", "\"15a\" não é um número"},
         }) {
        const auto reader = caso.fixed ? RecordReader::Fixed(kFixed) : RecordReader::Delimited(kDelimited, ';');
        try {
            const Record r = reader.Read(caso.line, 42);
            if (*caso.field) (void)r.Number(caso.field);
            ADD_FAILURE() << "accepted: " << caso.line;
        } catch (const RecordError& e) {
            EXPECT_EQ(e.Line(), 42u) << caso.line;
            EXPECT_EQ(e.FieldName(), caso.blamed) << caso.line;
            const std::string message = e.what();
            EXPECT_EQ(message.rfind("linha 42, campo " + std::string(caso.blamed) + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(caso.words), std::string::npos) << message;
        }
    }
}

TEST(RecordReader, ReadsWindows1252LinesAndRefusesBytesThatAreNotText)
{
    test::TempDir dir;
    const auto write = [&](const std::string& bytes) {
        std::ofstream(dir / "r.txt", std::ios::binary) << bytes;
        return dir / "r.txt";
    };
    EXPECT_EQ(ReadRecordLines(write("A\xE7\xE3o\r\n\tB\r\nC")), (std::vector<std::string>{"Ação", "\tB", "C"}));
    EXPECT_EQ(ReadRecordLines(write("A\nB\n")), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(ReadRecordLines(write("")).empty());

    struct Caso {
        std::string bytes;
        std::size_t line;
    };
    for (const Caso& caso : {
             Caso{std::string("ok\r\nok\r\nx\0y\r\n", 13), 3},
             Caso{"\x81", 1},
             Caso{"ok\r\nA\x9D", 2},
             Caso{"ok\r\nA\rB\r\n", 2},  // a CR inside a line
             Caso{"ok\r\n\x1B[0m\r\n", 2},
         }) {
        try {
            ReadRecordLines(write(caso.bytes));
            ADD_FAILURE() << "accepted line " << caso.line;
        } catch (const RecordError& e) {
            EXPECT_EQ(e.Line(), caso.line);
            EXPECT_NE(std::string(e.what()).find("não é um texto Windows-1252"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ReadRecordLines(dir / "missing.txt"), std::system_error);
}

}  // namespace
}  // namespace vorda::text
