#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// What a cue sheet says of the disc: its TITLE and PERFORMER before the
// first TRACK, and those of each track, in code page 932.
struct CueTrack {
    std::size_t Number = 0;
    SjisString Title;
    SjisString Performer;
};

struct CueSheet {
    SjisString Title;
    SjisString Performer;
    // By track number, each number once (a later TRACK line of the same
    // number adds to it).
    std::vector<CueTrack> Tracks;
};

// The highest track number a cue sheet can hold; a TRACK line beyond it, and
// the texts under it, are skipped.
inline constexpr std::size_t kCueTrackLimit = 99;

// Reads a cue sheet in code page 932, with any line breaks (CR LF, LF, CR).
// Keywords are matched in any case; a quoted value is what lies between the
// first quote and the last one of its line, so quotes inside a title stay
// and a backslash is a character like any other (in code page 932 it is the
// second byte of many characters). Lines it does not use (REM, FLAGS, FILE,
// INDEX, ...) are skipped; any bytes give a result.
CueSheet ReadCueSheet(std::string_view text);

// A cue sheet as the track list the converter takes.
struct CueTrackList {
    SjisString Title;  // the disc title
    SjisString Artist;  // the disc artist
    // "N<number separator> Title<artist separator>Performer", CR LF after
    // every line; track N on line N, so tracks the sheet skips are empty lines.
    SjisString List;
    // Tracks whose title holds the artist separator: the converter would cut
    // the title there.
    std::vector<std::size_t> SplitTracks;
};

CueTrackList CueSheetToTrackList(const CueSheet& sheet, const SjisString& titleQuotation,
                                 const SjisString& artistQuotation);

// `cue` with one CDTEXTFILE line, naming `name`: an existing CDTEXTFILE line
// before the first FILE or TRACK line is replaced in its place, else the
// line goes just before that FILE or TRACK line (at the end when there is
// none); every other CDTEXTFILE line is left out. A UTF-8 byte-order mark
// stays in front. Every other byte stays as it was, and the new line ends as
// the sheet's first line break does (CR LF when it has none). `name` is in
// the sheet's own encoding and holds no quote and no line break.
std::string WithCdTextFile(std::string_view cue, std::string_view name);

}  // namespace velkaro
