#include "text/cp932_scan.h"

#include <array>

#include "core/half_width_lookup.h"
#include "text/codec.h"
#include "text/utf.h"

namespace velkaro {
namespace {

// Which byte values lead and which may trail a double-byte character, one
// load each.
using ByteTable = std::array<bool, 256>;
constexpr ByteTable kLeadBytes = [] {
    ByteTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = IsLeadValue(static_cast<unsigned char>(byte));
    return table;
}();
constexpr ByteTable kTrailBytes = [] {
    ByteTable table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = IsTrailValue(static_cast<unsigned char>(byte));
    return table;
}();

// What the walk does with each double-byte character besides checking it.
struct JustScan {
    void Pair(std::size_t, unsigned char, unsigned char) {}
};

struct AndFold {
    void Pair(std::size_t at, unsigned char lead, unsigned char trail) {
        if (const unsigned char half = halfWidth(lead, trail)) out.Fold(at, half);
    }
    const HalfWidthLookup& halfWidth;
    FoldedCopy out;
};

template <class Character>
Cp932Scan Walk(std::string_view text, Character& character) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    bool crLfOnly = true;
    std::size_t pos = 0;
    // The branches in the order of how often a list takes them.
    while (pos < size) {
        const unsigned char byte = bytes[pos];
        if (byte >= 0x20 && byte < 0x80) {
            pos = detail::SkipPrintableAsciiWords(text, pos + 1);
        } else if (kLeadBytes[byte]) {
            // Kana and kanji come in runs: the pairs are stepped over together.
            do {
                if (pos + 1 == size || !kTrailBytes[bytes[pos + 1]]) return {pos, crLfOnly};
                character.Pair(pos, bytes[pos], bytes[pos + 1]);
                pos += 2;
            } while (pos < size && kLeadBytes[bytes[pos]]);
        } else if (byte == '\r' && pos + 1 < size && bytes[pos + 1] == '\n') {
            pos += 2;
        } else if (byte < 0x20) {
            // A lone CR, an LF or a zero byte: the breaks need work.
            if (byte == '\r' || byte == '\n' || byte == 0) crLfOnly = false;
            ++pos;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            ++pos;  // half-width katakana
        } else {
            return {pos, crLfOnly};
        }
    }
    return {size, crLfOnly};
}

}  // namespace

Cp932Scan ScanCp932(std::string_view text) {
    JustScan scan;
    return Walk(text, scan);
}

Cp932Scan ScanAndFoldCp932(std::string_view text, SjisString& folded) {
    folded.resize(text.size());
    AndFold fold{HalfWidthLookup::Instance(), FoldedCopy(reinterpret_cast<const unsigned char*>(text.data()),
                                                         text.size(), reinterpret_cast<unsigned char*>(folded.data()))};
    const Cp932Scan scan = Walk(text, fold);
    folded.resize(fold.out.Finish(scan.ValidLength));
    return scan;
}

std::size_t ValidCp932Length(std::string_view text) {
    return ScanCp932(text).ValidLength;
}

}  // namespace velkaro
