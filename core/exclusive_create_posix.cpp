/*
 * Picks at compile time the standard library's own create-only flag, or an empty mode without one.
 */
#include "core/exclusive_create.h"

namespace velkaro {

std::ios::openmode ExclusiveCreate() {
#if defined(__cpp_lib_ios_noreplace)
    return std::ios::noreplace;
#elif defined(__GLIBCXX__)
    return std::ios_base::__noreplace;
#else
    return std::ios::openmode{};
#endif
}

}  // namespace velkaro
