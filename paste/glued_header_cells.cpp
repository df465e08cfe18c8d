#include "paste/glued_header_cells.h"

#include <algorithm>

#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Name prefixes that glue to a capital inside one name ("McCartney",
// "MacArthur", "DeBarge", "LaToya"): no cell ends after them.
constexpr std::string_view kNamePrefixes[] = {"Mc", "Mac", "De", "Di", "Du", "La", "Le"};
// Header words of a music column, which alone names the pieces' maker.
constexpr std::string_view kLoneMusicWords[] = {"musique"};
// Kana and kanji start here: a Japanese cell.
constexpr char32_t kFirstKana = 0x3040;
// Digits of a year that a row runs on to the name before it ("Oates1976").
constexpr std::size_t kYearDigits = 4;

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}

// A small letter, also with an accent ("véritéEddy", "dzieńAnna"): Latin-1's
// and Latin Extended-A's, where capital and small letter pair up, the small
// one at the odd code point except from Ĺ to ň and from Ź to ž, where it is at
// the even one; ĸ, ŉ and ſ have no capital.
bool IsSmallLetterAt(std::string_view text, std::size_t at) {
    if (IsSmall(text[at])) return true;
    const char32_t code = CodePointAt(text, at);
    if (code >= 0xDF && code <= 0xFF) return code != 0xF7;
    if (code < 0x100 || code > 0x17F) return false;
    if (code == 0x138 || code == 0x149 || code == 0x17F) return true;
    if (code == 0x178) return false;  // Ÿ
    const bool evenSmall = (code >= 0x139 && code <= 0x148) || (code >= 0x179 && code <= 0x17E);
    return (code % 2 == 0) == evenSmall;
}

// A quote closes a title only after a word: at a cell's start, or after a
// blank, it opens one ("\"Night Bus\"", "»Regen«", "”Sommar”").
bool IsClosingQuoteAt(std::string_view text, std::size_t at) {
    const char32_t code = CodePointAt(text, at);
    if (code != '"' && code != U'\u2019' && code != U'\u201D' && code != U'\u00BB' && code != U'\u00AB') return false;
    return at > 0 && !IsBlankKey(CharKey(text, LastCharStart(text.substr(0, at))));
}

// ASCII signs that end a header word of their own: "No.", "#", "(s)".
bool IsWordEndSign(char c) {
    return c == '.' || c == '#' || c == ')';
}

// "soleilJean", "(Lady Marigold)Eddy", "Rain[1]Jean", "\"Open Road\"Sally": a
// word's end at `before`, then a capital at `at`.
bool IsCellEndBefore(std::string_view text, std::size_t before, std::size_t at) {
    if (!IsCapital(text[at])) return false;
    const char last = text[before];
    if (IsSmallLetterAt(text, before) || last == ')' || last == ']') return true;
    if (!IsClosingQuoteAt(text, before)) return false;
    // "O’Neill", "D’Arcy": an apostrophe after a capital alone is a name's own.
    const std::size_t letter = LastCharStart(text.substr(0, before));
    return !(IsCapital(text[letter]) &&
             (letter == 0 || IsBlankKey(CharKey(text, LastCharStart(text.substr(0, letter))))));
}

// A word's letters before a capital that make one name with it: a name's
// prefix ("McCartney", "DeShawn") or one small letter ("iPhone").
bool IsNamePrefix(std::string_view word) {
    if (word.size() == 1 && IsSmall(word[0])) return true;
    return std::find(std::begin(kNamePrefixes), std::end(kNamePrefixes), word) != std::end(kNamePrefixes);
}

// A header row is short: its words run together to a few dozen characters.
constexpr std::size_t kLongestHeader = 200;

// Where a header word starting at `at` ends, the longest one, with its role.
// Only the words that start with the character there are tried: every line
// of a paste that is not numbered is asked.
std::size_t HeaderWordAt(std::string_view text, std::size_t at, ColumnRole& role) {
    static const WordBuckets buckets(kHeaderWords, [](const HeaderWord& word) { return word.Text; });
    std::size_t best = npos;
    for (const std::uint16_t index : buckets.At(CharKey(text, at))) {
        const HeaderWord& word = kHeaderWords[index];
        const std::size_t end = MatchAt(text, at, word.Text);
        if (end == npos || (best != npos && end <= best)) continue;
        // The word ends the text, meets a blank, or meets the next word: a
        // capital, or a character beyond ASCII after one beyond ASCII.
        // A word that ends in its own sign ("No.", "#") ends there too: 「No.曲名」.
        const bool ends = end == text.size() || IsBlankKey(CharKey(text, end)) || IsCapital(text[end]) ||
                          (static_cast<unsigned char>(text[end]) >= 0x80 &&
                           static_cast<unsigned char>(text[LastCharStart(text.substr(0, end))]) >= 0x80) ||
                          (IsWordEndSign(text[end - 1]) && !IsDigitKey(CharKey(text, end))) ||
                          CodePointAt(text, end) >= kFirstKana;  // 「No曲名」: the script changes
        if (!ends) continue;
        best = end;
        role = word.Role;
    }
    return best;
}

