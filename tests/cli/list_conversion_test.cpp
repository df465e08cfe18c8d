// The block-wise conversion against the whole-list conversion, with blocks
// small enough to end at every place in each input.
#include "cli/list_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/cdtext.h"
#include "core/cdtext_capacity.h"
#include "core/converter.h"
#include "tests/support/case_name.h"
#include "tests/support/utf8.h"
#include "text/codec.h"

namespace velkaro::cli {
namespace {
using namespace std::string_literals;
using test::Utf8;

// Reads `bytes` at most `chunk` bytes at a time, as a pipe may hand them over.
ReadBytes StringReader(const std::string& bytes, std::size_t chunk) {
    return [&bytes, chunk, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t count = std::min({size, chunk, bytes.size() - at});
        std::memcpy(buffer, bytes.data() + at, count);
        at += count;
        return count;
    };
}

std::vector<std::string> Blocks(const std::string& bytes, std::size_t blockSize) {
    LineBlockReader reader(StringReader(bytes, bytes.size() + 1), blockSize, CutFor(InputEncoding::Utf8));
    std::vector<std::string> blocks;
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) blocks.emplace_back(block);
    return blocks;
}

TEST(LineBlockReader, EndsABlockOnlyAfterALineBreakWhoseEndIsSure) {
    // The buffer grows to hold a line: "a\r" is not known to end, "a\r\nb" is.
    EXPECT_EQ(Blocks("a\r\nb\rc\n\rd", 1), (std::vector<std::string>{"a\r\n", "b\rc\n", "\rd"}));
    EXPECT_EQ(Blocks("a\rbc", 2), (std::vector<std::string>{"a\r", "bc"}));
    // "ab\r" fills the block, but the CR may yet be followed by an LF.
    EXPECT_EQ(Blocks("ab\r\ncd\n", 3), (std::vector<std::string>{"ab\r\n", "cd\n"}));
    EXPECT_EQ(Blocks("one long line\nx and more\n", 4), (std::vector<std::string>{"one long line\n", "x and more\n"}));
    EXPECT_EQ(Blocks("", 4), std::vector<std::string>{});
}

struct CutCase {
    const char* name;
    InputEncoding encoding;
    std::string input;
    // The blocks with a maximum line of 8 bytes, and how much of each was left out.
    std::vector<std::string> blocks;
    std::vector<std::uint64_t> leftOut;
};

class CutsLongLines : public ::testing::TestWithParam<CutCase> {};

// Blocks of 4 and of 64 bytes, read a byte at a time and whole: the cut is
// the same wherever the reads end.
TEST_P(CutsLongLines, AtACharacterBoundaryKeepingTheLineBreak) {
    const CutCase& row = GetParam();
    for (const std::size_t blockSize : {std::size_t{4}, std::size_t{64}}) {
        for (const std::size_t chunk : {std::size_t{1}, row.input.size() + 1}) {
            LineBlockReader reader(StringReader(row.input, chunk), blockSize, CutFor(row.encoding), 8);
            std::vector<std::string> blocks;
            std::vector<std::uint64_t> leftOut;
            std::uint64_t offset = 0;
            for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
                EXPECT_EQ(reader.Offset(), offset) << "block size " << blockSize << ", reads of " << chunk;
                offset += block.size() + reader.LeftOut();
                blocks.emplace_back(block);
                leftOut.push_back(reader.LeftOut());
                EXPECT_LE(reader.Capacity(), std::max<std::size_t>(blockSize, 10));
            }
            // Small blocks split what large ones hold together; only the cut lines are compared.
            if (blockSize == 4) {
                EXPECT_EQ(blocks, row.blocks) << "reads of " << chunk;
                EXPECT_EQ(leftOut, row.leftOut) << "reads of " << chunk;
            }
            EXPECT_EQ(offset, row.input.size());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, CutsLongLines,
    ::testing::Values(
        CutCase{"AtTheLimit", InputEncoding::Utf8, "1. abcdefghij\r\n2. b\n", {"1. abcde\r\n", "2. b\n"}, {5, 0}},
        CutCase{"ExactlyTheLimitIsKept", InputEncoding::Utf8, "12345678\r\n", {"12345678\r\n"}, {0}},
        CutCase{"BeforeAUtf8Sequence", InputEncoding::Utf8, "1234567\xE3\x81\x82xyz\n", {"1234567\n"}, {6}},
        CutCase{"BeforeACp932LeadByte", InputEncoding::Cp932, "1234567\x83\x5Cxyz\n", {"1234567\n"}, {5}},
        // 0x5C after 0x83 is a trail byte: the pair ends at the limit.
        CutCase{"AfterACp932Pair", InputEncoding::Cp932, "123456\x83\x5C\x83\x5C\r", {"123456\x83\x5C\r"}, {2}},
        CutCase{"LoneCrEndsIt", InputEncoding::Utf8, "abcdefghijk\rb\n", {"abcdefgh\r", "b\n"}, {3, 0}},
        CutCase{"LastLineWithoutABreak", InputEncoding::Utf8, "1. a\nyyyyyyyyyyyy", {"1. a\n", "yyyyyyyy"}, {0, 4}},
        CutCase{"ZeroBytes",
                InputEncoding::Utf8,
                std::string(20, '\0') + "\n1\n",
                {std::string(8, '\0') + "\n", "1\n"},
                {12, 0}}),
    velkaro::test::CaseName());

// An endless line, such as /dev/zero gives: the buffer stays at its size
// while the line is read to its end, and only the kept part is handed out.
TEST(LineBlockReader, KeepsItsSizeOnAnEndlessLine) {
    constexpr std::uint64_t kZeros = 64ull * 1024 * 1024;
    std::uint64_t given = 0;
    bool tailGiven = false;
    const ReadBytes read = [&](char* buffer, std::size_t size) -> std::size_t {
        if (given < kZeros) {
            const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(size, kZeros - given));
            std::memset(buffer, 0, count);
            given += count;
            return count;
        }
        if (tailGiven) return 0;
        tailGiven = true;
        std::memcpy(buffer, "\n2. b\n", 6);
        return 6;
    };
    LineBlockReader reader(read, kDefaultBlockSize, CutFor(InputEncoding::Utf8));
    EXPECT_EQ(reader.Next(), std::string(kMaxLineBytes, '\0') + "\n");
    EXPECT_EQ(reader.LeftOut(), kZeros - kMaxLineBytes);
    EXPECT_EQ(reader.Next(), "2. b\n");
    EXPECT_EQ(reader.Offset(), kZeros + 1);
    EXPECT_EQ(reader.Capacity(), kDefaultBlockSize);
}

struct Outcome {
    std::string Bytes;
    std::size_t Replaced = 0;
    TextPosition FirstReplaced;
    std::size_t Approximated = 0;
    TextPosition FirstApproximated;
    CdTextCapacity Capacity;
    std::size_t CutLines = 0;
    std::size_t FirstCutLine = 0;
    std::string Error;
};

Outcome Convert(const ListConversion& conversion, const std::string& input, std::size_t chunk) {
    Outcome outcome;
    try {
        CdTextPackCounter counter;
        const InputReport report = ConvertList(
            conversion, StringReader(input, chunk), [&outcome](std::string_view bytes) { outcome.Bytes += bytes; },
            &counter);
        outcome.Replaced = report.Replaced.Count;
        outcome.FirstReplaced = report.Replaced.First;
        outcome.Approximated = report.Approximated.Count;
        outcome.FirstApproximated = report.Approximated.First;
        outcome.Capacity = counter.Count();
        outcome.CutLines = report.CutLines.Count;
        outcome.FirstCutLine = report.CutLines.First.Line;
    } catch (const InputError& error) {
        outcome.Error = error.what();
    }
    return outcome;
}

struct BlockCase {
    const char* name;
    InputEncoding encoding;
    std::string input;
    // What the error message must name, for bad input.
    std::string mentions;
};

class BlockWise : public ::testing::TestWithParam<BlockCase> {};

// The whole list as one text, converted as the program did before it worked
// block by block.
SjisString WholeListText(const BlockCase& row) {
    SjisString text;
    if (row.encoding == InputEncoding::Cp932) {
        SjisString scratch;
        text = SjisString(NormalizeCp932(row.input, scratch));
    } else {
        std::string_view bytes = row.input;
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
        text = EncodeUtf8(bytes).Text;
    }
    return text;
}

std::string WholeListBytes(const ConversionOptions& options, const BlockCase& row) {
    SjisString file;
    ConvertTrackListInto(options, WholeListText(row),
                         [&file](const ResultLine& line) { AppendSavedLine(file, line.Prefix, line.Value); });
    return file;
}

TEST_P(BlockWise, GivesWhatTheWholeListGivesWhereverABlockEnds) {
    const BlockCase& row = GetParam();
    for (const CdTextLanguage language : {CdTextLanguage::English, CdTextLanguage::Japanese}) {
        ListConversion conversion;
        conversion.Options.Language = language;
        conversion.Options.Title = "Best";
        conversion.Encoding = row.encoding;
        conversion.InputName = "the list";
        conversion.BlockSize = row.input.size() + 1;
        const Outcome whole = Convert(conversion, row.input, row.input.size() + 1);
        if (row.mentions.empty()) {
            EXPECT_EQ(whole.Error, "");
            EXPECT_EQ(whole.Bytes, WholeListBytes(conversion.Options, row));
            const CdTextCapacity counted =
                CountCdTextPacks(ConvertTrackList(conversion.Options, WholeListText(row)).Lines);
            EXPECT_EQ(whole.Capacity.Packs, counted.Packs);
            EXPECT_EQ(whole.Capacity.PacksWithRepetition, counted.PacksWithRepetition);
            EXPECT_EQ(whole.Capacity.TextBytes, counted.TextBytes);
            EXPECT_EQ(whole.Capacity.Tracks, counted.Tracks);
        } else {
            EXPECT_NE(whole.Error.find(row.mentions), std::string::npos) << whole.Error;
        }

        for (std::size_t blockSize = 1; blockSize <= row.input.size(); ++blockSize) {
            for (const std::size_t chunk : {std::size_t{1}, std::size_t{3}, row.input.size()}) {
                conversion.BlockSize = blockSize;
                const Outcome blocks = Convert(conversion, row.input, chunk);
                const std::string where = "block size " + std::to_string(blockSize) + ", reads of " +
                                          std::to_string(chunk) + ", language " +
                                          std::to_string(static_cast<int>(language));
                EXPECT_EQ(blocks.Bytes.substr(0, whole.Bytes.size()), whole.Bytes) << where;
                if (whole.Error.empty()) {
                    EXPECT_EQ(blocks.Bytes, whole.Bytes) << where;
                }
                EXPECT_EQ(blocks.Error, whole.Error) << where;
                EXPECT_EQ(blocks.Replaced, whole.Replaced) << where;
                EXPECT_EQ(blocks.FirstReplaced.Line, whole.FirstReplaced.Line) << where;
                EXPECT_EQ(blocks.FirstReplaced.Column, whole.FirstReplaced.Column) << where;
                EXPECT_EQ(blocks.Approximated, whole.Approximated) << where;
                EXPECT_EQ(blocks.FirstApproximated.Line, whole.FirstApproximated.Line) << where;
                EXPECT_EQ(blocks.FirstApproximated.Column, whole.FirstApproximated.Column) << where;
                EXPECT_EQ(blocks.Capacity.Packs, whole.Capacity.Packs) << where;
                EXPECT_EQ(blocks.Capacity.PacksWithRepetition, whole.Capacity.PacksWithRepetition) << where;
                EXPECT_EQ(blocks.Capacity.Tracks, whole.Capacity.Tracks) << where;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BlockWise,
    ::testing::Values(
        // Two-, three- and four-byte sequences; the emoji is not in code page
        // 932 and é only near, so the warnings' lines must count the lines of
        // earlier blocks.
        BlockCase{"Utf8Sequences", InputEncoding::Utf8,
                  Utf8(u8"1. \u591C\u660E\u3051 / \uFF21\uFF42\n2. \u00A7 / \u00B1\n\n4. \U0001F600 / \u301C\n"
                       u8"5. Caf\u00E9\n"),
                  ""},
        BlockCase{"Utf8EveryLineBreak", InputEncoding::Utf8, "1. a\r2. b\r\n3. c\n\r\n\r6. d\r", ""},
        BlockCase{"Utf8ByteOrderMarkAndBreaks", InputEncoding::Utf8,
                  "\xEF\xBB\xBF"
                  "1. ab\n\r\n3. \xC3\xA9\r\n"s,
                  ""},
        // No list holds a zero byte: refused, wherever the blocks end.
        BlockCase{"Utf8ZeroByte", InputEncoding::Utf8,
                  "\xEF\xBB\xBF"
                  "1. a\n2. \xC3\xA9\0b\n"s,
                  "holds a zero byte at byte offset 13 (line 2, column 5)"},
        BlockCase{"Cp932ZeroByte", InputEncoding::Cp932, "1. \x83\x5C\r\n2. x\0\r\n3. y\r\n"s,
                  "holds a zero byte at byte offset 11 (line 2, column 5)"},
        // The bad byte is on line 3, behind a cut sequence of line 2's end.
        BlockCase{"Utf8InvalidOnALaterLine", InputEncoding::Utf8, "1. ok\n2. \xE5\xA4\x9C\n3. a\xE3\x81\n4. b\n",
                  "byte offset 17 (line 3, column 5)"},
        BlockCase{"Utf8InvalidAfterAByteOrderMark", InputEncoding::Utf8, "\xEF\xBB\xBF\xFF\n",
                  "byte offset 3 (line 1, column 1)"},
        // ソ and 表 end in '\', a CR stands before a zero byte and an LF,
        // half-width katakana, full-width letters.
        BlockCase{"Cp932DoubleBytes", InputEncoding::Cp932,
                  "1. \x83\x5C\x95\x5C / \xB1\xB2\n2. \x82\x6E\x82\x95\r\n3. x\r\n\r5. "
                  "\x82\x61/\x81\x40y\r"s,
                  ""},
        // Texts equal to the previous track's, in English only after folding
        // (Ｂａｎｄ), and across any block boundary: the counter compares each
        // with the one before it, which an earlier block held.
        BlockCase{"Cp932RepeatedTexts", InputEncoding::Cp932,
                  "1. Intro / \x82\x61\x82\x81\x82\x8E\x82\x84\n2. Song / Band\r\n3. Song / Band\n\n"
                  "5. Outro / Band\n6. Outro / \x82\x61\x82\x81\x82\x8E\x82\x84\n",
                  ""},
        BlockCase{"Utf8RepeatedTexts", InputEncoding::Utf8,
                  Utf8(u8"1. \u591C / \uFF22and\n2. \u591C / Band\n3. \u591C / Band\n4. x / Band\n"), ""},
        // Code page 932 defines neither 0x80, 0xA0 and 0xFD to 0xFF nor a
        // lead byte without its trail byte; a double-byte character counts
        // as one column.
        BlockCase{"Cp932LeadByteBeforeALineBreak", InputEncoding::Cp932, "1. a\n2. \x82\x6E\x81\r\n3. b\n",
                  "not valid code page 932 at byte offset 10 (line 2, column 5)"},
        BlockCase{"Cp932UndefinedByte", InputEncoding::Cp932, "1. ok\n2. \x83\x5C\x80\n",
                  "not valid code page 932 at byte offset 11 (line 2, column 5)"},
        BlockCase{"Cp932UndefinedSingleByte", InputEncoding::Cp932, "1. a\xFD\n", "byte offset 4 (line 1, column 5)"},
        BlockCase{"Cp932LeadByteLast", InputEncoding::Cp932, "1. \x95", "byte offset 3 (line 1, column 4)"}),
    velkaro::test::CaseName());

// A cut line converts as its first 4096 bytes would; the report names it.
TEST(ConvertList, ConvertsTheStartOfALongLineAndReportsIt) {
    ListConversion conversion;
    conversion.InputName = "'list.txt'";
    const std::string title(kMaxLineBytes - 3, 'x');
    const std::string longLine = "2. " + title + "tail / never seen\n";
    const Outcome cut = Convert(conversion, "1. a\n" + longLine + "3. c\n" + longLine, 4096);
    const Outcome expected = Convert(conversion, "1. a\n2. " + title + "\n3. c\n2. " + title + "\n", 4096);
    EXPECT_EQ(cut.Error, "");
    EXPECT_EQ(cut.Bytes, expected.Bytes);
    EXPECT_EQ(cut.CutLines, 2u);
    EXPECT_EQ(cut.FirstCutLine, 2u);
    InputReport report;
    report.CutLines.Add(2, [] { return TextPosition{2, kMaxLineBytes + 1}; });
    EXPECT_EQ(InputWarnings(report, "'list.txt'"),
              std::vector<std::string>{"'list.txt': 2 lines are longer than 4096 bytes, the first is line 2; only "
                                       "the first 4096 bytes of each were converted"});
}

}  // namespace
}  // namespace velkaro::cli
