// The links on a desktop without the Windows registry: the default colours,
// and the desktop's own handlers for web and mail addresses. Qt hands the
// address to the handler as one argument; no shell parses it.
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <memory>
#include <string>

#include "link/link_platform.h"
#include "text/codec.h"

namespace velkaro {

namespace {

QString ToQString(const std::string& address) {
    return QString::fromStdU16String(DecodeToUtf16(address));
}

class DesktopLinkPlatform : public LinkPlatform {
public:
    TSettings ReadSettings() override { return DefaultSettings(); }

    void OpenWebLink(const std::string& address) override {
        const QUrl url(ToQString(address), QUrl::StrictMode);
        if (url.isValid()) QDesktopServices::openUrl(url);
    }

    void OpenMailLink(const std::string& address) override {
        // Set as the path, so that '?' or '#' in the address cannot turn
        // into a query or fragment of the mailto: address.
        QUrl url;
        url.setScheme(QStringLiteral("mailto"));
        url.setPath(ToQString(address), QUrl::DecodedMode);
        if (url.isValid()) QDesktopServices::openUrl(url);
    }
};

}  // namespace

std::unique_ptr<LinkPlatform> MakeSystemLinkPlatform() {
    return std::make_unique<DesktopLinkPlatform>();
}

}  // namespace velkaro
