/*
 * Outer blanks go first, then at most one ideographic space, so blanks standing before that space
 * stay.
 */
#include "core/tidy.h"

#include "core/sjis_view.h"

namespace velkaro {

SjisString TidyForSave(const SjisString& line) {
    return SjisString(view::WithoutTrailingIdeographicSpace(view::WithoutOuterSpaces(line)));
}

SavedLineParts detail::SavedLineInScratch(std::string_view prefix, std::string_view value, SjisString& scratch) {
    // Joined before tidying, because a lead byte ending `prefix` pairs with the first byte of
    // `value`. The result points into `scratch`.
    scratch.assign(prefix).append(value);
    return {view::WithoutTrailingIdeographicSpace(view::WithoutOuterSpaces(scratch)), {}};
}

void AppendSavedLine(SjisString& text, std::string_view prefix, std::string_view value) {
    SjisString scratch;
    const SavedLineParts line = SavedLine(prefix, value, scratch);
    text.append(line.Head).append(line.Tail).append("\r\n");
}

}  // namespace velkaro
