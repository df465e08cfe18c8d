// Every paste of tests/paste/shapes that the tidy reads right: tidied with
// the window's separators and converted in the Japanese block, it gives the
// tracks its .tracks file names, under their numbers; a list marked as in
// the designed form comes back byte for byte. A second tidy changes nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/converter.h"
#include "paste/track_list_tidy.h"
#include "text/codec.h"

namespace velkaro {
namespace {

std::string ReadShapeFile(const std::string& name) {
    std::ifstream file(std::string(VELKARO_SHAPES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Expected {
    // Result lines "NNM=..." and "NNA=..." in code page 932, by track.
    std::vector<SjisString> Lines;
    bool DesignedForm = false;
};

Expected ReadTracks(const std::string& text) {
    Expected expected;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line == "#designed-form") expected.DesignedForm = true;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        const std::size_t second = line.find('\t', tab + 1);
        const SjisString label = TrackLabel(std::stoi(line.substr(0, tab)));
        const std::string title =
            line.substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1);
        const std::string artist = second == std::string::npos ? "" : line.substr(second + 1);
        expected.Lines.push_back(label + "M=" + EncodeUtf8(title).Text);
        expected.Lines.push_back(label + "A=" + EncodeUtf8(artist).Text);
    }
    return expected;
}

std::vector<SjisString> TrackLines(const paste::TidiedPaste& tidied) {
    ConversionOptions options;
    options.Language = CdTextLanguage::Japanese;
    options.TitleQuotation = EncodeUtf8(tidied.TitleQuotation).Text;
    options.ArtistQuotation = EncodeUtf8(tidied.ArtistQuotation).Text;
    std::vector<SjisString> lines = ConvertTrackList(options, EncodeUtf8(tidied.List).Text).Lines;
    lines.erase(lines.begin(), lines.begin() + 3);  // the block's marker and the disc
    return lines;
}

class Shape : public ::testing::TestWithParam<const char*> {};

TEST_P(Shape, GivesItsTracks) {
    const std::string name = GetParam();
    const std::string paste = ReadShapeFile(name + ".txt");
    const Expected expected = ReadTracks(ReadShapeFile(name + ".tracks"));
    ASSERT_FALSE(paste.empty());
    const paste::TidiedPaste tidied = paste::TidyPaste(paste, ".", "/");
    SCOPED_TRACE("tidied list:\n" + tidied.List);
    if (expected.DesignedForm) {
        EXPECT_EQ(tidied.List, paste);
    }
    EXPECT_EQ(TrackLines(tidied), expected.Lines);
    const paste::TidiedPaste again = paste::TidyPaste(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation);
    EXPECT_FALSE(again.Changed);
}

// Every shape of the folder.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Shape,
    ::testing::Values("artist-colon-title", "bulleted-heading-date-line", "credit-lines-ja", "designed-empty-line",
                      "designed-first-line-empty", "designed-header-words-bangs", "designed-ja-empty-lines",
                      "designed-no-blanks-leading-zeros", "designed-number-gap", "designed-without-numbers",
                      "dj-mix-artist-title-label", "double-slash-separator", "encyclopedia-cells-run-together",
                      "encyclopedia-compilation-artist-column", "encyclopedia-table-de-low-quotes",
                      "encyclopedia-table-fr-guillemets", "encyclopedia-table-pipes-en", "encyclopedia-table-pipes-ja",
                      "encyclopedia-table-tabs-en", "ideographic-space-separator-ja", "link-cells-lyrics-video",
                      "news-writers-in-parentheses", "number-marks-in-titles", "numbers-glued-to-titles",
                      "numbers-glued-without-mark", "one-line-numbered-list", "playlist-extinf", "quotes-cp932-lacks",
                      "radio-blocks-24h-times-ja", "radio-blocks-comments-air-break", "radio-blocks-kanji-times-ja",
                      "radio-lines-glued-am-pm", "radio-lines-time-of-day-after", "radio-playlist-blocks-am-pm",
                      "radio-playlist-blocks-ja", "radio-playlist-runs-of-blanks", "radio-playlist-times-talk",
                      "radio-rows-time-of-day-tabs", "record-database-compilation-artist-cells",
                      "record-database-credit-lines-beside-lengths", "record-database-glued-dash-credits",
                      "record-database-mobile-blocks", "record-database-sides-credit-lines-ja",
                      "record-database-vinyl-glued-dash-credit-notes", "record-database-vinyl-positions",
                      "setlist-decorated-mc-encore-play-video", "setlist-encore-heading-restart-se-ja",
                      "setlist-lines-lead-in", "setlist-one-line-slashes", "setlist-se-mc-encores",
                      "setlist-se-mc-encores-ja", "setlist-speaker-mc-e-marks-ja", "setlist-unnumbered-encore-marks",
                      "setlist-unnumbered-encore-marks-ja", "shop-cd-dvd-listen-prices",
                      "shop-cells-run-together-artist-column", "shop-en-buy-buttons", "shop-en-disc-sample-cart-bluray",
                      "shop-itunes-rows-price-lines", "shop-ja-blocks-price-listen-buy",
                      "shop-ja-bracket-heading-listen", "shop-ja-cells-run-together-compare-buttons",
                      "shop-ja-disc-heading-run-together", "shop-ja-dvd-heading-listen-lines", "shop-ja-m-numbers",
                      "shop-price-and-play-lines", "slash-on-most-lines", "spreadsheet-export-header",
                      "stray-separators", "title-dash-artist-by-version-notes", "title-hyphen-artist-no-space",
                      "trailing-punctuation-unbalanced-quotes", "unnumbered-title-dash-link-words",
                      "video-chapters-encore-heading-bracket-mc", "video-live-chapters",
                      "video-live-chapters-hours-dashes", "video-live-chapters-ja", "video-timestamp-then-number",
                      "video-timestamps-artist-title", "video-timestamps-ja-title-artist", "vocal-credit-ja",
                      "web-player-artist-dot-album", "web-player-block-bang-question", "web-player-block-ja",
                      "web-player-numbered-blocks-play-counts"),
    [](const ::testing::TestParamInfo<const char*>& shape) {
        std::string name = shape.param;
        for (char& c : name) {
            if (c == '-') c = '_';
        }
        return name;
    });

}  // namespace
}  // namespace velkaro
