#include "paste/column_gaps.h"

#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Blanks in a row before they part two columns: one blank parts words, and
// a page's text holds two only where its layout put a gap.
constexpr std::size_t kGapBlanks = 2;

// A blank or a no-break space (C2 A0 in UTF-8), told by its bytes.
bool IsGapBlank(std::string_view text, std::size_t at) {
    return text[at] == ' ' || (text[at] == '\xC2' && at + 1 < text.size() && text[at + 1] == '\xA0');
}

}  // namespace

std::vector<std::string_view> GapCells(std::string_view text) {
    text = TrimBlanks(text);
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (!IsGapBlank(text, at)) {
            at += CharSize(text, at);
            continue;
        }
        std::size_t end = at;
        std::size_t blanks = 0;
        while (end < text.size() && IsGapBlank(text, end)) {
            ++blanks;
            end += CharSize(text, end);
        }
        if (blanks >= kGapBlanks) {
            cells.push_back(text.substr(start, at - start));
            start = end;
        }
        at = end;
    }
    if (cells.empty()) return cells;
    cells.push_back(text.substr(start));
    return cells;
}

}  // namespace velkaro::paste
