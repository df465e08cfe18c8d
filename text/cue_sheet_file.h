#pragma once

#include <cstddef>
#include <string_view>

#include "core/cue_sheet.h"
#include "core/sjis.h"
#include "text/text_file.h"

namespace velkaro {

// The most of a cue sheet that is read. Sheets are a few kilobytes; a larger
// file is no sheet, and reading it whole could exhaust the memory.
inline constexpr std::size_t kCueSheetByteLimit = 1024 * 1024;

// A cue sheet file as velkaro-convert and the window take it: accepted or
// refused alike, each wording its messages from this.
struct CueSheetFile {
    enum class Outcome {
        Sheet,
        TooLarge,  // more than kCueSheetByteLimit bytes
        NotText,  // a zero byte, at Where
        // Not valid in its encoding (Encoding): with a byte-order mark
        // anywhere, in code page 932 in a text that the list or the disc
        // takes; Where is the first such place.
        NotValid,
        // A TRACK line that names no track from 1 to 99, at Where; its
        // number, as the sheet writes it, is TrackNumber.
        BadTrackNumber,
    };
    Outcome Result = Outcome::Sheet;
    TextFileEncoding Encoding = TextFileEncoding::Utf8;
    TextPosition Where;
    SjisString TrackNumber;
    // The list, the disc texts and the tracks that would split (Sheet only).
    CueTrackList List;
    // Characters code page 932 lacks (Sheet only).
    LackingCount Approximated;
    LackingCount Replaced;
};

// `bytes`: what ReadAtMost(read, kCueSheetByteLimit + 1) gives, so a larger
// file shows. The list takes the separators given, or in place of the
// artist separator one that no title holds (CueSheetToWholeTitleList).
CueSheetFile ReadCueSheetFile(std::string_view bytes, const SjisString& titleQuotation,
                              const SjisString& artistQuotation);

}  // namespace velkaro
