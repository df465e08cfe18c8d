#pragma once

#include <string_view>

#include "core/sjis.h"

namespace velkaro {

// A list after its titles and artists changed places, with the artist
// separator it must be converted with.
struct SwappedList {
    SjisString List;  // lines separated by CR LF, as given
    SjisString ArtistQuotation;
};

// Swaps title and artist on every line of a list in the form the converter
// reads ("1. Title / Artist" with the given separators; lines separated by
// CR LF): "1. Artist / Title". A line without the artist separator, an empty
// line and the track numbers stay as they are, so gaps are kept. When a new
// title (an old artist) holds the artist separator, which would split it, a
// fallback separator that no text holds takes its place; swapping twice then
// gives the tracks back as they were.
SwappedList SwapTitlesAndArtists(std::string_view list, std::string_view titleQuotation,
                                 std::string_view artistQuotation);

}  // namespace velkaro
