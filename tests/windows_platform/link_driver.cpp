// Runs the link layer's Windows implementation against the real registry and
// shell, for tools/test-windows:
//   link_driver settings    prints the four settings as "Name=value" lines
//   link_driver open TEXT   opens TEXT as a label's click does
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "link/link_platform.h"
#include "link/open_link.h"
#include "text/codec.h"

namespace {

// A label's caption is code page 932 bytes from the codec; main's char**
// would have lost what the system's table lacks (the wave dash), so the
// arguments are taken as UTF-16 and encoded the same way.
std::vector<std::string> Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 1; i < count; ++i)
            arguments.push_back(velkaro::EncodeUtf16(reinterpret_cast<const char16_t*>(wide[i])).Text);
        LocalFree(wide);
    }
    return arguments;
}

void PrintSetting(const char* name, const std::string& value) {
    std::printf("%s=%s\n", name, value.c_str());
}

}  // namespace

int main() {
    // The values are passed on as bytes; no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::vector<std::string> arguments = Arguments();
    const std::string command = arguments.empty() ? "" : arguments[0];
    const auto platform = velkaro::MakeSystemLinkPlatform();
    if (command == "settings" && arguments.size() == 1) {
        const velkaro::TSettings settings = platform->ReadSettings();
        PrintSetting("Anchor Color", settings.AnchorColor);
        PrintSetting("Anchor Color Hover", settings.AnchorColorHover);
        PrintSetting("Anchor Color Visited", settings.AnchorColorVisited);
        PrintSetting("Use Anchor Hover Color", settings.UseAnchorHoverColor);
        return 0;
    }
    if (command == "open" && arguments.size() == 2) {
        velkaro::OpenLink(*platform, arguments[1]);
        return 0;
    }
    std::fprintf(stderr, "usage: link_driver settings | link_driver open ADDRESS\n");
    return 2;
}
