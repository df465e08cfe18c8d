#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// UTF-16 as a file holds it, in the byte order its mark names. A lone last
// byte is not a unit and is left out; the caller decides what it means.
std::u16string Utf16UnitsFromBytes(std::string_view bytes, bool bigEndian);
std::string Utf16BytesFromUnits(std::u16string_view units, bool bigEndian);

}  // namespace velkaro
