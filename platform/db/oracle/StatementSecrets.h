#pragma once
// What a statement holds that no echo of it may show: the password of SET ROLE ... IDENTIFIED BY
// (a run of letters and digits or a quoted name, as the server reads it) and the arguments that
// the host's functions take as secrets (a logon's password). Every echo of a statement (a
// refusal that quotes it, the engine's error that quotes a word of it, a result column named
// after a call in it) goes through MaskStatementSecrets, in the case the secret was typed in and
// upper-cased alike.
#include <string>
#include <string_view>
#include <vector>

namespace vorda::db {

inline constexpr std::string_view kSecretMask = "****";

// Marks the argument (from 0) of the function of that name (case-insensitive) as a secret, for
// the rest of the process.
void RegisterSecretArgument(std::string_view function, int argument);

// The secrets of the statement, each as written in it and as the value it stands for; none for
// a statement that names no secret.
std::vector<std::string> StatementSecrets(std::string_view statement);

// The text with every one of the secrets replaced by the mask, whatever its letters' case.
std::string MaskSecrets(std::string_view text, const std::vector<std::string>& secrets);
// The text with every secret of the statement masked.
std::string MaskStatementSecrets(std::string_view text, std::string_view statement);

}  // namespace vorda::db
