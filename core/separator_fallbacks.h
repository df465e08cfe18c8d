#pragma once

#include <span>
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

// Those past the two usual slashes, for a list whose title already holds the
// user's separator: a slash is what such titles hold ("AC/DC", "24/7"), and a
// list written by the program for the user (a swap, a dropped cue sheet)
// keeps "//" as the first choice the user sees.
inline constexpr std::span<const std::string_view> kRareArtistQuotationFallbacks =
    std::span(kArtistQuotationFallbacks).subspan(2);

}  // namespace velkaro
