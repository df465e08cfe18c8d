#include "paste/track_list_tidy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/converter.h"
#include "text/codec.h"

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

SjisString Cp932(std::string_view text) {
    return EncodeUtf8(text).Text;
}

using paste::TidyPaste;

struct Track {
    std::string Title;
    std::string Artist;
    bool operator==(const Track&) const = default;
};

void PrintTo(const Track& track, std::ostream* out) {
    *out << "{" << track.Title << " | " << track.Artist << "}";
}

// The tracks ConvertTrackList makes of a list, in UTF-8, each under the
// number its line gives it; a skipped number shows as an empty track.
std::vector<Track> Converted(const paste::TidiedPaste& tidied, CdTextLanguage language) {
    ConversionOptions options;
    options.Language = language;
    options.TitleQuotation = Cp932(tidied.TitleQuotation);
    options.ArtistQuotation = Cp932(tidied.ArtistQuotation);
    const std::vector<SjisString> lines = ConvertTrackList(options, Cp932(tidied.List)).Lines;
    std::vector<Track> tracks;
    for (std::size_t i = 3; i + 1 < lines.size(); i += 2) {
        const std::size_t number = std::stoul(lines[i].substr(0, lines[i].find('M')));
        tracks.resize(std::max(tracks.size(), number));
        tracks[number - 1] = {DecodeToUtf8(lines[i].substr(lines[i].find('=') + 1)),
                              DecodeToUtf8(lines[i + 1].substr(lines[i + 1].find('=') + 1))};
    }
    return tracks;
}

std::vector<Track> Expected(std::initializer_list<std::pair<std::u8string_view, std::u8string_view>> tracks) {
    std::vector<Track> expected;
    for (const auto& [title, artist] : tracks) expected.push_back({Utf8(title), Utf8(artist)});
    return expected;
}

struct PasteCase {
    const char* name;
    // As a browser or a player copies it; LF becomes CR LF as in the input box.
    std::u8string_view paste;
    std::vector<Track> tracks;
};

void PrintTo(const PasteCase& row, std::ostream* out) {
    *out << row.name;
}

class PastedPage : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastedPage, GivesThePagesTracksAfterConvert) {
    const PasteCase& row = GetParam();
    const paste::TidiedPaste tidied = TidyPaste(Utf8(row.paste), ".", "/");
    SCOPED_TRACE("tidied list:\n" + tidied.List + "\nseparators: " + tidied.TitleQuotation + " " +
                 tidied.ArtistQuotation);
    EXPECT_EQ(Converted(tidied, CdTextLanguage::Japanese), row.tracks);
    // The second tidy finds the list already in form.
    const paste::TidiedPaste again = TidyPaste(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation);
    EXPECT_EQ(again.List, tidied.List);
    EXPECT_EQ(again.TitleQuotation, tidied.TitleQuotation);
    EXPECT_EQ(again.ArtistQuotation, tidied.ArtistQuotation);
}

