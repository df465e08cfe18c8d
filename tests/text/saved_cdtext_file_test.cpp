#include "text/saved_cdtext_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cdtext_pack_file.h"
#include "core/cdtext_track_list.h"
#include "core/converter.h"
#include "core/tidy.h"
#include "text/codec.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using namespace test;

// Through the codec, which its own tests hold to iconv: this file builds for
// Windows too, where there is no iconv.
SjisString Cp932(std::u8string_view text) {
    return EncodeUtf8(Utf8(text)).Text;
}

// The lines as a save writes them: each tidied, CR LF after every one.
std::string Saved(const std::vector<SjisString>& lines) {
    std::string text;
    for (const SjisString& line : lines) text += TidyForSave(line) + "\r\n";
    return text;
}

// A list as a user pastes it, of `tracks` tracks: some lines left empty (a
// gap), one of blanks (a track with empty texts), titles that hold the usual
// separators, kana, kanji and full-width letters, performers repeated from
// track to track (stored as a TAB in a pack file).
SjisString OwnList(std::size_t tracks) {
    static const std::u8string_view kTitles[] = {
        u8"Intro",
        u8"24/7",
        u8"Mr. Blue Sky",
        u8"夜明けのうた",
        u8"ＡＢＣ／ＸＹＺ",
        u8"Don't Stop",
        u8"ｶﾞｯｺｳ",
        u8"1/2の恋心",
        u8"End.",
        u8"Ｎｏ．５",
        // Titles that keep an ideographic space at their start or end, and quotes.
        u8"\u3000\u3000Intro",
        u8"End\u3000\u3000",
        u8"\"Quoted\" 12\" Mix",
        u8"夜　明け",
    };
    static const std::u8string_view kArtists[] = {u8"Band", u8"Band", u8"山田花子", u8"", u8"AC/DC feat. Ｘ"};
    SjisString list;
    for (std::size_t n = 1; n <= tracks; ++n) {
        if (n % 7 == 3 && n != tracks) {
            list += "\r\n";  // a gap
            continue;
        }
        if (n % 11 == 5 && n != tracks) {
            list += "   \r\n";  // a track without texts
            continue;
        }
        // The list's own separators: the title's slashes are no separator.
        list += std::to_string(n) + ". " + Cp932(kTitles[(n - 1) % std::size(kTitles)]) + " " + Cp932(u8"\u2605") +
                " " + Cp932(kArtists[(n - 1) % std::size(kArtists)]) + "\r\n";
    }
    return list;
}

ConversionOptions Options(bool japanese) {
    ConversionOptions options;
    options.Language = japanese ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.Title = Cp932(u8"Best / Of. 2024");
    options.Artist = Cp932(u8"山田 / Band");
    options.ArtistQuotation = Cp932(u8"\u2605");
    return options;
}

// The lines converting an opened file gives, with what opening it set.
std::vector<SjisString> ConvertOpened(const SavedCdText& saved) {
    const CdTextTrackList list = CdTextToTrackList(saved.Content);
    EXPECT_TRUE(list.ReadsBack);
    ConversionOptions options;
    options.Language = list.Japanese ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.Title = list.Title;
    options.Artist = list.Artist;
    options.TitleQuotation = list.TitleQuotation;
    options.ArtistQuotation = list.ArtistQuotation;
    return ConvertTrackList(options, list.List).Lines;
}

struct RoundTrip {
    bool Japanese;
    std::size_t Tracks;
};

class SavedCdTextRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(SavedCdTextRoundTrip, TextFileGivesTheSameBytesAgain) {
    const std::vector<SjisString> lines =
        ConvertTrackList(Options(GetParam().Japanese), OwnList(GetParam().Tracks)).Lines;
    const std::string file = Saved(lines);
    const std::optional<SavedCdText> saved = ReadSavedCdText(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Kind, SavedCdText::Form::TextFile);
    EXPECT_EQ(saved->Content.Japanese, GetParam().Japanese);
    EXPECT_EQ(Saved(ConvertOpened(*saved)), file);
}

