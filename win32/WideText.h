#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// The forms' UTF-16 as the W functions take it: wchar_t is UTF-16 on Windows.
inline std::wstring WideOf(std::u16string_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

// A file dialog's filter: every entry's caption and pattern, each ended by a
// zero, the whole ended by one more (the string's own).
template <typename Entries>
std::wstring FileDialogFilter(const Entries& entries) {
    std::wstring filter;
    for (const auto& entry : entries) {
        filter += WideOf(entry.Caption);
        filter += L'\0';
        filter += WideOf(entry.Pattern);
        filter += L'\0';
    }
    return filter;
}

}  // namespace velkaro
