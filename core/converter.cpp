#include "core/converter.h"

#include <string>

namespace velkaro {
namespace {

constexpr char kEnglishMarker[] = "[EN]";
constexpr char kJapaneseMarker[] = "[JP]";

struct Track {
    SjisString Title;
    SjisString Artist;
};

// The text after the first occurrence of `separator`, or the whole text when
// it does not occur.
SjisString AfterSeparator(const SjisString& text, const SjisString& separator) {
    const std::size_t p = FindBytes(separator, text);
    if (p == 0) {
        return text;
    }
    const std::size_t start = p - 1 + SeparatorSkip(separator);
    return start < text.size() ? text.substr(start) : SjisString();
}

Track SplitTrackLine(const SjisString& line, const ConversionOptions& options,
                     const SjisString& titleQuotation, const SjisString& artistQuotation) {
    const SjisString remainder =
        StripLeadingIdeographicSpace(TrimSpaces(AfterSeparator(line, titleQuotation)));

    Track track;
    if (options.AllSet) {
        track.Title = remainder;
        track.Artist = options.Artist;
    } else if (const std::size_t q = FindBytes(artistQuotation, remainder); q > 0) {
        track.Title = remainder.substr(0, q - 1);
        const std::size_t start = q - 1 + SeparatorSkip(artistQuotation);
        track.Artist = start < remainder.size() ? remainder.substr(start) : SjisString();
    } else {
        // Also the case of an empty artist separator: FindBytes finds nothing.
        track.Title = remainder;
    }
    track.Title = StripTrailingIdeographicSpace(TrimSpaces(track.Title));
    track.Artist = StripLeadingIdeographicSpace(TrimSpaces(track.Artist));
    return track;
}

}  // namespace

std::vector<SjisString> SplitLines(const SjisString& text) {
    std::vector<SjisString> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t breakAt = text.find("\r\n", start);
        if (breakAt == SjisString::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, breakAt - start));
        start = breakAt + 2;
    }
    return lines;
}

SjisString TrackLabel(int number) {
    const std::string digits = std::to_string(number);
    return number >= 1 && number <= 9 ? "0" + digits : digits;
}

ConversionResult ConvertTrackList(const ConversionOptions& options, const SjisString& inputText) {
    ConversionResult result;
    const bool english = options.Language == CdTextLanguage::English;

    // In the English block the list is folded before it is searched, so the
    // separators are folded too: a full-width separator would otherwise never
    // be found in the folded text.
    SjisString titleQuotation = options.TitleQuotation;
    SjisString artistQuotation = options.ArtistQuotation;
    if (english) {
        result.FoldedInput = FoldToHalfWidth(inputText);
        titleQuotation = FoldToHalfWidth(titleQuotation);
        artistQuotation = FoldToHalfWidth(artistQuotation);
    }
    const SjisString& workingText = english ? *result.FoldedInput : inputText;

    const std::vector<SjisString> lines = SplitLines(workingText);
    result.Lines.reserve(3 + 2 * lines.size());
    result.Lines.emplace_back(english ? kEnglishMarker : kJapaneseMarker);
    result.Lines.push_back("00M=" + options.Title);
    result.Lines.push_back("00A=" + options.Artist);

    int number = 0;
    for (const SjisString& line : lines) {
        ++number;
        if (line.empty()) {
            continue;  // An empty line still uses its track number.
        }
        const Track track = SplitTrackLine(line, options, titleQuotation, artistQuotation);
        const SjisString label = TrackLabel(number);
        result.Lines.push_back(label + "M=" + track.Title);
        result.Lines.push_back(label + "A=" + track.Artist);
    }
    return result;
}

}  // namespace velkaro
