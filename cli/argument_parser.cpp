#include "cli/argument_parser.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "cli/line_block_reader.h"
#include "core/byte_limits.h"
#include "core/cdtext_capacity.h"
#include "core/file_extension.h"
#include "velkaro/product.h"

namespace velkaro::cli {

namespace {

// `text` with each {name} replaced by its value.
std::string FillIn(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    for (const auto& [name, value] : values) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + value.size()))
            text.replace(at, name.size(), value);
    }
    return text;
}

}  // namespace

// The limits, defaults and names are those the conversion itself uses.
const std::string kHelpText = FillIn(R"(Usage: velkaro-convert [OPTIONS] [INPUT]
Turns a track list, one track per line such as "1. Title / Artist", into a
CD-TEXT text file in code page 932, exactly as the {product} window saves it,
or into a CD-TEXT pack file for cdrecord, cdrskin and cue sheets.
INPUT is a file, or standard input when absent or "-"; a cue sheet as INPUT
becomes the list.

  -j, --japanese              write the Japanese block ([JP]); the default is
                              the English block ([EN]), where full-width
                              letters, digits and katakana become half-width
  -t, --title TEXT            disc title (at most {disc text bytes} bytes in code page 932)
  -a, --artist TEXT           disc artist (at most {disc text bytes} bytes in code page 932)
      --all-set               give every track the disc artist
      --tidy                  first tidy a list copied from a web page or a
                              player, as the window's tidy does: headings,
                              column headers, durations, credits and talk go,
                              each track becomes "N. Title / Artist"; where a
                              title holds a separator, another takes its place;
                              a cue sheet or a saved file is taken as it is
      --order O               with --tidy: artist-title or title-artist, the
                              order of "A - B" lines; without it the tidy
                              tells from the list, and with nothing to tell
                              from reads a dash as artist-title and a slash
                              as title-artist
      --number-separator S    between track number and title (default "{number separator}")
      --artist-separator S    between title and artist (default "{artist separator}"); may be
                              empty; each separator at most {separator bytes} bytes
      --input-encoding E      utf-8 (default; a UTF-8 byte-order mark is
                              skipped) or cp932; for a list
      --input-format F        list (default), cue, cdtext or cdt; INPUT ending
                              in .cue is a cue sheet: its disc TITLE and
                              PERFORMER are the disc title and artist unless
                              -t or -a are given, each track's become a line of
                              the list; UTF-8 or UTF-16 (each with or without a
                              byte-order mark), or else code page 932;
                              cdtext is a CD-TEXT text file and cdt a pack file
                              as this program writes them (either is also known
                              by its content: a pack file's bytes, a first line
                              [EN] or [JP]): its block, disc texts and tracks
                              are read back, so that converting it gives the
                              same file again; -j, -t and -a still win
  -o, --output FILE           write the file here (default: standard output);
                              an existing FILE is replaced only when the new
                              one was written in full; FILE may not be INPUT
      --format F              text (default): the CD-TEXT text file; cdt: a
                              CD-TEXT pack file (18-byte packs, no header), the
                              Japanese block in full-width JIS X 0208, the
                              English block in ISO-8859-1; refused, and nothing
                              written, when a disc cannot hold it; list: the
                              list itself in UTF-8 (after --tidy, the tidied
                              list), to check before converting
      --cue FILE              with --format cdt and -o: give the cue sheet FILE
                              a CDTEXTFILE line naming the pack file (an old one
                              is replaced, every other line kept as it is); a
                              sheet that cannot take it is refused before
                              anything is written
      --check                 write nothing; print the CD-TEXT packs the
                              result needs (of the {packs} a disc holds), its
                              text bytes and its tracks (of {tracks}); with
                              --format cdt, the packs of the pack file
  -h, --help                  show this help
  -V, --version               show the version

Characters that code page 932 lacks become their nearest text (e for
e-acute, ss for sharp s, << for a guillemet) or else "?", with a warning.
A text file that needs more CD-TEXT packs or tracks than a disc holds gets a
warning too, and is still written; a pack file is not. A line of INPUT longer
than {line bytes} bytes is cut to its first {line bytes}, with a warning.
Exit status: 0 written, 1 the output could not be written,
2 bad input or options, or a pack file a disc cannot hold (nothing written;
but on standard output the lines converted before a bad byte of INPUT are
already out).

Examples:
  velkaro-convert -j -t "Best of" -a "Band" -o disc.txt tracks.txt
  velkaro-convert --tidy --format list pasted.txt     (check the tracks found)
  velkaro-convert --tidy -j -t "Best of" -o disc.txt pasted.txt
  velkaro-convert -j --format cdt -o disc.cdt --cue disc.cue disc.cue
  velkaro-convert --format cdt -o disc.cdt disc.txt   (a saved text file as a pack file)
  velkaro-convert -o disc.txt disc.cdt                (and back)
)",
                                     {
                                         {"{product}", std::string(kProductName)},
                                         {"{disc text bytes}", std::to_string(kDiscTextByteLimit)},
                                         {"{number separator}", std::string(kDefaultTitleQuotation)},
                                         {"{artist separator}", std::string(kDefaultArtistQuotation)},
                                         {"{separator bytes}", std::to_string(kSeparatorByteLimit)},
                                         {"{line bytes}", std::to_string(kMaxLineBytes)},
                                         {"{packs}", std::to_string(kCdTextPackLimit)},
                                         {"{tracks}", std::to_string(kCdTrackLimit)},
                                     });

