#include "core/converter.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string_view>

#include "core/sjis_view.h"

namespace velkaro {
namespace {

constexpr std::string_view kEnglishMarker = "[EN]";
constexpr std::string_view kJapaneseMarker = "[JP]";

struct Track {
    std::string_view Title;
    std::string_view Artist;
};

// The text from 0-based `offset` on, which lies within it: the end of a
// separator found there.
std::string_view From(std::string_view text, std::size_t offset) {
    return {text.data() + offset, text.size() - offset};
}

// The text after the first occurrence of `separator`, or the whole text when
// it does not occur (or is empty).
std::string_view AfterSeparator(std::string_view text, std::string_view separator) {
    const std::size_t at = FindBytes(separator, text);
    return at == 0 ? text : From(text, at - 1 + SeparatorSkip(separator));
}

Track SplitTrackLine(std::string_view line, const ConversionOptions& options, std::string_view titleQuotation,
                     std::string_view artistQuotation) {
    const std::string_view remainder =
        view::WithoutLeadingIdeographicSpace(view::WithoutOuterSpaces(AfterSeparator(line, titleQuotation)));

    Track track;
    if (options.AllSet) {
        track.Title = remainder;
        track.Artist = options.Artist;
    } else if (const std::size_t at = FindBytes(artistQuotation, remainder); at != 0) {
        track.Title = remainder.substr(0, at - 1);
        track.Artist = From(remainder, at - 1 + SeparatorSkip(artistQuotation));
    } else {
        // Also the case of an empty artist separator: nothing is found.
        track.Title = remainder;
    }
    track.Title = view::WithoutTrailingIdeographicSpace(view::WithoutOuterSpaces(track.Title));
    track.Artist = view::WithoutLeadingIdeographicSpace(view::WithoutOuterSpaces(track.Artist));
    return track;
}

// Room for TrackLabel of any int and a key such as "M=" after it.
using LabelBuffer = char[16];

// Writes TrackLabel(number) into `buffer` without allocating.
std::string_view FormatLabel(int number, LabelBuffer& buffer) {
    char* begin = buffer;
    if (number >= 1 && number <= 9) {
        *begin++ = '0';
    }
    const auto [end, error] = std::to_chars(begin, buffer + sizeof buffer, number);
    (void)error;  // 16 bytes hold every int and the key.
    return {buffer, static_cast<std::size_t>(end - buffer)};
}

// Turns the label of a track from 10 on, which has no leading zero, into that
// of the next track in place: mostly one digit changes. False when the next
// needs one more digit.
bool IncrementLabel(LabelBuffer& label, std::size_t size) {
    for (std::size_t i = size; i > 0; --i) {
        if (label[i - 1] != '9') {
            ++label[i - 1];
            return true;
        }
        label[i - 1] = '0';
    }
    return false;
}

// Calls `visit` with every line of `text` as SplitLines cuts it.
template <class Visit>
void ForEachLine(std::string_view text, Visit&& visit) {
    std::size_t start = 0;
    std::size_t from = 0;
    while (start < text.size()) {
        // Looking for the LF and then at the byte before it takes one call
        // per line, where a search for the pair takes two.
        const void* const found = std::memchr(text.data() + from, '\n', text.size() - from);
        if (!found) {
            visit(text.substr(start));
            return;
        }
        const auto lineFeed = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
        from = lineFeed + 1;
        if (lineFeed == 0 || text[lineFeed - 1] != '\r') {
            continue;  // A lone LF stays inside its line.
        }
        visit(text.substr(start, lineFeed - 1 - start));
        start = from;
    }
}

// A separator as it is searched for: in the English block the list is folded
// before it is searched, so the separators are folded too, or a full-width
// separator would never be found in the folded text.
SjisString SearchedSeparator(const ConversionOptions& options, const SjisString& separator) {
    return options.Language == CdTextLanguage::English ? FoldToHalfWidth(separator) : separator;
}

template <class Sink>
void ConvertHead(const ConversionOptions& options, Sink&& sink) {
    sink(ResultLine{options.Language == CdTextLanguage::English ? kEnglishMarker : kJapaneseMarker, {}, {}, false});
    sink(ResultLine{"00M=", options.Title, 0, true});
    sink(ResultLine{"00A=", options.Artist, 0, false});
}

// Converts the lines of the working text; `number` is the number of the line
// before the first one and ends as that of the last one.
template <class Sink>
void ConvertLines(std::string_view workingText, const ConversionOptions& options, std::string_view titleQuotation,
                  std::string_view artistQuotation, int& number, Sink&& sink) {
    // The label and its key share one buffer: "01" becomes "01M=", then "01A=".
    LabelBuffer prefix;
    std::size_t labelSize = 0;
    int labelNumber = 0;
    ForEachLine(workingText, [&](std::string_view line) {
        ++number;
        if (line.empty()) {
            return;  // An empty line still uses its track number.
        }
        const Track track = SplitTrackLine(line, options, titleQuotation, artistQuotation);
        if (!(labelNumber >= 10 && number == labelNumber + 1 && IncrementLabel(prefix, labelSize))) {
            labelSize = FormatLabel(number, prefix).size();
        }
        labelNumber = number;
        prefix[labelSize] = 'M';
        prefix[labelSize + 1] = '=';
        const std::string_view linePrefix(prefix, labelSize + 2);
        const auto trackNumber = static_cast<std::size_t>(number);
        sink(ResultLine{linePrefix, track.Title, trackNumber, true});
        prefix[labelSize] = 'A';
        sink(ResultLine{linePrefix, track.Artist, trackNumber, false});
    });
}

template <class Sink>
std::optional<SjisString> Convert(const ConversionOptions& options, const SjisString& inputText, Sink&& sink) {
    std::optional<SjisString> foldedInput;
    if (options.Language == CdTextLanguage::English) {
        foldedInput = FoldToHalfWidth(inputText);
    }
    ConvertHead(options, sink);
    int number = 0;
    ConvertLines(foldedInput ? std::string_view(*foldedInput) : std::string_view(inputText), options,
                 SearchedSeparator(options, options.TitleQuotation),
                 SearchedSeparator(options, options.ArtistQuotation), number, sink);
    return foldedInput;
}

}  // namespace

std::vector<SjisString> SplitLines(const SjisString& text) {
    std::vector<SjisString> lines;
    ForEachLine(text, [&lines](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

SjisString TrackLabel(int number) {
    LabelBuffer buffer;
    return SjisString(FormatLabel(number, buffer));
}

ConversionResult ConvertTrackList(const ConversionOptions& options, const SjisString& inputText) {
    ConversionResult result;
    // One allocation for the whole list instead of a growing vector; folding
    // keeps every line feed.
    const auto lineFeeds = static_cast<std::size_t>(std::count(inputText.begin(), inputText.end(), '\n'));
    result.Lines.reserve(3 + 2 * (lineFeeds + 1));
    result.FoldedInput = Convert(options, inputText, [&result](const ResultLine& piece) {
        SjisString& line = result.Lines.emplace_back();
        line.reserve(piece.Prefix.size() + piece.Value.size());
        line.append(piece.Prefix).append(piece.Value);
    });
    return result;
}

std::optional<SjisString> ConvertTrackListInto(const ConversionOptions& options, const SjisString& inputText,
                                               const ResultLineSink& sink) {
    return Convert(options, inputText, sink);
}

TrackListConverter::TrackListConverter(const ConversionOptions& options, ResultLineSink sink)
    : options_(options),
      titleQuotation_(SearchedSeparator(options, options.TitleQuotation)),
      artistQuotation_(SearchedSeparator(options, options.ArtistQuotation)),
      sink_(std::move(sink)) {
    ConvertHead(options_, sink_);
}

void TrackListConverter::Convert(std::string_view lines) {
    // Every piece starts on a line, so folding it alone folds it as the whole
    // list would: no character spans a line break.
    std::string_view workingText = lines;
    if (options_.Language == CdTextLanguage::English) {
        FoldToHalfWidth(lines, folded_);
        workingText = folded_;
    }
    ConvertFolded(workingText);
}

void TrackListConverter::ConvertFolded(std::string_view lines) {
    ConvertLines(lines, options_, titleQuotation_, artistQuotation_, number_, sink_);
}

}  // namespace velkaro
