#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/sjis.h"

// The windows' side of the edge between their UTF-16 controls and code page
// 932: every control text that reaches the core goes through these.
namespace velkaro {

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Rich text controls hold a paragraph break as U+2029 and a soft break as
// U+2028; both become "\n".
std::u16string PlainLineBreaks(std::u16string_view text);

// Every line break (LF, CR LF, CR, U+2028, U+2029) becomes `lineBreak`,
// every other character stays as it is.
std::u16string WithLineBreaks(std::u16string_view text, std::u16string_view lineBreak);

// Every line break (LF, CR LF, CR, U+2028, U+2029) becomes CR LF.
SjisString EncodeControlText(std::u16string_view text);

// CR LF becomes `lineBreak`: "\n" for Qt's boxes, "\r\n" for Win32 edits.
std::u16string DecodeControlText(std::string_view text, std::u16string_view lineBreak);

// EncodeControlText of the longest head of `text` that fits in `maxBytes`,
// taken in whole characters of `text`: one that comes out longer than one
// character is kept whole or left out, never cut in half.
SjisString EncodeControlTextWithin(std::u16string_view text, std::size_t maxBytes);

}  // namespace velkaro
