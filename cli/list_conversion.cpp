#include "cli/list_conversion.h"

#include "core/cdtext.h"

namespace velkaro::cli {
namespace {

// Every result line passes here on its way to the file: tidied as a save
// tidies it, CR LF after it, into the text of the block at hand.
class SavedLines {
public:
    explicit SavedLines(CdTextPackCounter* counter) : counter_(counter) {}

    void operator()(std::string_view prefix, std::string_view value) {
        const std::size_t start = text_.size();
        AppendSavedLine(text_, prefix, value);
        if (counter_) counter_->AddSavedLine(std::string_view(text_).substr(start, text_.size() - start - 2));
    }

    // Hands the lines gathered so far to `write` and starts afresh, keeping
    // the storage.
    void HandOver(const WriteBytes& write) {
        if (!text_.empty()) write(text_);
        text_.clear();
    }

private:
    CdTextPackCounter* counter_;
    SjisString text_;
};

// LF, CR LF and a lone CR each end a line; a block never ends between the
// CR and the LF of a pair.
std::size_t LineBreaks(std::string_view block) {
    std::size_t breaks = 0;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] == '\n' || (block[i] == '\r' && (i + 1 == block.size() || block[i + 1] != '\n'))) ++breaks;
    }
    return breaks;
}

}  // namespace

InputReport ConvertList(const ListConversion& conversion, const ReadBytes& read, const WriteBytes& write,
                        CdTextPackCounter* counter) {
    SavedLines lines(counter);
    // The disc's lines wait for the first block, so bad input at its start
    // writes nothing at all.
    TrackListConverter converter(conversion.Options, std::ref(lines));
    LineBlockReader reader(read, conversion.BlockSize);
    InputDecoder decoder(conversion.Encoding, conversion.InputName);
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
        converter.Convert(decoder.Decode(block, reader.Offset(), static_cast<std::size_t>(converter.LineCount())));
        lines.HandOver(write);
    }
    lines.HandOver(write);
    return decoder.Report();
}

void CheckList(const ListConversion& conversion, const ReadBytes& read) {
    LineBlockReader reader(read, conversion.BlockSize);
    const InputDecoder decoder(conversion.Encoding, conversion.InputName);
    std::size_t lines = 0;
    for (std::string_view block = reader.Next(); !block.empty(); block = reader.Next()) {
        decoder.Check(block, reader.Offset(), lines);
        lines += LineBreaks(block);
    }
}

}  // namespace velkaro::cli
