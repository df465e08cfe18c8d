#pragma once

#include <string_view>

#include "core/sjis.h"
#include "core/sjis_view.h"

namespace velkaro {

// Trims blanks and control bytes at both ends, then one trailing ideographic space.
SjisString TidyForSave(const SjisString& line);

// TidyForSave(prefix + value) as two pieces in a row: views into `prefix` and
// `value` where it can be, else all of it in `scratch` and Tail empty.
struct SavedLineParts {
    std::string_view Head;
    std::string_view Tail;
};

namespace detail {
SavedLineParts SavedLineInScratch(std::string_view prefix, std::string_view value, SjisString& scratch);
}

// Inline: velkaro-convert calls it for every line, and a result passed back
// through memory costs more than the work.
inline SavedLineParts SavedLine(std::string_view prefix, std::string_view value, SjisString& scratch) {
    // The converter's prefixes ("01M=") neither start with a blank nor end in
    // a lead byte: then only the value's end can be tidied away, as long as
    // some of it stays, and the value can be tidied alone.
    if (!prefix.empty() && static_cast<unsigned char>(prefix.front()) > ' ' &&
        !IsLeadValue(static_cast<unsigned char>(prefix.back()))) {
        std::string_view tidy = value;
        while (!tidy.empty() && static_cast<unsigned char>(tidy.back()) <= ' ') {
            tidy.remove_suffix(1);
        }
        if (!tidy.empty()) return {prefix, view::WithoutTrailingIdeographicSpace(tidy)};
    }
    return detail::SavedLineInScratch(prefix, value, scratch);
}

// Appends TidyForSave(prefix + value) and CR LF to `text`: what a save writes
// for one result line, without a string of its own.
void AppendSavedLine(SjisString& text, std::string_view prefix, std::string_view value);

}  // namespace velkaro
