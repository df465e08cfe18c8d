#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/sjis.h"

// Character-aware reading of pasted code page 932 text, for the list tidy.
// Characters are compared by key: ASCII letters without case, and full-width
// letters, digits, blanks and common signs as their ASCII forms, so that one
// word in a table matches "Disc", "DISC" and 「ＤＩＳＣ」 alike. Every search
// steps from character to character: 0x5C and 0x7C are also trail bytes.
namespace velkaro::paste {

inline constexpr std::size_t npos = std::string_view::npos;

// Bytes of the character at `at`: 2 for a lead byte with a byte after it.
inline std::size_t CharSize(std::string_view text, std::size_t at) {
    return (IsLeadValue(static_cast<unsigned char>(text[at])) && at + 1 < text.size()) ? 2 : 1;
}

namespace detail {
// The keys of single bytes, and of the double-byte characters with the
// leads 0x81 (signs) and 0x82 (digits and letters), by trail byte.
struct KeyTables {
    std::array<unsigned short, 256> Single;
    std::array<unsigned short, 256> Signs;
    std::array<unsigned short, 256> Letters;
};
extern const KeyTables kKeys;
}  // namespace detail

// The key of the character at `at` (see above); a double-byte character
// without an ASCII form keys as lead * 256 + trail. Every search asks for
// it at every character, so it is a table look-up.
inline unsigned CharKey(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    const detail::KeyTables& keys = detail::kKeys;
    if (CharSize(text, at) == 1) return keys.Single[first];
    const auto trail = static_cast<unsigned char>(text[at + 1]);
    if (first == 0x81) return keys.Signs[trail];
    if (first == 0x82) return keys.Letters[trail];
    return first * 256u + trail;
}

bool IsDigitKey(unsigned key);
bool IsLetterKey(unsigned key);
// Blanks, control bytes and the ideographic space.
bool IsBlankKey(unsigned key);

// The first keys of a table's words, so that a search tries only the words
// that can start at a character.
class FirstKeys {
public:
    template <class Words, class Text>
    FirstKeys(const Words& words, Text text) {
        for (const auto& word : words) {
            const std::string_view view = text(word);
            if (!view.empty()) Mark(CharKeyOf(view));
        }
    }
    bool Has(unsigned key) const { return (bits_[key / 64] >> (key % 64)) & 1u; }

private:
    static unsigned CharKeyOf(std::string_view word);
    void Mark(unsigned key) { bits_[key / 64] |= std::uint64_t{1} << (key % 64); }
    std::array<std::uint64_t, 65536 / 64> bits_{};
};

// Where `word` ends when the text at `at` reads as it, else npos.
std::size_t MatchAt(std::string_view text, std::size_t at, std::string_view word);

// MatchAt that also needs the word to end there: no ASCII letter or digit
// follows it when its last character is one.
std::size_t MatchWordAt(std::string_view text, std::size_t at, std::string_view word);

// The first character-aligned occurrence of `word` from `from`; npos if none.
std::size_t Find(std::string_view text, std::string_view word, std::size_t from = 0);

// Blanks, control bytes and ideographic spaces removed at both ends.
std::string_view TrimBlanks(std::string_view text);

// Position after the blanks from `at`.
std::size_t SkipBlanks(std::string_view text, std::size_t at);

// Start of the last character of `text` (npos when empty).
std::size_t LastCharStart(std::string_view text);

}  // namespace velkaro::paste
