// Pack files read back by decoders nobody here wrote: libburn (and its CRC
// check), libcdio and cdrskin. Built only where their headers are installed.
#include <cdio/cdtext.h>
#include <iconv.h>
#include <libburn/libburn.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/cdtext_pack_file.h"
#include "core/cdtext_pack_reader.h"
#include "tests/support/case_name.h"
#include "tests/support/iconv.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using namespace test;
using namespace burn;

SjisString Cp932(const std::string& utf8) {
    return Iconv(utf8, "CP932", "UTF-8");
}

// The texts of a disc, UTF-8, by track (0 the disc).
struct Texts {
    std::vector<std::string> Titles;
    std::vector<std::string> Performers;
    bool operator==(const Texts&) const = default;
};

void PrintTo(const Texts& texts, std::ostream* out) {
    for (std::size_t k = 0; k < texts.Titles.size(); ++k) {
        *out << "\n  " << k << ": [" << texts.Titles[k] << "] ["
             << (k < texts.Performers.size() ? texts.Performers[k] : "-") << "]";
    }
}

// A v07t sheet as libburn and cdrskin print it.
Texts FromV07t(const std::string& sheet) {
    const bool msJis = sheet.find("Text Code           = MS-JIS") != std::string::npos;
    Texts texts;
    std::size_t start = 0;
    while (start < sheet.size()) {
        std::size_t end = sheet.find('\n', start);
        if (end == std::string::npos) end = sheet.size();
        const std::string line = sheet.substr(start, end - start);
        start = end + 1;
        const std::size_t equals = line.find(" = ");
        if (equals == std::string::npos) continue;
        std::string value = line.substr(equals + 3);
        value = msJis ? Iconv(value, "UTF-8", "CP932") : Iconv(value, "UTF-8", "ISO-8859-1");
        std::size_t track = 0;
        bool title = false;
        if (line.starts_with("Album Title ")) {
            title = true;
        } else if (line.starts_with("Artist Name ")) {
        } else if (line.starts_with("Track ")) {
            track = std::stoul(line.substr(6, 2));
            title = line.substr(9, 5) == "Title";
            if (!title && line.substr(9, 6) != "Artist") continue;
        } else {
            continue;
        }
        auto& list = title ? texts.Titles : texts.Performers;
        if (list.size() <= track) list.resize(track + 1);
        list[track] = value;
    }
    return texts;
}

