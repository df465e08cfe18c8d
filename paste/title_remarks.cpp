#include "paste/title_remarks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Words of a bracketed remark on the song rather than its recording, in
// the languages of the pages: that it is new, not yet out, unnamed or a
// joke, or that it quoted another song ("("Blue Coat" snippet)"). Only
// these few: most words in brackets after a title are a version or a
// subtitle, and "(Unreleased)" in a DJ's list marks the recording.
const std::array<std::string_view, 30> kRemarkWords = {
    "new song",
    "joke song",
    "party game",
    "not yet released",
    "title unknown",
    "unknown title",
    "world premiere",
    "snippet",
    "tease",
    Chars(u8"canción nueva"),
    Chars(u8"nueva canción"),
    "canzone nuova",
    "nuova canzone",
    "inedito",
    "inedita",
    Chars(u8"inédito"),
    Chars(u8"inédita"),
    "nouvelle chanson",
    Chars(u8"inédit"),
    "neuer song",
    "neues lied",
    Chars(u8"新曲"),
    Chars(u8"未発表"),
    Chars(u8"未音源化"),
    Chars(u8"曲名不明"),
    Chars(u8"タイトル不明"),
    Chars(u8"初披露"),
    Chars(u8"ネタ曲"),
    Chars(u8"カバー曲"),
    Chars(u8"アンコール"),
};

// Nouns that, last in an aside of small letters, make it a word on what
// kind of song it is ("(joke song)", "(latest single)", 「(隠し曲)」).
const std::array<std::string_view, 10> kKindNouns = {
    "song", "songs", "single", "game", "tune", "canzone", Chars(u8"canción"), "chanson", "lied", Chars(u8"曲"),
};
// Characters of a Japanese aside that names a kind of song: 「(弾き語り曲)」;
// a longer one is a note of its own.
constexpr std::size_t kLongestKindNote = 8;

// Words that open a title without being part of it: a show's encore or a
// disc's hidden track. `Bare` ones need no sign after them ("Hidden Track
// Title"); the others need a colon or their own brackets, as "Encore" may open a title.
struct RemarkPrefix {
    std::string_view Text;
    bool Bare;
};
const std::array<RemarkPrefix, 5> kRemarkPrefixes = {{
    {"hidden track", true},
    {"encore", false},
    {"en", false},
    {Chars(u8"アンコール"), false},
    {Chars(u8"ダブルアンコール"), false},
}};

// Lower-case words that make a bracketed aside prose, not a subtitle: a
// subtitle in lower case runs to two or three ("(with me tonight)").
constexpr std::size_t kProseWords = 4;
// Lower-case words that, with a closing . ! ?, make a short aside a remark ("(new song!)").
constexpr std::size_t kExclaimedWords = 2;
// Lower-case words of a sentence run on after a title's bracketed note: a
// subtitle after it has fewer ("(Live) Part two").
constexpr std::size_t kSentenceTailWords = 3;
// Letters and digits of a catalogue number in brackets: "(ABC042)", "(ABCD-1234)".
constexpr std::size_t kFewestCatalogueLetters = 2;
constexpr std::size_t kMostCatalogueLetters = 5;
constexpr std::size_t kFewestCatalogueDigits = 3;
constexpr std::size_t kMostCatalogueDigits = 6;

bool IsOpener(unsigned key) {
    return key == '(' || key == '[';
}

bool IsCloser(unsigned key) {
    return key == ')' || key == ']';
}

// A word of `words` in `text`, starting a word of it ("new song" is not in
// "renew songs"), in one pass: each character tries only the words of its
// bucket, those that may begin with it.
bool HoldsWordOf(std::string_view text, std::span<const std::string_view> words, const WordBuckets& buckets) {
    unsigned before = 0;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (!IsLetterKey(before)) {
            for (const std::uint16_t index : buckets.At(key))
                if (MatchWordAt(text, at, words[index]) != npos) return true;
        }
        before = key;
    }
    return false;
}

