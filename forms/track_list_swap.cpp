#include "forms/track_list_swap.h"

#include <optional>
#include <vector>

#include "core/sjis_view.h"
#include "core/separator_fallbacks.h"

namespace velkaro {

namespace {

struct SplitLine {
    std::string_view Line;
    // Set when the line holds the artist separator: the number with its
    // separator, and the two texts without their outer blanks.
    std::optional<std::string_view> Number;
    std::string_view Title;
    std::string_view Artist;
};

// As the converter reads a line: the number up to the first title
// separator, then the title up to the first artist separator.
SplitLine Split(std::string_view line, std::string_view titleQuotation, std::string_view artistQuotation) {
    SplitLine split{line, std::nullopt, {}, {}};
    std::string_view number;
    std::string_view rest = line;
    if (!titleQuotation.empty()) {
        if (const std::size_t at = view::OffsetOfBytes(titleQuotation, line); at != std::string_view::npos) {
            number = line.substr(0, at + titleQuotation.size());
            rest = line.substr(number.size());
        }
    }
    if (artistQuotation.empty()) {
        return split;
    }
    const std::size_t at = view::OffsetOfBytes(artistQuotation, rest);
    if (at == std::string_view::npos) {
        return split;
    }
    split.Number = number;
    split.Title = view::WithoutOuterSpaces(rest.substr(0, at));
    split.Artist = view::WithoutOuterSpaces(rest.substr(at + artistQuotation.size()));
    return split;
}

bool Holds(std::string_view text, std::string_view separator) {
    return view::OffsetOfBytes(separator, text) != std::string_view::npos;
}

}  // namespace

SwappedList SwapTitlesAndArtists(std::string_view list, std::string_view titleQuotation,
                                 std::string_view artistQuotation) {
    std::vector<SplitLine> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find("\r\n", start);
        lines.push_back(Split(list.substr(start, end == std::string_view::npos ? end : end - start), titleQuotation,
                              artistQuotation));
        if (end == std::string_view::npos) break;
        start = end + 2;
    }

    // The old artists become titles: the first separator no text holds.
    const auto usable = [&](std::string_view separator) {
        for (const SplitLine& line : lines) {
            if (line.Number && (Holds(line.Artist, separator) || Holds(line.Title, separator))) return false;
        }
        return true;
    };
    std::string_view separator = artistQuotation;
    bool splits = false;
    for (const SplitLine& line : lines) splits = splits || (line.Number && Holds(line.Artist, artistQuotation));
    if (splits) {
        for (std::string_view fallback : kRareArtistQuotationFallbacks) {
            if (fallback != titleQuotation && usable(fallback)) {
                separator = fallback;
                break;
            }
        }
    }

    SwappedList swapped{{}, SjisString(separator)};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) swapped.List += "\r\n";
        const SplitLine& line = lines[i];
        if (!line.Number) {
            swapped.List += line.Line;
            continue;
        }
        swapped.List += *line.Number;
        if (!line.Number->empty()) swapped.List += ' ';
        swapped.List += line.Artist;
        if (!line.Artist.empty()) swapped.List += ' ';
        swapped.List += separator;
        if (!line.Title.empty()) swapped.List += ' ';
        swapped.List += line.Title;
    }
    return swapped;
}

}  // namespace velkaro
