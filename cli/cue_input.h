#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/line_block_reader.h"
#include "core/converter.h"
#include "core/sjis.h"

namespace velkaro::cli {

// A cue sheet read as INPUT: the list it makes, in code page 932 with CR LF
// line breaks, its disc title and artist, and what deserves a warning.
struct CueInput {
    SjisString List;
    // The artist separator the list is written with: the one of the options,
    // or one that no title holds when a title holds that.
    SjisString ArtistQuotation;
    SjisString Title;
    SjisString Artist;
    std::vector<std::string> Warnings;
    // What the user should know though nothing is lost.
    std::vector<std::string> Notes;
};

// Reads the sheet that `read` yields (`name` says where it comes from) and
// makes it the list, with the separators of `options`, as the window takes a
// dropped sheet: when a title holds the artist separator, another that no
// title holds, with a note. A disc title or artist longer than the window's box takes is
// cut at a character, with a warning. Throws InputError for a file that is no
// sheet to take, saying why and where.
CueInput ReadCueInput(const ReadBytes& read, std::string_view name, const ConversionOptions& options);

// A ReadBytes over `bytes`, which must outlive it.
ReadBytes ReadFromText(const std::string& bytes);

}  // namespace velkaro::cli
