// The cue sheet --cue writes, read by libburn's cue reader as a burner does:
// from the folder the sheet is in, which libburn opens the sheet's files
// from. Built only where libburn's headers are installed.
#include <libburn/libburn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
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

// Where the sheet names the pack file, from wherever the tool runs, whether
// the pack file exists yet or not, through links and ".." in either path. In
// the scratch folder: sub/, work/out/, rip/sheets/ and the link linked to it.
struct PathRow {
    const char* name;
    const char* sheetFolder;  // where the sheet really lies
    const char* workingFolder;
    const char* sheet;  // as given, from the working folder
    const char* output;
    const char* expected;  // the CDTEXTFILE line's name
    bool existing = false;  // the pack file is there before the run
};

void PrintTo(const PathRow& row, std::ostream* out) {
    *out << row.name;
}

class CdTextFilePaths : public LibburnCueReader, public ::testing::WithParamInterface<PathRow> {};

TEST_P(CdTextFilePaths, NameThePackFileFromTheSheetsRealFolder) {
    const PathRow& row = GetParam();
    const fs::path root = scratch_.Path();
    for (const char* folder : {"sub", "work/out", "rip/sheets"}) fs::create_directories(root / folder);
    fs::create_directory_symlink(root / "rip" / "sheets", root / "linked");
    const fs::path sheetFolder = root / row.sheetFolder;
    test::WriteFileBytes(sheetFolder / "disc.bin", std::string(kTrackBytes, '\0'));
    const std::string sheet =
        "TITLE \"Best\"\r\nFILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n    TITLE \"Intro\"\r\n"
        "    INDEX 01 00:00:00\r\n";
    test::WriteFileBytes(sheetFolder / "disc.cue", sheet);
    const fs::path working = root / row.workingFolder;
    if (row.existing) test::WriteFileBytes(working / row.output, "earlier");

    test::RunSettings settings;
    settings.WorkingFolder = working;
    const test::ProgramRun run = test::RunProgram(
        kProgram, {"-j", "--format", "cdt", "-o", row.output, "--cue", row.sheet, row.sheet}, root, settings);
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    std::string expected = sheet;
    expected.insert(expected.find("FILE"), "CDTEXTFILE \"" + std::string(row.expected) + "\"\r\n");
    EXPECT_EQ(test::ReadFileBytes(sheetFolder / "disc.cue"), expected);

    const std::string packs = test::ReadFileBytes(working / row.output);
    ASSERT_FALSE(packs.empty());
    EXPECT_EQ(PacksOfSheet(sheetFolder, "disc.cue"), packs);
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, CdTextFilePaths,
    ::testing::Values(
        PathRow{"NewFileBesideTheSheetsFolder", "sub", ".", "sub/disc.cue", "disc.cdt", "../disc.cdt"},
        PathRow{"ExistingFileBesideTheSheetsFolder", "sub", ".", "sub/disc.cue", "disc.cdt", "../disc.cdt", true},
        PathRow{"NewFileInAnotherWorkingFolder", "sub", "work", "../sub/disc.cue", "disc.cdt", "../work/disc.cdt"},
        // ".." of the linked folder is the real folder's parent, rip.
        PathRow{"NewFileInALinkedWorkingFolder", "sub", "linked", "../../sub/disc.cue", "disc.cdt",
                "../rip/sheets/disc.cdt"},
        PathRow{"FromAnotherWorkingFolder", "sub", "work", "../sub/disc.cue", "../sub/disc.cdt", "disc.cdt"},
        PathRow{"DotDotInTheSheetsPath", "sub", "work", "../sub/../sub/disc.cue", "out/disc.cdt",
                "../work/out/disc.cdt"},
        PathRow{"DotDotInTheOutputsPath", "sub", "work/out", "../../sub/disc.cue", "../out/../disc.cdt",
                "../work/disc.cdt"},
        PathRow{"SheetInALinkedFolder", "rip/sheets", ".", "linked/disc.cue", "linked/../disc.cdt", "../disc.cdt"},
        PathRow{"OutputInALinkedFolder", "sub", ".", "sub/disc.cue", "linked/disc.cdt", "../rip/sheets/disc.cdt"}),
    test::CaseName());

}  // namespace
}  // namespace velkaro
