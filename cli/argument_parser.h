#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/converter.h"

namespace velkaro::cli {

enum class InputEncoding { Utf8, Cp932 };

// The command line as typed: option texts are still UTF-8.
struct CommandLine {
    bool Help = false;
    bool Version = false;
    bool Japanese = false;
    bool AllSet = false;
    // Print the CD-TEXT count instead of writing the file.
    bool Check = false;
    std::string Title;
    std::string Artist;
    std::string NumberSeparator{kDefaultTitleQuotation};
    std::string ArtistSeparator{kDefaultArtistQuotation};
    InputEncoding Encoding = InputEncoding::Utf8;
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
// encoding or a second INPUT.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

extern const std::string kHelpText;

}  // namespace velkaro::cli
