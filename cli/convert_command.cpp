#include "cli/convert_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/capacity_report.h"
#include "cli/argument_parser.h"
#include "cli/cue_input.h"
#include "cli/input_text.h"
#include "cli/list_conversion.h"
#include "cli/pack_output.h"
#include "cli/platform.h"
#include "cli/saved_input.h"
#include "cli/utf8_path.h"
#include "cli/whole_list.h"
#include "core/byte_limits.h"
#include "core/cdtext.h"
#include "core/atomic_file_writer.h"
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

private:
    std::string name_;
    std::optional<std::ifstream> file_;
};

// A device or a FIFO (/dev/null, a named pipe) takes the bytes as they come:
// a file renamed over it would replace the device itself.
bool IsDevice(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

// Where the file's bytes go: standard output, a device, or the -o file,
// which replaces its target only when all was written. Throws SaveError.
class Output {
public:
    explicit Output(const std::optional<std::string>& output) {
        if (!output) return;
        const std::filesystem::path path = PathFromUtf8(*output);
        if (IsDevice(path)) {
            errno = 0;
            device_.emplace(path, std::ios::binary);
            devicePath_ = path;
            if (!*device_) throw SaveError(SaveFailure::CannotCreate, path, std::strerror(errno));
            return;
        }
        const InterruptionsHeld held;
        file_.emplace(path);
        RemoveOnInterrupt({file_->TemporaryPath()});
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
        } else if (device_) {
            errno = 0;
            if (!device_->write(bytes.data(), static_cast<std::streamsize>(bytes.size())))
                throw SaveError(SaveFailure::CannotWrite, devicePath_, std::strerror(errno));
        } else if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) {
            throw SaveError(SaveFailure::CannotWrite, {}, std::strerror(errno));
        }
    }

    void Finish() {
        ThrowIfInterrupted();
        if (file_) {
            file_->Commit();
            RemoveOnInterrupt({});
        } else if (device_) {
            errno = 0;
            if (!device_->flush()) throw SaveError(SaveFailure::CannotWrite, devicePath_, std::strerror(errno));
        } else if (std::fflush(stdout) != 0) {
            throw SaveError(SaveFailure::CannotWrite, {}, std::strerror(errno));
        }
    }

private:
    std::optional<TextFileWriter> file_;
    std::optional<std::ofstream> device_;
    std::filesystem::path devicePath_;
};

// Files that replace their targets together: each is written in full beside
// its target before any of them takes its place, so a failure or an
// interruption while writing leaves every target as it was. Throws SaveError.
void WriteTogether(const std::vector<std::pair<std::filesystem::path, std::string_view>>& files) {
    std::vector<std::unique_ptr<TextFileWriter>> writers;
    std::vector<std::filesystem::path> temporaries;
    struct Disarm {
        ~Disarm() { RemoveOnInterrupt({}); }
    } disarm;
    for (const auto& [path, bytes] : files) {
        const InterruptionsHeld held;
        writers.push_back(std::make_unique<TextFileWriter>(path));
        temporaries.push_back(writers.back()->TemporaryPath());
        RemoveOnInterrupt(temporaries);
    }
    for (std::size_t i = 0; i < files.size(); ++i) writers[i]->Append(files[i].second);
    for (const auto& writer : writers) writer->Finish();
    for (std::size_t i = 0; i < writers.size(); ++i) {
        ThrowIfInterrupted();
        // A file in place is no longer a temporary to remove.
        const InterruptionsHeld held;
        temporaries[i].clear();
        RemoveOnInterrupt(temporaries);
        writers[i]->Commit();
    }
}

// -o replacing INPUT would leave only the conversion of a list (or a cue
// sheet) that no conversion can give back, and -o replacing the cue sheet of
// --cue would lose the sheet to the pack file. Links count: the same file
// under any name is refused.
void RefuseOutputOverInput(const CommandLine& commandLine) {
    if (!commandLine.Output || commandLine.Check) return;
    const std::filesystem::path output = PathFromUtf8(*commandLine.Output);
    // Writing to a device replaces nothing.
    if (IsDevice(output)) return;
    const auto same = [&](const std::string& other) {
        std::error_code error;
        return std::filesystem::equivalent(output, PathFromUtf8(other), error) && !error;
    };
    const std::string option = "-o '" + *commandLine.Output + "'";
    if (commandLine.Input && *commandLine.Input != "-" && same(*commandLine.Input))
        throw InputError(option + " is INPUT itself, which the output would replace; nothing written");
    if (commandLine.Cue && same(*commandLine.Cue))
        throw InputError(option + " is the cue sheet of --cue, which the pack file would replace; nothing written");
}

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

// The pack file, or --check's count of it, and the cue sheet with its
// CDTEXTFILE line. A file a disc cannot hold is not written. Throws
// InputError and SaveError.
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
    if (!commandLine.Output) {
        Output output(std::nullopt);
        output.Write(file.Bytes);
        output.Finish();
        return kExitDone;
    }
    // The sheet is read and checked before anything is written: a sheet that
    // cannot take the line leaves the pack file unwritten too.
    std::optional<CueSheetRewrite> sheet;
    if (commandLine.Cue) sheet = RewriteCueSheet(*commandLine.Cue, *commandLine.Output);
    std::vector<std::pair<std::filesystem::path, std::string_view>> files;
    if (const std::filesystem::path target = PathFromUtf8(*commandLine.Output); IsDevice(target)) {
        Output output(commandLine.Output);
        output.Write(file.Bytes);
        output.Finish();
    } else {
        files.emplace_back(target, file.Bytes);
    }
    if (sheet) files.emplace_back(sheet->Path, sheet->Bytes);
    WriteTogether(files);
    return kExitDone;
}

