#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/byte_limits.h"
#include "tests/support/case_name.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/utf8.h"
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "tests/support/file_size_limit.h"
#endif
#include "velkaro/product.h"

namespace velkaro {
namespace {

using test::PathText;
using test::ProgramRun;
using test::RunSettings;
using test::Utf8;

// Both paths come from macros that the build has to define.
const std::filesystem::path kProgram = VELKARO_CONVERT_PATH;
const std::filesystem::path kFixtures = VELKARO_CLI_FIXTURES;

// Gives the path as text because arguments are strings. An empty name yields the fixture directory
// itself, which the row DirectoryAsInput uses.
std::string Fixture(const char* name) {
    return PathText(kFixtures / name);
}

// GoogleTest builds a new fixture object for each test, and so a new scratch directory: files of
// one test or table row do not reach another.
class ConvertProgram : public ::testing::Test {
protected:
    // The captured streams are kept in the scratch directory too, so a test that counts its
    // entries after a run has to count those two files.
    ProgramRun Run(const std::vector<std::string>& arguments, const RunSettings& settings = {}) {
        return test::RunProgram(kProgram, arguments, scratch_.Path(), settings);
    }
    std::filesystem::path Scratch(const char* name) const { return scratch_.Path() / name; }

    test::TempDir scratch_;
};

struct ConvertCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string expected;
};

// ConvertProgram is already a testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Converts : public ConvertProgram, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(Converts, WritesTheTidiedFileToStandardOutput) {
    const ConvertCase& row = GetParam();
    const ProgramRun run = Run(row.arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Out, row.expected);
    // An empty standard error is part of the expectation: these conversions must succeed without a
    // warning or note.
    EXPECT_EQ(run.Err, "");
}

// The two disc lines when neither title nor artist is given. It is a std::string so that a literal
// such as "[EN]\r\n" can be joined to it with +, which two literals do not allow.
const std::string kDefaultDisc = "00M=\r\n00A=\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, Converts,
    ::testing::Values(
        // Full-width letters are folded in the English block; the empty line keeps its number.
        ConvertCase{"WorkedExample",
                    {"-t", "Best", "-a", "Band", Fixture("worked_example.txt")},
                    "[EN]\r\n00M=Best\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n03M=Outro\r\n03A=Guest\r\n"},
        ConvertCase{"WorkedExampleJapanese",
                    {"--japanese", "--title", "Best", "--artist=Band", Fixture("worked_example_japanese.txt")},
                    "[JP]\r\n00M=Best\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n"
                    "03M=\x8F\x49\x8B\xC8\r\n03A=\x83\x51\x83\x58\x83\x67\r\n"},
        ConvertCase{
            "EveryKindOfLineBreak",
            {Fixture("mixed_line_breaks.txt")},
            "[EN]\r\n" + kDefaultDisc + "01M=A\r\n01A=X\r\n02M=B\r\n02A=Y\r\n03M=C\r\n03A=Z\r\n04M=D\r\n04A=W\r\n"},
        ConvertCase{"ByteOrderMarkSkipped",
                    {Fixture("byte_order_mark.txt")},
                    "[EN]\r\n" + kDefaultDisc + "01M=Song\r\n01A=Band\r\n"},
        // LF then a lone CR is two breaks, so the last line is track 4.
        ConvertCase{"Cp932Input",
                    {"-j", "--input-encoding", "cp932", Fixture("cp932_list.txt")},
                    "[JP]\r\n" + kDefaultDisc +
                        "01M=\x8B\xC8\x96\xBC\r\n01A=\x89\xCC\x8E\xE8\r\n"
                        "02M=\x83\x5C\x95\x5C\r\n02A=\x81\x5F\r\n04M=A\r\n04A=\r\n"},
        ConvertCase{"WebTextCharacters",
                    {"-j", "-t", Utf8(u8"Wave\u301C"), Fixture("web_text.txt")},
                    "[JP]\r\n00M=Wave\x81\x60\r\n00A=\r\n"
                    "01M=\x81\x60Wave\x81\x60\r\n01A=A B\r\n"
                    "02M=Left\x81\x5D"
                    "Right\r\n02A=\x81\x7C\x81\x5C\r\n"},
        ConvertCase{"TwoByteSeparatorsSkipBothBytes",
                    {"--number-separator", "--", "--artist-separator", " -", Fixture("separators.txt")},
                    "[EN]\r\n" + kDefaultDisc + "01M=Song\r\n01A=Band\r\n02M=A\r\n02A=B - C\r\n"},
        ConvertCase{
            "DoubleByteSeparators",
            {"-j", "--number-separator", Utf8(u8"．"), "--artist-separator", Utf8(u8"／"),
             Fixture("japanese_separators.txt")},
            "[JP]\r\n" + kDefaultDisc + "01M=\x8B\xC8\x96\xBC\r\n01A=\x89\xCC\x8E\xE8\r\n02M=Title\r\n02A=Artist\r\n"},
        ConvertCase{"EmptyArtistSeparator",
                    {"--artist-separator", "", Fixture("worked_example.txt")},
                    "[EN]\r\n" + kDefaultDisc + "01M=Intro / Band\r\n01A=\r\n03M=Outro / Guest\r\n03A=\r\n"},
        // The disc artist is used as entered, full-width letters and all.
        ConvertCase{"AllSet",
                    {"--all-set", "-a", Utf8(u8"Ｂａｎｄ"), Fixture("worked_example.txt")},
                    "[EN]\r\n00M=\r\n00A=\x82\x61\x82\x81\x82\x8E\x82\x84\r\n"
                    "01M=Intro / Band\r\n01A=\x82\x61\x82\x81\x82\x8E\x82\x84\r\n"
                    "03M=Outro / Guest\r\n03A=\x82\x61\x82\x81\x82\x8E\x82\x84\r\n"},
        // Saving trims each line and then drops one ideographic space, so the
        // blank before it stays, as in the window.
        ConvertCase{"LinesTidiedAsOnSave",
                    {"-j", "-t", Utf8(u8" Best \u3000"), "-a", "Band ", Fixture("tidy.txt")},
                    "[JP]\r\n00M= Best \r\n00A=Band\r\n01M=Song\r\n01A=Guest\r\n02M=\r\n02A=\r\n"},
        // A table copied from a web page: the tracks, without the heading,
        // the header row, the quotes, the durations and the footer.
        ConvertCase{
            "TidiedTable",
            {"--tidy", "-j", "-t", "Best", Fixture("pasted_table.txt")},
            "[JP]\r\n00M=Best\r\n00A=\r\n01M=Morning Light\r\n01A=Aurora Hills\r\n"
            "02M=\x96\xE9\x96\xBE\x82\xAF\x82\xCC\x82\xA4\x82\xBD (Live)\r\n02A=\x8E\x52\x93\x63\x89\xD4\x8E\x71\r\n"
            "03M=Night Drive\r\n03A=Nova feat. Aurora Hills\r\n"},
        ConvertCase{"TidiedListInUtf8",
                    {"--tidy", "--format", "list", Fixture("pasted_table.txt")},
                    Utf8(u8"1. Morning Light / Aurora Hills\n2. 夜明けのうた (Live) / 山田花子\n"
                         u8"3. Night Drive / Nova feat. Aurora Hills\n")},
        // Every track takes the disc artist, so the performer leaves the title.
        ConvertCase{"TidiedAllSet",
                    {"--tidy", "--all-set", "-a", "Band", Fixture("all_set.txt")},
                    "[EN]\r\n00M=\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n02M=Outro\r\n02A=Band\r\n"},
        // The empty line keeps its number.
        ConvertCase{"TidiedAllSetWorkedExample",
                    {"--tidy", "--all-set", "-a", "Band", Fixture("worked_example.txt")},
                    "[EN]\r\n00M=\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n03M=Outro\r\n03A=Band\r\n"},
        // A separator with nothing on one side gives an empty text, never a "/".
        ConvertCase{"TidiedStraySeparators",
                    {"--tidy", Fixture("stray_separators.txt")},
                    "[EN]\r\n" + kDefaultDisc + "01M=Intro\r\n01A=\r\n02M=\r\n02A=Band\r\n03M=Song\r\n03A=Guest\r\n"},
        // The user's ideographic space splits the performer off, and stays.
        ConvertCase{
            "TidiedIdeographicSpaceSeparator",
            {"--tidy", "-j", "--artist-separator", Utf8(u8"\u3000"), Fixture("ideographic_separator.txt")},
            "[JP]\r\n" + kDefaultDisc +
                "01M=Intro\r\n01A=Band\r\n02M=\x96\xE9\x96\xBE\x82\xAF\r\n02A=\x8E\x52\x93\x63\x89\xD4\x8E\x71\r\n"},
        ConvertCase{"ListWithoutTidyAsRead",
                    {"--format", "list", Fixture("worked_example.txt")},
                    Utf8(u8"1. Intro / Band\n\n3. Ｏｕｔｒｏ / Guest\n")},
        ConvertCase{"TitleAtTheByteLimit",
                    {"-t", std::string(kDiscTextByteLimit, 'x'), Fixture("byte_order_mark.txt")},
                    "[EN]\r\n00M=" + std::string(kDiscTextByteLimit, 'x') + "\r\n00A=\r\n01M=Song\r\n01A=Band\r\n"}),
    velkaro::test::CaseName());

