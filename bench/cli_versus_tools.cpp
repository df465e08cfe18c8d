// velkaro-convert beside the tools people would use instead, as whole
// processes on the same generated lists in the same run: wall time, processor
// time and peak memory of each child, several rounds taken in turn so that a
// busy machine slows every command alike. Prints the figures and how they
// stand against the goals; it measures, it does not judge a build.
//
// Usage: cli_versus_tools [--rounds N] [--large-mib M] [--dir DIR] [--baseline PROGRAM]...
// where each PROGRAM is another build of velkaro-convert, such as one from an
// older commit, run beside this one on the same lists.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/track_list_generator.h"
#include "text/codec.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kListBytes = 23'500'000;

struct Sample {
    double WallSeconds = 0;
    double CpuSeconds = 0;
    long PeakKib = 0;
};

// Runs in the forked child and never comes back. It leaves through _exit, not exit, so that output
// buffered by the parent before the fork is not written a second time. Status 127 reaches RunOnce
// as a failed run.
[[noreturn]] void Exec(const std::vector<std::string>& argv, int in, int out, int err) {
    // A descriptor of -1 from a failed open or a failed dup2 is caught here, so RunOnce does not
    // check its own open calls.
    if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    // execvp needs a null pointer after the last argument. The other pointers lead into the
    // strings of `argv`, which must stay alive until the call.
    args.push_back(nullptr);
    // Looks along PATH when the name has no slash, which is how nkf, iconv and cat are found. It
    // returns only on failure.
    execvp(args[0], args.data());
    _exit(127);
}

pid_t Start(const std::vector<std::string>& argv, int in, int out, int err) {
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) Exec(argv, in, out, err);
    return child;
}

// Runs `argv` with standard input from the file `input` (or, with `pipe`,
// through a pipe that cat fills from it) and standard output and error thrown
// away; the figures are those of the child alone.
Sample RunOnce(const std::vector<std::string>& argv, const std::string& input, bool pipe) {
    // Opened for reading and writing because it serves both as cat's input and as the output and
    // error of the children.
    const int null = open("/dev/null", O_RDWR);
    int in = open(input.empty() ? "/dev/null" : input.c_str(), O_RDONLY);
    pid_t feeder = -1;
    int ends[2] = {-1, -1};
    if (pipe) {
        if (::pipe(ends) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        // cat starts before the clock does, so its own start-up is mostly left out of the wall
        // time, though waiting for its data is not.
        feeder = Start({"cat", input}, null, ends[1], null);
        // Must come before the second fork: a child that inherited this write end would hold its
        // own input open and never see the end of it.
        close(ends[1]);
        close(in);
        in = ends[0];
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = Start(argv, in, null, null);
    // The child has its own copies by now; without these two calls each run would leave
    // descriptors open in this process.
    close(in);
    close(null);
    int status = 0;
    rusage usage{};
    // wait4 returns the usage of this one child, so cat's processor time and memory stay out, and
    // so do those of earlier runs.
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        std::exit(1);
    }
    Sample sample;
    // The clock is read before waiting for cat, so cat's exit is not counted.
    sample.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (feeder > 0) waitpid(feeder, nullptr, 0);
    // A child ended by a signal counts as failed too. One failure stops the whole program, so a
    // figure from a broken run cannot enter the table.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed (status %d): %s\n", status, argv[0].c_str());
        std::exit(1);
    }
    // User and system time together. Seconds and microseconds are summed apart: 1 s + 2 s and
    // 600,000 + 700,000 microseconds give 3 + 1.3 = 4.3 s.
    sample.CpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    // Linux gives ru_maxrss in KiB, so no conversion is needed.
    sample.PeakKib = usage.ru_maxrss;
    return sample;
}

// One row of the table. Samples holds one entry for each round, in round order, which the ratios
// in Main depend on. MinWall, MedianWall and MinCpu need at least one sample.
struct Command {
    std::string Name;
    std::vector<std::string> Argv;
    std::string Input;  // standard input, when not empty
    // The size of the list this command reads, whether it is named in Argv or comes by standard
    // input; MB/s and the size ratio are worked out from it.
    std::uintmax_t Bytes = 0;
    std::vector<Sample> Samples;
    bool Pipe = false;  // Input comes through a pipe