// Words that open with a small ASCII letter: prose has many, names and titles few.
std::size_t LowerWords(std::string_view text) {
    std::size_t words = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if ((at == 0 || text[at - 1] == ' ') && text[at] >= 'a' && text[at] <= 'z') ++words;
    }
    return words;
}

std::size_t WordsOf(std::string_view text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
}

bool EndsInStop(std::string_view text) {
    const std::size_t last = LastCharStart(text);
    if (last == npos) return false;
    const unsigned key = CharKey(text, last);
    // "…": a remark the page cut short.
    return key == '.' || key == '!' || key == '?' || key == U'。' || key == U'…';
}

// "ABC042", "ABCD-1234": capitals, maybe a hyphen, digits.
bool IsCatalogueNumber(std::string_view inside) {
    std::size_t at = 0, letters = 0, digits = 0;
    while (at < inside.size() && inside[at] >= 'A' && inside[at] <= 'Z') ++at, ++letters;
    if (at < inside.size() && inside[at] == '-') ++at;
    while (at < inside.size() && inside[at] >= '0' && inside[at] <= '9') ++at, ++digits;
    return at == inside.size() && letters >= kFewestCatalogueLetters && letters <= kMostCatalogueLetters &&
           digits >= kFewestCatalogueDigits && digits <= kMostCatalogueDigits;
}

// 「1992年8月3日」, "16.7.1987", "1987/7/16": a date, as a page notes when a song was played.
bool IsDate(std::string_view inside) {
    if (inside.empty() || !IsDigitKey(CharKey(inside, 0))) return false;
    bool marked = false;
    std::size_t digits = 0;
    for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) {
        const unsigned key = CharKey(inside, at);
        if (IsDigitKey(key)) {
            ++digits;
        } else if (key == U'年' || key == U'月' || key == U'日') {
            marked = true;
        } else if (key == '/' || key == '.' || key == '-') {
            marked = marked || digits >= 1;
        } else if (!IsBlankKey(key)) {
            return false;
        }
    }
    return marked && digits >= 3;
}

// "joke song", 「ネタ曲」: words of small letters, or a short Japanese
// aside, ending in a noun for a kind of song.
bool NamesAKind(std::string_view inside) {
    const std::size_t space = inside.rfind(' ');
    const std::string_view last = space == npos ? inside : inside.substr(space + 1);
    for (std::string_view noun : kKindNouns) {
        if (static_cast<unsigned char>(noun[0]) >= 0x80 && noun.size() == 3) {
            // 曲 closes a Japanese aside: no blank parts its words.
            if (inside.size() <= noun.size() || inside.substr(inside.size() - noun.size()) != noun) continue;
            std::size_t chars = 0;
            for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) ++chars;
            return chars <= kLongestKindNote && CodePointAt(inside, 0) >= 0x3040;
        }
        if (space == npos || MatchWordAt(last, 0, noun) != last.size()) continue;
        // Every word after the first in small letters ("(joke song)", "(Her
        // latest single)"): "(Love Song)" may be a subtitle.
        const std::size_t words = WordsOf(inside);
        const bool firstLower = inside[0] >= 'a' && inside[0] <= 'z';
        return LowerWords(inside) + (firstLower ? 0 : 1) == words;
    }
    return false;
}

// An aside in brackets, or one a copy never closed, that remarks on the
// song. A version or guest note is never one.
bool IsRemark(std::string_view inside, bool closed) {
    inside = TrimBlanks(inside);
    if (inside.empty()) return false;
    static const WordBuckets kVersionBuckets(kVersionWords);
    static const WordBuckets kFeaturingBuckets(kFeaturingWords);
    static const WordBuckets kRemarkBuckets(kRemarkWords);
    if (HoldsWordOf(inside, kVersionWords, kVersionBuckets) || HoldsWordOf(inside, kFeaturingWords, kFeaturingBuckets))
        return false;
    if (HoldsWordOf(inside, kRemarkWords, kRemarkBuckets)) return true;
    if (IsDate(inside)) return !closed;
    if (closed && IsCatalogueNumber(inside)) return true;
    if (NamesAKind(inside)) return true;
    const std::size_t lower = LowerWords(inside);
    return lower >= kProseWords || (lower >= kExclaimedWords && EndsInStop(inside));
}

