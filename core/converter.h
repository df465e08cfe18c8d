#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

enum class CdTextLanguage { English, Japanese };

// The separators a conversion uses unless told otherwise: "1. Title / Artist".
inline constexpr std::string_view kDefaultTitleQuotation = ".";
inline constexpr std::string_view kDefaultArtistQuotation = "/";

struct ConversionOptions {
    CdTextLanguage Language = CdTextLanguage::English;
    SjisString Title;
    SjisString Artist;
    bool AllSet = false;
    SjisString TitleQuotation{kDefaultTitleQuotation};
    SjisString ArtistQuotation{kDefaultArtistQuotation};
};

struct ConversionResult {
    std::vector<SjisString> Lines;
    // The folded input, for the English block only.
    std::optional<SjisString> FoldedInput;
};

ConversionResult ConvertTrackList(const ConversionOptions& options, const SjisString& inputText);

// A result line as two pieces, a prefix ("[EN]", "00M=", "01A=") and a
// value, so that a long list can be written into one buffer without a string
// per line. A title or artist line also says its track and kind, so that a
// reader of the lines, such as the pack counter, need not parse them back.
struct ResultLine {
    std::string_view Prefix;
    std::string_view Value;
    // Set on the title and artist lines (the disc's are track 0); not on the
    // block's marker.
    std::optional<std::size_t> Track;
    bool Title = false;
};
using ResultLineSink = std::function<void(const ResultLine& line)>;

// ConvertTrackList handing its lines to `sink` in order; returns the folded
// input for the English block.
std::optional<SjisString> ConvertTrackListInto(const ConversionOptions& options, const SjisString& inputText,
                                               const ResultLineSink& sink);

// ConvertTrackListInto for a list that arrives in pieces, each ending with a
// line break (CR LF) but the last: the same lines as one call with the whole
// list, track numbers running on from piece to piece. No piece is kept, and
// the folded input is not returned.
class TrackListConverter {
public:
    // Hands the language marker and the disc's lines to `sink` at once.
    TrackListConverter(const ConversionOptions& options, ResultLineSink sink);

    void Convert(std::string_view lines);
    // Convert for lines that the caller folded already where the block needs
    // it (FoldToHalfWidth in the English block), maybe while checking them.
    void ConvertFolded(std::string_view lines);
    // Lines taken so far, empty ones included: the number of the last track.
    int LineCount() const { return number_; }

private:
    ConversionOptions options_;
    // As searched for: folded in the English block.
    SjisString titleQuotation_;
    SjisString artistQuotation_;
    ResultLineSink sink_;
    SjisString folded_;
    int number_ = 0;
};

// Cuts at every CR LF; no empty line follows a final CR LF.
std::vector<SjisString> SplitLines(const SjisString& text);

// "01".."09", then the plain decimal number.
SjisString TrackLabel(int number);

}  // namespace velkaro
