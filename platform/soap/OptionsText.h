#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorda::soap {

// Wire options passed as text at registration: "[Key=\"value\", Key2=\"value\"]".
using OptionList = std::vector<std::pair<std::string, std::string>>;

// The entries of an options text in their order; text that does not follow the form yields
// the entries read before it.
OptionList ParseOptions(std::string_view text);
// The value of the first entry whose key equals key (without regard to case).
std::optional<std::string> FindOption(const OptionList& options, std::string_view key);

inline constexpr std::string_view kArrayItemName = "ArrayItemName";
inline constexpr std::string_view kNamespace = "Namespace";
inline constexpr std::string_view kReturnName = "ReturnName";

// XMLOptions of operations, parameters and properties (a bit set).
using XmlOptions = unsigned;
inline constexpr XmlOptions xoOptional = 1;  // the element may be absent
// An array written inline: one element per item, named by the item name, directly in the
// element that holds the property, with no element of the array's own.
inline constexpr XmlOptions xoUnbounded = 2;
inline constexpr XmlOptions xoNillable = 4;  // the element may carry xsi:nil
// The element (and an inline array's items) is written without a namespace.
inline constexpr XmlOptions xoUnqualified = 8;

}  // namespace vorda::soap
