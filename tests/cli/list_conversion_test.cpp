// The block-wise conversion against the whole-list conversion, with blocks
// small enough to end at every place in each input.
#include "cli/list_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    LineBlockReader reader(StringReader(bytes, bytes.size() + 1), blockSize);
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

struct Outcome {
    std::string Bytes;
    std::size_t Replaced = 0;
    TextPosition FirstReplaced;
    std::size_t Approximated = 0;
    TextPosition FirstApproximated;
    CdTextCapacity Capacity;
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
    } catch (const InputError& error) {
        outcome.Error = error.what();
    }
    return outcome;
}

// What CheckList refuses the input with, or "".
std::string CheckError(const ListConversion& conversion, const std::string& input, std::size_t chunk) {
    try {
        CheckList(conversion, StringReader(input, chunk));
    } catch (const InputError& error) {
        return error.what();
    }
    return "";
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
    ConvertTrackListInto(options, WholeListText(row), [&file](std::string_view prefix, std::string_view value) {
        AppendSavedLine(file, prefix, value);
    });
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
                EXPECT_EQ(CheckError(conversion, row.input, chunk), whole.Error) << where;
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
        BlockCase{"Utf8ByteOrderMarkAndZeroBytes", InputEncoding::Utf8,
                  "\xEF\xBB\xBF"
                  "1. a\0b\n\0\r\n3. \xC3\xA9\r\0\n"s,
                  ""},
        // The bad byte is on line 3, behind a cut sequence of line 2's end.
        BlockCase{"Utf8InvalidOnALaterLine", InputEncoding::Utf8, "1. ok\n2. \xE5\xA4\x9C\n3. a\xE3\x81\n4. b\n",
                  "byte offset 17 (line 3, column 5)"},
        BlockCase{"Utf8InvalidAfterAByteOrderMark", InputEncoding::Utf8, "\xEF\xBB\xBF\xFF\n",
                  "byte offset 3 (line 1, column 1)"},
        // ソ and 表 end in '\', a CR stands before a zero byte and an LF,
        // half-width katakana, full-width letters.
        BlockCase{"Cp932DoubleBytes", InputEncoding::Cp932,
                  "1. \x83\x5C\x95\x5C / \xB1\xB2\n2. \x82\x6E\x82\x95\r\n3. x\r\0\n\r5. "
                  "\x82\x61/\x81\x40y\r"s,
                  ""},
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

}  // namespace
}  // namespace velkaro::cli
