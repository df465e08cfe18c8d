// English titles that a Chinese page follows with its own translation: when
// the translations go, and which side of a split line is the title.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "paste/page_parts.h"
#include "paste/title_pairs.h"

#include "tests/support/case_name.h"
#include "tests/support/utf8.h"

namespace velkaro {
namespace {
using test::Utf8;

struct TranslatedCase {
    const char* name;
    // Each line's title and performer as split, "Title|Artist".
    std::vector<std::u8string_view> lines;
    std::vector<std::u8string_view> want;
};

void PrintTo(const TranslatedCase& row, std::ostream* out) {
    *out << row.name;
}

class TranslatedTitles : public ::testing::TestWithParam<TranslatedCase> {};

TEST_P(TranslatedTitles, KeepTheEnglishTitle) {
    const TranslatedCase& row = GetParam();
    std::vector<std::string> texts;
    for (const std::u8string_view line : row.lines) texts.push_back(Utf8(line));
    std::vector<paste::Parts> all;
    for (const std::string& text : texts) {
        const std::size_t bar = text.find('|');
        paste::Parts parts;
        parts.Title = std::string_view(text).substr(0, bar);
        parts.Artist = std::string_view(text).substr(bar + 1);
        all.push_back(parts);
    }
    paste::WithoutTranslatedTitles(all);
    std::vector<std::string> got;
    std::vector<std::string> want;
    for (const paste::Parts& parts : all) got.push_back(std::string(parts.Title) + "|" + std::string(parts.Artist));
    for (const std::u8string_view line : row.want) want.push_back(Utf8(line));
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TranslatedTitles,
    ::testing::Values(
        TranslatedCase{
            "AfterABlank",
            {u8"Silver Morning 银色的早晨|", u8"Paper Birds 纸鸟|", u8"Don’t Let Go 不要放手|", u8"Lanterns|"},
            {u8"Silver Morning|", u8"Paper Birds|", u8"Don’t Let Go|", u8"Lanterns|"}},
        TranslatedCase{"InBrackets",
                       {u8"Winter Lights（冬日灯火）|Nora Hale", u8"Home Again (再次回家)|Nora Hale",
                        u8"Lighthouse（灯塔）|Ben Ashford"},
                       {u8"Winter Lights|Nora Hale", u8"Home Again|Nora Hale", u8"Lighthouse|Ben Ashford"}},
        // Read as "Artist - Title": the translated side is the title.
        TranslatedCase{"OnThePerformersSide",
                       {u8"Lena Park|Silver Morning 银色的早晨", u8"Tom Vale|Running Home 奔跑回家",
                        u8"Lena Park|Paper Birds 纸鸟"},
                       {u8"Silver Morning|Lena Park", u8"Running Home|Tom Vale", u8"Paper Birds|Lena Park"}},
        // The same hanzi after several titles is a singer's name.
        TranslatedCase{"NameMetTwice",
                       {u8"Silver Rain 山田花子|", u8"Blue Sky 佐藤健|", u8"Night Line 山田花子|"},
                       {u8"Silver Rain 山田花子|", u8"Blue Sky 佐藤健|", u8"Night Line 山田花子|"}},
        // Kana make a Japanese title, the song's own.
        TranslatedCase{"Kana",
                       {u8"Silver Morning 銀色の朝|", u8"Paper Birds 紙のとり|", u8"Lanterns 灯りたち|"},
                       {u8"Silver Morning 銀色の朝|", u8"Paper Birds 紙のとり|", u8"Lanterns 灯りたち|"}},
        TranslatedCase{"FewTitlesTranslated",
                       {u8"Silver Morning 银色的早晨|", u8"Paper Birds|", u8"Lanterns|", u8"Home Again|"},
                       {u8"Silver Morning 银色的早晨|", u8"Paper Birds|", u8"Lanterns|", u8"Home Again|"}},
        // Hanzi inside the title, Latin after them: no translation at the end.
        TranslatedCase{"HanziInside",
                       {u8"Tokyo 东京 Nights|", u8"Live in 北京 2019|", u8"The 道 of Rain|"},
                       {u8"Tokyo 东京 Nights|", u8"Live in 北京 2019|", u8"The 道 of Rain|"}}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
