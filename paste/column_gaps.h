#pragma once

#include <string_view>
#include <vector>

// A table copied as text without its TABs keeps its columns apart by runs
// of blanks ("Where We Used To Go   Tarvo"): the cells of such a line.
namespace velkaro::paste {

// The trimmed pieces of `text` between runs of at least two blanks (ASCII
// or no-break spaces; the ideographic space is a sign of its own), or
// nothing when `text` holds no such run between two pieces.
std::vector<std::string_view> GapCells(std::string_view text);

}  // namespace velkaro::paste
