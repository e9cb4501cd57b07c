#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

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

}  // namespace vorda
