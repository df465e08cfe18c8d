#include "core/save_result.h"

#include "core/converter.h"
#include "core/atomic_file_writer.h"
#include "core/tidy.h"
#include "core/save_messages.h"

namespace velkaro {

TextResultBox::TextResultBox(const SjisString& text)
    : lines_(SplitLines(text)), endsWithBreak_(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0) {}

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

bool HasResultToSave(const ResultBox& resultBox, const Notify& notify) {
    if (resultBox.Text().empty()) {
        notify(SjisString(kNothingToSaveText));
        return false;
    }
    return true;
}

void WriteTidiedResult(ResultBox& resultBox, const std::filesystem::path& path) {
    const std::vector<SjisString> lines = resultBox.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Replacing only the lines that change keeps a long box fast.
        if (SjisString tidy = TidyForSave(lines[i]); tidy != lines[i]) {
            resultBox.ReplaceLine(i, tidy);
        }
    }
    WriteTextFile(path, resultBox.Text());
}

bool SaveResult(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify) {
    if (!HasResultToSave(resultBox, notify)) {
        return false;
    }
    const std::optional<std::filesystem::path> path = chooseFile();
    if (!path) {
        return false;
    }
    WriteTidiedResult(resultBox, *path);
    return true;
}

}  // namespace velkaro
