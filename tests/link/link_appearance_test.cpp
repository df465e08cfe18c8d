#include "link/link_appearance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velkaro {
namespace {

TEST(ParseColor, ReadsThreeDecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<RgbColor> expected;
    };
    const Case cases[] = {
        {"0,0,255", RgbColor{0, 0, 255}},
        {"255,0,0", RgbColor{255, 0, 0}},
        {"12,34,56", RgbColor{12, 34, 56}},
        {" 1 , 2 ,3 ", RgbColor{1, 2, 3}},
        {"007,08,9", RgbColor{7, 8, 9}},
        {"", std::nullopt},
        {"0,0", std::nullopt},
        {"0,0,", std::nullopt},
        {",0,0", std::nullopt},
        {"0,0,0,0", std::nullopt},
        {"256,0,0", std::nullopt},
        {"0,0,1000", std::nullopt},
        {"-1,0,0", std::nullopt},
        {"+1,0,0", std::nullopt},
        {"red,0,0", std::nullopt},
        {"0x10,0,0", std::nullopt},
        {"$FF,0,0", std::nullopt},
        {"1 2,0,0", std::nullopt},
        {"99999999999999999999,0,0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text: ") + c.text);
        EXPECT_EQ(ParseColor(c.text), c.expected);
    }
}

TSettings Settings(std::string anchor, std::string hover, std::string useHover) {
    return TSettings{std::move(anchor), std::move(hover), DefaultAnchorColorVisited, std::move(useHover)};
}

constexpr RgbColor Blue{0, 0, 255};
constexpr RgbColor Red{255, 0, 0};

TEST(AppearanceFor, ColourAndUnderlineInEveryState) {
    struct Case {
        const char* name;
        TSettings settings;
        bool hover;
        bool underlined;
        LinkAppearance expected;
    };
    const auto defaults = DefaultSettings();
    const auto yes = Settings("0,0,255", "255,0,0", "yes");
    const Case cases[] = {
        {"defaults, away", defaults, false, false, {Blue, true}},
        {"defaults, away, already underlined", defaults, false, true, {Blue, true}},
        {"defaults, hover keeps the underline", defaults, true, true, {Red, true}},
        {"defaults, hover keeps no underline", defaults, true, false, {Red, false}},
        {"yes, away is plain", yes, false, true, {Blue, false}},
        {"yes, hover underlines", yes, true, false, {Red, true}},
        {"Yes is not yes", Settings("0,0,255", "255,0,0", "Yes"), false, true, {Blue, true}},
        {"yes with a blank is not yes", Settings("0,0,255", "255,0,0", "yes "), false, true, {Blue, true}},
        {"empty switch is not yes", Settings("0,0,255", "255,0,0", ""), false, false, {Blue, true}},
        {"own colours", Settings("1,2,3", "4,5,6", "no"), false, false, {{1, 2, 3}, true}},
        {"own hover colour", Settings("1,2,3", "4,5,6", "no"), true, true, {{4, 5, 6}, true}},
        {"malformed colour gives its default", Settings("blue", "4,5,6", "no"), false, false, {Blue, true}},
        {"malformed hover colour gives its default", Settings("1,2,3", "300,0,0", "no"), true, true, {Red, true}},
        {"empty colour gives its default", Settings("", "", "no"), true, true, {Red, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppearanceFor(c.settings, c.hover, c.underlined), c.expected);
    }
}

}  // namespace
}  // namespace velkaro
