/*
 * Checks how colour texts are parsed and how a link's colour and underline follow from the
 * settings and its current state. The first table feeds ParseColor directly; the second goes
 * through AppearanceFor, where a text that does not parse has to end in a default colour instead
 * of an error. Both tables are plain data, so a new rule or edge case is usually one more row.
 */
#include "link/link_appearance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/case_name.h"

namespace velkaro {
namespace {

struct ColorCase {
    const char* name;
    const char* text;
    // Empty means the text is rejected as a whole; no partly read colour is returned.
    std::optional<RgbColor> expected;
};

class ParseColorOf : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ParseColorOf, ReadsThreeDecimalNumbers) {
    EXPECT_EQ(ParseColor(GetParam().text), GetParam().expected);
}

// Blanks may surround a number but not split it: " 1 , 2 ,3 " gives 1, 2, 3 while "1 2,0,0" fails.
// Leading zeros stay decimal, so "08" is 8 rather than a bad octal number. Twenty nines exceed 64
// bits and have to be rejected, not wrapped into range.
const ColorCase kColorCases[] = {
    {"Blue", "0,0,255", RgbColor{0, 0, 255}},
    {"Red", "255,0,0", RgbColor{255, 0, 0}},
    {"Mixed", "12,34,56", RgbColor{12, 34, 56}},
    {"BlanksAroundNumbers", " 1 , 2 ,3 ", RgbColor{1, 2, 3}},
    {"LeadingZeros", "007,08,9", RgbColor{7, 8, 9}},
    {"Empty", "", std::nullopt},
    {"TwoNumbers", "0,0", std::nullopt},
    {"EmptyLastNumber", "0,0,", std::nullopt},
    {"EmptyFirstNumber", ",0,0", std::nullopt},
    {"FourNumbers", "0,0,0,0", std::nullopt},
    {"Above255", "256,0,0", std::nullopt},
    {"FourDigits", "0,0,1000", std::nullopt},
    {"MinusSign", "-1,0,0", std::nullopt},
    {"PlusSign", "+1,0,0", std::nullopt},
    {"Word", "red,0,0", std::nullopt},
    {"CHexadecimal", "0x10,0,0", std::nullopt},
    {"DollarHexadecimal", "$FF,0,0", std::nullopt},
    {"BlankInsideANumber", "1 2,0,0", std::nullopt},
    {"BeyondAnyInteger", "99999999999999999999,0,0", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseColorOf, ::testing::ValuesIn(kColorCases), test::CaseName());

// The visited colour stays at its default because no case here varies it.
TSettings Settings(std::string anchor, std::string hover, std::string useHover) {
    return TSettings{std::move(anchor), std::move(hover), DefaultAnchorColorVisited, std::move(useHover)};
}

// These double as the expected fallbacks for the anchor and hover colours.
constexpr RgbColor Blue{0, 0, 255};
constexpr RgbColor Red{255, 0, 0};

struct AppearanceCase {
    const char* name;
    TSettings settings;
    bool hover;
    // Whether the link is underlined before the call; it matters only in hover without the "yes"
    // switch.
    bool underlined;
    LinkAppearance expected;
};

class AppearanceIn : public ::testing::TestWithParam<AppearanceCase> {};

TEST_P(AppearanceIn, ColourAndUnderline) {
    const AppearanceCase& c = GetParam();
    EXPECT_EQ(AppearanceFor(c.settings, c.hover, c.underlined), c.expected);
}

const TSettings kDefaults = DefaultSettings();
const TSettings kYes = Settings("0,0,255", "255,0,0", "yes");

// With exactly "yes", the underline follows the pointer: off when away, on in hover. With any
// other text, including "Yes" and "yes ", a link away from the pointer is underlined, and hover
// leaves the underline as it was. Each colour falls back separately: hover text "300,0,0" gives
// 255,0,0 even though the anchor text "1,2,3" is valid.
const AppearanceCase kAppearanceCases[] = {
    {"DefaultsAway", kDefaults, false, false, {Blue, true}},
    {"DefaultsAwayAlreadyUnderlined", kDefaults, false, true, {Blue, true}},
    {"DefaultsHoverKeepsTheUnderline", kDefaults, true, true, {Red, true}},
    {"DefaultsHoverKeepsNoUnderline", kDefaults, true, false, {Red, false}},
    {"YesAwayIsPlain", kYes, false, true, {Blue, false}},
    {"YesHoverUnderlines", kYes, true, false, {Red, true}},
    {"CapitalYesIsNotYes", Settings("0,0,255", "255,0,0", "Yes"), false, true, {Blue, true}},
    {"YesWithABlankIsNotYes", Settings("0,0,255", "255,0,0", "yes "), false, true, {Blue, true}},
    {"EmptySwitchIsNotYes", Settings("0,0,255", "255,0,0", ""), false, false, {Blue, true}},
    {"OwnColours", Settings("1,2,3", "4,5,6", "no"), false, false, {{1, 2, 3}, true}},
    {"OwnHoverColour", Settings("1,2,3", "4,5,6", "no"), true, true, {{4, 5, 6}, true}},
    {"MalformedColourGivesItsDefault", Settings("blue", "4,5,6", "no"), false, false, {Blue, true}},
    {"MalformedHoverColourGivesItsDefault", Settings("1,2,3", "300,0,0", "no"), true, true, {Red, true}},
    {"EmptyColourGivesItsDefault", Settings("", "", "no"), true, true, {Red, true}},
};

INSTANTIATE_TEST_SUITE_P(EveryState, AppearanceIn, ::testing::ValuesIn(kAppearanceCases), test::CaseName());

}  // namespace
}  // namespace velkaro
