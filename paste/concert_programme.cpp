#include "paste/concert_programme.h"

#include <array>
#include <utility>
#include <optional>
#include <span>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// A programme's page names, outside its works, the ensemble that plays
// them all and the programme itself (or its conductor): one word of each
// table. An ensemble's name alone stands on a radio playlist too ("BBC
// Symphony Orchestra"), and "programme" alone on a radio show's page, whose
// "Title / Artist" lines name performers; "concert" or "band" alone, which
// a live setlist of songs holds, are in neither.
const std::array<std::string_view, 19> kEnsembleWords = {
    "orchestra",
    "philharmonic",
    "wind ensemble",
    "symphonic band",
    "concert band",
    "brass band",
    "community band",
    "banda municipal",
    "orchester",  // also "Blasorchester"
    "orquesta",
    "orchestre",
    Chars(u8"sinfónica"),
    Chars(u8"吹奏楽"),
    Chars(u8"管弦楽"),
    Chars(u8"交響楽"),
    Chars(u8"楽団"),
    Chars(u8"オーケストラ"),
    Chars(u8"ウインドアンサンブル"),
    Chars(u8"ブラスバンド"),
};
const std::array<std::string_view, 11> kProgrammeWords = {
    "programme",           "program",       "programm",      "programa",        "repertoire",    "conductor",
    Chars(u8"プログラム"), Chars(u8"曲目"), Chars(u8"演目"), Chars(u8"演奏会"), Chars(u8"指揮"),
};

// Works on the page before it reads as a programme: a page that names an
// orchestra once beside a "Title / Artist" or two is a playlist.
constexpr std::size_t kFewestWorks = 3;
// The share of the page's lines of text that must be works, more than a
// third: a short programme's page holds about as many lines of heading,
// ensemble, conductor, venue and tickets as it has works.
constexpr std::pair<std::size_t, std::size_t> kWorkShare{1, 3};

// The signs between composer and title: a slash with blanks on both sides
// (a slash without any stands inside titles: "Lovers in Japan/Reign of
// Love"), or a full-width one, which Japanese programmes set without blanks.
const std::array<std::string_view, 2> kComposerSlashes = {
    " / ",
    Chars(u8"／"),
};

// Years a work may be dated with in its line.
constexpr int kEarliestYear = 1000;
constexpr int kLatestYear = 2099;

bool HoldsWordOf(std::string_view line, std::span<const std::string_view> words) {
    for (const std::string_view word : words)
        if (Find(line, word) != npos) return true;
    return false;
}

// A year in brackets at the end of `text` ("(1998)"): where its bracket opens, else npos.
std::size_t TrailingYear(std::string_view text) {
    if (text.size() < 6 || text.back() != ')') return npos;
    const std::size_t open = text.size() - 6;
    if (text[open] != '(') return npos;
    int year = 0;
    for (std::size_t at = open + 1; at < text.size() - 1; ++at) {
        if (text[at] < '0' || text[at] > '9') return npos;
        year = year * 10 + (text[at] - '0');
    }
    return year >= kEarliestYear && year <= kLatestYear ? open : npos;
}

// The title of a work's line (after any number or bullet), else nothing.
std::optional<std::string_view> WorkTitle(std::string_view text) {
    // "Title (Composer)(1998)", "Title (Composer) (1998)".
    if (const std::size_t year = TrailingYear(text); year != npos) {
        const std::string_view before = TrimBlanks(text.substr(0, year));
        if (!before.empty() && before.back() == ')') {
            const std::size_t open = before.rfind('(');
            if (open != npos && open > 0) {
                const std::string_view title = TrimBlanks(before.substr(0, open));
                if (!title.empty()) return title;
            }
        }
        return std::nullopt;
    }
    // "Composer / Title": one slash only, as a title with its own slash
    // beside a composer's is no line to guess at.
    for (const std::string_view slash : kComposerSlashes) {
        const std::size_t at = text.find(slash);
        if (at == npos || at == 0 || text.find(slash, at + slash.size()) != npos) continue;
        if (slash.front() != ' ' && text.find(" / ") != npos) continue;
        const std::string_view composer = TrimBlanks(text.substr(0, at));
        const std::string_view title = TrimBlanks(text.substr(at + slash.size()));
        if (composer.empty() || title.empty()) return std::nullopt;
        return title;
    }
    return std::nullopt;
}

// One line of the paste as the programme reads it.
struct Line {
    std::size_t End = 0;  // where its line break is, or the text's end
    std::size_t Opening = 0;  // where the text after a number or bullet starts
    std::optional<std::string_view> Title;  // a work's title
    bool Numbered = false;
    bool Blank = false;
};

Line LineAt(std::string_view text, std::size_t start) {
    Line line;
    line.End = text.find('\n', start);
    if (line.End == npos) line.End = text.size();
    std::string_view content = text.substr(start, line.End - start);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    const std::string_view trimmed = TrimBlanks(content);
    line.Blank = trimmed.empty();
    line.Opening = start;
    if (line.Blank) return line;
    std::size_t after = static_cast<std::size_t>(trimmed.data() - text.data());
    const std::optional<Opening> opening = ReadOpening(trimmed, {});
    line.Numbered = opening && opening->Strong && opening->Number > 0;
    if (opening && opening->Strong) after += opening->End;
    line.Opening = after;
    line.Title = WorkTitle(TrimBlanks(text.substr(after, start + content.size() - after)));
    return line;
}

}  // namespace

// Two passes over the lines, keeping none: a paste may hold millions.
std::string ProgrammeTitles(std::string_view text) {
    // Only a paste with a composer's sign can be a programme.
    if (text.find(" / ") == npos && text.find(kComposerSlashes[1]) == npos && text.find(")") == npos) return {};
    std::size_t works = 0;
    std::size_t texts = 0;
    std::size_t first = npos;  // where the first work's line starts
    std::size_t last = 0;  // and the last one's
    bool ensemble = false;
    bool programme = false;
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start);
        if (!line.Blank) {
            ++texts;
            if (line.Title) {
                ++works;
                if (first == npos) first = start;
                last = start;
            } else if (!line.Numbered) {
                // The page's own text names them; a numbered line is a track ("3. Orchestral Interlude").
                const std::string_view content = text.substr(start, line.End - start);
                ensemble = ensemble || HoldsWordOf(content, kEnsembleWords);
                programme = programme || HoldsWordOf(content, kProgrammeWords);
            }
        }
        if (line.End == text.size()) break;
        start = line.End + 1;
    }
    if (!ensemble || !programme || works < kFewestWorks || works * kWorkShare.second <= texts * kWorkShare.first)
        return {};
    std::string out;
    out.reserve(text.size());
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start);
        if (line.Title) {
            out.append(text.substr(start, line.Opening - start));
            out.append(*line.Title);
        } else if (start > first && start < last) {
            // A movement or a soloist between the works stays for the readings.
            out.append(text.substr(start, line.End - start));
        }
        if (line.End == text.size()) break;
        out += '\n';
        start = line.End + 1;
    }
    return out;
}

}  // namespace velkaro::paste
