#pragma once

#include <string_view>

#include "core/cdtext_content.h"

namespace velkaro {

// True when `text` (code page 932) opens with the block line of a CD-TEXT
// text file, "[EN]" or "[JP]", as every file this program saves does.
bool IsCdTextFileText(std::string_view text);

// Reads a CD-TEXT text file (code page 932, any line breaks) as a save
// writes it: the block from its "[EN]" or "[JP]" line, the disc's "00M=" and
// "00A=", and every track's "NNM=" and "NNA=" lines, each tidied as a save
// tidies it. Other lines give nothing; a later line for a text replaces an
// earlier one; a track with no line stays a gap.
CdTextContent ReadCdTextFile(std::string_view text);

}  // namespace velkaro
