#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace velkaro {

// A text file as dropped by the user: UTF-8 with or without a byte-order
// mark, UTF-16 with one, anything else is taken as code page 932. Line breaks
// stay as the file has them; what is not valid becomes U+FFFD. `whole` is
// false for the head of a longer file: a character cut at its end is left off
// rather than shown as U+FFFD, and does not make UTF-8 look invalid.
std::u16string DecodeDroppedText(std::string_view bytes, bool whole = true);

// The refusal of a dropped file that is not text; %s stands for the path.
// The error report adds the full stop.
inline constexpr std::u16string_view kNotTextFileText = u"ファイル %s はテキストファイルではありません";

// How many bytes of a dropped file can fill a box of `byteLimit` bytes of
// code page 932: four bytes per byte (a four-byte UTF-8 character or a
// surrogate pair becomes one '?'), a byte-order mark and one character to
// spare, so the character the head may cut lies beyond the limit.
constexpr std::size_t DroppedHeadBytes(std::size_t byteLimit) {
    return 3 + 4 * byteLimit + 4;
}

// What dropping a file on a box of `byteLimit` bytes gives it. Only the head
// that can fill the box is read, so a file of any size takes the time and
// memory of a small one.
struct DroppedFile {
    enum class Outcome {
        Text,  // Text holds the file's text
        NotText,  // refused: a zero byte, outside UTF-16 with a byte-order mark
        Unreadable,  // the file could not be opened or read
    };
    Outcome Result = Outcome::Unreadable;
    std::u16string Text;
};

DroppedFile ReadDroppedFile(const std::filesystem::path& path, std::size_t byteLimit);

// The error report for a refused file, full stop included.
std::u16string NotTextFileReport(const std::filesystem::path& path);

}  // namespace velkaro
