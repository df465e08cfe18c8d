// The readings of a whole paste: each shape alone is won by its own
// reading, and where two readings compete the tracks come out as a careful
// user wants them. Lists run into one line are cut only where the whole
// paste says so.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "paste/one_line_lists.h"
#include "paste/page_readings.h"
#include "paste/pasted_tracks.h"

namespace velkaro::paste {
namespace {

std::string Utf8(std::u8string_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

struct WinnerCase {
    const char* Name;
    std::u8string_view Paste;
    std::string_view Reading;
    std::string_view Text;
};

constexpr std::string_view kAsPasted = "as pasted";
constexpr std::string_view kListsCut = "lists run into one line cut";

class Winner : public ::testing::TestWithParam<WinnerCase> {};

TEST_P(Winner, IsTheReadingThatFitsTheWholePaste) {
    const WinnerCase& row = GetParam();
    const ReadingChoice choice = ChooseReading(Utf8(row.Paste), ".", "/");
    EXPECT_EQ(choice.Reading, row.Reading);
    EXPECT_EQ(choice.Text, row.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, Winner,
    ::testing::Values(
        WinnerCase{"NumberedUnderLeadIn", u8"Here is the tracklist of the new record:\n1. Alpha\n2. Beta\n3. Gamma\n",
                   "numbered lines", kAsPasted},
        WinnerCase{"NumberedUnderLeadInJa", u8"収録曲は以下の通り\n1. 夜空\n2. 朝の駅\n3. 海へ\n", "numbered lines",
                   kAsPasted},
        // A radio diary: bare numbers, the presenter's talk between the songs.
        WinnerCase{"BareNumbersTalkBetween",
                   u8"Opening numbers\n1 Band One – Alpha\n2 Band Two – Beta\nThen I talked of the old days and "
                   u8"played\n3 Band Three – Gamma\n4 Band Four – Delta\n",
                   "numbered lines", kAsPasted},
        WinnerCase{"PlayerBlocks", u8"Alpha\nBand\n3:45\nBeta\nBand\n4:01\nGamma\nBand\n2:59\n", "player blocks",
                   kAsPasted},
        WinnerCase{"PlayerBlocksJa", u8"夜空のむこう\n月島あかり\n4:05\n朝の駅\n月島あかり\n3:33\n", "player blocks",
                   kAsPasted},
        WinnerCase{"DashLines", u8"Band One - Alpha\nBand Two - Beta\nBand Three - Gamma\n", "one line a track",
                   kAsPasted},
        // One number is no pattern: the line above it is a track as much as it is.
        WinnerCase{"OneNumberAmongPlainLines", u8"Intro\n1. Outro\n", "one line a track", kAsPasted},
        WinnerCase{"OneNumberedLineAlone", u8"1. Outro\n", "numbered lines", kAsPasted},
        // Years that open the lines do not rise: they are part of the text.
        WinnerCase{"YearsAreNoNumbers", u8"1976 Alpha\n1980 Beta\n1975 Gamma\n", "one line a track", kAsPasted},
        WinnerCase{"OneLineNumbered", u8"Set list: 1. Alpha 2. Beta 3. Gamma 4. Delta", "numbered lines", kListsCut},
        WinnerCase{"OneLineNumberedJa", u8"セットリスト 1.夜空 2.朝の駅 3.海へ アンコール 4.帰り道", "numbered lines",
                   kListsCut},
        WinnerCase{"CommaSetlist", u8"Main Set: Alpha, Beta, Gamma, Delta Blues\nEncore: Epsilon, Zeta\n",
                   "one line a track", kListsCut},
        WinnerCase{"CellsRunTogether",
                   u8"No TitreParolesMusique Durée\n1. Le Phare bleuJean DuvalMarc Roy 2:56\n2. Nuit "
                   u8"claireAnne LiséMarc Roy 2:21\n",
                   "numbered lines", kAsPasted},
        WinnerCase{"CellsRunTogetherJa",
                   u8"タイトル原曲アーティスト\n01. Blue HorizonThe Seafarers1978試聴\n02. Morning TrainLena "
                   u8"Brooks1981試聴\n",
                   "numbered lines", kAsPasted},
        // A table with blanks between its cells stays as it is.
        WinnerCase{"CellsWithBlanks",
                   u8"No. Title Writer(s) Length\n1. \"Alpha\" Ann Lee 3:49\n2. \"Beta\" Ann Lee 2:17\n",
                   "numbered lines", kAsPasted},
        // Places counting down, most with a move note glued on: the chart's own marks.
        WinnerCase{"ChartWithMoveNotes",
                   u8"今週のランキング\n5位 「海の駅」島田ゆう\n4位(初)「雪の朝」森ミオ\n3位(初)「花の道」青木ミナ\n"
                   u8"2位(↑5位)「風の港」北村ユウ\n1位(初)「星の宿」島田ゆう\n",
                   "chart places", kAsPasted},
        WinnerCase{"TitleCommaArtist", u8"Alpha, Band One\nBeta, Band Two\nGamma, Band Three\n", "one line a track",
                   kAsPasted}),
    [](const ::testing::TestParamInfo<WinnerCase>& param) { return std::string(param.param.Name); });

struct CutCase {
    const char* Name;
    std::u8string_view Paste;
    std::u8string_view Cut;  // empty: the paste stays as it is
};

class OneLine : public ::testing::TestWithParam<CutCase> {};

TEST_P(OneLine, IsCutOnlyWhereThePasteSaysSo) {
    const CutCase& row = GetParam();
    EXPECT_EQ(SplitRunOnLines(Utf8(row.Paste)), Utf8(row.Cut));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OneLine,
    ::testing::Values(
        CutCase{"RisingNumbers", u8"1. Alpha 2. Beta 3. Gamma", u8"1. Alpha\n2. Beta\n3. Gamma"},
        // Two items of a numbered list on one line: the number after the line's own.
        CutCase{"NextNumberInANumberedLine", u8"09. \"Alpha\" 10. \"Beta\"", u8"09. \"Alpha\"\n10. \"Beta\""},
        CutCase{"DecimalAfterTheNumberIsNoItem", u8"1. Take 2.5 Remix", u8""},
        CutCase{"TwoNumbersAreATitle", u8"1. 2 Become 1", u8""},
        CutCase{"EncoreInsideTheRun", u8"1. Alpha 2. Beta encore 3. Gamma", u8"1. Alpha\n2. Beta\nencore\n3. Gamma"},
        CutCase{"EncoreNumberedJa", u8"1.夜空 2.朝の駅 アンコール1 3.海へ", u8"1.夜空\n2.朝の駅\nアンコール1\n3.海へ"},
        // The songs after the last encore have no numbers: they stay as the page wrote them.
        CutCase{"EncoreSongsWithoutNumbersJa", u8"1.夜空 2.朝の駅 3.海へ encore 帰り道 星の歌",
                u8"1.夜空\n2.朝の駅\n3.海へ\nencore\n帰り道 星の歌"},
        CutCase{"SetlistSlashes", u8"Alpha / Beta / Gamma / Delta / Epsilon", u8"Alpha\nBeta\nGamma\nDelta\nEpsilon"},
        CutCase{"TitleSlashArtist", u8"Alpha / Band One\nBeta / Band Two", u8""},
        CutCase{"CommaLists", u8"Main Set: Alpha, Beta, Gamma, Delta\nEncore: Epsilon, Zeta",
                u8"Main Set: \nAlpha\nBeta\nGamma\nDelta\nEncore: \nEpsilon\nZeta"},
        CutCase{"TitleCommaArtistLines", u8"Alpha, Band One\nBeta, Band Two", u8""},
        // One title with commas among plain titles: the paste is no comma list.
        CutCase{"TitleHoldingCommas", u8"Alpha\nBeta\nMe, Myself, You, and I\nGamma\nDelta\nEpsilon", u8""},
        // Rows of as many comma-separated cells each are a table's.
        CutCase{"ColumnsOfCommas", u8"Alpha, Band One, First Album, 2001\nBeta, Band Two, Second Album, 2003", u8""},
        // A sentence ends in a stop.
        CutCase{"SentenceWithCommas", u8"We played Alpha, then Beta, then Gamma, and Delta to close.", u8""},
        CutCase{"LeadInRunIntoTheList", u8"Here's the tracklist:01. Band – Alpha",
                u8"Here's the tracklist:\n01. Band – Alpha"},
        CutCase{"MiddleDotsWithDiscHeadings", u8"Tracklist: CD 1: Alpha · Beta · Gamma · Delta CD 2: Epsilon · Zeta",
                u8"Tracklist:\nCD 1:\nAlpha\nBeta\nGamma\nDelta\nCD 2:\nEpsilon\nZeta"},
        CutCase{"BulletsAfterALeadIn", u8"Played tonight: Alpha • Beta • Gamma • Delta",
                u8"Played tonight:\nAlpha\nBeta\nGamma\nDelta"},
        // Fewer items are a title with its performer and label; dots without blanks part a name.
        CutCase{"FewDots", u8"Alpha · Band One · Label", u8""},
        CutCase{"DotsInsideNames", u8"Alpha·Beta·Gamma·Delta·Epsilon", u8""},
        CutCase{"SiteMenu", u8"Home · News · Tour · Store · Contact", u8""},
        // A list run into a transcript's talk: the speaker's name after the last item is
        // the one the talk's lines open with, or the run of one script before the colon.
        CutCase{"GluedNumbersKnownSpeakerJa",
                u8"山田:こんばんは\n山田:曲です。01. 朝の駅02. Magic03. 海へ山田:いい曲ですね",
                u8"山田:こんばんは\n山田:曲です。\n01. 朝の駅\n02. Magic\n03. 海へ\n山田:いい曲ですね"},
        CutCase{"GluedNumbersUnknownSpeakerJa", u8"<曲目>01. 夜空02. 朝の駅03. Blue Road04. 帰り道ケン:どうも",
                u8"<曲目>\n01. 夜空\n02. 朝の駅\n03. Blue Road\n04. 帰り道\nケン:どうも"},
        // A title's own colon is no speaker's: the name the talk's lines open with is.
        CutCase{"GluedNumbersColonInATitle", u8"ケン : どうぞ\n01. 夜空02. 朝の駅03. Re:Start夜明けケン : いいですね",
                u8"ケン : どうぞ\n01. 夜空\n02. 朝の駅\n03. Re:Start夜明け\nケン : いいですね"},
        CutCase{"GluedNumbersTitleEndsInDigits", u8"曲目 01. 2049年02. 7 Days03. 夜空",
                u8"曲目 \n01. 2049年\n02. 7 Days\n03. 夜空"},
        // Each number after a blank: no run lost its blanks, and the rising-numbers cut is another's.
        CutCase{"SpacedTwoDigitNumbersAreNoGluedRun", u8"Intro: 01. Alpha 02. Beta 03. Gamma",
                u8"Intro: \n01. Alpha\n02. Beta\n03. Gamma"},
        CutCase{"TwoGluedNumbersAreNoList", u8"01. 夜空02. 朝の駅", u8""}),
    [](const ::testing::TestParamInfo<CutCase>& param) { return std::string(param.param.Name); });

struct TracksCase {
    const char* Name;
    std::u8string_view Paste;
    std::vector<std::u8string_view> Titles;
};

class Competing : public ::testing::TestWithParam<TracksCase> {};

TEST_P(Competing, ReadingsGiveTheTracksTheUserWants) {
    const TracksCase& row = GetParam();
    std::vector<std::string> want;
    for (const std::u8string_view title : row.Titles) want.push_back(Utf8(title));
    std::vector<std::string> got;
    for (const FoundTrack& track : FindTracks(Utf8(row.Paste), ".", "/", TrackOrder::Guess)) got.push_back(track.Title);
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, Competing,
    ::testing::Values(
        // Numbered lines against a line a track: the personnel after the list is no track.
        TracksCase{"PersonnelAfterTheList",
                   u8"1. “Alpha” 4:28\n2. “Beta” 4:26\n3. “Gamma” 5:04\n\nAnna Lee – vocals on all tracks\nBen "
                   u8"Ray – drums on tracks 1 and 3\nCara Moss – bass on track 2\nDan Fox – keys\n",
                   {u8"Alpha", u8"Beta", u8"Gamma"}},
        // Player blocks against numbered lines: the numbers alone open the blocks.
        TracksCase{"NumberedPlayerBlocksJa",
                   u8"1\n夜空のむこう\n月島あかり\n4:05\n2\n1000\n月島あかり\n3:33\n3\n朝の駅\n月島あかり\n2:58\n",
                   {u8"夜空のむこう", u8"1000", u8"朝の駅"}},
        // A one-line list against the line as it stands: over two hundred bytes it would be talk, and lost.
        TracksCase{
            "LongCommaSetlist",
            u8"Main Set: Paper Lantern Over The River, Dim Hallway, Copper Rain, Voices Under The Hill, Why "
            u8"Stay Out Late, Quiet Machines, Velvet Overcoat, Long Drive Home, Found Some Keys, Taught To Swim\n"
            u8"encore 1: Wake Me Later, Garden Gate\n",
            {u8"Paper Lantern Over The River", u8"Dim Hallway", u8"Copper Rain", u8"Voices Under The Hill",
             u8"Why Stay Out Late", u8"Quiet Machines", u8"Velvet Overcoat", u8"Long Drive Home", u8"Found Some Keys",
             u8"Taught To Swim", u8"Wake Me Later", u8"Garden Gate"}},
        TracksCase{"OneLineNumberedWithEncoresJa",
                   u8"セットリストは下記。 01.夜空 02. 朝の駅 03. 海へ アンコール1 04. 帰り道 アンコール2 05. またね",
                   {u8"夜空", u8"朝の駅", u8"海へ", u8"帰り道", u8"またね"}},
        // A line under one numbered line is a track of its own, not lost as its follower.
        TracksCase{"LineUnderOneNumberedLine", u8"1. Intro\nBand\n", {u8"Intro", u8"Band"}},
        // "Title, Artist" lines stay whole: the comma is the separator's.
        TracksCase{"TitleCommaArtistStaysWhole",
                   u8"Alpha, Band One\nBeta, Band Two\nGamma, Band Three\n",
                   {u8"Alpha, Band One", u8"Beta, Band Two", u8"Gamma, Band Three"}}),
    [](const ::testing::TestParamInfo<TracksCase>& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace velkaro::paste
