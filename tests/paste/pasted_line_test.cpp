// Line forms read alone: what kind of line each is, and where a track's
// text starts after its opening.
#include "paste/pasted_line.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/utf8.h"

namespace velkaro::paste {
namespace {
using test::Utf8;

struct LineCase {
    const char* name;
    std::u8string_view line;
    LineKind kind;
    // For a line with an opening: the text after it; for a performer's
    // line: the performer. Empty where nothing is read.
    std::u8string_view text;
};

void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

class PastedLineForm : public ::testing::TestWithParam<LineCase> {};

TEST_P(PastedLineForm, ReadsAsItsKind) {
    const LineCase& row = GetParam();
    const std::string line = Utf8(row.line);
    const PastedLine pasted = ReadPastedLine(line, ".");
    EXPECT_EQ(static_cast<int>(pasted.Kind), static_cast<int>(row.kind));
    std::string text;
    if (pasted.Open) {
        text = std::string(pasted.Text.substr(pasted.Open->End));
    } else if (pasted.Kind == LineKind::Performer) {
        text = std::string(pasted.Text);
    }
    EXPECT_EQ(text, Utf8(row.text));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PastedLineForm,
    ::testing::Values(
        LineCase{"SectionNumberBeforeHeading", u8"2 Track listing", LineKind::Heading, u8""},
        LineCase{"SectionNumberBeforeKoreanHeading", u8"2 트랙 리스트", LineKind::Heading, u8""},
        LineCase{"SectionNumberBeforeOtherSection", u8"4 Personnel", LineKind::Heading, u8""},
        LineCase{"SubsectionNumberBeforeHeading", u8"2.1 Standard edition", LineKind::Heading, u8""},
        // With its sign the number is a track's, whatever the title.
        LineCase{"TrackNamedAsASection", u8"4. Personnel", LineKind::Content, u8"Personnel"},
        LineCase{"SectionWordAloneIsNoHeading", u8"Personnel", LineKind::Content, u8""},
        LineCase{"RankingPlace", u8"96位 COLD SNAP", LineKind::Content, u8"COLD SNAP"},
        LineCase{"RankingPlaceWithOrdinalSign", u8"第7位　ひだまりの坂道", LineKind::Content, u8"ひだまりの坂道"},
        LineCase{"PlaceRunOnIsATitle", u8"2位じゃダメなんですか", LineKind::Content, u8""},
        LineCase{"BonusTrackWord", u8"Bonus Track – North Wind", LineKind::Content, u8"North Wind"},
        LineCase{"BonusTrackJapanese", u8"ボーナストラック：風の便り", LineKind::Content, u8"風の便り"},
        LineCase{"BonusHeadingAlone", u8"Bonus Track", LineKind::Heading, u8""},
        LineCase{"SideWithANoteInBrackets", u8"Side 4 (bonus tracks)", LineKind::Heading, u8""},
        LineCase{"SidePositionAfterNumber", u8"3(A3)\tTitle", LineKind::Content, u8""},
        LineCase{"WikiNumberedItem", u8"# \"Lowlands\" – 4:44", LineKind::Content, u8"\"Lowlands\" – 4:44"},
        LineCase{"BrailleBlankAfterNumber", u8"1.\u2800«Lamplight»", LineKind::Content, u8"«Lamplight»"},
        LineCase{"ZeroWidthSpaceAfterNumber", u8"3.\u200b«Letter»", LineKind::Content, u8"«Letter»"},
        LineCase{"NoteOnAlbum", u8"• 1stアルバム『ほしまつり』収録、2ndシングル", LineKind::Note, u8""},
        LineCase{"NoteCutAfterOrdinal", u8"- 2nd", LineKind::Note, u8""},
        LineCase{"NoteCutAtQuote", u8"シングル「", LineKind::Note, u8""},
        LineCase{"NoteEnding", u8"358:4AM」のカップリング曲。", LineKind::Note, u8""},
        LineCase{"NoteChinese", u8"7th單曲。", LineKind::Note, u8""},
        LineCase{"TitleHoldingTheWordIsNoNote", u8"シングル・アゲイン", LineKind::Content, u8""},
        LineCase{"OrdinalInATitleIsNoNote", u8"1st Avenue", LineKind::Content, u8""},
        LineCase{"SingerBeforeARemark", u8"- 歌: 南野ゆり、化粧品'78春 CMソング。翌年に…", LineKind::Performer,
                 u8"南野ゆり"},
        LineCase{"TwoSingers", u8"- 歌: 岬ゆう、高木ひろみ", LineKind::Performer, u8"岬ゆう、高木ひろみ"},
        LineCase{"CreditInGerman", u8"Text: Jana Kröll / Musik: Timo Brack", LineKind::Credit, u8""},
        LineCase{"CreditInKorean", u8"작사: 김하늘 / 작곡: 이도윤", LineKind::Credit, u8""},
        LineCase{"CreditOfAPoet", u8"作詩：白河ふみ", LineKind::Credit, u8""},
        LineCase{"RatingOutOfFive", u8"4.7 out of 5 stars", LineKind::Footer, u8""},
        LineCase{"RatingCutBeforeItsPoint", u8"7 out of 5 stars", LineKind::Footer, u8""},
        LineCase{"RatingInGerman", u8"4,5 von 5 Sternen", LineKind::Footer, u8""},
        LineCase{"RatingInJapanese", u8"5つ星のうち4.2", LineKind::Footer, u8""},
        LineCase{"CountOfRatings", u8"1,204 ratings", LineKind::Footer, u8""},
        LineCase{"CountOfRatingsJapanese", u8"312個の評価", LineKind::Footer, u8""},
        LineCase{"TitleOutOfFiveIsNoRating", u8"4. Out of Time", LineKind::Content, u8"Out of Time"},
        LineCase{"LegendOfALetterMark", u8"[b] signifies a co-producer", LineKind::Footer, u8""},
        LineCase{"LegendOfACaretMark", u8"^a denotes an additional producer", LineKind::Footer, u8""},
        LineCase{"LegendOfAStar", u8"* denotes a bonus track", LineKind::Footer, u8""},
        LineCase{"BulletedTitleWithTheWordIsNoLegend", u8"* Means", LineKind::Content, u8"Means"},
        LineCase{"SetHeading", u8"Set 2", LineKind::Heading, u8""},
        LineCase{"EncoreHeadingNumbered", u8"Encore 1", LineKind::Heading, u8""},
        LineCase{"EncoreHeadingJapanese", u8"アンコール2", LineKind::Heading, u8""},
        LineCase{"MainSetHeadingJapanese", u8"本編", LineKind::Heading, u8""},
        LineCase{"ShowPartsAndTime", u8"Hour 1 Part 2 - 20:47", LineKind::Heading, u8""},
        LineCase{"ShowHourAndPart", u8"Hour 2 Part 1", LineKind::Heading, u8""},
        LineCase{"ConcertSetAndTime", u8"Set 2 - 21:15", LineKind::Heading, u8""},
        LineCase{"SetOpeningATitle", u8"Set Me Free", LineKind::Content, u8""},
        LineCase{"TrackNamedAsAPart", u8"3. Part 1", LineKind::Content, u8"Part 1"},
        LineCase{"EncoreMarkItalian", u8"BIS", LineKind::Heading, u8""},
        // A heading word first, then what the list is of.
        LineCase{"OpensWithSetlist", u8"Setlist from the show in Leeds", LineKind::Heading, u8""},
        LineCase{"OpensWithArticleAndWord", u8"La scaletta del concerto (soggetta a cambiamenti)", LineKind::Heading,
                 u8""},
        LineCase{"OpensWithWordAndColon", u8"Setlist: Teatro Norte, 12/03", LineKind::Heading, u8""},
        LineCase{"WordRunOnIsATitle", u8"Setlists of Summer", LineKind::Content, u8""},
        LineCase{"SourceCredit", u8"Fonte: Jornal da Praia", LineKind::Footer, u8""},
        LineCase{"SourceWordOpensATitle", u8"Source of Light", LineKind::Content, u8""},
        LineCase{"ShareCounter", u8"0 Shares", LineKind::Footer, u8""},
        LineCase{"UpdatedWithADate", u8"Last updated: Tuesday 3 March 2021", LineKind::Footer, u8""},
        LineCase{"UpdatedInItalian", u8"Ultimo aggiornamento 3 maggio 2019", LineKind::Footer, u8""},
        LineCase{"UpdatedInPortuguese", u8"Última atualização: 12/05/2022", LineKind::Footer, u8""},
        LineCase{"UpdatedInJapanese", u8"最終更新：2021年3月4日", LineKind::Footer, u8""},
        LineCase{"SponsorLine", u8"Sponsored by Kettle & Pine Audio", LineKind::Footer, u8""},
        LineCase{"SponsorLinkJapanese", u8"スポンサーリンク", LineKind::Footer, u8""},
        LineCase{"UpdatedInFrench", u8"Mis à jour le 4 mai 2021", LineKind::Footer, u8""},
        LineCase{"ChapterOfIntroductions", u8"12:40 Band introductions", LineKind::Talk, u8"Band introductions"},
        LineCase{"ChapterOfCrowdAndIntro", u8"0:00 Crowd / intro", LineKind::Talk, u8"Crowd / intro"},
        LineCase{"ChapterOfTuning", u8"16:15 Tuning", LineKind::Talk, u8"Tuning"},
        LineCase{"TalkWithACircledNumber", u8"MC②", LineKind::Talk, u8""},
        LineCase{"WalkOnMusicNamed", u8"SE.夜の入口", LineKind::Talk, u8""},
        LineCase{"Intermission", u8"幕間", LineKind::Talk, u8""},
        LineCase{"TalkWithANote", u8"- MC (ツアーの思い出)", LineKind::Talk, u8"MC (ツアーの思い出)"},
        // Alone, "Intro" is a song's title; only a video's edge makes it the film's.
        LineCase{"IntroAloneIsATitle", u8"16:20 Intro", LineKind::Content, u8"Intro"},
        LineCase{"IntroWithASongIsATitle", u8"0:00 Intro / Night Ferry", LineKind::Content, u8"Intro / Night Ferry"}),
    [](const ::testing::TestParamInfo<LineCase>& row) { return std::string(row.param.name); });

// A credit cut after its word waits for its name on the next line.
TEST(PastedLineForm, CreditCutAfterItsWordAwaitsItsName) {
    for (std::u8string_view line : {u8"- 作詞:", u8"春日徹 / 作曲:", u8"- 作詞・作曲：", u8"(作曲:"}) {
        EXPECT_TRUE(ReadPastedLine(Utf8(line), ".").AwaitsName) << Utf8(line);
    }
    for (std::u8string_view line : {u8"- 作詞: 春日徹", u8"恋の歌:", u8"Songs, in order:"}) {
        EXPECT_FALSE(ReadPastedLine(Utf8(line), ".").AwaitsName) << Utf8(line);
    }
}

}  // namespace
}  // namespace velkaro::paste
