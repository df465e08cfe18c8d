#include "link/registry_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fake_registry.h"
#include "tests/support/case_name.h"

namespace velkaro {
namespace {

using test::FakeRegistry;

constexpr auto User = RegistryRoot::CurrentUser;
constexpr auto Classes = RegistryRoot::ClassesRoot;

TEST(ReadSettings, DefaultsWhenNothingIsSetAndTheKeyIsCreatedEmpty) {
    FakeRegistry registry;
    const auto settings = ReadSettings(registry);
    EXPECT_EQ(settings.AnchorColor, "0,0,255");
    EXPECT_EQ(settings.AnchorColorHover, "255,0,0");
    EXPECT_EQ(settings.AnchorColorVisited, "255,0,255");
    EXPECT_EQ(settings.UseAnchorHoverColor, "no");
    EXPECT_TRUE(registry.Created().count({User, "Software\\Microsoft\\Internet Explorer"}));
    EXPECT_FALSE(registry.HasKey(User, BrowserSettingsPath)) << "the Settings subkey is never created";
}

TEST(ReadSettings, TakesEachValueThatIsText) {
    FakeRegistry registry;
    registry.SetText(User, BrowserSettingsPath, "Anchor Color", "1,2,3");
    registry.SetText(User, BrowserSettingsPath, "Anchor Color Hover", "4,5,6");
    registry.SetText(User, BrowserSettingsPath, "Anchor Color Visited", "7,8,9");
    registry.SetText(User, BrowserSettingsPath, "Use Anchor Hover Color", "yes");
    const auto settings = ReadSettings(registry);
    EXPECT_EQ(settings.AnchorColor, "1,2,3");
    EXPECT_EQ(settings.AnchorColorHover, "4,5,6");
    EXPECT_EQ(settings.AnchorColorVisited, "7,8,9");
    EXPECT_EQ(settings.UseAnchorHoverColor, "yes");
}

struct SettingCase {
    const char* name;
    std::optional<RegistryValue> value;
    std::string expected;
};

class ReadSettingsValue : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ReadSettingsValue, EachValueOnItsOwn) {
    const SettingCase& c = GetParam();
    FakeRegistry registry;
    registry.AddKey(User, BrowserSettingsPath);
    if (c.value) registry.SetValue(User, BrowserSettingsPath, "Anchor Color", *c.value);
    EXPECT_EQ(ReadSettings(registry).AnchorColor, c.expected);
    EXPECT_EQ(ReadSettings(registry).AnchorColorHover, "255,0,0");
}

const SettingCase kSettingCases[] = {
    {"Missing", std::nullopt, "0,0,255"},
    {"Text", RegistryValue{true, std::string("10,20,30\0", 9)}, "10,20,30"},
    {"TextWithoutItsZero", RegistryValue{true, "10,20,30"}, "10,20,30"},
    {"EmptyTextStaysEmpty", RegistryValue{true, std::string("\0", 1)}, ""},
    {"MalformedTextIsTakenAsItIs", RegistryValue{true, "blue"}, "blue"},
    {"NotTextCountsAsMissing", RegistryValue{false, std::string("\x01\0\0\0", 4)}, "0,0,255"},
};

INSTANTIATE_TEST_SUITE_P(Values, ReadSettingsValue, ::testing::ValuesIn(kSettingCases), test::CaseName());

struct DefaultValueCase {
    const char* name;
    std::optional<RegistryValue> value;
    std::optional<std::string> expected;
};

class ReadDefaultValueOf : public ::testing::TestWithParam<DefaultValueCase> {};

TEST_P(ReadDefaultValueOf, Outcome) {
    const DefaultValueCase& c = GetParam();
    FakeRegistry registry;
    if (c.value) registry.SetValue(Classes, ".htm", "", *c.value);
    EXPECT_EQ(ReadDefaultValue(registry, Classes, ".htm"), c.expected);
}

const std::string kLongest(259, 'x');

const DefaultValueCase kDefaultValueCases[] = {
    {"NoSuchKey", std::nullopt, std::nullopt},
    {"Text", RegistryValue{true, std::string("htmlfile\0", 9)}, "htmlfile"},
    {"UpToTheFirstZero", RegistryValue{true, std::string("abc\0def\0", 8)}, "abc"},
    {"Bytes259FitTheBuffer", RegistryValue{true, kLongest + '\0'}, kLongest},
    {"Bytes260DoNot", RegistryValue{true, kLongest + "y" + '\0'}, std::nullopt},
    {"Bytes260WithoutAZeroDoNot", RegistryValue{true, kLongest + "y"}, std::nullopt},
    {"ALongValueCutShortByAZeroFits", RegistryValue{true, "ab" + std::string(1, '\0') + kLongest}, "ab"},
    {"NotText", RegistryValue{false, "htmlfile"}, std::nullopt},
    {"Empty", RegistryValue{true, std::string("\0", 1)}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Values, ReadDefaultValueOf, ::testing::ValuesIn(kDefaultValueCases), test::CaseName());

TEST(ReadDefaultValue, KeyWithoutDefaultValueFails) {
    FakeRegistry registry;
    registry.SetText(Classes, ".htm", "Content Type", "text/html");
    EXPECT_EQ(ReadDefaultValue(registry, Classes, ".htm"), std::nullopt);
}

}  // namespace
}  // namespace velkaro
