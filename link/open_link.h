#pragma once

#include <string>
#include <string_view>

#include "link/link_platform.h"

namespace velkaro {

// A caption is a web address when it begins with "http://" or "https://" in
// any letter case; anything else is taken for a mail address.
bool IsWebAddress(std::string_view caption);

void OpenLink(LinkPlatform& platform, const std::string& caption);

}  // namespace velkaro
