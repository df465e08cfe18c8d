#include "tests/support/iconv.h"

#include <iconv.h>

#include <gtest/gtest.h>

namespace velkaro::test {

std::string Iconv(const std::string& text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "iconv_open " << from << " -> " << to;
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return {};
    }
    std::string in = text;
    std::string out(text.size() * 4 + 16, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    EXPECT_NE(done, static_cast<std::size_t>(-1)) << "iconv " << from << " -> " << to;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace velkaro::test
