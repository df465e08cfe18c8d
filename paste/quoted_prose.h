#pragma once

#include <string>

// Track lists that a news article writes as one sentence: quoted titles
// between semicolons, each with its guest in the prose after it, or
// between commas with "and" before the last.
namespace velkaro::paste {

// `text` with each such sentence replaced by its quoted titles, one a line
// ("… são “Sol de Outono”, com Tavo; “Maré Alta”, com Lúcia Reis; …"
// gives “Sol de Outono” and “Maré Alta” on lines of their own; so does
// "… são “A”, “B”, “C” e “D”."); the prose around them and the guests
// go. Other lines stand as they are.
std::string SplitQuotedProse(std::string text);

}  // namespace velkaro::paste
