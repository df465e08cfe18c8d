// Page-wide readings of lines without a sign: "Title by Artist" on a mix,
// and the writing band's initials after each song of a shared session.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paste/by_lines.h"
#include "paste/page_parts.h"
#include "paste/writer_marks.h"

#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct PageCase {
    const char* name;
    std::vector<std::string> lines;
    // Each line's title and performer after the pass, "Title|Artist".
    std::vector<std::string> want;
};

void PrintTo(const PageCase& row, std::ostream* out) {
    *out << row.name;
}

std::vector<paste::Parts> PartsOf(const std::vector<std::string>& lines) {
    std::vector<paste::Parts> all;
    for (const std::string& line : lines) {
        paste::Parts parts;
        parts.Title = line;
        parts.Split = true;
        parts.Numbered = true;
        all.push_back(parts);
    }
    return all;
}

std::vector<std::string> Read(const std::vector<paste::Parts>& all) {
    std::vector<std::string> got;
    for (const paste::Parts& parts : all) got.push_back(std::string(parts.Title) + "|" + std::string(parts.Artist));
    return got;
}

class ByLines : public ::testing::TestWithParam<PageCase> {};

TEST_P(ByLines, NameThePerformerOnlyOnAMixOfMany) {
    const PageCase& row = GetParam();
    std::vector<paste::Parts> all = PartsOf(row.lines);
    paste::SplitByLines(all);
    EXPECT_EQ(Read(all), row.want);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ByLines,
    ::testing::Values(
        PageCase{"MixOfMany",
                 {"Neon Rain by The Glass Harbour", "Stand By Me by Mira Castell", "Golden Hour by Jonah Reeve",
                  "Slow Motion by Lowtide Kings", "Under the Pier"},
                 {"Neon Rain|The Glass Harbour", "Stand By Me|Mira Castell", "Golden Hour|Jonah Reeve",
                  "Slow Motion|Lowtide Kings", "Under the Pier|"}},
        // One name on every line: a songwriter's songs, the words stay the titles'.
        PageCase{"OneNameThroughout",
                 {"Blue Canal by Ada Fenwick", "Rain Song by Ada Fenwick", "Late Bells by Ada Fenwick"},
                 {"Blue Canal by Ada Fenwick|", "Rain Song by Ada Fenwick|", "Late Bells by Ada Fenwick|"}},
        PageCase{"FewLinesWithBy",
                 {"Written by Moonlight", "Paper Sun", "Harbour", "Long Way Home", "Driven by Rain"},
                 {"Written by Moonlight|", "Paper Sun|", "Harbour|", "Long Way Home|", "Driven by Rain|"}},
        // A dash parts these lines: the other reading owns them.
        PageCase{"DashLines",
                 {"Lowtide Kings - Drawn by Tides", "Mira Castell - Led by Stars", "Jonah Reeve - Kept by You"},
                 {"Lowtide Kings - Drawn by Tides|", "Mira Castell - Led by Stars|", "Jonah Reeve - Kept by You|"}}),
    test::CaseName());

class WriterMarks : public ::testing::TestWithParam<PageCase> {};

TEST_P(WriterMarks, GoWhereAFewRepeatOnNearlyEveryLine) {
    const PageCase& row = GetParam();
    std::vector<paste::Parts> all = PartsOf(row.lines);
    paste::WithoutWriterMarks(all);
    EXPECT_EQ(Read(all), row.want);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, WriterMarks,
    ::testing::Values(
        PageCase{"TwoBands",
                 {"Camino Largo (RN)", "La Noche Azul (LP)", "Sin Regreso (RN)", "Faro del Sur", "Dos Orillas (LP)"},
                 {"Camino Largo|", "La Noche Azul|", "Sin Regreso|", "Faro del Sur|", "Dos Orillas|"}},
        // Every mark different: versions or places, which stay.
        PageCase{"AllDifferent",
                 {"Harbour (UK)", "Harbour (US)", "Harbour (JP)", "Harbour (DE)"},
                 {"Harbour (UK)|", "Harbour (US)|", "Harbour (JP)|", "Harbour (DE)|"}},
        PageCase{"FewLinesMarked",
                 {"Tierra Seca (RN)", "Ciudad de Papel", "Mañana", "Dos Orillas (RN)", "Faro del Sur"},
                 {"Tierra Seca (RN)|", "Ciudad de Papel|", "Mañana|", "Dos Orillas (RN)|", "Faro del Sur|"}},
        // A word in capitals is no band's initials; one letter is a part.
        PageCase{"WordsAndLetters",
                 {"Camino (LIVE)", "Noche (LIVE)", "Regreso (A)", "Tierra (A)"},
                 {"Camino (LIVE)|", "Noche (LIVE)|", "Regreso (A)|", "Tierra (A)|"}}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
