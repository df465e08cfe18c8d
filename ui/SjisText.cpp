/*
 * Carries text between QString and the shared code page 932 functions, which do the encoding. A
 * QString goes in as a view of its own units, so it must outlive the call.
 */
#include "ui/SjisText.h"

namespace velkaro {

std::u16string_view Utf16View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString WithPlainLineBreaks(const QString& text) {
    // Text with neither separator comes back as it is, without a conversion.
    if (!text.contains(QChar::ParagraphSeparator) && !text.contains(QChar::LineSeparator)) {
        return text;
    }
    return QString::fromStdU16String(PlainLineBreaks(Utf16View(text)));
}

SjisString ToSjis(const QString& text) {
    return EncodeControlText(Utf16View(text));
}

QString FromSjis(std::string_view text) {
    return QString::fromStdU16String(DecodeControlText(text, u"\n"));
}

// Encodes the whole text to measure it, so the cost grows with its length.
std::size_t SjisByteCount(const QString& text) {
    return ToSjis(text).size();
}

SjisString ToSjisWithin(const QString& text, std::size_t maxBytes) {
    return EncodeControlTextWithin(Utf16View(text), maxBytes);
}

}  // namespace velkaro
