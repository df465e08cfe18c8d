#include "paste/glued_header_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using paste::ColumnRole;
using test::Utf8;

struct HeaderCase {
    const char* name;
    std::u8string_view text;
    std::vector<ColumnRole> roles;  // empty: no header run together
};

void PrintTo(const HeaderCase& row, std::ostream* out) {
    *out << row.name;
}

class RunTogetherHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(RunTogetherHeader, GivesTheColumnsRoles) {
    EXPECT_EQ(paste::RunTogetherHeader(Utf8(GetParam().text)), GetParam().roles);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, RunTogetherHeader,
    ::testing::Values(HeaderCase{"FrenchWithBlanksBetweenSome",
                                 u8"No TitreParolesMusique Durée",
                                 {ColumnRole::Number, ColumnRole::Title, ColumnRole::Other, ColumnRole::Other,
                                  ColumnRole::Length}},
                      HeaderCase{"Japanese", u8"タイトル原曲アーティスト", {ColumnRole::Title, ColumnRole::Other}},
                      HeaderCase{"NumberSignTitleArtist",
                                 u8"#TitleArtistTime",
                                 {ColumnRole::Number, ColumnRole::Title, ColumnRole::Artist, ColumnRole::Length}},
                      // Blanks between all the words: an ordinary header, read elsewhere.
                      HeaderCase{"BlanksBetweenAll", u8"No. Title Artist", {}},
                      // Header words without a title column, or words that are no header's.
                      HeaderCase{"NoTitleColumn", u8"ArtistTime", {}},
                      HeaderCase{"ATitleThatStartsWithHeaderWords", u8"TitleFight", {}},
                      HeaderCase{"LowerCaseGlue", u8"titleartist", {}}),
    test::CaseName());

struct CellsCase {
    const char* name;
    std::u8string_view text;
    std::vector<std::u8string_view> cells;
};

void PrintTo(const CellsCase& row, std::ostream* out) {
    *out << row.name;
}

class RunTogetherCells : public ::testing::TestWithParam<CellsCase> {};

TEST_P(RunTogetherCells, CutsWhereACellEnds) {
    std::vector<std::string> expected;
    for (const std::u8string_view cell : GetParam().cells) expected.push_back(Utf8(cell));
    const std::string text = Utf8(GetParam().text);  // the cells point into it
    std::vector<std::string> cells;
    for (const std::string_view cell : paste::RunTogetherCells(text)) cells.emplace_back(cell);
    EXPECT_EQ(cells, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RunTogetherCells,
    ::testing::Values(
        CellsCase{"SmallLetterBeforeCapital",
                  u8"Paper BoatsAmy Lark, Juno ReyesBram Okafor",
                  {u8"Paper Boats", u8"Amy Lark, Juno Reyes", u8"Bram Okafor"}},
        CellsCase{"AccentBeforeCapital", u8"Une véritéJean Okafor", {u8"Une vérité", u8"Jean Okafor"}},
        CellsCase{
            "BracketBeforeCapital", u8"Marlena (Miss Marlena)Eddy Lark", {u8"Marlena (Miss Marlena)", u8"Eddy Lark"}},
        // A name's own capitals stay: "McCartney", "MacArthur", "LaToya"; "Me" is a word.
        CellsCase{
            "NamePrefixes", u8"MacArthur Park for McCartney and LaToya", {u8"MacArthur Park for McCartney and LaToya"}},
        CellsCase{"ShortWordBeforeCapital", u8"Go Down On MeElton Lark", {u8"Go Down On Me", u8"Elton Lark"}},
        CellsCase{"YearAndButton", u8"Rich RoadHall & Oak1976聴き比べ", {u8"Rich Road", u8"Hall & Oak", u8"1976"}},
        CellsCase{"GluedLength", u8"Tin RoofJuno Reyes4:00", {u8"Tin Roof", u8"Juno Reyes", u8"4:00"}},
        CellsCase{"JapaneseBeforeLatin", u8"夜間飛行Night Flight", {u8"夜間飛行", u8"Night Flight"}},
        // Digits inside a title are no year: "Blink 182", "Sk8er".
        CellsCase{"DigitsThatAreNoYear", u8"Sk8er Boi 182", {u8"Sk8er Boi 182"}}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
