#pragma once

#include <string_view>

#include "core/sjis.h"

namespace velkaro {

// A pasted list tidied into one track per line, "1. Title / Artist", with the
// separators the window must show for the converter to read it so.
struct TidiedList {
    SjisString List;  // lines separated by CR LF
    SjisString TitleQuotation;
    SjisString ArtistQuotation;
};

// Finds the tracks in a list copied from a web page or a player (code page
// 932, lines separated by CR LF as the input box holds it) and writes them
// in the form ConvertTrackList reads: numbered 1..n in the page's order, the
// title, and the performer where the page names one. Headings, column
// headers, durations, credits and talk around the list are left out.
// The separators are the window's; where a title holds one ("24/7"), another
// that no text holds takes its place, so that converting the list with the
// returned separators, in either block, gives every track exactly its title
// and performer. A list already in that form comes back byte for byte, so
// tidying twice changes nothing the second time.
TidiedList TidyTrackList(std::string_view pasted, std::string_view titleQuotation, std::string_view artistQuotation);

}  // namespace velkaro
