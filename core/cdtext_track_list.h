#pragma once

#include "core/cdtext_content.h"
#include "core/sjis.h"

namespace velkaro {

// An opened CD-TEXT file as what the window and velkaro-convert take.
struct CdTextTrackList {
    bool Japanese = false;
    // The disc title and artist, cut at a character to what the window's
    // boxes and the tool's options hold (kDiscTextByteLimit).
    SjisString Title;
    SjisString Artist;
    bool TitleCut = false;
    bool ArtistCut = false;
    // "N. Title / Artist" with the separators below, CR LF after every line;
    // track N on line N, so the file's gaps are empty lines.
    SjisString List;
    SjisString TitleQuotation;
    SjisString ArtistQuotation;
    // False only when no separators could be found that no text holds.
    bool ReadsBack = true;
};

// Writes the tracks as a list with separators that none of their texts hold,
// the usual ones where they serve: converting the list in the file's block,
// with these separators and the disc texts, gives the file's lines again.
CdTextTrackList CdTextToTrackList(const CdTextContent& content);

}  // namespace velkaro
