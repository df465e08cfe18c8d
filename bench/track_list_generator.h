#pragma once

#include <cstddef>
#include <string>

namespace velkaro::bench {

// A pasted list of about `bytes` bytes in code page 932: numbered lines that
// mix full-width Latin, katakana, kanji and plain ASCII, as real lists do.
std::string GenerateTrackList(std::size_t bytes);

}  // namespace velkaro::bench
