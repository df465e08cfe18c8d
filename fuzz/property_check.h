#pragma once

#include <cstdio>
#include <cstdlib>

namespace velkaro::fuzz {

// A broken property aborts with its name, so libFuzzer keeps the input.
inline void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace velkaro::fuzz
