#include "paste/quoted_lines.h"

#include <algorithm>
#include <iterator>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Lines of one quoted title that make a list of them: two could be a
// heading and a quoted remark.
constexpr std::size_t kFewestQuotedLines = 3;
// The share of the lines without a number that must be one quoted title:
// more than half, so that headings, a bonus heading, a caption and a tags
// line around a short list still leave the quotes in the majority, while
// a list that quotes only some of its titles is read as before.
constexpr std::pair<std::size_t, std::size_t> kQuotedLineShare{1, 2};
// Words of a bonus label before a quoted title ("Bonus track:", "Faixa
// bônus:"): a heading's few, not a sentence that mentions a bonus.
constexpr std::size_t kMostLabelWords = 3;
// Closers tried on a line before it is no quoted title: a title holds an
// apostrophe or two of its own ("‘Don’t Look Down’"), and each try reads
// the notes after it, which a line of quotes alone must not make quadratic.
constexpr std::size_t kMostClosers = 4;

// The brackets of a note after a quoted title, by character key (the
// full-width forms read as these): "(Acústico)", "[Bonus]", 【ボーナストラック】.
struct NoteBracket {
    unsigned Open;
    unsigned Close;
};
constexpr NoteBracket kNoteBrackets[] = {{'(', ')'}, {'[', ']'}, {U'【', U'】'}};

// Where the bracketed notes that open `rest` end (0 when none does):
// "(Acústico) [Bonus]".
std::size_t BracketedNotesEnd(std::string_view rest) {
    std::size_t kept = 0;
    std::size_t at = SkipBlanks(rest, 0);
    while (at < rest.size()) {
        const unsigned open = CharKey(rest, at);
        const NoteBracket* bracket = std::find_if(std::begin(kNoteBrackets), std::end(kNoteBrackets),
                                                  [&](const NoteBracket& pair) { return pair.Open == open; });
        if (bracket == std::end(kNoteBrackets)) break;
        const unsigned close = bracket->Close;
        int depth = 0;
        std::size_t end = npos;
        for (std::size_t i = at; i < rest.size(); i += CharSize(rest, i)) {
            const unsigned key = CharKey(rest, i);
            if (key == open) ++depth;
            if (key == close && --depth == 0) {
                end = i + CharSize(rest, i);
                break;
            }
        }
        if (end == npos) break;
        kept = end;
        at = SkipBlanks(rest, end);
    }
    return kept;
}

// Whether `rest`, after a closing quote and its bracketed notes, is the
// page's: the list's punctuation ("“Title”;"), a guest (" with X", " feat.
// X"), or any remark after a comma (", com X", ", uma canção sobre …").
bool IsPageNote(std::string_view rest) {
    rest = TrimBlanks(rest);
    if (!rest.empty() && (CharKey(rest, 0) == ',' || CharKey(rest, 0) == U'、')) return true;
    if (std::all_of(rest.begin(), rest.end(), [](char c) { return c == ';' || c == '.' || c == ':'; })) return true;
    const auto opens = [&](std::string_view word) {
        const std::size_t end = MatchAt(rest, 0, word);
        return end != npos && end < rest.size();
    };
    for (std::string_view word : kGuestWords) {
        if (opens(word)) return true;
    }
    for (std::string_view word : kFeaturingWords) {
        if (opens(word)) return true;
    }
    return false;
}

// `line` without a bonus label and its colon before a quote ("Bonus
// track: “Title”", 「ボーナストラック：「曲名」」); as it is when none. Only
// those: "Name: “Title”" names the performer.
std::string_view WithoutLabel(std::string_view line) {
    std::size_t words = 1;
    for (std::size_t at = 0; at < line.size(); at += CharSize(line, at)) {
        const unsigned key = CharKey(line, at);
        if (key == ':' || key == U'：') {
            const std::string_view label = line.substr(0, at);
            const bool bonus = std::any_of(kBonusWords.begin(), kBonusWords.end(),
                                           [&](std::string_view word) { return Find(label, word) != npos; });
            const std::size_t after = SkipBlanks(line, at + CharSize(line, at));
            return bonus && after < line.size() ? line.substr(after) : line;
        }
        if (IsBlankKey(key) && ++words > kMostLabelWords) break;
    }
    return line;
}

