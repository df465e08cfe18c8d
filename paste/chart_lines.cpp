#include "paste/chart_lines.h"

#include <map>
#include <set>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Characters of a move note after a place ("(↑圏外)", "(→1位)", "[NEW]"):
// short, as a chart writes it; a longer bracket is the song's own.
constexpr std::size_t kLongestMoveNote = 8;
// Lines of a chart with a bracketed name after the title, and distinct
// names among them, before the brackets are performers: half the lines, as
// a few songs may be set without one, and two names, as one name on every
// line is a single performer's own list, whose brackets stay in the titles.
constexpr std::pair<std::size_t, std::size_t> kBracketedShare{1, 2};
constexpr std::size_t kFewestDistinctNames = 2;
// Lines whose last word comes back on another line before the last words
// are performers: half, as in a chart of a few names each charting often.
constexpr std::pair<std::size_t, std::size_t> kRepeatedLastWordShare{1, 2};
constexpr std::size_t kFewestRepeatedLastWords = 2;

// The mark of a place in a chart: 「1位」.
const std::string_view kPlace = Chars(u8"位");

// Brackets a chart may set its places in: 「【1位】」, "[1位]".
const std::pair<std::string_view, std::string_view> kPlaceBrackets[] = {
    {Chars(u8"【"), Chars(u8"】")},
    {"[", "]"},
    {Chars(u8"［"), Chars(u8"］")},
    {Chars(u8"〔"), Chars(u8"〕")},
};

// Brackets of a move note after a place, and of a name after a title.
const std::pair<std::string_view, std::string_view> kBrackets[] = {
    {"(", ")"},
    {Chars(u8"（"), Chars(u8"）")},
    {"[", "]"},
    {Chars(u8"【"), Chars(u8"】")},
    {Chars(u8"〔"), Chars(u8"〕")},
};

// The end of a move note at `at`, else npos.
std::size_t MoveNoteEnd(std::string_view text, std::size_t at) {
    for (const auto& [open, close] : kBrackets) {
        const std::size_t inside = MatchAt(text, at, open);
        if (inside == npos) continue;
        const std::size_t end = Find(text, close, inside);
        if (end == npos) return npos;
        const std::string_view note = text.substr(inside, end - inside);
        std::size_t characters = 0;
        for (std::size_t i = 0; i < note.size(); i += CharSize(note, i)) ++characters;
        if (characters == 0 || characters > kLongestMoveNote) return npos;
        for (std::size_t i = 0; i < note.size(); i += CharSize(note, i)) {
            if (IsDigitKey(CharKey(note, i))) return end + close.size();
            for (std::string_view mark : kChartMoveMarks) {
                if (MatchAt(note, i, mark) != npos) return end + close.size();
            }
        }
        return npos;
    }
    return npos;
}

bool OpensQuote(std::string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    for (const QuotePair& quote : kQuotes) {
        if (MatchAt(text, at, quote.Open) != npos) return true;
    }
    return false;
}

// A bracketed group that ends `title` and may name its performer: no
// version, no guest note opening it ("(feat. X)" is the title's own).
std::optional<ChartName> BracketedName(std::string_view title) {
    title = TrimBlanks(title);
    for (const auto& [open, close] : {kBrackets[0], kBrackets[1]}) {
        if (title.size() <= close.size() || title.substr(title.size() - close.size()) != close) continue;
        const std::size_t start = title.rfind(open);
        if (start == npos || start == 0) continue;
        const std::string_view name =
            TrimBlanks(title.substr(start + open.size(), title.size() - close.size() - start - open.size()));
        const std::string_view rest = TrimBlanks(title.substr(0, start));
        if (name.empty() || rest.empty()) continue;
        bool note = false;
        for (std::string_view word : kFeaturingWords) note = note || MatchAt(name, 0, word) != npos;
        for (std::size_t at = 0; at < name.size() && !note; at += CharSize(name, at)) {
            for (std::string_view word : kVersionWords) note = note || MatchWordAt(name, at, word) != npos;
        }
        if (note) continue;
        return ChartName{rest, name};
    }
    return std::nullopt;
}

// The title before its last blank and the last word, when there is a blank.
std::optional<ChartName> LastWordSplit(std::string_view title) {
    title = TrimBlanks(title);
    std::size_t start = title.size();
    while (start > 0) {
        const std::size_t before = LastCharStart(title.substr(0, start));
        if (IsBlankKey(CharKey(title, before))) {
            const std::string_view rest = TrimBlanks(title.substr(0, before));
            if (rest.empty()) return std::nullopt;
            return ChartName{rest, title.substr(start)};
        }
        start = before;
    }
    return std::nullopt;
}

// The end of a move note that stands before the place ("NEW ", "(3)↑ ",
// "↓ "), with the blanks after it; else 0.
std::size_t LeadingMoveEnd(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && !IsBlankKey(CharKey(text, end))) end += CharSize(text, end);
    if (end == 0 || end == text.size()) return 0;
    bool move = false;
    for (std::size_t at = 0; at < end;) {
        const unsigned key = CharKey(text, at);
        if (IsDigitKey(key) || key == '(' || key == ')') {
            at += CharSize(text, at);
            continue;
        }
        // Of the ASCII words only "NEW" stands before a place: "1. Title" goes at once.
        if (key < 0x80 && key != 'n') return 0;
        std::size_t after = npos;
        for (std::string_view word : kChartMoveMarks) {
            // A place is no move note before a place ("1位 : Title"), and
            // of the words only "NEW" stands there.
            if (word == kPlace || (static_cast<unsigned char>(word[0]) < 0x80 && word != "new")) continue;
            after = MatchAt(text, at, word);
            if (after != npos && after <= end) break;
            after = npos;
        }
        if (after == npos) return 0;
        move = true;
        at = after;
    }
    return move ? SkipBlanks(text, end) : 0;
}

