/*
 * Checks the decision between browser and mail program for a link's caption. Each caption is
 * tested twice, once through IsWebAddress and once through OpenLink with a recording platform, so
 * the predicate and the actual routing cannot drift apart. Nothing is opened.
 */
#include "link/open_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/case_name.h"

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

struct CaptionCase {
    const char* name;
    std::string caption;
    bool web;
};

class OpenLinkTo : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(OpenLinkTo, WebAddressesGoToTheBrowserAndTheRestToMail) {
    const CaptionCase& c = GetParam();
    EXPECT_EQ(IsWebAddress(c.caption), c.web);
    RecordingPlatform platform;
    OpenLink(platform, c.caption);
    // Comparing both whole lists proves that there was exactly one call, with the caption
    // unchanged, and none to the other side.
    EXPECT_EQ(platform.web, c.web ? std::vector{c.caption} : std::vector<std::string>{});
    EXPECT_EQ(platform.mail, c.web ? std::vector<std::string>{} : std::vector{c.caption});
}

const CaptionCase kCaptionCases[] = {
    {"Http", "http://www.example.com/velkaro/", true},
    {"Https", "https://www.example.com/", true},
    {"CapitalHttp", "HTTP://WWW.EXAMPLE.COM/", true},
    {"MixedCaseHttps", "Https://example.com", true},
    {"SchemeAlone", "http://", true},
    {"MailAddress", "velkaro@example.com", false},
    {"MailtoAddress", "mailto:velkaro@example.com", false},
    {"OneSlash", "http:/example.com", false},
    {"OtherSchemeStartingWithHttp", "httpx://example.com", false},
    {"LeadingBlank", " http://example.com", false},
    {"Ftp", "ftp://example.com", false},
    {"SchemeWithoutColon", "http", false},
    {"Empty", "", false},
    {"LeadingDoubleByteCharacter", "\x82\xa0http://example.com", false},
};

INSTANTIATE_TEST_SUITE_P(Captions, OpenLinkTo, ::testing::ValuesIn(kCaptionCases), test::CaseName());

}  // namespace
}  // namespace velkaro
