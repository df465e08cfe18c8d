#pragma once

#include <string_view>

// The heading a show's or a post's page sets above its songs in the shape
// of a track ("Late Night Session — show of 12 March", "Playlist – Saturday
// 31st January"): one side of the dash is a date, which no song's side is.
namespace velkaro::paste {

// Whether `side` names a day: a month's name beside a day's number ("12
// March", "March 12", "31st January", "12. März"). A year alone beside a
// month is no day: "December, 1963" is a title.
bool NamesADay(std::string_view side);

}  // namespace velkaro::paste
