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

enum class ByteKind { SingleByte, LeadByte, TrailByte };

// The kind of the byte at 1-based `index`, as a scan of `text` from its first
// byte finds it: 「メA」 gives LeadByte, TrailByte, SingleByte, although the
// 0x81 of メ has a lead value. An index of 0 or past the end yields SingleByte.
ByteKind ByteKindAt(std::string_view text, std::size_t index);

// Removes leading and trailing bytes <= 0x20; the ideographic space stays.
SjisString TrimSpaces(const SjisString& text);

namespace detail {
// FindBytes for any needle, counting back from each hit to see whether it
// starts a character.
std::size_t FindWholeCharacters(std::string_view needle, std::string_view text);
}  // namespace detail

// 1-based position of the first occurrence of `needle` that starts on a
// character boundary; 0 when there is none or `needle` is empty. A hit on the
// trail byte of a double-byte character does not count: 0x5C, the backslash,
// is the second byte of ソ, and a separator found there would cut ソ in two.
// Inline: the converter calls it twice for every line of a list.
inline std::size_t FindBytes(std::string_view needle, std::string_view text) {
    // A hit of a single byte, the usual separator, right after a byte that
    // cannot lead a character starts one: decided without counting back.
    if (needle.size() == 1) {
        const std::size_t hit = text.find(needle[0]);
        if (hit == std::string_view::npos) return 0;
        if (hit == 0 || !IsLeadValue(static_cast<unsigned char>(text[hit - 1]))) return hit + 1;
    }
    return detail::FindWholeCharacters(needle, text);
}

// The bytes a found separator takes up, which the text after it leaves out:
// 1 for a single-byte separator, 2 for a double-byte one (「／」). A separator
// of two single-byte characters (「--」, 「 -」) is skipped whole as well:
// skipping only its first byte would leave the second at the start of the
// title or artist. An empty separator, never found, gives 1.
inline std::size_t SeparatorSkip(std::string_view separator) {
    return separator.size() + (separator.empty() ? 1 : 0);
}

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
