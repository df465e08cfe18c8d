#pragma once

#include <string>
#include <string_view>

// Track lists that a news article writes as one sentence: quoted titles
// between semicolons, each with its guest in the prose after it, or
// between commas with "and" before the last.
namespace velkaro::paste {

// `text` with each such sentence replaced by its quoted titles, one a line
// ("… são “Sol de Outono”, com Tavo; “Maré Alta”, com Lúcia Reis; …"
// gives “Sol de Outono” and “Maré Alta” on lines of their own; so does
// "… são “A”, “B”, “C” e “D”."); the prose around them and the guests
// go. Other lines stand as they are. An empty text, and no copy, when no
// line is such a sentence.
std::string SplitQuotedProse(std::string_view text);

}  // namespace velkaro::paste
