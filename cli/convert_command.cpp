#include "cli/convert_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "cli/capacity_report.h"
#include "cli/argument_parser.h"
#include "cli/cue_input.h"
#include "cli/input_text.h"
#include "cli/list_conversion.h"
#include "cli/pack_output.h"
#include "cli/platform.h"
#include "cli/whole_list.h"
#include "core/byte_limits.h"
#include "core/cdtext.h"
#include "text/error_report.h"
#include "velkaro/product.h"

namespace velkaro::cli {
namespace {

constexpr std::string_view kProgram = "velkaro-convert";

void Report(std::string_view message) {
    WriteErrorLine(std::string(kProgram) + ": " + std::string(message));
}

// An interruption that the platform hands to the program to end for once it
// has cleaned up (Windows; a POSIX signal ends the program in its handler).
struct Interrupted {
    int Signal;
};

void ThrowIfInterrupted() {
    if (const int signal = Interruption()) throw Interrupted{signal};
}

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Where the list comes from: a named file or standard input.
class InputSource {
public:
    explicit InputSource(const std::optional<std::string>& input) {
        if (!input || *input == "-") {
            name_ = "standard input";
            return;
        }
        name_ = "'" + *input + "'";
        const std::filesystem::path path = PathFromUtf8(*input);
        // A directory opens like a file here and reads as empty.
        std::error_code kindError;
        const std::filesystem::file_status status = std::filesystem::status(path, kindError);
        if (std::filesystem::is_directory(status)) throw InputError("cannot read " + name_ + ": it is a directory");
        regular_ = std::filesystem::is_regular_file(status);
        file_.emplace(path, std::ios::binary);
        if (!*file_) throw InputError("cannot read " + name_ + ": " + std::strerror(errno));
    }

    const std::string& Name() const { return name_; }

    ReadBytes Reader() {
        if (!file_) {
            return [this](char* buffer, std::size_t size) {
                const std::size_t got = std::fread(buffer, 1, size, stdin);
                ThrowIfInterrupted();
                if (got == 0 && std::ferror(stdin)) throw InputError("cannot read " + name_);
                return got;
            };
        }
        return [this](char* buffer, std::size_t size) {
            file_->read(buffer, static_cast<std::streamsize>(size));
            ThrowIfInterrupted();
            if (file_->bad()) throw InputError("cannot read " + name_);
            return static_cast<std::size_t>(file_->gcount());
        };
    }

    // Done with the file: a cue sheet read whole may be rewritten by --cue,
    // which Windows refuses while the file is open.
    void Close() { file_.reset(); }

    // A regular file can be read once to check it and once more to convert
    // it; a pipe or a terminal cannot.
    bool CanReadTwice() const { return regular_; }
    void Rewind() {
        file_->clear();
        file_->seekg(0);
        if (!*file_) throw InputError("cannot read " + name_ + " again");
    }

private:
    std::string name_;
    std::optional<std::ifstream> file_;
    bool regular_ = false;
};

// Where the file's bytes go: standard output, or the -o file, which replaces
// its target only when all was written. Throws SaveError.
class Output {
public:
    explicit Output(const std::optional<std::string>& output) {
        if (output) {
            file_.emplace(PathFromUtf8(*output));
            RemoveOnInterrupt(file_->TemporaryPath());
        }
    }
    ~Output() {
        file_.reset();
        RemoveOnInterrupt({});
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void Write(std::string_view bytes) {
        ThrowIfInterrupted();
        if (file_) {
            file_->Append(bytes);
        } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
            throw SaveError(SaveFailure::CannotWrite, {}, std::strerror(errno));
        }
    }

