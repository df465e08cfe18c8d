#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

// `pattern` with %1 to %9 replaced by `values` in order; a % with no value
// after it stays as it is.
std::u16string FillIn(std::u16string_view pattern, const std::vector<std::u16string>& values);

// `number` in decimal digits, for a notice's counts.
std::u16string Decimal(std::size_t number);

}  // namespace velkaro
