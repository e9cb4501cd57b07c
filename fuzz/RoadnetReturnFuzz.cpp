// Roadnet's return-file lines on arbitrary bytes: every line is either read whole or refused with
// a RecordError naming that line; nothing else is ever raised, and nothing crashes or leaks.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/CodePage.h"
#include "roteirizacao/retorno/LayoutsRetornoRoadnet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vorda;
    const std::string utf8 = text::Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<std::string> lines;
    try {
        lines = text::SplitRecordLines(utf8);
    } catch (const text::RecordError&) {
        return 0;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            (void)roteirizacao::LeLinhaRoadnet(lines[i], i + 1);
        } catch (const text::RecordError& e) {
            if (e.Line() != i + 1) __builtin_trap();
        }
    }
    return 0;
}
