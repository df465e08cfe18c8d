#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace velkaro::fuzz {

// True when every lead byte has a trail byte and no byte is zero or one of
// the values that are no character (0x80, 0xA0, 0xFD-0xFF).
bool IsValidCp932(std::string_view text);

// Valid code page 932 text built from the fuzz bytes, leaning on what the
// core finds hard: ideographic spaces, full-width characters of the fold
// table, blanks and control bytes, CR LF, lone CR or LF, trail bytes that look
// like ASCII, and copies of the `planted` texts (the separators) so they are found.
std::string ConsumeCp932Text(FuzzedDataProvider& data, std::size_t maxBytes,
                             const std::vector<std::string>& planted = {});

// At most `maxBytes` of whole characters, with no line breaks.
std::string ConsumeCp932Field(FuzzedDataProvider& data, std::size_t maxBytes);

}  // namespace velkaro::fuzz
