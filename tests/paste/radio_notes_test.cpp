// A radio playlist whose lines run writers and the record on after the
// performer: which lines are read as title and performer, and where the
// notes are cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paste/page_parts.h"
#include "paste/radio_notes.h"

#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct RadioCase {
    const char* name;
    std::vector<std::string> lines;
    // Each line's title and performer after the pass, "Title|Artist".
    std::vector<std::string> want;
};

void PrintTo(const RadioCase& row, std::ostream* out) {
    *out << row.name;
}

class RadioNotes : public ::testing::TestWithParam<RadioCase> {};

TEST_P(RadioNotes, SplitTheLinesAndLeaveTheNotesOut) {
    const RadioCase& row = GetParam();
    std::vector<paste::Parts> all;
    for (const std::string& line : row.lines) {
        paste::Parts parts;
        parts.Title = line;
        parts.Split = true;
        all.push_back(parts);
    }
    paste::SplitNotedRadioLines(all);
    std::vector<std::string> got;
    for (const paste::Parts& parts : all) got.push_back(std::string(parts.Title) + "|" + std::string(parts.Artist));
    EXPECT_EQ(got, row.want);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, RadioNotes,
    ::testing::Values(
        // A line without notes on the same page reads the same way round.
        RadioCase{
            "NotesOnMostLines",
            {"Rzeka – Ewa Lis, muz. i sł. Ewa Lis, CD Nad wodą", "Most - Jan Kos, sł. Adam Bąk", "Cisza – Jan Kos"},
            {"Rzeka|Ewa Lis", "Most|Jan Kos", "Cisza|Jan Kos"}},
        RadioCase{"CommaForTheDash",
                  {"Pociąg do Gdyni, Karol Sowa, muz. i sł. Karol Sowa, CD Stacje", "Rzeka – Ewa Lis, CD Nad wodą",
                   "Most – Jan Kos, sł. Adam Bąk"},
                  {"Pociąg do Gdyni|Karol Sowa", "Rzeka|Ewa Lis", "Most|Jan Kos"}},
        // A record after a comma names no writer: the page may read "Artist - Title".
        RadioCase{"RecordsAlone",
                  {"Jan Kos - Most, CD Mosty", "Ewa Lis - Rzeka, CD Nad wodą"},
                  {"Jan Kos - Most, CD Mosty|", "Ewa Lis - Rzeka, CD Nad wodą|"}},
        // One line with a word of the notes is no such page: the lines are left to the usual reading.
        RadioCase{"OneNotedLine",
                  {"Ewa Lis - Rzeka, tekst", "Jan Kos - Most", "Jan Kos - Cisza"},
                  {"Ewa Lis - Rzeka, tekst|", "Jan Kos - Most|", "Jan Kos - Cisza|"}},
        RadioCase{"NoNotes", {"Jan Kos - Most", "Ewa Lis - Rzeka"}, {"Jan Kos - Most|", "Ewa Lis - Rzeka|"}},
        // "CD1" and "Textbook" are no notes: the words must end.
        RadioCase{"WordsThatGoOn",
                  {"Jan Kos - Most, CD1", "Ewa Lis - Rzeka, Textbook", "Jan Kos - Cisza"},
                  {"Jan Kos - Most, CD1|", "Ewa Lis - Rzeka, Textbook|", "Jan Kos - Cisza|"}}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
