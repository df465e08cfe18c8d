// The cue sheet --cue writes, read by libburn's cue reader as a burner does:
// from the folder the sheet is in, which libburn opens the sheet's files
// from. Built only where libburn's headers are installed.
#include <libburn/libburn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
// libburn.h declares its C++ names in a namespace of its own.
using namespace burn;
const fs::path kProgram = VELKARO_CONVERT_PATH;

// Four seconds of silence, the shortest track a disc takes, as raw sectors.
constexpr std::size_t kTrackBytes = 4 * 75 * 2352;

class LibburnCueReader : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(burn_initialize(), 1);
        // Its messages would only clutter the test's output.
        char never[] = "NEVER";
        char fatal[] = "FATAL";
        char prefix[] = "libburn: ";
        burn_msgs_set_severities(never, fatal, prefix);
    }
    static void TearDownTestSuite() { burn_finish(); }

    // The packs libburn loads for the sheet at `sheet`, read from `folder`.
    static std::string PacksOfSheet(const fs::path& folder, std::string sheet) {
        const fs::path previous = fs::current_path();
        fs::current_path(folder);
        burn_session* session = burn_session_create();
        unsigned char* packs = nullptr;
        int count = 0;
        const int read = burn_session_by_cue_file(session, sheet.data(), 0, nullptr, &packs, &count, 0);
        fs::current_path(previous);
        std::string bytes;
        if (read > 0 && packs) bytes.assign(reinterpret_cast<const char*>(packs), static_cast<std::size_t>(count) * 18);
        std::free(packs);
        burn_session_free(session);
        return bytes;
    }

    test::TempDir scratch_;
};

// The sheet's folder is reached through a link, and the pack file lies in
// the folder above the real one.
TEST_F(LibburnCueReader, LoadsThePackFileFromASheetInALinkedFolder) {
    const fs::path real = scratch_.Path() / "rip" / "sheets";
    fs::create_directories(real);
    fs::create_directory_symlink(real, scratch_.Path() / "linked");
    test::WriteFileBytes(real / "disc.bin", std::string(kTrackBytes, '\0'));
    test::WriteFileBytes(real / "disc.cue",
                         "TITLE \"Best\"\r\nFILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n    TITLE \"Intro\"\r\n"
                         "    PERFORMER \"Band\"\r\n    INDEX 01 00:00:00\r\n");
    const fs::path pack = scratch_.Path() / "rip" / "disc.cdt";
    const fs::path sheet = scratch_.Path() / "linked" / "disc.cue";
    const test::ProgramRun run = test::RunProgram(
        kProgram, {"-j", "--format", "cdt", "-o", pack.string(), "--cue", sheet.string(), sheet.string()},
        scratch_.Path());
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;

    const std::string loaded = PacksOfSheet(scratch_.Path() / "linked", "disc.cue");
    EXPECT_FALSE(loaded.empty());
    EXPECT_EQ(loaded, test::ReadFileBytes(pack));
}

}  // namespace
}  // namespace velkaro