TEST_P(SavedCdTextRoundTrip, PackFileGivesTheSameBytesAgain) {
    const std::vector<SjisString> lines =
        ConvertTrackList(Options(GetParam().Japanese), OwnList(GetParam().Tracks)).Lines;
    const CdTextPackFile pack = MakeCdTextPackFile(lines);
    ASSERT_FALSE(pack.Bytes.empty());
    const std::optional<SavedCdText> saved = ReadSavedCdText(pack.Bytes);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Kind, SavedCdText::Form::PackFile);
    EXPECT_EQ(saved->Content.Japanese, GetParam().Japanese);
    const CdTextPackFile again = MakeCdTextPackFile(ConvertOpened(*saved));
    EXPECT_EQ(again.Bytes, pack.Bytes);
}

INSTANTIATE_TEST_SUITE_P(Lists, SavedCdTextRoundTrip,
                         testing::Values(RoundTrip{false, 1}, RoundTrip{false, 10}, RoundTrip{false, 99},
                                         RoundTrip{true, 1}, RoundTrip{true, 10}, RoundTrip{true, 99}),
                         [](const testing::TestParamInfo<RoundTrip>& row) {
                             return std::string(row.param.Japanese ? "Japanese" : "English") +
                                    std::to_string(row.param.Tracks);
                         });

// The list an opened text file shows: gaps as empty lines, the usual
// separators where no text holds them, others where one does.
TEST(SavedCdText, TextFileBecomesTheList) {
    const std::string file = Cp932(u8"[JP]\r\n00M=Best\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n03M=夜明け\r\n03A=\r\n");
    const std::optional<SavedCdText> saved = ReadSavedCdText(file);
    ASSERT_TRUE(saved);
    const CdTextTrackList list = CdTextToTrackList(saved->Content);
    EXPECT_TRUE(list.Japanese);
    EXPECT_EQ(list.Title, "Best");
    EXPECT_EQ(list.Artist, "Band");
    EXPECT_EQ(list.List, Cp932(u8"1. Intro / Band\r\n\r\n3. 夜明け\r\n"));
    EXPECT_EQ(list.TitleQuotation, ".");
    EXPECT_EQ(list.ArtistQuotation, "/");

    const CdTextTrackList slashed =
        CdTextToTrackList(ReadSavedCdText(std::string("[EN]\r\n01M=24/7\r\n01A=AC/DC\r\n"))->Content);
    EXPECT_FALSE(slashed.Japanese);
    EXPECT_EQ(slashed.ArtistQuotation, Cp932(u8"／"));
    EXPECT_EQ(slashed.List, Cp932(u8"1. 24/7 ／ AC/DC\r\n"));
}

// A pack file with the 4-byte header, with a trailing zero byte, or both,
// reads as the bare packs do.
TEST(SavedCdText, PackFileWithHeaderOrTrailingZero) {
    const std::string packs = MakeCdTextPackFile({"[EN]", "00M=Disc", "01M=One", "01A=Band", "02M=Two"}).Bytes;
    const std::size_t length = packs.size() + 2;
    const std::string header{static_cast<char>(length >> 8), static_cast<char>(length & 0xFF), '\0', '\0'};
    for (const std::string& file : {packs, header + packs, packs + '\0', header + packs + '\0'}) {
        const std::optional<SavedCdText> saved = ReadSavedCdText(file);
        ASSERT_TRUE(saved) << file.size();
        EXPECT_EQ(saved->Content.Title, "Disc");
        ASSERT_EQ(saved->Content.Tracks.size(), 2u);
        EXPECT_EQ(saved->Content.Tracks[0]->Title, "One");
        EXPECT_EQ(saved->Content.Tracks[0]->Artist, "Band");
        EXPECT_EQ(saved->Content.Tracks[1]->Title, "Two");
    }
}

