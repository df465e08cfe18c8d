#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/cdtext_pack_file.h"

namespace velkaro {

// The largest pack file there is: eight blocks of 255 packs, with the 4-byte
// header and the trailing zero byte that some writers add.
inline constexpr std::size_t kCdTextPackFileByteLimit = 8 * kCdTextPackLimit * kCdTextPackBytes + 4 + 1;

// The texts of a pack file's first block, as the block's own bytes.
struct CdTextPackBlock {
    // The character code of the block's size pack.
    enum class Code {
        Latin1,  // ISO-8859-1 (0x00)
        Ascii,  // 7-bit ASCII (0x01)
        MsJis,  // MS-JIS (0x80), two bytes a character
    };
    Code Characters = Code::Latin1;
    std::size_t FirstTrack = 1;
    std::size_t LastTrack = 1;
    // By track from 0, the disc, to LastTrack: each text without its
    // terminator, a TAB (the previous track's text) already replaced, empty
    // where the block holds none.
    std::vector<std::string> Titles;
    std::vector<std::string> Performers;
};

// Reads `bytes` as a CD-TEXT pack file: packs of 18 bytes, with or without
// the 4-byte header (its length, then two zero bytes) and with or without
// one trailing zero byte, as libburn takes them. nullopt for anything else:
// a size that is no run of packs, a pack of no CD-TEXT type, or a first block
// without its size packs or with a character code other than those above.
// CRCs are not checked, as readers do not check them either.
std::optional<CdTextPackBlock> ReadCdTextPackFile(std::string_view bytes);

}  // namespace velkaro