// Pastes as each kind of page gives them, English and Japanese.
INSTANTIATE_TEST_SUITE_P(
    Pages, PastedPage,
    ::testing::Values(
        PasteCase{"EncyclopediaTable",
                  u8"Track listing\n"
                  u8"No.\tTitle\tWriter(s)\tLength\n"
                  u8"1.\t\"Bright Lights\"\tJohn Smith\t3:45\n"
                  u8"2.\t\"24/7\" (featuring Jane Doe)\tJohn Smith, Jane Doe\t4:12\n"
                  u8"3.\t\"Mr. Blue\"\tSmith\t5:01\n"
                  u8"Total length:\t12:58\n",
                  Expected({{u8"Bright Lights", u8""}, {u8"24/7 (featuring Jane Doe)", u8""}, {u8"Mr. Blue", u8""}})},
        PasteCase{"EncyclopediaCompilationTable",
                  u8"Side one\n"
                  u8"No.\tTitle\tArtist\tProducer(s)\tLength\n"
                  u8"1.\t\"Summer Rain\"\tThe Lakes\tNova\t3:30\n"
                  u8"2.\t\"Night Drive (Live)\"\tNova\t\t4:00\n"
                  u8"Side two\n"
                  u8"No.\tTitle\tArtist\tProducer(s)\tLength\n"
                  u8"3.\t\"Outro\"\tAurora Hills\tNova\t2:10\n",
                  Expected({{u8"Summer Rain", u8"The Lakes"},
                            {u8"Night Drive (Live)", u8"Nova"},
                            {u8"Outro", u8"Aurora Hills"}})},
        PasteCase{"EncyclopediaTableJapanese",
                  u8"収録曲\n"
                  u8"#\tタイトル\t作詞\t作曲\t編曲\t時間\n"
                  u8"1.\t「夜明けのうた」\t山田太郎\t鈴木一郎\t佐藤次郎\t4:32\n"
                  u8"2.\t「1/2の月」\t山田太郎\t鈴木一郎\t\t5:01\n"
                  u8"3.\t「風の歌 -instrumental-」\t\t鈴木一郎\t佐藤次郎\t4:10\n"
                  u8"合計時間:\t\t\t\t\t13:43\n",
                  Expected({{u8"夜明けのうた", u8""}, {u8"1/2の月", u8""}, {u8"風の歌 -instrumental-", u8""}})},
        PasteCase{"RecordDatabaseVinylWithCredits",
                  u8"Tracklist\n"
                  u8"A1\t\tBright Lights\t3:45\n"
                  u8"Featuring – Jane Doe\n"
                  u8"Written-By – J. Smith\n"
                  u8"A2\t\tSummer Rain\t4:02\n"
                  u8"B1\t\tNight Drive\t5:10\n"
                  u8"Producer – Nova\n"
                  u8"B2\t\tOutro (Original Mix)\t6:00\n",
                  Expected({{u8"Bright Lights", u8""},
                            {u8"Summer Rain", u8""},
                            {u8"Night Drive", u8""},
                            {u8"Outro (Original Mix)", u8""}})},
        PasteCase{"RecordDatabaseCompilationOfTwoDiscs",
                  u8"Tracklist\n"
                  u8"Disc 1\n"
                  u8"1-01\tThe Lakes (2) –\tSummer Rain\t3:30\n"
                  u8"1-02\tNova* –\tNight Drive\t4:00\n"
                  u8"Written-By – Nova\n"
                  u8"1-03\t山田花子 –\t夜明けのうた\t4:32\n"
                  u8"Disc 2\n"
                  u8"2-01\tAurora Hills –\tMorning Light\t3:00\n",
                  Expected({{u8"Summer Rain", u8"The Lakes"},
                            {u8"Night Drive", u8"Nova"},
                            {u8"夜明けのうた", u8"山田花子"}})},
        PasteCase{"RecordDatabaseArtistDashTitleInOneCell",
                  u8"1\tAurora Hills – Morning Light\t4:20\n"
                  u8"2\tNova – Night Drive\t3:55\n"
                  u8"3\tThe Lakes – Summer Rain (Extended Mix)\t6:01\n",
                  Expected({{u8"Morning Light", u8"Aurora Hills"},
                            {u8"Night Drive", u8"Nova"},
                            {u8"Summer Rain (Extended Mix)", u8"The Lakes"}})},
        PasteCase{"WebPlayer",
                  u8"1\nBright Lights\nThe Lakes\n3:45\n"
                  u8"2\nSummer Rain\nE\nThe Lakes, Nova\n4:02\n"
                  u8"3\nNight Drive\nThe Lakes\n5:10\n"
                  u8"March 1, 2024\n",
                  Expected({{u8"Bright Lights", u8"The Lakes"},
                            {u8"Summer Rain", u8"The Lakes, Nova"},
                            {u8"Night Drive", u8"The Lakes"}})},
        // Titles that end as a sentence would are still titles.
        PasteCase{"WebPlayerTitlesWithExclamationMarks",
                  u8"1\nHelp!\nThe Lakes\n2:18\n2\nHey You!\nNova\n3:55\n3\nWhy Not?\nNova\n3:01\n",
                  Expected({{u8"Help!", u8"The Lakes"}, {u8"Hey You!", u8"Nova"}, {u8"Why Not?", u8"Nova"}})},
        PasteCase{"WebPlayerJapanese",
                  u8"1\n夜明けのうた\n山田花子\n4:32\n"
                  u8"2\n1/2の月\n山田花子\n5:01\n"
                  u8"3\n風の歌 (TV size)\n山田花子 feat. 鈴木一郎\n1:30\n",
                  Expected({{u8"夜明けのうた", u8"山田花子"},
                            {u8"1/2の月", u8"山田花子"},
                            {u8"風の歌 (TV size)", u8"山田花子 feat. 鈴木一郎"}})},
        PasteCase{"WebPlayerRowsCutAfterTheTitle",
                  u8"#\tTitle\tArtist\tAlbum\tDuration\n"
                  u8"1\tMorning Light\nAurora Hills\tDawn\t3:41\n"
                  u8"2\tNight Drive\nNova\tDawn\t4:05\n",
                  Expected({{u8"Morning Light", u8"Aurora Hills"}, {u8"Night Drive", u8"Nova"}})},
        PasteCase{
            "EncyclopediaListWithDashedTimes",
            u8"1. \"Bright Lights\" – 3:45\n"
            u8"2. \"Summer Rain\" – 4:02\n"
            u8"3. \"Night Drive\" (featuring Nova) – 5:10\n",
            Expected({{u8"Bright Lights", u8""}, {u8"Summer Rain", u8""}, {u8"Night Drive (featuring Nova)", u8""}})},
        PasteCase{"WebPlayerWithoutNumbers",
                  u8"Song\tArtist\tTime\n"
                  u8"Morning Light\nAurora Hills\n3:40\n"
                  u8"Night Drive\nNova\n4:00\n",
                  Expected({{u8"Morning Light", u8"Aurora Hills"}, {u8"Night Drive", u8"Nova"}})},
        PasteCase{"VideoDescription",
                  u8"Tracklist:\n"
                  u8"0:00 Morning Light - Aurora Hills\n"
                  u8"3:45 Night Drive - Nova\n"
                  u8"8:10 Summer Rain (Live) - The Lakes\n"
                  u8"12:31 Outro - Aurora Hills\n"
                  u8"\n"
                  u8"Thanks for watching! Subscribe for more mixes.\n"
                  u8"https://example.com/mix\n",
                  Expected({{u8"Morning Light", u8"Aurora Hills"},
                            {u8"Night Drive", u8"Nova"},
                            {u8"Summer Rain (Live)", u8"The Lakes"},
                            {u8"Outro", u8"Aurora Hills"}})},
        PasteCase{"VideoDescriptionArtistFirst",
                  u8"00:00 Nova - Night Drive\n"
                  u8"04:10 Nova - Summer Rain\n"
                  u8"08:20 Nova feat. Aurora Hills - Morning Light\n",
                  Expected({{u8"Night Drive", u8"Nova"},
                            {u8"Summer Rain", u8"Nova"},
                            {u8"Morning Light", u8"Nova feat. Aurora Hills"}})},
        PasteCase{
            "VideoDescriptionJapanese",
            u8"【セットリスト】\n"
            u8"0:00 夜明けのうた / 山田花子\n"
            u8"4:32 1/2の月 / 山田花子\n"
            u8"12:31 風の歌 / 鈴木一郎\n"
            u8"チャンネル登録よろしくお願いします！\n",
            Expected({{u8"夜明けのうた", u8"山田花子"}, {u8"1/2の月", u8"山田花子"}, {u8"風の歌", u8"鈴木一郎"}})},
        PasteCase{
            "LabelSiteWithCreditsAndDiscs",
            u8"【収録曲】\n"
            u8"Disc 1\n"
            u8"M-1 夜明けのうた\n"
            u8"作詞：山田太郎／作曲：鈴木一郎\n"
            u8"M-2 1/2の月 (TV size)\n"
            u8"作詞・作曲：鈴木一郎\n"
            u8"M-3 風の歌 -instrumental-\n"
            u8"Disc 2\n"
            u8"M-1 夜明けのうた (Live)\n"
            u8"全4曲\n",
            Expected({{u8"夜明けのうた", u8""}, {u8"1/2の月 (TV size)", u8""}, {u8"風の歌 -instrumental-", u8""}})},
        PasteCase{"BlogAroundAList",
                  u8"こんにちは！今日は新しいアルバムの紹介です。\n"
                  u8"発売日は3月1日です。\n"
                  u8"【収録曲】\n"
                  u8"１．夜明けのうた\n"
                  u8"２．1/2の月\n"
                  u8"３．Summer Breeze ~夏の終わりに~\n"
                  u8"４．Mr. Blue\n"
                  u8"発売が楽しみですね♪\n",
                  Expected({{u8"夜明けのうた", u8""},
                            {u8"1/2の月", u8""},
                            {u8"Summer Breeze ~夏の終わりに~", u8""},
                            {u8"Mr. Blue", u8""}})},
        PasteCase{"ShopWithDiscHeadings",
                  u8"ディスク: 1\n"
                  u8"Tr.01\t夜明けのうた\t4:32\n"
                  u8"Tr.02\t風の歌\t5:01\n"
                  u8"ディスク: 2\n"
                  u8"Tr.01\t夜明けのうた (Instrumental)\t4:32\n",
                  Expected({{u8"夜明けのうた", u8""}, {u8"風の歌", u8""}})},
        PasteCase{
            "ShopWithPerformers",
            u8"01. Morning Light / Aurora Hills\n"
            u8"02. 24/7 / Nova\n"
            u8"03. 夜明けのうた / 山田花子 (4:32)\n",
            Expected({{u8"Morning Light", u8"Aurora Hills"}, {u8"24/7", u8"Nova"}, {u8"夜明けのうた", u8"山田花子"}})},
        PasteCase{"ShopWithCircledNumbersAndMinutes",
                  u8"①夜明けのうた　4分32秒\n"
                  u8"②1/2の月　5分01秒\n"
                  u8"③風の歌　4分10秒\n",
                  Expected({{u8"夜明けのうた", u8""}, {u8"1/2の月", u8""}, {u8"風の歌", u8""}})},
        PasteCase{"PlaylistExport",
                  u8"#EXTM3U\n"
                  u8"#EXTINF:221,Aurora Hills - Morning Light\n"
                  u8"/music/Aurora Hills/Dawn/01 - Aurora Hills - Morning Light.mp3\n"
                  u8"#EXTINF:245,Nova - Night Drive (Radio Edit)\n"
                  u8"/music/Nova/Dawn/02 - Nova - Night Drive.mp3\n",
                  Expected({{u8"Morning Light", u8"Aurora Hills"}, {u8"Night Drive (Radio Edit)", u8"Nova"}})},
        PasteCase{"PlaylistFileNamesJapanese",
                  u8"01 - 山田花子 - 夜明けのうた.flac\n"
                  u8"02 - 鈴木一郎 - 風の歌.flac\n",
                  Expected({{u8"夜明けのうた", u8"山田花子"}, {u8"風の歌", u8"鈴木一郎"}})},
        PasteCase{"PlayerTableExport",
                  u8"Name\tArtist\tComposer\tAlbum\tTime\n"
                  u8"Morning Light\tAurora Hills\tA. Hill\tDawn\t3:41\n"
                  u8"Night Drive\tNova\t\tDawn\t4:05\n",
                  Expected({{u8"Morning Light", u8"Aurora Hills"}, {u8"Night Drive", u8"Nova"}})},
        // Cells between bars, as forum posts and markdown render a table.
        PasteCase{"TableDrawnWithBars",
                  u8"| No. | Title | Writer(s) | Length |\n"
                  u8"|---|---|---|---|\n"
                  u8"| 1. | \"Morning Light\" | A. Hill | 3:41 |\n"
                  u8"| 2. | \"Night Drive\" | N. Ova, A. Hill | 4:05 |\n",
                  Expected({{u8"Morning Light", u8""}, {u8"Night Drive", u8""}})},
        // Quotes code page 932 lacks are quotes; writers run on after them go.
        PasteCase{"GuillemetsAndLowQuotesWithWritersRunOn",
                  u8"1. «Matin clair» Jean Dupont, Marie Roux 3:12\n"
                  u8"2. „Nachtzug“ (Live) Lena Haag 5:31\n",
                  Expected({{u8"Matin clair", u8""}, {u8"Nachtzug (Live)", u8""}})},
        PasteCase{"WritersInBracketsAfterTheTitle",
                  u8"Tracklist and credits:\n"
                  u8"- “Morning Light” (Aurora Hill, Sam Lee)\n"
                  u8"- “Night Drive” (Nova Reyes, Sam Lee, Kit Ono)\n"
                  u8"- “Summer Rain (Remix)” (Sam Lee)\n",
                  Expected({{u8"Morning Light", u8""}, {u8"Night Drive", u8""}, {u8"Summer Rain (Remix)", u8""}})},
        // A bulleted list: the lead-in is no track.
        PasteCase{"BulletsUnderALeadIn",
                  u8"Here is what we played on Sunday:\n"
                  u8"• Morning Light\n• Night Drive\n• Summer Rain\n",
                  Expected({{u8"Morning Light", u8""}, {u8"Night Drive", u8""}, {u8"Summer Rain", u8""}})},
        PasteCase{"WholeListOnOneLine",
                  u8"Tracklist: 1. Morning Light 2. Night Drive 3. 22 Steps 4. Summer Rain (Reprise)\n",
                  Expected({{u8"Morning Light", u8""},
                            {u8"Night Drive", u8""},
                            {u8"22 Steps", u8""},
                            {u8"Summer Rain (Reprise)", u8""}})},
        PasteCase{"SetlistOnOneLineWithSlashes", u8"Morning Light / Night Drive / Summer Rain / Outro / Coda\n",
                  Expected({{u8"Morning Light", u8""},
                            {u8"Night Drive", u8""},
                            {u8"Summer Rain", u8""},
                            {u8"Outro", u8""},
                            {u8"Coda", u8""}})},
        PasteCase{"ListPunctuationAndUnclosedQuotes",
                  u8"1. \"Morning Light;\n2. \"Night Drive\";\n3. \"Summer Rain\".\n",
                  Expected({{u8"Morning Light", u8""}, {u8"Night Drive", u8""}, {u8"Summer Rain", u8""}})},
        PasteCase{"TimestampThenTrackNumber", u8"0:00 01. Overture\n3:12 02. Harbour\n7:40 03. 1:00 AM\n",
                  Expected({{u8"Overture", u8""}, {u8"Harbour", u8""}, {u8"1:00 AM", u8""}})},
        PasteCase{"DjListWithLabels",
                  u8"01. Sela Voss - Undercurrent [Tidal Records]\n"
                  u8"02. Marek Ilo - Night Ferry (Original Mix) [Boatyard]\n",
                  Expected({{u8"Undercurrent", u8"Sela Voss"}, {u8"Night Ferry (Original Mix)", u8"Marek Ilo"}})},
        PasteCase{"ShopRowsWithButtonsAndPrices",
                  u8"1. Harbour Lights\t3:41\tbuy track\t$0.99\n2. Quiet Engine\t4:05\tbuy track\t$0.99\n",
                  Expected({{u8"Harbour Lights", u8""}, {u8"Quiet Engine", u8""}})},
        PasteCase{"SingerGivenAsVo", u8"1. ひまわり(Vo.春野ユイ)\n2. 青い夜　Vo.星川レン\n",
                  Expected({{u8"ひまわり", u8"春野ユイ"}, {u8"青い夜", u8"星川レン"}})},
        PasteCase{
            "IdeographicSpaceBetweenTitleAndSinger",
            u8"1. 星のかけら　森ミオ\n2. 青い鳥　森ミオ\n3. 夜明け前　森ミオ＆灰原ジン\n",
            Expected({{u8"星のかけら", u8"森ミオ"}, {u8"青い鳥", u8"森ミオ"}, {u8"夜明け前", u8"森ミオ＆灰原ジン"}})},
        // With nothing to tell by, a dash reads "Artist - Title" ...
        PasteCase{"DashWithoutEvidenceIsArtistFirst", u8"0:00 Sela Voss - Undercurrent\n4:10 Marek Ilo - Night Ferry\n",
                  Expected({{u8"Undercurrent", u8"Sela Voss"}, {u8"Night Ferry", u8"Marek Ilo"}})},
        // ... and a name that comes back on one side is the performer.
        PasteCase{"RepeatedNameMarksThePerformer",
                  u8"0:00 Undercurrent - Sela Voss\n4:10 Night Ferry - Sela Voss\n8:02 Lowlight - Kid Amber\n",
                  Expected({{u8"Undercurrent", u8"Sela Voss"},
                            {u8"Night Ferry", u8"Sela Voss"},
                            {u8"Lowlight", u8"Kid Amber"}})},
        // A radio playlist: the talk between the songs is no track.
        PasteCase{"RadioPlaylistWithTalk",
                  u8"Playlist – Sunday Show\n"
                  u8"19:00\tNews and weather\n"
                  u8"19:04\tAmy Lark – Paper Boats\n"
                  u8"19:08\tThe Oaken Few – Long Way Home\n"
                  u8"19:13\tPresenter talk\n"
                  u8"19:15\tJuno Reyes – Marigold\n",
                  Expected({{u8"Paper Boats", u8"Amy Lark"},
                            {u8"Long Way Home", u8"The Oaken Few"},
                            {u8"Marigold", u8"Juno Reyes"}})},
        // "Song 1:" is a number mark; "Song 2" with no sign after it is a title.
        PasteCase{"SongWordNumbers",
                  u8"Free download below!\nSong 1: Harbour Lights\nSong 2: Song 2\nSong 3: Tin Roof Blues...\n",
                  Expected({{u8"Harbour Lights", u8""}, {u8"Song 2", u8""}, {u8"Tin Roof Blues...", u8""}})},
        PasteCase{"SongWordWithoutSignIsATitle", u8"1. Song 2\n2. Chanson 4\n3. Lied 9\n",
                  Expected({{u8"Song 2", u8""}, {u8"Chanson 4", u8""}, {u8"Lied 9", u8""}})},
        // A radio diary numbers its lines "1/." with talk between them.
        PasteCase{"SlashStopNumbersBetweenTalk",
                  u8"Last night on the show I started with\n\n"
                  u8"1/. Opening Theme; Part One\n\n"
                  u8"2/. Mara Quill – Fieldfare\n\n"
                  u8"Then a word about bridges, so\n\n"
                  u8"3/. The Tollkeepers – Over The Water\n",
                  Expected({{u8"Opening Theme; Part One", u8""},
                            {u8"Fieldfare", u8"Mara Quill"},
                            {u8"Over The Water", u8"The Tollkeepers"}})},
        // A description after the dash is the page's remark, not a performer.
        PasteCase{"RemarkAfterTheDash",
                  u8"New album out in May!\n"
                  u8"1) Low Tide – a short piano piece that opens the record\n"
                  u8"2) RUN! Run! – upbeat pop song about leaving town for good\n"
                  u8"3) Paper (not) Moon – the ballad, sung over a string quartet\n",
                  Expected({{u8"Low Tide", u8""}, {u8"RUN! Run!", u8""}, {u8"Paper (not) Moon", u8""}})},
        // Bare numbers among the talk of a radio diary: a line without a dash stays a track.
        PasteCase{"BareNumbersAmongTalk",
                  u8"The music, in the order played;\n\n"
                  u8"1 Tam Ollery – Night Bus\n\n"
                  u8"I talked about trains and played\n\n"
                  u8"2 The Holloways Last Train Home\n\n"
                  u8"3 Bette Marsh – Sidings\n\n"
                  u8"Then the weather, and\n\n"
                  u8"4 Kip Dorran – Rain Again\n",
                  Expected({{u8"Night Bus", u8"Tam Ollery"},
                            {u8"The Holloways Last Train Home", u8""},
                            {u8"Sidings", u8"Bette Marsh"},
                            {u8"Rain Again", u8"Kip Dorran"}})},
        // Bar cells with no header: a start time that rises makes "time | artist | title" a mix.
        PasteCase{"BarCellsStartTimeArtistTitle",
                  u8"Sorry, the table came out rough.\n"
                  u8"1 | 0:03 | Nell Farrow | Copper Sky |\n"
                  u8"2 | 4:11 | Dunmore Lane | Held Over |\n"
                  u8"3 | 8:40 | Ivo Laszlo | Slow Fade |\n",
                  Expected({{u8"Copper Sky", u8"Nell Farrow"},
                            {u8"Held Over", u8"Dunmore Lane"},
                            {u8"Slow Fade", u8"Ivo Laszlo"}})},
        // Lengths after the text do not rise as start times do: title first.
        PasteCase{"BarCellsTitleArtistLength",
                  u8"| 1 | Copper Sky | Nell Farrow | 4:08 |\n"
                  u8"| 2 | Held Over | Dunmore Lane | 3:29 |\n"
                  u8"| 3 | Slow Fade | Ivo Laszlo | 5:02 |\n",
                  Expected({{u8"Copper Sky", u8"Nell Farrow"},
                            {u8"Held Over", u8"Dunmore Lane"},
                            {u8"Slow Fade", u8"Ivo Laszlo"}})},
        // A setlist's remark after the slash goes; a lower-case name with its record's note is a name.
        PasteCase{"SlashRemarksAndLowerCaseNames",
                  u8"1. Brass Lantern / opened with a long story about the old van\n"
                  u8"2. Quiet Hours / Nell Farrow\n"
                  u8"3. Glass Harbour / the pillows from \"Blue Sky Garden\"\n"
                  u8"4. Undertow / Nell Farrow\n",
                  Expected({{u8"Brass Lantern", u8""},
                            {u8"Quiet Hours", u8"Nell Farrow"},
                            {u8"Glass Harbour", u8"the pillows"},
                            {u8"Undertow", u8"Nell Farrow"}})},
        // One line of a blog's "Artist, “Title”" playlist lost its comma.
        PasteCase{"ArtistCommaQuotedTitleOneWithoutComma",
                  u8"My playlist from last Sunday:\n\n"
                  u8"Hollow Pines, “Cold Front”\n"
                  u8"The Vantage “Still Here (Long Road)”\n"
                  u8"Mira Sol, “Kite Weather”\n"
                  u8"Hollow Pines, “Ember”\n",
                  Expected({{u8"Cold Front", u8"Hollow Pines"},
                            {u8"Still Here (Long Road)", u8"The Vantage"},
                            {u8"Kite Weather", u8"Mira Sol"},
                            {u8"Ember", u8"Hollow Pines"}})},
        // A long title in title case ending in "!" is a song; the talk is a sentence.
        PasteCase{"TitleCaseExclamationInASetlist",
                  u8"Setlist:\n\n"
                  u8"Harbour Lights\n"
                  u8"Waiting for the Return of Captain Moon!\n"
                  u8"we were so glad the rain held off for the second half.\n"
                  u8"Slow River\n",
                  Expected({{u8"Harbour Lights", u8""},
                            {u8"Waiting for the Return of Captain Moon!", u8""},
                            {u8"Slow River", u8""}})},
        // A radio show's hours head its parts, each with a name of its own.
        PasteCase{"RadioHoursWithNamesAfterADash",
                  u8"Show #12\n\n"
                  u8"Paper Boats—Amy Lark\n"
                  u8"Long Way Home—The Oaken Few\n\n"
                  u8"Hour 2—Songs About Rain\n\n"
                  u8"Marigold—Juno Reyes\n"
                  u8"Hour 3: Requests\n"
                  u8"Undertow—Nell Farrow\n",
                  Expected({{u8"Paper Boats", u8"Amy Lark"},
                            {u8"Long Way Home", u8"The Oaken Few"},
                            {u8"Marigold", u8"Juno Reyes"},
                            {u8"Undertow", u8"Nell Farrow"}})},
        // Every title credits its producers; a credit of one person goes like those of two.
        PasteCase{"ProducerColumnInBrackets",
                  u8"The tracklisting, with production credits:\n\n"
                  u8"1. Slow River (Ada Penn & Joss Marr)\n"
                  u8"2. Glasswork* (Ada Penn)\n"
                  u8"3. Undertow (Remix) (Kit Amsel)\n"
                  u8"4. Harbour Lights (Joss Marr)\n",
                  Expected({{u8"Slow River", u8""},
                            {u8"Glasswork", u8""},
                            {u8"Undertow (Remix)", u8""},
                            {u8"Harbour Lights", u8""}})},
        // Without a credit of several, a name in brackets stays in the title.
        PasteCase{"NameInBracketsWithoutCreditColumn", u8"1. Letter (Anna)\n2. Glasswork\n3. Song for (Mara)\n",
                  Expected({{u8"Letter (Anna)", u8""}, {u8"Glasswork", u8""}, {u8"Song for (Mara)", u8""}})},
        // "(Vocal:Name)" marks the singer as "(Vo.Name)" does.
        PasteCase{"VocalColonInBrackets",
                  u8"01. Glass Harbour (Vocal:Ren Aoki)\n02. two(Vocal:Mio Sato)\n03. Vocal Hero\n",
                  Expected({{u8"Glass Harbour", u8"Ren Aoki"}, {u8"two", u8"Mio Sato"}, {u8"Vocal Hero", u8""}})},
        // Credits run on after the singer of a "Title/Singer" line.
        PasteCase{"CreditsAfterTheSinger",
                  u8"1. 夜明けのうた/森ミオ 作詞:山田太郎/作・編曲:鈴木一郎\n"
                  u8"2. CHANCE!/灰原ジン 作詞・作曲:灰原ジン\n"
                  u8"3. 青い鳥/森ミオ 日本語詞:佐藤花子/\n",
                  Expected({{u8"夜明けのうた", u8"森ミオ"}, {u8"CHANCE!", u8"灰原ジン"}, {u8"青い鳥", u8"森ミオ"}})},
        // A page that ends every item with a stop: the stop is the list's, the dots of "..." the title's.
        PasteCase{"EveryItemEndsInAStop", u8"1. Noche de luna.\n2. El ultimo tren.\n3. Si vuelves...\n4. Manana.\n",
                  Expected({{u8"Noche de luna", u8""},
                            {u8"El ultimo tren", u8""},
                            {u8"Si vuelves...", u8""},
                            {u8"Manana", u8""}})},
        PasteCase{"OneTitleWithAStopKeepsIt", u8"1. Noche de luna\n2. Mr. Blue St.\n3. Manana\n",
                  Expected({{u8"Noche de luna", u8""}, {u8"Mr. Blue St.", u8""}, {u8"Manana", u8""}})},
        // 「歌:」 after a blank marks the singers.
        PasteCase{"SingerMarkAfterTheTitle",
                  u8"1. GO GO LIGHTS!!(FULL VERSION) 歌:森ミオ灰原ジン\n2. 恋の歌:二番 歌:森ミオ\n",
                  Expected({{u8"GO GO LIGHTS!!(FULL VERSION)", u8"森ミオ灰原ジン"}, {u8"恋の歌:二番", u8"森ミオ"}})},
        // A singer's mark at the very end, and one in full-width letters, longer than the mark's bytes.
        PasteCase{"SingerMarkAtTheEndAndFullWidth", u8"1. 夜明け 歌:\n2. 青い鳥 ｖｏ．森ミオ\n",
                  Expected({{u8"夜明け 歌", u8""}, {u8"青い鳥", u8"森ミオ"}})},
        // The lead-in ran straight into the first track.
        PasteCase{"LeadInGluedToTheFirstTrack",
                  u8"It took a while, but here is the tracklist:01. Oda Venn – Slow River [Northlight]\n"
                  u8"02. Kestrel Aye – ? [Hum]\n"
                  u8"03. Oda Venn & Pim Lo – Glasswork [Northlight]\n",
                  Expected({{u8"Slow River", u8"Oda Venn"},
                            {u8"?", u8"Kestrel Aye"},
                            {u8"Glasswork", u8"Oda Venn & Pim Lo"}})},
        // Performers on the line under each title, one in lower case: no title goes on there.
        PasteCase{
            "PerformerLinesOneInLowerCase",
            u8"1. Hybrid Lantern\nthe pillars\n2. Robin Song\nSpitfire\n3. Wings\nAqua Lane\n4. Hello\nMira Sol\n",
            Expected({{u8"Hybrid Lantern", u8"the pillars"},
                      {u8"Robin Song", u8"Spitfire"},
                      {u8"Wings", u8"Aqua Lane"},
                      {u8"Hello", u8"Mira Sol"}})},
        // Wrapped items beside a time and a credit under them; a remark after a whole question stays apart.
        PasteCase{"WrappedItemsBesideTimesAndCredits",
                  u8"1. Somewhere past the\nharbour lights\n3:12\n2. Paper\nmoon\n3. Are you still there?\n"
                  u8"that was the single\n4. The long way\nhome\nWritten-By – Ada Moss\n",
                  Expected({{u8"Somewhere past the harbour lights", u8""},
                            {u8"Paper moon", u8""},
                            {u8"Are you still there?", u8""},
                            {u8"The long way home", u8""}})},
        // An encyclopedia's table copied as spaces: the column after the title lists its writers.
        PasteCase{"WritersColumnCopiedAsSpaces",
                  u8"No. TitleWriter(s) Length\n1. \"Bright Lights\"  Ada Moss, Lio Hart 3:45\n"
                  u8"2. \"Paper Boats\"  Ada Moss, Ivo Laszlo, Lio Hart 4:12\n3. \"Undertow\"  Ivo Laszlo 3:30\n",
                  Expected({{u8"Bright Lights", u8""}, {u8"Paper Boats", u8""}, {u8"Undertow", u8""}})},
        // A comma on every line, but no side in capitals, met again or noted: the titles' own commas.
        PasteCase{"TitlesWithCommasOfTheirOwn",
                  u8"1. Yes, I Will\n2. Hello, Goodbye\n3. Wait, Then Run\n4. Slow, Slower\n",
                  Expected({{u8"Yes, I Will", u8""},
                            {u8"Hello, Goodbye", u8""},
                            {u8"Wait, Then Run", u8""},
                            {u8"Slow, Slower", u8""}})},
        // The list's dash parts a line that also holds a slash, here between two performers.
        PasteCase{"ListSignBeforeTheWindowsOwn",
                  u8"1. Sela Voss – Night Ferry\n2. Marek Ilo – Paper Boats\n3. Run Fast / The Vantage – Kite Weather\n"
                  u8"4. Sela Voss – Ember\n",
                  Expected({{u8"Night Ferry", u8"Sela Voss"},
                            {u8"Paper Boats", u8"Marek Ilo"},
                            {u8"Kite Weather", u8"Run Fast / The Vantage"},
                            {u8"Ember", u8"Sela Voss"}})},
        // Titles in sentence case stand before the dash, names each word capitalised after it.
        PasteCase{"SentenceCaseTitlesBeforeTheDash",
                  u8"1. I would give everything – Ada Moss\n2. Somewhere past the harbour – Ivo Laszlo\n"
                  u8"3. Night Ferry – Sela Voss\n",
                  Expected({{u8"I would give everything", u8"Ada Moss"},
                            {u8"Somewhere past the harbour", u8"Ivo Laszlo"},
                            {u8"Night Ferry", u8"Sela Voss"}})},
        // A version note after the performer goes to the title; a guest stays with the performer.
        PasteCase{"VersionNoteAfterThePerformer",
                  u8"Tonight's playlist.\n- Night Ferry / Sela Voss (Remixed by Ivo Laszlo) from “Harbour”\n"
                  u8"- Paper Boats / Marek Ilo (feat. June Hart)\n- Ember / 森ミオ (Live)\n",
                  Expected({{u8"Night Ferry (Remixed by Ivo Laszlo)", u8"Sela Voss"},
                            {u8"Paper Boats", u8"Marek Ilo (feat. June Hart)"},
                            {u8"Ember (Live)", u8"森ミオ"}})},
        // After a title in Japanese quotes the list names the singer; credits,
        // version notes and English writers after a quote name nobody.
        PasteCase{"JapaneseQuotedTitleThenSinger",
                  u8"1.『春の雪』山田花子\n2.「夏の影」 佐藤ゆり\n3.『秋の音』(歌:山田花子)\n",
                  Expected({{u8"春の雪", u8"山田花子"}, {u8"夏の影", u8"佐藤ゆり"}, {u8"秋の音", u8"山田花子"}})},
        // A bracketed name that never comes back glosses the title; its line is a track all the same.
        PasteCase{"JapaneseQuotedTitlesWithAGloss",
                  u8"「夜明けの街」山田花子\n「星の海」佐藤一郎\n「風のうた」(Kaze no Uta)\n「遠い汽笛」山田花子\n",
                  Expected({{u8"夜明けの街", u8"山田花子"},
                            {u8"星の海", u8"佐藤一郎"},
                            {u8"風のうた", u8""},
                            {u8"遠い汽笛", u8"山田花子"}})},
        // An encyclopedia's table copied with blanks: the writers' cells after the quote.
        PasteCase{"JapaneseQuotedTitleThenWriterCells",
                  u8"収録曲\n# タイトル 作詞 作曲 編曲 時間\n1. 「春を待つ窓」 朝倉ミナ 朝倉ミナ 高峰透 4:18\n"
                  u8"2. 「ガラスの街」 朝倉ミナ 森田遼 高峰透 3:56\n3. 「サイレン」 朝倉ミナ 森田遼 森田遼 3:29\n",
                  Expected({{u8"春を待つ窓", u8""}, {u8"ガラスの街", u8""}, {u8"サイレン", u8""}})},
        PasteCase{
            "JapaneseQuotedTitleThenDatesAndFootnotes",
            u8"1.「春の雪」2001年3月7日\n2.「夏の影」2001年8月1日\n3.「秋の音」2002/10/2\n4.「冬の窓」※初回盤のみ\n",
            Expected({{u8"春の雪", u8""}, {u8"夏の影", u8""}, {u8"秋の音", u8""}, {u8"冬の窓", u8""}})},
        PasteCase{"JapaneseQuotedTitleThenCredits",
                  u8"1.「春の雪」 作詞:山田 作曲:鈴木\n2.「夏の影」 作詞:山田 作曲:佐藤\n3.「秋の音」\n",
                  Expected({{u8"春の雪", u8""}, {u8"夏の影", u8""}, {u8"秋の音", u8""}})},
        PasteCase{"JapaneseQuotedTitleThenVersionNotes",
                  u8"1. 「春の雪」(TV size)\n2. 「夏の影」\n3. 「秋の音」(instrumental)\n4. 「冬の窓」feat. 森ミオ\n",
                  Expected({{u8"春の雪 (TV size)", u8""},
                            {u8"夏の影", u8""},
                            {u8"秋の音 (instrumental)", u8""},
                            {u8"冬の窓 feat. 森ミオ", u8""}})},
        // A word run on to the closing quote is the title's own (「…」序曲);
        // where the song is heard (「…」主題歌) or a date is not.
        PasteCase{"JapaneseQuotedTitleGoesOnInAWord",
                  u8"No.\t曲名\t時間\n1\t「港の朝」序曲\t2:10\n2\t「星の海」主題歌\t3:05\n"
                  u8"3\t「風の道」2001年3月7日\t4:01\n",
                  Expected({{u8"「港の朝」序曲", u8""}, {u8"星の海", u8""}, {u8"風の道", u8""}})},
        // Where a song is heard is no performer; a sign before the quote decorates the line.
        PasteCase{"JapaneseQuotedTitleThenTieIns",
                  u8"1. 「星の海」(TVアニメ『海』オープニングテーマ)\n2. 「風の道」(映画「道」より)\n3. "
                  u8"「夜の港」(CMソング)\n",
                  Expected({{u8"星の海", u8""}, {u8"風の道", u8""}, {u8"夜の港", u8""}})},
        PasteCase{
            "JapaneseQuotedTitleAfterASign",
            u8"♪「夜明けの街」／山田花子\n♪「星の海」／Ed Woods\n♪「風のうた」／柚木多香子\n",
            Expected({{u8"夜明けの街", u8"山田花子"}, {u8"星の海", u8"Ed Woods"}, {u8"風のうた", u8"柚木多香子"}})},
        // A header names the singers' column in its own words; a column of the
        // page's own ("収録盤") leaves the header read.
        PasteCase{"HeaderWithTheSingersColumnAndOneOfItsOwn",
                  u8"| No. | 曲名 | 歌唱者 | 収録盤 | 時間 |\n| 1 | 灯台のうた | 森ミオ | 初回盤 | 4:02 |\n"
                  u8"| 2 | 海鳴り | 灰原ジン | 通常盤 | 3:48 |\n",
                  Expected({{u8"灯台のうた", u8"森ミオ"}, {u8"海鳴り", u8"灰原ジン"}})},
        PasteCase{"EnglishQuotedTitleThenWriters",
                  u8"1. \"Bright Lights\" John Smith, Jane Doe 3:45\n2. \"Summer Rain\" John Smith 4:02\n"
                  u8"3. \"Night Drive\" Jane Doe, Nova 5:10\n",
                  Expected({{u8"Bright Lights", u8""}, {u8"Summer Rain", u8""}, {u8"Night Drive", u8""}})},
        // A chart's places open its songs; one performer's name in brackets on
        // every line is that performer's own list, and keeps its brackets.
        PasteCase{
            "ChartOfOnePerformerKeepsItsBrackets",
            u8"1位 オレンジ(灰島レン)\n2位 フラミンゴ(灰島レン)\n3位 夜の港(灰島レン)\n",
            Expected({{u8"オレンジ(灰島レン)", u8""}, {u8"フラミンゴ(灰島レン)", u8""}, {u8"夜の港(灰島レン)", u8""}})},
        // A Japanese compilation brackets its singers after the titles; writers there are marked.
        PasteCase{"CompilationSingersInBracketsJa",
                  u8"収録曲\n1 夜空 (月島あかり)\n2 朝の駅 (Blue Harbor/森野ことり)\n3 海へ (灰島レン ほか)\n",
                  Expected({{u8"夜空", u8"月島あかり"},
                            {u8"朝の駅", u8"Blue Harbor/森野ことり"},
                            {u8"海へ", u8"灰島レン ほか"}})},
        // A singer with a guest is the performer; a guest named alone stays with the title.
        PasteCase{"CompilationSingerWithAGuestJa",
                  u8"1 夜空 (月島あかり feat. 森野ことり)\n2 朝の駅 (Blue Harbor)\n3 海へ (灰島レン)\n"
                  u8"4 帰り道 (feat. 森野ことり)\n5 灯台 (青野ひかり)\n",
                  Expected({{u8"夜空", u8"月島あかり feat. 森野ことり"},
                            {u8"朝の駅", u8"Blue Harbor"},
                            {u8"海へ", u8"灰島レン"},
                            {u8"帰り道 (feat. 森野ことり)", u8""},
                            {u8"灯台", u8"青野ひかり"}})},
        // Notes on the recording in brackets are the title's.
        PasteCase{"RecordingNotesInBracketsAreNoSingersJa",
                  u8"1 夜空 (カバー)\n2 朝の駅 (新録)\n3 海へ (リアレンジ)\n4 帰り道 (初CD化)\n",
                  Expected({{u8"夜空 (カバー)", u8""},
                            {u8"朝の駅 (新録)", u8""},
                            {u8"海へ (リアレンジ)", u8""},
                            {u8"帰り道 (初CD化)", u8""}})},
        PasteCase{"MarkedWritersInBracketsAreNoSingersJa",
                  u8"1. 夜空（作曲：月島あかり）\n2. 朝の駅（作曲：森野ことり）\n3. 海へ（作曲：灰島レン）\n",
                  Expected({{u8"夜空", u8""}, {u8"朝の駅", u8""}, {u8"海へ", u8""}})},
        // English glosses of Japanese titles, and an English page's writers, stay no performers.
        PasteCase{"EnglishGlossesOfJapaneseTitles",
                  u8"1. 夜空 (Night Sky)\n2. 海へ (To the Sea)\n3. 朝の駅 (Morning Station)\n",
                  Expected({{u8"夜空 (Night Sky)", u8""},
                            {u8"海へ (To the Sea)", u8""},
                            {u8"朝の駅 (Morning Station)", u8""}})},
        PasteCase{"EnglishWritersInBrackets",
                  u8"1. Alpha (Ann Lee, Tom Roy)\n2. Beta (Ann Lee)\n3. Gamma (Tom Roy, Mia Sole)\n",
                  Expected({{u8"Alpha", u8""}, {u8"Beta", u8""}, {u8"Gamma", u8""}})},
        // A few covers on a Japanese setlist carry their original artist after a bare slash.
        PasteCase{"SetlistCoversAfterBareSlashJa",
                  u8"01. 夜空\n02. 朝の駅/Blue Harbor\n03. 海へ\n04. 帰り道\n05. 灯台/森野ことり\n06. 星の歌\n",
                  Expected({{u8"夜空", u8""},
                            {u8"朝の駅", u8"Blue Harbor"},
                            {u8"海へ", u8""},
                            {u8"帰り道", u8""},
                            {u8"灯台", u8"森野ことり"},
                            {u8"星の歌", u8""}})},
        // Part headings inside a numbered list leave the tracks before the first one as they are.
        PasteCase{"PartHeadingsInsideANumberedListJa",
                  u8"ライブの曲目\n1. 夜空\n2. 朝の駅\n第2部\n3. 海へ\nアンコール\n4. 星の歌\n",
                  Expected({{u8"夜空", u8""}, {u8"朝の駅", u8""}, {u8"海へ", u8""}, {u8"星の歌", u8""}})},
        // A place glued to a word, or opening a sentence, is talk about the chart.
        PasteCase{
            "ChartSentencesAreTalk",
            u8"今年の総合ランキングを発表します。\n1位は2年連続で灰島レンの「オレンジ」となりました。\n"
            u8"1位 オレンジ / 灰島レン\n2位 ガーベラ / 森野ことり\n"
            u8"3位：森野ことりさんの「ガーベラ」は昨年の圏外から大きく順位を上げて見事に3位を獲得しました。\n"
            u8"3位 白夜 / Blue Harbor\n",
            Expected({{u8"オレンジ", u8"灰島レン"}, {u8"ガーベラ", u8"森野ことり"}, {u8"白夜", u8"Blue Harbor"}})},
        // Last words that never come back are the titles' own.
        PasteCase{"ChartTitlesWithBlanksStayWhole",
                  u8"1位 Tomorrow never ends\n2位 名もなき歌\n3位 innocent town\n4位 花 -Memento-\n",
                  Expected({{u8"Tomorrow never ends", u8""},
                            {u8"名もなき歌", u8""},
                            {u8"innocent town", u8""},
                            {u8"花 -Memento-", u8""}})},
        // A dash opening the line under a track is the list's sign where its lines hold one, else a bullet.
        // Names that repeat on the right make it the performers' side; "with"
        // joining two names there is no title's small word.
        PasteCase{"TitleDashArtistWithAJoinedName",
                  u8"Hour 1\nHarbour Lights - Mira Sol\nPaper Boats - Mira Sol\nCold Fire - Ivo Laszlo\n"
                  u8"Once We Get Started - Rumba with Kate Lorne\nNight Drive - Ivo Laszlo\n",
                  Expected({{u8"Harbour Lights", u8"Mira Sol"},
                            {u8"Paper Boats", u8"Mira Sol"},
                            {u8"Cold Fire", u8"Ivo Laszlo"},
                            {u8"Once We Get Started", u8"Rumba with Kate Lorne"},
                            {u8"Night Drive", u8"Ivo Laszlo"}})},
        PasteCase{"DashUnderATrackAsSignOrBullet",
                  u8"1. Somewhere past - Ada Moss\n2. The long way home\n- Ivo Laszlo\n3. Paper - Lio Hart\n",
                  Expected({{u8"Somewhere past", u8"Ada Moss"},
                            {u8"The long way home", u8"Ivo Laszlo"},
                            {u8"Paper", u8"Lio Hart"}})},
        // Two katakana titles beside names of as many words are a coincidence, not a list of titles given twice.
        PasteCase{"KatakanaTitlesBesideLatinNames",
                  u8"1. ラブ・ストーリー / Mira Sol\n2. ハロー / Ada Moss\n3. 夜明け / Ivo Laszlo\n4. サマー・デイズ / "
                  u8"June Hart\n",
                  Expected({{u8"ラブ・ストーリー", u8"Mira Sol"},
                            {u8"ハロー", u8"Ada Moss"},
                            {u8"夜明け", u8"Ivo Laszlo"},
                            {u8"サマー・デイズ", u8"June Hart"}})},
        PasteCase{"BulletNotesUnderTracks",
                  u8"1. Harbour Lights\n- 2nd single\n2. Paper Boats\n- b-side\n3. Cold Fire\n",
                  Expected({{u8"Harbour Lights", u8""}, {u8"Paper Boats", u8""}, {u8"Cold Fire", u8""}})},
        // A time glued to a title goes only where the list times its tracks;
        // the dash glued to the stop of "N.-" is the list's, also before a digit.
        // A copy that lost one line break between two numbered items; a
        // title holding the next number stays whole where the list goes on
        // with that number.
        PasteCase{"TwoNumberedItemsOnOneLine",
                  u8"Tracklist:\n\n01. \"Paper Wings\"\n\n02. \"Low Tide\"\n\n03. \"Glass Roads\" 04. \"Ember "
                  u8"Lines\"\n\n05. \"Night Ferry\"\n",
                  Expected({{u8"Paper Wings", u8""},
                            {u8"Low Tide", u8""},
                            {u8"Glass Roads", u8""},
                            {u8"Ember Lines", u8""},
                            {u8"Night Ferry", u8""}})},
        PasteCase{"ATitleHoldingTheNextNumberStaysWhole", u8"1. Take 2. Reprise\n2. Low Tide\n3. Night Ferry\n",
                  Expected({{u8"Take 2. Reprise", u8""}, {u8"Low Tide", u8""}, {u8"Night Ferry", u8""}})},
        PasteCase{"GluedTimeStaysInAListWithoutTimes", u8"1.-Psalm23:10\n2.-Cold Water\n3.-5 Grados\n",
                  Expected({{u8"Psalm23:10", u8""}, {u8"Cold Water", u8""}, {u8"5 Grados", u8""}})},
        // A dash glued to a word opens a radio entry; "-1" and "--" do not.
        PasteCase{"GluedDashBulletsNotBeforeDigitsOrDashes",
                  u8"-Ada Lind: Morning\n-Ola Berg: Night\n-Kim Sand: --Noon\n-1 Degree\n",
                  Expected({{u8"Morning", u8"Ada Lind"}, {u8"Night", u8"Ola Berg"}, {u8"--Noon", u8"Kim Sand"}})},
        // Names joined without blanks in one title's brackets are no column of credits.
        PasteCase{"OneJoinedGroupStays", u8"1. Smile (Tom,Ann)\n2. Blue\n3. Green (Mix)\n",
                  Expected({{u8"Smile (Tom,Ann)", u8""}, {u8"Blue", u8""}, {u8"Green (Mix)", u8""}})},
        // One line's " /Name" is the title's; a word and a colon go before a performer only.
        PasteCase{"OnePickerStaysAndTitlesKeepTheirColon",
                  u8"Ana Belt – Cold Spring /Jon\nOla Brenn – Interlude: Rain\nGuest: Tom Reed – Dawn\n",
                  Expected({{u8"Cold Spring /Jon", u8"Ana Belt"},
                            {u8"Interlude: Rain", u8"Ola Brenn"},
                            {u8"Dawn", u8"Tom Reed"}})},
        // A guest note stays in its title; "Prodigy" is a performer, not "prod.".
        PasteCase{
            "GuestNotesStayAndCreditsGo",
            u8"1. Rain / prod. Dax\n2. Fire / Prodigy\n3. Dusk (with Tom Ash, Ivy Shore) / Ana Belt\n",
            Expected({{u8"Rain", u8""}, {u8"Fire", u8"Prodigy"}, {u8"Dusk (with Tom Ash, Ivy Shore)", u8"Ana Belt"}})},
        // Quotes and semicolons in prose are a list only where each piece opens with its title.
        PasteCase{"ProseWithQuotesAndSemicolonsIsTalk",
                  u8"1. Dawn\n2. Dusk\n3. Noon\n"
                  u8"We opened with “Dawn”; the rain came down all night; “Dusk” closed it, and “Noon” too.\n",
                  Expected({{u8"Dawn", u8""}, {u8"Dusk", u8""}, {u8"Noon", u8""}})},
        // One title opening with capitals and a comma separates nothing.
        PasteCase{"OneCapitalNameAndCommaStays", u8"1. LOVE, Actually\n2. Blue, Green\n3. Red\n",
                  Expected({{u8"LOVE, Actually", u8""}, {u8"Blue, Green", u8""}, {u8"Red", u8""}})},
        // Blank runs part the cells, the performer first where the notes say so.
        PasteCase{
            "BlankRunsPerformerFirstByTheNotes",
            u8"Ana Belt ft. Bo   Rain\nTom & Ivy   Dusk\nKid Harbor   Dawn (Live)\n",
            Expected({{u8"Rain", u8"Ana Belt ft. Bo"}, {u8"Dusk", u8"Tom & Ivy"}, {u8"Dawn (Live)", u8"Kid Harbor"}})},
        // One title ending in a quote after a blank separates nothing.
        PasteCase{"OneTitleEndingInAQuoteStays", u8"1. Theme from “Shaft”\n2. Blue\n3. Green\n",
                  Expected({{u8"Theme from “Shaft”", u8""}, {u8"Blue", u8""}, {u8"Green", u8""}})},
        // A time inside one title of four separates nothing.
        PasteCase{"TimeInsideOneTitleSplitsNothing", u8"1. Rock 2:00 Clock\n2. Blue\n3. Green\n4. Red\n",
                  Expected({{u8"Rock 2:00 Clock", u8""}, {u8"Blue", u8""}, {u8"Green", u8""}, {u8"Red", u8""}})},
        // "Talk" and "News" are songs too: talk only beside other talk, and never with a track's number.
        PasteCase{"TalkAsATitleWhereThePageNamesNoOtherTalk", u8"Talk\nYellow Sun\nNews\n",
                  Expected({{u8"Talk", u8""}, {u8"Yellow Sun", u8""}, {u8"News", u8""}})},
        PasteCase{"TalkBesideOtherTalkAndANumberedTalkSong",
                  u8"SE\n01. Paper Boats\nTalk\n02. Talk\nMC2\n03. Tin Roof\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Talk", u8""}, {u8"Tin Roof", u8""}})},
        // Encore marks go on with the show's numbers; "EN" and "Wen" without a mark's shape open titles.
        PasteCase{"EncoreMarksAndTitlesThatLookLikeThem",
                  u8"1. EN Route\n2. Wendy\nEN1. Gamma Ray\nEN-2 Delta\nW-EN. Epsilon\nEN. Zeta\nEN 夜明け\n",
                  Expected({{u8"EN Route", u8""},
                            {u8"Wendy", u8""},
                            {u8"Gamma Ray", u8""},
                            {u8"Delta", u8""},
                            {u8"Epsilon", u8""},
                            {u8"Zeta", u8""},
                            {u8"夜明け", u8""}})},
        // Prices and buttons run on to a title go; a sum without cents is the title's own.
        PasteCase{"ShopCellsRunOnToTitles", u8"1. Cost $100\n2. Paper Boats $1.29\n3. 夜間飛行試聴¥255購入\n",
                  Expected({{u8"Cost $100", u8""}, {u8"Paper Boats", u8""}, {u8"夜間飛行", u8""}})},
        // A video heading after the CD's tracks ends them; "CD+DVD" above them is a heading.
        PasteCase{"VideoDiscHeadingEndsTheCd", u8"CD+DVD\n1. Paper Boats\n2. Tin Roof\n[DVD]\n1. Paper Boats (Video)\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}})},
        // Joined roles and notes make a credit line, never the artist.
        PasteCase{"RecordDatabaseJoinedCreditRoles",
                  u8"1\t–Amy Lark\tPaper Boats\t3:10\n"
                  u8"Written-By, Producer – A. Lark\n"
                  u8"2\t–Juno Reyes\tTin Roof\t4:00\n"
                  u8"Vocals [Featuring] – Bram Okafor\n",
                  Expected({{u8"Paper Boats", u8"Amy Lark"}, {u8"Tin Roof", u8"Juno Reyes"}})},
        // Times of day open a radio playlist's blocks; a block of talk is left out.
        PasteCase{"RadioBlocksWithTimesOfDay",
                  u8"午後11:02\n夜間飛行\n北村ユウ\n11:05 PM\nTalk break\n11:08 p.m.\n海辺のラジオ\n北村ユウ\n",
                  Expected({{u8"夜間飛行", u8"北村ユウ"}, {u8"海辺のラジオ", u8"北村ユウ"}})},
        // Blocks under times of day that tell nothing of their order: a station's page puts the
        // artist first, a Japanese one the title.
        PasteCase{"RadioBlocksWithoutEvidenceReadArtistFirst",
                  u8"12:02 AM\nAmy Lark\nPaper Boats\nHarbour\n12:06 AM\nJuno Reyes\nTin Roof\nRoofs\n"
                  u8"12:10 AM\nBram Okafor\nCopper Wire\nWires\n",
                  Expected({{u8"Paper Boats", u8"Amy Lark"},
                            {u8"Tin Roof", u8"Juno Reyes"},
                            {u8"Copper Wire", u8"Bram Okafor"}})},
        PasteCase{
            "JapaneseRadioBlocksWithoutEvidenceReadTitleFirst",
            u8"23:02\n夜間飛行\n北村ユウ\n23:07\n海辺のラジオ\n青木ミナ\n23:12\n硝子の街\nLumen Park\n",
            Expected({{u8"夜間飛行", u8"北村ユウ"}, {u8"海辺のラジオ", u8"青木ミナ"}, {u8"硝子の街", u8"Lumen Park"}})},
        // A store's heading before its first block goes; a price on a line of its own is no name.
        PasteCase{"StoreBlocksUnderAHeadingWithPrices",
                  u8"Paper Boats - Single\nPaper Boats\n3:10\n$1.29\nTin Roof\n3:45\n$1.29\nCopper Wire\n4:02\n$1.29\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}, {u8"Copper Wire", u8""}})},
        PasteCase{
            "PlayerBlocksOfMixedSizesKeepTheFirstArtist",
            u8"Paper Boats\nAmy Lark\n3:10\nTin Roof\n3:45\nCopper Wire\nBram Okafor\n4:02\n",
            Expected({{u8"Paper Boats", u8"Amy Lark"}, {u8"Tin Roof", u8""}, {u8"Copper Wire", u8"Bram Okafor"}})},
        // After a quoted title, runs of blanks stand before the writers' cells of a table copied as
        // blanks, not before a performer.
        PasteCase{"RunsOfBlanksAfterQuotedTitles",
                  u8"1. \"Iron Meadow\"   Kit Farrow, Dan Oyelaran   3:49\n2. \"Second Sun\"   Farrow   2:17\n"
                  u8"3. \"Weathervane\"   Farrow   3:57\n",
                  Expected({{u8"Iron Meadow", u8""}, {u8"Second Sun", u8""}, {u8"Weathervane", u8""}})},
        // A heading with a few words before it heads the list; "Tracks" ends titles too.
        PasteCase{"HeadingsAfterAFewWords",
                  u8"Tonight's full setlist\nRailroad Tracks\nPaper Boats\n当日のセットリスト\n夜間飛行\n",
                  Expected({{u8"Railroad Tracks", u8""}, {u8"Paper Boats", u8""}, {u8"夜間飛行", u8""}})},
        // A web player's lengths that happen to rise still end their blocks.
        PasteCase{"WebPlayerLengthsThatRiseStayLengths",
                  u8"Paper Boats\nAmy Lark\n3:10\nTin Roof\nJuno Reyes\n3:45\nCopper Wire\nBram Okafor\n4:02\n",
                  Expected({{u8"Paper Boats", u8"Amy Lark"},
                            {u8"Tin Roof", u8"Juno Reyes"},
                            {u8"Copper Wire", u8"Bram Okafor"}})},
        // A heading dated to the day is the page's; a month beside a year is a title's.
        PasteCase{"DatedHeadingInTheShapeOfATrack",
                  u8"Playlist Diary – Saturday 31st January\n"
                  u8"The Harbour Band - Morning Light\n"
                  u8"The Four Seasons - December, 1963\n"
                  u8"Earth, Wind & Fire - September\n",
                  Expected({{u8"Morning Light", u8"The Harbour Band"},
                            {u8"December, 1963", u8"The Four Seasons"},
                            {u8"September", u8"Earth, Wind & Fire"}})},
        // A version note before a name keeps the name, as before a remark it drops the remark.
        PasteCase{"VersionNoteBeforeANameOrARemark",
                  u8"01 Long Way Home - [Acoustic] - Jack Reed\n"
                  u8"02 Paper Boats - [Live] - recorded at the first show\n"
                  u8"03 Ember - Ana Sol\n",
                  Expected({{u8"Long Way Home [Acoustic]", u8"Jack Reed"},
                            {u8"Paper Boats [Live]", u8""},
                            {u8"Ember", u8"Ana Sol"}})},
        // A numbered programme keeps its numbers and loses its composers.
        PasteCase{"NumberedConcertProgrammeLosesItsComposers",
                  u8"Winter Concert — Riverside Community Band\n"
                  u8"Program\n"
                  u8"1. Rossano Galante / The Redwoods\n"
                  u8"2. Percy Grainger / Lincolnshire Posy\n"
                  u8"3. Leroy Anderson / Sleigh Ride\n",
                  Expected({{u8"The Redwoods", u8""}, {u8"Lincolnshire Posy", u8""}, {u8"Sleigh Ride", u8""}})},
        // A radio show's programme and an orchestra among its performers make
        // no concert programme: its slashes still part title and performer.
        PasteCase{"RadioProgrammeWithSlashesKeepsItsPerformers",
                  u8"Tonight's programme on Classic Nights\n"
                  u8"Moonlight Serenade / Glenn Miller Orchestra\n"
                  u8"In the Mood / Glenn Miller Orchestra\n"
                  u8"Take Five / Dave Brubeck Quartet\n"
                  u8"So What / Miles Davis\n",
                  Expected({{u8"Moonlight Serenade", u8"Glenn Miller Orchestra"},
                            {u8"In the Mood", u8"Glenn Miller Orchestra"},
                            {u8"Take Five", u8"Dave Brubeck Quartet"},
                            {u8"So What", u8"Miles Davis"}})},
        // A chapter that heads a part of the show, and talk in brackets, are no tracks.
        PasteCase{"VideoChaptersWithAnEncoreHeading",
                  u8"0:00 Paper Boats\n4:10 (MC)\n6:00 Tin Roof\n9:30 Encore\n10:00 Copper Wire\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}, {u8"Copper Wire", u8""}})},
        // Parts of a show with no ensemble or programme named: the slash
        // still parts title and performer.
        PasteCase{"LiveShowPartsKeepTheirPerformers",
                  u8"ライブレポート\n第1部\n- 夏の坂道/ミナト\n- 青い鳥/ミナト\n第2部\n- 風の街/ソラ\n"
                  u8"- 遠い海/ソラ\n",
                  Expected({{u8"夏の坂道", u8"ミナト"},
                            {u8"青い鳥", u8"ミナト"},
                            {u8"風の街", u8"ソラ"},
                            {u8"遠い海", u8"ソラ"}})},
        // Ordinal set headings over comma lines, and an encore of one song.
        PasteCase{
            "SetlistOrdinalSetHeadings",
            u8"1st Set\nCopper Moon, Long Grass, Ash Tree\n2nd Set\nBirch Road, Slow Boat\nEncore\nGoodnight Sue\n",
            Expected({{u8"Copper Moon", u8""},
                      {u8"Long Grass", u8""},
                      {u8"Ash Tree", u8""},
                      {u8"Birch Road", u8""},
                      {u8"Slow Boat", u8""},
                      {u8"Goodnight Sue", u8""}})},
        // After sets under their headings, a review's short clauses are no songs.
        PasteCase{"ReviewOfShortClausesAfterHeadedSets",
                  u8"Set 1\nRust Orchard, Paper Kites, Low Ceiling, Grey Water\nEncore\nSlow Signal, Lantern\n"
                  u8"Noite quente, casa cheia, som perfeito, público incrível!!!\n",
                  Expected({{u8"Rust Orchard", u8""},
                            {u8"Paper Kites", u8""},
                            {u8"Low Ceiling", u8""},
                            {u8"Grey Water", u8""},
                            {u8"Slow Signal", u8""},
                            {u8"Lantern", u8""}})},
        // Numbers that restart under each set's heading go on across the show.
        PasteCase{"SetlistNumbersRestartUnderSetHeadings",
                  u8"Set 1\n1. Copper Moon\n2. Long Grass\nSet 2\n1. Birch Road\n2. Slow Boat\nEncore 1\n"
                  u8"1. Goodnight Sue\n",
                  Expected({{u8"Copper Moon", u8""},
                            {u8"Long Grass", u8""},
                            {u8"Birch Road", u8""},
                            {u8"Slow Boat", u8""},
                            {u8"Goodnight Sue", u8""}})},
        // Under a heading that is no set's, "Title, Artist" stays one track.
        PasteCase{"CommaUnderTracksHeadingIsOneTrack",
                  u8"Tracks\nPaper Boats, Mira Stone\nTin Roof, Jon Berg\nCopper Wire, Ana Reyes\n",
                  Expected({{u8"Paper Boats, Mira Stone", u8""},
                            {u8"Tin Roof, Jon Berg", u8""},
                            {u8"Copper Wire, Ana Reyes", u8""}})},
        // The section's note on its source and its subsections go with it.
        PasteCase{"PlayersSectionWithSourceNoteAndSubsections",
                  u8"Paper Boats\nTin Roof\nCopper Wire\n\nPersonnel\nCredits adapted from the liner notes.\n"
                  u8"Musicians\nAna Reyes – vocals\nJon Berg – drums\nTechnical\nLi Wei – engineer, mixing\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}, {u8"Copper Wire", u8""}})},
        // Players named with a colon, the part first or the name first.
        PasteCase{"PlayersWithColonsUnderMembers",
                  u8"灯台の歌\n夜の港\nかもめ通り\n\nメンバー\nボーカル：山田花子\n佐藤一郎: guitar, chorus\n",
                  Expected({{u8"灯台の歌", u8""}, {u8"夜の港", u8""}, {u8"かもめ通り", u8""}})},
        // Lines parted by carriage returns alone, and a heading in full-width letters.
        PasteCase{"PlayersSectionAfterCarriageReturns",
                  u8"Paper Boats\rTin Roof\rCopper Wire\r\rPersonnel\rAna Reyes – vocals\rJon Berg – drums\r",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}, {u8"Copper Wire", u8""}})},
        PasteCase{"PlayersSectionUnderAFullWidthHeading",
                  u8"Paper Boats\nTin Roof\n\nＰｅｒｓｏｎｎｅｌ\nAna Reyes – vocals\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}})},
        // "Credits" alone under a list without a player's line after it is a song.
        PasteCase{"SectionWordWithoutPlayersIsATitle", u8"Setlist:\nPaper Boats\nCredits\nTin Roof\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Credits", u8""}, {u8"Tin Roof", u8""}})},
        // Players after a list without numbers, their heading and the page's
        // legend with them, and a rating: none are tracks.
        PasteCase{"PlayersSectionAfterUnnumberedList",
                  u8"Setlist:\nPaper Boats\nTin Roof (Trad.)\nCopper Wire\n\nMusicians:\n"
                  u8"Ana Reyes \u2010 vocals, guitar\nJon Berg – drums\n\n^a denotes a co-producer\n"
                  u8"4.5 out of 5 stars\n",
                  Expected({{u8"Paper Boats", u8""}, {u8"Tin Roof", u8""}, {u8"Copper Wire", u8""}})}),
    test::CaseName());

