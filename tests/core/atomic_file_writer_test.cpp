#include <gtest/gtest.h>

#include "core/cdtext.h"
#include "tests/support/case_name.h"
#include "tests/support/temp_dir.h"

namespace velkaro {
namespace {
using namespace test;
namespace fs = std::filesystem;

class WriteTextFileTest : public TempDirTest {};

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
    const SjisString text = "[JP]\r\n01M=\x83\x5C\x83\x93\x83\x4F\r\n01A=\xB1\r\n";
    WriteTextFile(Dir() / "new.txt", text);
    EXPECT_EQ(ReadFile(Dir() / "new.txt"), text);
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(WriteTextFileTest, ReplacesALongerFileWhole) {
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
    fs::current_path(previous);
    EXPECT_EQ(ReadFile(Dir() / "relative.txt"), "r");
}

enum class Ending { Commit, Discard, Destroy };

struct WriterCase {
    const char* name;
    Ending ending;
    // What the target holds afterwards.
    std::string expected;
};

class TextFileWriterTest : public TempDirTest, public ::testing::WithParamInterface<WriterCase> {};

TEST_P(TextFileWriterTest, ReplacesTheTargetOnlyOnCommit) {
    const fs::path target = Dir() / "disc.txt";
    WriteFile(target, "old");
    {
        TextFileWriter writer(target);
        writer.Append("[EN]\r\n");
        writer.Append("");
        writer.Append("01M=\x83\x5C\r\n");
        EXPECT_EQ(ReadFile(target), "old") << "the target must not change before the end";
        EXPECT_EQ(EntryCount(), 2u) << "the pieces go to a file beside the target";
        if (GetParam().ending == Ending::Commit) {
            writer.Commit();
        } else if (GetParam().ending == Ending::Discard) {
            writer.Discard();
            EXPECT_EQ(EntryCount(), 1u);
        }
    }
    EXPECT_EQ(ReadFile(target), GetParam().expected);
    EXPECT_EQ(EntryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Endings, TextFileWriterTest,
                         ::testing::Values(WriterCase{"Commit", Ending::Commit, "[EN]\r\n01M=\x83\x5C\r\n"},
                                           WriterCase{"Discard", Ending::Discard, "old"},
                                           WriterCase{"DestroyedUncommitted", Ending::Destroy, "old"}),
                         CaseName());

TEST_F(WriteTextFileTest, WriterCannotBeOpenedUnderAMissingDirectoryOrOnADirectory) {
    fs::create_directory(Dir() / "album");
    for (const fs::path& path : {Dir() / "missing" / "disc.txt", Dir() / "album"}) {
        try {
            TextFileWriter writer(path);
            ADD_FAILURE() << "no SaveError for " << path;
        } catch (const SaveError& error) {
            EXPECT_EQ(error.Failure(), SaveFailure::CannotCreate) << path;
            EXPECT_EQ(error.Path(), path);
        }
    }
    EXPECT_TRUE(fs::is_empty(Dir() / "album"));
    EXPECT_EQ(EntryCount(), 1u);
}

struct LongNameCase {
    const char* name;
    std::u8string fileName;
};

class LongTargetName : public TempDirTest, public ::testing::WithParamInterface<LongNameCase> {};

// The temporary beside the target must fit wherever the target's own name does.
TEST_P(LongTargetName, IsWrittenAndLeavesNothingElse) {
    const fs::path target = Dir() / GetParam().fileName;
    WriteTextFile(target, "new");
    EXPECT_EQ(ReadFile(target), "new");
    WriteTextFile(target, "again");
    EXPECT_EQ(ReadFile(target), "again");
    EXPECT_EQ(EntryCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Names, LongTargetName,
                         ::testing::Values(LongNameCase{"Of241Bytes", std::u8string(237, u8'x') + u8".txt"},
                                           LongNameCase{"Of255Bytes", std::u8string(251, u8'x') + u8".txt"},
                                           // 83 kanji are 249 bytes in UTF-8.
                                           LongNameCase{"OfKanji",
                                                        [] {
                                                            std::u8string name;
                                                            for (int i = 0; i < 83; ++i) name += u8"曲";
                                                            return name + u8".txt";
                                                        }()}),
                         CaseName());

TEST_F(WriteTextFileTest, CommittedWriterTakesNoMorePieces) {
    TextFileWriter writer(Dir() / "disc.txt");
    writer.Append("done");
    writer.Commit();
    EXPECT_THROW(writer.Append("more"), SaveError);
    EXPECT_THROW(writer.Commit(), SaveError);
    EXPECT_EQ(ReadFile(Dir() / "disc.txt"), "done");
}

}  // namespace
}  // namespace velkaro
