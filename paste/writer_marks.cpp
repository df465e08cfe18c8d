#include "paste/writer_marks.h"

#include <cstddef>
#include <set>
#include <string_view>
#include <utility>

#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// A band's mark is its initials: "(RN)", "(LPM)". One letter is a side or a
// part ("(A)"), five or more a word in capitals ("(RADIO)").
constexpr std::size_t kShortestMark = 2;
constexpr std::size_t kLongestMark = 4;
// Marks need enough lines to be told from a title's own note in capitals.
constexpr std::size_t kFewestMarkedLines = 4;
// Nearly every line holds one: a track or two the page left unmarked.
constexpr std::pair<std::size_t, std::size_t> kMarkedShare{3, 4};
// The marks are few, each back on several lines: every mark different is a
// list of versions or places ("(UK)", "(US)", "(JP)"), no band's initials.
constexpr std::size_t kMostMarks = 4;
constexpr std::size_t kLinesPerMark = 2;

// The mark ending `title` ("RN" of "Camino largo (RN)") and the title before
// it, or nothing.
std::pair<std::string_view, std::string_view> MarkOf(std::string_view title) {
    title = TrimBlanks(title);
    if (title.size() < kShortestMark + 2 || title.back() != ')') return {};
    const std::size_t open = title.rfind('(');
    if (open == std::string_view::npos || open == 0) return {};
    const std::string_view mark = title.substr(open + 1, title.size() - open - 2);
    if (mark.size() < kShortestMark || mark.size() > kLongestMark) return {};
    for (const char letter : mark) {
        if (letter < 'A' || letter > 'Z') return {};
    }
    const std::string_view before = TrimBlanks(title.substr(0, open));
    // The title goes on before the mark, after a blank.
    if (before.empty() || before.size() == open) return {};
    return {mark, before};
}

}  // namespace

void WithoutWriterMarks(std::vector<Parts>& all) {
    std::size_t lines = 0;
    std::size_t marked = 0;
    std::set<std::string_view> marks;
    for (const Parts& parts : all) {
        if (parts.Talk) continue;
        ++lines;
        const std::string_view mark = MarkOf(parts.Title).first;
        if (mark.empty()) continue;
        ++marked;
        if (marks.size() <= kMostMarks) marks.insert(mark);
    }
    if (marked < kFewestMarkedLines || marked * kMarkedShare.second < lines * kMarkedShare.first) return;
    if (marks.size() > kMostMarks || marks.size() * kLinesPerMark > marked) return;
    for (Parts& parts : all) {
        if (parts.Talk) continue;
        const auto [mark, before] = MarkOf(parts.Title);
        if (!mark.empty()) parts.Title = before;
    }
}

}  // namespace velkaro::paste