struct DesignedCase {
    const char* name;
    std::u8string_view list;  // CR LF already, as the input box holds it
    std::u8string_view titleQuotation;
    std::u8string_view artistQuotation;
};

void PrintTo(const DesignedCase& row, std::ostream* out) {
    *out << row.name;
}

class DesignedList : public ::testing::TestWithParam<DesignedCase> {};

TEST_P(DesignedList, ComesBackByteForByte) {
    const DesignedCase& row = GetParam();
    const std::string list = Utf8(row.list);
    const paste::TidiedPaste tidied = TidyPaste(list, Utf8(row.titleQuotation), Utf8(row.artistQuotation));
    EXPECT_FALSE(tidied.Changed);
    EXPECT_EQ(tidied.List, list);
    EXPECT_EQ(tidied.TitleQuotation, Utf8(row.titleQuotation));
    EXPECT_EQ(tidied.ArtistQuotation, Utf8(row.artistQuotation));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, DesignedList,
    ::testing::Values(
        DesignedCase{"DefaultSeparators", u8"1. Intro / Band\r\n2. 夜明け / Guest", u8".", u8"/"},
        DesignedCase{"NoBlanksAndAFinalBreak", u8"1.Song/Artist\r\n2.Other/Band\r\n", u8".", u8"/"},
        DesignedCase{"TitlesOnly", u8"1. Song\r\n2. Other", u8".", u8"/"},
        DesignedCase{"LeadingZeros", u8"01. Intro / Band\r\n02. Outro / Band", u8".", u8"/"},
        DesignedCase{"DoubleByteSeparators", u8"1．曲名／歌手\r\n2．終曲／ゲスト", u8"．", u8"／"},
        DesignedCase{"WithoutNumbers", u8"Intro / Band\r\nOutro", u8".", u8"/"},
        // A live album's numbered "SE" and "MC" are tracks of the disc, not a show's talk.
        DesignedCase{"LiveAlbumWithNumberedTalk", u8"1. SE\r\n2. Paper Boats\r\n3. MC\r\n4. Talk / Band", u8".", u8"/"},
        DesignedCase{"EmptyNumberSeparator", u8"Intro / Band\r\nOutro / Guest", u8"", u8"/"},
        DesignedCase{"Empty", u8"", u8".", u8"/"},
        // An empty line is a track without text that keeps its number.
        DesignedCase{"EmptyLineKeepsTheNumbers", u8"1. Intro / Band\r\n\r\n3. Ｏｕｔｒｏ / Guest\r\n", u8".", u8"/"},
        DesignedCase{"EmptyLinesAtTheStartAndTwoInARow", u8"\r\n2. Intro / Band\r\n\r\n\r\n5. Outro / Band", u8".",
                     u8"/"},
        // The slash splits where the tidy alone would not (the last line has none).
        DesignedCase{"BareSlashesOnMostLines",
                     u8"01.Morning Glass/Ode Lane\r\n02.Tin Heart/Ode Lane\r\n\r\n"
                     u8"04.Night Swim/Ode Lane & Rue\r\n05.Coda",
                     u8".", u8"/"},
        DesignedCase{"LineFeedsOnly", u8"1. Intro / Band\n\n3. Outro / Guest\n", u8".", u8"/"}),
    test::CaseName());

