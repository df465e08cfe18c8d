#include "cli/input_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/case_name.h"

namespace velkaro::cli {
namespace {
using namespace std::string_literals;

// The plain byte-by-byte rule, to hold the fast check against.
std::string NormalizedByteByByte(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0') continue;
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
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
            const std::string bytes = "ab\r\ncdef\r\nghij\r\nkl\x83\x5Cmn"s.substr(0, at) + piece + after;
            SjisString scratch;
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

}  // namespace
}  // namespace velkaro::cli
