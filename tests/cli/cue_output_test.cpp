// --format cdt -o FILE --cue SHEET: what is on disk after each command, the
// refused ones above all. Every row starts from the same folder: the sheet
// s.cue, the list list.txt and an earlier pack file k.cdt. POSIX only: links,
// FIFOs, owners and resource limits.
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf8.h"
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/file_size_limit.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
using test::PathText;
using test::Utf8;

const fs::path kProgram = VELKARO_CONVERT_PATH;

const std::string kSheet =
    "REM GENRE Pop\r\nPERFORMER \"Band\"\r\nTITLE \"Best\"\r\nFILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n"
    "    TITLE \"Intro\"\r\n    INDEX 01 00:00:00\r\n  TRACK 02 AUDIO\r\n    TITLE \"Outro\"\r\n"
    "    PERFORMER \"Guest\"\r\n    INDEX 01 03:00:00\r\n";
const std::string kList = "1. Intro / Band\n2. Outro / Guest\n";
const std::string kKept = "kept";

// `sheet` with `line` before its FILE line.
std::string WithLineBeforeFile(const std::string& sheet, const std::string& line) {
    std::string result = sheet;
    return result.insert(result.find("FILE"), line);
}

class CueOutput : public ::testing::Test {
public:
    fs::path At(const std::string& name) const {
        return scratch_.Path() / fs::path(std::u8string(name.begin(), name.end()));
    }

protected:
    void SetUp() override {
        test::WriteFileBytes(At("s.cue"), kSheet);
        test::WriteFileBytes(At("list.txt"), kList);
        test::WriteFileBytes(At("k.cdt"), kKept);
    }

    // Arguments starting with '@' name a file of the folder.
    test::ProgramRun Run(const std::vector<std::string>& arguments) const {
        std::vector<std::string> resolved;
        for (const std::string& argument : arguments) {
            resolved.push_back(argument.starts_with("@") ? PathText(At(argument.substr(1))) : argument);
        }
        return test::RunProgram(kProgram, resolved, scratch_.Path(), {});
    }

    std::optional<std::string> Content(const std::string& name) const {
        if (!fs::exists(fs::symlink_status(At(name)))) return std::nullopt;
        return test::ReadFileBytes(At(name));
    }

    bool TemporaryLeft() const {
        for (const auto& entry : fs::recursive_directory_iterator(scratch_.Path())) {
            if (entry.path().filename().string().starts_with(".velkaro-")) return true;
        }
        return false;
    }

    // The pack file of the list, as standard output gets it.
    std::string Packs(const std::vector<std::string>& options = {}) const {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {"--format", "cdt", "@list.txt"});
        return Run(arguments).Out;
    }

    test::TempDir scratch_;
};

// What a file must hold afterwards; nullopt: it must not exist.
struct FileAfter {
    std::string name;
    std::optional<std::string> bytes;
};

struct RefusalCase {
    const char* name;
    std::function<void(const CueOutput&)> setUp;
    std::vector<std::string> arguments;
    int status;
    std::string message;
    std::vector<FileAfter> after;
};

void PrintTo(const RefusalCase& row, std::ostream* out) {
    *out << row.name;
}

class RefusedCommand : public CueOutput, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing is written by a command that is refused: no pack file, no sheet,
// no temporary.
TEST_P(RefusedCommand, LeavesEveryFileAsItWas) {
    const RefusalCase& row = GetParam();
    if (row.setUp) row.setUp(*this);
    const test::ProgramRun run = Run(row.arguments);
    EXPECT_EQ(run.ExitStatus, row.status) << run.Err;
    EXPECT_NE(run.Err.find(row.message), std::string::npos) << run.Err;
    std::vector<FileAfter> after = {{"s.cue", kSheet}, {"list.txt", kList}, {"k.cdt", kKept}};
    after.insert(after.end(), row.after.begin(), row.after.end());
    for (const FileAfter& file : after) EXPECT_EQ(Content(file.name), file.bytes) << file.name;
    EXPECT_FALSE(TemporaryLeft());
}

void LinkTo(const CueOutput& folder, const std::string& target, const std::string& link) {
    fs::create_symlink(folder.At(target), folder.At(link));
}

