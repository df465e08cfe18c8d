#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/cdtext_block_text.h"
#include "core/cdtext_block.h"
#include "core/sjis.h"

namespace velkaro {

// A CD-TEXT pack file: the packs of one block, 18 bytes each, no header, as
// cdrecord and cdrskin take with textfile= and cue sheets name in CDTEXTFILE.
inline constexpr std::size_t kCdTextPackBytes = 18;

// Where a text of the block is: its track (0 the disc) and kind.
struct CdTextPlace {
    std::size_t Track = 0;
    bool Title = true;
};

struct CdTextPackFile {
    // The packs; empty when the block does not fit on a disc.
    std::string Bytes;
    // What the block needs, also when that is more than a disc holds.
    std::size_t Packs = 0;
    std::size_t Tracks = 0;
    bool Japanese = false;
    CdTextBlockTally Tally;
    // Where the first text is that re-encoding changed in each way, when
    // one was.
    std::optional<CdTextPlace> FirstWidened;
    std::optional<CdTextPlace> FirstApproximated;
    std::optional<CdTextPlace> FirstReplaced;
    // The texts cut to the longest one every reader takes
    // (kCdTextStoredTextLimit), in the order of the block: titles, then
    // performers, each from the disc's own text on.
    std::vector<CdTextPlace> Cut;

    bool Fits() const { return Packs <= kCdTextPackLimit && Tracks <= kCdTrackLimit; }
};

// The block does not fit on a disc; nothing was written.
class CdTextTooLarge : public std::runtime_error {
public:
    CdTextTooLarge(std::size_t packs, std::size_t tracks);
    std::size_t Packs() const { return packs_; }
    std::size_t Tracks() const { return tracks_; }

private:
    std::size_t packs_;
    std::size_t tracks_;
};

// Builds the pack file from the result lines as a save writes them ("[JP]",
// "00M=Best", "01A=Band"), one line at a time, in bounded memory: texts are
// kept for tracks 0..99 only, beyond that the block is refused anyway and
// only counted. "[JP]" gives the Japanese block (MS-JIS, language Japanese),
// anything else the English one (ISO-8859-1, language English).
//
// Its packs and the count of them are the pack file's own bytes: every text
// re-encoded for its block (ToJapaneseBlockText writes the Japanese block
// full width, so a half-width character takes two bytes there, where the
// text file and CdTextPackCounter count one). The block itself is the
// CdTextBlockLines and CdTextKindLayout model the counter shares: the disc
// runs from track 1 to the highest track of the list, tracks it skips get
// empty texts, and a text equal to the previous track's is stored as a TAB,
// as libburn does. A later line for a track replaces an earlier one of the
// same kind, and lines without any title or artist give a block of empty
// titles.
class CdTextPackFileBuilder {
public:
    // A result line, tidied here as a save tidies it.
    void AddLine(std::string_view line);
    // A line as the text file holds it, tidied already.
    void AddSavedLine(std::string_view line);
    CdTextPackFile Build() const;

private:
    struct Kind {
        bool Used = false;
        std::vector<std::optional<SjisString>> Texts;  // by track, up to 99
        // The texts of tracks above 99, counted as they come.
        CdTextKindLayout Beyond{kCdTrackLimit + 1};
    };
    void Add(const std::optional<CdTextLine>& line);

    CdTextBlockLines lines_;
    Kind titles_;
    Kind performers_;
};

CdTextPackFile MakeCdTextPackFile(const std::vector<SjisString>& lines);

// Writes the packs through a temporary file renamed over the target, as
// WriteTextFile does. Throws CdTextTooLarge, leaving any existing file as it
// was, when the block does not fit, and SaveError when writing fails.
void WriteCdTextPackFile(const std::filesystem::path& path, const CdTextPackFile& file);

// The message for a block too large for a disc, in code page 932.
SjisString CdTextTooLargeText(std::size_t packs, std::size_t tracks);

}  // namespace velkaro
