#include "paste/quoted_prose.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Quoted titles in one sentence before it reads as a list: three, as on a
// line of run-together items; with the semicolons between them, two of
// which a sentence of prose hardly holds.
constexpr std::size_t kFewestProseItems = 3;
// Bytes of the word that may join the last item ("and", "e", "y", "et",
// "und", "och"), before its quote.
constexpr std::size_t kLongestJoinWord = 4;

struct Quoted {
    std::size_t Start = 0;  // the opener
    std::size_t End = 0;  // after the closer
};

// The quotes around a title in prose: pairs whose closer is not the
// apostrophe that titles and words hold ("Show’s").
bool IsProseQuote(const QuotePair& quote) {
    return quote.Open != "'" && quote.Close != Chars(u8"’") && quote.Close != "'";
}

// The quoted spans of `line`, in order, and the semicolons outside them.
// Each pair's next closer is found once and kept until passed, so a line
// of openers without closers is read once, not once per opener.
void ReadQuotes(std::string_view line, std::vector<Quoted>& spans, std::vector<std::size_t>& semicolons) {
    constexpr std::size_t kUnknown = std::string_view::npos - 1;
    std::vector<std::size_t> closers(kQuotes.size(), kUnknown);
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] == ';') {
            semicolons.push_back(at);
            ++at;
            continue;
        }
        bool quoted = false;
        for (std::size_t i = 0; i < kQuotes.size(); ++i) {
            const QuotePair& quote = kQuotes[i];
            if (!IsProseQuote(quote) || line.substr(at, quote.Open.size()) != quote.Open) continue;
            const std::size_t from = at + quote.Open.size();
            if (closers[i] == kUnknown || (closers[i] != std::string_view::npos && closers[i] < from))
                closers[i] = line.find(quote.Close, from);
            const std::size_t close = closers[i];
            if (close == std::string_view::npos || close == from) continue;
            spans.push_back({at, close + quote.Close.size()});
            at = close + quote.Close.size();
            quoted = true;
            break;
        }
        if (!quoted) at += CharSize(line, at);
    }
}

// Whether `text` is blanks, or blanks around one short joining word, only.
bool OnlyJoinWord(std::string_view text) {
    const std::string_view word = TrimBlanks(text);
    return word.size() <= kLongestJoinWord && word.find(' ') == std::string_view::npos;
}

// Where the sentence that ends the list stops, from `from`: a stop and a
// blank, or the line's end.
std::size_t SentenceEnd(std::string_view line, std::size_t from) {
    for (std::size_t at = line.find('.', from); at != std::string_view::npos; at = line.find('.', at + 1)) {
        if (at + 1 == line.size() || line[at + 1] == ' ') return at;
    }
    return line.size();
}

// The quoted titles of a sentence written as a list, or none: the last
// quote before the first semicolon, then each piece between semicolons
// opening with its quote, the last piece's quotes up to the sentence's end.
std::vector<std::string_view> ProseItems(std::string_view line) {
    if (std::count(line.begin(), line.end(), ';') + 1 < static_cast<std::ptrdiff_t>(kFewestProseItems)) return {};
    std::vector<Quoted> spans;
    std::vector<std::size_t> semicolons;
    ReadQuotes(line, spans, semicolons);
    if (spans.size() < kFewestProseItems || semicolons.size() + 1 < kFewestProseItems) return {};
    std::vector<std::string_view> items;
    std::size_t span = 0;
    // The first piece: its last quote is the first title.
    const Quoted* first = nullptr;
    for (; span < spans.size() && spans[span].End <= semicolons[0]; ++span) first = &spans[span];
    if (!first) return {};
    items.push_back(line.substr(first->Start, first->End - first->Start));
    for (std::size_t piece = 0; piece < semicolons.size(); ++piece) {
        const std::size_t start = semicolons[piece] + 1;
        const bool last = piece + 1 == semicolons.size();
        const std::size_t end = last ? SentenceEnd(line, start) : semicolons[piece + 1];
        if (span >= spans.size() || spans[span].Start >= end) return {};
        // Each piece opens with its title, the last maybe after "and".
        const std::string_view before = line.substr(start, spans[span].Start - start);
        if (!(last ? OnlyJoinWord(before) : TrimBlanks(before).empty())) return {};
        items.push_back(line.substr(spans[span].Start, spans[span].End - spans[span].Start));
        std::size_t previous = spans[span].End;
        ++span;
        // Quotes later in a piece name its guest's work, but in the last one
        // a title may follow a comma and a joining word: "“A”, com X, e “B”".
        bool joined = last;
        for (; span < spans.size() && spans[span].End <= end; ++span) {
            const std::string_view between = line.substr(previous, spans[span].Start - previous);
            const std::size_t comma = between.rfind(',');
            joined = joined && comma != std::string_view::npos && OnlyJoinWord(between.substr(comma + 1));
            if (!joined) continue;
            items.push_back(line.substr(spans[span].Start, spans[span].End - spans[span].Start));
            previous = spans[span].End;
        }
    }
    return items.size() >= kFewestProseItems ? items : std::vector<std::string_view>{};
}

}  // namespace

std::string SplitQuotedProse(std::string_view text) {
    // Items are parted by semicolons: a paste without one holds no such line.
    if (text.find(';') == std::string_view::npos) return {};
    return RewriteLines(text, [](std::string_view line, std::string& rewritten) {
        const std::vector<std::string_view> items =
            line.find(';') == std::string_view::npos ? std::vector<std::string_view>{} : ProseItems(line);
        if (items.empty()) return false;
        for (std::size_t i = 0; i < items.size(); ++i) {
            rewritten.append(items[i]);
            if (i + 1 < items.size()) rewritten += '\n';
        }
        return true;
    });
}

}  // namespace velkaro::paste
