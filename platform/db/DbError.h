#pragma once
#include <stdexcept>
#include <string>

namespace vorda::db {

// A failure of the database layer: a statement the server refused, a construct the Oracle-idiom
// adapter does not know, a field or parameter that does not exist. The message is what a user
// or the error dialog is shown.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace vorda::db
