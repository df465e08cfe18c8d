/*
 * Checks that a file name's extension is matched whatever the case of its ASCII letters, and only
 * at the very end of the name. Each UTF-16 name is tested as it is, and again as a byte string
 * when it is all ASCII.
 */
#include "core/file_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/case_name.h"

namespace velkaro {
namespace {
using namespace test;

struct ExtensionCase {
    const char* name;
    std::u16string fileName;
    bool expected;
};

class EndsInExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(EndsInExtensionTest, IgnoresTheCaseOfAsciiLettersOnly) {
    const std::u16string& name = GetParam().fileName;
    EXPECT_EQ(EndsInExtension(name, ".cue"), GetParam().expected);
    // Copying to char would cut other characters down to their low byte, so those names skip the
    // second check. The test holds for an empty name, which therefore goes through both.
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; })) {
        EXPECT_EQ(EndsInExtension(std::string(name.begin(), name.end()), ".cue"), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, EndsInExtensionTest,
                         ::testing::Values(ExtensionCase{"LowerCase", u"disc.cue", true},
                                           ExtensionCase{"Capitals", u"DISC.CUE", true},
                                           ExtensionCase{"Mixed", u"Rip.CuE", true},
                                           ExtensionCase{"JapaneseName", u"ベスト盤.Cue", true},
                                           ExtensionCase{"FullWidthLetters", u"disc.ｃｕｅ", false},
                                           ExtensionCase{"AnotherExtensionAfter", u"disc.cue.txt", false},
                                           ExtensionCase{"NoDot", u"cue", false}, ExtensionCase{"Empty", u"", false}),
                         CaseName());

}  // namespace
}  // namespace velkaro