bool OpensWithQuote(std::string_view line) {
    line = TrimBlanks(line);
    return std::any_of(kQuotes.begin(), kQuotes.end(), [&](const QuotePair& quote) {
        return !quote.InnerOnly && MatchAt(line, 0, quote.Open) != npos;
    });
}

struct TitleAndName {
    std::string_view Title;
    std::string_view Name;
};

// The dashes between blanks after which a line of quoted titles names a performer.
const std::string_view kNameDashes[] = {" - ", Chars(u8" – "), Chars(u8" — ")};

// "“Title” – Name": the quoted title and the name after the dash, when a
// name follows (it opens in a capital or beyond ASCII; "– a song about …"
// is a remark); else nothing.
std::optional<TitleAndName> QuotedTitleDashName(std::string_view line) {
    line = TrimBlanks(line);
    for (std::string_view dash : kNameDashes) {
        const std::size_t at = line.find(dash);
        if (at == npos || at == 0) continue;
        const std::optional<std::string_view> title = OneQuotedTitle(line.substr(0, at));
        const std::string_view name = TrimBlanks(line.substr(at + dash.size()));
        if (!title || name.empty()) continue;
        const auto first = static_cast<unsigned char>(name[0]);
        if (first < 0x80 && !(first >= 'A' && first <= 'Z') && !(first >= '0' && first <= '9')) continue;
        return TitleAndName{*title, name};
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> OneQuotedTitle(std::string_view line) {
    line = WithoutLabel(TrimBlanks(line));
    // Most lines open with no quote: told by their first character before the quotes are tried.
    static const FirstKeys kQuoteFirsts(kQuotes, [](const QuotePair& quote) { return quote.Open; });
    if (line.empty() || !kQuoteFirsts.Has(CharKey(line, 0))) return std::nullopt;
    for (const QuotePair& quote : kQuotes) {
        if (quote.InnerOnly) continue;
        const std::size_t open = MatchAt(line, 0, quote.Open);
        if (open == npos) continue;
        // The first closer after which the line holds only notes: a
        // title's own apostrophe ("‘Don’t Go’") is followed by more of it.
        std::size_t tries = 0;
        for (std::size_t close = Find(line, quote.Close, open); close != npos && close > open && tries < kMostClosers;
             close = Find(line, quote.Close, close + 1), ++tries) {
            const std::size_t after = MatchAt(line, close, quote.Close);
            if (after == npos) break;
            const std::string_view rest = line.substr(after);
            const std::size_t notes = BracketedNotesEnd(rest);
            const std::string_view tail = TrimBlanks(rest.substr(notes));
            if (tail.empty() || IsPageNote(tail)) return TrimBlanks(line.substr(0, after + notes));
        }
    }
    return std::nullopt;
}

void KeepQuotedLines(std::vector<Parts>& all) {
    const auto candidate = [](const Parts& parts) {
        return parts.Split && !parts.Numbered && !parts.Playlist && !parts.Talk && parts.Artist.empty();
    };
    std::size_t lines = 0;
    std::size_t quoted = 0;
    for (const Parts& parts : all) {
        if (!candidate(parts)) continue;
        ++lines;
        if (OneQuotedTitle(parts.Title)) ++quoted;
    }
    if (quoted < kFewestQuotedLines || quoted * kQuotedLineShare.second <= lines * kQuotedLineShare.first) return;
    for (Parts& parts : all) {
        if (!candidate(parts)) continue;
        if (const std::optional<std::string_view> title = OneQuotedTitle(parts.Title)) {
            // The quotes close the title: no sign inside them parts a performer off.
            parts.Title = *title;
            parts.Split = false;
        } else if (const std::optional<TitleAndName> named = QuotedTitleDashName(parts.Title)) {
            // "“Title” – Name": the performer the page names for this one.
            parts.Title = named->Title;
            parts.Artist = named->Name;
            parts.Split = false;
            parts.WasSplit = true;
        } else if (!OpensWithQuote(parts.Title)) {
            // Any other line opening with a quote is still a track, read as before.
            parts.Talk = true;
        }
    }
}

}  // namespace velkaro::paste
