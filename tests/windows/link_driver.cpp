// Runs the link layer's Windows implementation against the real registry and
// shell, for tools/test-windows:
//   link_driver settings    prints the four settings as "Name=value" lines
//   link_driver open TEXT   opens TEXT as a label's click does
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "link/link_platform.h"
#include "link/open_link.h"

namespace {

void PrintSetting(const char* name, const std::string& value)
{
    std::printf("%s=%s\n", name, value.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // The values are passed on as bytes; no CR before each LF.
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string command = argc > 1 ? argv[1] : "";
    const auto platform = velkaro::MakeSystemLinkPlatform();
    if (command == "settings" && argc == 2) {
        const velkaro::TSettings settings = platform->ReadSettings();
        PrintSetting("Anchor Color", settings.AnchorColor);
        PrintSetting("Anchor Color Hover", settings.AnchorColorHover);
        PrintSetting("Anchor Color Visited", settings.AnchorColorVisited);
        PrintSetting("Use Anchor Hover Color", settings.UseAnchorHoverColor);
        return 0;
    }
    if (command == "open" && argc == 3) {
        velkaro::OpenLink(*platform, argv[2]);
        return 0;
    }
    std::fprintf(stderr, "usage: link_driver settings | link_driver open ADDRESS\n");
    return 2;
}
