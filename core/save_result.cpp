#include "core/save_result.h"

#include "core/atomic_file_writer.h"
#include "core/save_messages.h"
#include "core/tidy.h"

namespace velkaro {

bool HasResultToSave(const ResultBox& resultBox, const Notify& notify) {
    if (resultBox.Text().empty()) {
        notify(SjisString(kNothingToSaveText));
        return false;
    }
    return true;
}

std::vector<SjisString> TidyResultBox(ResultBox& resultBox) {
    std::vector<SjisString> lines = resultBox.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (SjisString tidy = TidyForSave(lines[i]); tidy != lines[i]) {
            resultBox.ReplaceLine(i, tidy);
            lines[i] = std::move(tidy);
        }
    }
    return lines;
}

void WriteTidiedResult(ResultBox& resultBox, const std::filesystem::path& path) {
    TidyResultBox(resultBox);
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
