#pragma once

#include <string_view>

namespace velkaro {

// Artist separators the window falls back on when a title holds the one the
// user has, in the order tried: visible, rare in titles, and left alone by
// the English block's folding, so that they split a line the same way in
// either block. The first is what the tidy picks in that case too.
inline constexpr std::string_view kFallbackArtistSeparators[] = {
    "//",
    "\x81\xA6" /* ※ */,
    "\x81\x9F" /* ◆ */,
    "\x81\x9A" /* ★ */,
};

}  // namespace velkaro
