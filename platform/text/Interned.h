#pragma once
#include <string>
#include <string_view>

namespace vorda::text {

// The process's one copy of a text, kept until the process ends: for the few names that many
// objects hold (the table and the column that each field of a result comes from), so that
// holding one costs a pointer instead of a copy. Safe from any thread.
const std::string& Interned(std::string_view text);

// The empty text as Interned gives it, for the defaults of members that hold an interned text: the
// many objects made with none take it without a call.
inline const std::string kInternedEmpty;

}  // namespace vorda::text
