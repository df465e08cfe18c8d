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
    int disc = 0;  // the disc the header names
};

void PrintTo(const HeaderCase& row, std::ostream* out) {
    *out << row.name;
}

class RunTogetherHeader : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(RunTogetherHeader, GivesTheColumnsRoles) {
    int disc = -1;
    EXPECT_EQ(paste::RunTogetherHeader(Utf8(GetParam().text), disc), GetParam().roles);
    EXPECT_EQ(disc, GetParam().disc);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, RunTogetherHeader,
    ::testing::Values(
        HeaderCase{"FrenchWithBlanksBetweenSome",
                   u8"No TitreParolesMusique Durée",
                   {ColumnRole::Number, ColumnRole::Title, ColumnRole::Other, ColumnRole::Other, ColumnRole::Length}},
        HeaderCase{"Japanese", u8"タイトル原曲アーティスト", {ColumnRole::Title, ColumnRole::Other}},
        // A stop ends "No." before a word beyond ASCII.
        HeaderCase{"JapaneseAfterNumberStop",
                   u8"No.曲名時間作・編曲",
                   {ColumnRole::Number, ColumnRole::Title, ColumnRole::Length, ColumnRole::Other}},
        HeaderCase{
            "DiscMarkInside", u8"N0.Disc 2 曲名時間", {ColumnRole::Number, ColumnRole::Title, ColumnRole::Length}, 2},
        // A music column alone names the pieces' maker; beside
        // a lyrics column it is a credit (above).
        HeaderCase{"FrenchMusicAlone",
                   u8"NoTitreMusiqueDurée",
                   {ColumnRole::Number, ColumnRole::Title, ColumnRole::Artist, ColumnRole::Length}},
        HeaderCase{
            "NumberSignBeforeJapanese", u8"#曲名時間", {ColumnRole::Number, ColumnRole::Title, ColumnRole::Length}},
        HeaderCase{
            "LatinWordBeforeJapanese", u8"No曲名時間", {ColumnRole::Number, ColumnRole::Title, ColumnRole::Length}},
        HeaderCase{"ItalianPerformer",
                   u8"N.TitoloInterpreteDurata",
                   {ColumnRole::Number, ColumnRole::Title, ColumnRole::Artist, ColumnRole::Length}},
        HeaderCase{"GermanPerformer",
                   u8"Nr.TitelInterpretLänge",
                   {ColumnRole::Number, ColumnRole::Title, ColumnRole::Artist, ColumnRole::Length}},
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
        // Polish small letters sit at the even code points of their block: ń, ł, ž.
        CellsCase{"PolishSmallLetterBeforeCapital", u8"Wesoły dzieńAnna Nowak", {u8"Wesoły dzień", u8"Anna Nowak"}},
        CellsCase{"PolishCapitalInsideName", u8"Żółw z ŁodziZespół Łąka", {u8"Żółw z Łodzi", u8"Zespół Łąka"}},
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
        CellsCase{"DigitsThatAreNoYear", u8"Sk8er Boi 182", {u8"Sk8er Boi 182"}},
        CellsCase{"LengthBeforeCredit", u8"走れ、走れ!1:51森本健二", {u8"走れ、走れ!", u8"1:51", u8"森本健二"}},
        CellsCase{"TitleDigitsBeforeLength", u8"24時間の約束2:03", {u8"24時間の約束", u8"2:03"}},
        CellsCase{"FullWidthLength", u8"夜の街１：２５森本健二", {u8"夜の街", u8"１：２５", u8"森本健二"}},
        // A clock in a title has blanks around it, or no text after it.
        CellsCase{"ClockInsideTitle", u8"Meet Me At 7:30 Tonight", {u8"Meet Me At 7:30 Tonight"}},
        CellsCase{
            "QuotedTitleBeforeName", u8"\"Open Road\"Sally Ray3:21", {u8"\"Open Road\"", u8"Sally Ray", u8"3:21"}},
        // A straight quote at the start opens the title: no cell ends there.
        CellsCase{"OpeningQuote", u8"\"Night Bus\"", {u8"\"Night Bus\""}},
        CellsCase{"CurlyQuoteBeforeName", u8"“Slow Tide”Ann Ode", {u8"“Slow Tide”", u8"Ann Ode"}},
        // A name's prefix after a quote, and a word led by one small letter.
        CellsCase{"PrefixAfterQuote", u8"\"Last Train\"DeShawn Miles", {u8"\"Last Train\"", u8"DeShawn Miles"}},
        CellsCase{"FootnoteBeforeCapital", u8"Le Phare[3]Lise Moreau", {u8"Le Phare[3]", u8"Lise Moreau"}},
        CellsCase{"ApostropheInAName", u8"Harbour LightsJim O’Neill", {u8"Harbour Lights", u8"Jim O’Neill"}},
        CellsCase{"PrefixAfterACut", u8"Paper MoonMacKenzie Rowe", {u8"Paper Moon", u8"MacKenzie Rowe"}},
        CellsCase{"SmallLetterLedWord", u8"iPhone BluesThe Low Notes", {u8"iPhone Blues", u8"The Low Notes"}}),
    test::CaseName());

struct JoinCase {
    const char* name;
    std::vector<ColumnRole> roles;
    std::u8string_view row;
    std::vector<std::u8string_view> cells;  // after the number's empty cell
};

void PrintTo(const JoinCase& row, std::ostream* out) {
    *out << row.name;
}

class JoinTitleBeforeLength : public ::testing::TestWithParam<JoinCase> {};

