#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "paste/page_parts.h"

// The ways a whole paste may be read, as one ordered table. Each reading
// that applies is scored on the whole paste, and the best wins; a tie goes
// to the reading earlier in the table.
namespace velkaro::paste {

struct PageReading {
    std::string_view Name;
    // Whether the paste holds what the reading needs, at a glance.
    bool (*Applies)(const Reading& reading);
    std::vector<Parts> (*Read)(const Reading& reading, std::size_t& talk);
    std::string_view Reason;
};

extern const std::span<const PageReading> kPageReadings;

// The score of a reading, term by term, in points (see page_readings.cpp
// for the weights and their reasons).
struct ReadingScore {
    std::size_t Explained = 0;  // lines that became part of a track
    std::size_t LeftOut = 0;  // lines that could be tracks, left out
    std::size_t Rising = 0;  // track numbers one after the one before
    std::size_t Stray = 0;  // numbers read as a track's that do not follow on
    std::size_t Unmarked = 0;  // tracks without the mark most tracks have
    std::size_t DurationsInPlace = 0;  // tracks whose time stands where most tracks' does
    std::size_t DurationsAmiss = 0;  // tracks without one there, where most have one
    std::size_t HeadedRows = 0;  // tracks from a row's cells under a header that names the columns
    std::size_t BothSides = 0;  // tracks whose performer the reading found beside the title
    long Points() const;
};

ReadingScore ScoreReading(const Reading& reading, const std::vector<Parts>& parts, std::size_t talk);

// Which readings won for a paste: the reading of the lines, and of the
// text ("as pasted", or the reading that parted it anew); for the tests.
struct ReadingChoice {
    std::string_view Reading;
    std::string_view Text;
};
ReadingChoice ChooseReading(std::string_view pasted, std::string_view titleQuotation, std::string_view artistQuotation);

// The tracks of the sanitized paste `clean` as its best reading finds them;
// `left` gets the lines that could be tracks and are left out.
std::vector<FoundTrack> ReadBestReading(std::string_view clean, std::string_view titleQuotation,
                                        std::string_view artistQuotation, TrackOrder order, std::size_t& left);

}  // namespace velkaro::paste