namespace {

struct ValueOption {
    std::string_view shortName;
    std::string_view longName;
    std::string CommandLine::*field;
};

const ValueOption kTextOptions[] = {
    {"-t", "--title", &CommandLine::Title},
    {"-a", "--artist", &CommandLine::Artist},
    {"", "--number-separator", &CommandLine::NumberSeparator},
    {"", "--artist-separator", &CommandLine::ArtistSeparator},
};

OutputFormat ParseFormat(const std::string& name) {
    if (name == "text") return OutputFormat::Text;
    if (name == "cdt") return OutputFormat::Cdt;
    if (name == "list") return OutputFormat::List;
    throw UsageError("unknown format '" + name + "' (use text, cdt or list)");
}

paste::TrackOrder ParseOrder(const std::string& name) {
    if (name == "artist-title") return paste::TrackOrder::ArtistTitle;
    if (name == "title-artist") return paste::TrackOrder::TitleArtist;
    throw UsageError("unknown order '" + name + "' (use artist-title or title-artist)");
}

InputFormat ParseInputFormat(const std::string& name) {
    if (name == "list") return InputFormat::List;
    if (name == "cue") return InputFormat::Cue;
    if (name == "cdtext") return InputFormat::CdText;
    if (name == "cdt") return InputFormat::Cdt;
    throw UsageError("unknown input format '" + name + "' (use list, cue, cdtext or cdt)");
}

InputEncoding ParseEncoding(const std::string& name) {
    if (name == "utf-8" || name == "utf8" || name == "UTF-8") return InputEncoding::Utf8;
    if (name == "cp932" || name == "CP932") return InputEncoding::Cp932;
    throw UsageError("unknown input encoding '" + name + "' (use utf-8 or cp932)");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument == "-" || argument.empty() || argument[0] != '-') {
            if (commandLine.Input)
                throw UsageError("more than one INPUT: '" + *commandLine.Input + "' and '" + argument + "'");
            commandLine.Input = argument;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }

        // "--name=value" gives the value in the same argument.
        std::string name = argument;
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = argument.find('='); argument.starts_with("--") && equals != std::string::npos) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        // A value may itself start with '-', as a separator often does.
        const auto takeValue = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= arguments.size()) throw UsageError("option '" + name + "' needs a value");
            return arguments[++i];
        };
        const auto isFlag = [&](std::string_view shortName, std::string_view longName) {
            if (name != shortName && name != longName) return false;
            if (inlineValue) throw UsageError("option '" + name + "' takes no value");
            return true;
        };

        if (isFlag("-h", "--help")) {
            commandLine.Help = true;
        } else if (isFlag("-V", "--version")) {
            commandLine.Version = true;
        } else if (isFlag("-j", "--japanese")) {
            commandLine.Japanese = true;
        } else if (isFlag("", "--all-set")) {
            commandLine.AllSet = true;
        } else if (isFlag("", "--check")) {
            commandLine.Check = true;
        } else if (isFlag("", "--tidy")) {
            commandLine.Tidy = true;
        } else if (name == "--input-encoding") {
            commandLine.Encoding = ParseEncoding(takeValue());
        } else if (name == "-o" || name == "--output") {
            commandLine.Output = takeValue();
        } else if (name == "--format") {
            commandLine.Format = ParseFormat(takeValue());
        } else if (name == "--order") {
            commandLine.Order = ParseOrder(takeValue());
        } else if (name == "--input-format") {
            commandLine.InputKind = ParseInputFormat(takeValue());
        } else if (name == "--cue") {
            commandLine.Cue = takeValue();
        } else {
            bool known = false;
            for (const ValueOption& option : kTextOptions) {
                if (name == option.longName || (!option.shortName.empty() && name == option.shortName)) {
                    commandLine.*option.field = takeValue();
                    known = true;
                    break;
                }
            }
            if (!known) throw UsageError("unknown option '" + name + "'");
        }
    }
    if (commandLine.Cue && !commandLine.Help && !commandLine.Version) {
        if (commandLine.Format != OutputFormat::Cdt || !commandLine.Output)
            throw UsageError("--cue names the pack file written with --format cdt and --output FILE");
        if (commandLine.Check) throw UsageError("--cue and --check: --check writes no pack file to name");
    }
    if (commandLine.Format == OutputFormat::List && commandLine.Check && !commandLine.Help && !commandLine.Version)
        throw UsageError("--format list and --check: the list holds no CD-TEXT to count");
    return commandLine;
}

bool IsCueInput(const CommandLine& commandLine) {
    if (commandLine.InputKind != InputFormat::Auto) return commandLine.InputKind == InputFormat::Cue;
    return commandLine.Input && EndsInExtension(*commandLine.Input, ".cue");
}

}  // namespace velkaro::cli
