#pragma once

#include <optional>
#include <span>
#include <string_view>

// Lines that set the title in Japanese quotes and name the performer beside
// it: 「1.『あさもや』柚木多香子」, 「「夜明けの街」-山田花子」, 「歌手『曲名』」.
namespace velkaro::paste {

struct QuotedTitle {
    std::string_view Title;  // the title with its quotes
    // The text beside the quotes: after them without the dash, slash or
    // brackets between ("(名前)", 「名前」); before them when nothing follows.
    std::string_view Name;
    bool NameFirst = false;  // the name stood before the quotes
};

// The quoted title of `text` and the text beside it, when `text` opens with
// a title in 「」 or 『』 and something follows it; else nothing. Where
// `nameFirst`, also a title that ends the text after a name: only charts set
// it so, while 「交響曲第9番『合唱』」 is a title with its own quotes.
std::optional<QuotedTitle> ReadQuotedTitle(std::string_view text, bool nameFirst);

// Whether what stands beside the quoted titles of a list names their
// performers. `names` holds the names beside the quotes, `lines` counts
// the list's lines without a performer yet. The text after a quote is
// a performer in Japanese lists, while English run-together cells put
// writers there ("Title" Writer A, Writer B); `chart` is a ranking of many
// performers, where any name beside a quote is one.
bool QuotesNamePerformers(std::span<const std::string_view> names, std::size_t lines, bool chart);

}  // namespace velkaro::paste
