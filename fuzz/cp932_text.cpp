/*
 * Builds code page 932 text from fuzz bytes and checks text against the byte rules of that
 * encoding. Both text builders append what ConsumePiece draws until the fuzz bytes run out or the
 * next piece would pass the limit. A piece is added whole or not at all, so the limit cannot cut a
 * two-byte character in half.
 */
#include "fuzz/cp932_text.h"

#include "core/fold_table.h"
#include "core/sjis.h"

namespace velkaro::fuzz {
namespace {

bool IsTrailValue(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

// Meant for a byte outside a pair, after the lead test: lead values pass here too, and 0x80 and
// 0xA0 are refused although either may be a trail byte.
bool IsCharacterByte(unsigned char byte) {
    return byte != 0 && byte != 0x80 && byte != 0xA0 && byte < 0xFD;
}

// Maps 0 to 59 onto the two lead ranges as if they were joined: 30 gives 0x9F, 31 gives 0xE0 and
// 59 gives 0xFC.
unsigned char ConsumeLead(FuzzedDataProvider& data) {
    const auto n = data.ConsumeIntegralInRange<unsigned>(0, (0x9F - 0x81) + (0xFC - 0xE0) + 1);
    return static_cast<unsigned char>(n <= 0x9F - 0x81 ? 0x81 + n : 0xE0 + (n - (0x9F - 0x81 + 1)));
}

// Steps over 0x7F: of 0 to 187, 62 gives 0x7E, 63 gives 0x80 and 187 gives 0xFC.
unsigned char ConsumeTrail(FuzzedDataProvider& data) {
    const auto n = data.ConsumeIntegralInRange<unsigned>(0, (0x7E - 0x40) + (0xFC - 0x80) + 1);
    return static_cast<unsigned char>(n <= 0x7E - 0x40 ? 0x40 + n : 0x80 + (n - (0x7E - 0x40 + 1)));
}

// One character or short piece; `lineBreaks` allows CR and LF.
std::string ConsumePiece(FuzzedDataProvider& data, bool lineBreaks, const std::vector<std::string>& planted) {
    switch (data.ConsumeIntegralInRange(0, 10)) {
    case 0:
        return std::string(1, static_cast<char>(data.ConsumeIntegralInRange<unsigned char>(0x21, 0x7E)));
    case 1:
        return std::string(1, static_cast<char>(data.ConsumeIntegralInRange<unsigned char>(0x01, 0x20)));
    case 2:
        return "\x81\x40";  // the ideographic space
    case 3: {
        // k counts two-byte characters, so the substring starts at an even offset and never
        // straddles two of them.
        const std::size_t k = data.ConsumeIntegralInRange<std::size_t>(0, kFullWidthTable.size() / 2 - 1);
        return std::string(kFullWidthTable.substr(2 * k, 2));
    }
    case 4:
        return {static_cast<char>(ConsumeLead(data)), static_cast<char>(ConsumeTrail(data))};
    case 5:
        return std::string(1, static_cast<char>(data.ConsumeIntegralInRange<unsigned char>(0xA1, 0xDF)));
    case 6: {
        // Trail bytes that are also ASCII separators: ソ, 表, ポ ...
        static constexpr const char* kTricky[] = {"\x83\x5C", "\x95\x5C", "\x83\x7C", "\x83\x40", "\x83\x81\x41",
                                                  "\x81\x5E", "\x81\x44", "\x81\x7C", "\x82\x60"};
        return kTricky[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kTricky) - 1)];
    }
    case 7:
        if (!planted.empty()) return planted[data.ConsumeIntegralInRange<std::size_t>(0, planted.size() - 1)];
        return ".";
    case 8:
        return lineBreaks ? "\r\n" : " ";
    case 9:
        return lineBreaks ? (data.ConsumeBool() ? "\r" : "\n") : "\t";
    default:
        return std::string(1, static_cast<char>(data.ConsumeIntegralInRange<unsigned char>(0x30, 0x39)));
    }
}

}  // namespace

bool IsValidCp932(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsLeadValue(byte)) {
            if (i + 1 >= text.size() || !IsTrailValue(static_cast<unsigned char>(text[i + 1]))) return false;
            ++i;
        } else if (!IsCharacterByte(byte)) {
            return false;
        }
    }
    return true;
}

std::string ConsumeCp932Text(FuzzedDataProvider& data, std::size_t maxBytes, const std::vector<std::string>& planted) {
    std::string text;
    // A planted text may be empty, but drawing a piece uses up fuzz bytes even then, so the loop
    // ends.
    while (data.remaining_bytes() > 0) {
        const std::string piece = ConsumePiece(data, true, planted);
        if (text.size() + piece.size() > maxBytes) break;
        text += piece;
    }
    return text;
}

std::string ConsumeCp932Field(FuzzedDataProvider& data, std::size_t maxBytes) {
    std::string text;
    // Drawing the length first lets a field end short, or empty at 0, while bytes remain for the
    // fields after it.
    const std::size_t length = data.ConsumeIntegralInRange<std::size_t>(0, maxBytes);
    while (data.remaining_bytes() > 0) {
        const std::string piece = ConsumePiece(data, false, {});
        if (text.size() + piece.size() > length) break;
        text += piece;
    }
    return text;
}

}  // namespace velkaro::fuzz