void HardLinkTo(const CueOutput& folder, const std::string& target, const std::string& link) {
    fs::create_hard_link(folder.At(target), folder.At(link));
}

const std::vector<std::string> kPackTo = {"--format", "cdt", "-o"};

std::vector<std::string> PackCommand(const std::string& output, const std::string& cue, const std::string& input) {
    std::vector<std::string> arguments = kPackTo;
    arguments.insert(arguments.end(), {output, "--cue", cue, input});
    return arguments;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusedCommand,
    ::testing::Values(
        RefusalCase{"OutputIsTheSheetAndInput", nullptr, PackCommand("@s.cue", "@s.cue", "@s.cue"), 2, "-o '", {}},
        RefusalCase{"OutputIsTheSheet",
                    nullptr,
                    PackCommand("@s.cue", "@s.cue", "@list.txt"),
                    2,
                    "is the cue sheet of --cue, which the pack file would replace; nothing written",
                    {}},
        RefusalCase{"OutputLinksToTheSheet",
                    [](const CueOutput& f) { LinkTo(f, "s.cue", "link.cdt"); },
                    PackCommand("@link.cdt", "@s.cue", "@list.txt"),
                    2,
                    "is the cue sheet of --cue",
                    {{"link.cdt", kSheet}}},
        RefusalCase{"OutputIsAHardLinkOfTheSheet",
                    [](const CueOutput& f) { HardLinkTo(f, "s.cue", "hard.cdt"); },
                    PackCommand("@hard.cdt", "@s.cue", "@list.txt"),
                    2,
                    "is the cue sheet of --cue",
                    {{"hard.cdt", kSheet}}},
        RefusalCase{"OutputIsTheList",
                    nullptr,
                    {"-o", "@list.txt", "@list.txt"},
                    2,
                    "is INPUT itself, which the output would replace; nothing written",
                    {}},
        RefusalCase{"PackFileOverTheSheetAsInput",
                    nullptr,
                    {"--format", "cdt", "-o", "@s.cue", "@s.cue"},
                    2,
                    "is INPUT itself",
                    {}},
        RefusalCase{"OutputLinksToTheList",
                    [](const CueOutput& f) { LinkTo(f, "list.txt", "link.txt"); },
                    {"-o", "@link.txt", "@list.txt"},
                    2,
                    "is INPUT itself",
                    {{"link.txt", kList}}},
        RefusalCase{"MissingSheet",
                    nullptr,
                    PackCommand("@k.cdt", "@missing.cue", "@list.txt"),
                    2,
                    "cannot read the cue sheet '",
                    {{"missing.cue", std::nullopt}}},
        RefusalCase{"SheetIsAFolder",
                    [](const CueOutput& f) { fs::create_directory(f.At("d.cue")); },
                    PackCommand("@k.cdt", "@d.cue", "@list.txt"),
                    2,
                    "it is a directory",
                    {}},
        RefusalCase{"NameWithAQuote",
                    [](const CueOutput& f) { test::WriteFileBytes(f.At("q\"k.cdt"), kKept); },
                    PackCommand("@q\"k.cdt", "@s.cue", "@list.txt"),
                    2,
                    "it holds a quote or a line break",
                    {{"q\"k.cdt", kKept}}},
        RefusalCase{"NameWithALineBreak",
                    nullptr,
                    PackCommand("@k\nk.cdt", "@s.cue", "@list.txt"),
                    2,
                    "it holds a quote or a line break",
                    {{"k\nk.cdt", std::nullopt}}},
        // ソ with its 0x5C trail byte: a code page 932 sheet, which has no euro sign.
        RefusalCase{"NameTheSheetCannotHold",
                    [](const CueOutput& f) {
                        test::WriteFileBytes(f.At("sj.cue"), "TITLE \"\x83\x5C\"\r\nFILE \"a.bin\" BINARY\r\n");
                    },
                    PackCommand(Utf8(u8"@k€.cdt"), "@sj.cue", "@list.txt"),
                    2,
                    "is in code page 932, which cannot write",
                    {{Utf8(u8"k€.cdt"), std::nullopt}, {"sj.cue", "TITLE \"\x83\x5C\"\r\nFILE \"a.bin\" BINARY\r\n"}}},
        RefusalCase{"SheetWithAnotherHardLink",
                    [](const CueOutput& f) { HardLinkTo(f, "s.cue", "other.cue"); },
                    PackCommand("@k.cdt", "@s.cue", "@list.txt"),
                    2,
                    "has 2 hard links, which a rewritten sheet would part; nothing written",
                    {{"other.cue", kSheet}}},
        // Half a UTF-16 character at the end.
        RefusalCase{"BrokenUtf16Sheet",
                    [](const CueOutput& f) { test::WriteFileBytes(f.At("u.cue"), std::string("\xFF\xFET\0I\0T", 7)); },
                    PackCommand("@k.cdt", "@u.cue", "@list.txt"),
                    2,
                    "is not valid UTF-16",
                    {{"u.cue", std::string("\xFF\xFET\0I\0T", 7)}}},
        // A zero byte that is no half of a UTF-16 character.
        RefusalCase{"SheetWithAStrayZeroByte",
                    [](const CueOutput& f) {
                        test::WriteFileBytes(f.At("u.cue"),
                                             std::string("TITLE \"a\0\"\r\nFILE \"a.bin\" BINARY\r\n", 31));
                    },
                    PackCommand("@k.cdt", "@u.cue", "@list.txt"),
                    2,
                    "holds zero bytes",
                    {{"u.cue", std::string("TITLE \"a\0\"\r\nFILE \"a.bin\" BINARY\r\n", 31)}}},
        RefusalCase{"SheetIsAFifo",
                    [](const CueOutput& f) { mkfifo(f.At("f.cue").c_str(), 0600); },
                    PackCommand("@k.cdt", "@f.cue", "@list.txt"),
                    2,
                    "it is not a regular file",
                    {}}),
    test::CaseName());