struct SeparatorCase {
    const char* name;
    std::u8string_view paste;
    std::u8string_view titleQuotation;
    std::u8string_view artistQuotation;
    std::vector<Track> tracks;  // in the Japanese block
    std::vector<Track> english;  // in the English block, where folding changes them
};

void PrintTo(const SeparatorCase& row, std::ostream* out) {
    *out << row.name;
}

class SeparatorHeldByATitle : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorHeldByATitle, IsReplacedSoEveryTrackConvertsWhole) {
    const SeparatorCase& row = GetParam();
    const paste::TidiedPaste tidied = TidyPaste(Utf8(row.paste), Utf8(row.titleQuotation), Utf8(row.artistQuotation));
    SCOPED_TRACE("tidied list:\n" + tidied.List + "\nseparators: " + tidied.TitleQuotation + " " +
                 tidied.ArtistQuotation);
    EXPECT_EQ(Converted(tidied, CdTextLanguage::Japanese), row.tracks);
    EXPECT_EQ(Converted(tidied, CdTextLanguage::English), row.english.empty() ? row.tracks : row.english);
    EXPECT_EQ(TidyPaste(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation).List, tidied.List);
}

INSTANTIATE_TEST_SUITE_P(
    Separators, SeparatorHeldByATitle,
    ::testing::Values(
        SeparatorCase{"SlashInTitles",
                      u8"1. 24/7 / Nova\n2. 1/2の月 / 山田花子\n3. Mr. Blue / Aurora Hills\n",
                      u8".",
                      u8"/",
                      Expected({{u8"24/7", u8"Nova"}, {u8"1/2の月", u8"山田花子"}, {u8"Mr. Blue", u8"Aurora Hills"}}),
                      {}},
        SeparatorCase{"FullWidthSlashInATitle",
                      u8"1\n1／2の月\n山田花子\n4:32\n2\n風の歌\n山田花子\n3:00\n",
                      u8".",
                      u8"／",
                      Expected({{u8"1／2の月", u8"山田花子"}, {u8"風の歌", u8"山田花子"}}),
                      {}},
        SeparatorCase{"HyphenInATitle",
                      u8"Title\tArtist\nSong - Live\tNova\nNight Drive\tAurora Hills\n",
                      u8".",
                      u8"-",
                      Expected({{u8"Song - Live", u8"Nova"}, {u8"Night Drive", u8"Aurora Hills"}}),
                      {}},
        SeparatorCase{"EmptyArtistSeparatorWithPerformers",
                      u8"0:00 Aurora Hills - Morning Light\n3:45 Nova - Night Drive\n",
                      u8".",
                      u8"",
                      Expected({{u8"Morning Light", u8"Aurora Hills"}, {u8"Night Drive", u8"Nova"}}),
                      {}},
        // Without a number separator the lines carry no number, and a title
        // that opens with one would read as numbered.
        SeparatorCase{"TitleOpeningWithANumber",
                      u8"1. 1 Giant Leap\n2. 2 Become 1\n",
                      u8"",
                      u8"/",
                      Expected({{u8"1 Giant Leap", u8""}, {u8"2 Become 1", u8""}}),
                      {}},
        // ソ and 表 end in the byte of "\\", ポ in that of "|": no separator is there.
        SeparatorCase{"TrailBytesLikeTheSeparators", u8"1. ソング表 / 歌手\n2. ポップ / 歌手\n", u8"|", u8"\\",
                      Expected({{u8"ソング表", u8"歌手"}, {u8"ポップ", u8"歌手"}}),
                      Expected({{u8"ｿﾝグ表", u8"歌手"}, {u8"ポップ", u8"歌手"}})},
        // The English block folds 「＃」 to "#" before it looks for the separator.
        SeparatorCase{"SeparatorMadeByFolding", u8"Title\tArtist\nＷｅ＃１\tBand\nOther\tBand\n", u8".", u8"#",
                      Expected({{u8"Ｗｅ＃１", u8"Band"}, {u8"Other", u8"Band"}}),
                      Expected({{u8"We#1", u8"Band"}, {u8"Other", u8"Band"}})}),
    test::CaseName());

