#include "forms/dropped_text.h"

#include "text/codec.h"
#include "text/utf.h"

namespace velkaro {

namespace {

std::u16string FromUtf8(std::string_view bytes, bool& valid) {
    std::u16string text;
    text.reserve(bytes.size());
    valid = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const detail::CodeUnitChar read = detail::ReadUtf8(bytes, pos);
        valid = valid && read.Valid;
        detail::AppendUtf16(text, read.Valid ? read.CodePoint : U'\uFFFD');
        pos += read.Length;
    }
    return text;
}

std::u16string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    // A lone last byte is half a character.
    if (bytes.size() % 2 != 0) {
        text.push_back(u'\uFFFD');
    }
    return text;
}

}  // namespace

std::u16string DecodeDroppedText(std::string_view bytes) {
    bool valid = true;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return FromUtf8(bytes.substr(3), valid);
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return FromUtf16(bytes.substr(2), false);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return FromUtf16(bytes.substr(2), true);
    }
    std::u16string text = FromUtf8(bytes, valid);
    if (valid) {
        return text;
    }
    return DecodeToUtf16(bytes, u"\r\n");
}

}  // namespace velkaro