// Rows of sheets that take the line: the sheet afterwards, byte for byte.
struct RewriteCase {
    const char* name;
    std::string sheet;
    std::string output;  // the pack file's name in the folder
    std::string expected;
};

void PrintTo(const RewriteCase& row, std::ostream* out) {
    *out << row.name;
}

class RewrittenSheet : public CueOutput, public ::testing::WithParamInterface<RewriteCase> {};

TEST_P(RewrittenSheet, HoldsOneLineNamingThePackFile) {
    const RewriteCase& row = GetParam();
    test::WriteFileBytes(At("r.cue"), row.sheet);
    const test::ProgramRun run = Run(PackCommand("@" + row.output, "@r.cue", "@list.txt"));
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(Content("r.cue"), row.expected);
    EXPECT_EQ(Content(row.output), Packs());
    EXPECT_FALSE(TemporaryLeft());
}

std::string Utf16Le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string Utf16Be(const std::u16string& text) {
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit & 0xFF);
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, RewrittenSheet,
    ::testing::Values(
        RewriteCase{"Plain", kSheet, "k.cdt", WithLineBeforeFile(kSheet, "CDTEXTFILE \"k.cdt\"\r\n")},
        RewriteCase{"SpacesAndJapanese", kSheet, Utf8(u8"ベスト 盤.cdt"),
                    WithLineBeforeFile(kSheet, Utf8(u8"CDTEXTFILE \"ベスト 盤.cdt\"\r\n"))},
        // A code page 932 sheet gets the name in code page 932.
        RewriteCase{"Cp932Sheet", "TITLE \"\x83\x5C\"\r\nFILE \"a.bin\" BINARY\r\n", Utf8(u8"ソ.cdt"),
                    "TITLE \"\x83\x5C\"\r\nCDTEXTFILE \"\x83\x5C.cdt\"\r\nFILE \"a.bin\" BINARY\r\n"},
        RewriteCase{"TwoOldLines", "CDTEXTFILE \"a.cdt\"\nTITLE \"x\"\nCDTEXTFILE \"b.cdt\"\nFILE \"a.bin\" BINARY\n",
                    "k.cdt", "CDTEXTFILE \"k.cdt\"\nTITLE \"x\"\nFILE \"a.bin\" BINARY\n"},
        RewriteCase{"Utf8MarkThenFile",
                    "\xEF\xBB\xBF"
                    "FILE \"a.bin\" BINARY\r\n",
                    "k.cdt",
                    "\xEF\xBB\xBF"
                    "CDTEXTFILE \"k.cdt\"\r\nFILE \"a.bin\" BINARY\r\n"},
        RewriteCase{"Utf8MarkThenOldLine",
                    "\xEF\xBB\xBF"
                    "CDTEXTFILE \"old.cdt\"\r\nFILE \"a.bin\" BINARY\r\n",
                    "k.cdt",
                    "\xEF\xBB\xBF"
                    "CDTEXTFILE \"k.cdt\"\r\nFILE \"a.bin\" BINARY\r\n"},
        RewriteCase{"Utf16LittleEndian", Utf16Le(u"TITLE \"夜明け\"\r\nFILE \"a.bin\" BINARY\r\n"), Utf8(u8"夜.cdt"),
                    Utf16Le(u"TITLE \"夜明け\"\r\nCDTEXTFILE \"夜.cdt\"\r\nFILE \"a.bin\" BINARY\r\n")},
        // UTF-16 without a mark stays so, in its own byte order.
        RewriteCase{"Utf16LittleEndianWithoutAMark",
                    Utf16Le(u"TITLE \"夜明け\"\r\nFILE \"a.bin\" BINARY\r\n").substr(2), "k.cdt",
                    Utf16Le(u"TITLE \"夜明け\"\r\nCDTEXTFILE \"k.cdt\"\r\nFILE \"a.bin\" BINARY\r\n").substr(2)},
        RewriteCase{"Utf16BigEndianWithoutAMark", Utf16Be(u"FILE \"a.bin\" BINARY\r\n").substr(2), "k.cdt",
                    Utf16Be(u"CDTEXTFILE \"k.cdt\"\r\nFILE \"a.bin\" BINARY\r\n").substr(2)},
        RewriteCase{"Utf16BigEndianWithAnOldLine", Utf16Be(u"CDTEXTFILE \"old.cdt\"\nFILE \"😀.bin\" BINARY\n"), "k.cdt",
                    Utf16Be(u"CDTEXTFILE \"k.cdt\"\nFILE \"😀.bin\" BINARY\n")}),
    test::CaseName());

