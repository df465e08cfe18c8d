#include "link/registry_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "fake_registry.h"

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

TEST(ReadSettings, EachValueOnItsOwn) {
    struct Case {
        const char* name;
        std::optional<RegistryValue> value;
        std::string expected;
    };
    const Case cases[] = {
        {"missing", std::nullopt, "0,0,255"},
        {"text", RegistryValue{true, std::string("10,20,30\0", 9)}, "10,20,30"},
        {"text without its zero", RegistryValue{true, "10,20,30"}, "10,20,30"},
        {"empty text stays empty", RegistryValue{true, std::string("\0", 1)}, ""},
        {"malformed text is taken as it is", RegistryValue{true, "blue"}, "blue"},
        {"not text counts as missing", RegistryValue{false, std::string("\x01\0\0\0", 4)}, "0,0,255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        registry.AddKey(User, BrowserSettingsPath);
        if (c.value) registry.SetValue(User, BrowserSettingsPath, "Anchor Color", *c.value);
        EXPECT_EQ(ReadSettings(registry).AnchorColor, c.expected);
        EXPECT_EQ(ReadSettings(registry).AnchorColorHover, "255,0,0");
    }
}

TEST(ReadDefaultValue, Outcomes) {
    struct Case {
        const char* name;
        std::optional<RegistryValue> value;
        std::optional<std::string> expected;
    };
    const std::string longest(259, 'x');
    const Case cases[] = {
        {"no such key", std::nullopt, std::nullopt},
        {"text", RegistryValue{true, std::string("htmlfile\0", 9)}, "htmlfile"},
        {"up to the first zero", RegistryValue{true, std::string("abc\0def\0", 8)}, "abc"},
        {"259 bytes fit the buffer", RegistryValue{true, longest + '\0'}, longest},
        {"260 bytes do not", RegistryValue{true, longest + "y" + '\0'}, std::nullopt},
        {"260 bytes without a zero do not", RegistryValue{true, longest + "y"}, std::nullopt},
        {"a long value cut short by a zero fits", RegistryValue{true, "ab" + std::string(1, '\0') + longest}, "ab"},
        {"not text", RegistryValue{false, "htmlfile"}, std::nullopt},
        {"empty", RegistryValue{true, std::string("\0", 1)}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegistry registry;
        if (c.value) registry.SetValue(Classes, ".htm", "", *c.value);
        EXPECT_EQ(ReadDefaultValue(registry, Classes, ".htm"), c.expected);
    }
}

TEST(ReadDefaultValue, KeyWithoutDefaultValueFails) {
    FakeRegistry registry;
    registry.SetText(Classes, ".htm", "Content Type", "text/html");
    EXPECT_EQ(ReadDefaultValue(registry, Classes, ".htm"), std::nullopt);
}

}  // namespace
}  // namespace velkaro
