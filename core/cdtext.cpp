#include "core/cdtext.h"

#include "core/converter.h"
#include "core/sjis_view.h"

namespace velkaro {

namespace {

// UTF-8 whatever the platform's narrow encoding, which cannot hold every name.
std::string PathText(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

SaveError::SaveError(SaveFailure failure, std::filesystem::path path, const std::string& reason)
    : std::runtime_error((failure == SaveFailure::CannotCreate ? "cannot create file "
                                                               : "cannot write file ") +
                         PathText(path) + ": " + reason),
      failure_(failure),
      path_(std::move(path)) {}

bool NeedsFullStop(const SjisString& text) {
    // Trail bytes are 0x40 or more, so the last byte alone decides.
    return !text.empty() && static_cast<unsigned char>(text.back()) > '.';
}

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
            text.append(prefix).append(tidy).append("\r\n");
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

TextResultBox::TextResultBox(const SjisString& text)
    : lines_(SplitLines(text)),
      endsWithBreak_(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {}

SjisString TextResultBox::Text() const {
    SjisString text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) {
            text += "\r\n";
        }
        text += lines_[i];
    }
    if (endsWithBreak_) {
        text += "\r\n";
    }
    return text;
}

void TextResultBox::ReplaceLine(std::size_t index, const SjisString& content) {
    lines_.at(index) = content;
}

bool SaveResult(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify) {
    if (resultBox.Text().empty()) {
        notify(SjisString(kNothingToSaveText));
        return false;
    }
    const std::optional<std::filesystem::path> path = chooseFile();
    if (!path) {
        return false;
    }
    const std::vector<SjisString> lines = resultBox.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Replacing only the lines that change keeps a long box fast.
        if (SjisString tidy = TidyForSave(lines[i]); tidy != lines[i]) {
            resultBox.ReplaceLine(i, tidy);
        }
    }
    WriteTextFile(*path, resultBox.Text());
    return true;
}

}  // namespace velkaro
