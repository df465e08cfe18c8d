/*
 * Converts between UTF-8 and UTF-16 and measures how far a text is valid UTF-8. The loops read one
 * character, use it and advance by its length, which is at least 1 even for ill-formed input, so
 * they end on any text. Readers only flag bad input; their callers choose between U+FFFD and
 * stopping.
 */
#include "text/utf.h"

#include "text/codec.h"

namespace velkaro::detail {

CodeUnitChar ReadUtf16(std::u16string_view text, std::size_t pos) {
    const char16_t unit = text[pos];
    if (unit < 0xD800 || unit > 0xDFFF) return {unit, 1, true};
    // A high surrogate counts only with a low one after it. Otherwise one unit is invalid, and the
    // next is read on its own.
    if (unit <= 0xDBFF && pos + 1 < text.size()) {
        const char16_t next = text[pos + 1];
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        if (next >= 0xDC00 && next <= 0xDFFF)
            return {0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(next) - 0xDC00), 2, true};
    }
    return {0, 1, false};
}

// The lead byte tells the length and each later byte holds six bits: U+3042 becomes E3 81 82.
// Nothing is checked here, so the caller must not pass surrogates or values above U+10FFFF.
void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        // This leaves twenty bits, ten for each surrogate: U+1F600 becomes 0xF600, then D83D DE00.
        codePoint -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 2);
    for (std::size_t pos = 0; pos < text.size();) {
        const CodeUnitChar c = ReadUtf16(text, pos);
        AppendUtf8(out, c.Valid ? c.CodePoint : U'\uFFFD');
        pos += c.Length;
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    // This is always enough, as no UTF-8 sequence gives more UTF-16 units than it has bytes.
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const CodeUnitChar c = ReadUtf8(text, pos);
        AppendUtf16(out, c.Valid ? c.CodePoint : U'\uFFFD');
        pos += c.Length;
    }
    return out;
}

}  // namespace velkaro::detail

namespace velkaro {

std::size_t ValidUtf8Length(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // The skip can stop before the last few ASCII bytes, so the loop below finishes them one
        // by one.
        pos = detail::SkipAsciiWords(text, pos);
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80) ++pos;
        if (pos >= text.size()) break;
        // Zero means only that the quick form does not fit; ReadUtf8 decides whether the bytes are
        // valid.
        if (detail::ReadPlainThreeByteUtf8(text, pos) != 0) {
            pos += 3;
            continue;
        }
        const detail::CodeUnitChar c = detail::ReadUtf8(text, pos);
        // `pos` is still at the start of the bad or cut sequence, so the length returned covers
        // whole characters only.
        if (!c.Valid) return pos;
        pos += c.Length;
    }
    return text.size();
}

}  // namespace velkaro
