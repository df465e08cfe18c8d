// The cue sheet reader against libcue, a well-kept cue parser the Windows
// build cannot use. libcue reads each sheet as UTF-8 without a byte-order
// mark; the reader gets the code page 932 bytes a sheet becomes.
#include <libcue.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/cue_sheet.h"
#include "text/text_file.h"
#include "tests/support/case_name.h"
#include "tests/support/iconv.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using namespace test;

// A sheet's texts in UTF-8: the disc's first, then each track's.
struct Texts {
    // Holds one entry per track and none for the disc, so it is one shorter than the two lists
    // below: the number of Titles[k] is Numbers[k - 1] for k of 1 or more.
    std::vector<std::size_t> Numbers;
    std::vector<std::string> Titles;
    std::vector<std::string> Performers;
    // Compares all three lists in order, so a missing track, a wrong number or swapped texts each
    // make the sheets unequal.
    bool operator==(const Texts&) const = default;
};

// GoogleTest finds this through the namespace of Texts and calls it when a comparison fails. It
// relies on Titles and Performers having the same length and Numbers having one entry less; a list
// filled otherwise would be read out of range.
void PrintTo(const Texts& texts, std::ostream* out) {
    for (std::size_t k = 0; k < texts.Titles.size(); ++k) {
        *out << "\n  " << (k == 0 ? 0 : texts.Numbers[k - 1]) << ": [" << texts.Titles[k] << "] ["
             << texts.Performers[k] << "]";
    }
}

// Gives an empty Texts for a sheet libcue refuses. FromReader puts in the disc's entry whatever it
// reads, so the comparison then fails too.
Texts FromLibcue(const std::string& utf8) {
    Texts texts;
    // The parser takes a C string, so a sheet with a zero byte in it would end there. The returned
    // Cd belongs to this function until cd_delete.
    Cd* cd = cue_parse_string(utf8.c_str());
    EXPECT_NE(cd, nullptr) << "libcue refused the sheet";
    // An EXPECT check lets the function go on, and an ASSERT check cannot stand in a function that
    // returns a value, so the null case has to leave by itself.
    if (cd == nullptr) return texts;
    // libcue gives a null pointer for a text the sheet lacks. Turning it into an empty string
    // keeps std::string from being built from null and makes it comparable with the reader's empty
    // fields.
    const auto text = [](Pti pti, const Cdtext* cdtext) {
        const char* value = cdtext ? cdtext_get(pti, cdtext) : nullptr;
        return std::string(value ? value : "");
    };
    texts.Titles.push_back(text(PTI_TITLE, cd_get_cdtext(cd)));
    texts.Performers.push_back(text(PTI_PERFORMER, cd_get_cdtext(cd)));
    // libcue counts tracks from 1, and the number stored is that position, not the one written in
    // the sheet. Rows compared with libcue therefore need tracks numbered 1, 2 and so on without
    // gaps.
    for (int k = 1; k <= cd_get_ntrack(cd); ++k) {
        const Track* track = cd_get_track(cd, k);
        texts.Numbers.push_back(static_cast<std::size_t>(k));
        texts.Titles.push_back(text(PTI_TITLE, track_get_cdtext(track)));
        texts.Performers.push_back(text(PTI_PERFORMER, track_get_cdtext(track)));
    }
    // The texts are copies by now; the pointers libcue gave would not outlive this call.
    cd_delete(cd);
    return texts;
}

// Fills Texts in the same order as FromLibcue, the disc first, so the two can be compared entry by
// entry.
Texts FromReader(const SjisString& cp932) {
    const CueSheet sheet = ReadCueSheet(cp932);
    Texts texts;
    // Iconv takes the target encoding before the source. The comparison is made in UTF-8, so a row
    // can only use characters that survive the way through code page 932 and back.
    const auto utf8 = [](const SjisString& text) {
        return Iconv(text, "UTF-8", "CP932");
    };
    texts.Titles.push_back(utf8(sheet.Title));
    texts.Performers.push_back(utf8(sheet.Performer));
    for (const CueTrack& track : sheet.Tracks) {
        // This is the number the reader took, so a misread one differs from libcue's running
        // count.
        texts.Numbers.push_back(track.Number);
        texts.Titles.push_back(utf8(track.Title));
        texts.Performers.push_back(utf8(track.Performer));
    }
    return texts;
}

