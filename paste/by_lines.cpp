#include "paste/by_lines.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Lower case only: "Stand By Me" has the word of a title, in title case.
constexpr std::string_view kBy = " by ";
// Signs that split a line another way: such a line is "A - B", not "A by B".
constexpr std::string_view kOtherSigns[] = {" - ", " / ", " \xE2\x80\x93 ", " \xE2\x80\x94 ", "\t"};
// A handful of lines at least: two or three are as likely titles of their own.
constexpr std::size_t kFewestByLines = 3;
// Nearly every line: a track or two without a performer in a mix.
constexpr std::pair<std::size_t, std::size_t> kByShare{4, 5};
// The names differ: one name back on most lines is a songwriter's covers or
// a dedication, "Title by NAME" as the page's own words.
constexpr std::pair<std::size_t, std::size_t> kDifferentNamesShare{1, 2};

// The title and performer of "Title by Artist", or nothing.
std::optional<std::pair<std::string_view, std::string_view>> ByParts(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t by = text.find(kBy);
    if (by == std::string_view::npos || by == 0 || text.find(kBy, by + 1) != std::string_view::npos)
        return std::nullopt;
    for (const std::string_view sign : kOtherSigns) {
        if (text.find(sign) != std::string_view::npos) return std::nullopt;
    }
    const std::string_view title = TrimBlanks(text.substr(0, by));
    const std::string_view artist = TrimBlanks(text.substr(by + kBy.size()));
    if (title.empty() || artist.empty()) return std::nullopt;
    return std::pair{title, artist};
}

bool Candidate(const Parts& parts) {
    return parts.Split && parts.Artist.empty() && !parts.Talk;
}

}  // namespace

void SplitByLines(std::vector<Parts>& all) {
    std::size_t lines = 0;
    std::size_t byLines = 0;
    std::set<std::string_view> names;
    for (const Parts& parts : all) {
        if (!Candidate(parts)) continue;
        ++lines;
        const auto by = ByParts(parts.Title);
        if (!by) continue;
        ++byLines;
        names.insert(by->second);
    }
    if (byLines < kFewestByLines || byLines * kByShare.second < lines * kByShare.first) return;
    if (names.size() * kDifferentNamesShare.second < byLines * kDifferentNamesShare.first || names.size() < 2) return;
    for (Parts& parts : all) {
        if (!Candidate(parts)) continue;
        const auto by = ByParts(parts.Title);
        if (!by) continue;
        parts.Title = by->first;
        parts.Artist = by->second;
        parts.Split = false;
        parts.WasSplit = true;
    }
}

}  // namespace velkaro::paste