// The same tracks whatever the separators: where a title holds one, the
// tidy takes another and says so. The dashes read "Title - Artist" as asked.
TEST_F(ConvertProgram, TidyGivesTheSameTracksWhateverTheSeparators) {
    const std::filesystem::path paste = Scratch("paste.txt");
    test::WriteFileBytes(paste, Utf8(u8"0:00 24/7 - Nova\n3:45 Mr. Blue - Aurora Hills\n8:10 1/2の月 - 山田花子\n"));
    const std::string expected = "[EN]\r\n" + kDefaultDisc +
                                 "01M=24/7\r\n01A=Nova\r\n02M=Mr. Blue\r\n02A=Aurora Hills\r\n"
                                 "03M=1/2\x82\xCC\x8C\x8E\r\n03A=\x8E\x52\x93\x63\x89\xD4\x8E\x71\r\n";
    const std::vector<std::vector<std::string>> separators = {
        {},
        {"--artist-separator", ""},
        {"--number-separator", "", "--artist-separator", "-"},
        {"--number-separator", Utf8(u8"．"), "--artist-separator", Utf8(u8"／")}};
    for (std::vector<std::string> arguments : separators) {
        arguments.insert(arguments.begin(), {"--tidy", "--order", "title-artist"});
        arguments.push_back(PathText(paste));
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_EQ(run.Out, expected) << arguments[3];
    }
    const ProgramRun run = Run({"--tidy", "--order", "title-artist", PathText(paste)});
    // Windows ends the note in CR LF.
    EXPECT_EQ(run.Err.substr(0, run.Err.find_first_of("\r\n")),
              Utf8(u8"velkaro-convert: note: the tidied list is read with --artist-separator '／' in place of '/'"));
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
}

// A list the tidy leaves as it is converts and lists as without the tidy, in
// either encoding and with a byte-order mark: the reader lets go of the
// decoded list while the tidy runs and decodes the input again after it.
TEST_F(ConvertProgram, ListTheTidyLeavesAsItIsComesOutAsWithoutIt) {
    const std::filesystem::path cp932 = Scratch("cp932.txt");
    test::WriteFileBytes(cp932, "1. \x8B\xC8\x96\xBC / \x89\xCC\x8E\xE8\r\n\r\n3. Outro / Guest\r\n");
    const std::vector<std::vector<std::string>> inputs = {{Fixture("worked_example.txt")},
                                                          {Fixture("byte_order_mark.txt")},
                                                          {"--input-encoding", "cp932", PathText(cp932)}};
    for (const std::vector<std::string>& input : inputs) {
        for (const std::string format : {"text", "list"}) {
            std::vector<std::string> plain = {"-j", "--format", format};
            plain.insert(plain.end(), input.begin(), input.end());
            std::vector<std::string> tidied = plain;
            tidied.insert(tidied.begin(), "--tidy");
            const ProgramRun without = Run(plain);
            const ProgramRun with = Run(tidied);
            EXPECT_EQ(with.ExitStatus, 0) << with.Err;
            EXPECT_FALSE(with.Out.empty()) << input.back();
            EXPECT_EQ(with.Out, without.Out) << input.back() << " " << format;
            EXPECT_EQ(with.Err, "") << input.back();
        }
    }
}

TEST_F(ConvertProgram, ReadsStandardInputWhenInputIsAbsentOrDash) {
    RunSettings settings;
    // This file becomes the standard input of the program.
    settings.Input = Fixture("worked_example.txt");
    // The run on a named file is the yardstick: no input argument and "-" must both give the same
    // bytes.
    const ProgramRun file = Run({Fixture("worked_example.txt")});
    const ProgramRun absent = Run({}, settings);
    const ProgramRun dash = Run({"-"}, settings);
    EXPECT_EQ(absent.ExitStatus, 0);
    EXPECT_EQ(dash.ExitStatus, 0);
    EXPECT_EQ(absent.Out, file.Out);
    EXPECT_EQ(dash.Out, file.Out);
}

TEST_F(ConvertProgram, OutputFileHoldsTheSameBytesAsStandardOutput) {
    const std::filesystem::path target = Scratch("disc.txt");
    // The old content has to vanish completely; bytes left over from it would show in the
    // comparison at the end.
    test::WriteFileBytes(target, "an older file, replaced without asking");
    const std::vector<std::string> arguments = {"-j", "-t", Utf8(u8" Best \u3000"), Fixture("tidy.txt")};
    const ProgramRun toStdout = Run(arguments);
    std::vector<std::string> withOutput = arguments;
    // -o comes after INPUT here, an order the parser allows. Standard output must then stay empty,
    // because the result goes to the file.
    withOutput.insert(withOutput.end(), {"-o", PathText(target)});
    const ProgramRun toFile = Run(withOutput);
    EXPECT_EQ(toFile.ExitStatus, 0) << toFile.Err;
    EXPECT_EQ(toFile.Out, "");
    EXPECT_EQ(test::ReadFileBytes(target), toStdout.Out);
}

