// File-system behaviour that only POSIX systems let a test set up: file-size
// limits, symbolic links and permission bits.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/cdtext.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {
using namespace test;
namespace fs = std::filesystem;

class WriteTextFilePosixTest : public TempDirTest {};

TEST_F(WriteTextFilePosixTest, FailedWriteLeavesTheExistingFileUntouched) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "[EN]\r\n00M=Precious\r\n");
    // 64 KiB is sixteen times the limit set below, so the write cannot complete.
    const SjisString big(64 * 1024, 'x');
    try {
        // Declared inside the try block so that unwinding destroys it before the handler and the
        // later checks run.
        FileSizeLimit limit(4096);
        WriteTextFile(target, big);
        // FAIL records a failure and returns from the test; it throws nothing that the handler
        // below could take for the expected error.
        FAIL() << "the write should have failed";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Failure(), SaveFailure::CannotWrite);
        EXPECT_EQ(error.Path(), target);
    }
    EXPECT_EQ(ReadFile(target), "[EN]\r\n00M=Precious\r\n");
    EXPECT_EQ(EntryCount(), 1u) << "the temporary file must be removed";
}

TEST_F(WriteTextFilePosixTest, FailedWriteOfANewFileLeavesNothing) {
    try {
        FileSizeLimit limit(10);
        WriteTextFile(Dir() / "new.txt", SjisString(4096, 'x'));
        FAIL() << "the write should have failed";
    } catch (const SaveError& error) {
        EXPECT_EQ(error.Failure(), SaveFailure::CannotWrite);
    }
    EXPECT_EQ(EntryCount(), 0u);
}

// A limit of 4 KiB: the file stream fails either while taking a piece or when
// it empties its buffer on Commit; neither may touch the target.
TEST_F(WriteTextFilePosixTest, WriterFailingPartWayLeavesTheTargetAndNoTemporary) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "kept");
    const SjisString piece(1000, 'x');
    // Either Append or Commit may throw, so the flag proves that one of them did; without it a run
    // with no error would skip the checks in the handler.
    bool failed = false;
    {
        FileSizeLimit limit(4096);
        // Declared outside the try block so that it is still alive in the handler. The entry count
        // there therefore cannot be owed to its destructor.
        TextFileWriter writer(target);
        try {
            // 64 pieces of 1000 bytes make 64000, and the fifth already passes 4096.
            for (int i = 0; i < 64; ++i) {
                writer.Append(piece);
            }
            writer.Commit();
        } catch (const SaveError& error) {
            failed = true;
            EXPECT_EQ(error.Failure(), SaveFailure::CannotWrite);
            EXPECT_EQ(EntryCount(), 1u) << "the temporary must go at once, not only with the writer";
            EXPECT_THROW(writer.Commit(), SaveError) << "a failed writer must not commit";
        }
    }
    EXPECT_TRUE(failed);
    EXPECT_EQ(ReadFile(target), "kept");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WriteTextFilePosixTest, SymlinkedTargetIsReplacedThroughTheLink) {
    fs::create_directory(Dir() / "real");
    WriteFile(Dir() / "real" / "disc.txt", "old");
    // A relative link target is resolved from the link's own directory, not from the working
    // directory, so the writer has to follow it that way.
    fs::create_symlink(fs::path("real") / "disc.txt", Dir() / "link.txt");
    WriteTextFile(Dir() / "link.txt", "new");
    // symlink_status looks at the link itself. Renaming a temporary over the link would leave a
    // regular file here.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Dir() / "link.txt")));
    EXPECT_EQ(ReadFile(Dir() / "real" / "disc.txt"), "new");
}

TEST_F(WriteTextFilePosixTest, DanglingSymlinkCreatesTheFileItNames) {
    fs::create_symlink(Dir() / "target.txt", Dir() / "link.txt");
    WriteTextFile(Dir() / "link.txt", "made");
    EXPECT_EQ(ReadFile(Dir() / "target.txt"), "made");
}

TEST_F(WriteTextFilePosixTest, SymlinkLoopCannotBeCreated) {
    // Creating a link does not require its target to exist, so the loop can be built one link at a
    // time.
    fs::create_symlink(Dir() / "b", Dir() / "a");
    fs::create_symlink(Dir() / "a", Dir() / "b");
    EXPECT_THROW(WriteTextFile(Dir() / "a", "x"), SaveError);
}

TEST_F(WriteTextFilePosixTest, ExistingFileKeepsItsPermissionBits) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    // Under the common umask of 022 a new file gets 0644, so 0640 shows whether the old bits were
    // carried over.
    chmod(target.c_str(), 0640);
    WriteTextFile(target, "new");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The mask removes the file type, which st_mode holds beside the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace velkaro
