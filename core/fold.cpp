#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/half_width_lookup.h"
#include "core/sjis.h"

namespace velkaro {
namespace {

// Which byte values lead a double-byte character, one load each.
constexpr std::array<bool, 256> kLeadBytes = [] {
    std::array<bool, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = IsLeadValue(static_cast<unsigned char>(byte));
    return table;
}();

}  // namespace

SjisString FoldToHalfWidth(const SjisString& text) {
    SjisString folded;
    FoldToHalfWidth(text, folded);
    return folded;
}

void FoldToHalfWidth(std::string_view text, SjisString& folded) {
    const HalfWidthLookup& halfWidth = HalfWidthLookup::Instance();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Folding never lengthens the text, so the output is written in place
    // into a buffer of the input's size and cut to length at the end.
    folded.resize(size);
    FoldedCopy out(in, size, reinterpret_cast<unsigned char*>(folded.data()));
    std::size_t i = 0;
    while (i < size) {
        const unsigned char byte = in[i];
        if (byte < 0x80) {
            // Then eight ASCII bytes at a time: most lists are mostly ASCII.
            // On a little-endian machine the lowest high bit set is the first
            // byte that is not ASCII, so the skip stops right on it.
            ++i;
            while (i + 8 <= size) {
                std::uint64_t word;
                std::memcpy(&word, in + i, sizeof word);
                const std::uint64_t high = word & 0x8080808080808080ULL;
                if (high != 0) {
                    if constexpr (std::endian::native == std::endian::little)
                        i += static_cast<std::size_t>(std::countr_zero(high)) / 8;
                    break;
                }
                i += 8;
            }
            continue;
        }
        if (!kLeadBytes[byte]) {
            ++i;
            continue;
        }
        if (i + 1 == size) {
            break;  // A lead byte with nothing after it is kept.
        }
        // Kana and kanji come in runs: the pairs are stepped over together.
        do {
            if (const unsigned char half = halfWidth(in[i], in[i + 1])) out.Fold(i, half);
            i += 2;
        } while (i + 1 < size && kLeadBytes[in[i]]);
    }
    folded.resize(out.Finish(size));
}

}  // namespace velkaro