// Every track takes the disc artist: the lines hold titles only, so the
// converter, which then reads no artist separator, gets each title alone;
// in the designed form an empty line keeps its number.
TEST(TidyPaste, UnderAllSetWritesTitlesOnly) {
    const std::pair<std::u8string_view, std::u8string_view> cases[] = {
        {u8"1. Intro / Band\n2. Outro / Band\n", u8"1. Intro\n2. Outro"},
        {u8"1. Intro / Band\r\n\r\n3. Ｏｕｔｒｏ / Guest\r\n", u8"1. Intro\r\n\r\n3. Ｏｕｔｒｏ"},
    };
    for (const auto& [paste, expected] : cases) {
        const paste::TidiedPaste tidied = TidyPaste(Utf8(paste), ".", "/", paste::TrackOrder::Guess, true);
        EXPECT_EQ(tidied.List, Utf8(expected));
        const paste::TidiedPaste again = TidyPaste(tidied.List, ".", "/", paste::TrackOrder::Guess, true);
        EXPECT_FALSE(again.Changed) << again.List;
    }
}

// Single words that are also header words, and credit or link words before
// a dash, are titles in a list without numbers.
TEST(TidyPaste, HeaderAndCreditWordsAreTitlesOfAnUnnumberedList) {
    const paste::TidiedPaste tidied = TidyPaste(Utf8(u8"Work\nTime\nMoney\nMusic - Madonna\n"), ".", "/");
    EXPECT_EQ(Converted(tidied, CdTextLanguage::Japanese).size(), 4u) << tidied.List;
}

