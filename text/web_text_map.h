#pragma once

#include <string_view>

namespace velkaro::detail {

// Characters pasted from web pages that code page 932 holds under another
// code point (U+301C for its 0x81 0x60, U+00A0 for its space, ...). Yields
// their bytes, or an empty view for every other character. Windows' own
// table lacks most of these, so the codec applies this before the system's.
std::string_view MapWebText(char32_t codePoint);

}  // namespace velkaro::detail
