// Every paste of tests/paste/shapes that the tidy reads right: tidied with
// the window's separators and converted in the Japanese block, it gives the
// tracks its .tracks file names, under their numbers; a list marked as in
// the designed form comes back byte for byte. A second tidy changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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

class Shape : public ::testing::TestWithParam<std::string> {};

TEST_P(Shape, GivesItsTracks) {
    const std::string name = GetParam();
    const std::string paste = ReadShapeFile(name + ".txt");
    const std::string tracks = ReadShapeFile(name + ".tracks");
    ASSERT_FALSE(paste.empty());
    ASSERT_FALSE(tracks.empty()) << name << ".tracks is missing";
    const Expected expected = ReadTracks(tracks);
    const paste::TidiedPaste tidied = paste::TidyPaste(paste, ".", "/");
    SCOPED_TRACE("tidied list:\n" + tidied.List);
    if (expected.DesignedForm) {
        EXPECT_EQ(tidied.List, paste);
    }
    EXPECT_EQ(TrackLines(tidied), expected.Lines);
    // The notice never tells of more lines left out than the tidy read.
    EXPECT_LE(tidied.LinesLeftOut, tidied.TextLines);
    const paste::TidiedPaste again = paste::TidyPaste(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation);
    EXPECT_FALSE(again.Changed);
}

// Every shape of the folder, by its name: a new paste needs no line here.
std::vector<std::string> ShapeNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(VELKARO_SHAPES_DIR)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Shapes, Shape, ::testing::ValuesIn(ShapeNames()),
                         [](const ::testing::TestParamInfo<std::string>& shape) {
                             std::string name = shape.param;
                             for (char& c : name) {
                                 if (c == '-') c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace velkaro
