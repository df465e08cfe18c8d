/*
 * Spreads the two parallel fold tables, once, into one array indexed by lead and trail byte; slots
 * left at 0 mean no fold.
 */
#include "core/half_width_lookup.h"

#include "core/fold_table.h"

namespace velkaro {

HalfWidthLookup::HalfWidthLookup() {
    for (std::size_t k = 0; k < kHalfWidthTable.size(); ++k) {
        const auto lead = static_cast<unsigned char>(kFullWidthTable[2 * k]);
        const auto trail = static_cast<unsigned char>(kFullWidthTable[2 * k + 1]);
        // Lead 0x82 with trail 0x60 lands in slot 256 + 96 = 352.
        table_[(lead - kFirstLead) * 256 + trail] = static_cast<unsigned char>(kHalfWidthTable[k]);
    }
}

const HalfWidthLookup& HalfWidthLookup::Instance() {
    static const HalfWidthLookup lookup;
    return lookup;
}

}  // namespace velkaro
