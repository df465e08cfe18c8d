#pragma once

#include <string_view>

namespace velkaro {

// Separators to fall back on when a list's own texts hold the usual ones:
// visible and rare in titles, none of which the English block's folding makes
// or takes away, tried in this order.
inline constexpr std::string_view kTitleQuotationFallbacks[] = {".", "\x81\x44" /* ． */, ")", ":"};
inline constexpr std::string_view kArtistQuotationFallbacks[] = {
    "/",
    "\x81\x5E" /* ／ */,
    "//",
    "\x81\xA6" /* ※ */,
    "\x81\x9F" /* ◆ */,
    "\x81\x9A" /* ★ */,
    "\x81\x96" /* ＊ */,
    "\x81\x62" /* ｜ */,
};

}  // namespace velkaro
