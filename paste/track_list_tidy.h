#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The list tidy: a track list copied from a web page or a player, as the
// user pasted it (Unicode), made into the form the converter reads.
namespace velkaro::paste {

// Which side of "A - B" is the title, where a list does not show it.
enum class TrackOrder {
    Guess,  // from the list; without evidence a dash reads "Artist - Title", a slash "Title / Artist"
    ArtistTitle,
    TitleArtist,
};

struct TidiedPaste {
    // UTF-8, one track a line, "1. Title / Artist", lines ended by LF but the
    // last; the paste itself, byte for byte, when it was in that form already.
    std::string List;
    // The separators to read the list with, UTF-8.
    std::string TitleQuotation;
    std::string ArtistQuotation;
    bool Changed = false;
    // Lines of the paste that held text, and those of them that could be
    // tracks but are left out (talk after a numbered list, a later disc),
    // which the user should hear of. Headings, headers, credits and
    // durations are not counted.
    std::size_t TextLines = 0;
    std::size_t LinesLeftOut = 0;
};

// Finds the tracks of `pasted` (UTF-8, any line breaks) and writes them
// numbered 1..n in the page's order, with the performer where the page
// names one. The separators are the window's; where a title holds one
// ("24/7"), another that no text holds takes its place, so that converting
// the list, once encoded in code page 932, with the returned separators, in
// either block, gives every track exactly its title and performer. A list
// already in that form, empty lines included, comes back untouched, so
// tidying twice changes nothing the second time. With `allSet` (every
// track takes the disc artist) the lines carry titles only. Time and memory
// grow linearly with the paste.
TidiedPaste TidyPaste(std::string_view pasted, std::string_view titleQuotation, std::string_view artistQuotation,
                      TrackOrder order = TrackOrder::Guess, bool allSet = false);

// TidyPaste for the window, whose boxes hold UTF-16: the list comes back
// with `lineBreak` between its lines.
struct TidiedPasteText {
    std::u16string List;
    std::u16string TitleQuotation;
    std::u16string ArtistQuotation;
    bool Changed = false;
    std::size_t TextLines = 0;
    std::size_t LinesLeftOut = 0;
};
TidiedPasteText TidyPasteText(std::u16string_view pasted, std::u16string_view titleQuotation,
                              std::u16string_view artistQuotation, std::u16string_view lineBreak, bool allSet = false);

}  // namespace velkaro::paste