TEST_F(CueOutput, PackFileInAnotherFolderIsNamedFromTheSheet) {
    fs::create_directories(At("text"));
    ASSERT_EQ(Run(PackCommand("@text/k.cdt", "@s.cue", "@s.cue")).ExitStatus, 0);
    EXPECT_EQ(Content("s.cue"), WithLineBeforeFile(kSheet, "CDTEXTFILE \"text/k.cdt\"\r\n"));
    EXPECT_EQ(Content("k.cdt"), kKept);
}

// The sheet is reached through a link to its folder: the name must lead to
// the pack file from where the sheet really is.
TEST_F(CueOutput, SheetThroughALinkedFolderNamesThePackFileFromItsRealFolder) {
    fs::create_directories(At("rip/sheets"));
    test::WriteFileBytes(At("rip/sheets/r.cue"), kSheet);
    fs::create_directory_symlink(At("rip/sheets"), At("linked"));
    ASSERT_EQ(Run(PackCommand("@rip/k.cdt", "@linked/r.cue", "@list.txt")).ExitStatus, 0);
    EXPECT_EQ(Content("rip/sheets/r.cue"), WithLineBeforeFile(kSheet, "CDTEXTFILE \"../k.cdt\"\r\n"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(At("linked"))));
}

// The sheet is written in full beside itself before the pack file replaces
// k.cdt: a sheet that cannot be written leaves k.cdt as it was.
TEST_F(CueOutput, SheetCutShortLeavesThePackFileUnwritten) {
    std::string sheet = kSheet;
    while (sheet.size() < 4096) sheet.insert(0, "REM COMMENT \"ripped with care\"\r\n");
    test::WriteFileBytes(At("s.cue"), sheet);
    test::ProgramRun run;
    {
        const test::FileSizeLimit limit(1024);
        run = Run(PackCommand("@k.cdt", "@s.cue", "@list.txt"));
    }
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(Utf8(u8"ストリームへの書き込みエラー.")), std::string::npos) << run.Err;
    EXPECT_EQ(Content("k.cdt"), kKept);
    EXPECT_EQ(Content("s.cue"), sheet);
    EXPECT_FALSE(TemporaryLeft());
}

