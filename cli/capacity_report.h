#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cdtext_capacity.h"

namespace velkaro::cli {

// What a disc cannot hold, one warning each; empty when the list fits.
std::vector<std::string> CapacityWarnings(const CdTextCapacity& capacity);

// The lines --check prints.
std::string CapacityReport(const CdTextCapacity& capacity);

}  // namespace velkaro::cli