// A row's length has at most this many digits of minutes ("12:05").
constexpr std::size_t kLengthMinuteDigits = 2;

// Where a length starting at `at` ends when more of the row follows it, run
// on ("1:25山田太郎", "3:10 (bonus)"); npos for anything else, and for a length that ends
// the row, which the caller cuts as the last cell.
std::size_t GluedLengthEnd(std::string_view text, std::size_t at) {
    // Digits and colon by their keys: a Japanese page may set them full-width (「１：２５」).
    const auto digitAt = [&](std::size_t place) {
        return place < text.size() && IsDigitKey(CharKey(text, place));
    };
    std::size_t end = at;
    for (std::size_t digits = 0; digits < kLengthMinuteDigits && digitAt(end); ++digits) end += CharSize(text, end);
    if (end == at || end >= text.size() || CharKey(text, end) != ':') return npos;
    end += CharSize(text, end);
    for (int second = 0; second < 2; ++second) {
        if (!digitAt(end)) return npos;
        end += CharSize(text, end);
    }
    if (end >= text.size() || digitAt(end) || CharKey(text, end) == ':') return npos;
    return end;
}

// The highest disc number a header's mark is read for; a set has fewer discs.
constexpr int kMostDiscNumber = 99;

// Where a disc's mark with its number ("Disc 1") starting at `at` ends, as
// a soundtrack's table names its disc inside the header row (「No.Disc 1
// 曲名時間」); npos for anything else. The mark heads no column.
std::size_t DiscMarkAt(std::string_view text, std::size_t at) {
    for (const std::string_view word : kDiscWords) {
        std::size_t end = MatchAt(text, at, word);
        if (end == npos) continue;
        end = SkipBlanks(text, end);
        const std::size_t digits = end;
        while (end < text.size() && IsAsciiDigit(text[end])) ++end;
        if (end > digits && (end == text.size() || IsBlankKey(CharKey(text, end)))) return end;
    }
    return npos;
}

// The roles of a header's columns, its words run together or not, and
// whether any ran together; empty where a word is no header's.
std::vector<ColumnRole> HeaderRoles(std::string_view text, int& disc, bool& glued) {
    disc = 0;
    glued = false;
    if (text.size() > kLongestHeader) return {};
    std::vector<ColumnRole> roles;
    bool title = false;
    std::size_t music = npos;  // the column of a music word, if any
    std::size_t at = SkipBlanks(text, 0);
    while (at < text.size()) {
        if (const std::size_t mark = DiscMarkAt(text, at); mark != npos) {
            // The mark's digits end it; a number too long for a disc's is none.
            int value = 0;
            for (std::size_t digit = at; digit < mark; ++digit) {
                if (IsAsciiDigit(text[digit]) && value <= kMostDiscNumber) value = value * 10 + (text[digit] - '0');
            }
            disc = value <= kMostDiscNumber ? value : 0;
            at = SkipBlanks(text, mark);
            continue;
        }
        ColumnRole role = ColumnRole::Other;
        const std::size_t end = HeaderWordAt(text, at, role);
        if (end == npos) return {};
        for (const std::string_view word : kLoneMusicWords) {
            if (MatchAt(text, at, word) == end) music = roles.size();
        }
        roles.push_back(role);
        title = title || role == ColumnRole::Title;
        glued = glued || (end < text.size() && !IsBlankKey(CharKey(text, end)));
        at = SkipBlanks(text, end);
    }
    if (!title || roles.size() < 2) return {};
    // "No TitreMusique Durée": a music column alone, beside no lyrics and
    // no performer column, names who made each piece of a soundtrack, its
    // performer; beside "Paroles" it is one of two credits.
    if (music != npos && std::count(roles.begin(), roles.end(), ColumnRole::Other) == 1 &&
        std::count(roles.begin(), roles.end(), ColumnRole::Artist) == 0)
        roles[music] = ColumnRole::Artist;
    return roles;
}

}  // namespace

