#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "paste/page_parts.h"

// News and blog lists that set each title alone on its line, wholly in
// quotes ("«Calle Norte»", “Title”, 「曲名」), between a lead-in, headings
// ("Bonus track") and a caption: the quotes mark the tracks.
namespace velkaro::paste {

// The quoted title `line` is made of, with the notes in brackets after it
// ("«Title» (Acústico)"), when the line holds nothing else but the page's
// note of a guest after the quotes (“Title”, com X; “Title” feat. X;
// 「曲名」with X), which goes; else nothing.
std::optional<std::string_view> OneQuotedTitle(std::string_view line);

// Where most lines without a number are one quoted title each, those
// lines keep only the title, and the lines around and between them are
// headings and prose: talk.
void KeepQuotedLines(std::vector<Parts>& all);

}  // namespace velkaro::paste
