#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace velkaro::detail {

// Past the ASCII bytes from `pos` on, eight at a time (most lists are mostly
// ASCII); stops at a non-ASCII byte or within the last seven bytes.
inline std::size_t SkipAsciiWords(std::string_view text, std::size_t pos) {
    while (pos + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0) break;
        pos += 8;
    }
    return pos;
}

// Past the printable ASCII bytes (0x20 to 0x7F) from `pos` on, eight at a
// time: a byte below 0x20 borrows and sets its high bit, as a byte from 0x80
// on has it set. A borrow only reaches later bytes, so on a little-endian
// machine the lowest set bit marks the first byte that is not printable, and
// the skip stops right on it; elsewhere it stops at the start of that word.
// It also stops within the last seven bytes.
inline std::size_t SkipPrintableAsciiWords(std::string_view text, std::size_t pos) {
    while (pos + 8 <= text.size()) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, sizeof word);
        const std::uint64_t stops = ((word - 0x2020202020202020ULL) | word) & 0x8080808080808080ULL;
        if (stops != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return pos + static_cast<std::size_t>(std::countr_zero(stops)) / 8;
            break;
        }
        pos += 8;
    }
    return pos;
}

// One character read from UTF-8 or UTF-16. An ill-formed sequence is one
// invalid character as long as its maximal subpart (the Unicode practice
// for U+FFFD), so a bad byte never swallows the valid text after it.
struct CodeUnitChar {
    char32_t CodePoint = 0;
    std::size_t Length = 1;
    bool Valid = true;
};

// Most kana and kanji: a three-byte sequence whose lead byte takes any two
// continuation bytes (U+1000 to U+CFFF and U+E000 to U+FFFF), read without
// the general checks. 0 when `pos` does not start one.
inline char32_t ReadPlainThreeByteUtf8(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char lead = byte(pos);
    if (!((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) || pos + 2 >= text.size()) return 0;
    const unsigned char second = byte(pos + 1);
    const unsigned char third = byte(pos + 2);
    if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
    return (char32_t(lead & 0x0F) << 12) | (char32_t(second & 0x3F) << 6) | char32_t(third & 0x3F);
}

// Inline: the encoder calls it for every character that is not ASCII.
inline CodeUnitChar ReadUtf8(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    const unsigned char first = byte(pos);
    if (first < 0x80) return {first, 1, true};

    std::size_t length = 0;
    char32_t codePoint = 0;
    // The second byte's range excludes overlong forms and surrogates up front.
    unsigned char low = 0x80, high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        codePoint = first & 0x1Fu;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        codePoint = first & 0x0Fu;
        if (first == 0xE0) low = 0xA0;
        if (first == 0xED) high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        codePoint = first & 0x07u;
        if (first == 0xF0) low = 0x90;
        if (first == 0xF4) high = 0x8F;
    } else {
        return {0, 1, false};
    }

    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= text.size()) return {0, i, false};
        const unsigned char next = byte(pos + i);
        if (next < low || next > high) return {0, i, false};
        low = 0x80;
        high = 0xBF;
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    return {codePoint, length, true};
}

CodeUnitChar ReadUtf16(std::u16string_view text, std::size_t pos);

void AppendUtf8(std::string& out, char32_t codePoint);
void AppendUtf16(std::u16string& out, char32_t codePoint);

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// UTF-8 as UTF-16; an invalid sequence becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace velkaro::detail