// Where the remark prefix that opens `title` ends, else 0.
std::size_t PrefixEnd(std::string_view title) {
    const unsigned first = title.empty() ? 0 : CharKey(title, 0);
    const std::size_t from = IsOpener(first) ? CharSize(title, 0) : 0;
    for (const RemarkPrefix& prefix : kRemarkPrefixes) {
        const std::size_t end = MatchWordAt(title, from, prefix.Text);
        if (end == npos || end >= title.size()) continue;
        const unsigned next = CharKey(title, end);
        std::size_t after = npos;
        if (from > 0) {
            if (IsCloser(next)) after = end + CharSize(title, end);
        } else if (next == ':' || next == U'：') {
            after = end + CharSize(title, end);
        } else if (prefix.Bare && IsBlankKey(next)) {
            after = end;
        }
        if (after == npos) continue;
        after = SkipBlanks(title, after);
        if (after < title.size()) return after;
    }
    return 0;
}

// Where the trailing remarks start, else npos: the bracketed groups at the
// end that are remarks, the last maybe followed by a comma's tail or never
// closed. One pass over the title, then one look at each group from the end.
std::size_t RemarkStart(std::string_view title) {
    struct Group {
        std::size_t Open;
        std::size_t Close;  // npos: never closed
    };
    std::vector<Group> groups;
    int depth = 0;
    for (std::size_t at = 0; at < title.size(); at += CharSize(title, at)) {
        const unsigned key = CharKey(title, at);
        if (IsOpener(key)) {
            if (depth == 0) groups.push_back({at, npos});
            ++depth;
        } else if (IsCloser(key) && depth > 0) {
            if (--depth == 0) groups.back().Close = at;
        }
    }
    std::size_t cut = title.size();
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const std::size_t inside = group->Open + CharSize(title, group->Open);
        bool remark = false;
        if (group->Close == npos) {
            remark = IsRemark(title.substr(inside), false);
        } else {
            const std::size_t after = group->Close + CharSize(title, group->Close);
            const std::string_view rest = TrimBlanks(title.substr(after, cut - after));
            // "(party game), from the film …": the last remark may run on after a comma.
            if (!rest.empty() && (cut < title.size() || CharKey(rest, 0) != ',')) break;
            remark = IsRemark(title.substr(inside, group->Close - inside), true);
        }
        // A remark that is the whole line stays: it still stands for a song played.
        if (!remark || group->Open == 0) break;
        cut = group->Open;
    }
    return cut < title.size() ? cut : npos;
}

// Where a sentence run on after a bracketed group ends the title ("(Live)
// The remix slows the hook right down."): the end of that group, else
// npos. A group that opens the title is the title's own ("(I Can't) Stop").
std::size_t SentenceTailStart(std::string_view title) {
    std::size_t end = npos;
    int depth = 0;
    bool opened = false;
    for (std::size_t at = 0; at < title.size(); at += CharSize(title, at)) {
        const unsigned key = CharKey(title, at);
        if (IsOpener(key)) {
            if (depth == 0) opened = at > 0;
            ++depth;
        } else if (IsCloser(key) && depth > 0) {
            if (--depth == 0 && opened) end = at + CharSize(title, at);
        }
    }
    if (end == npos || depth > 0) return npos;
    std::string_view rest = TrimBlanks(title.substr(end));
    // "… and we never tire of it!)": a closer the page left over after the stop.
    for (std::size_t last = LastCharStart(rest); last != npos && IsCloser(CharKey(rest, last));
         last = LastCharStart(rest))
        rest = TrimBlanks(rest.substr(0, last));
    if (rest.empty() || rest[0] < 'A' || rest[0] > 'Z') return npos;
    return EndsInStop(rest) && LowerWords(rest) >= kSentenceTailWords ? end : npos;
}

// Small words a title in title case keeps in small letters: "Waiting for the Tide".
const std::array<std::string_view, 20> kTitleSmallWords = {
    "a",  "an", "the", "and",  "but", "or", "nor", "for",  "so", "yet",
    "on", "at", "to",  "from", "by",  "of", "in",  "with", "as", "vs.",
};

