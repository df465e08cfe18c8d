#include "link/registry_link_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_registry.h"
#include "link/registry_reading.h"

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
    RegistryLinkPlatform platform{registry, launcher};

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
    EXPECT_TRUE(registry.DefaultReads().empty());
}

TEST_F(RegistryLinkPlatformTest, FallsBackToTheRegisteredPageHandler) {
    RegisterBrowser();
    platform.OpenWebLink(Page);
    EXPECT_EQ(launcher.shellOpened, Lines{Page});
    EXPECT_EQ(registry.DefaultReads(), (Lines{".htm", "htmlfile\\shell\\open\\command"}));
    EXPECT_EQ(launcher.executed, Lines{"\"C:\\Program Files\\Browser\\browser.exe\" -nohome " + Page});
}

TEST_F(RegistryLinkPlatformTest, FallbackStopsWhereTheRegistryHasNoAnswer) {
    struct Case {
        const char* name;
        bool pageClass;
        bool command;
    };
    for (const Case c : {Case{"no .htm handler", false, true}, Case{"no command for it", true, false},
                         Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        FakeRegistry localRegistry;
        FakeLauncher localLauncher;
        if (c.pageClass) localRegistry.SetText(Classes, ".htm", "", "htmlfile");
        if (c.command) localRegistry.SetText(Classes, "htmlfile\\shell\\open\\command", "", "browser.exe %1");
        RegistryLinkPlatform local(localRegistry, localLauncher);
        local.OpenWebLink(Page);
        EXPECT_TRUE(localLauncher.executed.empty());
    }
}

TEST_F(RegistryLinkPlatformTest, OverlongCommandIsNeverStarted) {
    registry.SetText(Classes, ".htm", "", "htmlfile");
    registry.SetText(Classes, "htmlfile\\shell\\open\\command", "", "browser.exe " + std::string(300, 'a') + " %1");
    platform.OpenWebLink(Page);
    EXPECT_TRUE(launcher.executed.empty());
}

TEST_F(RegistryLinkPlatformTest, MailGoesToTheMailtoCommandWithTheBareAddress) {
    struct Case {
        std::string command;
        std::string expected;
    };
    const Case cases[] = {
        {"mail.exe \"%1\"", "mail.exe " + Mail},
        {"mail.exe /m %1", "mail.exe /m " + Mail},
        {"mail.exe /mailurl:%1", "mail.exe /mailurl " + Mail},
        {"mail.exe", "mail.exe " + Mail},
        {"\"%1\"", " " + Mail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        FakeRegistry localRegistry;
        FakeLauncher localLauncher;
        localRegistry.SetText(Classes, "mailto\\shell\\open\\command", "", c.command);
        RegistryLinkPlatform local(localRegistry, localLauncher);
        local.OpenMailLink(Mail);
        EXPECT_TRUE(localLauncher.shellOpened.empty());
        EXPECT_EQ(localLauncher.executed, Lines{c.expected});
    }
}

TEST_F(RegistryLinkPlatformTest, NoMailHandlerDoesNothing) {
    platform.OpenMailLink(Mail);
    EXPECT_TRUE(launcher.executed.empty());
    EXPECT_TRUE(launcher.shellOpened.empty());
}

TEST_F(RegistryLinkPlatformTest, SettingsComeFromTheRegistry) {
    registry.SetText(RegistryRoot::CurrentUser, BrowserSettingsPath, "Use Anchor Hover Color", "yes");
    EXPECT_EQ(platform.ReadSettings().UseAnchorHoverColor, "yes");
    EXPECT_EQ(platform.ReadSettings().AnchorColor, "0,0,255");
}

}  // namespace
}  // namespace velkaro
