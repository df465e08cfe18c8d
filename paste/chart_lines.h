#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Rankings and charts: 「1位  Maple(森川遥斗)」, 「2位(↑圏外)「曲名」(歌手)」,
// 「第3位 歌手『曲名』」. A place mark opens each song, the songs stand in the
// page's order (rising or falling), and the talk about them lies between.
namespace velkaro::paste {

// Where the text after a place mark that opens `text` starts ("1位 ",
// 「第3位:」, "2位(↑圏外)", "4位(NEW) "), else npos. A place glued to a word
// ("1位は") opens a sentence, not a song.
std::size_t ChartPlaceEnd(std::string_view text);

struct ChartName {
    std::string_view Title;
    std::string_view Artist;
};

// The performers of a chart's songs where its lines give them without a
// sign between: a bracketed name after each title that differs from line to
// line ("Maple(森川遥斗)"), or a last word met again on other lines ("COLD
// SNAP RINNE"). One entry per title, empty where it names nobody.
std::vector<std::optional<ChartName>> ChartNames(std::span<const std::string_view> titles);

}  // namespace velkaro::paste
