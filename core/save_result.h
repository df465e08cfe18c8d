#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// What the save procedure needs of the result box. Lines are separated by
// CR LF; a final CR LF does not start another line.
class ResultBox {
public:
    virtual ~ResultBox() = default;
    virtual SjisString Text() const = 0;
    virtual std::vector<SjisString> Lines() const = 0;
    virtual void ReplaceLine(std::size_t index, const SjisString& content) = 0;
};

// A result box over a plain string, for callers without a window.
class TextResultBox : public ResultBox {
public:
    explicit TextResultBox(const SjisString& text);
    SjisString Text() const override;
    std::vector<SjisString> Lines() const override { return lines_; }
    void ReplaceLine(std::size_t index, const SjisString& content) override;

private:
    std::vector<SjisString> lines_;
    bool endsWithBreak_ = false;
};

using ChooseFile = std::function<std::optional<std::filesystem::path>()>;
using Notify = std::function<void(const SjisString& message)>;

// The two halves of a save, for callers that choose the path their own way:
// an empty box is refused with the notice (false); a box that has text is
// tidied line by line in place and its text written to `path` (throws
// SaveError).
bool HasResultToSave(const ResultBox& resultBox, const Notify& notify);
void WriteTidiedResult(ResultBox& resultBox, const std::filesystem::path& path);

// Refuses an empty box, asks for a path, tidies every line in the box and
// writes the box's text. Returns true when a file was written; a cancelled
// dialog or an empty box returns false. Throws SaveError.
bool SaveResult(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify);

}  // namespace velkaro
