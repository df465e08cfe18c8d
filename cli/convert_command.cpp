#include "cli/convert_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "cli/capacity_report.h"
#include "cli/command_line.h"
#include "cli/input_text.h"
#include "cli/platform.h"
#include "core/cdtext.h"
#include "core/converter.h"
#include "text/codec.h"

namespace velkaro::cli {
namespace {

constexpr std::string_view kProgram = "velkaro-convert";
constexpr std::size_t kMaxDiscTextBytes = 256;
constexpr std::size_t kMaxSeparatorBytes = 2;

void Report(std::string_view message) { WriteErrorLine(std::string(kProgram) + ": " + std::string(message)); }

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string ReadAll(const std::optional<std::string>& input) {
    if (!input || *input == "-") {
        std::string bytes;
        char buffer[1 << 16];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) bytes.append(buffer, got);
        if (std::ferror(stdin)) throw InputError("cannot read standard input");
        return bytes;
    }
    const std::filesystem::path path = PathFromUtf8(*input);
    // A directory opens like a file here and reads as empty.
    std::error_code kindError;
    if (std::filesystem::is_directory(path, kindError))
        throw InputError("cannot read '" + *input + "': it is a directory");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw InputError("cannot read '" + *input + "': " + std::strerror(errno));
    // One read into a buffer of the file's size; a pipe or a growing file
    // goes on to be read to its end.
    std::error_code sizeError;
    const std::uintmax_t expected = std::filesystem::file_size(path, sizeError);
    std::string bytes(sizeError ? 0 : static_cast<std::size_t>(expected), '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (file) {
        std::ostringstream rest;
        rest << file.rdbuf();
        bytes += std::move(rest).str();
    }
    if (file.bad()) throw InputError("cannot read '" + *input + "'");
    return bytes;
}

// The window's error report: its text, the path in place of %s, and the full
// stop the report adds.
std::string WindowMessage(std::string_view sjisText, const std::string& path = {}) {
    std::string text = DecodeToUtf8(sjisText);
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
    if (NeedsFullStop(EncodeUtf8(text).Text)) text += '.';
    return text;
}

ConversionOptions BuildOptions(const CommandLine& commandLine) {
    ConversionOptions options;
    options.Language = commandLine.Japanese ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.AllSet = commandLine.AllSet;
    struct Field {
        std::string_view option;
        const std::string& value;
        std::size_t maxBytes;
        SjisString& target;
    };
    const Field fields[] = {
        {"--title", commandLine.Title, kMaxDiscTextBytes, options.Title},
        {"--artist", commandLine.Artist, kMaxDiscTextBytes, options.Artist},
        {"--number-separator", commandLine.NumberSeparator, kMaxSeparatorBytes, options.TitleQuotation},
        {"--artist-separator", commandLine.ArtistSeparator, kMaxSeparatorBytes, options.ArtistQuotation},
    };
    for (const Field& field : fields) {
        std::optional<std::string> warning;
        field.target = EncodeOptionText(field.option, field.value, field.maxBytes, warning);
        if (warning) Report("warning: " + *warning);
    }
    return options;
}

// What a save of the unedited result box writes: every line tidied, CR LF
// after each, built in one buffer so a long list costs no string per line.
SjisString ConvertToFileText(const ConversionOptions& options, const SjisString& input) {
    SjisString text;
    text.reserve(input.size() + input.size() / 2 + 64);
    ConvertTrackListInto(options, input, [&text](std::string_view prefix, std::string_view value) {
        AppendSavedLine(text, prefix, value);
    });
    return text;
}

int WriteOutput(const CommandLine& commandLine, const SjisString& text) {
    if (!commandLine.Output) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
            Report(WindowMessage(kStreamWriteErrorText));
            return kExitWriteFailed;
        }
        return kExitDone;
    }
    try {
        WriteTextFile(PathFromUtf8(*commandLine.Output), text);
    } catch (const SaveError& error) {
        Report(WindowMessage(
            error.Failure() == SaveFailure::CannotCreate ? kCannotCreateFileText : kStreamWriteErrorText,
            *commandLine.Output));
        return kExitWriteFailed;
    }
    return kExitDone;
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments) {
    CommandLine commandLine;
    try {
        commandLine = ParseCommandLine(arguments);
    } catch (const UsageError& error) {
        Report(error.what());
        Report("try 'velkaro-convert --help'");
        return kExitBadInput;
    }
    if (commandLine.Help) {
        std::fputs(kHelpText, stdout);
        return std::fflush(stdout) == 0 ? kExitDone : kExitWriteFailed;
    }
    if (commandLine.Version) {
        std::printf("%s %s\n", kProgram.data(), VELKARO_VERSION);
        return std::fflush(stdout) == 0 ? kExitDone : kExitWriteFailed;
    }

    SjisString fileText;
    try {
        const ConversionOptions options = BuildOptions(commandLine);
        const std::string name =
            !commandLine.Input || *commandLine.Input == "-" ? "standard input" : "'" + *commandLine.Input + "'";
        const InputText input = ReadInputText(ReadAll(commandLine.Input), commandLine.Encoding, name);
        if (input.Warning) Report("warning: " + *input.Warning);
        fileText = ConvertToFileText(options, input.Text);
    } catch (const InputError& error) {
        Report(error.what());
        return kExitBadInput;
    }
    const CdTextCapacity capacity = CountFileText(fileText);
    for (const std::string& warning : CapacityWarnings(capacity)) Report("warning: " + warning);
    if (commandLine.Check) {
        std::fputs(CapacityReport(capacity).c_str(), stdout);
        return std::fflush(stdout) == 0 ? kExitDone : kExitWriteFailed;
    }
    return WriteOutput(commandLine, fileText);
}

}  // namespace velkaro::cli
