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

// The song's text of a chart line that opens with a place ("1位 ",
// 「第3位:」, "2位(↑圏外)", "4位(NEW) ", also after a move note: "NEW 1位、",
// "(3)↑ 5位、"), without the chart's own notes after it (「(2週目)」,
// 「…1.5万枚」); else nothing. A place glued to a word ("1位は") opens a
// sentence, not a song.
std::optional<std::string_view> ChartSong(std::string_view text);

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
