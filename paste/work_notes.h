#pragma once

#include <string_view>

// A fan's list of songs from series and films notes after each title the
// work it comes from and the part it plays there ("Title [Series: ED]",
// 「曲名 [作品名 : OP2]」): a remark of the page, not of the recording.
namespace velkaro::paste {

// `title` without such a note in brackets at its end; `title` itself when
// it ends in none.
std::string_view WithoutWorkNote(std::string_view title);

}  // namespace velkaro::paste