    double MinWall() const {
        double best = Samples.front().WallSeconds;
        for (const Sample& s : Samples) best = std::min(best, s.WallSeconds);
        return best;
    }
    double MedianWall() const {
        // Sorts a copy, so that Samples keeps its round order. With an even count this takes the
        // upper of the two middle values: the third smallest of four.
        std::vector<double> walls;
        for (const Sample& s : Samples) walls.push_back(s.WallSeconds);
        std::sort(walls.begin(), walls.end());
        return walls[walls.size() / 2];
    }
    double MinCpu() const {
        double best = Samples.front().CpuSeconds;
        for (const Sample& s : Samples) best = std::min(best, s.CpuSeconds);
        return best;
    }
    long PeakKib() const {
        // The highest peak of the rounds, not the lowest, since a memory goal has to hold in each
        // of them.
        long peak = 0;
        for (const Sample& s : Samples) peak = std::max(peak, s.PeakKib);
        return peak;
    }
};

void WriteFile(const fs::path& path, const std::string& bytes, int copies = 1) {
    std::ofstream file(path, std::ios::binary);
    for (int i = 0; i < copies; ++i) file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A stream stays failed once an open or a write has failed, so one check after the loop covers
    // the copies before it.
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

// A value equal to the limit still counts as met. The verdict is only printed and does not change
// the exit status.
void Goal(const char* what, double value, double limit, const char* unit) {
    std::printf("  %-58s %8.3f%s  (goal <= %g%s)  %s\n", what, value, unit, limit, unit,
                value <= limit ? "met" : "MISSED");
}

// The same ratio in processor time, which a busy machine disturbs less.
void CpuRatio(const char* what, double value) {
    std::printf("  %-58s %8.3fx  in processor time\n", what, value);
}

int Main(int argc, char** argv) {
    int rounds = 5;
    std::size_t largeMib = 1024;
    fs::path dir;
    std::vector<std::string> baselines;
    // Options are read in pairs of name and value. A last argument without a partner is not read,
    // and an unknown name is skipped along with its value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        // atoi gives 0 for text that is not a number; raising it to 1 makes sure that every
        // command has a sample.
        if (option == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--large-mib")
            largeMib = static_cast<std::size_t>(std::atol(argv[i + 1]));
        else if (option == "--dir")
            dir = argv[i + 1];
        else if (option == "--baseline")
            baselines.emplace_back(argv[i + 1]);
    }
    // Remembered because only a directory chosen here is removed at the end; one given with --dir
    // keeps its files.
    const bool ownDir = dir.empty();
    if (ownDir) dir = fs::temp_directory_path() / ("velkaro-cli-versus-" + std::to_string(getpid()));
    fs::create_directories(dir);

    const fs::path cp932Path = dir / "list-cp932.txt";
    const fs::path utf8Path = dir / "list-utf8.txt";
    const fs::path largePath = dir / "large-cp932.txt";
    {
        // Freed before any command runs: a child's peak memory counts what
        // this process held when it forked.
        const std::string cp932 = bench::GenerateTrackList(kListBytes);
        WriteFile(cp932Path, cp932);
        WriteFile(utf8Path, DecodeToUtf8(cp932, "\r\n"));
        // The large list is the same list over and over: the same mix of lines.
        const int copies = static_cast<int>((largeMib * 1024 * 1024 + cp932.size() - 1) / cp932.size());
        WriteFile(largePath, cp932, copies);
        // Each track ends in one LF, and 0x0A is never the second byte of a code page 932
        // character, so counting that byte counts tracks.
        std::printf("lists in %s: %zu bytes (%ld tracks) in code page 932, %ju in UTF-8, %ju (%d copies)\n",
                    dir.c_str(), cp932.size(), static_cast<long>(std::count(cp932.begin(), cp932.end(), '\n')),
                    fs::file_size(utf8Path), fs::file_size(largePath), copies);
    }
    // Freed memory can stay with the allocator; this hands it back to the system before the first
    // fork, for the reason given above.
    malloc_trim(0);
    const std::uintmax_t listBytes = fs::file_size(cp932Path);

    const std::string convert = VELKARO_CONVERT_PATH;
    // The names are also the keys that `find` looks up below, so a changed name has to be changed
    // in both places. The order here is the order of running in each round.
    std::vector<Command> commands = {
        {"velkaro-convert cp932 (English)", {convert, "--input-encoding", "cp932", cp932Path}, "", listBytes, {}},
        {"velkaro-convert cp932 -j (Japanese)",
         {convert, "-j", "--input-encoding", "cp932", cp932Path},
         "",
         listBytes,
         {}},
        {"velkaro-convert UTF-8 (English)", {convert, utf8Path}, "", fs::file_size(utf8Path), {}},
        {"velkaro-convert UTF-8 from a pipe", {convert}, utf8Path, fs::file_size(utf8Path), {}, true},
        {"velkaro-convert cp932 -o FILE",
         {convert, "--input-encoding", "cp932", "-o", dir / "disc.txt", cp932Path},
         "",
         listBytes,
         {}},
        {"nkf -s -S -Z4", {"nkf", "-s", "-S", "-Z4", cp932Path}, "", listBytes, {}},
        {"nkf -s -W -Z4 (UTF-8 list)", {"nkf", "-s", "-W", "-Z4", utf8Path}, "", fs::file_size(utf8Path), {}},
        {"iconv -f CP932 -t UTF-8", {"iconv", "-f", "CP932", "-t", "UTF-8", cp932Path}, "", listBytes, {}},
        {"iconv -f UTF-8 -t CP932 (UTF-8 list)",
         {"iconv", "-f", "UTF-8", "-t", "CP932", utf8Path},
         "",
         fs::file_size(utf8Path),
         {}},
        {"velkaro-convert cp932, large list",
         {convert, "--input-encoding", "cp932", largePath},
         "",
         fs::file_size(largePath),
         {}},
        {"velkaro-convert cp932, large list from a pipe",
         {convert, "--input-encoding", "cp932"},
         largePath,
         fs::file_size(largePath),
         {},
         true},
    };
    for (std::size_t b = 0; b < baselines.size(); ++b) {
        const std::string name = "baseline " + std::to_string(b + 1);
        commands.push_back(
            {name + " cp932 (English)", {baselines[b], "--input-encoding", "cp932", cp932Path}, "", listBytes, {}});
        commands.push_back({name + " UTF-8 (English)", {baselines[b], utf8Path}, "", fs::file_size(utf8Path), {}});
    }
    // These samples are dropped. A tool that is not installed or rejects its options ends the
    // program here, before the rounds begin.
    for (Command& command : commands) RunOnce(command.Argv, command.Input, command.Pipe);  // warm the file cache
    // Rounds outside and commands inside: entry i of every command's Samples then comes from the
    // same round, which `ratio` relies on.
    for (int round = 0; round < rounds; ++round) {
        for (Command& command : commands) command.Samples.push_back(RunOnce(command.Argv, command.Input, command.Pipe));
    }

    std::printf("\n%-46s %10s %10s %10s %10s %9s\n", "command", "min wall", "median", "min CPU", "peak KiB", "MB/s");
    for (const Command& command : commands) {
        // Decimal megabytes over the shortest wall time: 23,500,000 bytes in 0.1 s print as 235.
        std::printf("%-46s %9.3fs %9.3fs %9.3fs %10ld %9.0f\n", command.Name.c_str(), command.MinWall(),
                    command.MedianWall(), command.MinCpu(), command.PeakKib(),
                    static_cast<double>(command.Bytes) / 1e6 / command.MinWall());
    }

    // Returns a reference into `commands`, so the vector must not grow from here on. The name has
    // to match one in the table exactly.
    const auto find = [&](const std::string& name) -> const Command& {
        return *std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.Name == name; });
    };
    const Command& english = find("velkaro-convert cp932 (English)");
    const Command& utf8 = find("velkaro-convert UTF-8 (English)");
    const Command& nkf = find("nkf -s -S -Z4");
    const Command& nkfUtf8 = find("nkf -s -W -Z4 (UTF-8 list)");
    const Command& iconv = find("iconv -f CP932 -t UTF-8");
    const Command& iconvUtf8 = find("iconv -f UTF-8 -t CP932 (UTF-8 list)");
    const Command& large = find("velkaro-convert cp932, large list");
    const Command& largePipe = find("velkaro-convert cp932, large list from a pipe");
    // A ratio is taken within each round, where both commands met the same
    // load, and the median of the rounds is given; the ratio of the minimum
    // processor times beside it.
    const auto ratio = [](const Command& a, const Command& b) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < a.Samples.size(); ++i)
            ratios.push_back(a.Samples[i].WallSeconds / b.Samples[i].WallSeconds);
        std::sort(ratios.begin(), ratios.end());
        return ratios[ratios.size() / 2];
    };
    std::printf("\nGoals: wall-time ratios, the median of %d rounds' own ratios\n", rounds);
    Goal("cp932 English / nkf -s -S -Z4", ratio(english, nkf), 0.5, "x");
    CpuRatio("", english.MinCpu() / nkf.MinCpu());
    Goal("cp932 English / iconv CP932 to UTF-8", ratio(english, iconv), 1.0, "x");
    CpuRatio("", english.MinCpu() / iconv.MinCpu());
    Goal("UTF-8 English / iconv UTF-8 to CP932 (UTF-8 list)", ratio(utf8, iconvUtf8), 1.5, "x");
    CpuRatio("", utf8.MinCpu() / iconvUtf8.MinCpu());
    std::printf("  %-58s %8.3fx  (no goal; %.3fx in processor time)\n", "UTF-8 English / nkf -s -W -Z4 (UTF-8 list)",
                ratio(utf8, nkfUtf8), utf8.MinCpu() / nkfUtf8.MinCpu());
    // The names are put together just as when the baseline commands were added, so both loops must
    // keep the same wording. In the first two rows a ratio under 1 means this build is faster than
    // the baseline.
    for (std::size_t b = 0; b < baselines.size(); ++b) {
        const std::string name = "baseline " + std::to_string(b + 1);
        const Command& oldCp932 = find((name + " cp932 (English)").c_str());
        const Command& oldUtf8 = find((name + " UTF-8 (English)").c_str());
        std::printf("\n%s: %s, wall-time ratios as above\n", name.c_str(), baselines[b].c_str());
        const auto row = [&](const std::string& what, const Command& a, const Command& b2) {
            std::printf("  %-58s %8.3fx  (%.3fx in processor time)\n", what.c_str(), ratio(a, b2),
                        a.MinCpu() / b2.MinCpu());
        };
        row("cp932 English / " + name + " cp932 English", english, oldCp932);
        row("UTF-8 English / " + name + " UTF-8 English", utf8, oldUtf8);
        row(name + " cp932 English / nkf -s -S -Z4", oldCp932, nkf);
        row(name + " cp932 English / iconv CP932 to UTF-8", oldCp932, iconv);
        row(name + " UTF-8 English / iconv UTF-8 to CP932", oldUtf8, iconvUtf8);
        row(name + " UTF-8 English / nkf -s -W -Z4", oldUtf8, nkfUtf8);
    }
    const double mib = 1024.0;
    // 16 MiB is less than even the smaller list, so a command that had its whole input in memory
    // at once would miss the goal. KiB over 1024 gives MiB.
    for (const Command* command : {&english, &utf8, &find("velkaro-convert UTF-8 from a pipe"), &large, &largePipe})
        Goal(("peak memory, " + command->Name).c_str(), static_cast<double>(command->PeakKib()) / mib, 16, " MiB");
    // Tests whether time grows in step with size. With 46 copies the size ratio is 46; a time
    // ratio of 48.3 gives 48.3 / 46 - 1 = 0.05, which meets the goal. Because of the absolute
    // value, a time ratio too far below 46 misses it as well.
    const double sizeRatio = static_cast<double>(large.Bytes) / static_cast<double>(english.Bytes);
    const double timeRatio = ratio(large, english);
    Goal("large/23 MB time ratio over size ratio, minus 1 (abs)", std::abs(timeRatio / sizeRatio - 1), 0.10, "");
    std::printf("  %-58s size ratio %.1f, time ratio %.1f, processor time ratio %.1f\n", "", sizeRatio, timeRatio,
                large.MinCpu() / english.MinCpu());

    if (ownDir) fs::remove_all(dir);
    return 0;
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
    return velkaro::Main(argc, argv);
}