struct Row {
    std::string name;
    std::vector<std::string> lines;  // UTF-8, made code page 932 for the writer
    Texts expected;
    // libburn's text report refuses a last track of 99; libcdio reads it.
    bool v07t = true;
    // libcdio 2.1 does not count an empty text (a lone terminator) as a
    // track's: the texts after one in the same pack go to the wrong tracks.
    bool libcdio = true;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

std::vector<std::string> DiscLines(bool japanese, std::size_t tracks, const std::string& title,
                                   const std::string& performer) {
    std::vector<std::string> lines{japanese ? "[JP]" : "[EN]", "00M=D", "00A=B"};
    for (std::size_t k = 1; k <= tracks; ++k) {
        const std::string label = (k < 10 ? "0" : "") + std::to_string(k);
        lines.push_back(label + "M=" + title + std::to_string(k));
        lines.push_back(label + "A=" + performer);
    }
    return lines;
}

// The Japanese block writes the digits full width.
Texts DiscTexts(bool japanese, std::size_t tracks, const std::string& title, const std::string& performer) {
    Texts texts{{japanese ? Utf8(u8"Ｄ") : "D"}, {japanese ? Utf8(u8"Ｂ") : "B"}};
    for (std::size_t k = 1; k <= tracks; ++k) {
        std::string number;
        for (const char digit : std::to_string(k)) {
            number += japanese ? Utf8(std::u16string(1, static_cast<char16_t>(u'\uFF10' + (digit - '0'))))
                               : std::string(1, digit);
        }
        texts.Titles.push_back(title + number);
        texts.Performers.push_back(performer);
    }
    return texts;
}

std::vector<Row> Rows() {
    std::vector<Row> rows = {
        {"ReadmeExampleEnglish",
         {"[EN]", "00M=Best", "00A=Band", "01M=Intro", "01A=Band", "03M=Outro", "03A=Guest"},
         {{"Best", "Intro", "", "Outro"}, {"Band", "Band", "", "Guest"}}},
        {"ReadmeExampleJapanese",
         {"[JP]", "00M=Best of", "00A=Band", "01M=Intro", "01A=Band", Utf8(u8"02M=夜明け"), "02A=Guest"},
         {{Utf8(u8"Ｂｅｓｔ　ｏｆ"), Utf8(u8"Ｉｎｔｒｏ"), Utf8(u8"夜明け")},
          {Utf8(u8"Ｂａｎｄ"), Utf8(u8"Ｂａｎｄ"), Utf8(u8"Ｇｕｅｓｔ")}}},
        {"JapaneseHalfWidthAsciiAndKatakana",
         {"[JP]", Utf8(u8"00M=ｶﾞｯﾂ ﾎﾟｯﾌﾟ 1/2"), Utf8(u8"00A=ｳﾞｨｰﾅｽ｡"), Utf8(u8"01M=A-Z \"q\" ~"),
          Utf8(u8"01A=ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ")},
         {{Utf8(u8"ガッツ　ポップ　１／２"), Utf8(u8"Ａ－Ｚ　“ｑ”　～")},
          {Utf8(u8"ヴィーナス。"), Utf8(u8"パピプペポ")}}},
        // The tilde as a wave, and quotes that open and close.
        {"JapaneseWaveAndQuotes",
         {"[JP]", Utf8(u8"00M=Summer Breeze ~夏の終わりに~"), "00A=\"Band\"", Utf8(u8"01M=12\" (\"Long\")"),
          Utf8(u8"01A=「\"B\"」")},
         {{Utf8(u8"Ｓｕｍｍｅｒ　Ｂｒｅｅｚｅ　～夏の終わりに～"), Utf8(u8"１２”　（“Ｌｏｎｇ”）")},
          {Utf8(u8"“Ｂａｎｄ”"), Utf8(u8"「“Ｂ”」")}}},
        {"JapaneseNecAndIbmRows",
         {"[JP]", Utf8(u8"00M=①Ⅱ㈱"), Utf8(u8"00A=髙橋ⅲ№"), Utf8(u8"01M=㍻∑"), "01A=X"},
         {{Utf8(u8"（１）ＩＩ（株）"), Utf8(u8"平成Σ")}, {Utf8(u8"高橋ｉｉｉＮｏ．"), Utf8(u8"Ｘ")}}},
        // IBM-row kanji of names as their JIS X 0208 forms; 鍈 has none.
        {"JapaneseIbmRowKanji",
         {"[JP]", Utf8(u8"00M=山﨑"), Utf8(u8"00A=髙橋"), Utf8(u8"01M=德"), Utf8(u8"01A=鍈一")},
         {{Utf8(u8"山崎"), Utf8(u8"徳")}, {Utf8(u8"高橋"), Utf8(u8"？一")}}},
        {"RepeatedPerformersEnglish", DiscLines(false, 5, "Song ", "Band"), DiscTexts(false, 5, "Song ", "Band")},
        {"RepeatedPerformersJapanese", DiscLines(true, 5, Utf8(u8"曲"), Utf8(u8"歌手")),
         DiscTexts(true, 5, Utf8(u8"曲"), Utf8(u8"歌手"))},
        {"EmptyTitles",
         {"[EN]", "00M=", "00A=Band", "01M=", "01A=Band", "02M=", "02A=Guest"},
         {{"", "", ""}, {"Band", "Band", "Guest"}},
         true,
         false},
        {"GapInTrackNumbers",
         {"[JP]", Utf8(u8"00M=盤"), "00A=", Utf8(u8"02M=曲"), Utf8(u8"02A=人"), Utf8(u8"05M=曲"), Utf8(u8"05A=人")},
         {{Utf8(u8"盤"), "", Utf8(u8"曲"), "", "", Utf8(u8"曲")}, {"", "", Utf8(u8"人"), "", "", Utf8(u8"人")}},
         true,
         false},
        {"TextOfExactlyTwelveBytes",
         {"[EN]", "00M=ABCDEFGHIJKL", "00A=ABCDEFGHIJKL", "01M=ABCDEFGHIJKL", "01A=abcdefghijkl", "02M=x",
          "02A=abcdefghijkl"},
         {{"ABCDEFGHIJKL", "ABCDEFGHIJKL", "x"}, {"ABCDEFGHIJKL", "abcdefghijkl", "abcdefghijkl"}}},
        {"JapaneseTextOfExactlyTwelveBytes",
         {"[JP]", Utf8(u8"00M=一二三四五六"), Utf8(u8"00A=七八九十百千"), Utf8(u8"01M=一二三四五六"), "01A=x"},
         {{Utf8(u8"一二三四五六"), Utf8(u8"一二三四五六")}, {Utf8(u8"七八九十百千"), Utf8(u8"ｘ")}}},
        {"EnglishWithoutLatin1",
         {"[EN]", Utf8(u8"00M=夜明け ±°×"), "00A=Band", "01M=x", "01A=y"},
         {{Utf8(u8"??? ±°×"), "x"}, {"Band", "y"}}},
        {"NinetyNineTracks", DiscLines(false, 99, "T", "P"), DiscTexts(false, 99, "T", "P"), false},
    };
    // 60 tracks of 24-byte texts: 2 + 60 * 25 bytes, 126 packs a kind, 255 in all.
    Row limit{"TwoHundredFiftyFivePacks", {"[EN]", "00M=D", "00A=B"}, {{"D"}, {"B"}}};
    for (int k = 1; k <= 60; ++k) {
        const std::string label = (k < 10 ? "0" : "") + std::to_string(k);
        const std::string title = std::to_string(k + 10) + std::string(22, 't');
        const std::string performer = std::to_string(k + 10) + std::string(22, 'p');
        limit.lines.push_back(label + "M=" + title);
        limit.lines.push_back(label + "A=" + performer);
        limit.expected.Titles.push_back(title);
        limit.expected.Performers.push_back(performer);
    }
    rows.push_back(limit);
    return rows;
}

class PackFileDecoders : public TempDirTest, public ::testing::WithParamInterface<Row> {
protected:
    static void SetUpTestSuite() { ASSERT_GT(burn_initialize(), 0); }
    static void TearDownTestSuite() { burn_finish(); }