int Convert(const std::vector<std::string>& arguments) {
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
        RefuseOutputOverInput(commandLine);
        ListConversion conversion;
        conversion.Options = BuildOptions(commandLine);
        conversion.Encoding = commandLine.Encoding;
        InputSource source(commandLine.Input);
        conversion.InputName = source.Name();
        // A cue sheet is read whole and becomes the list, in code page 932.
        const bool cue = IsCueInput(commandLine);
        std::optional<CueInput> cueInput;
        ReadBytes reader = source.Reader();
        // What was read ahead of a list to tell a saved file from it.
        std::string head;
        std::optional<SavedInput> savedInput;
        if (cue) {
            cueInput = ReadCueInput(reader, source.Name(), conversion.Options);
            source.Close();
            for (const std::string& warning : cueInput->Warnings) Report("warning: " + warning);
            for (const std::string& note : cueInput->Notes) Report("note: " + note);
            if (commandLine.Title.empty()) conversion.Options.Title = cueInput->Title;
            if (commandLine.Artist.empty()) conversion.Options.Artist = cueInput->Artist;
            conversion.Options.ArtistQuotation = cueInput->ArtistQuotation;
            conversion.Encoding = InputEncoding::Cp932;
        } else if (commandLine.InputKind != InputFormat::List) {
            // A saved CD-TEXT file is read whole and becomes the list, with
            // its block, disc texts and the separators that read it back.
            const SavedForm form = commandLine.InputKind == InputFormat::CdText ? SavedForm::TextFile
                                   : commandLine.InputKind == InputFormat::Cdt  ? SavedForm::PackFile
                                                                                : SavedForm::Either;
            bool saved = form != SavedForm::Either;
            if (!saved) saved = LooksSaved(head, reader);
            if (saved) {
                savedInput = ReadSavedInput(std::move(head), reader, source.Name(), form);
                source.Close();
                for (const std::string& warning : savedInput->Warnings) Report("warning: " + warning);
                if (commandLine.Title.empty()) conversion.Options.Title = savedInput->Title;
                if (commandLine.Artist.empty()) conversion.Options.Artist = savedInput->Artist;
                if (savedInput->Japanese) conversion.Options.Language = CdTextLanguage::Japanese;
                conversion.Options.TitleQuotation = savedInput->TitleQuotation;
                conversion.Options.ArtistQuotation = savedInput->ArtistQuotation;
                conversion.Encoding = InputEncoding::Cp932;
            } else {
                reader = Prepended(head, std::move(reader));
            }
        }
        // The list a cue sheet or a saved file made, read in its place.
        const SjisString* made = cue ? &cueInput->List : savedInput ? &savedInput->List : nullptr;
        // --tidy and --format list take the list whole.
        std::optional<WholeList> whole;
        if (commandLine.Tidy || commandLine.Format == OutputFormat::List) {
            // A list made from a sheet or a saved file already holds each
            // text where it belongs: a tidy could only cut a title at a "/".
            whole = ReadWholeList(made ? ReadFromText(*made) : reader, conversion.Encoding, source.Name(),
                                  commandLine.Tidy && !made, conversion.Options.TitleQuotation,
                                  conversion.Options.ArtistQuotation, commandLine.Order, conversion.Options.AllSet,
                                  commandLine.Format == OutputFormat::List);
            if (!made) {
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
                output.Write(ListText(whole->Text));
                output.Finish();
                return kExitDone;
            }
        }
        // Standard output gets each block as it is converted, from a file as
        // from a pipe, and bad input stops the conversion there; an -o file,
        // written through a temporary, stays as it was.
        const bool packFile = commandLine.Format == OutputFormat::Cdt;
        CdTextPackCounter counter;
        PackFileLines packLines;
        // --check converts without opening an output; a pack file is built
        // whole before it is written.
        std::optional<Output> output;
        if (!commandLine.Check && !packFile) output.emplace(commandLine.Output);
        const InputReport report = ConvertList(
            conversion,
            whole  ? ReadFromText(whole->List)
            : made ? ReadFromText(*made)
                   : reader,
            [&](std::string_view bytes) {
                if (packFile) packLines.Write(bytes);
                if (output) output->Write(bytes);
            },
            // The pack file builder counts its own packs.
            packFile ? nullptr : &counter);
        if (!made && !whole) {
            for (const std::string& warning : InputWarnings(report, source.Name())) Report("warning: " + warning);
        } else {
            // The list converted is the tidied list or the sheet's: its own
            // lines are cut, and named by its own line numbers.
            InputReport cut;
            cut.CutLines = report.CutLines;
            const std::string list = (whole ? "the tidied list of " : "the list of ") + source.Name();
            for (const std::string& warning : InputWarnings(cut, list)) Report("warning: " + warning);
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

}  // namespace

int RunConvert(const std::vector<std::string>& arguments) {
    try {
        return Convert(arguments);
    } catch (const std::bad_alloc&) {
        // Unwinding has removed any temporary file. The message is written
        // without building a string: memory has just run out.
        try {
            WriteErrorLine("velkaro-convert: out of memory");
        } catch (...) {
        }
        return kExitWriteFailed;
    }
}

}  // namespace velkaro::cli
