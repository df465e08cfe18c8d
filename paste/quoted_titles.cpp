#include "paste/quoted_titles.h"

#include <algorithm>
#include <vector>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Share of a list's lines that must be "quoted title and name" before the
// names are its performers: half, as a list may set a few titles bare.
constexpr std::pair<std::size_t, std::size_t> kQuotedShare{1, 2};
// Quoted lines of the list before they tell: two, as a list of two shows.
constexpr std::size_t kFewestQuotedLines = 2;
// A name beside a quote longer than this is a remark on the song, not a
// performer: the longest group names seen run to about 20 kanji.
constexpr std::size_t kLongestName = 60;
// Words of the text after a quote, parted by blanks, from which it reads
// as a table's cells rather than a name: three, as 「朝倉ミナ 森田遼 高峰透」
// (lyricist, composer, arranger), while a name runs to two ("山田 花子").
constexpr std::size_t kMostNameWords = 3;

// The Japanese quotes a title stands in; the English ones are left to the
// title's cleaner, which keeps writers after them out of the performer.
struct JapaneseQuote {
    std::string_view Open;
    std::string_view Close;
};
const JapaneseQuote kJapaneseQuotes[] = {
    {Chars(u8"「"), Chars(u8"」")},
    {Chars(u8"『"), Chars(u8"』")},
};

// Brackets around a name beside the title: 「曲名」(歌手), 「曲名」「歌手」.
const JapaneseQuote kNameBrackets[] = {
    {"(", ")"}, {Chars(u8"（"), Chars(u8"）")}, {Chars(u8"「"), Chars(u8"」")}, {Chars(u8"『"), Chars(u8"』")},
    {"[", "]"},
};

// `text` without the dashes, slashes and colons that part it from the title.
std::string_view WithoutParting(std::string_view text) {
    while (true) {
        text = TrimBlanks(text);
        if (text.empty()) return text;
        const unsigned key = CharKey(text, 0);
        if (!IsDashKey(key) && key != '/' && key != ':' && key != U'／' && key != '|') return text;
        text.remove_prefix(CharSize(text, 0));
    }
}

std::string_view WithoutBrackets(std::string_view text) {
    for (const JapaneseQuote& bracket : kNameBrackets) {
        const std::size_t open = MatchAt(text, 0, bracket.Open);
        if (open == npos || text.size() < open + bracket.Close.size()) continue;
        const std::size_t close = text.size() - bracket.Close.size();
        if (text.substr(close) != bracket.Close || Find(text.substr(open, close - open), bracket.Close) != npos)
            continue;
        return TrimBlanks(text.substr(open, close - open));
    }
    return text;
}

// `name` without what a playlist sets after it: the length, 「(4分38秒)」,
// and the record's label and number in angle brackets, 「<レーベル ABCD-1234>」.
std::string_view WithoutTrailingNotes(std::string_view name) {
    while (true) {
        name = WithoutTrailingDuration(TrimBlanks(name));
        const std::size_t last = LastCharStart(name);
        if (last == npos || last == 0) return name;
        const unsigned key = CharKey(name, last);
        if (key == ')') {
            const std::size_t start = name.rfind('(');
            if (start == npos || start == 0 || !IsDuration(name.substr(start + 1, last - start - 1))) return name;
            name = name.substr(0, start);
            continue;
        }
        const std::string_view open = key == '>'     ? std::string_view("<")
                                      : key == U'＞' ? Chars(u8"＜")
                                      : key == U'〉' ? Chars(u8"〈")
                                                     : std::string_view();
        if (open.empty()) return name;
        const std::size_t start = name.rfind(open);
        if (start == npos || start == 0) return name;
        name = name.substr(0, start);
    }
}

// A note on the title rather than a name: a version ("(Live)", 「(TVサイズ)」)
// or a guest ("feat. X"), which stay with the title.
bool IsTitleNoteText(std::string_view text) {
    for (std::string_view word : kFeaturingWords) {
        if (MatchAt(text, 0, word) != npos) return true;
    }
    const unsigned first = text.empty() ? 0 : CharKey(text, 0);
    if (first != '(' && first != '[' && first != U'（' && first != '-' && first != U'～') return false;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        for (std::string_view word : kVersionWords) {
            if (MatchWordAt(text, at, word) != npos) return true;
        }
    }
    return false;
}

// A release date set after a title: 「2001年3月7日」, "2001/3/7", "2001.03.07".
bool IsDate(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsDigitKey(CharKey(text, at))) at += CharSize(text, at);
    if (at == 0) return false;
    if (MatchAt(text, at, Chars(u8"年")) != npos) return true;
    for (; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (!IsDigitKey(key) && key != '/' && key != '.' && key != '-') return false;
    }
    return true;
}

// Whether the text after a quote is a table's cells copied with blanks
// between them (「朝倉ミナ 朝倉ミナ 高峰透」: lyricist, composer, arranger):
// a word met twice, or more words than a name has.
bool IsCellsRunTogether(std::string_view name) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at < name.size();) {
        at = SkipBlanks(name, at);
        std::size_t end = at;
        while (end < name.size() && !IsBlankKey(CharKey(name, end))) end += CharSize(name, end);
        if (end == at) break;
        const std::string_view word = name.substr(at, end - at);
        if (std::find(words.begin(), words.end(), word) != words.end()) return true;
        words.push_back(word);
        at = end;
    }
    return words.size() >= kMostNameWords;
}

}  // namespace

