#pragma once

#include <array>
#include <cstddef>
#include <cstring>

namespace velkaro {

// FoldToHalfWidth's table as a lookup by lead and trail byte, one step for
// each character: every full-width character of the table has the lead byte
// 0x81, 0x82 or 0x83.
class HalfWidthLookup {
public:
    static const HalfWidthLookup& Instance();

    // The single byte that the character `lead` `trail` folds to, or 0 when
    // it stays; `lead` is a lead byte.
    unsigned char operator()(unsigned char lead, unsigned char trail) const {
        return lead <= kLastLead ? table_[(lead - kFirstLead) * 256 + trail] : 0;
    }

private:
    static constexpr unsigned char kFirstLead = 0x81;
    static constexpr unsigned char kLastLead = 0x83;

    HalfWidthLookup();

    std::array<unsigned char, (kLastLead - kFirstLead + 1) * 256> table_{};
};

// Writes the folded copy of a text while the text is walked: the bytes
// between two folded characters are copied in one go.
class FoldedCopy {
public:
    // `out` has room for the `size` bytes of `in`: folding never lengthens a
    // text.
    FoldedCopy(const unsigned char* in, std::size_t size, unsigned char* out) : in_(in), size_(size), out_(out) {}

    // The double-byte character at `at` folds to `half`.
    void Fold(std::size_t at, unsigned char half) {
        // Folded characters often follow each other closely: a short gap is
        // copied as one fixed block, without a call. What it copies beyond
        // the gap lies where the output has not been written yet.
        const std::size_t gap = at - copied_;
        if (gap <= kBlock && copied_ + kBlock <= size_) {
            std::memcpy(out_ + written_, in_ + copied_, kBlock);
        } else {
            std::memcpy(out_ + written_, in_ + copied_, gap);
        }
        written_ += gap;
        out_[written_++] = half;
        copied_ = at + 2;
    }

    // Copies the rest of the first `end` bytes; returns the folded length.
    std::size_t Finish(std::size_t end) {
        std::memcpy(out_ + written_, in_ + copied_, end - copied_);
        return written_ + (end - copied_);
    }

private:
    static constexpr std::size_t kBlock = 16;

    const unsigned char* in_;
    std::size_t size_;
    unsigned char* out_;
    std::size_t written_ = 0;
    std::size_t copied_ = 0;  // the input before this is in the output
};

}  // namespace velkaro
