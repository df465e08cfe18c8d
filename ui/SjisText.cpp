#include "ui/SjisText.h"

#include <QStringDecoder>

#include <vector>

#include "text/codec.h"

namespace velkaro {

QString WithPlainLineBreaks(const QString& text) {
    if (!text.contains(QChar::ParagraphSeparator) && !text.contains(QChar::LineSeparator)) {
        return text;
    }
    QString plain = text;
    plain.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    plain.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return plain;
}

SjisString ToSjis(const QString& text) {
    const QString plain = WithPlainLineBreaks(text);
    return EncodeUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(plain.utf16()),
                                           static_cast<std::size_t>(plain.size())))
        .Text;
}

QString FromSjis(std::string_view text) {
    return QString::fromStdU16String(DecodeToUtf16(text, u"\n"));
}

std::size_t SjisByteCount(const QString& text) {
    return ToSjis(text).size();
}

SjisString CutToBytes(const SjisString& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t width = 1;
        const auto byte = static_cast<unsigned char>(text[end]);
        if (end + 1 < text.size() && (IsLeadValue(byte) || (byte == '\r' && text[end + 1] == '\n'))) {
            width = 2;
        }
        if (end + width > maxBytes) {
            break;
        }
        end += width;
    }
    return text.substr(0, end);
}

SjisString ToSjisWithin(const QString& text, std::size_t maxBytes) {
    SjisString whole = ToSjis(text);
    if (whole.size() <= maxBytes) {
        return whole;
    }
    // Where each character ends; a surrogate pair is one character.
    std::vector<qsizetype> ends;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())) {
            ends.push_back(i + 1);
        }
    }
    // The byte count grows with the head, so a binary search finds the
    // longest head that fits: the first `low` characters fit, `high` do not.
    std::size_t low = 0;
    std::size_t high = ends.size();
    SjisString fits;
    while (high - low > 1) {
        const std::size_t middle = low + (high - low) / 2;
        SjisString head = ToSjis(text.left(ends[middle - 1]));
        if (head.size() <= maxBytes) {
            low = middle;
            fits = std::move(head);
        } else {
            high = middle;
        }
    }
    return fits;
}

QString DecodeTextFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return QString::fromUtf8(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return QStringDecoder(QStringConverter::Utf16LE)(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return QStringDecoder(QStringConverter::Utf16BE)(bytes.mid(2));
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        return text;
    }
    return FromSjis(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace velkaro
