#include "core/tidy.h"

#include "core/sjis_view.h"

namespace velkaro {

SjisString TidyForSave(const SjisString& line) {
    return SjisString(view::WithoutTrailingIdeographicSpace(view::WithoutOuterSpaces(line)));
}

SavedLineParts SavedLine(std::string_view prefix, std::string_view value, SjisString& scratch) {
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
    scratch.assign(prefix).append(value);
    return {view::WithoutTrailingIdeographicSpace(view::WithoutOuterSpaces(scratch)), {}};
}

void AppendSavedLine(SjisString& text, std::string_view prefix, std::string_view value) {
    SjisString scratch;
    const SavedLineParts line = SavedLine(prefix, value, scratch);
    text.append(line.Head).append(line.Tail).append("\r\n");
}

}  // namespace velkaro
