#pragma once

#include <ios>

namespace velkaro {

// The open mode that creates a file only if it does not exist yet, so a
// temporary is never opened through a name somebody else placed there. Empty
// where the standard library cannot do it for wide file names; the caller
// then skips names that already exist instead.
std::ios::openmode ExclusiveCreate();

}  // namespace velkaro
