/*
 * Pins how a typed track list becomes CD-TEXT lines: a language marker and two disc lines, then a
 * title and an artist line for each input line that is not empty. Fixed examples and a table of
 * separator cases first settle what ConvertTrackList returns. That result then serves as the
 * measure for the two forms that hand out lines through a callback, one taking the whole list and
 * one taking it in pieces. Small tables for line splitting, labels and saved lines cover the
 * helpers that the larger tests build on.
 */
#include "core/converter.h"

#include <gtest/gtest.h>

#include "core/byte_limits.h"
#include "core/cdtext.h"

#include "tests/support/case_name.h"
#include "tests/support/sjis_chars.h"

namespace velkaro {
namespace {
using namespace test;
using Lines = std::vector<SjisString>;

// The separators keep their defaults, "." and "/".
ConversionOptions Japanese() {
    ConversionOptions options;
    options.Language = CdTextLanguage::Japanese;
    return options;
}

// The track lines only, without the language marker and the disc lines.
Lines TrackLines(const ConversionOptions& options, const SjisString& input) {
    // Skipping three lines is valid for any input, since even an empty list yields the marker, 00M
    // and 00A.
    const Lines all = ConvertTrackList(options, input).Lines;
    return Lines(all.begin() + 3, all.end());
}

// The figures every caller takes from one place, pinned here once so that a
// slip in that place cannot pass unnoticed.
TEST(DesignedFigures, ByteLimitsAndDefaultSeparators) {
    EXPECT_EQ(kListByteLimit, 10240u);
    EXPECT_EQ(kDiscTextByteLimit, 256u);
    EXPECT_EQ(kSeparatorByteLimit, 2u);
    // Tests below that pass {} as options rely on these two defaults to cut their input.
    EXPECT_EQ(ConversionOptions{}.TitleQuotation, ".");
    EXPECT_EQ(ConversionOptions{}.ArtistQuotation, "/");
}

TEST(ConvertTrackList, WorkedExampleInTheEnglishBlock) {
    ConversionOptions options;
    options.Title = "Best";
    options.Artist = "Band";
    const SjisString input = "1. Intro / Band\r\n\r\n3. " + kFullOutro + " / Guest";

    const ConversionResult result = ConvertTrackList(options, input);

    // The empty second line gives no output but still uses up its number, so the next track is 03.
    // The first line is cut at "." and then at "/", and the blanks around both parts are dropped.
    EXPECT_EQ(result.Lines, (Lines{"[EN]", "00M=Best", "00A=Band", "01M=Intro", "01A=Band", "03M=Outro", "03A=Guest"}));
    // The folded input is the whole list, with its numbers, separators and empty line in place;
    // only the full-width text has changed.
    EXPECT_EQ(result.FoldedInput, "1. Intro / Band\r\n\r\n3. Outro / Guest");
}

TEST(ConvertTrackList, WorkedExampleInTheJapaneseBlock) {
    ConversionOptions options = Japanese();
    options.Title = "Best";
    options.Artist = "Band";
    const SjisString input = "1. Intro / Band\r\n\r\n3. " + kFinale + " /" + kIdeographicSpace + kGuest;

    const ConversionResult result = ConvertTrackList(options, input);

    EXPECT_EQ(result.Lines,
              (Lines{"[JP]", "00M=Best", "00A=Band", "01M=Intro", "01A=Band", "03M=" + kFinale, "03A=" + kGuest}));
    // The Japanese block keeps full-width text as it is, so there is no folded input to hand back.
    // The English block returns one even for an empty list, as the next test shows.
    EXPECT_FALSE(result.FoldedInput.has_value());
}

TEST(ConvertTrackList, EmptyInputGivesTheHeaderOnly) {
    ConversionOptions options;
    options.Title = " Best ";
    EXPECT_EQ(ConvertTrackList(options, "").Lines, (Lines{"[EN]", "00M= Best ", "00A="}));
    EXPECT_EQ(ConvertTrackList(options, "").FoldedInput, "");
}

TEST(ConvertTrackList, DiscTitleAndArtistAreNeverFoldedOrTrimmed) {
    ConversionOptions options;
    options.Title = kFullSongLatin;
    options.Artist = kIdeographicSpace + kFullBand + " ";
    // Folding and trimming apply to the track texts, while the disc texts pass through byte for
    // byte. The English block is used here because it is the one that folds.
    const Lines lines = ConvertTrackList(options, "").Lines;
    EXPECT_EQ(lines[1], "00M=" + kFullSongLatin);
    EXPECT_EQ(lines[2], "00A=" + kIdeographicSpace + kFullBand + " ");
}

struct TrackCase {
    const char* name;
    ConversionOptions options;
    SjisString input;
    // Holds the lines after the three header lines, as TrackLines returns them.
    Lines expected;
};

// The artist is that of the disc and shows up in track lines only when allSet is true. No title
// can be given, because TrackLines drops the header it would appear in.
ConversionOptions With(CdTextLanguage language, SjisString titleQuotation, SjisString artistQuotation,
                       bool allSet = false, SjisString artist = "") {
    ConversionOptions options;
    options.Language = language;
    options.TitleQuotation = std::move(titleQuotation);
    options.ArtistQuotation = std::move(artistQuotation);
    options.AllSet = allSet;
    options.Artist = std::move(artist);
    return options;
}

constexpr auto EN = CdTextLanguage::English;
constexpr auto JP = CdTextLanguage::Japanese;

class TrackLinesTest : public ::testing::TestWithParam<TrackCase> {};

TEST_P(TrackLinesTest, SplitsTitleAndArtist) {
    EXPECT_EQ(TrackLines(GetParam().options, GetParam().input), GetParam().expected);
}

// Each line is cut at its first number separator, then at the first artist separator in what
// remains. A separator that is empty or absent cuts nothing, so "12 Song/Artist" keeps its 12.
// With allSet the artist separator is ignored: "1. X / Y" keeps "X / Y" as title and takes the
// trimmed but unfolded disc artist. A line of blanks still gives two lines, unlike an empty one.
// In the mixed case a blank inside the trimmed ideographic space stays, as in "Song " and "
// Guest".
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackLinesTest,
    ::testing::Values(
        TrackCase{"NumberSeparatorAbsent", With(EN, ".", "/"), "12 Song/Artist", {"01M=12 Song", "01A=Artist"}},
        TrackCase{"NoArtistSeparator", With(EN, ".", "/"), "1.Song", {"01M=Song", "01A="}},
        TrackCase{"EmptyArtistSeparator", With(EN, ".", ""), "1. A / B", {"01M=A / B", "01A="}},
        TrackCase{"EmptyNumberSeparator", With(EN, "", "/"), "1. A / B", {"01M=1. A", "01A=B"}},
        TrackCase{
            "FirstArtistSeparatorCounts", With(EN, ".", "/"), "1. AC/DC Song / Band", {"01M=AC", "01A=DC Song / Band"}},
        TrackCase{"AllSetUsesTheDiscArtistTrimmed",
                  With(EN, ".", "/", true, kIdeographicSpace + "Band "),
                  "1. X / Y",
                  {"01M=X / Y", "01A=Band"}},
        TrackCase{"AllSetDiscArtistIsNotFolded",
                  With(EN, ".", "/", true, kFullBand),
                  "1. " + kFullSongLatin,
                  {"01M=Song", "01A=" + kFullBand}},
        TrackCase{"DoubleByteArtistSeparator",
                  With(JP, ".", kFullSlash),
                  "1." + kPieceName + kFullSlash + kSinger,
                  {"01M=" + kPieceName, "01A=" + kSinger}},
        TrackCase{"DoubleByteNumberSeparator",
                  With(JP, kFullStop, "/"),
                  "1" + kFullStop + kPieceName,
                  {"01M=" + kPieceName, "01A="}},
        // The separators are folded with the text in the English block.
        TrackCase{"FoldedNumberSeparatorEnglish",
                  With(EN, kFullHyphen, "/"),
                  "1" + kFullHyphen + "Song",
                  {"01M=Song", "01A="}},
        TrackCase{"FoldedNumberSeparatorJapanese",
                  With(JP, kFullHyphen, "/"),
                  "1" + kFullHyphen + "Song",
                  {"01M=Song", "01A="}},
        TrackCase{"TwoByteArtistSeparatorSkippedWhole", With(EN, ".", " -"), "1. A - B", {"01M=A", "01A=B"}},
        TrackCase{"TwoByteNumberSeparatorSkippedWhole", With(EN, "--", "/"), "1--Song", {"01M=Song", "01A="}},
        TrackCase{"SeparatorAtTheEnd", With(EN, ".", "/"), "1. Song /", {"01M=Song", "01A="}},
        TrackCase{"NumberSeparatorOnly", With(EN, ".", "/"), "1.", {"01M=", "01A="}},
        TrackCase{"BlanksAndIdeographicSpacesMixed",
                  With(JP, ".", "/"),
                  "1." + kIdeographicSpace + " Song " + kIdeographicSpace + "/" + kIdeographicSpace + " Guest",
                  {"01M=Song ", "01A= Guest"}},
        TrackCase{"LineOfBlanks", With(EN, ".", "/"), "   ", {"01M=", "01A="}},
        TrackCase{"LineOfBlanksAllSet", With(EN, ".", "/", true, "Band"), "   ", {"01M=", "01A=Band"}},
        // A backslash separator must not cut ソ in half.
        TrackCase{"BackslashSeparatorAndSo",
                  With(JP, ".", "\\"),
                  "1. " + kSong + " \\ " + kSinger,
                  {"01M=" + kSong, "01A=" + kSinger}},
        TrackCase{"BarSeparatorAndPo", With(JP, ".", "|"), "1. " + kPo + " | x", {"01M=" + kPo, "01A=x"}},
        TrackCase{"AtSeparatorAndIdeographicSpace",
                  With(JP, ".", "@"),
                  "1. a" + kIdeographicSpace + "b @ c",
                  {"01M=a" + kIdeographicSpace + "b", "01A=c"}},
        TrackCase{"TitleEndingInMeAt", With(JP, ".", "/"), "1. " + kMe + "@ / x", {"01M=" + kMe + "@", "01A=x"}},
        TrackCase{"LoneCrStaysInsideTheLine", With(EN, ".", "/"), "1. a\rb / c", {"01M=a\rb", "01A=c"}},
        TrackCase{"TrailingBreakAddsNoTrack", With(EN, ".", "/"), "1. a\r\n", {"01M=a", "01A="}}),
    CaseName());

TEST(ConvertTrackList, NumbersFollowInputLinesBeyondNine) {
    SjisString input;
    for (int i = 1; i <= 100; ++i) {
        input += (i == 50 ? "" : "x") + std::string("\r\n");
    }
    const Lines lines = TrackLines({}, input);
    ASSERT_EQ(lines.size(), 2u * 99);
    EXPECT_EQ(lines[0], "01M=x");
    // Each track takes two places, so track n has its title at 2 * (n - 1): track 10 is at 18.
    EXPECT_EQ(lines[18], "10M=x");
    EXPECT_EQ(lines[19], "10A=");
    EXPECT_EQ(lines[2 * 48], "49M=x");
    // From the gap on, places lag by one track: 51 follows 49 directly and sits at 2 * 49, not 2 *
    // 50.
    EXPECT_EQ(lines[2 * 49], "51M=x");
    EXPECT_EQ(lines.back(), "100A=");
}

// Labels are carried from one line to the next: each must still be the
// number's own, across every carry and after a skipped number.
TEST(ConvertTrackList, EveryLabelIsItsLinesNumber) {
    SjisString input;
    for (int i = 1; i <= 1200; ++i) {
        // Leaving out 999 makes the carry into four digits happen right after a skipped number,
        // where a label advanced only for printed lines would be wrong.
        input += (i == 50 || i == 999 ? "" : "x") + std::string("\r\n");
    }
    const Lines lines = TrackLines({}, input);
    ASSERT_EQ(lines.size(), 2u * 1198);
    std::size_t at = 0;
    for (int number = 1; number <= 1200; ++number) {
        // The place in the output moves on only for numbers that have lines, so skipping must come
        // before the checks and the step of two.
        if (number == 50 || number == 999) continue;
        EXPECT_EQ(lines[at], TrackLabel(number) + "M=x");
        EXPECT_EQ(lines[at + 1], TrackLabel(number) + "A=");
        at += 2;
    }
}

TEST(ConvertTrackList, LongLineIsConvertedWhole) {
    // 5000 bytes lie well above the 256 byte limit of a disc text but below the 10240 of a list,
    // so a track title must not be cut at the smaller figure.
    const SjisString title(5000, 't');
    EXPECT_EQ(TrackLines({}, "1. " + title + " / a"), (Lines{"01M=" + title, "01A=a"}));
}

TEST(ConvertTrackList, ConvertingTheFoldedInputAgainGivesTheSameResult) {
    const SjisString input = "1. " + kFullOutro + " / " + kA + "\r\n2." + kFullBand;
    const ConversionResult first = ConvertTrackList({}, input);
    // The folded input has a value because the default language is English. Its text is already
    // half width, so a second pass must find nothing more to fold.
    const ConversionResult second = ConvertTrackList({}, *first.FoldedInput);
    EXPECT_EQ(first.Lines, second.Lines);
    EXPECT_EQ(first.FoldedInput, second.FoldedInput);
}

struct SplitCase {
    const char* name;
    SjisString text;
    Lines expected;
};

class SplitLinesTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLinesTest, CutsAtCrLf) {
    EXPECT_EQ(SplitLines(GetParam().text), GetParam().expected);
}

