#include "text/cue_sheet_file.h"

namespace velkaro {

namespace {

// A track number as a message quotes it: a hostile sheet's word may be long.
SjisString QuotedNumber(std::string_view word) {
    constexpr std::size_t kShown = 16;
    if (word.size() <= kShown) return SjisString(word);
    std::size_t end = 0;
    while (end < kShown) end += IsLeadValue(static_cast<unsigned char>(word[end])) ? 2 : 1;
    return SjisString(word.substr(0, end > kShown ? end - 2 : end)) + "...";
}

}  // namespace

CueSheetFile ReadCueSheetFile(std::string_view bytes, const SjisString& titleQuotation,
                              const SjisString& artistQuotation) {
    CueSheetFile file;
    if (bytes.size() > kCueSheetByteLimit) {
        file.Result = CueSheetFile::Outcome::TooLarge;
        return file;
    }
    const TextFile text = ReadTextFile(bytes);
    file.Encoding = text.Encoding;
    if (text.Result == TextFile::Outcome::NotText) {
        file.Result = CueSheetFile::Outcome::NotText;
        file.Where = text.ZeroByte;
        return file;
    }
    // A byte-order mark says what the file is: a bad sequence means damage.
    if (text.FirstInvalid && text.Encoding != TextFileEncoding::Cp932) {
        file.Result = CueSheetFile::Outcome::NotValid;
        file.Where = *text.FirstInvalid;
        return file;
    }
    const CueSheet sheet = ReadCueSheet(text.Text);
    // Code page 932 is what is left when nothing else fits, so its bytes are
    // checked where they count: a Latin-1 title would otherwise come out as
    // other characters.
    if (text.FirstInvalid) {
        const std::string_view all = text.Text;
        for (const CueTextSpan& span : sheet.TextSpans) {
            const std::string_view value = all.substr(span.Offset, span.Size);
            if (const std::size_t valid = ValidCp932Length(value); valid < value.size()) {
                file.Result = CueSheetFile::Outcome::NotValid;
                file.Where = PositionOfCp932Offset(all, span.Offset + valid);
                return file;
            }
        }
    }
    if (sheet.BadTrackNumber) {
        file.Result = CueSheetFile::Outcome::BadTrackNumber;
        file.Where = PositionOfCp932Offset(text.Text, sheet.BadTrackNumber->Offset);
        file.TrackNumber =
            QuotedNumber(std::string_view(text.Text).substr(sheet.BadTrackNumber->Offset, sheet.BadTrackNumber->Size));
        return file;
    }
    file.List = CueSheetToWholeTitleList(sheet, titleQuotation, artistQuotation);
    file.Approximated = text.Approximated;
    file.Replaced = text.Replaced;
    return file;
}

}  // namespace velkaro
