#include "platform/text/TextHash.h"

#include <gtest/gtest.h>

#include <string>

namespace vorda::text {
namespace {

char Lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Names are read by words: at every length and place, a byte just inside or outside the
// capitals, a small letter, a digit or a byte of a UTF-8 letter makes two names equal exactly
// when the bytes are the same letter or byte, and equal names hash alike.
TEST(NameHash, EqualsIgnoringAsciiCaseOnlyAtEveryLengthAndPlace)
{
    const std::string bytes = "@AMZ[`amz{0_\x80\xC3\xA7\xC7\xFF";
    for (std::size_t size = 1; size <= 25; ++size) {
        const std::string base = std::string("Codigo_Empresa_Parametros").substr(0, size);
        for (std::size_t at = 0; at < size; ++at) {
            for (char x : bytes) {
                for (char y : bytes) {
                    std::string a = base, b = base;
                    a[at] = x;
                    b[at] = y;
                    const bool same = Lowered(x) == Lowered(y);
                    ASSERT_EQ(NameEqual{}(a, b), same) << size << " at " << at << ": " << a << " / " << b;
                    if (same) {
                        ASSERT_EQ(NameHash{}(a), NameHash{}(b)) << a << " / " << b;
                    }
                }
            }
        }
    }
}

TEST(NameHash, NamesOfOtherLengthsDiffer)
{
    EXPECT_TRUE(NameEqual{}("", ""));
    EXPECT_FALSE(NameEqual{}("", "a"));
    EXPECT_FALSE(NameEqual{}("DBEDIT1", "dbedit10"));
    EXPECT_FALSE(NameEqual{}("CODIGO_EMPRESA", "CODIGO_EMPRESA_"));
    EXPECT_NE(NameHash{}("DBEdit1"), NameHash{}("DBEdit10"));
    EXPECT_NE(NameHash{}("aaaaaaaa"), NameHash{}("aaaaaaaaa"));  // the same words, but longer
}

}  // namespace
}  // namespace vorda::text
