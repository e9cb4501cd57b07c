#pragma once
#include <string>
#include <string_view>

// What the window adds to a failure it shows, so that the person at it knows what to do.
namespace vorda::gui {

// A failure because another program holds the database (SQLite's "database is locked", a busy
// time-out): in Portuguese, "a base está em uso por outro programa", the database's file when it
// is known, and what to do. Empty for any other failure.
std::string LockedDatabaseAdvice(std::string_view failure, const std::string& file);

// The text of a box whose failure has such advice, with the advice after it; else the text as it is.
std::string WithLockedDatabaseAdvice(const std::string& text, const std::string& file);

}  // namespace vorda::gui
