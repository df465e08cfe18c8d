#include "text/approximation_map.h"

#include <algorithm>

namespace velkaro::detail {

std::optional<std::string_view> MapApproximation(char32_t codePoint) {
    const auto row = std::lower_bound(kApproximationTable.begin(), kApproximationTable.end(), codePoint,
                                      [](const ApproximationRow& r, char32_t c) { return r.CodePoint < c; });
    if (row == kApproximationTable.end() || row->CodePoint != codePoint) return std::nullopt;
    return row->Text;
}

bool TakesCombiningAccent(char32_t codePoint) {
    if ((codePoint >= U'A' && codePoint <= U'Z') || (codePoint >= U'a' && codePoint <= U'z')) return true;
    if (codePoint == U'\u00D7' || codePoint == U'\u00F7') return false;  // × and ÷ sit among the letters
    return (codePoint >= 0x00C0 && codePoint <= 0x024F) || (codePoint >= 0x0370 && codePoint <= 0x03FF) ||
           (codePoint >= 0x0400 && codePoint <= 0x04FF) || (codePoint >= 0x1E00 && codePoint <= 0x1FFF);
}

}  // namespace velkaro::detail
