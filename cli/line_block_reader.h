#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace velkaro::cli {

// Fills `buffer` with up to `size` bytes and returns how many; 0 only at the
// end of the input. Throws InputError when the input cannot be read.
using ReadBytes = std::function<std::size_t(char* buffer, std::size_t size)>;

// Hands out the input in blocks of about `blockSize` bytes that end right
// after a line break (LF, CR LF or a lone CR), so that no character of
// UTF-8 or code page 932, nor a CR LF pair, is ever cut in two. A line longer
// than a block makes the block longer.
class LineBlockReader {
public:
    LineBlockReader(ReadBytes read, std::size_t blockSize);

    // The next block; empty at the end of the input. The bytes stay valid
    // until the next call.
    std::string_view Next();
    // Where the block last handed out starts in the input.
    std::uint64_t Offset() const { return offset_; }

private:
    void Fill();
    // The end of the last line break in the buffer whose end is sure, or 0.
    std::size_t LastBreakEnd() const;

    ReadBytes read_;
    // Not cleared first: only what was read is ever looked at.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0;  // the bytes from begin_ to end_ are not handed out yet
    std::size_t end_ = 0;
    bool ended_ = false;
    std::uint64_t offset_ = 0;
    std::uint64_t nextOffset_ = 0;
};

}  // namespace velkaro::cli
