#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"
#include "text/approximation_map.h"
#include "text/codec.h"
#include "text/system_cp932.h"
#include "text/utf.h"
#include "text/web_text_map.h"

namespace velkaro {
namespace {

using test::Utf8;

struct ApproximationCase {
    const char* name;
    std::u16string text;
    std::string expected;
    std::size_t approximated;
    std::size_t replaced = 0;
};

class Approximation : public ::testing::TestWithParam<ApproximationCase> {};

TEST_P(Approximation, WritesTheClosestTextCodePage932Has) {
    const ApproximationCase& row = GetParam();
    for (const EncodeResult& result : {EncodeUtf16(row.text), EncodeUtf8(Utf8(std::u16string_view(row.text)))}) {
        EXPECT_EQ(result.Text, row.expected);
        EXPECT_EQ(result.ApproximatedCount, row.approximated);
        EXPECT_EQ(result.ReplacedCount, row.replaced);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Codec, Approximation,
    ::testing::Values(ApproximationCase{"Beyonce", u"Beyonc\u00E9", "Beyonce", 1},
                      ApproximationCase{"Motorhead", u"Mot\u00F6rhead", "Motorhead", 1},
                      ApproximationCase{"Lodz", u"\u0141\u00F3d\u017A", "Lodz", 3},
                      ApproximationCase{"Strasse", u"Stra\u00DFe", "Strasse", 1},
                      ApproximationCase{"LettersWithoutDecomposition",
                                        u"\u00E6\u00C6\u00F8\u0153\u0152\u0142\u0141\u0111\u00F0\u00FE\u0131",
                                        "aeAEooeOElLddthi", 11},
                      ApproximationCase{"AcuteDoubleAcuteRing", u"\u0144\u0151\u016F", "nou", 3},
                      ApproximationCase{"Guillemets", u"\u00ABJazz\u00BB", "<<Jazz>>", 2},
                      ApproximationCase{"SingleGuillemets", u"\u2039a\u203A", "<a>", 2},
                      // The closing quotation mark is code page 932's own.
                      ApproximationCase{"LowQuotationMarks", u"\u201EJa\u201C \u201Ana\u2019",
                                        "\"Ja\x81\x67 'na\x81\x66", 2},
                      ApproximationCase{"FigureDashNonBreakingHyphen", u"1\u20122\u20113", "1-2-3", 2},
                      ApproximationCase{"MidlineEllipsis", u"a\u22EF", "a\x81\x63", 1},
                      ApproximationCase{"UnicodeSpaces", u"a\u2009b\u202Fc\u2007d\u2003e", "a b c d e", 4},
                      ApproximationCase{"ZeroWidthSpaceLeftOut", u"a\u200Bb", "ab", 1},
                      ApproximationCase{"Ligature", u"\uFB01n", "fin", 1},
                      ApproximationCase{"CombiningAccentAfterLetter", u"Beyonce\u0301", "Beyonce", 1},
                      ApproximationCase{"TwoCombiningAccents", u"Vie\u0323\u0302t", "Viet", 2},
                      ApproximationCase{"CombiningAccentAfterDigit", u"1\u0301", "1?", 0, 1},
                      ApproximationCase{"CombiningAccentFirst", u"\u0301a", "?a", 0, 1},
                      ApproximationCase{"CombiningAccentAfterKana", u"\u30A2\u0301", "\x83\x41?", 0, 1},
                      ApproximationCase{"GreekLetterNextToLatin", u"\u03A3\u00E9",
                                        "\x83\xB0"
                                        "e",
                                        1},
                      ApproximationCase{"AccentedGreekToItsLetter", u"\u03AC", "\x83\xBF", 1},
                      ApproximationCase{"InsideKanjiRun", u"\u66F2\u00E9\u540D",
                                        "\x8B\xC8"
                                        "e\x96\xBC",
                                        1},
                      ApproximationCase{"NextToAReplacedCharacter", u"Caf\u00E9 \uAC00", "Cafe ?", 1, 1}),
    velkaro::test::CaseName());

struct NeverMappedCase {
    const char* name;
    std::u16string text;
    std::string expected;
};

class CodePage932Has : public ::testing::TestWithParam<NeverMappedCase> {};

TEST_P(CodePage932Has, KeepsItsOwnCode) {
    const EncodeResult result = EncodeUtf16(GetParam().text);
    EXPECT_EQ(result.Text, GetParam().expected);
    EXPECT_EQ(result.ApproximatedCount, 0u);
    EXPECT_EQ(result.ReplacedCount, 0u);
}

INSTANTIATE_TEST_SUITE_P(Codec, CodePage932Has,
                         ::testing::Values(NeverMappedCase{"GreekSigma", u"\u03A3", "\x83\xB0"},
                                           NeverMappedCase{"CyrillicDe", u"\u0414", "\x84\x44"},
                                           NeverMappedCase{"CyrillicYo", u"\u0451", "\x84\x76"},
                                           NeverMappedCase{"Multiplication", u"\u00D7", "\x81\x7E"},
                                           NeverMappedCase{"PlusMinus", u"\u00B1", "\x81\x7D"},
                                           NeverMappedCase{"Degree", u"\u00B0", "\x81\x8B"},
                                           NeverMappedCase{"Section", u"\u00A7", "\x81\x98"},
                                           NeverMappedCase{"Pilcrow", u"\u00B6", "\x81\xF7"},
                                           NeverMappedCase{"Acute", u"\u00B4", "\x81\x4C"},
                                           NeverMappedCase{"Diaeresis", u"\u00A8", "\x81\x4E"},
                                           NeverMappedCase{"WebTextNoBreakSpace", u"\u00A0", " "},
                                           NeverMappedCase{"WebTextEnDash", u"\u2013", "\x81\x5D"}),
                         velkaro::test::CaseName());

struct DecomposedCase {
    const char* name;
    std::u16string precomposed;
    std::u16string decomposed;
};

class Decomposed : public ::testing::TestWithParam<DecomposedCase> {};

TEST_P(Decomposed, GivesTheBytesOfPrecomposed) {
    const EncodeResult precomposed = EncodeUtf16(GetParam().precomposed);
    const EncodeResult decomposed = EncodeUtf16(GetParam().decomposed);
    EXPECT_EQ(decomposed.Text, precomposed.Text);
    EXPECT_EQ(decomposed.ReplacedCount, 0u);
    EXPECT_GT(decomposed.ApproximatedCount, 0u);
}

INSTANTIATE_TEST_SUITE_P(Codec, Decomposed,
                         ::testing::Values(DecomposedCase{"Bjork", u"Bj\u00F6rk", u"Bjo\u0308rk"},
                                           DecomposedCase{"SigurRos", u"Sigur R\u00F3s", u"Sigur Ro\u0301s"},
                                           DecomposedCase{"CafeDelMar", u"Caf\u00E9 del Mar", u"Cafe\u0301 del Mar"},
                                           DecomposedCase{"Viet", u"Vi\u1EC7t", u"Vie\u0323\u0302t"},
                                           DecomposedCase{"CapitalBeforeKanji", u"\u00C9\u66F2", u"E\u0301\u66F2"},
                                           DecomposedCase{"GreekWithTonos", u"\u03AC", u"\u03B1\u0301"}),
                         velkaro::test::CaseName());

TEST(ApproximationOffset, IsTheFirstApproximatedCharacter) {
    const EncodeResult utf16 = EncodeUtf16(u"\u66F2 \uAC00 \u00E9\u00DF");
    EXPECT_EQ(utf16.ApproximatedCount, 2u);
    EXPECT_EQ(utf16.FirstApproximatedOffset, 4u);
    EXPECT_EQ(utf16.FirstReplacedOffset, 2u);

    const EncodeResult utf8 = EncodeUtf8(Utf8(u8"曲 \u00E9"));
    EXPECT_EQ(utf8.FirstApproximatedOffset, 4u);
}

TEST(ApproximationTable, IsSortedForItsBinarySearch) {
    for (std::size_t i = 1; i < detail::kApproximationTable.size(); ++i)
        EXPECT_LT(detail::kApproximationTable[i - 1].CodePoint, detail::kApproximationTable[i].CodePoint) << i;
}

// Generated against glibc's table; this checks it against the table the
// codec runs with here, Windows' own under Wine included.
TEST(ApproximationTable, HoldsOnlyCharactersTheSystemLacks) {
    detail::SystemEncoder system;
    for (const detail::ApproximationRow& row : detail::kApproximationTable) {
        std::u16string text;
        detail::AppendUtf16(text, row.CodePoint);
        std::string bytes;
        EXPECT_EQ(system.Encode(text, bytes), 0u) << std::hex << static_cast<unsigned long>(row.CodePoint);
        EXPECT_TRUE(detail::MapWebText(row.CodePoint).empty()) << std::hex << static_cast<unsigned long>(row.CodePoint);
    }
}

}  // namespace
}  // namespace velkaro
