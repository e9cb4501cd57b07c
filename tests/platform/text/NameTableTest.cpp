#include "platform/text/NameTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vorda::text {
namespace {

struct OwnText {
    std::string_view operator()(const std::string* item) const { return *item; }
};
using Table = NameTable<const std::string*, OwnText>;

TEST(NameTable, FindsIgnoringCaseAndKeepsTheFirstOfAName)
{
    const std::string first = "DBEdit1", second = "dbedit1", other = "Label1";
    Table table;
    EXPECT_EQ(table.Find("DBEdit1"), nullptr);
    EXPECT_TRUE(table.Insert(&first));
    EXPECT_FALSE(table.Insert(&second));
    EXPECT_TRUE(table.Insert(&other));
    EXPECT_EQ(table.Find("DBEDIT1"), &first);
    EXPECT_EQ(table.Find("label1"), &other);
    EXPECT_EQ(table.Find("DBEdit"), nullptr);
    table.Erase(&second);  // not the one entered under the name: stays
    EXPECT_EQ(table.Find("dbedit1"), &first);
    table.Erase(&first);
    EXPECT_EQ(table.Find("DBEdit1"), nullptr);
    EXPECT_EQ(table.Find("Label1"), &other);
}

// Thousands of names entered, a scattered part taken out and put back, as a form's components
// come, are renamed and go: after every step each name present is found and no other is.
TEST(NameTable, StaysWholeAsItemsComeAndGo)
{
    std::deque<std::string> names;
    for (int i = 0; i < 3000; ++i) names.push_back("Componente" + std::to_string(i * 7919 % 10007));
    Table table;
    table.Reserve(100);  // grows on the way
    for (const std::string& name : names) ASSERT_TRUE(table.Insert(&name));
    std::vector<bool> present(names.size(), true);
    std::uint32_t seed = 12345;
    const auto check = [&] {
        for (std::size_t i = 0; i < names.size(); ++i)
            ASSERT_EQ(table.Find(names[i]), present[i] ? &names[i] : nullptr) << names[i];
    };
    for (int round = 0; round < 3; ++round) {
        for (int n = 0; n < 1200; ++n) {
            seed = seed * 1664525u + 1013904223u;
            const std::size_t i = seed % names.size();
            if (present[i])
                table.Erase(&names[i]);
            else
                ASSERT_TRUE(table.Insert(&names[i]));
            present[i] = !present[i];
        }
        check();
    }
    table.Clear();
    EXPECT_EQ(table.Find(names[0]), nullptr);
}

}  // namespace
}  // namespace vorda::text
