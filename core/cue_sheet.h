#pragma once

#include <cstddef>
#include <optional>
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

// Where a text lies in the sheet: the offset of its first byte and its length.
struct CueTextSpan {
    std::size_t Offset = 0;
    std::size_t Size = 0;
};

struct CueSheet {
    SjisString Title;
    SjisString Performer;
    // By track number, each number once (a later TRACK line of the same
    // number adds to it).
    std::vector<CueTrack> Tracks;
    // Where the sheet holds the texts above, in the order of the sheet, so
    // that a reader can check their bytes where they were found.
    std::vector<CueTextSpan> TextSpans;
    // The number of the first TRACK line that names no track from 1 to
    // kCueTrackLimit ("00", "100", "AUDIO"; empty when there is none).
    std::optional<CueTextSpan> BadTrackNumber;
};

// The highest track number a cue sheet can hold; a TRACK line beyond it, and
// the texts under it, are skipped (and BadTrackNumber says where it is).
inline constexpr std::size_t kCueTrackLimit = 99;

// Reads a cue sheet in code page 932, with any line breaks (CR LF, LF, CR).
// Keywords are matched in any case; a quoted value is what lies between the
// first quote and the last one of its line, so quotes inside a title stay
// and a backslash is a character like any other (in code page 932 it is the
// second byte of many characters). Lines it does not use (REM, FLAGS, FILE,
// INDEX, ...) are skipped; any bytes give a result.
CueSheet ReadCueSheet(std::string_view text);

// True when a FILE line comes before the first TRACK line. Every track of a
// cue sheet lies in the audio file that a FILE line names, while a track
// list whose lines begin with "Track" has none.
bool HasFileBeforeTracks(std::string_view text);

// A cue sheet as the track list the converter takes.
struct CueTrackList {
    // The disc title and artist, cut at a character to what the window's
    // boxes and the tool's options hold (kDiscTextByteLimit).
    SjisString Title;
    SjisString Artist;
    // True when the sheet's text was longer and has been cut.
    bool TitleCut = false;
    bool ArtistCut = false;
    // "N<number separator> Title<artist separator>Performer", CR LF after
    // every line; track N on line N, so tracks the sheet skips are empty lines.
    SjisString List;
    // The artist separator the list is written with.
    SjisString ArtistQuotation;
    // Tracks whose title holds the artist separator: the converter would cut
    // the title there.
    std::vector<std::size_t> SplitTracks;
};

CueTrackList CueSheetToTrackList(const CueSheet& sheet, const SjisString& titleQuotation,
                                 const SjisString& artistQuotation);

// The list with `artistQuotation`, or, when a title holds it, with the first
// of kRareArtistQuotationFallbacks that no title holds (and that is not
// `titleQuotation`), so that every title reaches the conversion as the sheet
// gives it. When every one of them is held, the list keeps `artistQuotation`
// and says which tracks split.
CueTrackList CueSheetToWholeTitleList(const CueSheet& sheet, const SjisString& titleQuotation,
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
