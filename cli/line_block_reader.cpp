#include "cli/line_block_reader.h"

#include <algorithm>
#include <cstring>

namespace velkaro::cli {
namespace {

bool IsBreak(char byte) {
    return byte == '\n' || byte == '\r';
}

}  // namespace

LineBlockReader::LineBlockReader(ReadBytes read, std::size_t blockSize, CharacterCut cut, std::size_t maxLineBytes)
    : read_(std::move(read)), cut_(cut), maxLineBytes_(maxLineBytes), capacity_(blockSize > 0 ? blockSize : 1) {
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
    leftOut_ = 0;
    // A full buffer with no sure line break in it holds more than the
    // longest line kept, once it has room for that line and its CR LF.
    const std::size_t room = maxLineBytes_ + 2;
    std::size_t cut = 0;
    for (;;) {
        Fill();
        cut = ended_ ? end_ : LastBreakEnd();
        if (cut > 0 || ended_ || capacity_ >= room) break;
        const std::size_t larger = std::min(capacity_ * 2, room);
        std::unique_ptr<char[]> buffer(new char[larger]);
        std::memcpy(buffer.get(), buffer_.get(), end_);
        buffer_ = std::move(buffer);
        capacity_ = larger;
    }
    const std::size_t looked = cut > 0 ? cut : end_;
    const std::size_t longLine = LongLineStart(looked);
    if (longLine < looked) {
        // The lines before a long one go first; then the long one alone.
        cut = longLine > 0 ? longLine : CutLine();
    }
    begin_ = cut;
    nextOffset_ = offset_ + cut + leftOut_;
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

std::size_t LineBlockReader::LongLineStart(std::size_t end) const {
    // From a line's start, the last break among the next maxLineBytes_ + 1
    // bytes ends a line short enough, and every line before it: one look,
    // mostly at the last few bytes, per maxLineBytes_ of input.
    std::size_t start = 0;
    while (end - start > maxLineBytes_) {
        std::size_t i = start + maxLineBytes_ + 1;
        while (i > start && !IsBreak(buffer_[i - 1])) --i;
        // No break at all: a long line. After a CR whose LF comes later the
        // search starts on that LF, itself a break.
        if (i == start) return start;
        start = i;
    }
    return end;
}

std::size_t LineBlockReader::CutLine() {
    const std::size_t keep = cut_(std::string_view(buffer_.get(), end_), maxLineBytes_);
    for (;;) {
        std::size_t at = keep;
        while (at < end_ && !IsBreak(buffer_[at])) ++at;
        if (at < end_ && (buffer_[at] == '\n' || at + 1 < end_ || ended_)) {
            const std::size_t breakBytes = buffer_[at] == '\r' && at + 1 < end_ && buffer_[at + 1] == '\n' ? 2 : 1;
            leftOut_ += at - keep;
            std::memmove(buffer_.get() + keep, buffer_.get() + at, end_ - at);
            end_ -= at - keep;
            return keep + breakBytes;
        }
        // What was read of the rest goes; a CR at the end stays, as the LF
        // that may follow belongs to it.
        const bool crLast = at < end_;
        leftOut_ += at - keep;
        end_ = keep;
        if (crLast) buffer_[end_++] = '\r';
        if (ended_) return end_;
        Fill();
    }
}

}  // namespace velkaro::cli
