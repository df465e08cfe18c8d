#pragma once

#include <string>
#include <string_view>

// The section after a track list that names who played ("Personnel",
// "Musicians", 「参加ミュージシャン」, then "Name – vocals, guitar" lines): no
// tracks, though its lines read as "Artist – Title" to a list without numbers.
namespace velkaro::paste {

// `text` with each such section, its heading and its lines, made empty
// lines; an empty text, and no copy, when `text` holds none.
std::string WithoutPersonnelSections(std::string_view text);

}  // namespace velkaro::paste
