#include "platform/text/RecordReader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
             Caso{true, "DETXAB-1234 12.", "VALOR", "VALOR", "termina antes"},
             Caso{true, "DE", "VALOR", "VALOR", "termina antes"},
             Caso{true, "DETX", "VALOR", "VALOR", "termina antes"},
             Caso{true, "", "VALOR", "VALOR", "termina antes"},
             Caso{true, "DETXAB-1234 12.   ", "VALOR", "VALOR", "\"12.\" não é um número"},
             Caso{true, "DETXAB-1234 inf   ", "VALOR", "VALOR", "\"inf\" não é um número"},
             Caso{true, "DETXAB-1234 nan   ", "VALOR", "VALOR", "\"nan\" não é um número"},
             Caso{true, "DETXAB-1234 -infin", "VALOR", "VALOR", "não é um número"},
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

// A line shorter than its layout (trailing blanks dropped) reads its missing tail as blanks; only a
// field read where a value is required, and missing, is refused as cut.
TEST(RecordReader, AShortLineReadsItsTailAsBlanks)
{
    const auto reader = RecordReader::Fixed(kFixed);
    const Record trimmed = reader.Read("DETXAB-1234 12.5", 3);
    EXPECT_DOUBLE_EQ(trimmed.Number("VALOR"), 12.5);
    EXPECT_EQ(trimmed.Text("RESTO"), "");
    const Record plate = reader.Read("DETXAB-1", 4);
    EXPECT_EQ(plate.Required("PLACA"), "AB-1");
    EXPECT_EQ(plate.Text("VALOR"), "");
    EXPECT_DOUBLE_EQ(plate.NumberOr("VALOR", -1), -1);
    for (const char* line : {"DETX", "DET"}) {
        try {
            (void)reader.Read(line, 5).Required("PLACA");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const RecordError& e) {
            EXPECT_EQ(std::string(e.what()), "linha 5, campo PLACA: a linha termina antes do campo (" +
                                                 std::to_string(std::string_view(line).size()) +
                                                 " caracteres, esperados 12)");
        }
    }
    // The message gives the end of the field at fault, not the layout's width.
    try {
        (void)reader.Read("DETXAB-1234 12.", 7).Number("VALOR");
        ADD_FAILURE() << "a cut value was accepted";
    } catch (const RecordError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "linha 7, campo VALOR: a linha termina antes do campo (15 caracteres, esperados 18)");
    }
    try {
        (void)reader.Read("DETX        1     ", 6).Required("PLACA");
        ADD_FAILURE() << "a blank plate was accepted";
    } catch (const RecordError& e) {
        EXPECT_EQ(std::string(e.what()), "linha 6, campo PLACA: o campo está em branco");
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
    // Lone CR line ends (and a mix of the three) are line ends.
    EXPECT_EQ(ReadRecordLines(write("ok\r\nA\rB\r\n\rC\n")), (std::vector<std::string>{"ok", "A", "B", "", "C"}));

    struct Caso {
        std::string bytes;
        std::size_t line;
    };
    for (const Caso& caso : {
             Caso{std::string("ok\r\nok\r\nx\0y\r\n", 13), 3},
             Caso{"\x81", 1},
             Caso{"ok\r\nA\x9D", 2},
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

// A planner that wrote UTF-8: read as Windows-1252, "São" would become "SÃ£o" and shift every
// later column. Such a file is refused naming its first line outside ASCII; a Windows-1252 file
// whose bytes happen not to form UTF-8 reads as ever, and ASCII reads the same either way.
TEST(RecordReader, RefusesAUtf8FileWithAccentsNamingItsFirstSuchLine)
{
    struct Caso {
        std::string bytes;
        std::size_t line;  // 0: accepted
    };
    for (const Caso& caso : {
             Caso{"S\xC3\xA3o Jo\xC3\xA3o\r\n", 1},
             Caso{"HEADER\r\nok\rS\xC3\xA3o\r\n", 3},
             Caso{"ok\n\xE2\x82\xAC 10\n", 2},    // the euro sign
             Caso{"ok\n\xF0\x9F\x9A\x9A\n", 2},   // outside the basic plane
             Caso{"S\xE3o Jo\xE3o\r\n", 0},       // Windows-1252
             Caso{"S\xC3\xA3o e S\xE3o\r\n", 0},  // not UTF-8 as a whole
             Caso{"\xC0\xAF\r\n", 0},             // an overlong form is no UTF-8
             Caso{"plain ASCII\r\n", 0},
         }) {
        try {
            (void)DecodeRecordLines(caso.bytes);
            EXPECT_EQ(caso.line, 0u) << "accepted: " << caso.bytes;
        } catch (const RecordError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "linha " + std::to_string(caso.line) + ": o arquivo não está em Windows-1252")
                << caso.bytes;
        }
    }
}

// Only a regular file is read, and only up to the limit: a device, a FIFO or a folder is refused
// without reading a byte (a FIFO would wait for a writer, /dev/zero never ends).
TEST(RecordReader, ReadsOnlyARegularFileWithinTheLimit)
{
    test::TempDir dir;
    const auto fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::filesystem::path& caminho : {std::filesystem::path("/dev/zero"), fifo, dir / ""}) {
        try {
            (void)ReadRecordFile(caminho);
            ADD_FAILURE() << "read " << caminho;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("não é um arquivo comum"), std::string::npos) << e.what();
        }
    }
    std::ofstream(dir / "r.txt", std::ios::binary) << "12345\r\n";
    EXPECT_EQ(ReadRecordFile(dir / "r.txt", 7), "12345\r\n");
    try {
        (void)ReadRecordFile(dir / "r.txt", 6);
        ADD_FAILURE() << "read above the limit";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("tem 7 bytes, mais do que o limite de 6 bytes"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace vorda::text
