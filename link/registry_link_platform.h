#pragma once

#include <string>

#include "link/link_platform.h"
#include "link/registry_access.h"

namespace velkaro {

// The links on a system with the Windows registry and shell: colours from
// the browser's settings, web pages through the shell with the registered
// ".htm" handler as fallback, mail through the "mailto" handler's command.
class RegistryLinkPlatform : public LinkPlatform {
public:
    RegistryLinkPlatform(RegistryAccess& registry, Launcher& launcher);

    TSettings ReadSettings() override;
    void OpenWebLink(const std::string& address) override;
    void OpenMailLink(const std::string& address) override;

private:
    void RunHandler(const std::string& commandKey, const std::string& address);

    RegistryAccess& registry_;
    Launcher& launcher_;
};

}  // namespace velkaro
