// File-system behaviour that only POSIX systems let a test set up: file-size
// limits, symbolic links and permission bits.
#include <gtest/gtest.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/cdtext.h"
#include "tests/support/case_name.h"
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
    const SjisString big(64 * 1024, 'x');
    try {
        FileSizeLimit limit(4096);
        WriteTextFile(target, big);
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
    bool failed = false;
    {
        FileSizeLimit limit(4096);
        TextFileWriter writer(target);
        try {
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
    fs::create_symlink(fs::path("real") / "disc.txt", Dir() / "link.txt");
    WriteTextFile(Dir() / "link.txt", "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Dir() / "link.txt")));
    EXPECT_EQ(ReadFile(Dir() / "real" / "disc.txt"), "new");
}

TEST_F(WriteTextFilePosixTest, DanglingSymlinkCreatesTheFileItNames) {
    fs::create_symlink(Dir() / "target.txt", Dir() / "link.txt");
    WriteTextFile(Dir() / "link.txt", "made");
    EXPECT_EQ(ReadFile(Dir() / "target.txt"), "made");
}

TEST_F(WriteTextFilePosixTest, SymlinkLoopCannotBeCreated) {
    fs::create_symlink(Dir() / "b", Dir() / "a");
    fs::create_symlink(Dir() / "a", Dir() / "b");
    EXPECT_THROW(WriteTextFile(Dir() / "a", "x"), SaveError);
}

TEST_F(WriteTextFilePosixTest, ExistingFileKeepsItsPermissionBits) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    chmod(target.c_str(), 0640);
    WriteTextFile(target, "new");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

constexpr uid_t kNobodyOwner = 65534;

// Root saving onto a user's file, as a careful editor does: the file stays
// theirs, with its bits, or its owner might lose access to it.
TEST_F(WriteTextFilePosixTest, FileSavedByRootKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save onto another user's file";
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    ASSERT_EQ(chown(target.c_str(), kNobodyOwner, kNobodyOwner), 0);
    ASSERT_EQ(chmod(target.c_str(), 0600), 0);
    WriteTextFile(target, "new");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobodyOwner);
    EXPECT_EQ(info.st_gid, kNobodyOwner);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(ReadFile(target), "new");
}

// Who saves onto whose file, with which permission bits.
struct PermissionCase {
    const char* name;
    // The saving user is someone else than root: run as root, the save runs
    // as "nobody" in a child process.
    bool savedByAnotherUser;
    // The file belongs to the saving user; else to root.
    bool ownFile;
    mode_t mode;
    bool refused;
};

constexpr uid_t kNobody = 65534;

class PermissionTest : public TempDirTest, public ::testing::WithParamInterface<PermissionCase> {};

// Saves in a child process as the row's user. Exit status: 0 written, 1
// refused as a file that cannot be created, 2 any other outcome.
int SaveInChild(const fs::path& target, bool asAnotherUser) {
    const pid_t child = fork();
    if (child == 0) {
        if (asAnotherUser && geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(3);
        }
        try {
            WriteTextFile(target, "new");
            _exit(0);
        } catch (const SaveError& error) {
            _exit(error.Failure() == SaveFailure::CannotCreate ? 1 : 2);
        } catch (...) {
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(PermissionTest, AFileTheUserMayNotWriteIsRefusedAndStays) {
    const PermissionCase& row = GetParam();
    const bool root = geteuid() == 0;
    if (!root && !(row.savedByAnotherUser && row.ownFile)) {
        GTEST_SKIP() << "needs root, to save as root or onto root's file";
    }
    const bool asAnotherUser = row.savedByAnotherUser && root;
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    if (asAnotherUser) {
        // The folder is the saving user's to write, as a save needs.
        ASSERT_EQ(chmod(Dir().c_str(), 0777), 0);
        if (row.ownFile) {
            ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
        }
    }
    ASSERT_EQ(chmod(target.c_str(), row.mode), 0);

    EXPECT_EQ(SaveInChild(target, asAnotherUser), row.refused ? 1 : 0);
    EXPECT_EQ(ReadFile(target), row.refused ? "old" : "new");
    EXPECT_EQ(EntryCount(), 1u) << "no temporary may stay";
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, row.mode) << "the file keeps its permission bits";
}

INSTANTIATE_TEST_SUITE_P(Users, PermissionTest,
                         ::testing::Values(PermissionCase{"ReadOnlyOwnFile", true, true, 0444, true},
                                           PermissionCase{"AnotherUsersFile", true, false, 0644, true},
                                           PermissionCase{"WritableOwnFile", true, true, 0644, false},
                                           // Root may write anything, so the save goes ahead.
                                           PermissionCase{"ReadOnlyFileSavedByRoot", false, true, 0444, false}),
                         CaseName());

}  // namespace
}  // namespace velkaro
