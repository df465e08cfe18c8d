#include <cstdint>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/sjis.h"
#include "text/codec.h"

namespace velkaro {
namespace {

std::string Bytes(unsigned code) {
    if (code < 0x100) return std::string(1, static_cast<char>(code));
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

unsigned Code(const std::string& bytes) {
    unsigned code = 0;
    for (char byte : bytes) code = code << 8 | static_cast<unsigned char>(byte);
    return code;
}

bool IsTrail(unsigned byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// The n-th double-byte code (0-based) counted from `first`, stepping over the
// trail bytes that do not exist.
unsigned NthCodeFrom(unsigned first, unsigned n) {
    unsigned code = first;
    while (n > 0) {
        ++code;
        if (IsTrail(code & 0xFF)) --n;
    }
    return code;
}

unsigned IndexFrom(unsigned first, unsigned code) {
    unsigned n = 0;
    for (unsigned c = first; c < code; ++c)
        if (IsTrail(c & 0xFF)) ++n;
    return n;
}

// The codes that code page 932 holds twice, each with the code that encoding
// its character gives back. Windows' table is the reference for the choice.
unsigned CanonicalCode(unsigned code) {
    // NEC row 13 symbols that JIS X 0208 row 2 already has.
    static const std::map<unsigned, unsigned> kNecRow13 = {
        {0x8790, 0x81E0},  // ≒
        {0x8791, 0x81DF},  // ≡
        {0x8792, 0x81E7},  // ∫
        {0x8795, 0x81E3},  // √
        {0x8796, 0x81DB},  // ⊥
        {0x8797, 0x81DA},  // ∠
        {0x879A, 0x81E6},  // ∵
        {0x879B, 0x81BF},  // ∩
        {0x879C, 0x81BE},  // ∪
    };
    // IBM extension rows whose characters NEC row 13 or row 2 already has.
    static const std::map<unsigned, unsigned> kIbmDuplicates = {
        {0xFA54, 0x81CA},  // ￢
        {0xFA58, 0x878A},  // ㈱
        {0xFA59, 0x8782},  // №
        {0xFA5A, 0x8784},  // ℡
        {0xFA5B, 0x81E6},  // ∵
    };
    if (auto it = kNecRow13.find(code); it != kNecRow13.end()) return it->second;
    if (auto it = kIbmDuplicates.find(code); it != kIbmDuplicates.end()) return it->second;
    // IBM Roman numerals Ⅰ..Ⅹ become NEC row 13's.
    if (code >= 0xFA4A && code <= 0xFA53) return 0x8754 + (code - 0xFA4A);
    // NEC-selected IBM extensions (rows 89-92) become the IBM extensions,
    // which hold the same kanji in the same order from 0xFA5C on.
    if (code >= 0xED40 && code <= 0xEEEC) return NthCodeFrom(0xFA5C, IndexFrom(0xED40, code));
    if (code >= 0xEEEF && code <= 0xEEF8) return 0xFA40 + (code - 0xEEEF);  // ⅰ..ⅹ
    if (code == 0xEEF9) return 0x81CA;  // ￢
    if (code >= 0xEEFA && code <= 0xEEFC) return 0xFA55 + (code - 0xEEFA);  // ￤ ＇ ＂
    return code;
}

bool IsSingleReplacement(const std::u16string& text) {
    return text == u"\uFFFD";
}

TEST(RoundTrip, EverySingleByteComesBackExceptNulAndLineBreaks) {
    // A zero byte is dropped; a lone CR or LF comes back as a line break.
    const std::map<unsigned, std::string> kChanged = {{0x00, ""}, {0x0A, "\r\n"}, {0x0D, "\r\n"}};
    for (unsigned byte = 0; byte < 0x100; ++byte) {
        if (IsLeadValue(static_cast<unsigned char>(byte)) || byte == 0x80 || byte == 0xA0 || byte >= 0xFD) continue;
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << byte);
        const std::u16string decoded = DecodeToUtf16(Bytes(byte));
        ASSERT_EQ(decoded.size(), 1u);
        ASSERT_FALSE(IsSingleReplacement(decoded));
        const EncodeResult encoded = EncodeUtf16(decoded);
        EXPECT_EQ(encoded.ReplacedCount, 0u);
        const auto changed = kChanged.find(byte);
        EXPECT_EQ(encoded.Text, changed == kChanged.end() ? Bytes(byte) : changed->second);
    }
}

TEST(RoundTrip, EveryDoubleByteCodeComesBackAsItsCanonicalCode) {
    unsigned mapped = 0, canonicalised = 0;
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        if (!IsLeadValue(static_cast<unsigned char>(lead))) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            if (!IsTrail(trail)) continue;
            const unsigned code = lead << 8 | trail;
            const std::u16string decoded = DecodeToUtf16(Bytes(code));
            if (IsSingleReplacement(decoded)) continue;
            SCOPED_TRACE(testing::Message() << "code 0x" << std::hex << code);
            ++mapped;
            ASSERT_EQ(decoded.size(), 1u);
            const EncodeResult encoded = EncodeUtf16(decoded);
            EXPECT_EQ(encoded.ReplacedCount, 0u);
            EXPECT_EQ(Code(encoded.Text), CanonicalCode(code));
            // And through UTF-8, the other way in.
            EXPECT_EQ(EncodeUtf8(DecodeToUtf8(Bytes(code))).Text, encoded.Text);
            if (CanonicalCode(code) != code) ++canonicalised;
        }
    }
    // JIS X 0208, NEC row 13, both IBM extension blocks and the 1880 user-defined codes.
    EXPECT_EQ(mapped, 9604u);
    EXPECT_EQ(canonicalised, 398u);
}

TEST(RoundTrip, UserDefinedAreaIsThePrivateUseArea) {
    EXPECT_EQ(DecodeToUtf16("\xF0\x40"), u"\uE000");
    EXPECT_EQ(DecodeToUtf16("\xF9\xFC"), u"\uE757");
    EXPECT_EQ(EncodeUtf16(u"\uE000\uE757").Text, "\xF0\x40\xF9\xFC");
}

}  // namespace
}  // namespace velkaro
