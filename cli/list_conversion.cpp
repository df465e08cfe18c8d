#include "cli/list_conversion.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/cdtext.h"
#include "core/tidy.h"
#include "text/text_file.h"

namespace velkaro::cli {
namespace {

// Every result line passes here on its way to the file: tidied as a save
// tidies it, CR LF after it, into the text of the block at hand. A buffer of
// its own takes each line with one check for room and plain copies.
class SavedLines {
public:
    explicit SavedLines(CdTextPackCounter* counter) : counter_(counter) {}

    void operator()(const ResultLine& result) {
        const auto [head, tail] = SavedLine(result.Prefix, result.Value, scratch_);
        const std::size_t size = head.size() + tail.size();
        if (capacity_ - size_ < size + 2) Grow(size + 2);
        char* const out = buffer_.get() + size_;
        Copy(out, head);
        Copy(out + head.size(), tail);
        out[size] = '\r';
        out[size + 1] = '\n';
        size_ += size + 2;
        if (counter_) Count(result, head, tail, std::string_view(out, size));
    }

    // Hands the lines gathered so far to `write` and starts afresh, keeping
    // the storage.
    void HandOver(const WriteBytes& write) {
        // The counter looks at the texts of the block where they are: in this
        // buffer, or in the converter's text, which the next block replaces.
        if (counter_) counter_->KeepTexts();
        if (size_ > 0) write(std::string_view(buffer_.get(), size_));
        size_ = 0;
    }

private:
    // Reading the track number back from every saved line would cost more
    // than the rest of the counting, and tidying leaves the converter's
    // prefixes whole. The pieces come as values: a piece read back from
    // memory just written waits for the write to finish.
    void Count(const ResultLine& result, std::string_view head, std::string_view tail, std::string_view saved) {
        if (!result.Track) {
            counter_->AddSavedLine(saved);
        } else if (head.data() == result.Prefix.data()) {
            counter_->AddSavedText(*result.Track, result.Title, tail);
        } else if (saved.starts_with(result.Prefix)) {
            counter_->AddSavedText(*result.Track, result.Title, saved.substr(result.Prefix.size()));
        } else {
            counter_->AddSavedLine(saved);
        }
    }

    // Most pieces are a few bytes: two overlapping word copies take them
    // without a call.
    static void Copy(char* out, std::string_view piece) {
        const std::size_t size = piece.size();
        const char* const in = piece.data();
        if (size >= 8 && size <= 16) {
            std::memcpy(out, in, 8);
            std::memcpy(out + size - 8, in + size - 8, 8);
        } else if (size >= 4 && size < 8) {
            std::memcpy(out, in, 4);
            std::memcpy(out + size - 4, in + size - 4, 4);
        } else if (size > 16) {
            std::memcpy(out, in, size);
        } else {
            for (std::size_t i = 0; i < size; ++i) out[i] = in[i];
        }
    }

    void Grow(std::size_t more) {
        if (counter_) counter_->KeepTexts();
        const std::size_t capacity = std::max(2 * capacity_, size_ + more + 4096);
        std::unique_ptr<char[]> buffer(new char[capacity]);
        if (size_ > 0) std::memcpy(buffer.get(), buffer_.get(), size_);
        buffer_ = std::move(buffer);
        capacity_ = capacity;
    }

    CdTextPackCounter* counter_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    SjisString scratch_;
};

}  // namespace

InputReport ConvertList(const ListConversion& conversion, const ReadBytes& read, const WriteBytes& write,
                        CdTextPackCounter* counter) {
    SavedLines lines(counter);
    // The disc's lines wait for the first block, so bad input at its start
    // writes nothing at all.
    TrackListConverter converter(conversion.Options, std::ref(lines));
    // The English block reads the list folded: the decoder folds each block
    // in the pass that checks it.
    InputDecoder decoder(conversion.Encoding, conversion.InputName,
                         conversion.Options.Language == CdTextLanguage::English);
    // The input's head tells UTF-16 before any block is converted, the same
    // whatever size the blocks are; the blocks then start with it.
    const std::string head = ReadAtMost(read, kUtf16HeadBytes);
    decoder.CheckHead(head);
    const bool ended = head.size() < kUtf16HeadBytes;
    std::size_t handedOut = 0;
    const ReadBytes afterHead = [&](char* buffer, std::size_t size) -> std::size_t {
        if (handedOut < head.size()) {
            const std::size_t count = std::min(size, head.size() - handedOut);
            std::memcpy(buffer, head.data() + handedOut, count);
            handedOut += count;
            return count;
        }
        return ended ? 0 : read(buffer, size);
    };
    LineBlockReader reader(afterHead, conversion.BlockSize, CutFor(conversion.Encoding));
    CharacterTally cutLines;
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
        const auto linesBefore = static_cast<std::size_t>(converter.LineCount());
        // A cut line comes alone in its block.
        if (reader.LeftOut() > 0) cutLines.Add(1, [&] { return TextPosition{linesBefore + 1, kMaxLineBytes + 1}; });
        converter.ConvertFolded(decoder.Decode(block, reader.Offset(), linesBefore));
        lines.HandOver(write);
    }
    lines.HandOver(write);
    InputReport report = decoder.Report();
    report.CutLines = cutLines;
    return report;
}

}  // namespace velkaro::cli
