#include "paste/wiki_markup.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <vector>

namespace velkaro::paste {
namespace {

// Lines holding markup before the paste reads as wiki source: two, so that
// one title typed with "[[" or "<br>" in a list stays as the user wrote it.
constexpr std::size_t kFewestMarkupLines = 2;

// The marks that only wiki source holds, each opening a piece to read.
constexpr std::string_view kMarks[] = {"[[", "{{", "''", "<br", "<ref", "</", "|~"};

// Lines holding a mark, counted up to `enough`: each mark is searched for
// in the whole text, once again only when its last place has been passed,
// so most pastes, holding none, cost a search per mark.
std::size_t MarkupLines(std::string_view text, std::size_t enough) {
    constexpr std::size_t kUnsought = std::string_view::npos - 1;
    std::size_t next[std::size(kMarks)];
    std::fill(std::begin(next), std::end(next), kUnsought);
    std::size_t lines = 0;
    std::size_t from = 0;
    while (lines < enough && from < text.size()) {
        std::size_t first = std::string_view::npos;
        for (std::size_t mark = 0; mark < std::size(kMarks); ++mark) {
            if (next[mark] == kUnsought || (next[mark] != std::string_view::npos && next[mark] < from))
                next[mark] = text.find(kMarks[mark], from);
            first = std::min(first, next[mark]);
        }
        if (first == std::string_view::npos) break;
        ++lines;
        const std::size_t end = text.find('\n', first);
        if (end == std::string_view::npos) break;
        from = end + 1;
    }
    return lines;
}

// Links and templates inside one another before the deeper ones are read
// as text: real pages nest two or three; a bound keeps a line of brackets
// from costing more than a few passes over it.
constexpr std::size_t kDeepestNesting = 8;

bool StartsWith(std::string_view text, std::size_t at, std::string_view word) {
    return text.substr(at, word.size()) == word;
}

// A link or template open in `out`: where its opener was written, and where
// the last bar at its own level stands, if any.
struct Open {
    bool Link = false;
    std::size_t Start = 0;
    std::size_t LastBar = std::string::npos;
};

// Where `word` next stands in `line` from `from`, kept so that a line of
// many openers is searched once: `cached` holds the last answer.
std::size_t NextOf(std::string_view line, std::string_view word, std::size_t from, std::size_t& cached) {
    if (cached == std::string_view::npos - 1 || (cached != std::string_view::npos && cached < from))
        cached = line.find(word, from);
    return cached;
}

// Appends one line read as the page shows it: each piece in one pass, a
// link or template replaced by its text when its closer comes.
void ReadLine(std::string_view line, std::string& out) {
    std::vector<Open> open;
    std::size_t tagEnd = std::string_view::npos - 1;
    std::size_t refClose = std::string_view::npos - 1;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if ((c == '[' && StartsWith(line, i, "[[")) || (c == '{' && StartsWith(line, i, "{{"))) {
            if (open.size() < kDeepestNesting) {
                open.push_back({c == '[', out.size()});
                out.append(line.substr(i, 2));
                i += 2;
                continue;
            }
        } else if (((c == ']' && StartsWith(line, i, "]]")) || (c == '}' && StartsWith(line, i, "}}"))) &&
                   !open.empty() && open.back().Link == (c == ']')) {
            const Open piece = open.back();
            open.pop_back();
            // A link shows its text, after its bar if it has one; a template
            // its last argument, or nothing.
            const std::size_t from = piece.LastBar != std::string::npos ? piece.LastBar + 1
                                     : piece.Link                       ? piece.Start + 2
                                                                        : out.size();
            const std::string kept = out.substr(from);
            out.resize(piece.Start);
            out += kept;
            i += 2;
            continue;
        } else if (c == '|' && !open.empty()) {
            open.back().LastBar = out.size();
        } else if (c == '\'' && StartsWith(line, i, "''")) {
            while (i < line.size() && line[i] == '\'') ++i;  // bold, italic, or both
            continue;
        } else if (c == '<') {
            // "<ref>…</ref>" and "<ref name=x />" go whole; any other tag
            // alone, "<br />" leaving a blank.
            const std::size_t end = NextOf(line, ">", i, tagEnd);
            const bool letter =
                i + 1 < line.size() && ((line[i + 1] >= 'a' && line[i + 1] <= 'z') || line[i + 1] == '/');
            if (end != std::string_view::npos && letter) {
                const std::string_view tag = line.substr(i, end + 1 - i);
                if (StartsWith(tag, 0, "<ref") && tag[tag.size() - 2] != '/') {
                    const std::size_t close = NextOf(line, "</ref>", end, refClose);
                    i = close == std::string_view::npos ? end + 1 : close + 6;
                    continue;
                }
                if (StartsWith(tag, 0, "<br")) out += ' ';
                i = end + 1;
                continue;
            }
        } else if (c == '|' && StartsWith(line, i, "|~")) {
            out += '|';  // an atwiki header cell
            i += 2;
            continue;
        }
        out += c;
        ++i;
    }
}

}  // namespace

bool HoldsWikiMarkup(std::string_view text) {
    return MarkupLines(text, kFewestMarkupLines) >= kFewestMarkupLines;
}

std::string WithoutWikiMarkup(std::string text) {
    if (!HoldsWikiMarkup(text)) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        ReadLine(std::string_view(text).substr(start, end - start), out);
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace velkaro::paste