TEST_F(ConvertProgram, ApproximatedAndReplacedCharactersAreWarnedApart) {
    const ProgramRun run = Run({Fixture("not_in_cp932.txt")});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Out,
              "[EN]\r\n" + kDefaultDisc + "01M=Intro\r\n01A=Band\r\n02M=Cafe\r\n02A=Unicode\r\n03M=?\r\n03A=Band\r\n");
    // Two counts for two outcomes: an approximated character is written as similar text, such as
    // the last letter of Cafe, while one without a likeness becomes '?'. Neither changes the
    // status 0.
    EXPECT_NE(run.Err.find("3 approximated"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("first at line 2, column 7"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("1 written as '?', the first at line 3, column 4"), std::string::npos) << run.Err;
}

TEST_F(ConvertProgram, ApproximatedOptionTextIsWarned) {
    // The sharp s is the fifth character of the title. It counts as one although it comes out as
    // the two letters "ss": count and column refer to what was entered. The warning names the
    // option, as there is no line of a list to point to.
    const ProgramRun run = Run({"-t", Utf8(u8"Stra\u00DFe"), Fixture("worked_example.txt")});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_NE(run.Out.find("00M=Strasse\r\n"), std::string::npos) << run.Out;
    EXPECT_NE(run.Err.find("1 character of --title not in code page 932 approximated"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("column 5"), std::string::npos) << run.Err;
}

struct BadInputCase {
    const char* name;
    std::vector<std::string> arguments;
    // What the message must name.
    std::string mentions;
};

class RefusesBadInput : public ConvertProgram, public ::testing::WithParamInterface<BadInputCase> {};

TEST_P(RefusesBadInput, WithStatus2AndNothingWritten) {
    const BadInputCase& row = GetParam();
    const std::filesystem::path target = Scratch("disc.txt");
    // The target exists beforehand, so the last check shows that a refusal neither empties nor
    // replaces a file.
    test::WriteFileBytes(target, "kept");
    std::vector<std::string> arguments = row.arguments;
    // -o has to go in front. The row MissingValue ends in --title, and anything appended would
    // become the value of that option: --title would take "-o" as the title, and the error the row
    // is about would not arise.
    arguments.insert(arguments.begin(), {"-o", PathText(target)});
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_NE(run.Err.find(row.mentions), std::string::npos) << run.Err;
    EXPECT_EQ(test::ReadFileBytes(target), "kept");
}

// Offsets count bytes from 0, lines and columns count from 1. "1. Intro\n" is 9 bytes and "2. "
// brings it to 12. With ソ, which is two bytes but one character, the bad byte is at offset 14 and
// yet in column 5. A separator may take two bytes: "///" has three, and two full-width stops have
// four in code page 932.
INSTANTIATE_TEST_SUITE_P(
    Cli, RefusesBadInput,
    ::testing::Values(
        // "1. Intro\n2. " is 12 bytes; code page 932 bytes follow.
        BadInputCase{"InvalidUtf8", {Fixture("invalid_utf8.txt")}, "byte offset 12"},
        // "1. Intro\n2. " and ソ are 14 bytes; 0x80 is no code page 932.
        BadInputCase{"InvalidCp932",
                     {"--input-encoding", "cp932", Fixture("invalid_cp932.txt")},
                     "not valid code page 932 at byte offset 14 (line 2, column 5)"},
        BadInputCase{"SeparatorOfThreeBytes",
                     {"--artist-separator", "///", Fixture("worked_example.txt")},
                     "--artist-separator"},
        BadInputCase{"TwoDoubleByteCharactersAsSeparator",
                     {"--number-separator", Utf8(u8"．．"), Fixture("worked_example.txt")},
                     "--number-separator"},
        BadInputCase{"TitleOf258Bytes", {"-t", std::string(258, 'x'), Fixture("worked_example.txt")}, "--title"},
        // 129 kanji are 258 bytes in code page 932, though fewer characters.
        BadInputCase{"ArtistOf129Kanji",
                     {"-a",
                      [] {
                          std::string text;
                          // In UTF-8, as passed on the command line, this is 129 times 3, or 387
                          // bytes.
                          for (int i = 0; i < 129; ++i) text += Utf8(u8"曲");
                          return text;
                      }(),
                      Fixture("worked_example.txt")},
                     "--artist"},
        BadInputCase{"TitleWithALineBreak", {"-t", "Best\nOf", Fixture("worked_example.txt")}, "--title"},
        BadInputCase{"UnknownOption", {"--frobnicate", Fixture("worked_example.txt")}, "--frobnicate"},
        BadInputCase{"MissingValue", {Fixture("worked_example.txt"), "--title"}, "--title"},
        BadInputCase{"UnknownEncoding", {"--input-encoding", "latin1", Fixture("worked_example.txt")}, "latin1"},
        BadInputCase{"MissingInputFile", {"no-such-list.txt"}, "no-such-list.txt"},
        BadInputCase{"DirectoryAsInput", {Fixture("")}, "directory"},
        BadInputCase{"TwoInputs", {Fixture("worked_example.txt"), "second.txt"}, "second.txt"}),
    velkaro::test::CaseName());

// UTF-16, which Windows programs often save without a byte-order mark, and
// zero bytes: refused, with or without --tidy, never read as other
// characters.
struct ForeignInputCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> options;
    std::string mentions;
};

class RefusesForeignInput : public ConvertProgram, public ::testing::WithParamInterface<ForeignInputCase> {};

TEST_P(RefusesForeignInput, WithStatus2) {
    const ForeignInputCase& row = GetParam();
    const std::filesystem::path input = Scratch("tracks.txt");
    test::WriteFileBytes(input, row.bytes);
    for (const bool tidy : {false, true}) {
        std::vector<std::string> arguments = row.options;
        if (tidy) arguments.push_back("--tidy");
        arguments.push_back(PathText(input));
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.ExitStatus, 2) << "tidy " << tidy;
        EXPECT_EQ(run.Out, "") << "tidy " << tidy;
        EXPECT_NE(run.Err.find(row.mentions), std::string::npos) << run.Err;
    }
}

const std::u16string kUtf16List = u"1. 夜明け / 歌手\r\n2. Intro / Band\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cli, RefusesForeignInput,
    ::testing::Values(
        ForeignInputCase{"Utf16LittleEndianWithoutAMark",
                         test::Utf16Bytes(kUtf16List, false),
                         {},
                         "is UTF-16 (little-endian, without a byte-order mark), which --input-encoding does not take"},
        ForeignInputCase{"Utf16BigEndianWithoutAMark",
                         test::Utf16Bytes(kUtf16List, true),
                         {"--input-encoding", "cp932"},
                         "is UTF-16 (big-endian, without a byte-order mark), which --input-encoding does not take"},
        ForeignInputCase{
            "Utf16AsciiOnly", test::Utf16Bytes(u"1. Intro / Band\r\n", false), {"-j"}, "iconv -f UTF-16LE -t UTF-8"},
        ForeignInputCase{"Utf16WithAMark",
                         "\xFF\xFE" + test::Utf16Bytes(kUtf16List, false),
                         {},
                         "is UTF-16 (little-endian, with a byte-order mark)"},
        ForeignInputCase{"ZeroByteInUtf8",
                         std::string("1. Intro\n2. Ou\0tro\n", 18),
                         {},
                         "holds a zero byte at byte offset 14 (line 2, column 6): it is no text file"},
        ForeignInputCase{"ZeroByteInCp932",
                         std::string("1. \x83\x5C\r\n\0", 8),
                         {"--input-encoding", "cp932"},
                         "holds a zero byte at byte offset 7 (line 2, column 1)"}),
    velkaro::test::CaseName());

// A line longer than the converter takes is cut with a warning, whether the
// list is converted as given or tidied first.
struct LongLineCase {
    const char* name;
    std::vector<std::string> options;
    // The warning names the tidied list, whose line numbers it gives.
    bool tidied;
};

class WarnsOfLongLines : public ConvertProgram, public ::testing::WithParamInterface<LongLineCase> {};

TEST_P(WarnsOfLongLines, WithOrWithoutTidy) {
    const std::filesystem::path input = Scratch("tracks.txt");
    test::WriteFileBytes(input, "1. Intro / Band\n2. " + std::string(5000, 'a') + " / Guest\n3. Outro / Band\n");
    std::vector<std::string> arguments = GetParam().options;
    arguments.push_back(PathText(input));
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    const std::string warning = std::string("warning: ") + (GetParam().tidied ? "the tidied list of " : "") + "'" +
                                PathText(input) +
                                "': line 2 is longer than 4096 bytes; only its first 4096 were converted";
    EXPECT_NE(run.Err.find(warning), std::string::npos) << run.Err;
    // The title is cut; the next track is whole.
    EXPECT_NE(run.Out.find("\r\n02A=\r\n03M=Outro\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cli, WarnsOfLongLines,
                         ::testing::Values(LongLineCase{"AsGiven", {}, false}, LongLineCase{"Tidied", {"--tidy"}, true},
                                           LongLineCase{"TidiedJapanese", {"--tidy", "-j"}, true}),
                         velkaro::test::CaseName());

// A list of several blocks whose one bad byte is on its last line.
class LongListWithABadEnd : public ConvertProgram {
protected:
    void SetUp() override {
        std::string list;
        for (int i = 1; i < kLines; ++i) list += std::to_string(i) + ". A title long enough / An artist\n";
        goodPart_ = list;
        list += "40000. Bad \xFF\n";
        test::WriteFileBytes(Scratch("long.txt"), list);
        test::WriteFileBytes(Scratch("good.txt"), goodPart_);
    }
    // Tied to two literals: "40000. " in SetUp and the position in kWhere. The 11 characters of
    // "40000. Bad " put the bad byte in column 12.
    static constexpr int kLines = 40000;
    static constexpr const char* kWhere = "(line 40000, column 12)";
    std::string goodPart_;
};

TEST_F(LongListWithABadEnd, LeavesTheOutputFileAndNoTemporary) {
    const std::filesystem::path target = Scratch("disc.txt");
    test::WriteFileBytes(target, "kept");
    RunSettings settings;
    settings.Input = Scratch("long.txt");
    const ProgramRun run = Run({"-o", PathText(target)}, settings);
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Err.find(kWhere), std::string::npos) << run.Err;
    EXPECT_EQ(test::ReadFileBytes(target), "kept");
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch_.Path())) ++entries;
    // long.txt, good.txt, disc.txt and the two streams make five; a temporary left beside the
    // target would be the sixth.
    EXPECT_EQ(entries, 5u) << "the lists, the target and the two captured streams";
}

