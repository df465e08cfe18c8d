// CD-TEXT files read back into the list the window and velkaro-convert take.
// Any bytes: the readers never fail, and a list they make converts back to
// the tracks they read. A text file or a pack file written from a fuzzed
// list: converting what is read back gives the same bytes again.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/byte_limits.h"
#include "core/cdtext_pack_file.h"
#include "core/cdtext_track_list.h"
#include "core/converter.h"
#include "core/tidy.h"
#include "fuzz/cp932_text.h"
#include "fuzz/property_check.h"
#include "text/codec.h"
#include "text/saved_cdtext_file.h"

namespace velkaro::fuzz {
namespace {

constexpr std::size_t kMaxInputBytes = 4096;

std::vector<SjisString> ConvertOpened(const CdTextTrackList& list) {
    ConversionOptions options;
    options.Language = list.Japanese ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.Title = list.Title;
    options.Artist = list.Artist;
    options.TitleQuotation = list.TitleQuotation;
    options.ArtistQuotation = list.ArtistQuotation;
    return ConvertTrackList(options, list.List).Lines;
}

// The tracks' texts as the converter gives them, for the block.
std::vector<SjisString> TrackLines(const CdTextContent& content) {
    std::vector<SjisString> lines;
    for (std::size_t i = 0; i < content.Tracks.size(); ++i) {
        if (!content.Tracks[i]) continue;
        for (const SjisString* text : {&content.Tracks[i]->Title, &content.Tracks[i]->Artist}) {
            lines.push_back(std::to_string(i + 1) + (content.Japanese ? *text : FoldToHalfWidth(*text)));
        }
    }
    return lines;
}

std::vector<SjisString> TrackLines(const std::vector<SjisString>& converted) {
    std::vector<SjisString> lines;
    for (const SjisString& line : converted) {
        const std::size_t equals = line.find('=');
        if (equals == SjisString::npos || line.starts_with("00")) continue;
        lines.push_back(std::to_string(std::stoul(line.substr(0, equals - 1))) + line.substr(equals + 1));
    }
    return lines;
}

}  // namespace
}  // namespace velkaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    using namespace velkaro::fuzz;
    FuzzedDataProvider data(bytes, size);

    if (data.ConsumeBool()) {
        // Bytes of any kind, also a damaged pack file or a text file edited by hand.
        const std::string file = data.ConsumeRemainingBytesAsString();
        if (const std::optional<SavedCdText> saved = ReadSavedCdText(file)) {
            const CdTextTrackList list = CdTextToTrackList(saved->Content);
            Check(list.Title.size() <= kDiscTextByteLimit && list.Artist.size() <= kDiscTextByteLimit,
                  "the disc texts fit their boxes");
            if (list.ReadsBack) {
                Check(TrackLines(ConvertOpened(list)) == TrackLines(saved->Content),
                      "converting the list gives every track its texts");
            }
        }
        return 0;
    }

    // A list converted as the window converts it, saved in either form.
    ConversionOptions options;
    options.Language = data.ConsumeBool() ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.Title = ConsumeCp932Field(data, kDiscTextByteLimit / 2);
    options.Artist = ConsumeCp932Field(data, kDiscTextByteLimit / 2);
    const bool packFile = data.ConsumeBool();
    std::vector<SjisString> lines =
        ConvertTrackList(options, ConsumeCp932Text(data, kMaxInputBytes, {".", "/", "\x81\x5E"})).Lines;
    // A lone CR or LF inside a line would be a line break of the file; a
    // line that a second save tidies further ("x \x81\x40" loses its blank
    // then) cannot come back from a save as it was.
    for (const SjisString& line : lines) {
        if (line.find_first_of("\r\n") != SjisString::npos) return 0;
        if (TidyForSave(TidyForSave(line)) != TidyForSave(line)) return 0;
    }
    std::string saved;
    if (packFile) {
        const CdTextPackFile pack = MakeCdTextPackFile(lines);
        // A text cut to what every reader takes is no longer the line's, and
        // may end in a blank that a save would tidy away.
        if (!pack.Fits() || !pack.Cut.empty()) return 0;
        saved = pack.Bytes;
    } else {
        for (const SjisString& line : lines) saved += TidyForSave(line) + "\r\n";
        // Code page 932 that is valid UTF-8 throughout, with characters of
        // three bytes, reads as the UTF-8 of a file edited elsewhere.
        if (ValidUtf8Length(saved) == saved.size() &&
            std::any_of(saved.begin(), saved.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0xE0; }))
            return 0;
    }
    const std::optional<SavedCdText> read = ReadSavedCdText(saved);
    Check(read.has_value(), "a saved file reads back");
    const CdTextTrackList list = CdTextToTrackList(read->Content);
    if (!list.ReadsBack || list.TitleCut || list.ArtistCut) return 0;
    const std::vector<SjisString> again = ConvertOpened(list);
    if (packFile) {
        Check(MakeCdTextPackFile(again).Bytes == saved, "the pack file comes back byte for byte");
    } else {
        std::string text;
        for (const SjisString& line : again) text += TidyForSave(line) + "\r\n";
        Check(text == saved, "the text file comes back byte for byte");
    }
    return 0;
}
