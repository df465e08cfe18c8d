#include "forms/track_list_swap.h"

#include <string>

#include <gtest/gtest.h>

#include "core/converter.h"
#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct SwapCase {
    const char* name;
    const char* titleQuotation;
    const char* artistQuotation;
    std::string list;  // code page 932, CR LF
    std::string swapped;
    std::string artistQuotationAfter;
};

class SwapTable : public ::testing::TestWithParam<SwapCase> {};

// Converted, the swapped list gives every track the other's texts; swapped
// again, the list gives the tracks it gave before.
std::vector<SjisString> Converted(const std::string& list, const char* title, const std::string& artist,
                                  CdTextLanguage language) {
    ConversionOptions options;
    options.Language = language;
    options.TitleQuotation = title;
    options.ArtistQuotation = artist;
    return ConvertTrackList(options, list).Lines;
}

TEST_P(SwapTable, TitleAndArtistChangePlacesAndSwappingTwiceGivesTheTracksBack) {
    const SwapCase& row = GetParam();
    const SwappedList swapped = SwapTitlesAndArtists(row.list, row.titleQuotation, row.artistQuotation);
    EXPECT_EQ(swapped.List, row.swapped);
    EXPECT_EQ(swapped.ArtistQuotation, row.artistQuotationAfter);
    const SwappedList back = SwapTitlesAndArtists(swapped.List, row.titleQuotation, swapped.ArtistQuotation);
    for (const CdTextLanguage language : {CdTextLanguage::English, CdTextLanguage::Japanese}) {
        EXPECT_EQ(Converted(back.List, row.titleQuotation, back.ArtistQuotation, language),
                  Converted(row.list, row.titleQuotation, row.artistQuotation, language));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, SwapTable,
    ::testing::Values(
        // "Artist - Title" read the wrong way round by the tidy.
        SwapCase{"WrongGuess", ".", "/", "1. The Lakes / Summer Rain\r\n2. Nova / Night Drive (Live)",
                 "1. Summer Rain / The Lakes\r\n2. Night Drive (Live) / Nova", "/"},
        // Empty lines, a gap in the numbers and a line without an artist stay.
        SwapCase{"GapsAndLinesWithoutArtist", ".", "/", "1. A / B\r\n\r\n3. Intro\r\n5. C / D\r\n",
                 "1. B / A\r\n\r\n3. Intro\r\n5. D / C\r\n", "/"},
        SwapCase{"Japanese", ".", "/",
                 "1. \x8E\x52\x93\x63\x89\xD4\x8E\x71 / \x96\xE9\x96\xBE\x82\xAF\x82\xCC\x82\xA4\x82\xBD",
                 "1. \x96\xE9\x96\xBE\x82\xAF\x82\xCC\x82\xA4\x82\xBD / \x8E\x52\x93\x63\x89\xD4\x8E\x71", "/"},
        SwapCase{"OtherSeparators", ")", "-", "1) Band - Song\r\n2) Guest -Other", "1) Song - Band\r\n2) Other - Guest",
                 "-"},
        // An empty side stays empty on the other side.
        SwapCase{"EmptyArtist", ".", "/", "1. Song /", "1. / Song", "/"},
        // A title that holds the separator becomes an artist harmlessly; an
        // artist that holds it would split as a title, so another one is taken.
        SwapCase{"ArtistHoldingTheSeparator", ".", "/", "1. Song / AC/DC\r\n2. Intro / Nova",
                 "1. AC/DC // Song\r\n2. Nova // Intro", "//"},
        // ソ ends in 0x5C: a byte search would find a backslash separator in it.
        SwapCase{"TrailByteIsNoSeparator", ".", "\\", "1. \x83\x5C\x83\x8D \\ Band", "1. Band \\ \x83\x5C\x83\x8D",
                 "\\"},
        SwapCase{"Empty", ".", "/", "", "", "/"}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