// Standard output takes each block as it is converted, from a file as from a
// pipe: what came before the bad byte is out already, and it is the start of
// the good output.
TEST_F(LongListWithABadEnd, ToStandardOutputStopsAtTheBadByte) {
    struct Way {
        const char* name;
        std::vector<std::string> arguments;
        bool fromStandardInput;
    };
    const std::string list = PathText(Scratch("long.txt"));
    // The third way has no INPUT argument; its flag makes the loop below redirect the list to
    // standard input. Up to the bad byte the list is ASCII, so reading it as code page 932 must
    // give the same output as reading it as UTF-8.
    const Way ways[] = {
        {"file", {list}, false},
        {"code page 932 file", {"--input-encoding", "cp932", list}, false},
        {"standard input", {}, true},
    };
    const ProgramRun good = Run({PathText(Scratch("good.txt"))});
    for (const Way& way : ways) {
        RunSettings settings;
        if (way.fromStandardInput) settings.Input = Scratch("long.txt");
        const ProgramRun run = Run(way.arguments, settings);
        EXPECT_EQ(run.ExitStatus, 2) << way.name;
        EXPECT_NE(run.Err.find(kWhere), std::string::npos) << way.name << ": " << run.Err;
        // substr cuts the good output to the length of what came out, so equality means that this
        // is a prefix of it. The next check wants it strictly shorter: the conversion stopped
        // before the end and wrote nothing that differs.
        EXPECT_EQ(good.Out.substr(0, run.Out.size()), run.Out) << way.name;
        EXPECT_LT(run.Out.size(), good.Out.size()) << way.name;
    }
}

struct MissingFolderCase {
    const char* name;
    // char8_t text, which std::filesystem reads as UTF-8 on each platform; a plain char string
    // would be taken in the native narrow encoding on Windows.
    std::u8string folder;
};

class OutputUnderAMissingDirectory : public ConvertProgram, public ::testing::WithParamInterface<MissingFolderCase> {};

TEST_P(OutputUnderAMissingDirectory, FailsWithTheWindowsMessage) {
    const std::filesystem::path folder = scratch_.Path() / GetParam().folder;
    const std::string target = PathText(folder / "disc.txt");
    const ProgramRun run = Run({"-o", target, Fixture("worked_example.txt")});
    // Status 1 and not 2: the arguments and the list are in order, it is the output that fails.
    EXPECT_EQ(run.ExitStatus, 1);
    // ファイル %s を作成できません, with the full stop the error report adds.
    const std::string message = Utf8(u8"ファイル ") + target + Utf8(u8" を作成できません.");
    EXPECT_NE(run.Err.find(message), std::string::npos) << run.Err;
    // The program must not create the missing folder on its own.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Cli, OutputUnderAMissingDirectory,
                         ::testing::Values(MissingFolderCase{"AsciiPath", u8"missing"},
                                           MissingFolderCase{"JapanesePath", u8"無い曲〜"}),
                         velkaro::test::CaseName());

TEST_F(ConvertProgram, DirectoryAsOutputFails) {
    // The scratch directory itself is the target, so the name is already taken by something that a
    // file cannot replace.
    const ProgramRun run = Run({"-o", PathText(scratch_.Path()), Fixture("worked_example.txt")});
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(Utf8(u8"を作成できません.")), std::string::npos) << run.Err;
    EXPECT_TRUE(std::filesystem::is_directory(scratch_.Path()));
}

#ifndef _WIN32
TEST_F(ConvertProgram, FileCutShortByASizeLimitLeavesTheOldFile) {
    std::string list;
    for (int i = 1; i <= 200; ++i) list += std::to_string(i) + ". A rather long title / And its artist\n";
    test::WriteFileBytes(Scratch("long.txt"), list);
    const std::filesystem::path target = Scratch("disc.txt");
    test::WriteFileBytes(target, "kept");
    ProgramRun run;
    {
        // The limit holds for this block, just long enough to run the program. The list is 8292
        // bytes and has to be on disk before, since a file may not grow past 1024 bytes while the
        // limit is in force.
        const test::FileSizeLimit limit(1024);
        run = Run({"-o", PathText(target), PathText(Scratch("long.txt"))});
    }
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(Utf8(u8"ストリームへの書き込みエラー.")), std::string::npos) << run.Err;
    // Had the target been written in place, it would now hold the start of the new text instead.
    EXPECT_EQ(test::ReadFileBytes(target), "kept");
}

// A line of 256 MiB under a 96 MiB address-space limit: the line is cut to
// its first 4096 bytes with a warning, and memory does not grow with it.
TEST_F(ConvertProgram, EndlessLineIsCutWithinAMemoryLimit) {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reserves more address space than the limit
    // leaves; the cut is still checked without it.
    const std::string limit;
#else
    const std::string limit = "ulimit -v 98304 && ";
#endif
    // From a pipe, zero bytes made printable: a list holding zero bytes is
    // refused at its first block.
    const std::string list =
        "{ printf '1. Intro / Band\\n2. '; head -c 268435456 /dev/zero | tr '\\0' x; "
        "printf '\\n3. Outro / Guest\\n'; } | exec \"$0\"";
    const ProgramRun run = test::RunProgram("/bin/sh", {"-c", limit + list, PathText(kProgram)}, scratch_.Path());
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Out, "[EN]\r\n00M=\r\n00A=\r\n01M=Intro\r\n01A=Band\r\n02M=" + std::string(4093, 'x') +
                           "\r\n02A=\r\n03M=Outro\r\n03A=Guest\r\n");
    EXPECT_NE(run.Err.find("line 2 is longer than 4096 bytes; only its first 4096 were converted"), std::string::npos)
        << run.Err;
}

struct SignalCase {
    const char* name;
    int signal;
};

class Interrupted : public ConvertProgram, public ::testing::WithParamInterface<SignalCase> {
protected:
    // The program is not started through Run in this suite, so no captured streams are among the
    // entries.
    std::size_t Entries() const {
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(scratch_.Path())) ++entries;
        return entries;
    }
};

// The list comes slowly through a FIFO, and the program is stopped while it
// waits for more: the temporary beside the target must go with it.
TEST_P(Interrupted, WhileReadingLeavesTheTargetAndNoTemporary) {
    // A FIFO gives the test control over the end of the list: the program waits for more as long
    // as the writing end is open.
    const std::filesystem::path fifo = Scratch("list.fifo");
    const std::filesystem::path target = Scratch("disc.txt");
    test::WriteFileBytes(target, "kept");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    // Forked by hand, because the signal has to be sent while the program is still running, and
    // Run comes back with the finished result.
    const pid_t child = fork();
    if (child == 0) {
        // As a user's shell would start it, whatever the test inherited.
        sigset_t none;
        // Blocked and ignored signals stay so across exec. A test runner started under nohup, for
        // instance, would hand down an ignored SIGHUP, which could keep the program from ending.
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, SIG_DFL);
        // The cast matters: execl is variadic and needs a null pointer of type char* as its end
        // mark.
        execl(kProgram.c_str(), kProgram.c_str(), "-o", target.c_str(), fifo.c_str(), static_cast<char*>(nullptr));
        // Reached if exec fails. _exit leaves at once, without flushing the buffers or running the
        // exit handlers copied from the test process.
        _exit(127);
    }
    // Opening the writing end blocks until the child has opened the FIFO for reading, so no wait
    // is needed before it.
    const int writer = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(writer, 0);
    // One complete line of 9 bytes. The writing end stays open, so the child sees no end of input.
    ASSERT_EQ(write(writer, "1. A / B\n", 9), 9);
    // The temporary is made once the input is open: a third entry.
    for (int i = 0; i < 500 && Entries() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above waits at most 500 times 10 ms, or 5 seconds. FIFO, target and temporary make
    // three. Without this check a signal sent too early could let the test pass although no
    // temporary was there to remove.
    EXPECT_EQ(Entries(), 3u) << "no temporary appeared";

    kill(child, GetParam().signal);
    int status = 0;
    waitpid(child, &status, 0);
    // Closed after the child has ended: before the signal it would mean the end of input, and the
    // program could finish normally in place of being stopped.
    close(writer);
    // Ended by the signal, which a shell shows as the status 128 + its number.
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    // Cleaning up and then leaving with an ordinary exit status is not enough: the parent must see
    // an end by this very signal.
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    EXPECT_EQ(test::ReadFileBytes(target), "kept");
    EXPECT_EQ(Entries(), 2u) << "the FIFO and the target, and no temporary";
}

