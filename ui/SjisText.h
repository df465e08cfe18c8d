#pragma once

#include <QString>

#include <cstddef>
#include <string_view>

#include "core/sjis.h"
#include "forms/control_text.h"

// The window's side of the edge between Qt's UTF-16 text and code page 932.
// Every control read or written by the window goes through these.
namespace velkaro {

// The UTF-16 units of a QString, as the shared layer takes them.
std::u16string_view Utf16View(const QString& text);
QString ToQString(std::u16string_view text);

// Qt's text documents hold a paragraph break as U+2029 and a soft break as
// U+2028; both become "\n".
QString WithPlainLineBreaks(const QString& text);

// Both of those breaks count as one line break (CR LF) here.
SjisString ToSjis(const QString& text);

// CR LF becomes "\n", which a text box shows as a line break.
QString FromSjis(std::string_view text);

std::size_t SjisByteCount(const QString& text);

// ToSjis of the longest head of `text` that fits in `maxBytes`, taken in
// whole characters of `text`: one that comes out longer, such as ß as "ss",
// is kept whole or left out, never cut in half.
SjisString ToSjisWithin(const QString& text, std::size_t maxBytes);

}  // namespace velkaro
