#include "forms/dropped_text.h"

#include <fstream>

#include "text/codec.h"
#include "text/error_report.h"
#include "text/utf.h"

namespace velkaro {

namespace {

// The length of `bytes` without a UTF-8 sequence cut short at its end.
std::size_t WithoutCutUtf8(std::string_view bytes) {
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) {
            continue;  // a continuation byte: its lead byte is further back
        }
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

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

std::u16string FromUtf16(std::string_view bytes, bool bigEndian, bool whole) {
    std::u16string text;
    text.reserve(bytes.size() / 2);
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        text.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    if (!whole) {
        // The head may end inside a surrogate pair.
        if (!text.empty() && text.back() >= 0xD800 && text.back() <= 0xDBFF) {
            text.pop_back();
        }
    } else if (bytes.size() % 2 != 0) {
        // A lone last byte is half a character.
        text.push_back(u'\uFFFD');
    }
    return text;
}

}  // namespace

std::u16string DecodeDroppedText(std::string_view bytes, bool whole) {
    bool valid = true;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        return FromUtf8(whole ? bytes : bytes.substr(0, WithoutCutUtf8(bytes)), valid);
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return FromUtf16(bytes.substr(2), false, whole);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return FromUtf16(bytes.substr(2), true, whole);
    }
    const std::string_view utf8 = whole ? bytes : bytes.substr(0, WithoutCutUtf8(bytes));
    std::u16string text = FromUtf8(utf8, valid);
    if (valid) {
        return text;
    }
    // A lead byte last in a head has lost its trail byte to the cut.
    if (!whole && !bytes.empty()) {
        std::size_t end = 0;
        std::size_t at = 0;
        while (at < bytes.size()) {
            end = at;
            at += IsLeadValue(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
        }
        if (at > bytes.size()) {
            bytes = bytes.substr(0, end);
        }
    }
    return DecodeToUtf16(bytes, u"\r\n");
}

DroppedFile ReadDroppedFile(const std::filesystem::path& path, std::size_t byteLimit) {
    DroppedFile dropped;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return dropped;
    }
    std::string head(DroppedHeadBytes(byteLimit), '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    if (file.bad()) {
        return dropped;
    }
    head.resize(static_cast<std::size_t>(file.gcount()));
    const bool whole = file.eof() || file.peek() == std::ifstream::traits_type::eof();
    const bool utf16 = head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF");
    if (!utf16 && head.find('\0') != std::string::npos) {
        dropped.Result = DroppedFile::Outcome::NotText;
        return dropped;
    }
    dropped.Result = DroppedFile::Outcome::Text;
    dropped.Text = DecodeDroppedText(head, whole);
    return dropped;
}

std::u16string NotTextFileReport(const std::filesystem::path& path) {
    std::filesystem::path shown = path;
    return ErrorReport(kNotTextFileText, shown.make_preferred().u16string());
}

}  // namespace velkaro
