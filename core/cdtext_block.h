#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace velkaro {

// The model of one CD-TEXT block that the pack counter (CdTextPackCounter,
// over the text file's bytes) and the pack file builder
// (CdTextPackFileBuilder, over the pack file's widened bytes) share: which
// lines give which text, and how a disc stores the texts of one kind. Each
// owner supplies only how a text becomes the block's bytes.

// What a disc's lead-in holds: CD-TEXT is a run of 18-byte packs with 12 text
// bytes each, at most 255 of them, three of which give the block's sizes.
inline constexpr std::size_t kCdTextPackLimit = 255;
inline constexpr std::size_t kCdTextBytesPerPack = 12;
inline constexpr std::size_t kCdTextSizePacks = 3;
inline constexpr std::size_t kCdTrackLimit = 99;
// The longest text a block may store, its terminator included. libcdio 2.1
// refuses a whole block ("Field too long") when one text and its terminator
// pass 254 bytes: 253 text bytes in the English block, 252 in the Japanese,
// where every character takes two. libburn and cdrskin read any length.
inline constexpr std::size_t kCdTextStoredTextLimit = 254;

// The zero bytes after every text: two in the Japanese block, where every
// character is two bytes.
constexpr std::size_t CdTextTerminatorBytes(bool japanese) {
    return japanese ? 2 : 1;
}

// The longest text of a block, without its terminator.
constexpr std::size_t CdTextLongestText(bool japanese) {
    return kCdTextStoredTextLimit - CdTextTerminatorBytes(japanese);
}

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

// Reads the lines of a result as a save writes them ("[JP]", "00M=Best",
// "01A=Band"): "[JP]" chooses the Japanese block and "[EN]" the English one,
// the last such line deciding; the disc's own "00" texts count like a
// track's; lines that are no title or artist line give nothing.
class CdTextBlockLines {
public:
    // A result line, tidied here as a save tidies it.
    std::optional<CdTextLine> Read(std::string_view line);
    // A line as the text file holds it, tidied already; the text views
    // `line`.
    std::optional<CdTextLine> ReadSaved(std::string_view line);
    // A title or artist line of `track` that the caller has read already.
    void Take(std::size_t track) {
        if (track > lastTrack_) lastTrack_ = track;
    }

    bool Japanese() const { return japanese_; }
    std::size_t Terminator() const { return CdTextTerminatorBytes(japanese_); }
    // The highest track of any text line; 0 when there is none.
    std::size_t LastTrack() const { return lastTrack_; }

private:
    bool japanese_ = false;
    std::size_t lastTrack_ = 0;
};

// The texts of one kind (titles or performers) as a disc stores them, from
// the disc's own text (track 0) to the last track: every text with its
// terminator, an empty text for each track the list skips, and a text equal
// to the previous track's as a TAB with its terminator, as libburn writes
// it. The disc's text and track 1 are always written out, and an empty text
// is shorter than a TAB. Only sizes are kept, so any number of texts is
// counted in constant memory.
class CdTextKindLayout {
public:
    // Counts from `firstTrack` on: the tracks before it are another layout's.
    explicit CdTextKindLayout(std::size_t firstTrack = 0) : next_(firstTrack) {}

    // Track `track`'s text, as the block's bytes without its terminator.
    // Texts come in track order; a track that comes again is counted again.
    // True when the text is stored as a TAB.
    bool Add(std::size_t track, std::string_view bytes) {
        const bool repeated = Place(track, bytes);
        previous_.assign(bytes);
        inPlace_ = false;
        return repeated;
    }
    // The same for bytes made for this call alone, kept without a copy.
    bool Add(std::size_t track, std::string&& bytes) {
        const bool repeated = Place(track, bytes);
        previous_ = std::move(bytes);
        inPlace_ = false;
        return repeated;
    }
    // The same for bytes that stay where they are until Keep() is called:
    // looked at there, not copied, which saves a copy of every text when
    // a long list streams through.
    bool AddInPlace(std::size_t track, std::string_view bytes) {
        const bool repeated = Place(track, bytes);
        previousInPlace_ = bytes;
        inPlace_ = true;
        return repeated;
    }
    // Copies the text last added in place, before its bytes go.
    void Keep() {
        if (!inPlace_) return;
        previous_.assign(previousInPlace_);
        inPlace_ = false;
    }

    // True once a text was added.
    bool Used() const { return texts_ > 0; }

    // The kind's bytes and packs on a disc whose last track is `lastTrack`
    // (its tracks after the last text stored empty), with `terminator` zero
    // bytes after every text; `withRepetition` stores repeated texts as TABs.
    CdTextKindCount Count(std::size_t lastTrack, std::size_t terminator, bool withRepetition) const;

private:
    bool Place(std::size_t track, std::string_view bytes) {
        if (track > next_) {
            texts_ += track - next_;
            previous_.clear();
            inPlace_ = false;
            next_ = track;
        }
        textBytes_ += bytes.size();
        ++texts_;
        const bool repeated = track >= 2 && track == next_ && !bytes.empty() &&
                              bytes == (inPlace_ ? previousInPlace_ : std::string_view(previous_));
        if (repeated) {
            repeatedBytes_ += bytes.size();
            ++repeated_;
        }
        if (track + 1 > next_) next_ = track + 1;
        return repeated;
    }

    std::size_t textBytes_ = 0;  // of every text, as given
    std::size_t repeatedBytes_ = 0;  // of the texts that repeat the previous one
    std::size_t texts_ = 0;  // the texts stored, skipped tracks' empty ones included
    std::size_t repeated_ = 0;
    std::size_t next_;  // the track after the last one added
    // The text of track next_ - 1: previousInPlace_ when it was added in place.
    std::string previous_;
    std::string_view previousInPlace_;
    bool inPlace_ = false;
};

// Appends what the block stores for one text: its bytes, or a TAB for a
// repeated one (one character: two bytes in the Japanese block), then the
// terminator.
void AppendStoredText(std::string& out, std::string_view bytes, bool repeated, std::size_t terminator);

}  // namespace velkaro
