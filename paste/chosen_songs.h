#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "paste/page_parts.h"

// Radio programme pages where each line is led by the guest who chose the
// song: "Mara Quinlan: The Hollow Pines - 'Salt Road'". The name before the
// colon is not the performer; the performer stands before the dash, the
// quoted title after it.
namespace velkaro::paste {

// Where the performer starts on such a line (after the colon and its
// blank); 0 when the line is not led so. `quoted`: only where a quoted
// title follows the dash, as the lines that show the page's form have it.
std::size_t ChoiceStart(std::string_view line, bool quoted);

// Where most lines not yet split are led so, the choosers' names go.
void WithoutChoosers(std::vector<Parts>& all);

}  // namespace velkaro::paste
