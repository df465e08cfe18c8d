#include "text/approximation_map.h"

#include <algorithm>

namespace velkaro::detail {

namespace {

const ApproximationRow* RowAtOrAfter(char32_t codePoint) {
    return std::lower_bound(kApproximationTable.data(), kApproximationTable.data() + kApproximationTable.size(),
                            codePoint, [](const ApproximationRow& r, char32_t c) { return r.CodePoint < c; });
}

}  // namespace

std::optional<std::string_view> MapApproximation(char32_t codePoint) {
    // Kana and kanji, most of a Japanese list, fall in the table's widest gap
    // around U+3000, and full-width forms after its last row; a few
    // comparisons keep them out of the search.
    struct Gap {
        char32_t Start;
        char32_t End;
    };
    static const Gap gap = [] {
        const ApproximationRow* const begin = kApproximationTable.data();
        const ApproximationRow* const end = begin + kApproximationTable.size();
        const ApproximationRow* const row = RowAtOrAfter(0x3000);
        return Gap{row == begin ? char32_t{0} : (row - 1)->CodePoint, row == end ? char32_t{0x110000} : row->CodePoint};
    }();
    if ((codePoint > gap.Start && codePoint < gap.End) || codePoint > kApproximationTable.back().CodePoint)
        return std::nullopt;
    const ApproximationRow* row = RowAtOrAfter(codePoint);
    if (row == kApproximationTable.data() + kApproximationTable.size() || row->CodePoint != codePoint)
        return std::nullopt;
    return row->Text;
}

bool TakesCombiningAccent(char32_t codePoint) {
    if ((codePoint >= U'A' && codePoint <= U'Z') || (codePoint >= U'a' && codePoint <= U'z')) return true;
    if (codePoint == U'\u00D7' || codePoint == U'\u00F7') return false;  // × and ÷ sit among the letters
    return (codePoint >= 0x00C0 && codePoint <= 0x024F) || (codePoint >= 0x0370 && codePoint <= 0x03FF) ||
           (codePoint >= 0x0400 && codePoint <= 0x04FF) || (codePoint >= 0x1E00 && codePoint <= 0x1FFF);
}

}  // namespace velkaro::detail
