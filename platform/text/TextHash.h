#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vorda::text {

// Hashes text as a view, so that a map keyed by strings is searched with a string_view (or a
// literal) without building a string for the look-up.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <typename Value>
using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

namespace detail {

// A name is read eight bytes at a time, its ASCII capitals lowered in the word at once: a form
// enters and searches thousands of names, a wide row hundreds.
inline std::uint64_t LoweredWord(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, highBits = 0x8080808080808080ull;
    // Each byte's low seven bits plus an offset sets the byte's high bit from 'A' up, or above
    // 'Z'; no sum carries into the next byte. Bytes of 0x80 and over are never capitals.
    const std::uint64_t low = word & ~highBits;
    const std::uint64_t fromA = low + (0x80 - 'A') * ones;
    const std::uint64_t aboveZ = low + (0x80 - 'Z' - 1) * ones;
    const std::uint64_t capitals = fromA & ~aboveZ & ~word & highBits;
    return word | (capitals >> 2);  // 0x80 >> 2 is the case bit
}

inline std::uint64_t WordAt(const char* at)
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// A name of fewer than eight bytes as one word; its bytes may be read twice, so two words are
// equal exactly when two names of that length are.
inline std::uint64_t ShortWord(const char* at, std::size_t size)
{
    if (size >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, at, 4);
        std::memcpy(&tail, at + size - 4, 4);
        return head | std::uint64_t{tail} << 32;
    }
    if (size == 0) return 0;
    const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(at[i])}; };
    return byte(0) | byte(size / 2) << 8 | byte(size - 1) << 16;
}

}  // namespace detail

// Names hashed and compared without regard to ASCII case (fields, components).
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const
    {
        std::uint64_t h = name.size() * 0x9E3779B97F4A7C15ull;
        const auto mix = [&h](std::uint64_t word) {
            h = std::rotl((h ^ detail::LoweredWord(word)) * 0xBF58476D1CE4E5B9ull, 29);
        };
        // The whole words, then the last eight bytes (which may overlap the words before), or
        // the one short word of a name under eight bytes.
        if (name.size() < 8) {
            mix(detail::ShortWord(name.data(), name.size()));
        } else {
            for (std::size_t at = 0; at + 8 < name.size(); at += 8) mix(detail::WordAt(name.data() + at));
            mix(detail::WordAt(name.data() + name.size() - 8));
        }
        // The tables take the low bits: the high ones are folded in.
        h ^= h >> 32;
        h *= 0x94D049BB133111EBull;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};
struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const
    {
        if (a.size() != b.size()) return false;
        if (a.size() < 8)
            return a.empty() || detail::LoweredWord(detail::ShortWord(a.data(), a.size())) ==
                                    detail::LoweredWord(detail::ShortWord(b.data(), b.size()));
        const auto same = [&](std::size_t at) {
            const std::uint64_t x = detail::WordAt(a.data() + at), y = detail::WordAt(b.data() + at);
            return x == y || detail::LoweredWord(x) == detail::LoweredWord(y);
        };
        for (std::size_t at = 0; at + 8 < a.size(); at += 8)
            if (!same(at)) return false;
        return same(a.size() - 8);
    }
};

template <typename Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, NameEqual>;

}  // namespace vorda::text
