// velkaro-convert run as a user runs it, on a 20 MB track list in UTF-8 and in
// code page 932, beside iconv decoding the same code page 932 file to UTF-8.
// The runs are separate processes, so the figures are wall-clock times.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/iconv_yardstick.h"
#include "bench/track_list_generator.h"
#include "text/codec.h"

namespace velkaro {
namespace {

// GenerateTrackList stops at the first line end at or past this size, so the list is 20,971,520
// bytes or slightly more.
constexpr std::size_t kListBytes = 20u * 1024 * 1024;

// Owns the scratch directory with both input files. The process id in its name keeps two runs at
// the same time out of each other's files.
class Lists {
public:
    Lists() {
        directory_ = std::filesystem::temp_directory_path() / ("velkaro-cli-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
        cp932_ = bench::GenerateTrackList(kListBytes);
        Write(Cp932Path(), cp932_);
        // The same list with the same CR LF breaks, in UTF-8.
        utf8Size_ = Write(Utf8Path(), DecodeToUtf8(cp932_, "\r\n"));
    }
    ~Lists() {
        // The error_code overload reports a failed removal without throwing, which in a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    std::filesystem::path Cp932Path() const { return directory_ / "list-cp932.txt"; }
    std::filesystem::path Utf8Path() const { return directory_ / "list-utf8.txt"; }
    std::filesystem::path OutputPath() const { return directory_ / "disc.txt"; }
    const std::string& Cp932() const { return cp932_; }
    std::size_t Utf8Size() const { return utf8Size_; }

private:
    static std::size_t Write(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before a child process can open it. Binary mode keeps the CR LF bytes as given.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return bytes.size();
    }

    std::filesystem::path directory_;
    std::string cp932_;
    std::size_t utf8Size_ = 0;
};

const Lists& TheLists() {
    // Built by the first benchmark that asks and kept until exit, since the library may call a
    // benchmark function several times while it settles the iteration count. Callers fetch it
    // before their timed loop, so the building is not timed.
    static const Lists lists;
    return lists;
}

std::string Quote(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Each iteration goes through std::system, so the time includes a shell as well as the program. A
// status other than 0, such as the shell's 127 for a command it cannot find, gives an error
// instead of a rate.
void RunCommand(benchmark::State& state, const std::string& command, std::size_t inputBytes) {
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError(("failed: " + command).c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * inputBytes));
}

const std::string kConvert = std::string("'") + VELKARO_CONVERT_PATH + "'";

void BM_ConvertProgramCp932English(benchmark::State& state) {
    const Lists& lists = TheLists();
    RunCommand(state, kConvert + " --input-encoding cp932 " + Quote(lists.Cp932Path()) + " > /dev/null",
               lists.Cp932().size());
}

void BM_ConvertProgramCp932EnglishToFile(benchmark::State& state) {
    const Lists& lists = TheLists();
    RunCommand(state,
               kConvert + " --input-encoding cp932 -o " + Quote(lists.OutputPath()) + " " + Quote(lists.Cp932Path()),
               lists.Cp932().size());
}

void BM_ConvertProgramCp932Japanese(benchmark::State& state) {
    const Lists& lists = TheLists();
    RunCommand(state, kConvert + " -j --input-encoding cp932 " + Quote(lists.Cp932Path()) + " > /dev/null",
               lists.Cp932().size());
}

// No encoding is named here, and the rate counts UTF-8 bytes, of which the same list has more: a
// kanji takes 3 instead of 2.
void BM_ConvertProgramUtf8English(benchmark::State& state) {
    const Lists& lists = TheLists();
    RunCommand(state, kConvert + " " + Quote(lists.Utf8Path()) + " > /dev/null", lists.Utf8Size());
}

// The yardstick: the iconv program decoding the same code page 932 file.
void BM_IconvProgramCp932ToUtf8(benchmark::State& state) {
    const Lists& lists = TheLists();
    RunCommand(state, "iconv -f CP932 -t UTF-8 " + Quote(lists.Cp932Path()) + " > /dev/null", lists.Cp932().size());
}

// iconv(3) alone on the bytes in memory, with no process or file around it.
void BM_IconvCp932ToUtf8InMemory(benchmark::State& state) {
    bench::DecodeWithIconv(state, TheLists().Cp932());
}

// The work is done in child processes, so this process's own processor time says little; wall time
// has to set the iteration count and the rate.
BENCHMARK(BM_ConvertProgramCp932English)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertProgramCp932EnglishToFile)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertProgramCp932Japanese)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertProgramUtf8English)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconvProgramCp932ToUtf8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IconvCp932ToUtf8InMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
