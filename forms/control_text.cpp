#include "forms/control_text.h"

#include <vector>

#include "text/codec.h"

namespace velkaro {

std::u16string PlainLineBreaks(std::u16string_view text) {
    std::u16string plain(text);
    for (char16_t& unit : plain) {
        if (unit == u'\u2028' || unit == u'\u2029') {
            unit = u'\n';
        }
    }
    return plain;
}

std::u16string WithLineBreaks(std::u16string_view text, std::u16string_view lineBreak) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\r' || unit == u'\n' || unit == u'\u2028' || unit == u'\u2029') {
            if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += lineBreak;
        } else {
            out += unit;
        }
    }
    return out;
}

SjisString EncodeControlText(std::u16string_view text) {
    return EncodeUtf16(PlainLineBreaks(text)).Text;
}

std::u16string DecodeControlText(std::string_view text, std::u16string_view lineBreak) {
    return DecodeToUtf16(text, lineBreak);
}

SjisString EncodeControlTextWithin(std::u16string_view text, std::size_t maxBytes) {
    SjisString whole = EncodeControlText(text);
    if (whole.size() <= maxBytes) {
        return whole;
    }
    // Where each character ends; a surrogate pair is one character, and so
    // is CR LF, which must not be cut between its two halves.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pairStart = i + 1 < text.size() && ((IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1])) ||
                                                       (text[i] == u'\r' && text[i + 1] == u'\n'));
        if (!pairStart) {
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
        SjisString head = EncodeControlText(text.substr(0, ends[middle - 1]));
        if (head.size() <= maxBytes) {
            low = middle;
            fits = std::move(head);
        } else {
            high = middle;
        }
    }
    return fits;
}

}  // namespace velkaro