std::optional<QuotedTitle> ReadQuotedTitle(std::string_view text, bool nameFirst) {
    text = TrimBlanks(text);
    // The quotes and the signs before them are beyond ASCII, and a title
    // after a name opens with none of them; so most lines go at once.
    if (!nameFirst && (text.empty() || static_cast<unsigned char>(text[0]) < 0x80)) return std::nullopt;
    for (const JapaneseQuote& quote : kJapaneseQuotes) {
        // A sign before the quote decorates the line: 「♪「曲名」歌手」.
        while (!text.empty() && IsSignKey(CharKey(text, 0)) && MatchAt(text, 0, kJapaneseQuotes[0].Open) == npos &&
               MatchAt(text, 0, kJapaneseQuotes[1].Open) == npos)
            text = TrimBlanks(text.substr(CharSize(text, 0)));
        // The title opens the text: 「曲名」歌手.
        if (const std::size_t open = MatchAt(text, 0, quote.Open); open != npos) {
            const std::size_t close = Find(text, quote.Close, open);
            if (close == npos || close == open) continue;
            const std::size_t end = close + quote.Close.size();
            const std::string_view rest = TrimBlanks(text.substr(end));
            if (rest.empty() || IsTitleNoteText(rest)) return std::nullopt;
            const std::string_view plain = WithoutTrailingNotes(WithoutParting(rest));
            QuotedTitle title{text.substr(0, end), WithoutBrackets(plain), false};
            title.Bracketed = title.Name.size() != plain.size();
            // 「曲名」歌:名前: the performer after its mark.
            if (const PastedLine line = ReadPastedLine(title.Name, {}); line.Kind == LineKind::Performer) {
                title.Name = line.Text;
                title.Marked = true;
            }
            if (title.Name.empty()) return std::nullopt;
            return title;
        }
        // The title ends the text: 歌手『曲名』, 歌手 -「曲名」.
        if (nameFirst && text.size() > quote.Close.size() &&
            text.substr(text.size() - quote.Close.size()) == quote.Close) {
            const std::size_t open = text.rfind(quote.Open);
            if (open == npos || open == 0) continue;
            std::string_view name = TrimBlanks(text.substr(0, open));
            while (!name.empty()) {
                const std::size_t last = LastCharStart(name);
                const unsigned key = CharKey(name, last);
                if (!IsDashKey(key) && key != '/' && key != ':' && key != U'／') break;
                name = TrimBlanks(name.substr(0, last));
            }
            if (name.empty()) continue;
            return QuotedTitle{text.substr(open), name, true};
        }
    }
    return std::nullopt;
}

bool MayNamePerformer(std::string_view name) {
    if (name.empty() || name.size() > kLongestName || Find(name, ", ") != npos) return false;
    // 「曲名」by 名前 is the title's own wording, as "Title by Name" is.
    if (MatchAt(name, 0, "by ") != npos) return false;
    if (IsDate(name)) return false;
    // 「※初回盤のみ」, "* bonus": a footnote to the title, not a name.
    if (const unsigned first = CharKey(name, 0); first == U'※' || first == '*' || first == U'←') return false;
    // 「曲名」【ボーナストラック】: the page's mark of a bonus, in brackets or not.
    std::string_view bare = name;
    if (MatchAt(bare, 0, Chars(u8"【")) != npos && bare.size() > 6 && bare.substr(bare.size() - 3) == Chars(u8"】"))
        bare = bare.substr(3, bare.size() - 6);
    for (std::string_view word : kBonusWords) {
        if (MatchAt(bare, 0, word) == bare.size()) return false;
    }
    const LineKind kind = ReadPastedLine(name, {}).Kind;
    if (kind == LineKind::Credit || kind == LineKind::Duration || kind == LineKind::Link) return false;
    unsigned before = ' ';
    for (std::size_t at = 0; at < name.size(); at += CharSize(name, at)) {
        for (const JapaneseQuote& quote : kJapaneseQuotes) {
            if (MatchAt(name, at, quote.Open) != npos) return false;
        }
        // A word of the table starts a word of the name: "Red" holds no "ed".
        const bool wordStart = !IsLetterKey(before) && !IsDigitKey(before);
        before = CharKey(name, at);
        if (!wordStart) continue;
        for (std::string_view word : kTieInWords) {
            if (MatchWordAt(name, at, word) != npos) return false;
        }
    }
    return true;
}

bool QuotesNamePerformers(std::span<const std::string_view> names, std::size_t lines) {
    std::size_t performers = 0;
    std::size_t columns = 0;
    for (std::string_view name : names) {
        if (MayNamePerformer(name)) ++performers;
        if (IsCellsRunTogether(name)) ++columns;
    }
    // Most names in several cells: a table's writers copied with blanks.
    if (columns * 2 >= names.size()) return false;
    // Most names beside the quotes read as performers, on enough of the list.
    return performers >= kFewestQuotedLines && performers * kQuotedShare.second >= lines * kQuotedShare.first &&
           performers * 2 > names.size();
}

}  // namespace velkaro::paste
