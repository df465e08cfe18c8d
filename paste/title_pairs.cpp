#include "paste/title_pairs.h"

#include <set>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Lines split at the slash before the list can read as title pairs: three,
// as two lines say too little about a list.
constexpr std::size_t kFewestTitlePairs = 3;
// Share of the right sides that must read as a title: half, as short
// originals ("Superstar") hold no telling word.
constexpr std::pair<std::size_t, std::size_t> kTitleShare{1, 2};

bool IsJapaneseKey(unsigned key) {
    return (key >= 0x3040 && key <= 0x30FF) || (key >= 0x4E00 && key <= 0x9FFF) || (key >= 0x3400 && key <= 0x4DBF) ||
           key == 0x3005;  // kana, kanji, 々
}

struct Letters {
    bool Japanese = false;
    bool Latin = false;
};

Letters LettersOf(std::string_view text) {
    Letters letters;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (IsJapaneseKey(key)) letters.Japanese = true;
        if (key < 0x80 && IsLetterKey(key)) letters.Latin = true;
    }
    return letters;
}

// A side that reads as a song's title: quoted, one of kTitleWords as a
// word, or a question or exclamation at its end; a name joined with "&" or "feat." does not.
bool ReadsAsTitle(std::string_view side) {
    for (const QuotePair& quote : kQuotes) {
        if (MatchAt(side, 0, quote.Open) != npos) return true;
    }
    const std::size_t last = LastCharStart(side);
    if (last != npos && (CharKey(side, last) == '?' || CharKey(side, last) == '!')) return true;
    for (std::string_view join : kJoinWords) {
        if (Find(side, join) != npos && join.find('&') != std::string_view::npos) return false;
    }
    for (std::string_view featuring : kFeaturingWords) {
        if (Find(side, featuring) != npos) return false;
    }
    bool wordStart = true;
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        const unsigned key = CharKey(side, at);
        if (wordStart && IsLetterKey(key)) {
            for (std::string_view word : kTitleWords) {
                if (MatchWordAt(side, at, word) != npos) return true;
            }
        }
        wordStart = !IsLetterKey(key) && key != '\'';
    }
    return false;
}

}  // namespace

bool AreTitlePairs(std::span<const std::pair<std::string_view, std::string_view>> sides) {
    if (sides.size() < kFewestTitlePairs) return false;
    std::set<std::string_view> rights;
    std::size_t titles = 0;
    for (const auto& [left, right] : sides) {
        const Letters l = LettersOf(left);
        const Letters r = LettersOf(right);
        if (!l.Japanese || l.Latin || r.Japanese || !r.Latin) return false;
        if (!rights.insert(right).second) return false;
        if (ReadsAsTitle(right)) ++titles;
    }
    return titles * kTitleShare.second >= sides.size() * kTitleShare.first;
}

}  // namespace velkaro::paste
