#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "text/text_file.h"

namespace velkaro::cli {

// The reader of text files' bytes; here it throws InputError when the input
// cannot be read.
using ReadBytes = ReadFileBytes;

// The start of a line and a length: the longest part of the line, at most
// that long, that ends between two characters of the input's encoding.
using CharacterCut = std::size_t (*)(std::string_view line, std::size_t length);

// A line keeps at most this many bytes; the converter needs no more of a
// track line, and no input, however long its lines, can exhaust memory.
inline constexpr std::size_t kMaxLineBytes = 4096;

// Hands out the input in blocks of about `blockSize` bytes that end right
// after a line break (LF, CR LF or a lone CR), so that no character of
// UTF-8 or code page 932, nor a CR LF pair, is ever cut in two. A line longer
// than a block makes the block longer, up to `maxLineBytes`; a line longer
// than that comes as a block of its own, cut by `cut`, with its line break.
class LineBlockReader {
public:
    LineBlockReader(ReadBytes read, std::size_t blockSize, CharacterCut cut, std::size_t maxLineBytes = kMaxLineBytes);

    // The next block; empty at the end of the input. The bytes stay valid
    // until the next call.
    std::string_view Next();
    // Where the block last handed out starts in the input.
    std::uint64_t Offset() const { return offset_; }
    // How many bytes of the block's one line were left out, or 0.
    std::uint64_t LeftOut() const { return leftOut_; }
    // The buffer's size, which never passes the larger of the block size and
    // the longest line kept.
    std::size_t Capacity() const { return capacity_; }

private:
    void Fill();
    // The end of the last line break in the buffer whose end is sure, or 0.
    std::size_t LastBreakEnd() const;
    // Where in the first `end` bytes of the buffer a line starts that is
    // longer than the limit, or `end` when none does.
    std::size_t LongLineStart(std::size_t end) const;
    // Cuts the line at the buffer's start and drops the rest of it; returns
    // the end of the block that holds the cut line and its line break.
    std::size_t CutLine();

    ReadBytes read_;
    CharacterCut cut_;
    std::size_t maxLineBytes_;
    // Not cleared first: only what was read is ever looked at.
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t begin_ = 0;  // the bytes from begin_ to end_ are not handed out yet
    std::size_t end_ = 0;
    bool ended_ = false;
    std::uint64_t offset_ = 0;
    std::uint64_t nextOffset_ = 0;
    std::uint64_t leftOut_ = 0;
};

}  // namespace velkaro::cli
