#pragma once

#include <QString>

#include <string_view>

namespace velkaro {

// QString's UTF-16 units as the shared layer takes them, and back.
std::u16string_view Utf16View(const QString& text);
QString ToQString(std::u16string_view text);

}  // namespace velkaro
