#pragma once

#include <vector>

#include "paste/page_parts.h"

// A Japanese setlist where a few covers carry their original artist after a
// bare slash, 「15. 曲名/ARTIST」, and the other lines carry none.
namespace velkaro::paste {

// Splits each such line at its slash (title before it, artist after) and
// marks it split; true when `lines` read so, false and untouched otherwise.
bool SplitCoverArtists(std::vector<Parts*>& lines);

}  // namespace velkaro::paste
