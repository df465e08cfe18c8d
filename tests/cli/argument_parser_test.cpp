#include "cli/argument_parser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/case_name.h"

namespace velkaro::cli {
namespace {

using Arguments = std::vector<std::string>;

// Every field, so that a failure prints both command lines whole.
auto Fields(const CommandLine& line) {
    return std::make_tuple(line.Help, line.Version, line.Japanese, line.AllSet, line.Check, line.Title, line.Artist,
                           line.NumberSeparator, line.ArtistSeparator, static_cast<int>(line.Encoding), line.Input,
                           line.Output, static_cast<int>(line.Format), static_cast<int>(line.InputKind), line.Cue,
                           line.Tidy);
}

// The expected command line: the defaults with what a row changes.
class Line {
public:
    Line& Help() { return Set(&CommandLine::Help, true); }
    Line& Version() { return Set(&CommandLine::Version, true); }
    Line& Japanese() { return Set(&CommandLine::Japanese, true); }
    Line& AllSet() { return Set(&CommandLine::AllSet, true); }
    Line& Check() { return Set(&CommandLine::Check, true); }
    Line& Tidy() { return Set(&CommandLine::Tidy, true); }
    Line& Title(std::string text) { return Set(&CommandLine::Title, std::move(text)); }
    Line& Artist(std::string text) { return Set(&CommandLine::Artist, std::move(text)); }
    Line& NumberSeparator(std::string text) { return Set(&CommandLine::NumberSeparator, std::move(text)); }
    Line& ArtistSeparator(std::string text) { return Set(&CommandLine::ArtistSeparator, std::move(text)); }
    Line& Encoding(InputEncoding encoding) { return Set(&CommandLine::Encoding, encoding); }
    Line& Input(std::string name) { return Set(&CommandLine::Input, std::optional(std::move(name))); }
    Line& Output(std::string name) { return Set(&CommandLine::Output, std::optional(std::move(name))); }
    Line& Format(OutputFormat format) { return Set(&CommandLine::Format, format); }
    Line& InputKind(InputFormat kind) { return Set(&CommandLine::InputKind, kind); }
    Line& Cue(std::string name) { return Set(&CommandLine::Cue, std::optional(std::move(name))); }
    const CommandLine& Get() const { return line_; }

private:
    template <class Field, class Value>
    Line& Set(Field CommandLine::*field, Value value) {
        line_.*field = std::move(value);
        return *this;
    }
    CommandLine line_;
};

struct ParseCase {
    const char* name;
    Arguments arguments;
    Line expected;
};

class ParsesCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsesCommandLine, IntoTheOptionsAsTyped) {
    EXPECT_EQ(Fields(ParseCommandLine(GetParam().arguments)), Fields(GetParam().expected.Get()));
}

const ParseCase kParseCases[] = {
    {"NoArguments", {}, Line()},
    {"InputFile", {"list.txt"}, Line().Input("list.txt")},
    {"DashIsStandardInput", {"-"}, Line().Input("-")},
    {"EmptyArgumentIsAnInput", {""}, Line().Input("")},
    {"HelpShort", {"-h"}, Line().Help()},
    {"HelpLong", {"--help"}, Line().Help()},
    {"VersionShort", {"-V"}, Line().Version()},
    {"VersionLong", {"--version"}, Line().Version()},
    {"JapaneseShort", {"-j"}, Line().Japanese()},
    {"JapaneseLong", {"--japanese"}, Line().Japanese()},
    {"AllSet", {"--all-set"}, Line().AllSet()},
    {"Check", {"--check"}, Line().Check()},
    {"TitleShort", {"-t", "Best of"}, Line().Title("Best of")},
    {"TitleLong", {"--title", "Best of"}, Line().Title("Best of")},
    {"TitleInline", {"--title=Best of"}, Line().Title("Best of")},
    {"InlineValueKeepsLaterEquals", {"--title=a=b"}, Line().Title("a=b")},
    {"InlineValueMayBeEmpty", {"--title="}, Line().Title("")},
    {"ArtistShort", {"-a", "Band"}, Line().Artist("Band")},
    {"ArtistLong", {"--artist", "Band"}, Line().Artist("Band")},
    {"ArtistInline", {"--artist=Band"}, Line().Artist("Band")},
    {"NumberSeparator", {"--number-separator", ")"}, Line().NumberSeparator(")")},
    {"NumberSeparatorStartingWithADash", {"--number-separator", "--"}, Line().NumberSeparator("--")},
    {"NumberSeparatorInline", {"--number-separator=-"}, Line().NumberSeparator("-")},
    {"ArtistSeparator", {"--artist-separator", "-"}, Line().ArtistSeparator("-")},
    {"ArtistSeparatorEmpty", {"--artist-separator", ""}, Line().ArtistSeparator("")},
    {"ArtistSeparatorInlineEmpty", {"--artist-separator="}, Line().ArtistSeparator("")},
    {"EncodingUtf8", {"--input-encoding", "cp932", "--input-encoding", "utf-8"}, Line().Encoding(InputEncoding::Utf8)},
    {"EncodingUtf8WithoutDash",
     {"--input-encoding", "cp932", "--input-encoding", "utf8"},
     Line().Encoding(InputEncoding::Utf8)},
    {"EncodingUtf8Capitals",
     {"--input-encoding", "cp932", "--input-encoding", "UTF-8"},
     Line().Encoding(InputEncoding::Utf8)},
    {"EncodingCp932", {"--input-encoding", "cp932"}, Line().Encoding(InputEncoding::Cp932)},
    {"EncodingCp932Capitals", {"--input-encoding", "CP932"}, Line().Encoding(InputEncoding::Cp932)},
    {"EncodingInline", {"--input-encoding=cp932"}, Line().Encoding(InputEncoding::Cp932)},
    {"OutputShort", {"-o", "disc.txt"}, Line().Output("disc.txt")},
    {"OutputLong", {"--output", "disc.txt"}, Line().Output("disc.txt")},
    {"OutputInline", {"--output=disc.txt"}, Line().Output("disc.txt")},
    {"FormatText", {"--format", "cdt", "--format=text"}, Line()},
    {"FormatCdt", {"--format", "cdt"}, Line().Format(OutputFormat::Cdt)},
    {"TidyAndFormatList", {"--tidy", "--format=list"}, Line().Tidy().Format(OutputFormat::List)},
    // The name of the output does not pick the format.
    {"CdtNameAlone", {"-o", "disc.cdt"}, Line().Output("disc.cdt")},
    {"InputFormatCue", {"--input-format", "cue"}, Line().InputKind(InputFormat::Cue)},
    {"InputFormatList", {"--input-format=list", "a.cue"}, Line().InputKind(InputFormat::List).Input("a.cue")},
    {"CueWithPackFile",
     {"--format", "cdt", "-o", "disc.cdt", "--cue", "disc.cue"},
     Line().Format(OutputFormat::Cdt).Output("disc.cdt").Cue("disc.cue")},
    {"RepeatedOptionLastWins", {"-t", "First", "--title", "Second"}, Line().Title("Second")},
    {"RepeatedFlag", {"-j", "--japanese"}, Line().Japanese()},
    {"ValueThatLooksLikeAnOption", {"-t", "-j"}, Line().Title("-j")},
    {"ValueThatIsADash", {"-a", "-"}, Line().Artist("-")},
    {"InputBeforeTheOptions", {"list.txt", "-j"}, Line().Japanese().Input("list.txt")},
    {"DoubleDashEndsTheOptions", {"--", "-j"}, Line().Input("-j")},
    {"DoubleDashAfterItIsAnInput", {"--", "--"}, Line().Input("--")},
    {"DoubleDashAlone", {"--"}, Line()},
    {"Everything",
     {"-j", "-t", "Best", "-a", "Band", "--all-set", "--check", "--number-separator", ":",
      "--artist-separator=", "--input-encoding", "cp932", "-o", "disc.txt", "list.txt"},
     Line()
         .Japanese()
         .AllSet()
         .Check()
         .Title("Best")
         .Artist("Band")
         .NumberSeparator(":")
         .ArtistSeparator("")
         .Encoding(InputEncoding::Cp932)
         .Input("list.txt")
         .Output("disc.txt")},
};

INSTANTIATE_TEST_SUITE_P(Cli, ParsesCommandLine, ::testing::ValuesIn(kParseCases), test::CaseName());

struct UsageCase {
    const char* name;
    Arguments arguments;
    std::string message;
};

class RefusesCommandLine : public ::testing::TestWithParam<UsageCase> {};

TEST_P(RefusesCommandLine, WithAMessageForTheUser) {
    try {
        const CommandLine line = ParseCommandLine(GetParam().arguments);
        ADD_FAILURE() << "no error; input " << line.Input.value_or("(none)");
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

const UsageCase kUsageCases[] = {
    {"UnknownLongOption", {"--frobnicate"}, "unknown option '--frobnicate'"},
    {"UnknownShortOption", {"-x"}, "unknown option '-x'"},
    {"UnknownOptionWithAValue", {"--frobnicate=1"}, "unknown option '--frobnicate'"},
    {"ShortFlagsAreNotBundled", {"-jV"}, "unknown option '-jV'"},
    {"ShortOptionTakesNoInlineValue", {"-t=Best"}, "unknown option '-t=Best'"},
    {"LongOptionIsNotAbbreviated", {"--tit", "Best"}, "unknown option '--tit'"},
    {"LongOptionIsCaseSensitive", {"--Title", "Best"}, "unknown option '--Title'"},
    {"TitleWithoutValue", {"-t"}, "option '-t' needs a value"},
    {"LongTitleWithoutValue", {"list.txt", "--title"}, "option '--title' needs a value"},
    {"ArtistWithoutValue", {"--artist"}, "option '--artist' needs a value"},
    {"NumberSeparatorWithoutValue", {"--number-separator"}, "option '--number-separator' needs a value"},
    {"ArtistSeparatorWithoutValue", {"--artist-separator"}, "option '--artist-separator' needs a value"},
    {"EncodingWithoutValue", {"--input-encoding"}, "option '--input-encoding' needs a value"},
    {"OutputWithoutValue", {"-o"}, "option '-o' needs a value"},
    {"FlagWithAValue", {"--japanese=yes"}, "option '--japanese' takes no value"},
    {"HelpWithAValue", {"--help="}, "option '--help' takes no value"},
    {"CheckWithAValue", {"--check=1"}, "option '--check' takes no value"},
    {"UnknownEncoding", {"--input-encoding", "latin1"}, "unknown input encoding 'latin1' (use utf-8 or cp932)"},
    {"EmptyEncoding", {"--input-encoding="}, "unknown input encoding '' (use utf-8 or cp932)"},
    {"UnknownFormat", {"--format", "cue"}, "unknown format 'cue' (use text, cdt or list)"},
    {"ListWithCheck", {"--format", "list", "--check"}, "--format list and --check: the list holds no CD-TEXT to count"},
    {"UnknownInputFormat", {"--input-format", "toc"}, "unknown input format 'toc' (use list, cue, cdtext or cdt)"},
    {"CueWithoutPackFormat",
     {"-o", "disc.cdt", "--cue", "disc.cue"},
     "--cue names the pack file written with --format cdt and --output FILE"},
    {"CueWithoutOutput",
     {"--format", "cdt", "--cue", "disc.cue"},
     "--cue names the pack file written with --format cdt and --output FILE"},
    {"CueWithCheck",
     {"--format", "cdt", "-o", "d.cdt", "--cue", "d.cue", "--check"},
     "--cue and --check: --check writes no pack file to name"},
    {"TwoInputs", {"a.txt", "b.txt"}, "more than one INPUT: 'a.txt' and 'b.txt'"},
    {"DashAndAFile", {"-", "b.txt"}, "more than one INPUT: '-' and 'b.txt'"},
    {"SecondInputAfterDoubleDash", {"a.txt", "--", "-j"}, "more than one INPUT: 'a.txt' and '-j'"},
};

INSTANTIATE_TEST_SUITE_P(Cli, RefusesCommandLine, ::testing::ValuesIn(kUsageCases), test::CaseName());

// A name ending in .cue, in any case, is a cue sheet unless --input-format says.
TEST(IsCueInput, ByNameOrByOption) {
    EXPECT_TRUE(IsCueInput(ParseCommandLine({"disc.cue"})));
    EXPECT_TRUE(IsCueInput(ParseCommandLine({"DISC.Cue"})));
    EXPECT_FALSE(IsCueInput(ParseCommandLine({"disc.cue.txt"})));
    EXPECT_FALSE(IsCueInput(ParseCommandLine({})));
    EXPECT_TRUE(IsCueInput(ParseCommandLine({"--input-format", "cue"})));
    EXPECT_FALSE(IsCueInput(ParseCommandLine({"--input-format", "list", "disc.cue"})));
}

}  // namespace
}  // namespace velkaro::cli
