#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "core/save_error.h"
#include "core/sjis.h"

// The atomic file writer: every file the program writes (the CD-TEXT text
// file, a pack file, a cue sheet given a CDTEXTFILE line) goes through it, as
// bytes; the names say "text" for the CD-TEXT text file it was first made for.
namespace velkaro {

// Writes `text` to `path` through a temporary file renamed over the target,
// so an existing file is either replaced whole or left untouched.
// Throws SaveError.
void WriteTextFile(const std::filesystem::path& path, const SjisString& text);

// WriteTextFile for a text that arrives in pieces: the pieces go to a
// temporary file beside the target, which replaces the target on Commit only.
// Until then, and after any failure, the target is untouched; a writer that
// is discarded, fails or is destroyed uncommitted removes its temporary file.
class TextFileWriter {
public:
    // Creates the temporary file; throws SaveError (CannotCreate).
    explicit TextFileWriter(const std::filesystem::path& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Throws SaveError (CannotWrite).
    void Append(std::string_view bytes);
    // Writes out and closes the temporary file without putting it in place,
    // so that several files can all be written in full before any of them
    // replaces its target; throws SaveError (CannotWrite).
    void Finish();
    // Finishes the file and puts it in place of the target, with the owner,
    // group and permission bits of the file it replaces; throws SaveError.
    void Commit();
    void Discard();

    // The temporary file while there is one, else empty: what an interrupted
    // program must remove.
    std::filesystem::path TemporaryPath() const;

private:
    class Temporary;
    std::filesystem::path path_;
    std::filesystem::path target_;
    std::unique_ptr<Temporary> temporary_;
};

}  // namespace velkaro