// Slashes on one side of nothing: the first tidy gives the list that the
// second keeps.
TEST(TidyPaste, SettlesInOneTidyWhereSignsStandAlone) {
    for (const std::u8string_view paste : {u8"/／／／／- N\n", u8"1. ／／／- N", u8"｜｜ / x / y / z / w\n"}) {
        const paste::TidiedPaste once = TidyPaste(Utf8(paste), ".", "/");
        const paste::TidiedPaste twice = TidyPaste(once.List, once.TitleQuotation, once.ArtistQuotation);
        EXPECT_FALSE(twice.Changed) << once.List << "\n" << twice.List;
    }
}

// A long list in the designed form is read in pieces when it is checked:
// the line numbers run on across them whatever ends the lines, so it comes
// back untouched, and one number out of place far down is still seen.
// Bare slashes on all lines but the last: only the user's numbering keeps it.
TEST(TidyPaste, LongDesignedListIsKeptOrTidiedAsAWhole) {
    constexpr int kLines = 6000;
    for (const std::string_view lineBreak : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(lineBreak)));
        std::string list;
        std::string broken;
        for (int track = 1; track <= kLines; ++track) {
            if (track > 1) {
                list += lineBreak;
                broken += lineBreak;
            }
            const std::string number = std::to_string(track);
            // An empty line keeps its number, as the designed form has it.
            const std::string line = track == 3000     ? ""
                                     : track == kLines ? number + ".Coda"
                                                       : number + ".Long Song Title " + number + "/Band";
            list += line;
            broken += track == 5800 ? "5801.Long Song Title/Band" : line;
        }
        const paste::TidiedPaste kept = TidyPaste(list, ".", "/");
        EXPECT_FALSE(kept.Changed);
        EXPECT_EQ(kept.List, list);
        EXPECT_TRUE(TidyPaste(broken, ".", "/").Changed);
    }
}

