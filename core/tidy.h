#pragma once

#include <string_view>

#include "core/sjis.h"

namespace velkaro {

// Trims blanks and control bytes at both ends, then one trailing ideographic space.
SjisString TidyForSave(const SjisString& line);

// TidyForSave(prefix + value) as two pieces in a row: views into `prefix` and
// `value` where it can be, else all of it in `scratch` and Tail empty.
struct SavedLineParts {
    std::string_view Head;
    std::string_view Tail;
};
SavedLineParts SavedLine(std::string_view prefix, std::string_view value, SjisString& scratch);

// Appends TidyForSave(prefix + value) and CR LF to `text`: what a save writes
// for one result line, without a string of its own.
void AppendSavedLine(SjisString& text, std::string_view prefix, std::string_view value);

}  // namespace velkaro