    void Finish() {
        ThrowIfInterrupted();
        if (file_) {
            file_->Commit();
            RemoveOnInterrupt({});
        } else if (std::fflush(stdout) != 0) {
            throw SaveError(SaveFailure::CannotWrite, {}, std::strerror(errno));
        }
    }

private:
    std::optional<TextFileWriter> file_;
};

// What --help, --version and --check print; the exit status says whether
// all of it reached standard output.
int PrintOut(const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return std::fflush(stdout) == 0 && written ? kExitDone : kExitWriteFailed;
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
        {"--title", commandLine.Title, kDiscTextByteLimit, options.Title},
        {"--artist", commandLine.Artist, kDiscTextByteLimit, options.Artist},
        {"--number-separator", commandLine.NumberSeparator, kSeparatorByteLimit, options.TitleQuotation},
        {"--artist-separator", commandLine.ArtistSeparator, kSeparatorByteLimit, options.ArtistQuotation},
    };
    for (const Field& field : fields) {
        std::optional<std::string> warning;
        field.target = EncodeOptionText(field.option, field.value, field.maxBytes, warning);
        if (warning) Report("warning: " + *warning);
    }
    return options;
}

// The pack file, or --check's count of it; the cue sheet's CDTEXTFILE line
// once the file is in place. A file a disc cannot hold is not written.
int WritePackFile(const CommandLine& commandLine, const CdTextPackFile& file) {
    for (const std::string& warning : PackFileWarnings(file)) Report("warning: " + warning);
    if (commandLine.Check) {
        if (!file.Fits()) {
            Report("warning: " + std::string(CdTextTooLarge(file.Packs, file.Tracks).what()) +
                   "; the pack file would not be written");
        }
        return PrintOut(PackFileReport(file));
    }
    if (!file.Fits()) {
        Report(std::string(CdTextTooLarge(file.Packs, file.Tracks).what()) + "; nothing written");
        return kExitBadInput;
    }
    if (commandLine.Output) {
        WriteCdTextPackFile(PathFromUtf8(*commandLine.Output), file);
    } else {
        Output output(std::nullopt);
        output.Write(file.Bytes);
        output.Finish();
    }
    if (commandLine.Cue) {
        try {
            AddCdTextFileLine(*commandLine.Cue, CdTextFileName(*commandLine.Cue, *commandLine.Output));
        } catch (const SaveError& error) {
            Report(SaveErrorReportUtf8(error));
            return kExitWriteFailed;
        }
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
    if (commandLine.Help) return PrintOut(kHelpText);
    if (commandLine.Version) return PrintOut(std::string(kProgram) + " " + VELKARO_FILE_VERSION + "\n");

    try {
        ListConversion conversion;
        conversion.Options = BuildOptions(commandLine);
        conversion.Encoding = commandLine.Encoding;
        InputSource source(commandLine.Input);
        conversion.InputName = source.Name();
        // A cue sheet is read whole and becomes the list, in code page 932.
        const bool cue = IsCueInput(commandLine);
        std::optional<CueInput> cueInput;
        if (cue) {
            cueInput = ReadCueInput(source.Reader(), source.Name(), conversion.Options);
            source.Close();
            for (const std::string& warning : cueInput->Warnings) Report("warning: " + warning);
            if (commandLine.Title.empty()) conversion.Options.Title = cueInput->Title;
            if (commandLine.Artist.empty()) conversion.Options.Artist = cueInput->Artist;
            conversion.Encoding = InputEncoding::Cp932;
        }
        // --tidy and --format list take the list whole.
        std::optional<WholeList> whole;
        if (commandLine.Tidy || commandLine.Format == OutputFormat::List) {
            whole =
                ReadWholeList(cue ? ReadFromText(cueInput->List) : source.Reader(), conversion.Encoding, source.Name(),
                              commandLine.Tidy, conversion.Options.TitleQuotation, conversion.Options.ArtistQuotation);
            if (!cue) {
                for (const std::string& warning : InputWarnings(whole->Report, source.Name()))
                    Report("warning: " + warning);
            }
            const std::string note =
                SeparatorNote(*whole, conversion.Options.TitleQuotation, conversion.Options.ArtistQuotation);
            if (!note.empty()) Report("note: " + note);
            conversion.Options.TitleQuotation = whole->TitleQuotation;
            conversion.Options.ArtistQuotation = whole->ArtistQuotation;
            conversion.Encoding = InputEncoding::Cp932;
            if (commandLine.Format == OutputFormat::List) {
                Output output(commandLine.Output);
                output.Write(ListText(whole->List));
                output.Finish();
                return kExitDone;
            }
        }
        const bool packFile = commandLine.Format == OutputFormat::Cdt;
        if (!cue && !whole && !packFile && !commandLine.Output && !commandLine.Check && source.CanReadTwice()) {
            // Standard output cannot take back what it was given: a file is
            // checked whole before a byte goes out.
            CheckList(conversion, source.Reader());
            source.Rewind();
        }
        CdTextPackCounter counter;
        PackFileLines packLines;
        // --check converts without opening an output; a pack file is built
        // whole before it is written.
        std::optional<Output> output;
        if (!commandLine.Check && !packFile) output.emplace(commandLine.Output);
        const InputReport report = ConvertList(
            conversion,
            whole ? ReadFromText(whole->List)
            : cue ? ReadFromText(cueInput->List)
                  : source.Reader(),
            [&](std::string_view bytes) {
                if (packFile) packLines.Write(bytes);
                if (output) output->Write(bytes);
            },
            &counter);
        if (!cue && !whole) {
            for (const std::string& warning : InputWarnings(report, source.Name())) Report("warning: " + warning);
        }
        if (packFile) return WritePackFile(commandLine, packLines.Build());
        const CdTextCapacity capacity = counter.Count();
        for (const std::string& warning : CapacityWarnings(capacity)) Report("warning: " + warning);
        if (commandLine.Check) return PrintOut(CapacityReport(capacity));
        output->Finish();
    } catch (const Interrupted& interruption) {
        return 128 + interruption.Signal;
    } catch (const InputError& error) {
        // A read cut short by the interruption fails as well.
        if (const int signal = Interruption()) return 128 + signal;
        Report(error.what());
        return kExitBadInput;
    } catch (const SaveError& error) {
        Report(SaveErrorReportUtf8(error));
        return kExitWriteFailed;
    }
    return kExitDone;
}

}  // namespace velkaro::cli