// A list longer than a disc keeps every track, four-digit numbers too.
TEST(TidyPaste, ReadsNumbersUpToFourDigits) {
    std::string paste = "Tracklist\n";
    for (int track = 1; track <= 1200; ++track)
        paste += std::to_string(track) + ". Song " + std::to_string(track) + " / Band\n";
    const paste::TidiedPaste tidied = TidyPaste(paste, ".", "/");
    const std::vector<Track> tracks = Converted(tidied, CdTextLanguage::Japanese);
    ASSERT_EQ(tracks.size(), 1200u);
    EXPECT_EQ(tracks[1199], (Track{"Song 1200", "Band"}));
}

// A list longer than the highest number a line opens with is written up to
// that number, and reads back as written.
TEST(TidyPaste, ListLongerThanItsNumbersStopsAtTheLast) {
    std::string pasted;
    for (int track = 1; track <= 10040; ++track) pasted += "Song " + std::to_string(track) + " - Band\n";
    const paste::TidiedPaste tidied = TidyPaste(pasted, ".", "/", paste::TrackOrder::TitleArtist);
    const std::vector<Track> tracks = Converted(tidied, CdTextLanguage::Japanese);
    ASSERT_EQ(tracks.size(), 9999u);
    EXPECT_EQ(tracks.front(), (Track{"Song 1", "Band"}));
    EXPECT_EQ(tracks.back(), (Track{"Song 9999", "Band"}));
    EXPECT_FALSE(TidyPaste(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation).Changed);
}

