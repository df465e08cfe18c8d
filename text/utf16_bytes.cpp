/*
 * Converts between UTF-16 units and bytes by shifting, so the result does not depend on the
 * machine's own byte order; marks and surrogates get no special treatment.
 */
#include "text/utf16_bytes.h"

namespace velkaro {

std::u16string Utf16UnitsFromBytes(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // Written as a sum because size() - 1 would wrap around for empty input.
    for (std::size_t pos = 0; pos + 1 < bytes.size(); pos += 2) {
        const auto first = static_cast<unsigned char>(bytes[pos]);
        const auto second = static_cast<unsigned char>(bytes[pos + 1]);
        // The bytes 42 30 give 0x3042 in little-endian order and 0x4230 in big-endian.
        units.push_back(static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return units;
}

std::string Utf16BytesFromUnits(std::u16string_view units, bool bigEndian) {
    std::string bytes;
    bytes.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace velkaro