    static CdTextPackFile Make(const std::vector<std::string>& utf8Lines) {
        std::vector<SjisString> lines;
        for (const std::string& line : utf8Lines) lines.push_back(Cp932(line));
        return MakeCdTextPackFile(lines);
    }

    // libburn's reading of the file, after its CRC check.
    static std::optional<Texts> Libburn(const std::filesystem::path& path, bool v07t) {
        unsigned char* packs = nullptr;
        int count = 0;
        std::string name = path.string();
        EXPECT_GT(burn_cdtext_from_packfile(name.data(), &packs, &count, 0), 0);
        if (packs == nullptr) return std::nullopt;
        std::unique_ptr<unsigned char, decltype(&std::free)> owned(packs, &std::free);
        burn_drive_info* drives = nullptr;
        char address[] = "stdio:/dev/null";
        EXPECT_GT(burn_drive_scan_and_grab(&drives, address, 0), 0);
        burn_write_opts* options = burn_write_opts_new(drives[0].drive);
        EXPECT_GT(burn_write_opts_set_leadin_text(options, packs, count, 0), 0) << "CRC mismatch";
        burn_write_opts_free(options);
        burn_drive_release(drives[0].drive, 0);
        burn_drive_info_free(drives);
        if (!v07t) return std::nullopt;
        char* sheet = nullptr;
        int characterCode = -1;
        const int length = burn_make_input_sheet_v07t(packs, count, 0, 0, &sheet, &characterCode, 0);
        EXPECT_GT(length, 0);
        if (length <= 0) return std::nullopt;
        const std::string text(sheet, static_cast<std::size_t>(length));
        std::free(sheet);
        return FromV07t(text);
    }

