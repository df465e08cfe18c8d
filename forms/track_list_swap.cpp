#include "forms/track_list_swap.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/sjis_view.h"
#include "core/separator_fallbacks.h"

namespace velkaro {

namespace {

template <class Char>
struct SplitLine {
    std::basic_string_view<Char> Line;
    // Set when the line holds the artist separator: the number with its
    // separator, and the two texts without their outer blanks.
    std::optional<std::basic_string_view<Char>> Number;
    std::basic_string_view<Char> Title;
    std::basic_string_view<Char> Artist;
};

// The offset of `needle` in `text`: in code page 932 at a character's start
// only, as the converter finds it.
std::size_t OffsetOf(std::string_view needle, std::string_view text) {
    return view::OffsetOfBytes(needle, text);
}
std::size_t OffsetOf(std::u16string_view needle, std::u16string_view text) {
    return text.find(needle);
}

template <class Char>
std::basic_string_view<Char> WithoutOuterSpaces(std::basic_string_view<Char> text) {
    const auto blank = [](Char c) {
        return static_cast<std::make_unsigned_t<Char>>(c) <= 0x20;
    };
    std::size_t first = 0;
    while (first < text.size() && blank(text[first])) ++first;
    std::size_t last = text.size();
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// As the converter reads a line: the number up to the first title
// separator, then the title up to the first artist separator.
template <class Char>
SplitLine<Char> Split(std::basic_string_view<Char> line, std::basic_string_view<Char> titleQuotation,
                      std::basic_string_view<Char> artistQuotation) {
    constexpr std::size_t npos = std::basic_string_view<Char>::npos;
    SplitLine<Char> split{line, std::nullopt, {}, {}};
    std::basic_string_view<Char> number;
    std::basic_string_view<Char> rest = line;
    if (!titleQuotation.empty()) {
        if (const std::size_t at = OffsetOf(titleQuotation, line); at != npos) {
            number = line.substr(0, at + titleQuotation.size());
            rest = line.substr(number.size());
        }
    }
    if (artistQuotation.empty()) {
        return split;
    }
    const std::size_t at = OffsetOf(artistQuotation, rest);
    if (at == npos) {
        return split;
    }
    split.Number = number;
    split.Title = WithoutOuterSpaces(rest.substr(0, at));
    split.Artist = WithoutOuterSpaces(rest.substr(at + artistQuotation.size()));
    return split;
}

// The lines of `list`, split at `lineBreak`.
template <class Char>
std::vector<SplitLine<Char>> SplitLines(std::basic_string_view<Char> list, std::basic_string_view<Char> lineBreak,
                                        std::basic_string_view<Char> titleQuotation,
                                        std::basic_string_view<Char> artistQuotation) {
    std::vector<SplitLine<Char>> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(lineBreak, start);
        lines.push_back(
            Split(list.substr(start, end == list.npos ? end : end - start), titleQuotation, artistQuotation));
        if (end == list.npos) break;
        start = end + lineBreak.size();
    }
    return lines;
}

// The lines again, each holding the artist separator as "Number Artist
// `separator` Title".
template <class Char>
std::basic_string<Char> Swapped(const std::vector<SplitLine<Char>>& lines, std::basic_string_view<Char> lineBreak,
                                std::basic_string_view<Char> separator) {
    std::basic_string<Char> list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) list += lineBreak;
        const SplitLine<Char>& line = lines[i];
        if (!line.Number) {
            list += line.Line;
            continue;
        }
        list += *line.Number;
        if (!line.Number->empty()) list += Char(' ');
        list += line.Artist;
        if (!line.Artist.empty()) list += Char(' ');
        list += separator;
        if (!line.Title.empty()) list += Char(' ');
        list += line.Title;
    }
    return list;
}

bool Holds(std::string_view text, std::string_view separator) {
    return view::OffsetOfBytes(separator, text) != std::string_view::npos;
}

}  // namespace

SwappedList SwapTitlesAndArtists(std::string_view list, std::string_view titleQuotation,
                                 std::string_view artistQuotation) {
    const std::vector<SplitLine<char>> lines =
        SplitLines<char>(list, std::string_view("\r\n"), titleQuotation, artistQuotation);

    // The old artists become titles: the first separator no text holds.
    const auto usable = [&](std::string_view separator) {
        for (const SplitLine<char>& line : lines) {
            if (line.Number && (Holds(line.Artist, separator) || Holds(line.Title, separator))) return false;
        }
        return true;
    };
    std::string_view separator = artistQuotation;
    bool splits = false;
    for (const SplitLine<char>& line : lines) splits = splits || (line.Number && Holds(line.Artist, artistQuotation));
    if (splits) {
        for (std::string_view fallback : kRareArtistQuotationFallbacks) {
            if (fallback != titleQuotation && usable(fallback)) {
                separator = fallback;
                break;
            }
        }
    }
    return SwappedList{SjisString(Swapped<char>(lines, "\r\n", separator)), SjisString(separator)};
}

std::u16string SwapShownTitlesAndArtists(std::u16string_view list, std::u16string_view lineBreak,
                                         std::u16string_view titleQuotation, std::u16string_view artistQuotation,
                                         std::u16string_view separator) {
    return Swapped<char16_t>(SplitLines(list, lineBreak, titleQuotation, artistQuotation), lineBreak, separator);
}

}  // namespace velkaro
