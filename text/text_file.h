#pragma once

#include <string_view>

#include "text/codec.h"

namespace velkaro {

// A text file of unknown encoding, such as a cue sheet, in code page 932:
// UTF-8 with or without a byte-order mark, UTF-16 with one, and anything
// else taken as code page 932 already, as a dropped file is read. Line
// breaks become CR LF.
EncodeResult EncodeTextFile(std::string_view bytes);

}  // namespace velkaro
