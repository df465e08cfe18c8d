// The read-only attribute, which only Windows has: a file that carries it is
// not replaced, and no temporary is ever left behind carrying it.
#include <gtest/gtest.h>
#include <windows.h>

#include "core/cdtext.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {
using namespace test;
namespace fs = std::filesystem;

class WriteTextFileWinTest : public TempDirTest {
protected:
    void TearDown() override {
        // Windows deletes no read-only file, the scratch folder's neither.
        for (const fs::directory_entry& entry : fs::directory_iterator(Dir())) {
            SetFileAttributesW(entry.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        }
    }
    static void SetReadOnly(const fs::path& path) {
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    }
};

TEST_F(WriteTextFileWinTest, ReadOnlyFileIsRefusedAndStays) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    SetReadOnly(target);
    try {
        WriteTextFile(target, "new");
        FAIL() << "a read-only file must not be replaced";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Failure(), SaveFailure::CannotCreate);
    }
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(EntryCount(), 1u);
}

// The target turns read-only while the save is under way, after the check:
// whether its replacement then fails (Windows) or not (Wine), no temporary
// may stay, and a failed one leaves the target as it was.
TEST_F(WriteTextFileWinTest, NoTemporaryStaysWhenTheTargetTurnsReadOnlyMeanwhile) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    bool failed = false;
    {
        TextFileWriter writer(target);
        writer.Append("new");
        SetReadOnly(target);
        try {
            writer.Commit();
        } catch (const SaveError&) {
            failed = true;
        }
        EXPECT_EQ(EntryCount(), 1u) << "the temporary must go at once";
    }
    EXPECT_EQ(ReadFile(target), failed ? "old" : "new");
    EXPECT_EQ(EntryCount(), 1u);
}

}  // namespace
}  // namespace velkaro
