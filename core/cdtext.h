#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// The user-facing failure texts, in code page 932; %s stands for the path.
// Callers add the closing full stop where they show them.
inline constexpr std::string_view kCannotCreateFileText =
    "\x83\x74\x83\x40\x83\x43\x83\x8B %s \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";  // ファイル %s を作成できません
inline constexpr std::string_view kStreamWriteErrorText =
    "\x83\x58\x83\x67\x83\x8A\x81\x5B\x83\x80\x82\xD6\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD\x83\x47\x83\x89\x81\x5B";  // ストリームへの書き込みエラー
inline constexpr std::string_view kNothingToSaveText =
    "\x95\xDB\x91\xB6\x82\xB7\x82\xE9\x83\x8A\x83\x58\x83\x67\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1.";  // 保存するリストがありません.

// The error report ends a text with a full stop when its last character sorts
// after "." in byte order: never after ".", a blank, "!" or ")", always after
// a double-byte character.
bool NeedsFullStop(const SjisString& text);

enum class SaveFailure { CannotCreate, CannotWrite };

// Thrown by WriteTextFile. what() is a technical English description with the
// system's reason; the window shows the Japanese text chosen by Failure().
class SaveError : public std::runtime_error {
public:
    SaveError(SaveFailure failure, std::filesystem::path path, const std::string& reason);
    SaveFailure Failure() const { return failure_; }
    const std::filesystem::path& Path() const { return path_; }

private:
    SaveFailure failure_;
    std::filesystem::path path_;
};

// Trims blanks and control bytes at both ends, then one trailing ideographic space.
SjisString TidyForSave(const SjisString& line);

// Appends TidyForSave(prefix + value) and CR LF to `text`: what a save writes
// for one result line, without a string of its own.
void AppendSavedLine(SjisString& text, std::string_view prefix, std::string_view value);

// Writes `text` to `path` through a temporary file renamed over the target,
// so an existing file is either replaced whole or left untouched.
// Throws SaveError.
void WriteTextFile(const std::filesystem::path& path, const SjisString& text);

// WriteTextFile for a text that arrives in pieces: the pieces go to a
// temporary file beside the target, which replaces the target on Commit only.
// Until then, and after any failure, the target is untouched; a writer that
// is discarded, fails or is destroyed uncommitted removes its temporary file.
class TextFileWriter {
public:
    // Creates the temporary file; throws SaveError (CannotCreate).
    explicit TextFileWriter(const std::filesystem::path& path);
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;

    // Throws SaveError (CannotWrite).
    void Append(std::string_view bytes);
    // Puts the file in place of the target; throws SaveError.
    void Commit();
    void Discard();

private:
    class Temporary;
    std::filesystem::path path_;
    std::filesystem::path target_;
    std::unique_ptr<Temporary> temporary_;
};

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

// Refuses an empty box, asks for a path, tidies every line in the box and
// writes the box's text. Returns true when a file was written; a cancelled
// dialog or an empty box returns false. Throws SaveError.
bool SaveResult(ResultBox& resultBox, const ChooseFile& chooseFile, const Notify& notify);

}  // namespace velkaro
