#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/converter.h"
#include "paste/track_list_tidy.h"

namespace velkaro::cli {

enum class InputEncoding { Utf8, Cp932 };
// What is written: the designed CD-TEXT text file, a binary pack file, or
// the list itself (UTF-8).
enum class OutputFormat { Text, Cdt, List };
// What INPUT is: a track list, a cue sheet, or a CD-TEXT text file or pack
// file this program saves (Auto: a name ending in .cue is a cue sheet, and
// a saved file is told by its content; anything else is a list).
enum class InputFormat { Auto, List, Cue, CdText, Cdt };

// The command line as typed: option texts are still UTF-8.
struct CommandLine {
    bool Help = false;
    bool Version = false;
    bool Japanese = false;
    bool AllSet = false;
    // Print the CD-TEXT count instead of writing the file.
    bool Check = false;
    // Tidy the list as the window's tidy does before converting it.
    bool Tidy = false;
    // Which side of "A - B" the tidy takes for the title.
    paste::TrackOrder Order = paste::TrackOrder::Guess;
    std::string Title;
    std::string Artist;
    std::string NumberSeparator{kDefaultTitleQuotation};
    std::string ArtistSeparator{kDefaultArtistQuotation};
    InputEncoding Encoding = InputEncoding::Utf8;
    OutputFormat Format = OutputFormat::Text;
    InputFormat InputKind = InputFormat::Auto;
    // A cue sheet that gets a CDTEXTFILE line for the written pack file.
    std::optional<std::string> Cue;
    // Absent or "-" reads standard input.
    std::optional<std::string> Input;
    std::optional<std::string> Output;
};

// A command line that cannot be run; what() is the message for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError for an unknown option, a missing value, an unknown
// encoding, format or input format, a second INPUT, --cue without
// --format cdt and --output or with --check, or --format list with --check.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// True when INPUT is to be read as a cue sheet.
bool IsCueInput(const CommandLine& commandLine);

extern const std::string kHelpText;

}  // namespace velkaro::cli