INSTANTIATE_TEST_SUITE_P(Cli, Interrupted,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT}, SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"HangUp", SIGHUP}),
                         velkaro::test::CaseName());

TEST_F(ConvertProgram, FullStandardOutputFails) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    RunSettings settings;
    // /dev/full is a device that can be opened but fails writes as a full disk would, so the error
    // shows up when the output is written or flushed.
    settings.OutputDevice = "/dev/full";
    const ProgramRun run = Run({Fixture("worked_example.txt")}, settings);
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Err.find(Utf8(u8"ストリームへの書き込みエラー.")), std::string::npos) << run.Err;
}
#endif

TEST_F(ConvertProgram, VersionAndHelp) {
    const ProgramRun version = Run({"-V"});
    EXPECT_EQ(version.ExitStatus, 0);
    // VELKARO_FILE_VERSION has to be a string literal, since it is joined with its neighbours at
    // compile time.
    EXPECT_EQ(version.Out, "velkaro-convert " VELKARO_FILE_VERSION "\n");

    const ProgramRun help = Run({"--help"});
    EXPECT_EQ(help.ExitStatus, 0);
    // Samples of the help and not its whole text, so the wording around them is free to change.
    for (const char* part :
         {"Usage: velkaro-convert [OPTIONS] [INPUT]", "--artist-separator", "--check", "--format", "Examples:"})
        EXPECT_NE(help.Out.find(part), std::string::npos) << part;
}

// A list of `tracks` lines "k. title / artist" whose titles and artists are
// `bytes` long and differ from track to track.
std::string TrackList(std::size_t tracks, std::size_t bytes) {
    std::string list;
    for (std::size_t k = 1; k <= tracks; ++k) {
        const std::string number = std::to_string(k);
        // The number leads both texts and is padded with 't' or 'p': track 7 with 3 bytes becomes
        // "7. 7tt / 7pp". bytes must not be smaller than the digits of the last number, since the
        // unsigned difference would wrap; TrackList(100, 3) just fits, with no padding for track
        // 100.
        list += number + ". " + number + std::string(bytes - number.size(), 't') + " / " + number +
                std::string(bytes - number.size(), 'p') + "\n";
    }
    return list;
}

// packs sums up the titles, the artists and three more packs with the sizes of the block: 126 +
// 126 + 3 = 255 and, with the longer disc artist, 126 + 127 + 3 = 256. The track limit is
// separate, so HundredTracks is over it with as few as 71 packs.
struct CapacityCase {
    const char* name;
    std::size_t tracks;
    std::size_t bytes;
    std::string discArtist;
    // What --check prints first.
    std::string packs;
    bool tooManyPacks;
};

class WarnsOfCapacity : public ConvertProgram, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(WarnsOfCapacity, AndStillWritesTheFile) {
    const CapacityCase& row = GetParam();
    const std::filesystem::path input = Scratch("tracks.txt");
    test::WriteFileBytes(input, TrackList(row.tracks, row.bytes));
    const std::filesystem::path target = Scratch("disc.txt");

    const ProgramRun run = Run({"-a", row.discArtist, "-o", PathText(target), PathText(input)});
    // Going over a limit is no error for the text file, unlike for the pack file in
    // PackFileTooLargeIsRefused.
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_TRUE(std::filesystem::exists(target));
    // Presence is compared with the expectation in both directions, so a warning that already
    // appears at 255 packs or 99 tracks fails the row too.
    EXPECT_EQ(run.Err.find("packs, more than the 255 a disc holds") != std::string::npos, row.tooManyPacks) << run.Err;
    EXPECT_EQ(run.Err.find(std::to_string(row.tracks) + " tracks, more than the 99 a disc holds") != std::string::npos,
              row.tracks > 99)
        << run.Err;

    // --check reports and writes no output file, even though -o names one; a path not used before
    // shows that.
    const std::filesystem::path untouched = Scratch("untouched.txt");
    const ProgramRun check = Run({"--check", "-a", row.discArtist, "-o", PathText(untouched), PathText(input)});
    EXPECT_EQ(check.ExitStatus, 0);
    // rfind from position 0 finds the text at the very start or not at all, which makes this a
    // test for a prefix.
    EXPECT_EQ(check.Out.rfind("CD-TEXT packs: " + row.packs + " of 255", 0), 0u) << check.Out;
    EXPECT_NE(check.Out.find("tracks: " + std::to_string(row.tracks) + " of 99"), std::string::npos) << check.Out;
    EXPECT_FALSE(std::filesystem::exists(untouched));
}

// Titles and artists of 11 bytes fill a 12-byte pack each with their
// terminator: 125 tracks and the disc's empty texts need 126 packs per kind,
// and a 12-byte disc artist one pack more.
INSTANTIATE_TEST_SUITE_P(Cli, WarnsOfCapacity,
                         ::testing::Values(CapacityCase{"At255Packs", 125, 11, "", "255", false},
                                           CapacityCase{"At256Packs", 125, 11, "ABCDEFGHIJKL", "256", true},
                                           // 1 + 99 * 4 and 1 + 100 * 4 bytes: 34 packs per kind.
                                           CapacityCase{"NinetyNineTracks", 99, 3, "", "71", false},
                                           CapacityCase{"HundredTracks", 100, 3, "", "71", false}),
                         velkaro::test::CaseName());

