#pragma once

#include <cstddef>
#include <string_view>

#include "core/sjis.h"

namespace velkaro {

// One pass over code page 932 text for what a reader of a list needs to know.
struct Cp932Scan {
    // As ValidCp932Length.
    std::size_t ValidLength = 0;
    // In the valid part, every line break is CR LF and there is no zero byte.
    bool CrLfOnly = true;
};
Cp932Scan ScanCp932(std::string_view text);

// ScanCp932 and FoldToHalfWidth of the valid part into `folded` (which `text`
// must not lie in), in the same pass: the English block needs both of every
// block of a list, and one walk over the bytes costs much less than two.
Cp932Scan ScanAndFoldCp932(std::string_view text, SjisString& folded);

}  // namespace velkaro