// -o naming a device writes into it: a file renamed over it would replace
// the device itself (as root, /dev/null).
TEST_F(CueOutput, DeviceAsOutputStaysADevice) {
    if (mknod(At("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) GTEST_SKIP() << "needs root, to make a device";
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, {"--format", "cdt"}}) {
        std::vector<std::string> arguments = options;
        arguments.insert(arguments.end(), {"-o", "@null", "@list.txt"});
        const test::ProgramRun run = Run(arguments);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_TRUE(fs::is_character_file(At("null")));
    }
    // With --cue the sheet still gets its line.
    ASSERT_EQ(Run(PackCommand("@null", "@s.cue", "@list.txt")).ExitStatus, 0);
    EXPECT_TRUE(fs::is_character_file(At("null")));
    EXPECT_EQ(Content("s.cue"), WithLineBeforeFile(kSheet, "CDTEXTFILE \"null\"\r\n"));
    EXPECT_FALSE(TemporaryLeft());
}

constexpr uid_t kNobody = 65534;

// Runs the command as "nobody" when the test runs as root, so that a
// read-only sheet means something.
int RunAsAnotherUser(const fs::path& folder, const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(99);
        std::vector<char*> argv{const_cast<char*>(kProgram.c_str())};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        if (!std::freopen("/dev/null", "w", stderr) || chdir(folder.c_str()) != 0) _exit(98);
        execv(kProgram.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CueOutput, ReadOnlySheetIsRefusedBeforeThePackFileIsWritten) {
    if (geteuid() == 0) {
        ASSERT_EQ(chmod(scratch_.Path().c_str(), 0777), 0);
        for (const char* name : {"s.cue", "list.txt", "k.cdt"}) ASSERT_EQ(chown(At(name).c_str(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chmod(At("s.cue").c_str(), 0444), 0);
    EXPECT_EQ(RunAsAnotherUser(scratch_.Path(), {"--format", "cdt", "-o", "k.cdt", "--cue", "s.cue", "list.txt"}), 1);
    EXPECT_EQ(Content("s.cue"), kSheet);
    EXPECT_EQ(Content("k.cdt"), kKept);
    EXPECT_FALSE(TemporaryLeft());
}

// Root rewriting a user's sheet leaves it theirs, with its permission bits.
TEST_F(CueOutput, SheetKeepsItsOwnerAndPermissions) {
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to write another user's sheet";
    ASSERT_EQ(chown(At("s.cue").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(chmod(At("s.cue").c_str(), 0640), 0);
    ASSERT_EQ(Run(PackCommand("@k.cdt", "@s.cue", "@list.txt")).ExitStatus, 0);
    struct stat info {};
    ASSERT_EQ(stat(At("s.cue").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNobody);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(Content("s.cue"), WithLineBeforeFile(kSheet, "CDTEXTFILE \"k.cdt\"\r\n"));
}

// Endless input under a memory limit: the program reports running out of
// memory, or refuses the input, and never aborts.
TEST_F(CueOutput, EndlessInputUnderAMemoryLimitEndsWithAMessage) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    const fs::path err = At("err.txt");
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit{256u << 20, 256u << 20};
        setrlimit(RLIMIT_AS, &limit);
        if (!std::freopen(err.c_str(), "w", stderr)) _exit(126);
        execl(kProgram.c_str(), kProgram.c_str(), "--input-format", "cue", "--format", "cdt", "-o", At("k.cdt").c_str(),
              "/dev/zero", static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(WEXITSTATUS(status), 0);
    const std::string message = test::ReadFileBytes(err);
    EXPECT_EQ(message.rfind("velkaro-convert: ", 0), 0u) << message;
    EXPECT_EQ(Content("k.cdt"), kKept);
    EXPECT_FALSE(TemporaryLeft());
}

}  // namespace
}  // namespace velkaro