// Runs of empty lines longer than the tidy reads at a time, in every kind of
// line break: the tracks around them are found, and a list in the designed
// form that ends in them comes back as it was.
TEST(TidyPaste, LongRunsOfEmptyLinesKeepTheTracksAroundThem) {
    constexpr int kEmptyLines = 150000;
    for (const std::string_view lineBreak : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(lineBreak)));
        std::string empty;
        for (int line = 0; line < kEmptyLines; ++line) empty += lineBreak;
        const std::string between = "Song A / Band" + empty + "Song B / Band" + std::string(lineBreak);
        std::vector<Track> tracks = Converted(TidyPaste(between, ".", "/"), CdTextLanguage::Japanese);
        std::erase(tracks, Track{});
        EXPECT_EQ(tracks, Expected({{u8"Song A", u8"Band"}, {u8"Song B", u8"Band"}}));
        const std::string designed = "1. Song A / Band" + std::string(lineBreak) + "2. Song B / Band" + empty;
        const paste::TidiedPaste kept = TidyPaste(designed, ".", "/");
        EXPECT_FALSE(kept.Changed);
        EXPECT_EQ(kept.List, designed);
    }
}

// A list run into one line is read as the lines it is cut into: the lines
// left out are counted among those, never more than the lines read.
TEST(TidyPaste, LinesLeftOutOfAOneLineListAreCountedAmongItsItems) {
    const paste::TidiedPaste tidied = TidyPaste(
        Utf8(u8"11月3日(金)渋谷 Set List 1.夜空 2.朝の駅 3.海へ 4.帰り道 encore 星の歌 BY THE SEA 風の港\n"), ".", "/");
    EXPECT_GT(tidied.TextLines, 1u);
    EXPECT_LE(tidied.LinesLeftOut, tidied.TextLines);
}

// Where nothing is numbered every line that could be a track stays one,
// a header word such as "Time" included; where the tracks are numbered,
// the talk around them goes.
TEST(TidyPaste, UnnumberedLinesStayTracksAndNumberedListsLoseTheTalk) {
    const paste::TidiedPaste plain = TidyPaste(Utf8(u8"Intro\nTime\nMoney\n"), ".", "/");
    EXPECT_EQ(Converted(plain, CdTextLanguage::Japanese),
              Expected({{u8"Intro", u8""}, {u8"Time", u8""}, {u8"Money", u8""}}));
    const paste::TidiedPaste numbered =
        TidyPaste(Utf8(u8"My favourite record this year.\n1. Intro\n2. Time\nWhat a record!\n"), ".", "/");
    EXPECT_EQ(Converted(numbered, CdTextLanguage::Japanese), Expected({{u8"Intro", u8""}, {u8"Time", u8""}}));
}

// The order asked for decides on lines parted at a comma or at a column gap
// too, once the list shows those part two sides.
TEST(TidyPaste, OrderAskedForHoldsForCommasAndColumnGaps) {
    const std::string commas =
        Utf8(u8"Sela Voss, Northern Lights\nMarek Ilo, Paper Boats\nSela Voss, Halfway Home\nMarek Ilo, Ember\n");
    EXPECT_EQ(Converted(TidyPaste(commas, ".", "/", paste::TrackOrder::TitleArtist), CdTextLanguage::Japanese),
              Expected({{u8"Sela Voss", u8"Northern Lights"},
                        {u8"Marek Ilo", u8"Paper Boats"},
                        {u8"Sela Voss", u8"Halfway Home"},
                        {u8"Marek Ilo", u8"Ember"}}));
    const std::string gaps = Utf8(u8"Sela Voss   Northern Lights\nMarek Ilo   Paper Boats\nAda Moss   Halfway Home\n");
    EXPECT_EQ(Converted(TidyPaste(gaps, ".", "/", paste::TrackOrder::ArtistTitle), CdTextLanguage::Japanese),
              Expected({{u8"Northern Lights", u8"Sela Voss"},
                        {u8"Paper Boats", u8"Marek Ilo"},
                        {u8"Halfway Home", u8"Ada Moss"}}));
}

}  // namespace
}  // namespace velkaro
