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
    // The name stood in brackets ("(名前)"), where a list may also gloss the
    // title ("(Yoake no Uta)"); Marked: with a singer's mark (「(歌:名前)」).
    bool Bracketed = false;
    bool Marked = false;
};

// The quoted title of `text` and the text beside it, when `text` opens with
// a title in 「」 or 『』 and something follows it; else nothing. Where
// `nameFirst`, also a title that ends the text after a name: only charts set
// it so, while 「交響曲第9番『合唱』」 is a title with its own quotes.
std::optional<QuotedTitle> ReadQuotedTitle(std::string_view text, bool nameFirst);

// Whether a name beside a quoted title may be its performer: no credit
// (「作詞:X」), no writers listed with commas ("Writer A, Writer B", as
// English run-together cells put them), no note on where the song is heard
// (「(TVアニメ『X』主題歌)」), no remark longer than a name.
bool MayNamePerformer(std::string_view name);

// Whether the names beside the quoted titles of a list are their
// performers: most of them may be, on at least half of the `lines` that
// name no performer yet.
bool QuotesNamePerformers(std::span<const std::string_view> names, std::size_t lines);

}  // namespace velkaro::paste