void JoinTitleBeforeLength(std::vector<std::string_view>& cells, std::span<const ColumnRole> roles) {
    const auto title = std::find(roles.begin(), roles.end(), ColumnRole::Title);
    const auto length = std::find(roles.begin(), roles.end(), ColumnRole::Length);
    if (title == roles.end() || length == roles.end() || length < title) return;
    const auto titleColumn = static_cast<std::size_t>(title - roles.begin());
    const auto lengthColumn = static_cast<std::size_t>(length - roles.begin());
    std::size_t found = titleColumn;
    while (found < cells.size() && !IsDuration(cells[found])) ++found;
    if (found >= cells.size() || found <= lengthColumn) return;
    // The pieces too many before the length were the title's.
    const std::size_t last = titleColumn + (found - lengthColumn);
    const std::string_view first = cells[titleColumn];
    const std::string_view end = cells[last];
    if (first.empty() || end.empty()) return;
    cells[titleColumn] =
        std::string_view(first.data(), static_cast<std::size_t>(end.data() + end.size() - first.data()));
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(titleColumn + 1),
                cells.begin() + static_cast<std::ptrdiff_t>(last + 1));
}

std::size_t LoneCellEnd(std::string_view text) {
    std::size_t found = npos;
    std::size_t wordStart = 0;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (at == 0) continue;
        const std::size_t before = LastCharStart(text.substr(0, at));
        if (!IsSmallLetterAt(text, before) && !IsCapital(text[before])) wordStart = at;
        if (!IsCellEndBefore(text, before, at) || IsNamePrefix(text.substr(wordStart, at - wordStart))) continue;
        if (found != npos) return npos;
        found = at;
        wordStart = at;  // the next cell's first word: "MoonMacKenzie"
    }
    return found;
}

std::size_t RunTogetherNumber(std::string_view text, int expected) {
    if (expected <= 0) return npos;
    long value = 0;
    for (std::size_t at = 0; at < text.size() && IsDigitKey(CharKey(text, at));) {
        value = value * 10 + static_cast<long>(CharKey(text, at) - '0');
        at += CharSize(text, at);
        if (value > expected) return npos;
        if (value == expected) return at < text.size() ? at : npos;
    }
    return npos;
}

std::vector<ColumnRole> RunTogetherHeader(std::string_view text, int& disc) {
    bool glued = false;
    std::vector<ColumnRole> roles = HeaderRoles(text, disc, glued);
    if (!glued) return {};
    return roles;
}

std::vector<ColumnRole> HeaderColumnRoles(std::string_view text) {
    int disc = 0;
    bool glued = false;
    return HeaderRoles(text, disc, glued);
}

std::vector<std::string_view> RunTogetherCells(std::string_view text) {
    text = TrimBlanks(text);
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    std::size_t wordStart = 0;
    const auto cut = [&](std::size_t at) {
        if (at > start) cells.push_back(TrimBlanks(text.substr(start, at - start)));
        start = at;
    };
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (at == 0) continue;
        const std::size_t before = LastCharStart(text.substr(0, at));
        const char last = text[before];
        // A word's letters start after a blank, a quote or any other sign.
        if (!IsSmallLetterAt(text, before) && !IsCapital(last)) wordStart = at;
        if (IsCellEndBefore(text, before, at) && at > start) {
            // The next cell's first word starts here: "MoonMacKenzie".
            if (!IsNamePrefix(text.substr(wordStart, at - wordStart))) {
                cut(at);
                wordStart = at;
            }
            continue;
        }
        // 「夜間飛行Night Flight」: a Japanese cell, then a Latin one.
        if (CodePointAt(text, before) >= kFirstKana && IsCapital(text[at]) && at > start) {
            cut(at);
            continue;
        }
        // "Amy Lark3:10": a length that ends the row.
        if (IsDigitKey(CharKey(text, at)) && !IsDigitKey(CharKey(text, before)) && IsDuration(text.substr(at))) {
            cut(at);
            break;
        }
        // 「序曲1:25山田太郎」: a length between the title and the credit.
        if (IsDigitKey(CharKey(text, at)) && !IsDigitKey(CharKey(text, before)) && !IsBlankKey(CharKey(text, before))) {
            if (const std::size_t end = GluedLengthEnd(text, at); end != npos) {
                cut(at);
                cut(end);
                at = end - 1;  // the loop steps to `end`
                continue;
            }
        }
        // "Oates1976": a letter, then a year standing alone.
        if ((IsSmall(last) || IsCapital(last)) && IsDigitKey(CharKey(text, at))) {
            std::size_t end = at;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            if (end - at == kYearDigits && (end == text.size() || !(IsSmall(text[end]) || IsCapital(text[end])))) {
                cut(at);
                cut(end);
                at = end - 1;  // the loop steps to `end`
            }
        }
    }
    cut(text.size());
    // A shop's button run on to the last cell: 「聴き比べ」, 「試聴」.
    if (!cells.empty()) {
        std::string_view& back = cells.back();
        for (std::string_view button : kShopButtons) {
            if (back.size() >= button.size() && back.substr(back.size() - button.size()) == button) {
                const std::string_view rest = TrimBlanks(back.substr(0, back.size() - button.size()));
                back = rest;
                break;
            }
        }
        if (back.empty()) cells.pop_back();
    }
    return cells;
}

}  // namespace velkaro::paste
