#pragma once
#include <string_view>

namespace vorda {

// A text resource compiled into a binary; tables of them end with an empty name.
struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

}  // namespace vorda
