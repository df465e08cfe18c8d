#include "core/tidy.h"

#include <cstring>

#include "core/sjis_view.h"

namespace velkaro {

SjisString TidyForSave(const SjisString& line) {
    return SjisString(view::StripTrailingIdeographicSpace(view::TrimSpaces(line)));
}

void AppendSavedLine(SjisString& text, std::string_view prefix, std::string_view value) {
    // The converter's prefixes ("01M=") neither start with a blank nor end in
    // a lead byte: then only the value's end can be tidied away, as long as
    // some of it stays, and the value can be tidied alone.
    if (!prefix.empty() && static_cast<unsigned char>(prefix.front()) > ' ' &&
        !IsLeadValue(static_cast<unsigned char>(prefix.back()))) {
        std::string_view tidy = value;
        while (!tidy.empty() && static_cast<unsigned char>(tidy.back()) <= ' ') {
            tidy.remove_suffix(1);
        }
        if (!tidy.empty()) {
            tidy = view::StripTrailingIdeographicSpace(tidy);
            // One growth of the string for the whole line, then plain copies.
            const std::size_t start = text.size();
            text.append(prefix.size() + tidy.size() + 2, '\n');
            char* const out = text.data() + start;
            std::memcpy(out, prefix.data(), prefix.size());
            std::memcpy(out + prefix.size(), tidy.data(), tidy.size());
            out[prefix.size() + tidy.size()] = '\r';
            return;
        }
    }
    const std::size_t start = text.size();
    text.append(prefix).append(value);
    const std::string_view line(text.data() + start, text.size() - start);
    const std::string_view tidy = view::StripTrailingIdeographicSpace(view::TrimSpaces(line));
    const auto skipped = static_cast<std::size_t>(tidy.data() - line.data());
    if (skipped > 0) {
        text.erase(start, skipped);
    }
    text.resize(start + tidy.size());
    text += "\r\n";
}

}  // namespace velkaro
