// Lines that are one quoted title each, as news and blog lists set them:
// what of the line is the title, and which lines are something else.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "paste/quoted_lines.h"

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

struct QuotedLineCase {
    const char* name;
    std::u8string_view line;
    std::optional<std::u8string_view> title;  // nothing: not one quoted title
};

void PrintTo(const QuotedLineCase& row, std::ostream* out) {
    *out << row.name;
}

class QuotedLine : public ::testing::TestWithParam<QuotedLineCase> {};

TEST_P(QuotedLine, KeepsTheQuotedTitleAndItsNotes) {
    const QuotedLineCase& row = GetParam();
    const std::string line = Utf8(row.line);
    const std::optional<std::string_view> title = paste::OneQuotedTitle(line);
    ASSERT_EQ(title.has_value(), row.title.has_value());
    if (row.title) {
        EXPECT_EQ(std::string(*title), Utf8(*row.title));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, QuotedLine,
    ::testing::Values(
        QuotedLineCase{"Guillemets", u8"«Calle del Molino»", u8"«Calle del Molino»"},
        QuotedLineCase{"VersionAfterTheQuote", u8"«La última parada» (Acústico)", u8"«La última parada» (Acústico)"},
        QuotedLineCase{"GuestAfterAComma", u8"“Luz do Cais”, com Marina Sol", u8"“Luz do Cais”"},
        QuotedLineCase{"GuestWithoutAComma", u8"“Paper Lanterns” with Ellie Marsh", u8"“Paper Lanterns”"},
        QuotedLineCase{"FeaturingAfterTheQuote", u8"“Caminho Velho” feat. Dora Lins", u8"“Caminho Velho”"},
        QuotedLineCase{"FeaturingInsideStays", u8"\"Night Drive (feat. Ola Berg)\"",
                       u8"\"Night Drive (feat. Ola Berg)\""},
        QuotedLineCase{"RemarkAfterAComma", u8"“Rio Antigo”, uma canção sobre a infância", u8"“Rio Antigo”"},
        QuotedLineCase{"JapaneseWithAGuest", u8"「夜汽車のうた」 with 宮坂ユウ", u8"「夜汽車のうた」"},
        QuotedLineCase{"TitlesOwnApostrophe", u8"‘Don’t Look Down’", u8"‘Don’t Look Down’"},
        QuotedLineCase{"ListPunctuationAfter", u8"“Old Roads”;", u8"“Old Roads”"},
        QuotedLineCase{"BonusMarkInLenticularBrackets", u8"「ひかりの粒」【ボーナストラック】",
                       u8"「ひかりの粒」【ボーナストラック】"},
        QuotedLineCase{"BonusLabel", u8"Bonus track: «Vuelvo a casa»", u8"«Vuelvo a casa»"},
        QuotedLineCase{"JapaneseBonusLabel", u8"ボーナストラック：「はじまりの朝」", u8"「はじまりの朝」"},
        // Someone's name before the colon is the performer, not a label.
        QuotedLineCase{"NameBeforeAColon", u8"Lina Wolf: „Sommerregen“", std::nullopt},
        QuotedLineCase{"WritersRunOnAfterTheQuote", u8"\"Iron Meadow\" Ann Lee, Bo Park 3:49", std::nullopt},
        QuotedLineCase{"DashAndPerformer", u8"«Viento del sur» – Los Faroles", std::nullopt},
        QuotedLineCase{"Heading", u8"Bonus track", std::nullopt},
        QuotedLineCase{"PerformerBeforeTheQuote", u8"Ellie Marsh – “Paper Lanterns”", std::nullopt}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
