/*
 * Times iconv on one in-memory buffer, with the descriptor and the output buffer made once outside
 * the timed loop.
 */
#include "bench/iconv_yardstick.h"

#include <iconv.h>

namespace velkaro::bench {

void DecodeWithIconv(benchmark::State& state, const std::string& input) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        state.SkipWithError("iconv_open failed");
        return;
    }
    // Every code page 932 character takes at most 3 bytes in UTF-8, and at
    // most 2 in code page 932.
    std::string output(input.size() * 2 + 16, '\0');
    for (auto _ : state) {
        // Puts the descriptor back into its initial state, so that no iteration depends on the one
        // before.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // iconv moves both pointers and lowers both counts, so they are set afresh for each pass.
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            state.SkipWithError("iconv failed");
            break;
        }
        benchmark::DoNotOptimize(out);
    }
    iconv_close(cd);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

}  // namespace velkaro::bench
