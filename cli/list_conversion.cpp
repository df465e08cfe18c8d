#include "cli/list_conversion.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "core/cdtext.h"
#include "core/tidy.h"

namespace velkaro::cli {
namespace {

// Every result line passes here on its way to the file: tidied as a save
// tidies it, CR LF after it, into the text of the block at hand. A buffer of
// its own takes each line with one check for room and plain copies.
class SavedLines {
public:
    explicit SavedLines(CdTextPackCounter* counter) : counter_(counter) {}

    void operator()(std::string_view prefix, std::string_view value) {
        const SavedLineParts line = SavedLine(prefix, value, scratch_);
        const std::size_t size = line.Head.size() + line.Tail.size();
        if (capacity_ - size_ < size + 2) Grow(size + 2);
        char* const out = buffer_.get() + size_;
        if (!line.Head.empty()) std::memcpy(out, line.Head.data(), line.Head.size());
        if (!line.Tail.empty()) std::memcpy(out + line.Head.size(), line.Tail.data(), line.Tail.size());
        out[size] = '\r';
        out[size + 1] = '\n';
        size_ += size + 2;
        if (counter_) counter_->AddSavedLine(std::string_view(out, size));
    }

    // Hands the lines gathered so far to `write` and starts afresh, keeping
    // the storage.
    void HandOver(const WriteBytes& write) {
        if (size_ > 0) write(std::string_view(buffer_.get(), size_));
        size_ = 0;
    }

private:
    void Grow(std::size_t more) {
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
    LineBlockReader reader(read, conversion.BlockSize, CutFor(conversion.Encoding));
    InputDecoder decoder(conversion.Encoding, conversion.InputName);
    CharacterTally cutLines;
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
        const auto linesBefore = static_cast<std::size_t>(converter.LineCount());
        // A cut line comes alone in its block.
        if (reader.LeftOut() > 0) cutLines.Add(1, [&] { return TextPosition{linesBefore + 1, kMaxLineBytes + 1}; });
        converter.Convert(decoder.Decode(block, reader.Offset(), linesBefore));
        lines.HandOver(write);
    }
    lines.HandOver(write);
    InputReport report = decoder.Report();
    report.CutLines = cutLines;
    return report;
}

}  // namespace velkaro::cli