    static Texts Libcdio(const std::string& bytes, std::size_t tracks, bool japanese) {
        cdtext_t* cdtext = cdtext_init();
        std::string data = bytes;
        EXPECT_EQ(cdtext_data_init(cdtext, reinterpret_cast<uint8_t*>(data.data()), data.size()), 0);
        Texts texts;
        for (std::size_t k = 0; k <= tracks; ++k) {
            const char* title = cdtext_get_const(cdtext, CDTEXT_FIELD_TITLE, static_cast<track_t>(k));
            const char* performer = cdtext_get_const(cdtext, CDTEXT_FIELD_PERFORMER, static_cast<track_t>(k));
            // Its "SHIFT_JIS" reads 0x817C as U+2212 where code page 932 has
            // U+FF0D: compared as code page 932 reads the same bytes.
            const auto canonical = [&](const char* text) -> std::string {
                if (text == nullptr) return "";
                if (!japanese) return text;
                return Iconv(Iconv(text, "SHIFT_JIS", "UTF-8"), "UTF-8", "CP932");
            };
            texts.Titles.push_back(canonical(title));
            texts.Performers.push_back(canonical(performer));
        }
        cdtext_destroy(cdtext);
        return texts;
    }

    static Texts Ours(const std::string& bytes) {
        const std::optional<CdTextPackBlock> block = ReadCdTextPackFile(bytes);
        EXPECT_TRUE(block);
        if (!block) return {};
        const char* code = block->Characters == CdTextPackBlock::Code::MsJis ? "CP932" : "ISO-8859-1";
        Texts texts;
        for (const std::string& title : block->Titles) texts.Titles.push_back(Iconv(title, "UTF-8", code));
        for (const std::string& performer : block->Performers)
            texts.Performers.push_back(Iconv(performer, "UTF-8", code));
        return texts;
    }

    Texts Cdrskin(const std::filesystem::path& path) {
        std::filesystem::create_directories(Dir() / "scratch");
        const ProgramRun run = RunProgram("cdrskin", {"textfile_to_v07t=" + path.string()}, Dir() / "scratch");
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        return FromV07t(run.Out);
    }
};

TEST_P(PackFileDecoders, GiveBackTheTexts) {
    const Row& row = GetParam();
    const CdTextPackFile file = Make(row.lines);
    ASSERT_TRUE(file.Fits()) << file.Packs << " packs, " << file.Tracks << " tracks";
    EXPECT_EQ(file.Bytes.size(), file.Packs * kCdTextPackBytes);
    const std::filesystem::path path = Dir() / "disc.cdt";
    WriteCdTextPackFile(path, file);
    ASSERT_EQ(ReadFile(path), file.Bytes);

    const std::size_t tracks = row.expected.Titles.size() - 1;
    EXPECT_EQ(file.Tracks, tracks);
    const std::optional<Texts> libburn = Libburn(path, row.v07t);
    if (row.v07t) {
        EXPECT_EQ(libburn, row.expected) << "libburn";
        EXPECT_EQ(Cdrskin(path), row.expected) << "cdrskin";
    }
    if (row.libcdio) {
        EXPECT_EQ(Libcdio(file.Bytes, tracks, file.Japanese), row.expected) << "libcdio";
    }
    // The window and velkaro-convert read the file back as these readers do.
    EXPECT_EQ(Ours(file.Bytes), row.expected) << "ReadCdTextPackFile";
}

INSTANTIATE_TEST_SUITE_P(Lists, PackFileDecoders, ::testing::ValuesIn(Rows()), CaseName());

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t k = 0; k < times; ++k) text += piece;
    return text;
}

