/*
 * Reads link settings from the registry and opens addresses through the shell or a registered
 * command. A web address goes to the shell first, and the page handler is looked up only when that
 * fails. Mail runs its handler's command directly; without a usable command nothing is started.
 */
#include "link/registry_link_platform.h"

#include "link/strip_placeholder.h"
#include "link/registry_reading.h"

namespace velkaro {

// Both are kept as references and must outlive this object.
RegistryLinkPlatform::RegistryLinkPlatform(RegistryAccess& registry, Launcher& launcher)
    : registry_(registry), launcher_(launcher) {}

TSettings RegistryLinkPlatform::ReadSettings() {
    return velkaro::ReadSettings(registry_);
}

void RegistryLinkPlatform::OpenWebLink(const std::string& address) {
    if (launcher_.ShellOpen(address)) return;
    const auto pageClass = ReadDefaultValue(registry_, RegistryRoot::ClassesRoot, ".htm");
    if (!pageClass) return;
    RunHandler(*pageClass + "\\shell\\open\\command", address);
}

void RegistryLinkPlatform::OpenMailLink(const std::string& address) {
    RunHandler("mailto\\shell\\open\\command", address);
}

void RegistryLinkPlatform::RunHandler(const std::string& commandKey, const std::string& address) {
    const auto command = ReadDefaultValue(registry_, RegistryRoot::ClassesRoot, commandKey);
    if (!command) return;
    launcher_.WinExec(StripPlaceholder(*command) + " " + address);
}

}  // namespace velkaro
