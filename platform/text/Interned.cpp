#include "platform/text/Interned.h"

#include <functional>
#include <mutex>
#include <unordered_set>

#include "platform/text/TextHash.h"

namespace vorda::text {

const std::string& Interned(std::string_view text)
{
    if (text.empty()) return kInternedEmpty;
    static std::mutex mutex;
    // Nodes stay where they are as the set grows, so a reference handed out stays good.
    static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
    std::lock_guard lock(mutex);
    if (const auto found = texts.find(text); found != texts.end()) return *found;
    return *texts.emplace(text).first;
}

}  // namespace vorda::text