// Texts around the longest one every decoder reads, as the disc's title and
// a track's performer, with short texts after them that must stay in place.
// The Japanese block writes every character in two bytes, so a cut there at
// an odd length would split one.
std::vector<Row> LongTextRows() {
    std::vector<Row> rows;
    for (std::size_t length = 250; length <= 260; ++length) {
        const std::string text(length, 'a');
        const std::string kept(std::min<std::size_t>(length, 253), 'a');
        rows.push_back({"English" + std::to_string(length),
                        {"[EN]", "00M=" + text, "00A=B", "01M=x", "01A=" + text, "02M=y", "02A=z"},
                        {{kept, "x", "y"}, {"B", kept, "z"}}});
    }
    const std::string kanji = Utf8(u8"亜");
    for (std::size_t length = 250; length <= 260; length += 2) {
        const std::string text = Repeated(kanji, length / 2);
        const std::string kept = Repeated(kanji, std::min<std::size_t>(length, 252) / 2);
        rows.push_back({"Japanese" + std::to_string(length),
                        {"[JP]", "00M=" + text, Utf8(u8"00A=歌"), Utf8(u8"01M=曲"), "01A=" + text},
                        {{kept, Utf8(u8"曲")}, {Utf8(u8"歌"), kept}}});
    }
    // A half-width letter becomes two bytes in the Japanese block: 127
    // characters are 254 bytes there, and the cut leaves whole characters.
    rows.push_back({"JapaneseWidenedAcrossTheLimit",
                    {"[JP]", "00M=x" + Repeated(kanji, 126), Utf8(u8"00A=歌"), Utf8(u8"01M=曲"), Utf8(u8"01A=人")},
                    {{Utf8(u8"ｘ") + Repeated(kanji, 125), Utf8(u8"曲")}, {Utf8(u8"歌"), Utf8(u8"人")}}});
    rows.push_back({"EnglishKanjiAcrossTheLimit",
                    {"[EN]", "00M=" + std::string(252, 'a') + kanji + "b", "00A=B", "01M=x", "01A=y"},
                    {{std::string(252, 'a') + "?", "x"}, {"B", "y"}}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(LongTexts, PackFileDecoders, ::testing::ValuesIn(LongTextRows()), CaseName());

// What a disc cannot hold is refused whole: the existing file stays.
struct TooLargeRow {
    std::string name;
    std::vector<std::string> lines;
    std::size_t packs;
    std::size_t tracks;
};

void PrintTo(const TooLargeRow& row, std::ostream* out) {
    *out << row.name;
}

class PackFileRefused : public TempDirTest, public ::testing::WithParamInterface<TooLargeRow> {};

TEST_P(PackFileRefused, WritesNothing) {
    const TooLargeRow& row = GetParam();
    std::vector<SjisString> lines;
    for (const std::string& line : row.lines) lines.push_back(Cp932(line));
    const CdTextPackFile file = MakeCdTextPackFile(lines);
    EXPECT_FALSE(file.Fits());
    EXPECT_TRUE(file.Bytes.empty());
    EXPECT_EQ(file.Packs, row.packs);
    EXPECT_EQ(file.Tracks, row.tracks);
    const std::filesystem::path path = Dir() / "disc.cdt";
    WriteFile(path, "earlier");
    try {
        WriteCdTextPackFile(path, file);
        ADD_FAILURE() << "written";
    } catch (const CdTextTooLarge& error) {
        EXPECT_EQ(error.Packs(), row.packs);
        EXPECT_EQ(error.Tracks(), row.tracks);
    }
    EXPECT_EQ(ReadFile(path), "earlier");
    EXPECT_EQ(EntryCount(), 1u);
}

std::vector<TooLargeRow> TooLargeRows() {
    std::vector<std::string> limit{"[EN]", "00M=D", "00A=ABCDEFGHIJKL"};
    for (int k = 1; k <= 60; ++k) {
        const std::string label = (k < 10 ? "0" : "") + std::to_string(k);
        limit.push_back(label + "M=" + std::to_string(k + 10) + std::string(22, 't'));
        limit.push_back(label + "A=" + std::to_string(k + 10) + std::string(22, 'p'));
    }
    // 100 tracks of "T<k>" and "P": 2 + 9 * 3 + 90 * 4 + 1 * 5 = 394 title
    // bytes (33 packs); performers 2 + 2 + 99 * 2 = 202 bytes with TABs (17).
    return {
        {"TwoHundredFiftySixPacks", limit, 256, 60},
        {"HundredTracks", DiscLines(false, 100, "T", "P"), 33 + 17 + 3, 100},
    };
}

INSTANTIATE_TEST_SUITE_P(Lists, PackFileRefused, ::testing::ValuesIn(TooLargeRows()), CaseName());

// The Japanese block keeps every code JIS X 0208 has and nothing else, as
// glibc's "SHIFT_JIS" (JIS X 0208 only, as libcdio decodes) sees it.
TEST(JapaneseBlockText, KeepsExactlyJisX0208) {
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadValue(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            iconv_t cd = iconv_open("UTF-8", "SHIFT_JIS");
            char out[8];
            char* inp = const_cast<char*>(code.data());
            char* outp = out;
            std::size_t inLeft = 2;
            std::size_t outLeft = sizeof out;
            const bool decodes = iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1);
            iconv_close(cd);
            ASSERT_EQ(IsJisX0208(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)), decodes)
                << std::hex << lead << " " << trail;
        }
    }
}

