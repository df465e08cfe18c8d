#pragma once

#include <string>

namespace velkaro {

// Removes the first placeholder of a registered command so that an address
// can be appended: the quoted "%1" with the byte before it, or failing that
// a bare %1 with the byte before it. A placeholder at the very start has no
// byte before it and goes alone.
std::string StripPlaceholder(std::string command);

}  // namespace velkaro
