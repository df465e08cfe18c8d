#pragma once

#include <string>

namespace velkaro::test {

// `text` converted by glibc iconv from the encoding `from` to `to`, the
// reference that readers nobody here wrote are compared through. A failure
// to convert fails the calling test (and returns what was converted).
std::string Iconv(const std::string& text, const char* to, const char* from);

}  // namespace velkaro::test