// Whatever double-byte code a text holds, the Japanese block gets JIS X 0208
// alone; the IBM rows' kanji come out the same from both copies of the rows.
TEST(JapaneseBlockText, EveryDoubleByteCodeBecomesJisX0208) {
    std::string ibmRowsOut;
    std::string necSelectedOut;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadValue(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            CdTextBlockTally tally;
            const std::string code{static_cast<char>(lead), static_cast<char>(trail)};
            const std::string out = ToJapaneseBlockText(code, tally);
            ASSERT_EQ(out.size() % 2, 0u) << std::hex << lead << " " << trail;
            for (std::size_t i = 0; i < out.size(); i += 2) {
                ASSERT_TRUE(IsJisX0208(static_cast<unsigned char>(out[i]), static_cast<unsigned char>(out[i + 1])))
                    << std::hex << lead << " " << trail;
            }
            const unsigned value = (lead << 8) | trail;
            if (value >= 0xFA5C && value <= 0xFC4B) ibmRowsOut += out;
            if (value >= 0xED40 && value <= 0xEEEC) necSelectedOut += out;
        }
    }
    // The NEC-selected copy holds the IBM rows' kanji in the same order.
    EXPECT_EQ(necSelectedOut, ibmRowsOut);
}

// Every single byte of code page 932 that has a full-width form gets one.
TEST(JapaneseBlockText, WidensEveryPrintableSingleByte) {
    for (unsigned byte = 0x20; byte <= 0xDF; ++byte) {
        if (byte >= 0x7F && byte < 0xA1) continue;
        CdTextBlockTally tally;
        const std::string wide = ToJapaneseBlockText(std::string(1, static_cast<char>(byte)), tally);
        ASSERT_EQ(wide.size(), 2u) << std::hex << byte;
        EXPECT_TRUE(IsJisX0208(static_cast<unsigned char>(wide[0]), static_cast<unsigned char>(wide[1])));
        EXPECT_EQ(tally.Widened, 1u);
        if (byte > 0x20 && byte < 0x7F && byte != '"' && byte != '\'') {
            // U+FF01.. in the order of ASCII; glibc's CP932 reads 0x815F as U+FF3C.
            const std::string utf8 = Iconv(wide, "UTF-8", "CP932");
            const char32_t expected = 0xFF01 + (byte - 0x21);
            EXPECT_EQ(utf8, Utf8(std::u16string(1, static_cast<char16_t>(expected)))) << std::hex << byte;
        }
    }
}

