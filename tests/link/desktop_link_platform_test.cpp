// The desktop's links, caught by URL handlers of the test's own in place of
// the browser and the mail program.
#include <QDesktopServices>
#include <QGuiApplication>
#include <QObject>
#include <QUrl>

#include <gtest/gtest.h>

#include <string>

#include "link/link_platform.h"
#include "tests/support/case_name.h"

namespace {

// Qt looks up a URL handler by method name through the meta-object system, so the class needs
// Q_OBJECT and a slot. Because it is defined in a source file, the moc output has to be included
// at the end.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.append(url); }
};

class DesktopLinkPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Handlers are registered per scheme for the whole process. The text "Open" has to match
        // the slot's name; the compiler does not check it.
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "Open");
    }
    void TearDown() override {
        // The catcher is destroyed with the fixture, so the handlers are taken off while it still
        // exists.
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    UrlCatcher catcher;
    std::unique_ptr<velkaro::LinkPlatform> platform = velkaro::MakeSystemLinkPlatform();
};

TEST_F(DesktopLinkPlatformTest, ColoursAreTheDefaults) {
    const auto settings = platform->ReadSettings();
    EXPECT_EQ(settings.AnchorColor, "0,0,255");
    EXPECT_EQ(settings.AnchorColorHover, "255,0,0");
    EXPECT_EQ(settings.AnchorColorVisited, "255,0,255");
    EXPECT_EQ(settings.UseAnchorHoverColor, "no");
}

TEST_F(DesktopLinkPlatformTest, WebAddressOpensAsItIs) {
    platform->OpenWebLink("http://www.example.com/velkaro/?a=1&b=2");
    platform->OpenWebLink("HTTPS://www.example.com/");
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0].toString(), QStringLiteral("http://www.example.com/velkaro/?a=1&b=2"));
    // QUrl lowercases the scheme, so an address typed with HTTPS reaches the handler set for
    // https.
    EXPECT_EQ(catcher.urls[1].scheme(), QStringLiteral("https"));
}

struct MailCase {
    const char* name;
    std::string address;
    QString path;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MailAddressOpened : public DesktopLinkPlatformTest, public ::testing::WithParamInterface<MailCase> {};

TEST_P(MailAddressOpened, BecomesAMailtoUrl) {
    platform->OpenMailLink(GetParam().address);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(catcher.urls[0].path(), GetParam().path);
    EXPECT_FALSE(catcher.urls[0].hasQuery());
    EXPECT_FALSE(catcher.urls[0].hasFragment());
}

const MailCase kMailCases[] = {
    {"Plain", "velkaro@example.com", QStringLiteral("velkaro@example.com")},
    {"QueryAndFragmentCharacters", "a?subject=x#y@example.com", QStringLiteral("a?subject=x#y@example.com")},
    // Code page 932 bytes: ヴェルカロ.
    {"CodePage932", "\x83\x94\x83\x46\x83\x8b\x83\x4a\x83\x8d@example.com", QStringLiteral("ヴェルカロ@example.com")},
};

INSTANTIATE_TEST_SUITE_P(Addresses, MailAddressOpened, ::testing::ValuesIn(kMailCases), velkaro::test::CaseName());

}  // namespace

int main(int argc, char** argv) {
    // Only the URL handlers are used; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The constructor picks the platform plugin, so the variable has to be set before it runs.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "desktop_link_platform_test.moc"
