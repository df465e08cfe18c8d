#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/sjis.h"
#include "text/cp932_scan.h"

// The one place where Unicode text meets code page 932.
namespace velkaro {

struct EncodeResult {
    SjisString Text;
    // Characters code page 932 cannot represent, each written as '?'.
    std::size_t ReplacedCount = 0;
    // Offset of the first replaced character in the input's code units
    // (UTF-16 units or UTF-8 bytes); meaningful when ReplacedCount > 0.
    std::size_t FirstReplacedOffset = 0;
    // Characters code page 932 lacks, written as the closest text it has
    // (é as "e", ß as "ss", a thin space as a blank) or, for an invisible
    // one or a combining accent after a letter, left out.
    std::size_t ApproximatedCount = 0;
    // Offset of the first of them, in the same units; meaningful when
    // ApproximatedCount > 0.
    std::size_t FirstApproximatedOffset = 0;
    // UTF-8 input only: offset of the first invalid byte, if any. Such a
    // sequence is encoded as '?' and counted in ReplacedCount as well.
    std::optional<std::size_t> FirstInvalidOffset;
    // Offset of the first U+0000, which is dropped: a reader that refuses
    // such text (text/text_file.h) needs to know.
    std::optional<std::size_t> FirstZeroOffset;
};

// LF, CR LF and a lone CR all become CR LF; U+0000 is dropped.
EncodeResult EncodeUtf16(std::u16string_view text);
EncodeResult EncodeUtf8(std::string_view text);

// The length of the longest prefix of `text` that is valid UTF-8 as
// EncodeUtf8 reads it: a check that is much faster than encoding.
std::size_t ValidUtf8Length(std::string_view text);

// The length of the longest prefix of `text` whose every byte is a defined
// single byte of code page 932 or half of a lead and trail byte pair: 0x80,
// 0xA0, 0xFD to 0xFF and a lead byte without its trail byte end it.
std::size_t ValidCp932Length(std::string_view text);

// CR LF becomes `lineBreak`; an invalid byte sequence becomes U+FFFD.
std::u16string DecodeToUtf16(std::string_view text, std::u16string_view lineBreak = u"\n");
std::string DecodeToUtf8(std::string_view text, std::string_view lineBreak = "\n");

// Where an offset of EncodeResult lies, for telling the user: 1-based line
// (LF, CR LF and a lone CR each end a line) and 1-based column in characters.
struct TextPosition {
    std::size_t Line = 1;
    std::size_t Column = 1;
};
TextPosition PositionOfOffset(std::u16string_view text, std::size_t offset);
TextPosition PositionOfOffset(std::string_view utf8, std::size_t offset);
// The same in code page 932 text, a double-byte character counting as one.
TextPosition PositionOfCp932Offset(std::string_view text, std::size_t offset);

}  // namespace velkaro
