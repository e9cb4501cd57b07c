#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/text/Utf8.h"

namespace vorda::text {

// Hashes text as a view, so that a map keyed by strings is searched with a string_view (or a
// literal) without building a string for the look-up.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

// Hashes and compares names as EqualsIgnoringAsciiCase does: "CODIGO" and "codigo" are one key.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const
    {
        std::size_t hash = 14695981039346656037ull;
        for (char c : name) hash = (hash ^ static_cast<unsigned char>(LowerAsciiLetter(c))) * 1099511628211ull;
        return hash;
    }
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoringAsciiCase(a, b); }
};

// Values by a name that the map does not own (a view of a string that outlives its entry),
// found ignoring case.
template <typename Value>
using NameIndex = std::unordered_map<std::string_view, Value, NameHash, NameEqual>;

}  // namespace vorda::text
