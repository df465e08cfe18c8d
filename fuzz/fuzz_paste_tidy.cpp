// Arbitrary bytes as a pasted list, with separators from the fuzz bytes,
// through the list tidy; checks what the window and velkaro-convert rely on.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/byte_limits.h"
#include "core/converter.h"
#include "paste/track_list_tidy.h"
#include "text/codec.h"
#include "fuzz/property_check.h"

namespace velkaro::fuzz {
namespace {

constexpr std::size_t kMaxInputBytes = 8192;

// LF, CR LF and a lone CR each end a line, as the tidy reads a paste.
std::size_t LineCount(const std::string& text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (text[i] == '\r' || text[i] == '\n') ++lines;
    }
    return lines;
}

// A line may hold a list run together, cut at its numbers ("1. A 2. B"),
// its slashes ("A / B / C"), its commas ("Main Set: A, B, C, D"), its middle
// dots and bullets ("A · B · C") and the disc headings among them ("CD 2:")
// or, in a sentence of quoted titles, its semicolons ("“A”, com X; “B”, com
// Y") and commas, Japanese ones too (「A」、「B」、「C」), the last title
// maybe after a word ("“C” e “D”"): each line, number sign, slash, comma,
// semicolon, colon, dot and closing quote one track at most.
std::size_t MostTracks(const std::string& text) {
    std::size_t most = LineCount(text);
    for (char c : text) most += (c == '.' || c == ')' || c == '/' || c == ';' || c == ',' || c == ':') ? 1 : 0;
    // The dots and bullets, the Japanese comma, and the closers of the quotes a sentence's titles stand in.
    for (const std::u8string_view dot :
         {u8"\u00B7", u8"\u2022", u8"\u3001", u8"\"", u8"\u201D", u8"\u201C", u8"\u00BB", u8"\u00AB", u8"\u203A",
          u8"\u2018", u8"\u300D", u8"\u300F", u8"\u301E", u8"\u301F", u8"\uFF02"}) {
        const std::string_view sign(reinterpret_cast<const char*>(dot.data()), dot.size());
        for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at + sign.size())) ++most;
    }
    return most;
}

// The separators a window may hold: the designed ones, full-width ones,
// empty ones, and any few bytes.
std::string ConsumeSeparator(FuzzedDataProvider& data) {
    static const char* const kUsual[] = {".", "/", "", "／", "．", "-", " ", "－", "|", "\\", "∕"};
    if (data.ConsumeBool()) return kUsual[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kUsual) - 1)];
    return data.ConsumeBytesAsString(data.ConsumeIntegralInRange<std::size_t>(0, kSeparatorByteLimit));
}

// Every line of the list a track of its own, in order (empty lines only at
// the end), each with a title, in both blocks.
void CheckDesignedForm(const paste::TidiedPaste& tidied) {
    const SjisString list = EncodeUtf8(tidied.List).Text;
    const std::vector<SjisString> lines = SplitLines(list);
    std::size_t tracks = lines.size();
    while (tracks > 0 && lines[tracks - 1].empty()) --tracks;
    for (std::size_t i = 0; i < tracks; ++i) Check(!lines[i].empty(), "no empty line between tracks");
    for (const CdTextLanguage language : {CdTextLanguage::Japanese, CdTextLanguage::English}) {
        ConversionOptions options;
        options.Language = language;
        options.TitleQuotation = EncodeUtf8(tidied.TitleQuotation).Text;
        options.ArtistQuotation = EncodeUtf8(tidied.ArtistQuotation).Text;
        const std::vector<SjisString> result = ConvertTrackList(options, list).Lines;
        Check(result.size() == 3 + 2 * tracks, "one track per line");
        for (std::size_t i = 0; i < tracks; ++i) {
            const SjisString label = TrackLabel(static_cast<int>(i) + 1);
            Check(result[3 + 2 * i] != label + "M=", "every track has a title");
        }
    }
}

}  // namespace
}  // namespace velkaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    using namespace velkaro::fuzz;
    FuzzedDataProvider data(bytes, size);
    const std::string titleQuotation = ConsumeSeparator(data);
    const std::string artistQuotation = ConsumeSeparator(data);
    const std::string pasted = data.ConsumeRemainingBytesAsString().substr(0, kMaxInputBytes);

    const paste::TidiedPaste tidied = paste::TidyPaste(pasted, titleQuotation, artistQuotation);
    if (!tidied.Changed) {
        Check(tidied.List == pasted, "an untouched list is the paste itself");
        return 0;
    }
    Check(EncodeUtf8(tidied.TitleQuotation).Text.size() <= kSeparatorByteLimit &&
              EncodeUtf8(tidied.ArtistQuotation).Text.size() <= kSeparatorByteLimit,
          "the separators fit their boxes");
    CheckDesignedForm(tidied);
    Check(SplitLines(EncodeUtf8(tidied.List).Text).size() <= MostTracks(pasted),
          "never more tracks than input lines and the cuts of lists run into one line");

    const paste::TidiedPaste again = paste::TidyPaste(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation);
    Check(!again.Changed && again.List == tidied.List, "tidying twice changes nothing the second time: the list");
    Check(again.TitleQuotation == tidied.TitleQuotation && again.ArtistQuotation == tidied.ArtistQuotation,
          "tidying twice changes nothing the second time: the separators");
    return 0;
}
