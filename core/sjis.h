#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Byte-level helpers for code page 932 text. Positions are 1-based byte
// indices; a search that finds nothing yields 0.
namespace velkaro {

using SjisString = std::string;

enum class ByteKind { SingleByte, LeadByte, TrailByte };

// True for the byte values that start a double-byte character in code page 932.
constexpr bool IsLeadValue(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The kind of the byte at 1-based `index`, as a scan from the first byte finds
// it. An index of 0 or past the end yields SingleByte.
ByteKind ByteKindAt(const SjisString& text, std::size_t index);

// Removes leading and trailing bytes <= 0x20; the ideographic space stays.
SjisString TrimSpaces(const SjisString& text);

// 1-based position of the first occurrence of `needle` that starts on a
// character boundary; 0 when there is none or `needle` is empty.
std::size_t FindBytes(const SjisString& needle, const SjisString& text);

// Remove one ideographic space (0x81 0x40) at the start or at the end.
SjisString StripLeadingIdeographicSpace(const SjisString& text);
SjisString StripTrailingIdeographicSpace(const SjisString& text);

// Bytes to step over after a found separator: its byte count, at least 1.
std::size_t SeparatorSkip(const SjisString& separator);

// Folds full-width digits, Latin letters, a few symbols and the basic katakana
// to their single-byte forms; everything else is kept byte for byte.
SjisString FoldToHalfWidth(const SjisString& text);
// The same into `folded` (which `text` must not lie in), whose storage is
// reused: a long list folded piece by piece then costs no allocation per piece.
void FoldToHalfWidth(std::string_view text, SjisString& folded);

}  // namespace velkaro