// libburn builds the packs a burner writes from texts given one by one; from
// the texts the pack file holds it builds the same bytes. libburn 1.5.4 marks
// only the titles of a double-byte block as double-byte, so there the
// performers' packs differ in byte 3 (and so in the CRC) alone.
TEST(PackFileAgainstLibburn, SameBytesFromTheSameTexts) {
    ASSERT_GT(burn_initialize(), 0);
    std::mt19937 random(19);
    const auto text = [&](bool japanese) {
        SjisString out;
        const int length = std::uniform_int_distribution<int>(0, 30)(random);
        while (static_cast<int>(out.size()) < length) {
            out += japanese && random() % 3 == 0 ? std::string("\x8B\xC8")
                                                 : std::string(1, static_cast<char>('a' + random() % 26));
        }
        return out;
    };
    for (int round = 0; round < 200; ++round) {
        const bool japanese = round % 2 == 1;
        std::vector<SjisString> lines{japanese ? "[JP]" : "[EN]", "00M=" + text(japanese), "00A=" + text(japanese)};
        const int tracks = std::uniform_int_distribution<int>(1, 40)(random);
        for (int k = 1; k <= tracks; ++k) {
            const std::string label = (k < 10 ? "0" : "") + std::to_string(k);
            const bool repeat = k > 1 && random() % 3 == 0;
            lines.push_back(label + "M=" + (repeat ? lines[lines.size() - 2].substr(4) : text(japanese)));
            // (There libburn also writes a repeated performer's TAB with one
            // zero byte: in the Japanese block performers do not repeat.)
            lines.push_back(
                label +
                "A=" + (repeat && !japanese ? lines[lines.size() - 2].substr(4) : std::to_string(k) + text(japanese)));
        }
        const CdTextPackFile file = MakeCdTextPackFile(lines);
        if (!file.Fits()) continue;

        burn_session* session = burn_session_create();
        int codes[8] = {japanese ? 0x80 : 0x00};
        int copyrights[8] = {};
        int languages[8] = {japanese ? 0x69 : 0x09};
        ASSERT_GT(burn_session_set_cdtext_par(session, codes, copyrights, languages, 0), 0);
        std::vector<burn_track*> burnTracks;
        for (int k = 0; k < tracks; ++k) {
            burnTracks.push_back(burn_track_create());
            burn_session_add_track(session, burnTracks.back(), BURN_POS_END);
        }
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::size_t equals = lines[i].find('=');
            const std::size_t track = std::stoul(lines[i].substr(0, equals - 1));
            char* kind = const_cast<char*>(lines[i][equals - 1] == 'M' ? "TITLE" : "PERFORMER");
            CdTextBlockTally tally;
            std::string payload = japanese ? ToJapaneseBlockText(lines[i].substr(equals + 1), tally)
                                           : ToEnglishBlockText(lines[i].substr(equals + 1), tally);
            payload.append(japanese ? 2 : 1, '\0');
            auto* bytes = reinterpret_cast<unsigned char*>(payload.data());
            const int size = static_cast<int>(payload.size());
            if (track == 0) {
                ASSERT_GT(burn_session_set_cdtext(session, 0, 0, kind, bytes, size, japanese ? 1 : 0), 0);
            } else {
                ASSERT_GT(burn_track_set_cdtext(burnTracks[track - 1], 0, 0, kind, bytes, size, japanese ? 1 : 0), 0);
            }
        }
        unsigned char* packs = nullptr;
        int count = 0;
        ASSERT_GT(burn_cdtext_from_session(session, &packs, &count, 0), 0);
        const std::string theirs(reinterpret_cast<char*>(packs), static_cast<std::size_t>(count) * kCdTextPackBytes);
        std::free(packs);
        for (burn_track* track : burnTracks) burn_track_free(track);
        burn_session_free(session);

        ASSERT_EQ(theirs.size(), file.Bytes.size()) << "round " << round;
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            const std::size_t offset = i % kCdTextPackBytes;
            const bool performerFlag =
                japanese && file.Bytes[i - offset] == '\x81' && (offset == 3 || offset == 16 || offset == 17);
            if (!performerFlag) {
                ASSERT_EQ(theirs[i], file.Bytes[i]) << "round " << round << ", byte " << i;
            }
        }
    }
    burn_finish();
}

}  // namespace
}  // namespace velkaro
