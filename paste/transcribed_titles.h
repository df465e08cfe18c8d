#pragma once

#include <string_view>

// A Japanese page of a record from abroad gives each song's Japanese title
// beside its original one: 「ミッドナイト・ミラー・レーン / Midnight Mirror Lane」.
// Such a line names one song twice, not a title and its performer.
namespace velkaro::paste {

// Whether one of the two sides is written in katakana alone, in two words
// or more parted by 「・」 or blanks, and the other in Latin letters with as
// many words: the one transcribes the other.
bool ReadsAsTranscription(std::string_view left, std::string_view right);

}  // namespace velkaro::paste
