#include <array>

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

unsigned char Fold(unsigned char lead, unsigned char trail) {
    static const FoldLookup lookup = BuildLookup();
    if (lead < kFirstLead || lead > kLastLead) {
        return 0;
    }
    return lookup[(lead - kFirstLead) * 256 + trail];
}

}  // namespace

SjisString FoldToHalfWidth(const SjisString& text) {
    SjisString folded;
    folded.reserve(text.size());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsLeadValue(byte) || i + 1 == size) {
            // A lead byte with nothing after it is kept as it stands.
            folded.push_back(text[i]);
            ++i;
            continue;
        }
        const auto trail = static_cast<unsigned char>(text[i + 1]);
        if (const unsigned char half = Fold(byte, trail); half != 0) {
            folded.push_back(static_cast<char>(half));
        } else {
            folded.append(text, i, 2);
        }
        i += 2;
    }
    return folded;
}

}  // namespace velkaro
