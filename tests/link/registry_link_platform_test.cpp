/*
 * Drives the registry-based link platform with an in-memory registry and a recording launcher. A
 * web page goes to the shell first; if that fails, the command registered for .htm pages is looked
 * up and started with the address put in. A mail address skips the shell and goes straight to the
 * mailto command. Where the registry gives no usable command, nothing is started.
 */
#include "link/registry_link_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_registry.h"
#include "link/registry_reading.h"
#include "tests/support/case_name.h"

namespace velkaro {
namespace {

using test::FakeLauncher;
using test::FakeRegistry;

constexpr auto Classes = RegistryRoot::ClassesRoot;
const std::string Page = "http://www.example.com/velkaro/";
const std::string Mail = "velkaro@example.com";
using Lines = std::vector<std::string>;

class RegistryLinkPlatformTest : public ::testing::Test {
protected:
    FakeRegistry registry;
    FakeLauncher launcher;
    // Built from the two fakes, so it has to be declared after them; members are initialised in
    // declaration order.
    RegistryLinkPlatform platform{registry, launcher};

    // The lookup takes two steps: the default value of .htm names a class, here htmlfile, and that
    // class holds the open command.
    void RegisterBrowser() {
        registry.SetText(Classes, ".htm", "", "htmlfile");
        registry.SetText(Classes, "htmlfile\\shell\\open\\command", "",
                         "\"C:\\Program Files\\Browser\\browser.exe\" -nohome \"%1\"");
    }
};

TEST_F(RegistryLinkPlatformTest, ShellOpensThePageAndNothingMoreHappens) {
    RegisterBrowser();
    launcher.shellSucceeds = true;
    platform.OpenWebLink(Page);
    EXPECT_EQ(launcher.shellOpened, Lines{Page});
    EXPECT_TRUE(launcher.executed.empty());
    // A successful shell call must end the work before the registry is consulted.
    EXPECT_TRUE(registry.DefaultReads().empty());
}

TEST_F(RegistryLinkPlatformTest, FallsBackToTheRegisteredPageHandler) {
    RegisterBrowser();
    platform.OpenWebLink(Page);
    EXPECT_EQ(launcher.shellOpened, Lines{Page});
    // The order matters, since the second path is made from the answer to the first read.
    EXPECT_EQ(registry.DefaultReads(), (Lines{".htm", "htmlfile\\shell\\open\\command"}));
    EXPECT_EQ(launcher.executed, Lines{"\"C:\\Program Files\\Browser\\browser.exe\" -nohome " + Page});
}

struct MissingAnswerCase {
    const char* name;
    bool pageClass;
    bool command;
};

// In NoHtmHandler the command exists, but without the class name nothing leads to it.
class FallbackWithout : public RegistryLinkPlatformTest, public ::testing::WithParamInterface<MissingAnswerCase> {};

TEST_P(FallbackWithout, StopsWhereTheRegistryHasNoAnswer) {
    if (GetParam().pageClass) registry.SetText(Classes, ".htm", "", "htmlfile");
    if (GetParam().command) registry.SetText(Classes, "htmlfile\\shell\\open\\command", "", "browser.exe %1");
    platform.OpenWebLink(Page);
    EXPECT_TRUE(launcher.executed.empty());
}

INSTANTIATE_TEST_SUITE_P(Registry, FallbackWithout,
                         ::testing::Values(MissingAnswerCase{"NoHtmHandler", false, true},
                                           MissingAnswerCase{"NoCommandForIt", true, false},
                                           MissingAnswerCase{"Neither", false, false}),
                         test::CaseName());

TEST_F(RegistryLinkPlatformTest, OverlongCommandIsNeverStarted) {
    registry.SetText(Classes, ".htm", "", "htmlfile");
    // The command is 12 + 300 + 3 = 315 characters long before the address goes in. It has to be
    // dropped, not cut short and started.
    registry.SetText(Classes, "htmlfile\\shell\\open\\command", "", "browser.exe " + std::string(300, 'a') + " %1");
    platform.OpenWebLink(Page);
    EXPECT_TRUE(launcher.executed.empty());
}

struct MailCommandCase {
    const char* name;
    std::string command;
    std::string expected;
};

class MailCommand : public RegistryLinkPlatformTest, public ::testing::WithParamInterface<MailCommandCase> {};

TEST_P(MailCommand, GetsTheBareAddress) {
    registry.SetText(Classes, "mailto\\shell\\open\\command", "", GetParam().command);
    platform.OpenMailLink(Mail);
    EXPECT_TRUE(launcher.shellOpened.empty());
    EXPECT_EQ(launcher.executed, Lines{GetParam().expected});
}

// The placeholder goes, with its quotes and the one character before it, and a blank and the
// address take their place. So "/mailurl:%1" loses its colon, and a placeholder with nothing
// before it leaves a leading blank. Without a placeholder the address is appended.
const MailCommandCase kMailCommandCases[] = {
    {"QuotedPlaceholder", "mail.exe \"%1\"", "mail.exe " + Mail},
    {"BarePlaceholder", "mail.exe /m %1", "mail.exe /m " + Mail},
    {"PlaceholderAfterAColon", "mail.exe /mailurl:%1", "mail.exe /mailurl " + Mail},
    {"NoPlaceholder", "mail.exe", "mail.exe " + Mail},
    {"PlaceholderAlone", "\"%1\"", " " + Mail},
};

INSTANTIATE_TEST_SUITE_P(Registry, MailCommand, ::testing::ValuesIn(kMailCommandCases), test::CaseName());

TEST_F(RegistryLinkPlatformTest, NoMailHandlerDoesNothing) {
    platform.OpenMailLink(Mail);
    EXPECT_TRUE(launcher.executed.empty());
    EXPECT_TRUE(launcher.shellOpened.empty());
}

TEST_F(RegistryLinkPlatformTest, SettingsComeFromTheRegistry) {
    registry.SetText(RegistryRoot::CurrentUser, BrowserSettingsPath, "Use Anchor Hover Color", "yes");
    EXPECT_EQ(platform.ReadSettings().UseAnchorHoverColor, "yes");
    // Only one value is stored, so the others have to come from the defaults individually.
    EXPECT_EQ(platform.ReadSettings().AnchorColor, "0,0,255");
}

}  // namespace
}  // namespace velkaro
