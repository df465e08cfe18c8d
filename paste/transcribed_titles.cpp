#include "paste/transcribed_titles.h"

#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

constexpr char32_t kMiddleDot = U'・';
// Words of a transcription before the match of their count means anything:
// a single word on each side ("スーパースター" / "Superstar") matches a
// one-word title beside a one-word name as well.
constexpr std::size_t kFewestTranscribedWords = 2;

// Words of a side in katakana alone, parted by 「・」 or blanks; 0 when the
// side holds anything else (kanji, kana, Latin letters).
std::size_t KatakanaWords(std::string_view side) {
    std::size_t words = 0;
    bool inWord = false;
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        const char32_t code = CodePointAt(side, at);
        if (code == kMiddleDot || IsBlankKey(KeyOf(code))) {
            inWord = false;
        } else if ((code >= U'ァ' && code <= U'ヺ') || code == U'ー') {
            if (!inWord) ++words;
            inWord = true;
        } else {
            return 0;
        }
    }
    return words;
}

// Words of a side in Latin letters, parted by blanks; 0 when the side holds
// a character beyond ASCII other than a typographic apostrophe or quote.
std::size_t LatinWords(std::string_view side) {
    std::size_t words = 0;
    bool inWord = false;
    bool letters = false;
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        const char32_t code = CodePointAt(side, at);
        if (code == ' ') {
            inWord = false;
            continue;
        }
        if (code >= 0x80 && code != U'’' && code != U'‘') return 0;
        if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) letters = true;
        if (!inWord) ++words;
        inWord = true;
    }
    return letters ? words : 0;
}

bool Transcribes(std::string_view katakana, std::string_view latin) {
    const std::size_t words = KatakanaWords(TrimBlanks(katakana));
    return words >= kFewestTranscribedWords && words == LatinWords(TrimBlanks(latin));
}

}  // namespace

bool ReadsAsTranscription(std::string_view left, std::string_view right) {
    return Transcribes(left, right) || Transcribes(right, left);
}

}  // namespace velkaro::paste
