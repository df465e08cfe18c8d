#include "paste/title_pairs.h"

#include <set>
#include <utility>

#include "paste/page_parts.h"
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
// Titles followed by a translation: three, as for the pairs above.
constexpr std::size_t kFewestTranslatedTitles = 3;
// Nearly every title has one: a title left as it stands ("OK") may have none.
constexpr std::pair<std::size_t, std::size_t> kTranslatedShare{3, 4};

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

// Hanzi, and the signs a Chinese text sets between them (「，」「·」 and the
// ideographic space), but no kana: kana make it a Japanese title, which the
// page may give as the song's own.
bool IsHanziKey(unsigned key) {
    return (key >= 0x4E00 && key <= 0x9FFF) || (key >= 0x3400 && key <= 0x4DBF);
}

bool IsTranslationSign(unsigned key) {
    return key == 0x3000 || key == 0x3001 || key == 0x3002 || key == 0xFF0C || key == 0x00B7 || key == 0x30FB ||
           key == ' ';
}

// Where the translation after a Latin title starts, else npos: Latin
// letters first, then after a blank hanzi and their signs to the end
// ("Paper Birds 纸鸟"), or the same in brackets ("Paper Birds（纸鸟）").
std::size_t TranslationStart(std::string_view title) {
    title = TrimBlanks(title);
    std::size_t first = npos;
    std::size_t prior = npos;
    bool latin = false;
    for (std::size_t at = 0; at < title.size(); at += CharSize(title, at)) {
        const unsigned key = CharKey(title, at);
        if (IsHanziKey(key)) {
            first = at;
            break;
        }
        // Kana or hangul: a title in its own language, no translation.
        if ((key >= 0x3040 && key <= 0x30FF) || (key >= 0xAC00 && key <= 0xD7A3)) return npos;
        if (IsLetterKey(key)) latin = true;
        prior = at;
    }
    if (first == npos || !latin || prior == npos) return npos;
    const unsigned before = CharKey(title, prior);
    const unsigned closer = before == '(' ? ')' : before == U'（' ? U'）' : 0;
    if (closer == 0 && !IsBlankKey(before)) return npos;
    for (std::size_t at = first; at < title.size(); at += CharSize(title, at)) {
        const unsigned key = CharKey(title, at);
        if (closer != 0 && key == closer) return at + CharSize(title, at) == title.size() ? prior : npos;
        if (!IsHanziKey(key) && !IsTranslationSign(key)) return npos;
    }
    return closer == 0 ? first : npos;
}

}  // namespace

void WithoutTranslatedTitles(std::vector<Parts>& all) {
    std::size_t titles = 0;
    std::size_t translated = 0;
    std::size_t translatedArtists = 0;
    // A translation met twice is a singer's name after each title
    // ("Silver Rain 山田花子"), as the title pairs' rights are.
    std::set<std::string_view> seen;
    bool again = false;
    const auto count = [&](std::string_view side, std::size_t& counter) {
        side = TrimBlanks(side);
        const std::size_t start = TranslationStart(side);
        if (start == npos) return;
        ++counter;
        if (!seen.insert(side.substr(start)).second) again = true;
    };
    for (const Parts& parts : all) {
        if (parts.Talk) continue;
        ++titles;
        count(parts.Title, translated);
        count(parts.Artist, translatedArtists);
    }
    if (again) return;
    const auto nearlyAll = [&](std::size_t counted) {
        return counted >= kFewestTranslatedTitles &&
               counted * kTranslatedShare.second >= titles * kTranslatedShare.first;
    };
    // "Lena Park - Silver Morning 银色的早晨" read the other way round: the
    // translated side is the title.
    const bool swapped = !nearlyAll(translated) && nearlyAll(translatedArtists);
    if (!swapped && !nearlyAll(translated)) return;
    for (Parts& parts : all) {
        if (parts.Talk) continue;
        if (swapped && !parts.Artist.empty()) std::swap(parts.Title, parts.Artist);
        const std::string_view title = TrimBlanks(parts.Title);
        const std::size_t start = TranslationStart(title);
        if (start != npos) parts.Title = TrimBlanks(title.substr(0, start));
    }
}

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