TEST_P(JoinTitleBeforeLength, GivesTheTitleAllBeforeTheLength) {
    const std::string row = Utf8(GetParam().row);  // the cells point into it
    std::vector<std::string_view> cells = paste::RunTogetherCells(row);
    cells.insert(cells.begin(), std::string_view());
    paste::JoinTitleBeforeLength(cells, GetParam().roles);
    std::vector<std::string> expected{""};
    for (const std::u8string_view cell : GetParam().cells) expected.push_back(Utf8(cell));
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.end()), expected);
}

const std::vector<ColumnRole> kSoundtrackRoles{ColumnRole::Number, ColumnRole::Title, ColumnRole::Length,
                                               ColumnRole::Other};
const std::vector<ColumnRole> kPerformerRoles{ColumnRole::Number, ColumnRole::Title, ColumnRole::Artist,
                                              ColumnRole::Length};

INSTANTIATE_TEST_SUITE_P(
    Rows, JoinTitleBeforeLength,
    ::testing::Values(JoinCase{"TitleChangingScript",
                               kSoundtrackRoles,
                               u8"走れLOVE!1:51森本健二",
                               {u8"走れLOVE!", u8"1:51", u8"森本健二"}},
                      JoinCase{"TitleInOnePiece", kSoundtrackRoles, u8"夜の街3:02", {u8"夜の街", u8"3:02"}},
                      // A performer's column between title and length keeps its cell.
                      JoinCase{"PerformerBeforeLength",
                               kPerformerRoles,
                               u8"Paper BoatsAmy Lark4:01",
                               {u8"Paper Boats", u8"Amy Lark", u8"4:01"}},
                      // One cut too many before the length: the title's own capital.
                      JoinCase{"CapitalInsideTitle",
                               kPerformerRoles,
                               u8"YouTube SongThe Low Notes3:02",
                               {u8"YouTube Song", u8"The Low Notes", u8"3:02"}},
                      // No length found: the cells stay as cut.
                      JoinCase{"NoLength", kSoundtrackRoles, u8"夜明けのDRIVE", {u8"夜明けの", u8"DRIVE"}}),
    test::CaseName());

struct LoneCase {
    const char* name;
    std::u8string_view text;
    std::size_t end;  // npos: no place, or several
};

void PrintTo(const LoneCase& row, std::ostream* out) {
    *out << row.name;
}

class LoneCellEnd : public ::testing::TestWithParam<LoneCase> {};

TEST_P(LoneCellEnd, FindsTheOnePlaceCellsRanTogether) {
    EXPECT_EQ(paste::LoneCellEnd(Utf8(GetParam().text)), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoneCellEnd,
    ::testing::Values(LoneCase{"SmallLetterBeforeCapital", u8"Morning LightJane Roe 3:10", 13},
                      LoneCase{"QuoteBeforeCapital", u8"\"Open Road\"Sally Ray", 11},
                      LoneCase{"NamesOwnCapitals", u8"Paper MoonMacKenzie McRae", 10},
                      LoneCase{"None", u8"Morning Light 3:10", std::string_view::npos},
                      LoneCase{"Several", u8"Paper BoatsAmy LarkBen Ode", std::string_view::npos},
                      // Quotes that open the title: at its start, after a blank.
                      LoneCase{"OpeningGuillemet", u8"»Falling Stone« – Ann Ode", std::string_view::npos},
                      LoneCase{"OpeningAfterBlank", u8"Song \"Night Bus\"", std::string_view::npos}),
    test::CaseName());

class HeaderColumnRoles : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(HeaderColumnRoles, GivesTheColumnsRolesWithOrWithoutBlanks) {
    EXPECT_EQ(paste::HeaderColumnRoles(Utf8(GetParam().text)), GetParam().roles);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderColumnRoles,
    ::testing::Values(HeaderCase{"WithBlanks",
                                 u8"No. Title Writer(s) Length",
                                 {ColumnRole::Number, ColumnRole::Title, ColumnRole::Other, ColumnRole::Length}},
                      HeaderCase{"RunTogether",
                                 u8"No.TitlePerformerLength",
                                 {ColumnRole::Number, ColumnRole::Title, ColumnRole::Artist, ColumnRole::Length}},
                      HeaderCase{"NoTitleColumn", u8"No. Artist Length", {}},
                      HeaderCase{"NotAHeader", u8"Morning Light", {}}),
    test::CaseName());

struct NumberCase {
    const char* name;
    std::u8string_view text;
    int expected;
    std::size_t end;  // npos: the text opens with no such number
};

void PrintTo(const NumberCase& row, std::ostream* out) {
    *out << row.name;
}

class RunTogetherNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RunTogetherNumber, EndsWhereTheRowsNumberEnds) {
    EXPECT_EQ(paste::RunTogetherNumber(Utf8(GetParam().text), GetParam().expected), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Rows, RunTogetherNumber,
                         ::testing::Values(NumberCase{"Alone", u8"2走れ!", 2, 1},
                                           NumberCase{"BeforeTitleDigits", u8"324時間の約束", 3, 1},
                                           NumberCase{"TwoDigits", u8"1012時の鐘", 10, 2},
                                           NumberCase{"ZeroPadded", u8"03夜明け", 3, 2},
                                           NumberCase{"FullWidth", u8"１２時の鐘", 1, 3},
                                           NumberCase{"OtherNumber", u8"5夜明け", 4, std::string_view::npos},
                                           NumberCase{"DigitsPastTheNumber", u8"45夜明け", 3, std::string_view::npos},
                                           NumberCase{"NumberAlone", u8"3", 3, std::string_view::npos},
                                           NumberCase{"NoDigits", u8"夜明け", 1, std::string_view::npos}),
                         test::CaseName());

}  // namespace
}  // namespace velkaro
