#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/cdtext_content.h"
#include "core/cdtext_pack_reader.h"

namespace velkaro {

// The most of a CD-TEXT text file that is read: a full disc's file is a few
// kilobytes, and even 999 tracks of 256-byte texts stay well below this.
inline constexpr std::size_t kCdTextFileByteLimit = 1024 * 1024;

// What a CD-TEXT file this program saves holds, whichever of the two forms.
struct SavedCdText {
    enum class Form { TextFile, PackFile };
    Form Kind = Form::TextFile;
    CdTextContent Content;
    // Characters of a pack file's block that code page 932 lacks (ISO-8859-1
    // letters such as é), written as the nearest text it has and as '?';
    // bytes that are no character of the block count as replaced too.
    std::size_t Approximated = 0;
    std::size_t Replaced = 0;
};

// The texts of a pack file's block in code page 932: ISO-8859-1 and ASCII
// through Unicode, MS-JIS checked as the code page 932 it is a part of.
SjisString PackTextToCp932(std::string_view bytes, CdTextPackBlock::Code code, SavedCdText& counts);

// Reads `bytes` as a CD-TEXT pack file, or else as a text file (in any
// encoding ReadTextFile knows) whose first line is "[EN]" or "[JP]";
// nullopt when it is neither. `bytes` is the whole file.
std::optional<SavedCdText> ReadSavedCdText(std::string_view bytes);

}  // namespace velkaro
