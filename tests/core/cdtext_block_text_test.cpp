#include "core/cdtext_block_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace velkaro {
namespace {
using namespace test;

struct WideningRow {
    const char* name;
    std::string text;  // code page 932
    std::string japanese;  // the Japanese block's bytes
};

class JapaneseBlockWidening : public ::testing::TestWithParam<WideningRow> {};

TEST_P(JapaneseBlockWidening, WritesTheFullWidthForm) {
    const WideningRow& row = GetParam();
    CdTextBlockTally tally;
    EXPECT_EQ(ToJapaneseBlockText(row.text, tally), row.japanese);
}

// The tilde is a wave in Japanese titles, and a double quote opens at the
// start of the text or after a blank or an opening bracket, closing anywhere
// else.
INSTANTIATE_TEST_SUITE_P(
    TildesAndQuotes, JapaneseBlockWidening,
    ::testing::Values(
        // 「A ~夏~」 becomes 「Ａ　～夏～」.
        WideningRow{"TildeAsAWave", "A ~\x89\xC4~", "\x82\x60\x81\x40\x81\x60\x89\xC4\x81\x60"},
        // ～ and ￣ given full width stay as they are.
        WideningRow{"FullWidthTildeAndOverlineKept", "\x81\x60\x81\x50", "\x81\x60\x81\x50"},
        // "q" becomes “ｑ”.
        WideningRow{"QuotedWord", "\"q\"", "\x81\x67\x82\x91\x81\x68"},
        // a "b" "c" becomes ａ　“ｂ”　“ｃ”.
        WideningRow{"QuotesAfterBlanks", "a \"b\" \"c\"",
                    "\x82\x81\x81\x40\x81\x67\x82\x82\x81\x68\x81\x40\x81\x67\x82\x83\x81\x68"},
        // ("b") becomes （“ｂ”）.
        WideningRow{"QuoteAfterABracket", "(\"b\")", "\x81\x69\x81\x67\x82\x82\x81\x68\x81\x6A"},
        // 「"b"」 becomes 「“ｂ”」, and after an ideographic space it opens too.
        WideningRow{"QuoteAfterAFullWidthBracket", "\x81\x75\"b\"\x81\x76", "\x81\x75\x81\x67\x82\x82\x81\x68\x81\x76"},
        WideningRow{"QuoteAfterAnIdeographicSpace", "\x81\x40\"b\"", "\x81\x40\x81\x67\x82\x82\x81\x68"},
        // ｢ (half-width) is widened to 「 first.
        WideningRow{"QuoteAfterAHalfWidthBracket", "\xA2\"b\"", "\x81\x75\x81\x67\x82\x82\x81\x68"},
        // 12" (inches) becomes １２”, and a quote after a word or a closing
        // bracket closes.
        WideningRow{"InchMark", "12\"", "\x82\x50\x82\x51\x81\x68"},
        WideningRow{"QuoteAfterAWord", "a\"b", "\x82\x81\x81\x68\x82\x82"},
        WideningRow{"QuoteAfterAClosingBracket", ")\"", "\x81\x6A\x81\x68"},
        // The apostrophe stays the closing single quote: Don't becomes Ｄｏｎ’ｔ.
        WideningRow{"Apostrophe", "Don't", "\x82\x63\x82\x8F\x82\x8E\x81\x66\x82\x94"}),
    CaseName());

// The English block keeps the tilde and the straight quotes.
TEST(EnglishBlockText, KeepsTildeAndQuotes) {
    CdTextBlockTally tally;
    EXPECT_EQ(ToEnglishBlockText("\"Summer\" ~Breeze~ 12\"", tally), "\"Summer\" ~Breeze~ 12\"");
    EXPECT_FALSE(tally.Any());
}

struct NarrowingRow {
    const char* name;
    std::string block;  // a Japanese block's text, code page 932
    std::string shown;  // as an opened file shows it
};

class JapaneseBlockNarrowing : public ::testing::TestWithParam<NarrowingRow> {};

// What was typed half-width comes back half-width, and widening what is
// shown gives the block's bytes again.
TEST_P(JapaneseBlockNarrowing, ShowsWhatWasTypedAndWidensBackToTheBlock) {
    const NarrowingRow& row = GetParam();
    EXPECT_EQ(FromJapaneseBlockText(row.block), row.shown);
    CdTextBlockTally tally;
    EXPECT_EQ(ToJapaneseBlockText(row.shown, tally), row.block);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JapaneseBlockNarrowing,
    ::testing::Values(
        // Ｂｅｓｔ　ｏｆ: letters and the blank between them.
        NarrowingRow{"LettersAndTheirBlank", "\x82\x61\x82\x85\x82\x93\x82\x94\x81\x40\x82\x8F\x82\x86", "Best of"},
        // 夜　明け keeps the blank beside its kanji.
        NarrowingRow{"BlankBesideKanjiStays", "\x96\xE9\x81\x40\x96\xBE\x82\xAF", "\x96\xE9\x81\x40\x96\xBE\x82\xAF"},
        // “Ａ” is a quoted A.
        NarrowingRow{"QuotesWhereTheyOpenAndClose", "\x81\x67\x82\x60\x81\x68", "\"A\""},
        // Ａ“ keeps an opening quote where a typed one would close.
        NarrowingRow{"OpeningQuoteWhereOneClosesStays", "\x82\x60\x81\x67", "A\x81\x67"},
        // １２”　Ｍｉｘ: inches, then a word.
        NarrowingRow{"InchesAndAWord", "\x82\x50\x82\x51\x81\x68\x81\x40\x82\x6C\x82\x89\x82\x98", "12\" Mix"},
        // 　Ａ and Ａ　: a blank at an end would be trimmed as a list line is read.
        NarrowingRow{"BlankAtTheStartStays", "\x81\x40\x82\x60",
                     "\x81\x40"
                     "A"},
        NarrowingRow{"BlankAtTheEndStays", "\x82\x60\x81\x40", "A\x81\x40"},
        // ガ stays full width: kana are written full width as often as not.
        NarrowingRow{"KanaStays", "\x83\x4B", "\x83\x4B"}),
    CaseName());

}  // namespace
}  // namespace velkaro
