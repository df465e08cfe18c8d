/*
 * Splits a text line into track number, kind and text without copying the text.
 */
#include "core/cdtext_line.h"

#include <limits>

namespace velkaro {

std::optional<CdTextLine> ParseCdTextLine(std::string_view line) {
    std::size_t i = 0;
    std::size_t track = 0;
    constexpr std::size_t kMaxTrack = std::numeric_limits<std::size_t>::max() / 10 - 10;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        if (track < kMaxTrack) track = track * 10 + static_cast<std::size_t>(line[i] - '0');
        ++i;
    }
    // The length test guards both reads after it; "01M=" passes with an empty text, while "M="
    // fails for want of digits.
    if (i == 0 || i + 1 >= line.size() || (line[i] != 'M' && line[i] != 'A') || line[i + 1] != '=') {
        return std::nullopt;
    }
    return CdTextLine{track, line[i] == 'M', line.substr(i + 2)};
}

}  // namespace velkaro
