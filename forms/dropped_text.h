#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// A text file as dropped by the user: UTF-8 with or without a byte-order
// mark, UTF-16 with one, anything else is taken as code page 932. Line breaks
// stay as the file has them; what is not valid becomes U+FFFD.
std::u16string DecodeDroppedText(std::string_view bytes);

}  // namespace velkaro
