// Lines of a radio page led by the guest who chose the song: where the
// performer starts, and lines whose colon is something else.
#include <gtest/gtest.h>

#include <string>

#include "paste/chosen_songs.h"

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

struct ChoiceCase {
    const char* name;
    std::u8string_view line;
    std::u8string_view rest;  // empty: the line is not led by a chooser
};

void PrintTo(const ChoiceCase& row, std::ostream* out) {
    *out << row.name;
}

class ChoiceLine : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChoiceLine, FindsWhereThePerformerStarts) {
    const ChoiceCase& row = GetParam();
    const std::string line = Utf8(row.line);
    const std::size_t start = paste::ChoiceStart(line, true);
    EXPECT_EQ(start == 0 ? std::string() : line.substr(start), Utf8(row.rest));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChoiceLine,
    ::testing::Values(ChoiceCase{"StraightQuotes", u8"Mara Quinlan: The Hollow Pines - 'Salt Road'",
                                 u8"The Hollow Pines - 'Salt Road'"},
                      ChoiceCase{"EnDashAndCurlyQuotes", u8"Desmond Achebe: Ellie Marsh – “Paper Lanterns”",
                                 u8"Ellie Marsh – “Paper Lanterns”"},
                      ChoiceCase{"TitlesOwnApostrophe", u8"Tom Vickery: Big Joe Harlan - 'Rollin' Fadin''",
                                 u8"Big Joe Harlan - 'Rollin' Fadin''"},
                      // Without a quoted title after the dash the colon may part artist and title.
                      ChoiceCase{"NoQuotedTitle", u8"The Hollow Pines: Salt Road - Live", u8""},
                      ChoiceCase{"TimeBeforeTheColon", u8"10:04 The Hollow Pines - 'Salt Road'", u8""},
                      ChoiceCase{"SentenceBeforeTheColon",
                                 u8"And then the one we all waited for: The Pines - 'Salt Road'", u8""},
                      ChoiceCase{"NoDash", u8"Mara Quinlan: 'Salt Road'", u8""}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
