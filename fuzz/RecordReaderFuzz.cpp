// The return-file reader on arbitrary bytes: every line is either refused with a RecordError
// or split into fields that read as text and, where they hold one, a number; nothing else is
// ever raised, and nothing crashes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/CodePage.h"
#include "platform/text/RecordReader.h"
#include "roteirizacao/retorno/LayoutsRetornoPathFind.h"

namespace {

using namespace vorda::text;
using namespace vorda::roteirizacao;

const RecordLayout kDelimited{
    {"A", 0, U' ', Align::Left, {}, {}, true},
    {"B", 0, U' ', Align::Left, {}, {}, false},
    {"C", 0, U' ', Align::Left, {}, {}, true},
};

void ReadEveryField(const RecordReader& reader, std::string_view line, std::size_t number)
{
    try {
        const Record record = reader.Read(line, number);
        for (const Field& field : reader.Layout().Fields()) {
            if (field.IsFiller()) continue;
            (void)record.Text(field.name);
            try {
                (void)record.NumberOr(field.name, 0);
            } catch (const RecordError& e) {
                if (e.Line() != number || e.FieldName() != field.name) __builtin_trap();
            }
        }
    } catch (const RecordError& e) {
        if (e.Line() != number) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string utf8 = Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    try {
        lines = SplitRecordLines(utf8);
    } catch (const RecordError&) {
        return 0;
    }
    const RecordReader readers[] = {
        RecordReader::Fixed(CabecalhoRetornoPathFind()), RecordReader::Fixed(PolylineRetornoPathFind()),
        RecordReader::Fixed(PedidoRetornoPathFind()),    RecordReader::Fixed(PedidoRetornoPathFindRotas()),
        RecordReader::Delimited(kDelimited, ';'),
    };
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const RecordReader& reader : readers) ReadEveryField(reader, lines[i], i + 1);
    return 0;
}
