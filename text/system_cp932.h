#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The system's code page 932 table: glibc iconv on the desktop, the Win32
// code page functions on Windows. Line breaks, NULs, ASCII, the web-text
// characters never reach it; the portable codec handles those.
namespace velkaro::detail {

class SystemEncoder {
public:
    SystemEncoder();
    ~SystemEncoder();
    SystemEncoder(const SystemEncoder&) = delete;
    SystemEncoder& operator=(const SystemEncoder&) = delete;

    // Appends the bytes of the longest prefix of `text` that code page 932
    // maps and returns its length in UTF-16 units.
    std::size_t Encode(std::u16string_view text, std::string& out);

private:
    void* handle_ = nullptr;
};

class SystemDecoder {
public:
    SystemDecoder();
    ~SystemDecoder();
    SystemDecoder(const SystemDecoder&) = delete;
    SystemDecoder& operator=(const SystemDecoder&) = delete;

    // `text` holds whole double-byte characters only. Appends the UTF-16 of
    // the longest prefix that code page 932 maps and returns its length in bytes.
    std::size_t Decode(std::string_view text, std::u16string& out);

private:
    void* handle_ = nullptr;
};

}  // namespace velkaro::detail
