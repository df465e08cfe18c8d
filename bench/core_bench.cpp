// Throughput of folding and converting, beside glibc iconv decoding the same
// bytes from CP932 to UTF-8 as a yardstick.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "bench/iconv_yardstick.h"
#include "bench/track_list_generator.h"
#include "core/cdtext.h"
#include "core/converter.h"

namespace velkaro {
namespace {

constexpr std::size_t kKB = 1024;
constexpr std::size_t kMB = 1024 * kKB;

const std::string& List(std::size_t bytes) {
    static std::map<std::size_t, std::string> lists;
    auto [it, inserted] = lists.try_emplace(bytes);
    if (inserted) {
        it->second = bench::GenerateTrackList(bytes);
    }
    return it->second;
}

void Convert(benchmark::State& state, CdTextLanguage language) {
    const std::string& input = List(static_cast<std::size_t>(state.range(0)));
    ConversionOptions options;
    options.Language = language;
    for (auto _ : state) {
        ConversionResult result = ConvertTrackList(options, input);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

void BM_ConvertEnglish(benchmark::State& state) {
    Convert(state, CdTextLanguage::English);
}

// The English block streamed into the file's bytes, as the command-line tool does.
void BM_ConvertEnglishToFileText(benchmark::State& state) {
    const std::string& input = List(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        SjisString text;
        text.reserve(input.size() + input.size() / 2);
        std::optional<SjisString> folded = ConvertTrackListInto(
            {}, input, [&text](const ResultLine& line) { AppendSavedLine(text, line.Prefix, line.Value); });
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(folded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}
void BM_ConvertJapanese(benchmark::State& state) {
    Convert(state, CdTextLanguage::Japanese);
}

void BM_Fold(benchmark::State& state) {
    const std::string& input = List(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string folded = FoldToHalfWidth(input);
        benchmark::DoNotOptimize(folded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
}

void BM_IconvCp932ToUtf8(benchmark::State& state) {
    bench::DecodeWithIconv(state, List(static_cast<std::size_t>(state.range(0))));
}

#define VELKARO_SIZES ->Arg(10 * kKB)->Arg(kMB)->Arg(16 * kMB)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_ConvertEnglish) VELKARO_SIZES;
BENCHMARK(BM_ConvertJapanese) VELKARO_SIZES;
BENCHMARK(BM_ConvertEnglishToFileText) VELKARO_SIZES;
BENCHMARK(BM_Fold) VELKARO_SIZES;
BENCHMARK(BM_IconvCp932ToUtf8) VELKARO_SIZES;

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
