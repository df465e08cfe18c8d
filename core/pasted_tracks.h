#pragma once

#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro::paste {

struct FoundTrack {
    SjisString Title;
    SjisString Artist;  // empty where the page names no performer for the track

    bool operator==(const FoundTrack&) const = default;
};

// The tracks of a page pasted as code page 932 text, in the page's order:
// headings, headers, credits, durations and talk left out, one track put
// together from several lines, the performer told from the title. The
// window's separators count: a list already in their form is read as
// the converter reads it.
std::vector<FoundTrack> FindTracks(std::string_view pasted, std::string_view titleQuotation,
                                   std::string_view artistQuotation);

}  // namespace velkaro::paste
