#pragma once

#include <span>
#include <string_view>
#include <utility>
#include <vector>

// "日本語題 / English title": a Japanese page gives each song its Japanese
// title and its original one, which look like "Title / Artist".
namespace velkaro::paste {

// Whether the two sides of a list's lines, split at a slash or dash, are one song's
// Japanese and original titles: enough lines, every left side Japanese and
// every right side Latin, no right side met twice (a performer of several
// tracks would be), and most right sides reading as a title, not a name.
bool AreTitlePairs(std::span<const std::pair<std::string_view, std::string_view>> sides);

struct Parts;

// "Silver Morning 银色的早晨": a Chinese blog follows each English title with
// its own translation, in hanzi alone. Where nearly every title of the page
// does, the translations go and the English titles stay.
void WithoutTranslatedTitles(std::vector<Parts>& all);

}  // namespace velkaro::paste
