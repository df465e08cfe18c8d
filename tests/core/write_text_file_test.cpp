/*
 * Checks what WriteTextFile leaves on disk when it succeeds and which SaveFailure it reports when
 * it cannot. Contents are read back byte for byte, and the entry count of the test's directory
 * shows whether a temporary file stayed behind. Each test builds its own starting state there.
 */
#include <gtest/gtest.h>

#include "core/cdtext.h"
#include "tests/core/temp_dir.h"

namespace velkaro {
namespace {
using namespace testing;
namespace fs = std::filesystem;

class WriteTextFileTest : public TempDirTest {};

// Returns the reason for the failure after checking that the error carries the path and that its
// message names the file. A write that succeeds fails the test, and the value returned then is
// only a filler.
SaveFailure FailureOf(const fs::path& path, const SjisString& text) {
    try {
        WriteTextFile(path, text);
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Path(), path);
        EXPECT_NE(std::string(error.what()).find(path.filename().string()), std::string::npos);
        return error.Failure();
    }
    ADD_FAILURE() << "no SaveError for " << path;
    return SaveFailure::CannotWrite;
}

TEST_F(WriteTextFileTest, WritesTheBytesAsTheyAre) {
    // The second byte of 0x83 0x5C is also the ASCII backslash, and the line ends are CR LF;
    // neither may be translated.
    const SjisString text = "[JP]\r\n01M=\x83\x5C\x83\x93\x83\x4F\r\n01A=\xB1\r\n";
    WriteTextFile(Dir() / "new.txt", text);
    EXPECT_EQ(ReadFile(Dir() / "new.txt"), text);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WriteTextFileTest, ReplacesALongerFileWhole) {
    // The old file is longer, so any bytes left past the new end would show.
    WriteFile(Dir() / "disc.txt", std::string(1000, 'x'));
    WriteTextFile(Dir() / "disc.txt", "short\r\n");
    EXPECT_EQ(ReadFile(Dir() / "disc.txt"), "short\r\n");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WriteTextFileTest, WritesAnEmptyText) {
    WriteFile(Dir() / "disc.txt", "old");
    WriteTextFile(Dir() / "disc.txt", "");
    EXPECT_EQ(ReadFile(Dir() / "disc.txt"), "");
}

TEST_F(WriteTextFileTest, MissingDirectoryCannotBeCreated) {
    EXPECT_EQ(FailureOf(Dir() / "missing" / "disc.txt", "x"), SaveFailure::CannotCreate);
    EXPECT_EQ(EntryCount(), 0u);
}

TEST_F(WriteTextFileTest, DirectoryAsTargetCannotBeCreatedAndStays) {
    fs::create_directory(Dir() / "album");
    WriteFile(Dir() / "album" / "inside.txt", "keep");
    EXPECT_EQ(FailureOf(Dir() / "album", "x"), SaveFailure::CannotCreate);
    EXPECT_EQ(ReadFile(Dir() / "album" / "inside.txt"), "keep");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WriteTextFileTest, RelativePathIsWrittenInTheWorkingDirectory) {
    const fs::path previous = fs::current_path();
    fs::current_path(Dir());
    WriteTextFile("relative.txt", "r");
    // The working directory belongs to the whole process, so it is put back before the directory
    // is removed.
    fs::current_path(previous);
    EXPECT_EQ(ReadFile(Dir() / "relative.txt"), "r");
}

}  // namespace
}  // namespace velkaro
