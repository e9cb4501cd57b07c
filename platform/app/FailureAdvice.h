#pragma once
#include <string>
#include <string_view>

// What a window adds to a failure it shows, so that the person at it knows what to do. The host's
// window puts it before the text of every box; a plug-in puts it before a failure it lists in a
// line of its own (the SEFAZ check's summary).
namespace vorda::app {

// In Portuguese, for a failure told in the engine's words, SQLite's or libcurl's:
// - another program holds the database (SQLite's "database is locked", a busy time-out): "a base
//   está em uso por outro programa", the database's file when it is known, and what to do;
// - another user changed or deleted the record being saved since it was read ("Record not found
//   or changed by another user"): nothing was saved, and how to see the record as it is now;
// - a transfer to a service that failed: its address empty or malformed, or not found, no
//   connection, no answer in time, the secure connection refused, or a reply empty, cut short or
//   not HTTP.
// Empty for any other failure.
std::string FailureAdvice(std::string_view failure, const std::string& file);

// The text of a box whose failure has such advice: the advice first, for the person to read, then
// the failure's own text as its detail; else the text as it is.
std::string WithFailureAdvice(const std::string& text, const std::string& file);

// The same on one line, for a list of failures: "advice Detalhe: failure".
std::string WithFailureAdviceInLine(const std::string& text);

}  // namespace vorda::app
