#pragma once

#include <vector>

#include "paste/pasted_line.h"

// A table copied without cell breaks under a header that kept its blanks,
// or under none: each numbered row runs its title into its performer's name
// ("1. Morning LightJane Roe and the Hills 3:10"). Where nearly every row
// shows exactly one such place, the rows are cut there; a row with none, or
// with several, stays as it is.
namespace velkaro::paste {

// Gives the numbered lines of `lines` that ran together their cells: title,
// performer and the length after them, under the header above them if any.
void CutRowsRunTogether(std::vector<PastedLine>& lines);

}  // namespace velkaro::paste
