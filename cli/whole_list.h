#pragma once

#include <string>
#include <string_view>

#include "cli/argument_parser.h"
#include "cli/input_text.h"
#include "cli/line_block_reader.h"
#include "core/sjis.h"
#include "paste/track_list_tidy.h"

namespace velkaro::cli {

// A list read whole, for --tidy and --format list: in code page 932 with CR
// LF line breaks, tidied when asked, with the separators that read it.
struct WholeList {
    SjisString List;
    // With `listText`, the same list in UTF-8 for --format list, with every
    // character the input has: the tidy's own list, or the input as given.
    std::string Text;
    SjisString TitleQuotation;
    SjisString ArtistQuotation;
    InputReport Report;
    // Lines of text in the input, and those the tidy left out of the list.
    std::size_t TextLines = 0;
    std::size_t LinesLeftOut = 0;
};

// Reads all that `read` yields (`name` says where it comes from) in
// `encoding`, and with `tidy` tidies it as the window's tidy does, starting
// from the separators given. Throws InputError for bad input. Memory: the
// input and its code page 932 text; while the tidy runs, the input and the
// tidy's own, the code page 932 text decoded again where the tidy leaves
// the input as it is. With `listText`, Text is the tidied list, or the
// input itself, before code page 932.
WholeList ReadWholeList(const ReadBytes& read, InputEncoding encoding, const std::string& name, bool tidy,
                        std::string_view titleQuotation, std::string_view artistQuotation,
                        paste::TrackOrder order = paste::TrackOrder::Guess, bool allSet = false, bool listText = false);

// `text` (UTF-8) with LF after every line, for --format list.
std::string ListText(std::string_view text);

// A note for the user when the tidy changed a separator or left lines out,
// in UTF-8; empty when it did neither.
std::string SeparatorNote(const WholeList& list, std::string_view titleQuotation, std::string_view artistQuotation);

}  // namespace velkaro::cli
