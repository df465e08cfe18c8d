#pragma once

#include <string>
#include <string_view>

// A table whose cells a copy ran together without a blank ("No
// TitreParolesMusique Durée", "1. Le Mardi sous la pluieJean-Paul Varenne …"):
// one reading of the paste, which the page readings score against the
// paste as it stands.
namespace velkaro::paste {

// `text` with a TAB after the title of each numbered row under a header run
// together, and in the header after its number and title words; an empty
// text, and no copy, when it holds no such header.
std::string PartRunTogetherCells(std::string_view text);

}  // namespace velkaro::paste
