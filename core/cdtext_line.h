#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace velkaro {

// A text line of the CD-TEXT file: "NNM=" (title) or "NNA=" (artist) with
// any number of digits, then the text.
struct CdTextLine {
    std::size_t Track = 0;
    bool Title = true;
    std::string_view Text;
};

// The line's track, kind and text; nullopt for any other line. A track
// number too long for std::size_t stays huge rather than wrapping round.
std::optional<CdTextLine> ParseCdTextLine(std::string_view line);

}  // namespace velkaro
