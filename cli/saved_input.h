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

// Reads the start of INPUT into `head` and tells whether it is a saved file:
// a text file whose first line is "[EN]" or "[JP]", or a whole pack file.
// Only a few bytes are read ahead of a list, so that a list from a pipe is
// converted as it comes; a pack file, whose first pack has a zero byte where
// no text has one, is read whole.
bool LooksSaved(std::string& head, const ReadBytes& read);

// Reads the rest of INPUT after `head` and makes it the list. Throws
// InputError when it is not a file of the form given, or is larger than any
// such file can be.
SavedInput ReadSavedInput(std::string head, const ReadBytes& read, std::string_view name, SavedForm form);

// A ReadBytes that yields `head` (which must outlive it) and then what `rest`
// yields.
ReadBytes Prepended(const std::string& head, ReadBytes rest);

}  // namespace velkaro::cli
