// Valid code page 932 options and input, derived from the fuzz bytes, through
// the converter; checks the properties the window relies on.
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/byte_limits.h"
#include "core/cdtext.h"
#include "core/cdtext_capacity.h"
#include "core/converter.h"
#include "core/sjis.h"
#include "fuzz/cp932_text.h"
#include "fuzz/property_check.h"

namespace velkaro::fuzz {
namespace {

constexpr std::size_t kMaxInputBytes = 4096;

std::string LineBreaksOf(const std::string& text) {
    std::string breaks;
    for (char byte : text)
        if (byte == '\r' || byte == '\n') breaks += byte;
    return breaks;
}

std::string Join(const std::vector<SjisString>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

void CheckSplitLines(const SjisString& text) {
    const std::vector<SjisString> lines = SplitLines(text);
    const bool endsWithBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    Check(Join(lines) == (endsWithBreak ? text.substr(0, text.size() - 2) : text),
          "SplitLines joined with CR LF gives back the text");
}

// Found by a scan from the first byte, apart from the code under test: the
// 0x81 0x40 at the end must be a character of its own.
bool EndsInIdeographicSpace(const SjisString& text) {
    std::size_t start = 0;
    while (start + 2 < text.size()) start += IsLeadValue(static_cast<unsigned char>(text[start])) ? 2 : 1;
    return start + 2 == text.size() && text.compare(start, 2, "\x81\x40") == 0;
}

// A second tidy removes more only where the first uncovered a blank or
// another ideographic space by removing one; repeating it must settle and
// never grow.
void CheckTidy(const SjisString& line) {
    SjisString tidy = TidyForSave(line);
    Check(tidy.size() <= line.size(), "TidyForSave never lengthens");
    Check(IsValidCp932(tidy) || !IsValidCp932(line), "TidyForSave keeps valid text valid");
    const bool endsInBlank = !tidy.empty() && static_cast<unsigned char>(tidy.back()) <= 0x20;
    if (!endsInBlank && !EndsInIdeographicSpace(tidy)) Check(TidyForSave(tidy) == tidy, "TidyForSave is idempotent");
    for (std::size_t rounds = 0;; ++rounds) {
        Check(rounds <= line.size(), "repeated TidyForSave settles");
        SjisString again = TidyForSave(tidy);
        Check(again.size() <= tidy.size(), "repeated TidyForSave never grows");
        if (again == tidy) break;
        tidy = std::move(again);
    }
}

}  // namespace
}  // namespace velkaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    using namespace velkaro::fuzz;
    FuzzedDataProvider data(bytes, size);

    ConversionOptions options;
    options.Language = data.ConsumeBool() ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.AllSet = data.ConsumeBool();
    options.TitleQuotation = ConsumeCp932Field(data, kSeparatorByteLimit);
    options.ArtistQuotation = ConsumeCp932Field(data, kSeparatorByteLimit);
    options.Title = ConsumeCp932Field(data, kDiscTextByteLimit);
    options.Artist = ConsumeCp932Field(data, kDiscTextByteLimit);
    const SjisString input =
        ConsumeCp932Text(data, kMaxInputBytes,
                         {options.TitleQuotation, options.ArtistQuotation, SjisString(kDefaultArtistQuotation),
                          SjisString(kDefaultTitleQuotation)});
    Check(IsValidCp932(input), "the derived input is valid");

    const SjisString folded = FoldToHalfWidth(input);
    Check(folded.size() <= input.size(), "FoldToHalfWidth never lengthens");
    Check(LineBreaksOf(folded) == LineBreaksOf(input), "FoldToHalfWidth keeps CR and LF");
    Check(IsValidCp932(folded), "FoldToHalfWidth gives valid text");
    CheckSplitLines(input);
    CheckSplitLines(folded);

    const ConversionResult result = ConvertTrackList(options, input);
    const bool english = options.Language == CdTextLanguage::English;
    Check(result.FoldedInput.has_value() == english, "FoldedInput only for the English block");
    if (english) Check(*result.FoldedInput == folded, "FoldedInput is the folded input");

    std::size_t tracks = 0;
    for (const SjisString& line : SplitLines(english ? folded : input))
        if (!line.empty()) ++tracks;
    Check(result.Lines.size() == 3 + 2 * tracks, "three disc lines and two per non-empty line");
    for (const SjisString& line : result.Lines) {
        Check(IsValidCp932(line), "every result line is valid code page 932");
        CheckTidy(line);
    }
    for (const SjisString& line : SplitLines(input)) CheckTidy(line);

    // Both kinds are there, with the disc's texts: 1 pack each at least.
    const CdTextCapacity capacity = CountCdTextPacks(result.Lines);
    Check(capacity.Packs >= 2 + kCdTextSizePacks, "a result needs a pack per kind and the size packs");
    // (A TAB and its two zero bytes in the Japanese block outweigh a repeated
    // one-byte text, so repetition may need more packs, as libburn writes it.)
    Check(capacity.PacksWithRepetition >= 2 + kCdTextSizePacks, "repetition keeps a pack per kind");
    Check(capacity.Packs * kCdTextBytesPerPack >= capacity.TextBytes, "the packs hold the text bytes");
    std::size_t lastTrack = 0;
    const std::vector<SjisString> working = SplitLines(english ? folded : input);
    for (std::size_t k = 0; k < working.size(); ++k)
        if (!working[k].empty()) lastTrack = k + 1;
    Check(capacity.Tracks == lastTrack, "the last non-empty line is the last track");
    return 0;
}
