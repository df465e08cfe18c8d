/*
 * Converts between QString and UTF-16 views; Utf16View points into the string, so its result lasts
 * only while that string lives unchanged.
 */
#include "ui/QtText.h"

namespace velkaro {

std::u16string_view Utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace velkaro
