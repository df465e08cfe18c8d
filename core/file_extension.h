#pragma once

#include <string_view>

namespace velkaro {

// True when `name` ends in `extension` (a dot and lower-case ASCII) in any
// letter case: Windows does not tell "DISC.CUE" from "disc.cue", and users
// who burn on Windows name their files that way everywhere.
bool EndsInExtension(std::string_view name, std::string_view extension);
bool EndsInExtension(std::u16string_view name, std::string_view extension);

}  // namespace velkaro
