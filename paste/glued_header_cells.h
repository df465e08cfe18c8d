#pragma once

#include <string_view>
#include <vector>

#include "paste/paste_words.h"

// A table copied from a page that sets its cells side by side without a
// blank between them: the header row's words run together ("No
// TitreParolesMusique Durée", 「タイトル原曲アーティスト」), and so do the
// cells of its rows ("Le Mardi sous la pluieJean-Paul Varenne"). The header's
// words tell that the cells ran together, and which column holds what.
namespace velkaro::paste {

// The roles of the columns of a header whose words, or some of them, run
// together; empty for anything else, and for a header with blanks between
// all its words, which ReadPastedLine reads.
std::vector<ColumnRole> RunTogetherHeader(std::string_view text);

// The cells of a row under such a header, cut where one cell's end meets
// the next one's start: a small letter before a capital ("soleilJean"), a
// letter before a year ("Oates1976"), a shop's button at the end.
std::vector<std::string_view> RunTogetherCells(std::string_view text);

}  // namespace velkaro::paste
