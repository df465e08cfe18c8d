#include "paste/run_together_cells.h"

#include <optional>
#include <vector>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Bytes of a header row run together: a few column words ("No
// TitreParolesMusique Durée"); a longer line is text.
constexpr std::size_t kLongestHeader = 80;

std::size_t SkipLine(std::string_view text, std::size_t at) {
    while (at < text.size() && text[at] != '\r' && text[at] != '\n') ++at;
    return at;
}

// Where the longest header word at `at` of `line` ends, else npos; with
// `role`, only a word of that role.
std::size_t HeaderWordAt(std::string_view line, std::size_t at, std::optional<ColumnRole> role = std::nullopt) {
    // Each line tries only the words that begin with its character there.
    static const WordBuckets buckets(kHeaderWords, [](const HeaderWord& word) { return word.Text; });
    std::size_t longest = npos;
    if (at >= line.size()) return longest;
    for (const std::uint16_t index : buckets.At(CharKey(line, at))) {
        const HeaderWord& word = kHeaderWords[index];
        if (role && word.Role != *role) continue;
        const std::size_t end = MatchAt(line, at, word.Text);
        if (end != npos && (longest == npos || end > longest)) longest = end;
    }
    return longest;
}

// Case is read from the code point: a character's key folds it.
bool IsCapital(char32_t code) {
    // ASCII capitals, and the Latin-1 ones ("À" to "Þ" but "×").
    return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
}

bool IsSmall(char32_t code) {
    return (code >= 'a' && code <= 'z') || (code >= 0xDF && code <= 0xFF && code != 0xF7);
}

// A header row run together ("No TitreParolesMusique Durée",
// 「タイトル原曲アーティスト」) as its words one after another: a word of the
// title first, after a number's, with the next word at once after it, and
// nothing but header words to the end. Empty when the line is no such row.
std::vector<std::string_view> GluedHeaderWords(std::string_view line) {
    std::vector<std::string_view> words;
    line = TrimBlanks(line);
    if (line.size() > kLongestHeader || line.find('\t') != npos) return {};
    std::size_t at = 0;
    if (const std::size_t end = HeaderWordAt(line, at, ColumnRole::Number);
        end != npos && end < line.size() && IsBlankKey(CharKey(line, end))) {
        words.push_back(line.substr(0, end));
        at = SkipBlanks(line, end);
    }
    const std::size_t title = HeaderWordAt(line, at, ColumnRole::Title);
    if (title == npos || title >= line.size()) return {};
    // A capital or a Japanese word goes on at once: "Titles" is one word.
    const char32_t next = CodePointAt(line, title);
    if (!IsCapital(next) && next <= 0x3000) return {};
    while (at < line.size()) {
        const std::size_t end = HeaderWordAt(line, at);
        // 「収録曲編集」 is a heading and its edit link.
        if (end == npos) return {};
        words.push_back(line.substr(at, end - at));
        at = SkipBlanks(line, end);
    }
    return words;
}

// Where the title of a row run together starts after the row's number and
// where it ends: at the first capital that follows a small letter or a
// closing bracket with no blank ("soleilJean", "Belinda)Eddy"). End is npos
// when the row is not run together.
struct RowTitle {
    std::size_t Start = npos;
    std::size_t End = npos;
};

RowTitle RowTitleOf(std::string_view line) {
    RowTitle row;
    std::size_t at = SkipBlanks(line, 0);
    if (at >= line.size() || !IsDigitKey(CharKey(line, at))) return row;
    while (at < line.size() && (IsDigitKey(CharKey(line, at)) || line[at] == '.' || line[at] == ')'))
        at += CharSize(line, at);
    row.Start = at;
    char32_t before = ' ';
    for (at = SkipBlanks(line, at); at < line.size(); at += CharSize(line, at)) {
        const char32_t code = CodePointAt(line, at);
        if ((IsSmall(before) || before == ')' || before == ']') && IsCapital(code)) {
            row.End = at;
            return row;
        }
        before = code;
    }
    return row;
}

}  // namespace

std::string PartRunTogetherCells(std::string_view text) {
    std::string out;
    bool changed = false;
    bool underHeader = false;
    bool numberColumn = false;  // the header names the number's column apart
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = SkipLine(text, start);
        const std::string_view line = text.substr(start, end - start);
        const std::vector<std::string_view> words = GluedHeaderWords(line);
        const RowTitle row = underHeader && words.empty() ? RowTitleOf(line) : RowTitle{};
        if (!words.empty() || row.End != npos) {
            // Until a line is parted the text stands as it is, with no copy.
            if (!changed) out.assign(text, 0, start);
            changed = true;
        }
        if (!words.empty()) {
            underHeader = true;
            numberColumn = HeaderWordAt(words.front(), 0, ColumnRole::Number) == words.front().size();
            for (std::size_t i = 0; i < words.size(); ++i) {
                if (i > 0) out += '\t';
                out.append(words[i]);
            }
        } else if (row.End != npos) {
            std::size_t from = 0;
            if (numberColumn) {
                out.append(line.substr(0, row.Start));
                out += '\t';
                from = SkipBlanks(line, row.Start);
            }
            out.append(line.substr(from, row.End - from));
            out += '\t';
            out.append(line.substr(row.End));
        } else {
            if (TrimBlanks(line).empty()) underHeader = false;
            if (changed) out.append(line);
        }
        if (end == text.size()) break;
        if (changed) out += text[end];
        start = end + 1;
    }
    if (!changed) out.clear();
    return out;
}

}  // namespace velkaro::paste
