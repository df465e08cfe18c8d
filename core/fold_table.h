#pragma once

#include <string_view>

namespace velkaro {

// The two parallel tables of FoldToHalfWidth: 122 full-width characters in
// code page 932 (244 bytes) and the 122 single bytes they fold to.
extern const std::string_view kFullWidthTable;
extern const std::string_view kHalfWidthTable;

}  // namespace velkaro