// Only the pair CR LF cuts; either byte alone stays in its line. A break ends a line and does not
// open another, so "a\r\n" is one line, "\r\n" is one empty line and an empty text has none.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest,
                         ::testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"OneLine", "a", {"a"}},
                                           SplitCase{"TrailingBreak", "a\r\n", {"a"}},
                                           SplitCase{"OnlyABreak", "\r\n", {""}},
                                           SplitCase{"EmptyLinesKept", "a\r\n\r\nb\r\n\r\n", {"a", "", "b", ""}},
                                           SplitCase{"LoneCrAndLfStay", "a\rb\nc\r\nd", {"a\rb\nc", "d"}}),
                         CaseName());

// Two digits are the least, not the most: 100 keeps all three.
TEST(TrackLabel, PadsOneToNine) {
    EXPECT_EQ(TrackLabel(1), "01");
    EXPECT_EQ(TrackLabel(9), "09");
    EXPECT_EQ(TrackLabel(10), "10");
    EXPECT_EQ(TrackLabel(99), "99");
    EXPECT_EQ(TrackLabel(100), "100");
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {
using namespace test;

// The streaming form must write exactly what a save of the unedited result
// box writes, for every kind of line the converter makes.
TEST(ConvertTrackListInto, WritesWhatASaveOfTheResultWrites) {
    // The lines bring together blanks at the end, an empty line, ideographic spaces on both sides
    // of the texts, a line of blanks only, a character followed by '@' without an artist, and tabs
    // around a separator with nothing behind it.
    const SjisString input = "1. Intro / Band \r\n\r\n3." + kIdeographicSpace + kFinale + kIdeographicSpace + " / " +
                             kGuest + kIdeographicSpace + kIdeographicSpace + "\r\n   \r\n5. " + kMe + "@\r\n6. " +
                             kFullOutro + "\t/\t";
    for (const CdTextLanguage language : {CdTextLanguage::English, CdTextLanguage::Japanese}) {
        for (const bool allSet : {false, true}) {
            ConversionOptions options;
            options.Language = language;
            options.AllSet = allSet;
            // Conversion keeps the ends of the disc texts but a save tidies them, so these two
            // lines show whether the streamed form tidies the header as well.
            options.Title = " Best " + kIdeographicSpace;
            options.Artist = kIdeographicSpace + "Band " + kIdeographicSpace;
            const ConversionResult whole = ConvertTrackList(options, input);
            SjisString expected;
            for (const SjisString& line : whole.Lines) {
                // Every line gets a break, the last included, so the streamed text must end in one
                // too.
                expected += TidyForSave(line) + "\r\n";
            }

            SjisString streamed;
            const std::optional<SjisString> folded = ConvertTrackListInto(
                options, input,
                [&streamed](const ResultLine& line) { AppendSavedLine(streamed, line.Prefix, line.Value); });

            EXPECT_EQ(streamed, expected) << "language " << static_cast<int>(language) << ", all set " << allSet;
            // For the Japanese block both sides are empty optionals, which also compare equal.
            EXPECT_EQ(folded, whole.FoldedInput);
        }
    }
}

// Pieces cut after each line break in turn, and the list a line at a time:
// the numbers must run on, empty lines included, and the folding of a piece
// must be that of the whole list (a full-width separator, katakana, a lead
// byte right before the break).
TEST(TrackListConverter, GivesTheLinesOfTheWholeListWhereverThePiecesEnd) {
    // Eight input lines, of which 2, 4 and 5 are empty. The sixth ends in 0x81, a byte that opens
    // a double-byte character, so the break after it must not be taken as its second half. The
    // last line has no break.
    const SjisString input = "1. Intro / Band \r\n\r\n3." + kIdeographicSpace + kFinale + " / " + kGuest +
                             "\r\n\r\n\r\n6. " + kFullOutro + kFullHyphen + "Guest\x81\r\n   \r\n8.x";
    for (const CdTextLanguage language : {CdTextLanguage::English, CdTextLanguage::Japanese}) {
        ConversionOptions options;
        options.Language = language;
        options.Title = "Best";
        options.ArtistQuotation = kFullHyphen;
        const Lines expected = ConvertTrackList(options, input).Lines;

        std::vector<std::vector<std::size_t>> cutSets;
        std::vector<std::size_t> everyLine;
        for (std::size_t at = input.find("\r\n"); at != SjisString::npos; at = input.find("\r\n", at + 2)) {
            // A cut lies just behind the break, so no CR LF pair is split between two pieces. The
            // seven breaks give seven sets with one cut each, and the set added after the loop
            // cuts at all of them.
            cutSets.push_back({at + 2});
            everyLine.push_back(at + 2);
        }
        cutSets.push_back(everyLine);
        for (const std::vector<std::size_t>& cuts : cutSets) {
            Lines lines;
            // The converter carries the line number from piece to piece, so each set of cuts needs
            // a new one. Header lines come through the same callback, which is why the comparison
            // is with the full result and not with TrackLines.
            TrackListConverter converter(options, [&lines](const ResultLine& line) {
                lines.push_back(SjisString(line.Prefix) + SjisString(line.Value));
            });
            std::size_t start = 0;
            for (const std::size_t cut : cuts) {
                converter.Convert(std::string_view(input).substr(start, cut - start));
                start = cut;
            }
            // The rest after the last cut may be a single line without a break; it must still be
            // converted.
            converter.Convert(std::string_view(input).substr(start));
            // An empty piece must add neither a line nor a number.
            converter.Convert("");
            EXPECT_EQ(lines, expected) << "language " << static_cast<int>(language) << ", first cut at " << cuts[0]
                                       << " of " << cuts.size();
            // Empty lines are counted although they give no output: eight lines, but only five
            // pairs of track lines.
            EXPECT_EQ(converter.LineCount(), 8);
        }
    }
}

TEST(AppendSavedLine, TidiesAcrossBothPieces) {
    SjisString text = "kept\r\n";
    AppendSavedLine(text, "  ", "a " + kIdeographicSpace);
    AppendSavedLine(text, "01M=", "  ");
    AppendSavedLine(text, "01A=", kMe + "@");
    // Only the new line is tidied; the text already there and the blanks at the start of a prefix
    // stay. The first call loses its ideographic space but keeps the blank before it, and the
    // second shrinks to its bare label.
    EXPECT_EQ(text, "kept\r\na \r\n01M=\r\n01A=" + kMe + "@\r\n");
}

}  // namespace
}  // namespace velkaro
