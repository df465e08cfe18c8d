#include <array>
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

FoldLookup BuildLookup() {
    FoldLookup lookup{};
    for (std::size_t k = 0; k < kHalfWidthTable.size(); ++k) {
        const auto lead = static_cast<unsigned char>(kFullWidthTable[2 * k]);
        const auto trail = static_cast<unsigned char>(kFullWidthTable[2 * k + 1]);
        lookup[(lead - kFirstLead) * 256 + trail] = static_cast<unsigned char>(kHalfWidthTable[k]);
    }
    return lookup;
}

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
    // into a buffer of the input's size and cut to length at the end.
    folded.resize(size);
    auto* out = reinterpret_cast<unsigned char*>(folded.data());
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < size) {
        // Copy a run of single bytes in one go: most lists are mostly ASCII.
        std::size_t run = i;
        // Eight ASCII bytes at a time, then byte by byte up to the next lead byte.
        while (run + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, in + run, sizeof word);
            if ((word & 0x8080808080808080ULL) != 0) {
                break;
            }
            run += 8;
        }
        while (run < size && !IsLeadValue(in[run])) {
            ++run;
        }
        std::memcpy(out + written, in + i, run - i);
        written += run - i;
        i = run;
        if (i == size) {
            break;
        }
        if (i + 1 == size) {
            out[written++] = in[i++];  // A lead byte with nothing after it is kept.
            break;
        }
        const unsigned char lead = in[i];
        const unsigned char trail = in[i + 1];
        const unsigned char half =
            (lead >= kFirstLead && lead <= kLastLead) ? lookup[(lead - kFirstLead) * 256 + trail] : 0;
        if (half != 0) {
            out[written++] = half;
        } else {
            out[written++] = lead;
            out[written++] = trail;
        }
        i += 2;
    }
    folded.resize(written);
}

}  // namespace velkaro
