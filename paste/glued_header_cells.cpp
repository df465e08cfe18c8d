#include "paste/glued_header_cells.h"

#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Name prefixes that glue to a capital inside one name ("McCartney",
// "MacArthur", "DeBarge", "LaToya"): no cell ends after them.
constexpr std::string_view kNamePrefixes[] = {"Mc", "Mac", "De", "Di", "Du", "La", "Le"};
// Kana and kanji start here: a Japanese cell.
constexpr char32_t kFirstKana = 0x3040;
// Digits of a year that a row runs on to the name before it ("Oates1976").
constexpr std::size_t kYearDigits = 4;

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsSmall(char c) {
    return c >= 'a' && c <= 'z';
}

// A small letter, also with an accent ("véritéEddy"): Latin-1's and most of
// Latin Extended-A's, where the small letters have the odd code points.
bool IsSmallLetterAt(std::string_view text, std::size_t at) {
    if (IsSmall(text[at])) return true;
    const char32_t code = CodePointAt(text, at);
    return (code >= 0xDF && code <= 0xFF && code != 0xF7) || (code >= 0x100 && code <= 0x17F && code % 2 == 1);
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
        const bool ends = end == text.size() || IsBlankKey(CharKey(text, end)) || IsCapital(text[end]) ||
                          (static_cast<unsigned char>(text[end]) >= 0x80 &&
                           static_cast<unsigned char>(text[LastCharStart(text.substr(0, end))]) >= 0x80);
        if (!ends) continue;
        best = end;
        role = word.Role;
    }
    return best;
}

}  // namespace

std::vector<ColumnRole> RunTogetherHeader(std::string_view text) {
    if (text.size() > kLongestHeader) return {};
    std::vector<ColumnRole> roles;
    bool glued = false;
    bool title = false;
    std::size_t at = SkipBlanks(text, 0);
    while (at < text.size()) {
        ColumnRole role = ColumnRole::Other;
        const std::size_t end = HeaderWordAt(text, at, role);
        if (end == npos) return {};
        roles.push_back(role);
        title = title || role == ColumnRole::Title;
        glued = glued || (end < text.size() && !IsBlankKey(CharKey(text, end)));
        at = SkipBlanks(text, end);
    }
    if (!glued || !title || roles.size() < 2) return {};
    return roles;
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
        if (at > 0 && IsBlankKey(CharKey(text, LastCharStart(text.substr(0, at))))) wordStart = at;
        if (at == 0) continue;
        const std::size_t before = LastCharStart(text.substr(0, at));
        const char last = text[before];
        // "soleilJean", "(Miss Belinda)Eddy": a word's end, then a capital,
        // past a name's prefix.
        if ((IsSmallLetterAt(text, before) || last == ')') && IsCapital(text[at]) && at > start) {
            const std::string_view word = text.substr(wordStart, at - wordStart);
            bool prefix = false;
            for (std::string_view name : kNamePrefixes) prefix = prefix || word == name;
            if (!prefix) cut(at);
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
