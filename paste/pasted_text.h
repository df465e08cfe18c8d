#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <span>
#include <string_view>
#include <vector>

// Character-aware reading of pasted UTF-8 text, for the list tidy.
// Characters are compared by key: ASCII letters without case, and full-width
// letters, digits, blanks and signs as their ASCII forms, so that one word in
// a table matches "Disc", "DISC" and 「ＤＩＳＣ」 alike. The text has been
// made valid UTF-8 before any of these read it.
namespace velkaro::paste {

inline constexpr std::size_t npos = std::string_view::npos;

// Bytes of the character at `at`, by its lead byte; never past the end.
inline std::size_t CharSize(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return at + size <= text.size() ? size : text.size() - at;
}

// The code point of the character at `at`.
inline char32_t CodePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(text[at + i]));
    };
    switch (CharSize(text, at)) {
    case 2:
        return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
    case 3:
        return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
    case 4:
        return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
    default:
        return byte(0);
    }
}

// The key of a code point (see above); any other character keys as itself.
// KeysAsAscii below tells the characters that key as ASCII from their bytes:
// the two change together.
inline unsigned KeyOf(char32_t code) {
    if (code >= 'A' && code <= 'Z') return code - 'A' + 'a';
    if (code < 0x80) return code;
    // Full-width ASCII, U+FF01 to U+FF5E, and the ideographic space.
    if (code >= 0xFF01 && code <= 0xFF5E) {
        // Not by recursion, which would keep the compiler from inlining this.
        const unsigned ascii = code - 0xFF01 + '!';
        return (ascii >= 'A' && ascii <= 'Z') ? ascii - 'A' + 'a' : ascii;
    }
    if (code == 0x3000 || code == 0xA0) return ' ';
    return code;
}

// The key of a character beyond ASCII, out of line so that CharKey's
// ASCII path stays small enough to be inlined wherever it is read.
unsigned WideCharKey(std::string_view text, std::size_t at);

inline unsigned CharKey(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) return (first >= 'A' && first <= 'Z') ? first - 'A' + 'a' : first;
    return WideCharKey(text, at);
}

// Inline, as every reading of a line asks them of each of its characters.
inline bool IsDigitKey(unsigned key) {
    return key >= '0' && key <= '9';
}

inline bool IsLetterKey(unsigned key) {
    return key >= 'a' && key <= 'z';
}

// Blanks, control bytes, the ideographic space, the spaces of typesetting
// and the invisible marks (zero-width space and joiners, the word joiner,
// the byte-order mark), which code page 932 writes as a blank or leaves out.
inline bool IsBlankKey(unsigned key) {
    if (key < 0x80) return key <= 0x20;
    // Beyond the spaces of U+2000 to U+200F: the blanks pages use where a
    // space would be collapsed, the braille blank (U+2800), the Hangul and
    // Mongolian fillers, the soft hyphen and the invisible operators
    // (U+2061 to U+2063), which show as nothing: a title of them alone
    // would be an empty one in code page 932.
    return (key >= 0x2000 && key <= 0x200F) || key == 0x202F || key == 0x205F || (key >= 0x2060 && key <= 0x2063) ||
           key == 0xFEFF || key == 0x2800 || key == 0x3164 || key == 0xFFA0 || key == 0x180E || key == 0x00AD;
}

// Punctuation and symbols beyond ASCII: dashes, quotes, brackets, stars,
// arrows, the ideographic signs and the full-width ones without an ASCII form.
inline bool IsSignKey(unsigned key) {
    if (key < 0xA1) return false;
    return key <= 0xBF || key == 0xD7 || key == 0xF7 ||  // ¡ « » ° ×
           (key >= 0x2010 && key <= 0x245F) ||
           (key >= 0x2500 && key <= 0x2BFF) ||  // dashes, quotes, arrows, stars; not ① to ⑳
           (key >= 0x3001 && key <= 0x303F) ||  // 、。「」【】〜
           key == 0x30FB ||  // ・
           (key >= 0xFF01 && key <= 0xFF0F) || (key >= 0xFF1A && key <= 0xFF20) || (key >= 0xFF3B && key <= 0xFF40) ||
           (key >= 0xFF5B && key <= 0xFF65);
}

// The first keys of a table's words, so that a search tries only the words
// that can start at a character. Keys share bits above 16 bits, which only
// costs a try.
// A word of a table that holds the words themselves, for the tables below.
inline std::string_view WordItself(std::string_view word) {
    return word;
}

class FirstKeys {
public:
    template <class Words, class Text>
    FirstKeys(const Words& words, Text text) {
        for (const auto& word : words) {
            const std::string_view view = text(word);
            if (!view.empty()) Mark(CharKey(view, 0));
        }
    }
    // A table of the words themselves.
    explicit FirstKeys(std::span<const std::string_view> words) : FirstKeys(words, WordItself) {}
    bool Has(unsigned key) const { return (bits_[(key & 0xFFFF) / 64] >> (key % 64)) & 1u; }

private:
    void Mark(unsigned key) { bits_[(key & 0xFFFF) / 64] |= std::uint64_t{1} << (key % 64); }
    std::array<std::uint64_t, 65536 / 64> bits_{};
};

