#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace vorda {

// A text resource compiled into a binary; tables of them end with an empty name.
struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

// The file of that name in a table made by vorda_embed; throws std::out_of_range when missing.
inline const EmbeddedFile& FindEmbeddedFile(const EmbeddedFile* table, std::string_view name)
{
    for (const EmbeddedFile* f = table; f && !f->name.empty(); ++f)
        if (f->name == name) return *f;
    throw std::out_of_range("embedded file '" + std::string(name) + "' not found");
}

// A hash (FNV-1a, 32 or 64 bits wide) of a table's names and texts, in their order: a version that
// changes whenever one of its files does.
template <typename Hash>
constexpr Hash HashOfEmbeddedFiles(const EmbeddedFile* table)
{
    static_assert(std::is_same_v<Hash, std::uint32_t> || std::is_same_v<Hash, std::uint64_t>);
    constexpr bool narrow = std::is_same_v<Hash, std::uint32_t>;
    Hash hash = narrow ? Hash(2166136261u) : Hash(14695981039346656037ull);
    constexpr Hash prime = narrow ? Hash(16777619u) : Hash(1099511628211ull);
    const auto add = [&hash](std::string_view text) {
        for (const unsigned char c : text) {
            hash ^= c;
            hash *= prime;
        }
    };
    for (const EmbeddedFile* f = table; f && !f->name.empty(); ++f) {
        add(f->name);
        add(f->text);
    }
    return hash;
}

}  // namespace vorda
