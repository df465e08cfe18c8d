#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// The title and artist of one track, in code page 932.
struct CdTextTrackTexts {
    SjisString Title;
    SjisString Artist;
};

// What a CD-TEXT file this program saves says, the text file or the pack
// file alike: the block, the disc's texts and every track's, in code page 932.
struct CdTextContent {
    bool Japanese = false;
    SjisString Title;
    SjisString Artist;
    // Track N at index N - 1; nullopt where the file has no text for a track.
    std::vector<std::optional<CdTextTrackTexts>> Tracks;
    // Lines of a text file for tracks beyond kOpenedTrackLimit, left out.
    std::size_t LinesLeftOut = 0;
};

// The highest track an opened file keeps: far beyond the 99 of a disc and
// the lines the list box shows, while a line such as "99999999M=" cannot
// make a list of millions of empty lines.
inline constexpr std::size_t kOpenedTrackLimit = 999;

}  // namespace velkaro