TEST_F(ConvertProgram, CapacityWarningSaysWhatRepetitionNeeds) {
    // Titles "1" to "200": 1 + 9 * 2 + 90 * 3 + 101 * 4 = 693 bytes, 58 packs.
    // Every track carries the 13-byte disc artist: 14 + 200 * 14 bytes, 235
    // packs; repeated as a TAB, 14 + 14 + 199 * 2 bytes, 36 packs.
    std::string list;
    // The lines have no artist of their own; --all-set gives each track the disc artist.
    for (int k = 1; k <= 200; ++k) list += std::to_string(k) + ". " + std::to_string(k) + "\n";
    const std::filesystem::path input = Scratch("tracks.txt");
    test::WriteFileBytes(input, list);
    const ProgramRun run = Run({"--all-set", "-a", "The Band Name", "--check", PathText(input)});
    EXPECT_EQ(run.ExitStatus, 0);
    // Titles, artists and the three packs of block sizes: 58 + 235 + 3 = 296. With the repeats
    // stored as a TAB it is 58 + 36 + 3 = 97. The warning gives both numbers, and --check still
    // ends with status 0.
    EXPECT_NE(run.Err.find("the CD-TEXT needs 296 packs"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("as a TAB needs 97"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("200 tracks"), std::string::npos) << run.Err;
}

// --check --format cdt counts the packs the pack file then holds: the
// Japanese block's widened texts and the repeated texts stored as a TAB.
struct PackFileCase {
    // options is used for three runs, to a file, with --check and to standard output, so one row
    // ties their results together.
    const char* name;
    std::vector<std::string> options;
    std::string list;
    std::string packs;
};

class WritesPackFile : public ConvertProgram, public ::testing::WithParamInterface<PackFileCase> {};

TEST_P(WritesPackFile, AsManyPacksAsCheckCounts) {
    const PackFileCase& row = GetParam();
    const std::filesystem::path input = Scratch("tracks.txt");
    test::WriteFileBytes(input, row.list);
    const std::filesystem::path target = Scratch("disc.cdt");
    std::vector<std::string> arguments = row.options;
    arguments.insert(arguments.end(), {"--format", "cdt", "-o", PathText(target), PathText(input)});
    const ProgramRun run = Run(arguments);
    // Stops the test on failure, because the file read next might not exist.
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    const std::string file = test::ReadFileBytes(target);
    // A CD-TEXT pack is 18 bytes: 4 of header, 12 of text and 2 of checksum. Seven packs make 126
    // bytes, and the remainder of 0 below rules out loose bytes around them.
    EXPECT_EQ(std::to_string(file.size() / 18), row.packs);
    EXPECT_EQ(file.size() % 18, 0u);

    std::vector<std::string> check = row.options;
    check.insert(check.end(), {"--format", "cdt", "--check", PathText(input)});
    const ProgramRun counted = Run(check);
    EXPECT_EQ(counted.ExitStatus, 0);
    EXPECT_EQ(counted.Out.rfind("CD-TEXT packs: " + row.packs + " of 255", 0), 0u) << counted.Out;

    // Standard output gets the same bytes.
    std::vector<std::string> toStandardOutput = row.options;
    toStandardOutput.insert(toStandardOutput.end(), {"--format", "cdt", PathText(input)});
    EXPECT_EQ(Run(toStandardOutput).Out, file);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, WritesPackFile,
    ::testing::Values(
        // "Best\0Intro\0Outro\0" 18 bytes, "Band\0Band\0Guest\0" 16: two packs each.
        PackFileCase{"English", {"-t", "Best", "-a", "Band"}, "1. Intro / Band\n2. Outro / Guest\n", "7"},
        // Widened: 10 + 12 + 12 bytes of titles, 10 + 10 + 12 of artists.
        PackFileCase{"Japanese", {"-j", "-t", "Best", "-a", "Band"}, "1. Intro / Band\n2. Outro / Guest\n", "9"},
        // Titles: 1 + 10 * 2 bytes; the artist "Band\0" for the disc and
        // track 1, then "\t\0" 9 times: 28 bytes.
        PackFileCase{"RepeatedArtist",
                     {"-a", "Band"},
                     "1. a / Band\n2. b / Band\n3. c / Band\n4. d / Band\n5. e / Band\n6. f / Band\n"
                     "7. g / Band\n8. h / Band\n9. i / Band\n10. j / Band\n",
                     "8"},
        // Cut to 253 bytes: titles 1 + 254 bytes (22 packs), artists 2 (1).
        PackFileCase{"LongTitleCut", {}, "1. " + std::string(300, 'a') + "\n", "26"}),
    velkaro::test::CaseName());

// A text longer than every reader takes is cut, and the warning names it.
struct CutTextCase {
    const char* name;
    std::vector<std::string> options;
    std::string list;
    std::string warning;
};

class WarnsOfCutTexts : public ConvertProgram, public ::testing::WithParamInterface<CutTextCase> {};

TEST_P(WarnsOfCutTexts, InThePackFile) {
    const CutTextCase& row = GetParam();
    const std::filesystem::path input = Scratch("tracks.txt");
    test::WriteFileBytes(input, row.list);
    std::vector<std::string> arguments = row.options;
    arguments.insert(arguments.end(), {"--format", "cdt", "-o", PathText(Scratch("disc.cdt")), PathText(input)});
    const ProgramRun run = Run(arguments);
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_NE(run.Err.find(row.warning), std::string::npos) << run.Err;
    // The text file keeps the whole text.
    std::vector<std::string> text = row.options;
    text.push_back(PathText(input));
    EXPECT_EQ(Run(text).Err.find("cut to"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, WarnsOfCutTexts,
    ::testing::Values(
        CutTextCase{"EnglishTrackArtist",
                    {},
                    "1. a / b\n2. Song / " + std::string(254, 'p') + "\n",
                    "pack file: track 2's artist was cut to 253 bytes, the longest text every CD-TEXT reader takes"},
        CutTextCase{"JapaneseDiscTitleAndTracks",
                    {"-j", "-t", std::string(127, 'T')},
                    "1. " + std::string(127, 'a') + "\n2. " + std::string(126, 'b') + "\n3. " + std::string(127, 'c') +
                        " / " + std::string(200, 'd') + "\n",
                    "pack file: the disc's title, track 1's title, track 3's title, track 3's artist were cut "
                    "to 252 bytes"},
        CutTextCase{"ManyNamedFirstFive",
                    {},
                    [] {
                        std::string list;
                        for (int k = 1; k <= 7; ++k) list += std::to_string(k) + ". " + std::string(260, 'a') + "\n";
                        return list;
                    }(),
                    "track 5's title and 2 more were cut"}),
    velkaro::test::CaseName());

// What a disc cannot hold is not written, and an existing file stays.
TEST_F(ConvertProgram, PackFileTooLargeIsRefused) {
    const std::filesystem::path input = Scratch("tracks.txt");
    // 100 tracks with texts of 3 bytes need 71 packs, well within 255, so the number of tracks
    // alone is the reason for the refusal.
    test::WriteFileBytes(input, TrackList(100, 3));
    const std::filesystem::path target = Scratch("disc.cdt");
    test::WriteFileBytes(target, "earlier");
    const ProgramRun run = Run({"--format", "cdt", "-o", PathText(target), PathText(input)});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Err.find("the CD-TEXT needs 71 packs (a disc holds 255) and 100 tracks (a disc holds 99); "
                           "nothing written"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(test::ReadFileBytes(target), "earlier");
    // Standard output gets nothing either, so the limits have to be checked before the first byte
    // is written.
    EXPECT_EQ(Run({"--format", "cdt", PathText(input)}).Out, "");
    const ProgramRun check = Run({"--format", "cdt", "--check", PathText(input)});
    // --check succeeds on a list that would be refused; it reports the counts and adds a warning.
    EXPECT_EQ(check.ExitStatus, 0);
    EXPECT_EQ(check.Out, "CD-TEXT packs: 71 of 255 (the pack file, English block)\ntracks: 100 of 99\n");
    EXPECT_NE(check.Err.find("the pack file would not be written"), std::string::npos) << check.Err;
}

TEST_F(ConvertProgram, PackFileWarnsOfChangedCharacters) {
    const std::filesystem::path input = Scratch("tracks.txt");
    // Chosen so that the two blocks differ: none of 夜明け and ① is in ISO-8859-1, which gives 4,
    // while JIS X 0208 has the kanji and the kana but not the circled digit, which gives 1.
    test::WriteFileBytes(input, Utf8(u8"1. 夜明け / ①\n"));
    const ProgramRun english = Run({"--format", "cdt", "--check", PathText(input)});
    EXPECT_NE(english.Err.find("English block: 4 characters not in ISO-8859-1 written as '?', the first in track "
                               "1's title; a Japanese block (-j) holds kana and kanji"),
              std::string::npos)
        << english.Err;
    const ProgramRun japanese = Run({"-j", "--format", "cdt", "--check", PathText(input)});
    EXPECT_NE(japanese.Err.find("Japanese block: 1 character outside JIS X 0208 written as their nearest text"),
              std::string::npos)
        << japanese.Err;
}

// Track 2 is absent and the title of track 3 contains '/', the default artist separator, so a
// conversion has to keep the sheet's own numbers and deal with the ambiguous title.
const std::string kCueSheet =
    "REM GENRE Pop\r\nPERFORMER \"Band\"\r\nTITLE \"Best\"\r\nFILE \"disc.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n"
    "    TITLE \"Intro\"\r\n    PERFORMER \"Band\"\r\n    INDEX 01 00:00:00\r\n  TRACK 03 AUDIO\r\n"
    "    TITLE \"AC/DC\"\r\n    PERFORMER \"Guest\"\r\n    INDEX 01 01:00:00\r\n";

TEST_F(ConvertProgram, CueSheetBecomesTheList) {
    const std::filesystem::path cue = Scratch("Disc.CUE");
    test::WriteFileBytes(cue, kCueSheet);
    const ProgramRun run = Run({PathText(cue)});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(run.Out, "[EN]\r\n00M=Best\r\n00A=Band\r\n01M=Intro\r\n01A=Band\r\n03M=AC/DC\r\n03A=Guest\r\n");
    EXPECT_NE(run.Err.find("note: a title of '" + PathText(cue) +
                           "' holds '/': its list is read with --artist-separator '//'"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(run.Err.find("warning"), std::string::npos) << run.Err;

    // From standard input with --input-format, in code page 932 (ソ ends in
    // the byte of '\'), and a title given on the command line wins.
    const std::filesystem::path cp932 = Scratch("sheet");
    test::WriteFileBytes(cp932,
                         "TITLE \"\x83\x5C\"\r\nFILE \"a.bin\" BINARY\r\nTRACK 01 AUDIO\r\nTITLE \"\x83\x5C\"\r\n");
    RunSettings settings;
    settings.Input = cp932;
    const ProgramRun fromInput = Run({"-j", "-a", "X", "--input-format", "cue", "--artist-separator", "\\"}, settings);
    EXPECT_EQ(fromInput.ExitStatus, 0) << fromInput.Err;
    EXPECT_EQ(fromInput.Out, "[JP]\r\n00M=\x83\x5C\r\n00A=X\r\n01M=\x83\x5C\r\n01A=\r\n");
    EXPECT_EQ(fromInput.Err, "");
}

// Numbers up to four digits are read, so a list of 9999 tracks is tidied
// whole; the lines beyond are left out, and standard error says so.
TEST_F(ConvertProgram, TidyReadsFourDigitNumbersAndSaysWhatItLeavesOut) {
    const std::filesystem::path paste = Scratch("long.txt");
    std::string list = "Tracklist\r\n";
    for (int i = 1; i <= 10001; ++i) list += std::to_string(i) + ".\tSong " + std::to_string(i) + "\tBand\t3:45\r\n";
    test::WriteFileBytes(paste, list);
    const ProgramRun run = Run({"--tidy", "--format", "list", PathText(paste)});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 9999);
    EXPECT_TRUE(run.Out.starts_with("1. Song 1 / Band\n")) << run.Out.substr(0, 40);
    EXPECT_NE(run.Out.find("\n1000. Song 1000 / Band\n"), std::string::npos);
    EXPECT_TRUE(run.Out.ends_with("\n9999. Song 9999 / Band\n"));
    EXPECT_NE(run.Err.find("note: the tidy left out 2 of 10002 lines that might be tracks"), std::string::npos)
        << run.Err;
}

// --format list shows the list as it will be converted, with the characters
// the input has: a list already in form comes back byte for byte, a tidied
// one keeps the page's characters, tidied or not; only the conversion meets
// code page 932.
TEST_F(ConvertProgram, ListFormatKeepsTheInputsCharacters) {
    struct Row {
        const char* input;
        std::vector<std::string> options;
        const char* list;
    };
    const std::vector<Row> rows = {
        {"1. Café Noir / Noémie Castel\n2. 夜明け〜朝 / 星野あかり\n",
         {"--tidy"},
         "1. Café Noir / Noémie Castel\n2. 夜明け〜朝 / 星野あかり\n"},
        {"1. Café Noir / Noémie Castel\r\n2. «Été» / Jules\r\n",
         {},
         "1. Café Noir / Noémie Castel\n2. «Été» / Jules\n"},
        {"Titres\r\n1. «Été» – Noémie Castel\r\n2. «Hiver» – Noémie Castel\r\n",
         {"--tidy"},
         "1. Été / Noémie Castel\n2. Hiver / Noémie Castel\n"},
    };
    for (const Row& row : rows) {
        const std::filesystem::path paste = Scratch("paste.txt");
        test::WriteFileBytes(paste, row.input);
        std::vector<std::string> arguments = row.options;
        arguments.insert(arguments.end(), {"--format", "list", PathText(paste)});
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_EQ(run.Out, row.list) << row.input;
    }
}

// A title holding the separator reaches the conversion whole, tidied or not:
// the sheet's list keeps each text where the sheet puts it.
TEST_F(ConvertProgram, CueSheetTitlesStayWholeWithOrWithoutTidy) {
    const std::filesystem::path cue = Scratch("live.cue");
    test::WriteFileBytes(cue,
                         "PERFORMER \"Nova\"\nTITLE \"Live 1/2\"\nFILE \"live.wav\" WAVE\n  TRACK 01 AUDIO\n"
                         "    TITLE \"24/7\"\n    PERFORMER \"Nova\"\n    INDEX 01 00:00:00\n  TRACK 02 AUDIO\n"
                         "    TITLE \"Intro / Band\"\n    INDEX 01 03:00:00\n");
    const std::string converted =
        "[EN]\r\n00M=Live 1/2\r\n00A=Nova\r\n01M=24/7\r\n01A=Nova\r\n02M=Intro / Band\r\n02A=\r\n";
    for (const std::vector<std::string>& options : std::vector<std::vector<std::string>>{{}, {"--tidy"}}) {
        std::vector<std::string> arguments = options;
        arguments.push_back(PathText(cue));
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.ExitStatus, 0) << run.Err;
        EXPECT_EQ(run.Out, converted) << options.size();
        EXPECT_EQ(run.Err.find("warning"), std::string::npos) << run.Err;
        arguments.insert(arguments.begin(), {"--format", "list"});
        EXPECT_EQ(Run(arguments).Out, "1. 24/7//Nova\n2. Intro / Band\n") << options.size();
    }
}

TEST_F(ConvertProgram, CueGetsTheCdTextFileLine) {
    const std::filesystem::path cue = Scratch("disc.cue");
    test::WriteFileBytes(cue, kCueSheet);
    // Made in advance, because the program does not create folders for its output.
    std::filesystem::create_directories(Scratch("text"));
    const std::filesystem::path target = Scratch("text") / "disc.cdt";
    // The sheet is both the input and the file that --cue changes, so it has to be read before it
    // is rewritten.
    const ProgramRun run = Run({"--format", "cdt", "-o", PathText(target), "--cue", PathText(cue), PathText(cue)});
    EXPECT_EQ(run.ExitStatus, 0) << run.Err;
    std::string expected = kCueSheet;
    // The first "FILE" found is the FILE line, as the sheet has no CDTEXTFILE yet. The path
    // inserted is relative to the folder of the cue sheet and written with '/'.
    expected.insert(expected.find("FILE"), "CDTEXTFILE \"text/disc.cdt\"\r\n");
    EXPECT_EQ(test::ReadFileBytes(cue), expected);
    EXPECT_TRUE(std::filesystem::exists(target));

    // A second run replaces the line.
    const std::filesystem::path beside = Scratch("disc.cdt");
    EXPECT_EQ(Run({"--format", "cdt", "-o", PathText(beside), "--cue", PathText(cue), PathText(cue)}).ExitStatus, 0);
    // Started again from the sheet as it was, so a CDTEXTFILE line kept from the first run would
    // fail the comparison.
    expected = kCueSheet;
    expected.insert(expected.find("FILE"), "CDTEXTFILE \"disc.cdt\"\r\n");
    EXPECT_EQ(test::ReadFileBytes(cue), expected);
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

struct HostileSheet {
    const char* name;
    std::string sheet;
    int status;
    // In standard error; for status 0, the converted file follows.
    std::string message;
    // Left empty by the refused rows, which have no converted file.
    std::string written = {};
};

class HostileSheets : public ConvertProgram, public ::testing::WithParamInterface<HostileSheet> {};

// Refused with status 2 and nothing written, as a bad list is; or converted
// right where the sheet is sound.
TEST_P(HostileSheets, AreRefusedOrConvertedRight) {
    const HostileSheet& row = GetParam();
    const std::filesystem::path cue = Scratch("rip.cue");
    test::WriteFileBytes(cue, row.sheet);
    // Nothing exists under this name beforehand, so its absence after a refusal means that nothing
    // was written.
    const std::filesystem::path target = Scratch("disc.txt");
    const ProgramRun run = Run({"-o", PathText(target), PathText(cue)});
    EXPECT_EQ(run.ExitStatus, row.status) << run.Err;
    EXPECT_NE(run.Err.find(row.message), std::string::npos) << run.Err;
    if (row.status == 0) {
        EXPECT_EQ(test::ReadFileBytes(target), row.written);
    } else {
        EXPECT_FALSE(std::filesystem::exists(target));
    }
}

const std::string kSheetHead =
    "PERFORMER \"Band\"\r\nFILE \"rip.bin\" BINARY\r\n  TRACK 01 AUDIO\r\n    TITLE \"Intro\"\r\n";

std::string Larger(std::size_t size) {
    std::string sheet = kSheetHead;
    // Blanks after the last line break change nothing in the conversion. size has to be larger
    // than the head, which resize would otherwise cut short.
    sheet.resize(size, ' ');
    return sheet;
}

// Columns count characters from 1: TITLE "Caf takes 10, so 0xE9 is in column 11. A byte order mark
// is not counted, which puts 0xFF after TITLE "曲 in column 9. Rows with zero bytes pass a length,
// since a literal alone would end at the first one: 24 bytes for the PERFORMER line, 10 for the
// UTF-16 sheet, whose 0xD83D lacks its second half. A sheet of exactly 1 MiB is taken, one byte
// more is refused. A disc title of 300 bytes is cut to 256 with a message.
INSTANTIATE_TEST_SUITE_P(
    Cli, HostileSheets,
    ::testing::Values(
        // 0xE9 of Latin-1 before a blank is no code page 932.
        HostileSheet{"Latin1DiscTitle", "TITLE \"Caf\xE9 Noir\"\r\n" + kSheetHead, 2,
                     "rip.cue' is not valid code page 932 at line 1, column 11"},
        HostileSheet{"Latin1TrackTitle", kSheetHead + "  TRACK 02 AUDIO\r\n    TITLE \"Beyonc\xE9\"\r\n", 2,
                     "is not valid code page 932 at line 6, column 18"},
        // Where nothing the list takes is touched, the sheet is taken.
        HostileSheet{"Latin1InARemark", "REM COMMENT \"Jos\xE9\"\r\n" + kSheetHead, 0, "",
                     "[EN]\r\n00M=\r\n00A=Band\r\n01M=Intro\r\n01A=\r\n"},
        HostileSheet{"TrackBeyondNinetyNine", kSheetHead + "  TRACK 100 AUDIO\r\n", 2,
                     "TRACK 100 at line 5, column 9 is no track from 1 to 99"},
        HostileSheet{"TrackZero", kSheetHead + "  TRACK 00 AUDIO\r\n", 2, "TRACK 00 at line 5"},
        HostileSheet{"TrackNineHundredNinetyNine", kSheetHead + "  TRACK 999 AUDIO\r\n", 2, "TRACK 999 at line 5"},
        HostileSheet{"ZeroByteInATitle", kSheetHead + std::string("    PERFORMER \"Gu\0est\"\r\n", 24), 2,
                     "is not a text file: a zero byte at line 5, column 18"},
        HostileSheet{"Utf8MarkAndABadByte", "\xEF\xBB\xBFTITLE \"\xE6\x9B\xB2\xFF\"\r\n" + kSheetHead, 2,
                     "is not valid UTF-8 at line 1, column 9"},
        HostileSheet{"Utf16LoneSurrogate",
                     std::string("\xFF\xFE"
                                 "T\0\x3D\xD8\r\0\n\0",
                                 10),
                     2, "is not valid UTF-16 at line 1, column 2"},
        HostileSheet{"LargerThanOneMebibyte", Larger(1024 * 1024 + 1), 2, "is larger than 1 MiB"},
        HostileSheet{"OneMebibyteIsTaken", Larger(1024 * 1024), 0, "",
                     "[EN]\r\n00M=\r\n00A=Band\r\n01M=Intro\r\n01A=\r\n"},
        HostileSheet{"LongDiscTitleIsCut", "TITLE \"" + std::string(300, 'T') + "\"\r\n" + kSheetHead, 0,
                     "the disc TITLE of '",
                     "[EN]\r\n00M=" + std::string(256, 'T') + "\r\n00A=Band\r\n01M=Intro\r\n01A=\r\n"}),
    velkaro::test::CaseName());

// Without a bound the read would take all the memory there is.
TEST_F(ConvertProgram, EndlessCueInputIsRefused) {
    // The bound is met while reading, before the content is judged as text: the message speaks of
    // the size and not of a zero byte.
    const ProgramRun run = Run({"--input-format", "cue", "/dev/zero"});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Err.find("velkaro-convert: '/dev/zero' is larger than 1 MiB, more than a cue sheet can be"),
              std::string::npos)
        << run.Err;
    EXPECT_EQ(run.Out, "");
}

// A saved text file becomes a pack file and back, by the format named or
// known by its content, from a file or from standard input; the block, the
// disc texts and the separators come from the file.
TEST_F(ConvertProgram, ASavedTextFileBecomesAPackFileAndBack) {
    const std::filesystem::path list = Scratch("list.txt");
    test::WriteFileBytes(list, Utf8(u8"1. AC/DC Song / Band\n\n3. Mr. Blue / Ｇｕｅｓｔ\n"));
    const std::filesystem::path text = Scratch("disc.txt");
    ASSERT_EQ(Run({"-t", "Best 24/7", "-a", "Band", "-o", PathText(text), PathText(list)}).ExitStatus, 0);
    const std::string saved = test::ReadFileBytes(text);
    ASSERT_EQ(saved,
              "[EN]\r\n00M=Best 24/7\r\n00A=Band\r\n01M=AC\r\n01A=DC Song / Band\r\n03M=Mr. Blue\r\n03A=Guest\r\n");

    const ProgramRun pack = Run({"--format", "cdt", PathText(text)});
    ASSERT_EQ(pack.ExitStatus, 0) << pack.Err;
    const ProgramRun named = Run({"--format", "cdt", "--input-format", "cdtext", PathText(text)});
    EXPECT_EQ(named.Out, pack.Out);
    const std::filesystem::path cdt = Scratch("disc.bin");
    test::WriteFileBytes(cdt, pack.Out);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{PathText(cdt)}, std::vector<std::string>{"--input-format", "cdt", PathText(cdt)},
          std::vector<std::string>{PathText(text)}}) {
        const ProgramRun back = Run(arguments);
        EXPECT_EQ(back.ExitStatus, 0) << back.Err;
        EXPECT_EQ(back.Out, saved);
        EXPECT_EQ(back.Err, "");
    }
    RunSettings piped;
    piped.Input = cdt;
    EXPECT_EQ(Run({}, piped).Out, saved);
    // The list it reads back: an artist may hold the artist separator, as
    // only its first place in a line counts.
    const ProgramRun shown = Run({"--format", "list", PathText(cdt)});
    EXPECT_EQ(shown.Out, "1. AC / DC Song / Band\n\n3. Mr. Blue / Guest\n");
    // The command line still wins for the disc texts and the block.
    const ProgramRun japanese = Run({"-j", "-t", "Other", PathText(text)});
    EXPECT_EQ(japanese.Out,
              "[JP]\r\n00M=Other\r\n00A=Band\r\n01M=AC\r\n01A=DC Song / Band\r\n03M=Mr. Blue\r\n03A=Guest\r\n");
}

// A format named for INPUT that it is not in is refused, saying which it is.
TEST_F(ConvertProgram, ASavedFileInAnotherFormThanNamedIsRefused) {
    const std::filesystem::path text = Scratch("disc.txt");
    test::WriteFileBytes(text, "[JP]\r\n00M=Best\r\n00A=\r\n");
    const std::filesystem::path list = Scratch("list.txt");
    test::WriteFileBytes(list, "1. Intro / Band\r\n");
    struct Refusal {
        std::vector<std::string> arguments;
        std::string message;
    };
    for (const Refusal& refusal :
         {Refusal{{"--input-format", "cdt", PathText(text)}, "is a CD-TEXT text file, no pack file"},
          Refusal{{"--input-format", "cdt", PathText(list)}, "is no CD-TEXT pack file"},
          Refusal{{"--input-format", "cdtext", PathText(list)}, "its first line is not [EN] or [JP]"},
          Refusal{{"--input-format", "saved", PathText(list)}, "use list, cue, cdtext or cdt"}}) {
        const ProgramRun run = Run(refusal.arguments);
        EXPECT_EQ(run.ExitStatus, 2);
        EXPECT_NE(run.Err.find(refusal.message), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
    // A list is still a list when nothing names its format, also one whose
    // first byte is that of a pack; a text file of ours edited in UTF-8,
    // with its byte-order mark, is known.
    EXPECT_EQ(Run({PathText(list)}).Out, "[EN]\r\n00M=\r\n00A=\r\n01M=Intro\r\n01A=Band\r\n");
    const std::filesystem::path kana = Scratch("kana.txt");
    test::WriteFileBytes(kana, "\x83\x41\x83\x43 / Band\r\n");  // アイ / Band
    EXPECT_EQ(Run({"--input-encoding", "cp932", "--number-separator", "", PathText(kana)}).Out,
              "[EN]\r\n00M=\r\n00A=\r\n01M=\xB1\xB2\r\n01A=Band\r\n");
    const std::filesystem::path edited = Scratch("edited.txt");
    test::WriteFileBytes(edited, Utf8(u8"\uFEFF[JP]\n00M=夜\n00A=\n01M=朝\n01A=\n"));
    EXPECT_EQ(Run({PathText(edited)}).Out, "[JP]\r\n00M=\x96\xE9\r\n00A=\r\n01M=\x92\xA9\r\n01A=\r\n");
}

}  // namespace
}  // namespace velkaro
