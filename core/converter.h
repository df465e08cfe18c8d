#pragma once

#include <optional>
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

// Cuts at every CR LF; no empty line follows a final CR LF.
std::vector<SjisString> SplitLines(const SjisString& text);

// "01".."09", then the plain decimal number.
SjisString TrackLabel(int number);

}  // namespace velkaro