bool IsTitleSmallWord(std::string_view word) {
    return std::find(kTitleSmallWords.begin(), kTitleSmallWords.end(), word) != kTitleSmallWords.end();
}

// Whether `title` holds an opening bracket in either width, "(" "[" or
// their full-width forms, told from its bytes: most titles hold none, and
// then no group can be read.
bool HoldsOpener(std::string_view title) {
    for (std::size_t at = 0; at < title.size(); ++at) {
        const char c = title[at];
        if (c == '(' || c == '[') return true;
        if (c == '\xEF' && at + 2 < title.size() && title[at + 1] == '\xBC' &&
            (title[at + 2] == '\x88' || title[at + 2] == '\xBB'))
            return true;
    }
    return false;
}

}  // namespace

std::string_view WithoutProseTail(std::string_view title) {
    title = TrimBlanks(title);
    if (!EndsInStop(title)) return title;
    // Each word once: where one in capitals meets a small word after it.
    std::size_t word = 0;
    while (word < title.size()) {
        const std::size_t end = std::min(title.find(' ', word), title.size());
        const std::size_t next = end < title.size() ? end + 1 : npos;
        if (next == npos) break;
        const std::size_t after = std::min(title.find(' ', next), title.size());
        const std::string_view follower = title.substr(next, after - next);
        if (word > 0 && title[word] >= 'A' && title[word] <= 'Z' && !follower.empty() && follower[0] >= 'a' &&
            follower[0] <= 'z' && !IsTitleSmallWord(follower)) {
            const std::string_view rest = title.substr(word);
            if (LowerWords(rest) >= kSentenceTailWords && LowerWords(rest) * 2 >= WordsOf(rest))
                return TrimBlanks(title.substr(0, word));
            return title;
        }
        word = next;
    }
    return title;
}

// Where talk run on after a title starts (the blank before it), else npos:
// 「曲名 追い出しSE: 帰り道」, "Song MC: thanks for coming", as a list run
// into one line leaves the show's last entry after its last song.
std::size_t TalkTailStart(std::string_view title) {
    // Only the entries that may start at a word are tried there.
    static const WordBuckets buckets(kTalkEntries, [](const TalkEntry& entry) { return entry.Text; });
    for (std::size_t at = 1; at < title.size(); at += CharSize(title, at)) {
        // After a space or an ideographic one (E3 80 80).
        const bool blank = title[at - 1] == ' ' || (at >= 3 && title.substr(at - 3, 3) == "\xE3\x80\x80");
        if (!blank || IsBlankKey(CharKey(title, at))) continue;
        for (const std::uint16_t index : buckets.At(CharKey(title, at))) {
            const TalkEntry& entry = kTalkEntries[index];
            const std::size_t end = MatchWordAt(title, at, entry.Text);
            if (entry.AlsoTitle || end == npos || end >= title.size()) continue;
            const unsigned sign = CharKey(title, end);
            if (sign == ':' && end + CharSize(title, end) < title.size()) return title[at - 1] == ' ' ? at - 1 : at - 3;
        }
    }
    return npos;
}

std::string_view WithoutTrailingRemarks(std::string_view name) {
    name = TrimBlanks(name);
    if (const std::size_t start = RemarkStart(name); start != npos) name = TrimBlanks(name.substr(0, start));
    return name;
}

std::string_view WithoutTitleRemarks(std::string_view title) {
    title = TrimBlanks(title);
    // Each prefix read costs what it takes off: "Hidden Track Encore: Title".
    for (std::size_t start = PrefixEnd(title); start > 0; start = PrefixEnd(title)) title = title.substr(start);
    if (const std::size_t start = TalkTailStart(title); start != npos) title = TrimBlanks(title.substr(0, start));
    if (!HoldsOpener(title)) return title;
    if (const std::size_t end = SentenceTailStart(title); end != npos) title = title.substr(0, end);
    if (const std::size_t start = RemarkStart(title); start != npos) title = TrimBlanks(title.substr(0, start));
    return title;
}

}  // namespace velkaro::paste
