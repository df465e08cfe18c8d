#include <array>
#include <string>

#include "text/codec.h"
#include "text/system_cp932.h"
#include "text/utf.h"

namespace velkaro {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

constexpr bool IsTrailValue(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

void Append(std::u16string& out, char32_t codePoint) {
    detail::AppendUtf16(out, codePoint);
}
void Append(std::string& out, char32_t codePoint) {
    detail::AppendUtf8(out, codePoint);
}

template <class Out>
void AppendDecoded(Out& out, const std::u16string& units) {
    if constexpr (std::is_same_v<Out, std::u16string>)
        out += units;
    else
        out += detail::Utf16ToUtf8(units);
}

template <class Out>
Out Decode(std::string_view text, std::basic_string_view<typename Out::value_type> lineBreak) {
    Out out;
    out.reserve(text.size());
    detail::SystemDecoder system;
    std::u16string decoded;
    std::size_t runStart = 0, runEnd = 0;

    // Runs of whole double-byte characters go to the system in one call; a code
    // it has no character for becomes U+FFFD and the run goes on after it.
    const auto flush = [&] {
        std::string_view run = text.substr(runStart, runEnd - runStart);
        decoded.clear();
        while (!run.empty()) {
            const std::size_t taken = system.Decode(run, decoded);
            run.remove_prefix(taken);
            if (run.empty()) break;
            decoded += static_cast<char16_t>(kReplacement);
            run.remove_prefix(2);
        }
        AppendDecoded(out, decoded);
        runStart = runEnd;
    };

    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsLeadValue(byte) && i + 1 < text.size() && IsTrailValue(static_cast<unsigned char>(text[i + 1]))) {
            if (runStart == runEnd) runStart = runEnd = i;
            runEnd += 2;
            i += 2;
            continue;
        }
        if (runStart != runEnd) flush();
        if (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += lineBreak;
            i += 2;
            continue;
        }
        if (byte < 0x80)
            Append(out, byte);
        else if (byte >= 0xA1 && byte <= 0xDF)
            Append(out, U'\uFF61' + (byte - 0xA1));  // half-width katakana
        else
            Append(out, kReplacement);  // 0x80, 0xA0, 0xFD-0xFF, or a lead byte without its trail byte
        ++i;
        runStart = runEnd = i;
    }
    if (runStart != runEnd) flush();
    return out;
}

}  // namespace

namespace {

// Which byte values lead and which may trail a double-byte character, one
// load each.
using ByteTable = std::array<bool, 256>;
constexpr ByteTable kLeadBytes = [] {
    ByteTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = IsLeadValue(static_cast<unsigned char>(byte));
    return table;
}();
constexpr ByteTable kTrailBytes = [] {
    ByteTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = IsTrailValue(static_cast<unsigned char>(byte));
    return table;
}();

}  // namespace

Cp932Scan ScanCp932(std::string_view text) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    bool crLfOnly = true;
    std::size_t pos = 0;
    // The branches in the order of how often a list takes them.
    while (pos < size) {
        const unsigned char byte = bytes[pos];
        if (byte >= 0x20 && byte < 0x80) {
            pos = detail::SkipPrintableAsciiWords(text, pos + 1);
        } else if (kLeadBytes[byte]) {
            // Kana and kanji come in runs: the pairs are stepped over together.
            do {
                if (pos + 1 == size || !kTrailBytes[bytes[pos + 1]]) return {pos, crLfOnly};
                pos += 2;
            } while (pos < size && kLeadBytes[bytes[pos]]);
        } else if (byte == '\r' && pos + 1 < size && bytes[pos + 1] == '\n') {
            pos += 2;
        } else if (byte < 0x20) {
            // A lone CR, an LF or a zero byte: the breaks need work.
            if (byte == '\r' || byte == '\n' || byte == 0) crLfOnly = false;
            ++pos;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            ++pos;  // half-width katakana
        } else {
            return {pos, crLfOnly};
        }
    }
    return {size, crLfOnly};
}

std::size_t ValidCp932Length(std::string_view text) {
    return ScanCp932(text).ValidLength;
}

std::u16string DecodeToUtf16(std::string_view text, std::u16string_view lineBreak) {
    return Decode<std::u16string>(text, lineBreak);
}

std::string DecodeToUtf8(std::string_view text, std::string_view lineBreak) {
    return Decode<std::string>(text, lineBreak);
}

}  // namespace velkaro
