// Arbitrary bytes through the edge codec both ways; what comes out toward the
// core must be valid code page 932 with CR LF line breaks and no zero byte.
// The same bytes as code page 932 through both scans of a list.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/cp932_text.h"
#include "fuzz/property_check.h"
#include "text/codec.h"

namespace {

using velkaro::fuzz::Check;

void CheckEncoded(const velkaro::EncodeResult& result, std::size_t inputUnits) {
    const std::string& text = result.Text;
    Check(velkaro::fuzz::IsValidCp932(text), "encoded text is valid code page 932");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') Check(i + 1 < text.size() && text[i + 1] == '\n', "a CR is followed by LF");
        if (text[i] == '\n') Check(i > 0 && text[i - 1] == '\r', "an LF follows a CR");
    }
    if (result.ReplacedCount > 0) Check(result.FirstReplacedOffset < inputUnits, "replacement offset inside input");
    if (result.ApproximatedCount > 0)
        Check(result.FirstApproximatedOffset < inputUnits, "approximation offset inside input");
    if (result.FirstInvalidOffset) Check(result.ReplacedCount > 0, "invalid input counts as replaced");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);

    CheckEncoded(velkaro::EncodeUtf8(input), input.size());
    std::u16string units(size / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    CheckEncoded(velkaro::EncodeUtf16(units), units.size());

    // Decoding anything and encoding it again gives text the core can take.
    const std::string utf8 = velkaro::DecodeToUtf8(input);
    const velkaro::EncodeResult again = velkaro::EncodeUtf8(utf8);
    Check(!again.FirstInvalidOffset, "decoded UTF-8 is well formed");
    CheckEncoded(again, utf8.size());
    const std::u16string decoded = velkaro::DecodeToUtf16(input);
    CheckEncoded(velkaro::EncodeUtf16(decoded), decoded.size());

    // The scan that folds as it goes agrees with the scan and the fold.
    const velkaro::Cp932Scan scan = velkaro::ScanCp932(input);
    std::string folded;
    const velkaro::Cp932Scan foldingScan = velkaro::ScanAndFoldCp932(input, folded);
    Check(foldingScan.ValidLength == scan.ValidLength && foldingScan.CrLfOnly == scan.CrLfOnly,
          "the folding scan finds what the scan finds");
    Check(folded == velkaro::FoldToHalfWidth(std::string(input.substr(0, scan.ValidLength))),
          "the folding scan folds the valid part as FoldToHalfWidth does");
    return 0;
}
