#include "link/open_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkaro {
namespace {

class RecordingPlatform : public LinkPlatform {
public:
    std::vector<std::string> web;
    std::vector<std::string> mail;

    TSettings ReadSettings() override { return DefaultSettings(); }
    void OpenWebLink(const std::string& address) override { web.push_back(address); }
    void OpenMailLink(const std::string& address) override { mail.push_back(address); }
};

TEST(OpenLink, WebAddressesGoToTheBrowserAndTheRestToMail) {
    struct Case {
        std::string caption;
        bool web;
    };
    const Case cases[] = {
        {"http://www.example.com/velkaro/", true},
        {"https://www.example.com/", true},
        {"HTTP://WWW.EXAMPLE.COM/", true},
        {"Https://example.com", true},
        {"http://", true},
        {"velkaro@example.com", false},
        {"mailto:velkaro@example.com", false},
        {"http:/example.com", false},
        {"httpx://example.com", false},
        {" http://example.com", false},
        {"ftp://example.com", false},
        {"http", false},
        {"", false},
        {"\x82\xa0http://example.com", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(IsWebAddress(c.caption), c.web);
        RecordingPlatform platform;
        OpenLink(platform, c.caption);
        EXPECT_EQ(platform.web, c.web ? std::vector{c.caption} : std::vector<std::string>{});
        EXPECT_EQ(platform.mail, c.web ? std::vector<std::string>{} : std::vector{c.caption});
    }
}

}  // namespace
}  // namespace velkaro
