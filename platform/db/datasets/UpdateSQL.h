#pragma once
#include "platform/text/Strings.h"

namespace vorda::db {

// The statements that write a cached change of a query: :NAME parameters take the record's
// value now, :OLD_NAME its value before the change. An empty list means that kind of change
// is not written.
class UpdateSQL {
public:
    text::Strings InsertSQL;
    text::Strings ModifySQL;
    text::Strings DeleteSQL;
};

}  // namespace vorda::db
