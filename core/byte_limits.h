#pragma once

#include <cstddef>

// The longest texts, in code page 932 bytes, that the window's boxes take;
// the command-line tool holds its options to the same.
namespace velkaro {

// The pasted list and the converted lines.
inline constexpr std::size_t kListByteLimit = 10240;
// The disc title and the disc artist.
inline constexpr std::size_t kDiscTextByteLimit = 256;
// Each of the two separators.
inline constexpr std::size_t kSeparatorByteLimit = 2;

}  // namespace velkaro
