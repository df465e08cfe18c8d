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
