#pragma once

#include <memory>
#include <string>

#include "link/link_settings.h"

namespace velkaro {

// What a hyperlink label needs from the system. Addresses are bytes of code
// page 932, as the label's caption reaches the core.
class LinkPlatform {
public:
    virtual ~LinkPlatform() = default;

    virtual TSettings ReadSettings() = 0;
    virtual void OpenWebLink(const std::string& address) = 0;
    // Hands the bare address (no "mailto:" in front) to the mail program.
    virtual void OpenMailLink(const std::string& address) = 0;
};

// The implementation for the system the program was built for; CMake picks
// the file that defines it.
std::unique_ptr<LinkPlatform> MakeSystemLinkPlatform();

}  // namespace velkaro