// Of a file with two blocks, as other writers make them, the first is read.
TEST(SavedCdText, PackFileOfTwoBlocksGivesItsFirst) {
    const std::string english = MakeCdTextPackFile({"[EN]", "00M=Disc", "01M=One"}).Bytes;
    std::string japanese = MakeCdTextPackFile({"[JP]", "00M=\x94\xD5", "01M=\x88\xEA"}).Bytes;  // 盤, 一
    for (std::size_t at = 3; at < japanese.size(); at += kCdTextPackBytes) japanese[at] |= 0x10;  // block 1
    const std::optional<SavedCdText> saved = ReadSavedCdText(english + japanese);
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Content.Japanese);
    EXPECT_EQ(saved->Content.Title, "Disc");
    ASSERT_EQ(saved->Content.Tracks.size(), 1u);
    EXPECT_EQ(saved->Content.Tracks[0]->Title, "One");
}

// Files that are neither form, and damaged pack files, are not taken.
TEST(SavedCdText, OtherFilesAreNotTaken) {
    const std::string packs = MakeCdTextPackFile({"[EN]", "00M=Disc", "01M=One"}).Bytes;
    std::string badType = packs;
    badType[kCdTextPackBytes] = 0x20;
    std::string badHeader = std::string("\x00\x10\x00\x00", 4) + packs;
    std::string noSizes = packs.substr(0, packs.size() - kCdTextPackBytes);
    std::string trailingByte = packs + 'x';
    for (const std::string& file : {std::string("1. Intro / Band\r\n"), std::string("[EN] Best\r\n00M=x\r\n"),
                                    std::string(), badType, badHeader, noSizes, trailingByte}) {
        EXPECT_FALSE(ReadSavedCdText(file)) << file.size();
    }
}

// An ISO-8859-1 block's letters that code page 932 lacks take the nearest
// text it has; a UTF-8 text file of ours, edited elsewhere, reads too.
TEST(SavedCdText, TextsReachCodePage932ThroughTheCodec) {
    SavedCdText counts;
    EXPECT_EQ(PackTextToCp932("Beyonc\xE9 \xB0", CdTextPackBlock::Code::Latin1, counts), Cp932(u8"Beyonce °"));
    EXPECT_EQ(counts.Approximated, 1u);
    EXPECT_EQ(PackTextToCp932(Cp932(u8"夜明け"), CdTextPackBlock::Code::MsJis, counts), Cp932(u8"夜明け"));
    EXPECT_EQ(PackTextToCp932("\x81", CdTextPackBlock::Code::MsJis, counts), "?");
    EXPECT_EQ(counts.Replaced, 1u);

    for (const std::u8string_view edited : {u8"\uFEFF[JP]\n00M=夜\n01M=朝\n", u8"[JP]\n00M=夜\n01M=朝\n"}) {
        const std::optional<SavedCdText> utf8 = ReadSavedCdText(Utf8(edited));
        ASSERT_TRUE(utf8);
        EXPECT_EQ(utf8->Content.Title, Cp932(u8"夜"));
        EXPECT_EQ(utf8->Content.Tracks[0]->Title, Cp932(u8"朝"));
    }
}

// What this program writes is code page 932, also where its bytes happen to
// be valid UTF-8: the English block's half-width ﾃｽﾄ (C3 BD C4) and ﾑ before
// 貴 (D1 8B 4D) stay as they are.
TEST(SavedCdText, CodePage932ThatLooksLikeUtf8StaysCodePage932) {
    const std::string file = "[EN]\r\n00M=\xC3\xBD\xC4\r\n00A=\r\n05M=-\xD1\x8B\x4D\r\n05A=\r\n";
    const std::optional<SavedCdText> saved = ReadSavedCdText(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Content.Title, "\xC3\xBD\xC4");
    ASSERT_EQ(saved->Content.Tracks.size(), 5u);
    EXPECT_EQ(saved->Content.Tracks[4]->Title, "-\xD1\x8B\x4D");
}

}  // namespace
}  // namespace velkaro