// A table's words by the key of their first character (its low byte), so
// that a look-up at a character tries only the few words that may start
// there, in the table's order.
class WordBuckets {
public:
    template <class Words, class Text>
    WordBuckets(const Words& words, Text text) {
        std::uint16_t index = 0;
        for (const auto& word : words) {
            const std::string_view view = text(word);
            if (!view.empty()) buckets_[CharKey(view, 0) & 0xFF].push_back(index);
            ++index;
        }
    }
    // A table of the words themselves.
    explicit WordBuckets(std::span<const std::string_view> words) : WordBuckets(words, WordItself) {}
    const std::vector<std::uint16_t>& At(unsigned key) const { return buckets_[key & 0xFF]; }

private:
    std::array<std::vector<std::uint16_t>, 256> buckets_;
};

std::size_t MatchAtFromStart(std::string_view text, std::size_t at, std::string_view word);

// Whether the character at `at` keys as ASCII: ASCII itself, full-width
// ASCII (U+FF01 to U+FF5E: EF BC 81 to EF BD 9E), the ideographic space (E3
// 80 80) and the no-break space (C2 A0); every other character beyond ASCII
// keys as itself.
inline bool KeysAsAscii(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    switch (byte(0)) {
    case 0xC2:
        return byte(1) == 0xA0;
    case 0xE3:
        return byte(1) == 0x80 && byte(2) == 0x80;
    case 0xEF:
        return (byte(1) == 0xBC && byte(2) >= 0x81) || (byte(1) == 0xBD && byte(2) <= 0x9E);
    default:
        return byte(0) < 0x80;
    }
}

// Whether the characters at `at` of `text` and at the start of `word` cannot
// have one key, told from their bytes without a call: two ASCII bytes that
// differ also without case cannot, nor can a character that keys as ASCII
// and one that does not, nor two that key as themselves and start with
// different bytes.
inline bool FirstCharsDiffer(std::string_view text, std::size_t at, std::string_view word) {
    const auto a = static_cast<unsigned char>(text[at]);
    const auto b = static_cast<unsigned char>(word[0]);
    if ((a | b) < 0x80) {
        if ((a | 0x20) != (b | 0x20)) return true;
        // Many words share a first letter: the second, when both are ASCII, tells most of them apart.
        if (word.size() < 2 || at + 1 >= text.size()) return false;
        const auto c = static_cast<unsigned char>(text[at + 1]);
        const auto d = static_cast<unsigned char>(word[1]);
        return (c | d) < 0x80 && (c | 0x20) != (d | 0x20);
    }
    const bool asciiA = KeysAsAscii(text, at);
    if (asciiA != KeysAsAscii(word, 0)) return true;
    return !asciiA && a != b;
}

// Where `word` ends when the text at `at` reads as it, else npos. Most
// look-ups fail on the first character or two, told here without a call.
inline std::size_t MatchAt(std::string_view text, std::size_t at, std::string_view word) {
    if (!word.empty() && at < text.size() && FirstCharsDiffer(text, at, word)) return npos;
    return MatchAtFromStart(text, at, word);
}

std::size_t MatchWordAtFromStart(std::string_view text, std::size_t at, std::string_view word);

// MatchAt that also needs the word to end there: no ASCII letter or digit
// follows it when its last character is one. The first characters are told here too.
inline std::size_t MatchWordAt(std::string_view text, std::size_t at, std::string_view word) {
    if (!word.empty() && at < text.size() && FirstCharsDiffer(text, at, word)) return npos;
    return MatchWordAtFromStart(text, at, word);
}

// The first occurrence of `word` from `from`, a character's start; npos if none.
std::size_t Find(std::string_view text, std::string_view word, std::size_t from = 0);

// Blanks, control bytes and ideographic spaces removed at both ends.
std::string_view TrimBlanks(std::string_view text);

// Position after the blanks from `at`.
inline std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte > 0x20) break;
            ++at;
            continue;
        }
        if (!IsBlankKey(WideCharKey(text, at))) break;
        at += CharSize(text, at);
    }
    return at;
}

// Start of the last character of `text` (npos when empty), found from the end.
inline std::size_t LastCharStart(std::string_view text) {
    if (text.empty()) return npos;
    std::size_t at = text.size() - 1;
    // Back over continuation bytes, at most three.
    for (int i = 0; i < 3 && at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; ++i) --at;
    return at;
}

// Calls `visit` with each line of `text`, without its break: LF, CR and
// CR LF each end a line, and a break that ends the text opens no more.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        visit(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) visit(text.substr(start));
}

// `text` with some of its lines rewritten: `rewrite(line, out)` appends the
// line's new text to `out` and returns true, or returns false to keep the
// line. Line breaks (LF, CR, CR LF) stay as written. Empty when every line
// is kept, so that a paste in which nothing changes is never copied.
template <class Rewrite>
std::string RewriteLines(std::string_view text, Rewrite rewrite) {
    std::string out;
    std::string piece;
    bool changed = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        // By hand: find_first_of tries the two breaks at every byte, one call each.
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string_view line = text.substr(start, end - start);
        piece.clear();
        if (rewrite(line, piece)) {
            if (!changed) out.assign(text, 0, start);
            changed = true;
            out += piece;
        } else if (changed) {
            out.append(line);
        }
        if (end == text.size()) break;
        if (changed) out += text[end];
        start = end + 1;
    }
    if (!changed) out.clear();
    return out;
}

}  // namespace velkaro::paste
