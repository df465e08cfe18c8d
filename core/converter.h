#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

enum class CdTextLanguage { English, Japanese };

struct ConversionOptions {
    CdTextLanguage Language = CdTextLanguage::English;
    SjisString Title;
    SjisString Artist;
    bool AllSet = false;
    SjisString TitleQuotation = ".";
    SjisString ArtistQuotation = "/";
};

struct ConversionResult {
    std::vector<SjisString> Lines;
    // The folded input, for the English block only.
    std::optional<SjisString> FoldedInput;
};

ConversionResult ConvertTrackList(const ConversionOptions& options, const SjisString& inputText);

// Receives each result line as two pieces, a prefix ("[EN]", "00M=", "01A=")
// and a value, so that a long list can be written into one buffer without a
// string per line.
using ResultLineSink = std::function<void(std::string_view prefix, std::string_view value)>;

// ConvertTrackList handing its lines to `sink` in order; returns the folded
// input for the English block.
std::optional<SjisString> ConvertTrackListInto(const ConversionOptions& options, const SjisString& inputText,
                                               const ResultLineSink& sink);

// Cuts at every CR LF; no empty line follows a final CR LF.
std::vector<SjisString> SplitLines(const SjisString& text);

// "01".."09", then the plain decimal number.
SjisString TrackLabel(int number);

}  // namespace velkaro
