#pragma once

#include <string_view>
#include <vector>

#include "paste/track_list_tidy.h"

#include <string>

namespace velkaro::paste {

struct FoundTrack {
    std::string Title;
    std::string Artist;  // empty where the page names no performer for the track

    bool operator==(const FoundTrack&) const = default;
};

// The tracks of a page pasted as UTF-8 text, in the page's order:
// headings, headers, credits, durations and talk left out, one track put
// together from several lines, the performer told from the title. The
// window's separators count: a list already in their form is read as
// the converter reads it. `leftOut`, when given, gets the number of lines
// that could be tracks and are left out: talk after a numbered list, a
// later disc, a line of signs only.
std::vector<FoundTrack> FindTracks(std::string_view pasted, std::string_view titleQuotation,
                                   std::string_view artistQuotation, TrackOrder order, std::size_t* leftOut = nullptr);

}  // namespace velkaro::paste
