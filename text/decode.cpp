#include <array>
#include <string>

#include "text/codec.h"
#include "text/system_cp932.h"
#include "text/utf.h"

namespace velkaro {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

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

std::u16string DecodeToUtf16(std::string_view text, std::u16string_view lineBreak) {
    return Decode<std::u16string>(text, lineBreak);
}

std::string DecodeToUtf8(std::string_view text, std::string_view lineBreak) {
    return Decode<std::string>(text, lineBreak);
}

}  // namespace velkaro
