#include <bit>
#include <cerrno>
#include <stdexcept>
#include <string>

#include <iconv.h>

#include "text/system_cp932.h"

namespace velkaro::detail {
namespace {

constexpr const char* kUtf16Native = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// "CP932", not "SHIFT_JIS": glibc's plain Shift_JIS table lacks the NEC row 13
// and maps 0x81 0x60 to U+301C only.
constexpr const char* kCp932 = "CP932";

void* OpenIconv(const char* to, const char* from) {
    iconv_t handle = iconv_open(to, from);
    if (handle == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    return handle;
}

void CloseIconv(void* handle) {
    if (handle) iconv_close(static_cast<iconv_t>(handle));
}

// Runs iconv over `in` until it is used up or stops at a character it cannot
// convert; appends the output and returns the number of input bytes taken.
template <class Out>
std::size_t Convert(void* handle, const char* inData, std::size_t inSize, Out& out) {
    using Unit = typename Out::value_type;
    auto cd = static_cast<iconv_t>(handle);
    if (iconv(cd, nullptr, nullptr, nullptr, nullptr) == static_cast<std::size_t>(-1))
        throw std::runtime_error("iconv cannot reset its state");

    char* in = const_cast<char*>(inData);
    std::size_t inLeft = inSize;
    while (inLeft > 0) {
        // Code page 932 never takes more than 2 bytes per UTF-16 unit, nor more
        // than one UTF-16 unit per byte; start with room for that.
        const std::size_t oldSize = out.size();
        const std::size_t room = inLeft * 2 / sizeof(Unit) + 4;
        out.resize(oldSize + room);
        char* outPtr = reinterpret_cast<char*>(out.data() + oldSize);
        std::size_t outLeft = room * sizeof(Unit);
        const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        const int error = errno;
        out.resize(oldSize + room - outLeft / sizeof(Unit));
        if (result != static_cast<std::size_t>(-1)) break;
        if (error == E2BIG) continue;
        if (error == EILSEQ || error == EINVAL) break;  // the caller replaces that character
        throw std::runtime_error("iconv failed");
    }
    return inSize - inLeft;
}

}  // namespace

SystemEncoder::SystemEncoder() : handle_(OpenIconv(kCp932, kUtf16Native)) {}
SystemEncoder::~SystemEncoder() {
    CloseIconv(handle_);
}

std::size_t SystemEncoder::Encode(std::u16string_view text, std::string& out) {
    const std::size_t bytes =
        Convert(handle_, reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t), out);
    return bytes / sizeof(char16_t);
}

SystemDecoder::SystemDecoder() : handle_(OpenIconv(kUtf16Native, kCp932)) {}
SystemDecoder::~SystemDecoder() {
    CloseIconv(handle_);
}

std::size_t SystemDecoder::Decode(std::string_view text, std::u16string& out) {
    return Convert(handle_, text.data(), text.size(), out);
}

}  // namespace velkaro::detail
