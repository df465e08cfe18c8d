/*
 * Turns an offset into a line and a column by counting from the start of the text on each call.
 * LF, CR and CR LF each end one line, and a character moves the column by one however many units
 * it takes. An offset past the end gives the place at the end.
 */
#include "text/codec.h"

namespace velkaro {
namespace {

template <class Char, class IsContinuation>
TextPosition PositionIn(std::basic_string_view<Char> text, std::size_t offset, IsContinuation isContinuation) {
    TextPosition position;
    const std::size_t end = offset < text.size() ? offset : text.size();
    for (std::size_t i = 0; i < end; ++i) {
        const Char unit = text[i];
        // The CR of a CR LF pair adds nothing and its LF ends the line. The look ahead uses the
        // whole text, not `end`, so an offset between the two is still on the line they end.
        if (unit == Char('\n') || (unit == Char('\r') && (i + 1 >= text.size() || text[i + 1] != Char('\n')))) {
            ++position.Line;
            position.Column = 1;
        } else if (unit != Char('\r') && !isContinuation(unit)) {
            ++position.Column;
        }
    }
    return position;
}

}  // namespace

TextPosition PositionOfOffset(std::u16string_view text, std::size_t offset) {
    return PositionIn(text, offset, [](char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; });
}

TextPosition PositionOfOffset(std::string_view utf8, std::size_t offset) {
    return PositionIn(utf8, offset, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; });
}

// Trail bytes cannot be known by their value, so this steps over whole characters instead of using
// PositionIn. An offset inside a character or a CR LF pair therefore counts it as passed.
TextPosition PositionOfCp932Offset(std::string_view text, std::size_t offset) {
    TextPosition position;
    for (std::size_t i = 0; i < offset && i < text.size();) {
        const char byte = text[i];
        if (byte == '\r' || byte == '\n') {
            ++position.Line;
            position.Column = 1;
            i += byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        ++position.Column;
        i += IsLeadValue(static_cast<unsigned char>(byte)) ? 2 : 1;
    }
    return position;
}

}  // namespace velkaro
