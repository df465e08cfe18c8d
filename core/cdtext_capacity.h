#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/cdtext_block.h"
#include "core/sjis.h"

namespace velkaro {

struct CdTextCapacity {
    CdTextKindCount Titles;
    CdTextKindCount Performers;
    // The same when a writer stores a text equal to the previous track's of
    // the same kind (from track 2 on, and not empty) as a one-character TAB:
    // TAB and zero, or two of each in the Japanese block, as libburn does.
    // For a one-byte text in the Japanese block that is more, not less.
    CdTextKindCount TitlesWithRepetition;
    CdTextKindCount PerformersWithRepetition;
    // Text packs of both kinds plus the size packs; 0 when there is no text.
    std::size_t Packs = 0;
    std::size_t PacksWithRepetition = 0;
    std::size_t TextBytes = 0;
    // The highest track number: a track the list skips still takes its
    // place on the disc, with empty texts.
    std::size_t Tracks = 0;
};

// Counts the CD-TEXT block of the text file: every text as the file's own
// code page 932 bytes, which a writer of that file stores as they are, a
// half-width character taking one byte in the Japanese block too. The pack
// file writes that block full width (CdTextPackFileBuilder counts its own
// bytes), so for a Japanese list with half-width text it needs more packs
// than counted here.
//
// Counts from the result's lines as they are saved ("[JP]", "00M=Best",
// "01A=Band"), one line at a time so that a list of any length is counted
// in constant memory. Lines arrive in file order, each track's once; the
// block itself is the CdTextBlockLines and CdTextKindLayout model.
class CdTextPackCounter {
public:
    // A result line, tidied here as a save tidies it.
    void AddLine(std::string_view line);
    // A line as the file holds it, tidied already.
    void AddSavedLine(std::string_view line);
    // A title or artist line as the file holds it, given as its track, kind
    // and text: the same count without reading the line back. The text is
    // looked at where it is, so it must stay there until KeepTexts(). Inline:
    // velkaro-convert counts every line it writes.
    void AddSavedText(std::size_t track, bool title, std::string_view text) {
        lines_.Take(track);
        (title ? titles_ : performers_).AddInPlace(track, text);
    }
    // Copies what the counter still needs of the texts given so far.
    void KeepTexts();
    CdTextCapacity Count() const;

private:
    void Add(const CdTextLine& line);

    CdTextBlockLines lines_;
    CdTextKindLayout titles_;
    CdTextKindLayout performers_;
};

CdTextCapacity CountCdTextPacks(const std::vector<SjisString>& lines);

}  // namespace velkaro
