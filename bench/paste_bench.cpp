// The list tidy on pastes of the shapes pages give, at sizes from a page to
// a megabyte, and on the shapes that once made it slow, each at one size and
// at twice that: a time that doubles with the size is linear.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "paste/track_list_tidy.h"

// Every allocation of the program is counted, so that a benchmark can tell
// the tidy's own peak of heap memory from the process's baseline.
namespace {

std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* Counted(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    const std::size_t live = liveBytes += malloc_usable_size(block);
    std::size_t peak = peakBytes.load();
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    return block;
}

void Uncounted(void* block) noexcept {
    if (!block) return;
    liveBytes -= malloc_usable_size(block);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
    return Counted(size);
}
void* operator new[](std::size_t size) {
    return Counted(size);
}
void operator delete(void* block) noexcept {
    Uncounted(block);
}
void operator delete[](void* block) noexcept {
    Uncounted(block);
}
void operator delete(void* block, std::size_t) noexcept {
    Uncounted(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    Uncounted(block);
}

namespace velkaro {
namespace {

constexpr std::size_t kKB = 1024;
constexpr std::size_t kMB = 1024 * kKB;

// An encyclopedia table as a browser copies it: a header row, numbered rows
// of title, writers and length, a Japanese title every other row, a footer.
std::string PastedTable(std::size_t bytes) {
    std::string paste = "No.\tTitle\tWriter(s)\tLength\n";
    const std::string footer = "Total length:\t312:45\n";
    for (int track = 1;; ++track) {
        std::string row = std::to_string(track) + ".\t";
        row += track % 2 == 0 ? "\"Night Drive " + std::to_string(track) + "\" (featuring Nova)"
                              : "「夜明けのうた " + std::to_string(track) + "」";
        row +=
            "\tJohn Smith, Jane Doe\t" + std::to_string(3 + track % 4) + ":" + std::to_string(10 + track % 50) + "\n";
        if (paste.size() + row.size() + footer.size() > bytes) break;
        paste += row;
    }
    return paste + footer;
}

// Short unnumbered lines "Artist - Title", as a mix list gives them.
std::string ShortLines(std::size_t bytes) {
    std::string paste;
    for (int track = 1; paste.size() < bytes; ++track) paste += "DJ " + std::to_string(track % 7) + " - Tune\n";
    return paste;
}

// One line of "A - B - A - B ...".
std::string LongDashLine(std::size_t bytes) {
    std::string paste = "1. ";
    while (paste.size() < bytes) paste += "Word - ";
    return paste + "End\n";
}

// A performer followed by many record-database marks: "Name (2) (2) ... *".
std::string RepeatedMarks(std::size_t bytes) {
    std::string paste = "1. Title – Name";
    while (paste.size() < bytes) paste += " (2)*";
    return paste + "\n";
}

// A title followed by many durations: "Song 3:45 3:45 3:45 ...".
std::string RepeatedDurations(std::size_t bytes) {
    std::string paste = "1. Song";
    while (paste.size() < bytes) paste += " 3:45";
    return paste + "\n";
}

// A line numbered as a list run together, then a long run of blanks and
// one of colons: each blank once looked for the next number from itself.
std::string BlanksAfterNumbers(std::size_t bytes) {
    std::string paste = "01. a02. b03. c";
    paste += std::string(bytes / 2, ' ');
    paste += std::string(bytes / 2, ':');
    return paste + "\n";
}

// Empty lines only, as a paste of a blank page region gives: the records
// kept per line, not the time, are what this one watches (peak memory).
std::string EmptyLines(std::size_t bytes) {
    return std::string(bytes, '\n');
}

// A record's page over and over: its numbered songs, then the players
// under their heading, which the tidy takes out before reading the songs.
std::string RecordPages(std::size_t bytes) {
    std::string paste;
    for (int record = 1; paste.size() < bytes; ++record) {
        paste += "Side one\n";
        for (int track = 1; track <= 5; ++track)
            paste += std::to_string(track) + ". \"Harbour Lights " + std::to_string(record) + "\" – 3:1" +
                     std::to_string(track) + "\n";
        paste += "\nPersonnel\nMara Lind – vocals, guitar\nTomas Reed – bass\nIvo Sand – drums (1 to 4)\n\n";
    }
    return paste;
}

// A concert programme's page: the orchestra, the programme and its
// conductor, then works as "Composer / Title", over and over.
std::string ConcertProgramme(std::size_t bytes) {
    std::string paste;
    for (int concert = 1; paste.size() < bytes; ++concert) {
        paste += "Northfield Symphony Orchestra\nSpring programme, conductor Anna Vale\n";
        for (int work = 1; work <= 5; ++work)
            paste += "Composer " + std::to_string(work) + " / Overture No. " + std::to_string(concert) + "\n";
        paste += "\n";
    }
    return paste;
}

template <std::string (*Make)(std::size_t)>
void BM_Tidy(benchmark::State& state) {
    const std::string paste = Make(static_cast<std::size_t>(state.range(0)));
    std::size_t peak = 0;
    for (auto _ : state) {
        // The heap's high-water mark above what was in use before the tidy.
        const std::size_t before = liveBytes.load();
        peakBytes = before;
        paste::TidiedPaste tidied = paste::TidyPaste(paste, ".", "/");
        benchmark::DoNotOptimize(tidied);
        peak = std::max(peak, peakBytes.load() - before);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * paste.size()));
    // The tidy's peak heap, in bytes and as a multiple of the paste's size.
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.counters["peak_per_byte"] = static_cast<double>(peak) / static_cast<double>(paste.size());
}

BENCHMARK_TEMPLATE(BM_Tidy, PastedTable)->Arg(10 * kKB)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, ShortLines)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, RecordPages)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, ConcertProgramme)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, EmptyLines)->Arg(10 * kMB)->Arg(20 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, LongDashLine)->Arg(100 * kKB)->Arg(200 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, RepeatedMarks)->Arg(100 * kKB)->Arg(200 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, RepeatedDurations)->Arg(100 * kKB)->Arg(200 * kKB)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Tidy, BlanksAfterNumbers)->Arg(100 * kKB)->Arg(200 * kKB)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkaro

BENCHMARK_MAIN();
