#pragma once

#include <string>
#include <string_view>

// A mix or request list that ends every "Artist – Title" line with the name
// of who picked the song, a slash glued to it ("… – Title /Sam"): the name
// is no performer's, and no part of the title.
namespace velkaro::paste {

// `text` without those names; an empty text, and no copy, when `text` is
// no such list.
std::string WithoutPickerNames(std::string_view text);

}  // namespace velkaro::paste
