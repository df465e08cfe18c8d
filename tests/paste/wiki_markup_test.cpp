#include "paste/wiki_markup.h"

#include <gtest/gtest.h>

#include <string>

namespace velkaro::paste {
namespace {

struct MarkupCase {
    const char* name;
    std::string source;
    std::string shown;
};

void PrintTo(const MarkupCase& row, std::ostream* out) {
    *out << row.name;
}

class WikiSource : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(WikiSource, ReadsAsThePageShowsIt) {
    EXPECT_EQ(WithoutWikiMarkup(GetParam().source), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WikiSource,
    ::testing::Values(MarkupCase{"LinksWithAndWithoutText", "# [[Harbour Lights]]\n# [[Iron Bell (song)|Iron Bell]]\n",
                                 "# Harbour Lights\n# Iron Bell\n"},
                      MarkupCase{"AtwikiRowsAndHeaderCell", "|~ |曲名|作詞|\n|1(A1)|[[夜の港]]|森[[山田|山田]]|\n",
                                 "| |曲名|作詞|\n|1(A1)|夜の港|森山田|\n"},
                      MarkupCase{"BoldItalicAndTemplates", "# '''Lowlands''' {{nowrap|– 4:44}}\n# ''Ember''{{efn}}\n",
                                 "# Lowlands – 4:44\n# Ember\n"},
                      MarkupCase{"TemplateInsideLink", "# [[Lowlands|{{lang|de|Tiefland}}]]\n# [[Ember]]\n",
                                 "# Tiefland\n# Ember\n"},
                      MarkupCase{"ReferencesAndBreaks",
                                 "# Glasshouse<ref>{{cite web|title=x}}</ref>\n# Neon<br />Orchard<ref name=\"a\" />\n",
                                 "# Glasshouse\n# Neon Orchard\n"},
                      // Not closed on its line: the signs stay as the page has them.
                      MarkupCase{"UnclosedPiecesStay", "# [[Open Road\n# {{Half|Way\n# a < b\n",
                                 "# [[Open Road\n# {{Half|Way\n# a < b\n"},
                      // Markup on one line only: a list typed by hand keeps it.
                      MarkupCase{"OneLineOfMarkupStays", "1. [[Brackets]] / Band\n2. Plain / Band\n",
                                 "1. [[Brackets]] / Band\n2. Plain / Band\n"},
                      // Many marks on that one line still make one line of markup.
                      MarkupCase{"ManyMarksOnOneLineStay", "1. [[Old]] {{Tag|x}} ''y'' / Band\n2. Plain / Band\n",
                                 "1. [[Old]] {{Tag|x}} ''y'' / Band\n2. Plain / Band\n"},
                      // The first line and a last one without a line break count as any other.
                      MarkupCase{"MarksOnTheFirstAndLastLines", "# [[Harbour Lights]]\n# Plain\n# ''Ember''",
                                 "# Harbour Lights\n# Plain\n# Ember"}),
    [](const ::testing::TestParamInfo<MarkupCase>& row) { return std::string(row.param.name); });

// A line of openers without closers, deeper than any page nests: read in
// one pass, the text as it was.
TEST(WikiSource, DeepOrUnclosedOpenersCostOnePass) {
    const std::string openers(200000, '[');
    const std::string text = openers + "\n" + openers + "]]\n";
    const std::string shown = WithoutWikiMarkup(text);
    EXPECT_EQ(shown.size(), text.size() - 4);
    EXPECT_EQ(shown.substr(0, openers.size() + 1), openers + "\n");
}

}  // namespace
}  // namespace velkaro::paste
