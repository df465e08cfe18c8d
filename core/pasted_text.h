#pragma once

#include <cstddef>
#include <string_view>

// Character-aware reading of pasted code page 932 text, for the list tidy.
// Characters are compared by key: ASCII letters without case, and full-width
// letters, digits, blanks and common signs as their ASCII forms, so that one
// word in a table matches "Disc", "DISC" and 「ＤＩＳＣ」 alike. Every search
// steps from character to character: 0x5C and 0x7C are also trail bytes.
namespace velkaro::paste {

inline constexpr std::size_t npos = std::string_view::npos;

// Bytes of the character at `at`: 2 for a lead byte with a byte after it.
std::size_t CharSize(std::string_view text, std::size_t at);

// The key of the character at `at` (see above); a double-byte character
// without an ASCII form keys as lead * 256 + trail.
unsigned CharKey(std::string_view text, std::size_t at);

bool IsDigitKey(unsigned key);
bool IsLetterKey(unsigned key);
// Blanks, control bytes and the ideographic space.
bool IsBlankKey(unsigned key);

// Where `word` ends when the text at `at` reads as it, else npos.
std::size_t MatchAt(std::string_view text, std::size_t at, std::string_view word);

// MatchAt that also needs the word to end there: no ASCII letter or digit
// follows it when its last character is one.
std::size_t MatchWordAt(std::string_view text, std::size_t at, std::string_view word);

// The first character-aligned occurrence of `word` from `from`; npos if none.
std::size_t Find(std::string_view text, std::string_view word, std::size_t from = 0);

// The last one; npos if none.
std::size_t FindLast(std::string_view text, std::string_view word);

// Blanks, control bytes and ideographic spaces removed at both ends.
std::string_view TrimBlanks(std::string_view text);

// Position after the blanks from `at`.
std::size_t SkipBlanks(std::string_view text, std::size_t at);

// Start of the last character of `text` (npos when empty).
std::size_t LastCharStart(std::string_view text);

}  // namespace velkaro::paste
