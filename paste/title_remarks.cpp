#include "paste/title_remarks.h"

#include <array>
#include <cstdint>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Words of a bracketed remark on the song rather than its recording: that it
// is new, not yet out, unnamed or a joke ("(Unreleased)" in a DJ's list
// marks the recording, and stays). Only these few: most words in
// brackets after a title are a version or a subtitle.
const std::array<std::string_view, 16> kRemarkWords = {
    "new song",
    "joke song",
    "party game",
    "not yet released",
    "title unknown",
    "unknown title",
    "world premiere",
    "first time live",
    Chars(u8"新曲"),
    Chars(u8"未発表"),
    Chars(u8"未音源化"),
    Chars(u8"曲名不明"),
    Chars(u8"タイトル不明"),
    Chars(u8"初披露"),
    Chars(u8"ネタ曲"),
    Chars(u8"アンコール"),
};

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

bool EndsInStop(std::string_view text) {
    const std::size_t last = LastCharStart(text);
    if (last == npos) return false;
    const unsigned key = CharKey(text, last);
    return key == '.' || key == '!' || key == '?' || key == U'。';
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

// 「1987年7月16日」, "16.7.1987", "1987/7/16": a date, as a page notes when a song was played.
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

// An aside in brackets, or one a copy never closed, that remarks on the
// song. A version or guest note is never one.
bool IsRemark(std::string_view inside, bool closed) {
    inside = TrimBlanks(inside);
    if (inside.empty()) return false;
    const auto self = [](std::string_view word) {
        return word;
    };
    static const WordBuckets kVersionBuckets(kVersionWords, self);
    static const WordBuckets kFeaturingBuckets(kFeaturingWords, self);
    static const WordBuckets kRemarkBuckets(kRemarkWords, self);
    if (HoldsWordOf(inside, kVersionWords, kVersionBuckets) || HoldsWordOf(inside, kFeaturingWords, kFeaturingBuckets))
        return false;
    if (IsDate(inside)) return !closed;
    if (closed && IsCatalogueNumber(inside)) return true;
    if (HoldsWordOf(inside, kRemarkWords, kRemarkBuckets)) return true;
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

// Where a trailing remark starts (the blank before it), else npos: the last
// bracketed group when it is a remark and all after it is a comma's tail, or
// a bracket never closed.
std::size_t RemarkStart(std::string_view title) {
    // The last opener, and whether a closer follows it.
    std::size_t open = npos;
    std::size_t close = npos;
    int depth = 0;
    for (std::size_t at = 0; at < title.size(); at += CharSize(title, at)) {
        const unsigned key = CharKey(title, at);
        if (IsOpener(key)) {
            if (depth == 0) {
                open = at;
                close = npos;
            }
            ++depth;
        } else if (IsCloser(key) && depth > 0) {
            if (--depth == 0) close = at;
        }
    }
    if (open == npos) return npos;
    const std::size_t inside = open + CharSize(title, open);
    bool remark = false;
    if (close == npos) {
        remark = IsRemark(title.substr(inside), false);
    } else {
        const std::string_view rest = TrimBlanks(title.substr(close + CharSize(title, close)));
        // "(party game), from the film …": a remark may run on after a comma.
        if (!rest.empty() && CharKey(rest, 0) != ',') return npos;
        remark = IsRemark(title.substr(inside, close - inside), true);
    }
    // A remark that is the whole line stays: it still stands for a song played.
    return remark && open > 0 ? open : npos;
}

// Where a sentence run on after a bracketed group ends the title ("(Live)
// This mix turns the chorus into a lullaby."): the end of that group, else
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
    const std::string_view rest = TrimBlanks(title.substr(end));
    if (rest.empty() || rest[0] < 'A' || rest[0] > 'Z') return npos;
    return EndsInStop(rest) && LowerWords(rest) >= kSentenceTailWords ? end : npos;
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

std::string_view WithoutTitleRemarks(std::string_view title) {
    title = TrimBlanks(title);
    if (const std::size_t start = PrefixEnd(title); start > 0) title = title.substr(start);
    if (!HoldsOpener(title)) return title;
    if (const std::size_t end = SentenceTailStart(title); end != npos) title = title.substr(0, end);
    if (const std::size_t start = RemarkStart(title); start != npos) title = TrimBlanks(title.substr(0, start));
    return title;
}

}  // namespace velkaro::paste
