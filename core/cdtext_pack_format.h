#pragma once

#include <cstddef>

namespace velkaro {

// The numbers of the CD-TEXT pack layout that both the pack file's writer
// and its reader stand on: the pack types this program writes, where a
// pack's payload starts, and the size pack's character codes.
inline constexpr unsigned char kCdTextTitlePack = 0x80;
inline constexpr unsigned char kCdTextPerformerPack = 0x81;
inline constexpr unsigned char kCdTextSizePack = 0x8F;
// Type, track, sequence number and block/character position come first.
inline constexpr std::size_t kCdTextPayloadOffset = 4;
inline constexpr unsigned char kCdTextCharacterCodeLatin1 = 0x00;
inline constexpr unsigned char kCdTextCharacterCodeAscii = 0x01;
inline constexpr unsigned char kCdTextCharacterCodeMsJis = 0x80;

}  // namespace velkaro
