#include <string>

#include <windows.h>

#include "text/system_cp932.h"

namespace velkaro::detail {
namespace {

constexpr UINT kCodePage = 932;

// True when the system converts all of `text` with no default character.
bool EncodeWhole(std::u16string_view text, std::string& out) {
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int wideSize = static_cast<int>(text.size());
    BOOL usedDefault = FALSE;
    // No best fit: a character the table lacks must come back as a failure,
    // not as a look-alike.
    const int size =
        WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, wideSize, nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault) return false;
    const std::size_t oldSize = out.size();
    out.resize(oldSize + static_cast<std::size_t>(size));
    const int written = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide, wideSize, out.data() + oldSize, size,
                                            nullptr, &usedDefault);
    if (written != size || usedDefault) {
        out.resize(oldSize);
        return false;
    }
    return true;
}

bool DecodeWhole(std::string_view text, std::u16string& out) {
    const int size =
        MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), nullptr, 0);
    if (size <= 0) return false;
    const std::size_t oldSize = out.size();
    out.resize(oldSize + static_cast<std::size_t>(size));
    const int written = MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                            reinterpret_cast<wchar_t*>(out.data() + oldSize), size);
    if (written != size) {
        out.resize(oldSize);
        return false;
    }
    return true;
}

}  // namespace

SystemEncoder::SystemEncoder() = default;
SystemEncoder::~SystemEncoder() = default;

std::size_t SystemEncoder::Encode(std::u16string_view text, std::string& out) {
    if (EncodeWhole(text, out)) return text.size();
    // The calls report failure for the whole run only; find the character.
    std::size_t taken = 0;
    while (taken < text.size()) {
        std::size_t length = 1;
        if (text[taken] >= 0xD800 && text[taken] <= 0xDBFF && taken + 1 < text.size()) length = 2;
        if (!EncodeWhole(text.substr(taken, length), out)) break;
        taken += length;
    }
    return taken;
}

SystemDecoder::SystemDecoder() = default;
SystemDecoder::~SystemDecoder() = default;

std::size_t SystemDecoder::Decode(std::string_view text, std::u16string& out) {
    if (DecodeWhole(text, out)) return text.size();
    std::size_t taken = 0;
    while (taken + 2 <= text.size()) {
        if (!DecodeWhole(text.substr(taken, 2), out)) break;
        taken += 2;
    }
    return taken;
}

}  // namespace velkaro::detail
