#include "core/exclusive_create.h"

namespace velkaro {

std::ios::openmode ExclusiveCreate() {
#if defined(__cpp_lib_ios_noreplace)
    return std::ios::noreplace;
#elif defined(_MSC_VER)
    return std::ios_base::_Noreplace;
#else
    // MinGW's libstdc++ (GCC 12) fails every open of a wide file name with
    // noreplace.
    return std::ios::openmode{};
#endif
}

}  // namespace velkaro
