#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/sjis.h"

namespace velkaro {

// What re-encoding a text for its CD-TEXT block changed, by kind.
struct CdTextBlockTally {
    // Japanese block: half-width characters written in their full-width form.
    std::size_t Widened = 0;
    // Japanese block: characters outside JIS X 0208 written as the nearest
    // text it has (① as （１）, ㈱ as （株）, 髙 as 高).
    std::size_t Approximated = 0;
    // Characters the block cannot hold at all, written as "?" (English) or
    // "？" (Japanese).
    std::size_t Replaced = 0;

    CdTextBlockTally& operator+=(const CdTextBlockTally& other) {
        Widened += other.Widened;
        Approximated += other.Approximated;
        Replaced += other.Replaced;
        return *this;
    }
    bool Any() const { return Widened + Approximated + Replaced > 0; }
};

// A text of the result for the English block: ISO-8859-1, one byte a
// character. What ISO-8859-1 lacks (kana, kanji, full-width forms) and
// control bytes become '?'.
std::string ToEnglishBlockText(std::string_view text, CdTextBlockTally& tally);

// A text of the result for the Japanese block: two bytes a character, all of
// JIS X 0208 (readers lose a text holding a single byte, and decoders with
// JIS tables drop the NEC and IBM rows of code page 932).
std::string ToJapaneseBlockText(std::string_view text, CdTextBlockTally& tally);

// A Japanese block's text as the list shows it: the full-width forms that
// ToJapaneseBlockText writes for letters, digits and signs typed half-width
// are half-width again, wherever writing the result once more gives the same
// bytes (a quote only where it opens or closes as written, a blank only
// between two such characters). Kana, kanji and every other character stay.
std::string FromJapaneseBlockText(std::string_view text);

// True for a double-byte code of code page 932 that JIS X 0208 defines.
bool IsJisX0208(unsigned char lead, unsigned char trail);

}  // namespace velkaro