// Whether a bracketed note after a chart's song is the chart's: weeks on
// it, sales, a release date ("(2週目)", 「(2003/3/5)」).
bool IsChartNote(std::string_view inside) {
    bool letters = false;
    for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) {
        for (std::string_view word : kChartNoteWords) {
            if (MatchAt(inside, at, word) != npos) return true;
        }
        const unsigned key = CharKey(inside, at);
        letters = letters || !(IsDigitKey(key) || key == '/' || key == '.' || key == '-');
    }
    return !letters && !inside.empty();
}

// The song's text without the chart's notes after it.
std::string_view WithoutChartNotes(std::string_view song) {
    song = TrimBlanks(song);
    // 「…16.3万枚」: the sales after an ellipsis.
    for (std::string_view ellipsis : {Chars(u8"…"), std::string_view("...")}) {
        const std::size_t at = Find(song, ellipsis);
        if (at == npos || at == 0) continue;
        const std::size_t after = SkipBlanks(song, at + ellipsis.size());
        if (after < song.size() && IsDigitKey(CharKey(song, after))) song = TrimBlanks(song.substr(0, at));
    }
    while (true) {
        const std::size_t last = LastCharStart(song);
        if (last == npos || last == 0 || CharKey(song, last) != ')') return song;
        const std::size_t open = song.rfind('(');
        if (open == npos || open == 0 || !IsChartNote(song.substr(open + 1, last - open - 1))) return song;
        song = TrimBlanks(song.substr(0, open));
    }
}

std::size_t ChartPlaceEnd(std::string_view text) {
    // Every line of a paste is tried: one opening with an ASCII letter or sign but "NEW" and "(" goes at once.
    if (text.empty()) return npos;
    const unsigned first = CharKey(text, 0);
    if (!IsDigitKey(first) && first != '(' && first != '[' && first != 'n' && first < 0x80) return npos;
    std::size_t at = LeadingMoveEnd(text);
    // 「【第1位】」: the place in brackets of its own.
    std::string_view closer;
    for (const auto& [open, close] : kPlaceBrackets) {
        if (const std::size_t inside = MatchAt(text, at, open); inside != npos) {
            at = inside;
            closer = close;
            break;
        }
    }
    if (const std::size_t ordinal = MatchAt(text, at, Chars(u8"第")); ordinal != npos) at = ordinal;
    const std::size_t digits = at;
    while (at < text.size() && IsDigitKey(CharKey(text, at))) at += CharSize(text, at);
    if (at == digits) return npos;
    at = MatchAt(text, at, kPlace);
    if (at == npos) return npos;
    // Glued to the text after it ("1位は…") a bare place is a sentence's word.
    const std::size_t mark = closer.empty() ? at : npos;
    if (const std::size_t note = MoveNoteEnd(text, at); note != npos) at = note;
    if (!closer.empty()) {
        at = MatchAt(text, at, closer);
        if (at == npos) return npos;
    }
    std::size_t rest = at;
    while (rest < text.size()) {
        const unsigned key = CharKey(text, rest);
        if (!IsBlankKey(key) && key != ':' && key != '.' && key != U'、' && key != '|') break;
        rest += CharSize(text, rest);
    }
    if (rest == text.size()) return npos;
    if (rest == mark && !OpensQuote(text, rest)) return npos;
    return rest;
}

}  // namespace

std::optional<std::string_view> ChartSong(std::string_view text) {
    const std::size_t end = ChartPlaceEnd(text);
    if (end == npos) return std::nullopt;
    const std::string_view song = WithoutChartNotes(text.substr(end));
    if (song.empty()) return std::nullopt;
    return song;
}

std::vector<std::optional<ChartName>> ChartNames(std::span<const std::string_view> titles) {
    std::vector<std::optional<ChartName>> names(titles.size());
    if (titles.empty()) return names;
    std::set<std::string_view> distinct;
    std::size_t bracketed = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        names[i] = BracketedName(titles[i]);
        if (!names[i]) continue;
        ++bracketed;
        distinct.insert(names[i]->Artist);
    }
    if (bracketed * kBracketedShare.second >= titles.size() * kBracketedShare.first &&
        distinct.size() >= kFewestDistinctNames)
        return names;
    std::map<std::string_view, std::size_t> lastWords;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        names[i] = LastWordSplit(titles[i]);
        if (names[i]) ++lastWords[names[i]->Artist];
    }
    std::size_t repeated = 0;
    for (const auto& [word, times] : lastWords) {
        if (times >= 2) repeated += times;
    }
    if (repeated >= kFewestRepeatedLastWords &&
        repeated * kRepeatedLastWordShare.second >= titles.size() * kRepeatedLastWordShare.first)
        return names;
    return std::vector<std::optional<ChartName>>(titles.size());
}

}  // namespace velkaro::paste
