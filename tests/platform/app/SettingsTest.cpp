// The settings registry: every setting once, the README's table the same, secrets never shown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/app/Settings.h"
#include "platform/net/NetError.h"
#include "platform/net/Secrets.h"
#include "support/BuildFolder.h"

namespace vorda::test {
namespace {

using Row = std::tuple<std::string, bool, std::string>;  // name, secret, meaning

// Reads the settings table out of the README as rows that can be compared with the registry. A
// missing file fails the expectation and gives an empty set.
std::set<Row> ReadmeSettings()
{
    std::ifstream readme(SourceDir() / "README.md");
    EXPECT_TRUE(readme) << "README.md not found";
    // The name must stand in backquotes, which leaves out the table's heading and its ruler. A
    // setting that is not secret has an empty middle cell, written as two spaces between the bars,
    // and group 2 then stays unmatched.
    static const std::regex row(R"(^\| `([^`]+)` \| (yes)? \| (.*) \|$)");
    std::set<Row> rows;
    bool inSection = false;
    std::smatch m;
    for (std::string line; std::getline(readme, line);) {
        // Another "## " heading ends the section; a "### " one does not, as its third character is
        // not a space.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Settings";
        if (inSection && std::regex_match(line, m, row)) rows.insert({m[1].str(), m[2].matched, m[3].str()});
    }
    return rows;
}

// Sets a variable for the length of a scope. The destructor unsets it and does not bring back an
// earlier value. The name is kept as a pointer, so it must outlive the object, as a literal does;
// copying is barred so that one object alone does the unsetting.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ScopedEnvironment() { ::unsetenv(name_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
};

TEST(Settings, TheReadmeTableListsEverySettingWithItsMeaning)
{
    std::set<Row> registry;
    std::set<std::string> names;
    for (const auto& s : app::Settings()) {
        registry.insert({std::string(s.name), s.secret, std::string(s.meaning)});
        // The set of rows would silently merge two identical entries, so repeated names are caught
        // here.
        EXPECT_TRUE(names.insert(std::string(s.name)).second) << "twice: " << s.name;
    }
    // Compared as sets: the order of the README's rows is free, but a missing, extra or reworded
    // row fails.
    EXPECT_EQ(ReadmeSettings(), registry);
}

TEST(Settings, UnsetOrEmptyReadsAsTheDefaultAndAnUnknownNameIsRefused)
{
    ::unsetenv("VORDA_PRINT_DIR");
    EXPECT_EQ(app::SettingIfSet("VORDA_PRINT_DIR"), std::nullopt);
    {
        // Set but empty must read like unset. The inner block ends before the next value is set,
        // or this destructor would remove that one.
        ScopedEnvironment empty("VORDA_PRINT_DIR", "");
        EXPECT_EQ(app::SettingIfSet("VORDA_PRINT_DIR"), std::nullopt);
        EXPECT_EQ(app::SettingValue("VORDA_PRINT_DIR"), "");
    }
    ScopedEnvironment set("VORDA_PRINT_DIR", "/tmp/impressos");
    EXPECT_EQ(app::SettingValue("VORDA_PRINT_DIR"), "/tmp/impressos");
    EXPECT_THROW(app::SettingValue("VORDA_NO_SUCH_SETTING"), std::invalid_argument);
}

TEST(Settings, ASecretOnceReadIsMaskedInEveryMessageAndAPlainOneIsNot)
{
    struct Case {
        const char* name;
        const char* value;
        bool masked;
    };
    const Case cases[] = {
        {"VORDA_CEP_TOKEN", "tok-3141/59", true},
        {"VORDA_PDV_PASSWORD", "pdv s3nha", true},
        {"VORDA_CEP_CLIENT_INFO", "estacao-7", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnvironment set(c.name, c.value);
        // The read is a needed step as well as a check: it is what makes the secret known to the
        // masks built below, which are given no value themselves.
        ASSERT_EQ(app::SettingValue(c.name), c.value);
        const std::string text = std::string("answer for ") + c.value;
        // True on the left means that the value is gone from the text, so one comparison covers
        // both the masked and the plain cases.
        EXPECT_EQ(net::SecretMask{}.Apply(text).find(c.value) == std::string::npos, c.masked);
        // The value is put into the address and into the detail, so leaving it in either one shows
        // in what().
        const net::NetError error(net::NetErrorKind::Connect, "http://127.0.0.1:1/p?info=" + std::string(c.value),
                                  "refused " + std::string(c.value), net::SecretMask{});
        EXPECT_EQ(std::string(error.what()).find(c.value) == std::string::npos, c.masked) << error.what();
    }
}

}  // namespace
}  // namespace vorda::test
