#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// What a disc's lead-in holds: CD-TEXT is a run of 18-byte packs with 12 text
// bytes each, at most 255 of them, three of which give the block's sizes.
inline constexpr std::size_t kCdTextPackLimit = 255;
inline constexpr std::size_t kCdTextBytesPerPack = 12;
inline constexpr std::size_t kCdTextSizePacks = 3;
inline constexpr std::size_t kCdTrackLimit = 99;

// Texts of one kind are packed back to back and fill whole packs.
constexpr std::size_t CdTextPacksFor(std::size_t bytes) {
    return (bytes + kCdTextBytesPerPack - 1) / kCdTextBytesPerPack;
}

// Packs and text bytes of one kind of text (titles or performers): the disc's
// text and every track's, each with its terminating zero (two in the
// Japanese block), run together and padded to whole packs at the end.
struct CdTextKindCount {
    std::size_t Bytes = 0;
    std::size_t Packs = 0;
};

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

// Counts the CD-TEXT block that a result needs, from its lines as they are
// saved ("[JP]", "00M=Best", "01A=Band"), one line at a time so that a list
// of any length is counted in constant memory. Lines arrive in file order;
// the disc's own "00" texts are stored and count like a track's. Lines
// that are no title or performer line are skipped.
class CdTextPackCounter {
public:
    // A result line, tidied here as a save tidies it.
    void AddLine(std::string_view line);
    // A line as the file holds it, tidied already.
    void AddSavedLine(std::string_view line);
    CdTextCapacity Count() const;

private:
    struct Kind {
        std::size_t Bytes = 0;
        std::size_t BytesWithRepetition = 0;
        std::size_t Texts = 0;  // the disc's text and the tracks' up to the last seen
        SjisString Previous;  // the text of track Texts - 1
    };
    void AddText(Kind& kind, std::size_t track, std::string_view text);
    std::size_t Terminator() const { return doubleByte_ ? 2 : 1; }

    bool doubleByte_ = false;
    Kind titles_;
    Kind performers_;
    std::size_t tracks_ = 0;
};

CdTextCapacity CountCdTextPacks(const std::vector<SjisString>& lines);

}  // namespace velkaro
