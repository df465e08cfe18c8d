#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/fold_table.h"
#include "core/sjis.h"

namespace velkaro {
namespace {

// Every full-width character of the table has the lead byte 0x81, 0x82 or
// 0x83, so a 3 × 256 array indexed by lead and trail byte finds its fold in
// one step. 0 marks a character the table lacks.
constexpr unsigned char kFirstLead = 0x81;
constexpr unsigned char kLastLead = 0x83;
using FoldLookup = std::array<unsigned char, (kLastLead - kFirstLead + 1) * 256>;
constexpr std::size_t kShortCopy = 16;

FoldLookup BuildLookup() {
    FoldLookup lookup{};
    for (std::size_t k = 0; k < kHalfWidthTable.size(); ++k) {
        const auto lead = static_cast<unsigned char>(kFullWidthTable[2 * k]);
        const auto trail = static_cast<unsigned char>(kFullWidthTable[2 * k + 1]);
        lookup[(lead - kFirstLead) * 256 + trail] = static_cast<unsigned char>(kHalfWidthTable[k]);
    }
    return lookup;
}

// Which byte values lead a double-byte character, one load each.
constexpr std::array<bool, 256> kLeadBytes = [] {
    std::array<bool, 256> table{};
    for (unsigned byte = 0; byte < 256; ++byte) table[byte] = IsLeadValue(static_cast<unsigned char>(byte));
    return table;
}();

const FoldLookup& Lookup() {
    static const FoldLookup lookup = BuildLookup();
    return lookup;
}

}  // namespace

SjisString FoldToHalfWidth(const SjisString& text) {
    SjisString folded;
    FoldToHalfWidth(text, folded);
    return folded;
}

void FoldToHalfWidth(std::string_view text, SjisString& folded) {
    const FoldLookup& lookup = Lookup();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    // Folding never lengthens the text, so the output is written in place
    // into a buffer of the input's size and cut to length at the end. The
    // bytes between two folded characters are copied in one go.
    folded.resize(size);
    auto* out = reinterpret_cast<unsigned char*>(folded.data());
    std::size_t written = 0;
    std::size_t copied = 0;  // the input before this is in the output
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
            const unsigned char lead = in[i];
            const unsigned char half = lead <= kLastLead ? lookup[(lead - kFirstLead) * 256 + in[i + 1]] : 0;
            if (half != 0) {
                // Folded characters often follow each other closely: a few
                // bytes are copied here rather than through a call.
                if (i - copied <= kShortCopy) {
                    while (copied < i) {
                        out[written++] = in[copied++];
                    }
                } else {
                    std::memcpy(out + written, in + copied, i - copied);
                    written += i - copied;
                }
                out[written++] = half;
                copied = i + 2;
            }
            i += 2;
        } while (i + 1 < size && kLeadBytes[in[i]]);
    }
    std::memcpy(out + written, in + copied, size - copied);
    written += size - copied;
    folded.resize(written);
}

}  // namespace velkaro
