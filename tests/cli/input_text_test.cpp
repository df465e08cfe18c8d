/*
 * Tests turning text into code page 932, in three table-driven suites. The first holds
 * NormalizeCp932 against a plain reference loop, so its rows carry no expected output. The other
 * two run EncodeOptionText and InputDecoder on rows that give either a result with its warnings or
 * the exact text of an InputError; one try block serves both outcomes, so an error that is missing
 * or not due fails the row.
 */
#include "cli/input_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro::cli {
namespace {
using namespace std::string_literals;
using test::Utf8;

// The plain byte-by-byte rule, to hold the fast check against.
std::string NormalizedByteByByte(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') continue;
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += "\r\n";
            // A CR LF pair is one break, so its LF is skipped. A zero byte still parts the two:
            // "\r\0\n" gives two breaks, since the byte after the CR is the zero.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        // Lead and trail bytes need no pairing here: a code page 932 trail byte is at least 0x40,
        // so a zero, CR or LF is never half of a character.
        text += bytes[i];
    }
    return text;
}

struct BreakCase {
    const char* name;
    std::string piece;
};

class NormalizesCp932 : public ::testing::TestWithParam<BreakCase> {};

// The check goes eight bytes at a time: each piece is put at every place
// across two such words and the end, in a list that is otherwise normal.
TEST_P(NormalizesCp932, WhereverThePieceStands) {
    const std::string piece = GetParam().piece;
    for (std::size_t at = 0; at <= 20; ++at) {
        for (const std::string& after : {""s, "\x81\x40z and more"s}) {
            // The full prefix has 22 bytes, so `at` stays within it. Some cuts join with the
            // piece: at 3 the prefix ends in a CR, which the piece "\n" completes to a normal CR
            // LF; at 19 it ends in the lead byte 0x83 without its trail byte.
            const std::string bytes = "ab\r\ncdef\r\nghij\r\nkl\x83\x5Cmn"s.substr(0, at) + piece + after;
            SjisString scratch;
            // The view may point into `bytes` itself, so `bytes` must be a named string that
            // outlives it.
            const std::string_view text = NormalizeCp932(bytes, scratch);
            EXPECT_EQ(std::string(text), NormalizedByteByByte(bytes)) << "at " << at << ", then " << after.size();
            if (text == bytes) {
                EXPECT_EQ(text.data(), bytes.data()) << "a normal list is not copied, at " << at;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, NormalizesCp932,
                         ::testing::Values(BreakCase{"CrLf", "\r\n"}, BreakCase{"LoneCr", "\r"},
                                           BreakCase{"LoneLf", "\n"}, BreakCase{"LfCr", "\n\r"},
                                           BreakCase{"CrCrLf", "\r\r\n"}, BreakCase{"ZeroByte", "\0"s},
                                           BreakCase{"CrZeroLf", "\r\0\n"s}, BreakCase{"LeadByteCrLf", "\x81\r\n"},
                                           BreakCase{"TwoCrs", "\r\r"}),
                         velkaro::test::CaseName());

struct OptionCase {
    const char* name;
    std::string value;
    std::size_t maxBytes;
    // Not compared in rows that fail, since the call throws before the comparison.
    std::string expected;
    // The warning, or the error when `fails`.
    std::optional<std::string> message;
    bool fails = false;
};

class EncodesOptionText : public ::testing::TestWithParam<OptionCase> {};

TEST_P(EncodesOptionText, OrSaysWhatIsWrongWithIt) {
    const OptionCase& row = GetParam();
    std::optional<std::string> warning;
    try {
        EXPECT_EQ(EncodeOptionText("--title", row.value, row.maxBytes, warning), row.expected);
        EXPECT_FALSE(row.fails) << "no error";
        EXPECT_EQ(warning, row.message);
    } catch (const InputError& error) {
        EXPECT_TRUE(row.fails) << error.what();
        EXPECT_EQ(std::optional<std::string>(error.what()), row.message);
    }
}

// The limit counts encoded bytes, not UTF-8 ones: the full-width stop takes three bytes in UTF-8
// but two in code page 932, so it fits a limit of 2.
const OptionCase kOptionCases[] = {
    {"Ascii", "Best of", 256, "Best of", std::nullopt},
    {"Empty", "", 2, "", std::nullopt},
    {"Kanji", Utf8(u8"曲名"), 256, "\x8B\xC8\x96\xBC", std::nullopt},
    {"ExactlyTheLimit", Utf8(u8"．"), 2, "\x81\x44", std::nullopt},
    {"OneByteOverTheLimit", "abc", 2, "", "--title is 3 bytes long in code page 932; at most 2 are allowed", true},
    {"OneByteLong", "x", 0, "", "--title is 1 byte long in code page 932; at most 0 are allowed", true},
    // The limit holds for the text as written: sharp s becomes two letters.
    {"ApproximationCountsAsWritten", Utf8(u8"ß"), 1, "",
     "--title is 2 bytes long in code page 932; at most 1 are allowed", true},
    {"LineFeed", "Best\nOf", 256, "", "--title holds a line break", true},
    {"CarriageReturn", "Best\rOf", 256, "", "--title holds a line break", true},
    {"InvalidUtf8", "ab\xFF", 256, "", "--title is not valid UTF-8 at byte offset 2", true},
    {"Approximated", Utf8(u8"Straße"), 256, "Strasse",
     "1 character of --title not in code page 932 approximated (e for e-acute, ss for sharp s), the first at column 5"},
    {"Replaced", Utf8(u8"a\U0001F600"), 256, "a?",
     "1 character of --title not in code page 932 written as '?', the first at column 2"},
};

INSTANTIATE_TEST_SUITE_P(Cli, EncodesOptionText, ::testing::ValuesIn(kOptionCases), velkaro::test::CaseName());

struct DecodeCase {
    const char* name;
    InputEncoding encoding;
    std::string block;
    std::uint64_t offset;
    std::size_t linesBefore;
    std::string expected;
    // The error message, for bad input.
    std::string error;
    std::vector<std::string> warnings;
};

class DecodesInput : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodesInput, AsCodePage932WithItsPlaceInTheMessages) {
    const DecodeCase& row = GetParam();
    InputDecoder decoder(row.encoding, "the list");
    try {
        EXPECT_EQ(std::string(decoder.Decode(row.block, row.offset, row.linesBefore)), row.expected);
        EXPECT_EQ(row.error, "") << "no error";
    } catch (const InputError& error) {
        EXPECT_EQ(error.what(), row.error);
    }
    // Checked after a throw too, which is why the decoder is declared outside the try block; the
    // rows with an error expect no warnings.
    EXPECT_EQ(InputWarnings(decoder.Report(), "the list"), row.warnings);
}

// A byte order mark counts in byte offsets but not in columns: behind the mark's 3 bytes and an
// "a", the bad byte is at offset 4 yet in column 2.
const DecodeCase kDecodeCases[] = {
    {"Utf8", InputEncoding::Utf8, "1. a / b\n", 0, 0, "1. a / b\r\n", "", {}},
    {"ByteOrderMarkSkippedAtTheStart", InputEncoding::Utf8, Utf8(u8"\uFEFFa\n"), 0, 0, "a\r\n", "", {}},
    {"InvalidByteNamedByItsPlaceInTheWholeInput",
     InputEncoding::Utf8,
     "ok\n\xFF\n",
     100,
     4,
     "",
     "the list is not valid UTF-8 at byte offset 103 (line 6, column 1); for code page 932 input use "
     "--input-encoding cp932",
     {}},
    {"InvalidAfterAByteOrderMark",
     InputEncoding::Utf8,
     Utf8(u8"\uFEFFa") + "\xFF",
     0,
     0,
     "",
     "the list is not valid UTF-8 at byte offset 4 (line 1, column 2); for code page 932 input use "
     "--input-encoding cp932",
     {}},
    {"ApproximatedOnALaterLine",
     InputEncoding::Utf8,
     Utf8(u8"a\nStraße\n"),
     0,
     2,
     "a\r\nStrasse\r\n",
     "",
     {"1 character of the list not in code page 932 approximated (e for e-acute, ss for sharp s), the first at "
      "line 4, column 5"}},
    {"Cp932KeptButForItsLineBreaks",
     InputEncoding::Cp932,
     "\x83\x5C\n\x95\x5C\r",
     0,
     0,
     "\x83\x5C\r\n\x95\x5C\r\n",
     "",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cli, DecodesInput, ::testing::ValuesIn(kDecodeCases), velkaro::test::CaseName());

}  // namespace
}  // namespace velkaro::cli
