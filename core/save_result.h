#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// What a save needs of the result box. Lines are separated by CR LF; a final
// CR LF does not start another line.
class ResultBox {
public:
    virtual ~ResultBox() = default;
    virtual SjisString Text() const = 0;
    virtual std::vector<SjisString> Lines() const = 0;
    virtual void ReplaceLine(std::size_t index, const SjisString& content) = 0;
};

using Notify = std::function<void(const SjisString& message)>;
// Runs the save dialog: the chosen path, or nothing when the user cancels.
using ChooseFile = std::function<std::optional<std::filesystem::path>()>;

// The steps of a save around the window's own dialog: an empty box is
// refused with the notice (false).
bool HasResultToSave(const ResultBox& resultBox, const Notify& notify);

// Tidies every line of the box in place, as every save does whatever it
// writes, and returns the tidied lines. Only the lines that change are
// replaced, which keeps a long box fast.
std::vector<SjisString> TidyResultBox(ResultBox& resultBox);

// TidyResultBox, then the box's text written to `path` (throws SaveError).
void WriteTidiedResult(ResultBox& resultBox, const std::filesystem::path& path);

// The whole save of the text file: an empty box is refused with the notice
// and no dialog; a cancelled dialog leaves the box as it was; otherwise every
// line is tidied in place and the box's text written to the chosen path
// (throws SaveError, the tidied lines staying in the box). True when a file
// was written.
bool SaveResult(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify);

}  // namespace velkaro
