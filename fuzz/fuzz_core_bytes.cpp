// Arbitrary bytes, valid code page 932 or not, into every core function that
// takes text: only crashes and sanitizer reports count.
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/cdtext.h"
#include "core/converter.h"
#include "core/sjis.h"

namespace {

// The result box as the windows offer it to a save: lines that can be replaced.
class LinesBox : public velkaro::ResultBox {
public:
    explicit LinesBox(const velkaro::SjisString& text) : lines_(velkaro::SplitLines(text)) {}
    velkaro::SjisString Text() const override {
        velkaro::SjisString text;
        for (const velkaro::SjisString& line : lines_) text += line + "\r\n";
        return text;
    }
    std::vector<velkaro::SjisString> Lines() const override { return lines_; }
    void ReplaceLine(std::size_t index, const velkaro::SjisString& content) override { lines_.at(index) = content; }

private:
    std::vector<velkaro::SjisString> lines_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    FuzzedDataProvider data(bytes, size);

    ConversionOptions options;
    options.Language = data.ConsumeBool() ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.AllSet = data.ConsumeBool();
    options.TitleQuotation = data.ConsumeRandomLengthString(4);
    options.ArtistQuotation = data.ConsumeRandomLengthString(4);
    options.Title = data.ConsumeRandomLengthString(300);
    options.Artist = data.ConsumeRandomLengthString(300);
    const std::size_t index = data.ConsumeIntegral<std::size_t>();
    const int number = data.ConsumeIntegral<int>();
    const SjisString text = data.ConsumeRemainingBytesAsString();

    volatile std::size_t sink = 0;
    sink = sink + static_cast<std::size_t>(ByteKindAt(text, index));
    for (std::size_t i = 0; i <= text.size() + 1; ++i) sink = sink + static_cast<std::size_t>(ByteKindAt(text, i));
    sink = sink + TrimSpaces(text).size();
    sink = sink + FindBytes(options.TitleQuotation, text) + FindBytes(text, options.ArtistQuotation);
    sink = sink + StripLeadingIdeographicSpace(text).size() + StripTrailingIdeographicSpace(text).size();
    sink = sink + SeparatorSkip(options.TitleQuotation) + SeparatorSkip(text);
    sink = sink + FoldToHalfWidth(text).size();
    sink = sink + SplitLines(text).size();
    sink = sink + TrackLabel(number).size();
    sink = sink + TidyForSave(text).size();

    const ConversionResult result = ConvertTrackList(options, text);
    sink = sink + result.Lines.size();

    // A save's steps up to writing the file, over a box that holds the text.
    LinesBox box(text);
    if (HasResultToSave(box, [](const SjisString&) {})) sink = sink + TidyResultBox(box).size();
    sink = sink + box.Text().size();
    return 0;
}
