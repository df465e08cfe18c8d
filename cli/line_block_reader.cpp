#include "cli/line_block_reader.h"

#include <cstring>

namespace velkaro::cli {

LineBlockReader::LineBlockReader(ReadBytes read, std::size_t blockSize)
    : read_(std::move(read)), capacity_(blockSize > 0 ? blockSize : 1) {
    buffer_.reset(new char[capacity_]);
}

std::string_view LineBlockReader::Next() {
    // What was not handed out, a line without its end, moves to the front.
    if (begin_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    offset_ = nextOffset_;
    std::size_t cut = 0;
    for (;;) {
        Fill();
        if (ended_) {
            cut = end_;
            break;
        }
        cut = LastBreakEnd();
        if (cut > 0) break;
        std::unique_ptr<char[]> larger(new char[capacity_ * 2]);
        std::memcpy(larger.get(), buffer_.get(), end_);
        buffer_ = std::move(larger);
        capacity_ *= 2;
    }
    begin_ = cut;
    nextOffset_ = offset_ + cut;
    return {buffer_.get(), cut};
}

void LineBlockReader::Fill() {
    while (!ended_ && end_ < capacity_) {
        const std::size_t got = read_(buffer_.get() + end_, capacity_ - end_);
        if (got == 0) {
            ended_ = true;
        }
        end_ += got;
    }
}

std::size_t LineBlockReader::LastBreakEnd() const {
    // A CR at the very end may still be followed by an LF: its line is not
    // known to end yet.
    for (std::size_t i = end_; i > 0; --i) {
        const char byte = buffer_[i - 1];
        if (byte == '\n' || (byte == '\r' && i < end_ && buffer_[i] != '\n')) {
            return i;
        }
    }
    return 0;
}

}  // namespace velkaro::cli
