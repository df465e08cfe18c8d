#include "text/text_file.h"

#include <string>

namespace velkaro {

namespace {

std::u16string Utf16Units(std::string_view bytes, bool bigEndian) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    // A lone last byte is half a character.
    if (bytes.size() % 2 != 0) text.push_back(u'\uFFFD');
    return text;
}

}  // namespace

EncodeResult EncodeTextFile(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return EncodeUtf8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return EncodeUtf16(Utf16Units(bytes.substr(2), false));
    if (bytes.starts_with("\xFE\xFF")) return EncodeUtf16(Utf16Units(bytes.substr(2), true));
    if (ValidUtf8Length(bytes) == bytes.size()) return EncodeUtf8(bytes);
    EncodeResult result;
    SjisString& text = result.Text;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (bytes[i] != '\0') {
            text += bytes[i];
        }
    }
    return result;
}

}  // namespace velkaro
