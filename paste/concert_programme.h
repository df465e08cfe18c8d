#pragma once

#include <string>
#include <string_view>

// A concert's programme: each line names a work and its composer
// ("Composer / Title", 「作曲者／曲名」, "- Title / R.Composer", "Title
// (Composer)(1998)", 「曲名(作曲者)(1976年・昭和51年)」), under the concert's
// parts (「第1部」, "Encore"), and the orchestra or band of the whole page
// plays them all. The composer is no performer of the track, the year of
// the work no part of its title, and a part's heading, the line listing
// what a medley holds and 「ほか」 are no works. A programme may also name
// its works alone under the parts' marks (「<一部>」, 「＜第1部＞」,
// 「(アンコール)」), with the page's thanks before, its sentences between
// and a paragraph after, or run a part's works together between slashes.
namespace velkaro::paste {

// `text` with each work's line made its title alone and the page's text
// around the works (its heading, the venue, the tickets) made empty lines;
// an empty text, and no copy, when `text` is no such programme.
std::string ProgrammeTitles(std::string_view text);

}  // namespace velkaro::paste