// Only the name and the sheet are required: a row that stops there is read as plain UTF-8 and
// compared with libcue.
struct Row {
    std::string name;
    std::string utf8;  // the sheet, UTF-8 without a byte-order mark
    // Changes the bytes the reader's side starts from; libcue is given the plain utf8 text
    // whatever the form.
    enum class Form { Utf8, Utf8WithMark, Utf16WithMark, Cp932 } form = Form::Utf8;
    // Where the reader reads more than libcue does, what it gives; else
    // libcue's reading.
    std::optional<std::vector<std::pair<std::string, std::string>>> beyondLibcue = std::nullopt;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The sheet as a file holds it, made code page 932 as a dropped file is.
SjisString ReaderInput(const Row& row) {
    // The form has one value, so at most one of the steps below applies, and Utf8 leaves the bytes
    // as they are.
    std::string bytes = row.utf8;
    if (row.form == Row::Form::Utf8WithMark) bytes = "\xEF\xBB\xBF" + bytes;
    // Naming the byte order keeps the conversion from writing a mark of its own, so the
    // little-endian mark is put in front by hand.
    if (row.form == Row::Form::Utf16WithMark) bytes = "\xFF\xFE" + Iconv(row.utf8, "UTF-16LE", "UTF-8");
    if (row.form == Row::Form::Cp932) bytes = Iconv(row.utf8, "CP932", "UTF-8");
    // The form is not passed on: the encoding has to be found from the bytes alone.
    return ReadTextFile(bytes).Text;
}

class CueSheetReader : public ::testing::TestWithParam<Row> {};

TEST_P(CueSheetReader, AgreesWithLibcue) {
    const Row& row = GetParam();
    Texts expected;
    // Pair 0 is the disc and gets no number; pair k is track k. QuotesInsideTitle has two pairs
    // and so gives Numbers {1} and Titles {"", Say "Hi" twice}.
    if (row.beyondLibcue) {
        for (std::size_t k = 0; k < row.beyondLibcue->size(); ++k) {
            if (k > 0) expected.Numbers.push_back(k);
            expected.Titles.push_back((*row.beyondLibcue)[k].first);
            expected.Performers.push_back((*row.beyondLibcue)[k].second);
        }
    } else {
        expected = FromLibcue(row.utf8);
    }
    EXPECT_EQ(FromReader(ReaderInput(row)), expected);
}

// The REM, FLAGS and INDEX lines must leave the texts alone. The disc's PERFORMER comes before its
// TITLE, and track 2 has another performer than the disc, so texts put in the wrong place show up.
const std::string kExactAudioCopy = Utf8(
    u8"REM GENRE Rock\r\nREM DATE 1999\r\nREM DISCID 8A0B1C0D\r\nREM COMMENT \"ExactAudioCopy v1.6\"\r\n"
    u8"PERFORMER \"Band\"\r\nTITLE \"Best of\"\r\nFILE \"Range.wav\" WAVE\r\n"
    u8"  TRACK 01 AUDIO\r\n    TITLE \"Intro\"\r\n    PERFORMER \"Band\"\r\n    INDEX 01 00:00:00\r\n"
    u8"  TRACK 02 AUDIO\r\n    TITLE \"夜明け\"\r\n    PERFORMER \"Guest\"\r\n    FLAGS DCP\r\n"
    u8"    INDEX 00 04:10:20\r\n    INDEX 01 04:12:00\r\n");

// A second FILE line stands between the tracks and must not end the list. Track 2 has no
// PERFORMER, so both sides must also agree on what a missing text gives.
const std::string kPerTrackFiles = Utf8(
    u8"TITLE \"Live\"\nPERFORMER \"Trio\"\nFILE \"01.flac\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"One\"\n"
    u8"    PERFORMER \"Trio\"\n    PREGAP 00:02:00\n    INDEX 01 00:00:00\nFILE \"02.flac\" WAVE\n  TRACK 02 AUDIO\n"
    u8"    TITLE \"Two\"\n    INDEX 01 00:00:00\n");

// The marked forms reuse the two sheets above, which also run unmarked, so a failure in a marked
// row alone points to the decoding. In code page 932 the second byte of 表, ソ and 能 is 0x5C, the
// backslash, and here it stands right before a closing quote or another character; a reader taking
// it for an escape would lose the end of the text.
std::vector<Row> Rows() {
    return {
        {"ExactAudioCopyCrLf", kExactAudioCopy},
        {"PerTrackFilesLf", kPerTrackFiles},
        {"ByteOrderMark", kExactAudioCopy, Row::Form::Utf8WithMark},
        {"Utf16WithByteOrderMark", kPerTrackFiles, Row::Form::Utf16WithMark},
        {"Cp932WithBackslashTrailBytes",
         Utf8(u8"TITLE \"表\"\r\nPERFORMER \"ソ\"\r\nFILE \"a.wav\" WAVE\r\n  TRACK 01 AUDIO\r\n"
              u8"    TITLE \"ソ\"\r\n    PERFORMER \"能表\"\r\n    INDEX 01 00:00:00\r\n"),
         Row::Form::Cp932},
        {"Tabs",
         Utf8(u8"TITLE \"Disc\"\nFILE \"a.wav\" WAVE\n\tTRACK 01 AUDIO\n\t\tTITLE \"One\"\n\t\tPERFORMER \"Me\"\n"
              u8"\t\tINDEX 01 00:00:00\n")},
        // libcue ends a string at its second quote and loses the title;
        // rippers write such titles with the outer quotes only.
        {"QuotesInsideTitle",
         Utf8(u8"FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    TITLE \"Say \"Hi\" twice\"\n    INDEX 01 00:00:00\n"),
         Row::Form::Utf8,
         {{{"", ""}, {"Say \"Hi\" twice", ""}}}},
        // libcue refuses keywords in small letters.
        {"LowerCaseKeywords",
         Utf8(u8"title \"Disc\"\nfile \"a.wav\" WAVE\ntrack 01 audio\ntitle \"One\"\nperformer \"Me\"\n"),
         Row::Form::Utf8,
         {{{"Disc", ""}, {"One", "Me"}}}},
        {"UnquotedValues",
         Utf8(u8"TITLE Disc\nFILE a.wav WAVE\n  TRACK 01 AUDIO\n    TITLE One\n    INDEX 01 00:00:00\n")},
        {"RemAndFlagsBetweenTracks",
         Utf8(u8"FILE \"a.wav\" WAVE\n  TRACK 01 AUDIO\n    REM COMPOSER \"X\"\n    FLAGS PRE 4CH\n    TITLE \"One\"\n"
              u8"    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n    TITLE \"Two\"\n    REM REPLAYGAIN_TRACK_GAIN -7.2 dB\n"
              u8"    INDEX 01 03:00:00\n")},
    };
}

INSTANTIATE_TEST_SUITE_P(Sheets, CueSheetReader, ::testing::ValuesIn(Rows()), CaseName());

}  // namespace
}  // namespace velkaro
