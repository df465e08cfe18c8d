#include "paste/pasted_text.h"

namespace velkaro::paste {

unsigned WideCharKey(std::string_view text, std::size_t at) {
    return KeyOf(CodePointAt(text, at));
}

std::size_t MatchAtFromStart(std::string_view text, std::size_t at, std::string_view word) {
    std::size_t w = 0;
    // ASCII on both sides, the common case, compared byte by byte.
    while (w < word.size() && at < text.size()) {
        const auto a = static_cast<unsigned char>(text[at]);
        const auto b = static_cast<unsigned char>(word[w]);
        if (a >= 0x80 || b >= 0x80) break;
        const unsigned keyA = (a >= 'A' && a <= 'Z') ? a - 'A' + 'a' : a;
        const unsigned keyB = (b >= 'A' && b <= 'Z') ? b - 'A' + 'a' : b;
        if (keyA != keyB) return npos;
        ++at;
        ++w;
    }
    while (w < word.size()) {
        if (at >= text.size() || CharKey(text, at) != CharKey(word, w)) return npos;
        at += CharSize(text, at);
        w += CharSize(word, w);
    }
    return at;
}

std::size_t MatchWordAtFromStart(std::string_view text, std::size_t at, std::string_view word) {
    const std::size_t end = MatchAtFromStart(text, at, word);
    if (end == npos || end >= text.size() || word.empty()) return end;
    const unsigned last = CharKey(word, LastCharStart(word));
    const unsigned next = CharKey(text, end);
    const bool wordLike = IsLetterKey(last) || IsDigitKey(last);
    return (wordLike && (IsLetterKey(next) || IsDigitKey(next))) ? npos : end;
}

std::size_t Find(std::string_view text, std::string_view word, std::size_t from) {
    if (word.empty()) return from <= text.size() ? from : npos;
    if (!KeysAsAscii(word, 0)) {
        // A first character that keys as itself is keyed so by that
        // character alone, whose lead byte stands nowhere but at a
        // character's start: its byte is searched for, not each key.
        for (std::size_t at = text.find(word[0], from); at != npos; at = text.find(word[0], at + 1)) {
            if (MatchAt(text, at, word) != npos) return at;
        }
        return npos;
    }
    const unsigned first = CharKey(word, 0);
    for (std::size_t at = from; at < text.size(); at += CharSize(text, at)) {
        // Beyond ASCII only the characters KeysAsAscii tells key as the word's first.
        if (static_cast<unsigned char>(text[at]) >= 0x80 && !KeysAsAscii(text, at)) continue;
        if (CharKey(text, at) == first && MatchAt(text, at, word) != npos) return at;
    }
    return npos;
}

std::string_view TrimBlanks(std::string_view text) {
    std::size_t start = SkipBlanks(text, 0);
    std::size_t end = text.size();
    while (end > start) {
        // An ASCII byte is a character of its own, told without a look back.
        const auto byte = static_cast<unsigned char>(text[end - 1]);
        if (byte < 0x80) {
            if (byte > 0x20) break;
            --end;
            continue;
        }
        const std::size_t last = LastCharStart(text.substr(0, end));
        if (!IsBlankKey(CharKey(text, last))) break;
        end = last;
    }
    return text.substr(start, end - start);
}

}  // namespace velkaro::paste
