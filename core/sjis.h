#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-level helpers for code page 932 text. Positions are 1-based byte
// indices; a search that finds nothing yields 0.
namespace velkaro {

using SjisString = std::string;

// True for the byte values that start a double-byte character in code page 932.
constexpr bool IsLeadValue(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// True for the byte values that may end a double-byte character.
constexpr bool IsTrailValue(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// Removes leading and trailing bytes <= 0x20; the ideographic space stays.
SjisString TrimSpaces(const SjisString& text);

// 1-based position of the first occurrence of `needle` that starts on a
// character boundary; 0 when there is none or `needle` is empty.
std::size_t FindBytes(const SjisString& needle, const SjisString& text);

// Remove one ideographic space (0x81 0x40) at the start or at the end.
SjisString StripLeadingIdeographicSpace(const SjisString& text);
SjisString StripTrailingIdeographicSpace(const SjisString& text);

// Folds full-width digits, Latin letters, a few symbols and the basic katakana
// to their single-byte forms; everything else is kept byte for byte.
SjisString FoldToHalfWidth(const SjisString& text);
// The same into `folded` (which `text` must not lie in), whose storage is
// reused: a long list folded piece by piece then costs no allocation per piece.
void FoldToHalfWidth(std::string_view text, SjisString& folded);

// `text` cut to at most `maxBytes` at a character boundary.
SjisString CutAtCharacter(const SjisString& text, std::size_t maxBytes);

}  // namespace velkaro
