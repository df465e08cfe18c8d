#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/line_block_reader.h"
#include "core/sjis.h"

namespace velkaro::cli {

// A CD-TEXT file this program saves, read as INPUT: the list it makes, in
// code page 932 with CR LF line breaks, with what converting it needs to give
// the same file again, and what deserves a warning.
struct SavedInput {
    SjisString List;
    SjisString Title;
    SjisString Artist;
    SjisString TitleQuotation;
    SjisString ArtistQuotation;
    bool Japanese = false;
    std::vector<std::string> Warnings;
};

// The form INPUT is said to be in: the text file (--input-format cdtext),
// the pack file (cdt), or either (recognised by its content).
enum class SavedForm { TextFile, PackFile, Either };

// What is read of INPUT to tell a saved file from a list: as much as the
// largest pack file, and a byte more.
std::size_t RecognitionBytes();

// True when `head` (what ReadAtMost(read, RecognitionBytes()) gave) is a
// pack file whole, or opens with a text file's "[EN]" or "[JP]" line.
bool LooksSaved(std::string_view head);

// Reads the rest of INPUT after `head` and makes it the list. Throws
// InputError when it is not a file of the form given, or is larger than any
// such file can be.
SavedInput ReadSavedInput(std::string head, const ReadBytes& read, std::string_view name, SavedForm form);

// A ReadBytes that yields `head` (which must outlive it) and then what `rest`
// yields.
ReadBytes Prepended(const std::string& head, ReadBytes rest);

}  // namespace velkaro::cli
