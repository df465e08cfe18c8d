#pragma once

#include <string>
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

// The same swap of a list as a box shows it (lines separated by
// `lineBreak`), with the artist separator the swap of its code page 932 text
// chose: the list keeps its own characters where code page 932 has stand-ins.
std::u16string SwapShownTitlesAndArtists(std::u16string_view list, std::u16string_view lineBreak,
                                         std::u16string_view titleQuotation, std::u16string_view artistQuotation,
                                         std::u16string_view separator);

}  // namespace velkaro
