#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkaro::detail {

// One character read from UTF-8 or UTF-16. An ill-formed sequence is one
// invalid character as long as its maximal subpart (the Unicode practice
// for U+FFFD), so a bad byte never swallows the valid text after it.
struct CodeUnitChar {
    char32_t CodePoint = 0;
    std::size_t Length = 1;
    bool Valid = true;
};

CodeUnitChar ReadUtf8(std::string_view text, std::size_t pos);
CodeUnitChar ReadUtf16(std::u16string_view text, std::size_t pos);

void AppendUtf8(std::string& out, char32_t codePoint);
void AppendUtf16(std::u16string& out, char32_t codePoint);

// UTF-16 as UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace velkaro::detail
