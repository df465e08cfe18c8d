#pragma once

#include <string>

#include "core/cdtext_pack_file.h"

namespace velkaro {

// The notice after a pack file whose block could not hold every text as the
// box shows it: characters the block lacks, texts cut to the longest one every
// reader takes. Empty when nothing was lost; widening to full width in the
// Japanese block loses nothing and goes unmentioned.
std::u16string PackFileNotice(const CdTextPackFile& file);

}  // namespace velkaro
