/*
 * Checks how an offset into UTF-8 or UTF-16 text becomes a line and column counted from 1, on
 * literals and then on offsets the encoder reports.
 */
#include <gtest/gtest.h>

#include "tests/support/utf8.h"
#include "text/codec.h"

namespace velkaro {
namespace {

using test::Utf8;

void ExpectPosition(TextPosition position, std::size_t line, std::size_t column) {
    EXPECT_EQ(position.Line, line);
    EXPECT_EQ(position.Column, column);
}

TEST(PositionOfOffset, CountsLinesByEveryKindOfBreak) {
    ExpectPosition(PositionOfOffset(std::string_view("abc"), 0), 1, 1);
    ExpectPosition(PositionOfOffset(std::string_view("ab\ncd"), 4), 2, 2);
    ExpectPosition(PositionOfOffset(std::string_view("ab\r\ncd"), 5), 2, 2);
    ExpectPosition(PositionOfOffset(std::string_view("a\rb\n\nc"), 5), 4, 1);
}

TEST(PositionOfOffset, ColumnsCountCharactersNotCodeUnits) {
    const std::string utf8 = Utf8(u8"曲名\u00E9");
    ExpectPosition(PositionOfOffset(std::string_view(utf8), 6), 1, 3);
    // The emoji fills two units but one column.
    ExpectPosition(PositionOfOffset(std::u16string_view(u"\U0001F600\u00E9"), 2), 1, 2);
}

TEST(PositionOfOffset, AgreesWithTheEncodersOffset) {
    const std::string text = Utf8(u8"1. Song\n2. Caf\u00E9 \uAC00\n");
    const EncodeResult result = EncodeUtf8(text);
    ASSERT_EQ(result.ReplacedCount, 1u);
    ASSERT_EQ(result.ApproximatedCount, 1u);
    ExpectPosition(PositionOfOffset(std::string_view(text), result.FirstApproximatedOffset), 2, 7);
    ExpectPosition(PositionOfOffset(std::string_view(text), result.FirstReplacedOffset), 2, 9);
}

}  // namespace
}  // namespace velkaro
