#pragma once
#include <string>
#include <vector>

namespace vorda::ui {

// A value as a form resource writes it: a quoted text, a number, a bare identifier (True,
// alTop, clNavy, a component or handler name), a list of values in parentheses (string lists)
// or a set of identifiers in brackets ([fsBold]).
struct PropertyValue {
    enum class Kind { Text, Number, Identifier, List, Set };
    Kind kind = Kind::Text;
    std::string text;                  // Text, Identifier; the number as written for Number
    double number = 0;                 // Number
    std::vector<PropertyValue> items;  // List, Set

    static PropertyValue Of(std::string text) { return {Kind::Text, std::move(text), 0, {}}; }
    // The value as it would be written in a resource (for messages and listings).
    std::string Describe() const;
};

}  // namespace vorda::ui
