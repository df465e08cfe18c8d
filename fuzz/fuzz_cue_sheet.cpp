// Arbitrary bytes as a cue sheet: a file dropped on the window or given to
// velkaro-convert comes from anywhere. Checks what the intake takes or
// refuses, the list it makes and the CDTEXTFILE line put into it. tools/fuzz
// runs it under a memory bound of its own.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/converter.h"
#include "core/cue_sheet.h"
#include "core/sjis.h"
#include "fuzz/property_check.h"
#include "text/cue_sheet_file.h"
#include "text/text_file.h"

namespace velkaro::fuzz {
namespace {

bool IsPlainAscii(const SjisString& text) {
    for (const char byte : text) {
        if (byte < 0x21 || byte > 0x7E) return false;
    }
    return true;
}

std::size_t CountBreaks(const SjisString& text) {
    std::size_t breaks = 0;
    for (std::size_t at = text.find("\r\n"); at != SjisString::npos; at = text.find("\r\n", at + 2)) ++breaks;
    return breaks;
}

}  // namespace
}  // namespace velkaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    using namespace velkaro::fuzz;
    const std::string_view file(reinterpret_cast<const char*>(bytes), size);
    const CueSheetFile intake = ReadCueSheetFile(file, ".", "/");
    Check(intake.Result != CueSheetFile::Outcome::TooLarge, "a small file is never too large");
    const SjisString text = ReadTextFile(file).Text;
    const CueSheet sheet = ReadCueSheet(text);
    if (intake.Result == CueSheetFile::Outcome::Sheet) {
        Check(!sheet.BadTrackNumber, "a sheet taken names only tracks 1..99");
        Check(intake.List.List == CueSheetToWholeTitleList(sheet, ".", "/").List, "the intake makes the sheet's list");
        Check(intake.List.Title.size() <= 256 && intake.List.Artist.size() <= 256, "the disc texts fit their boxes");
    }

    std::size_t previous = 0;
    for (const CueTrack& track : sheet.Tracks) {
        Check(track.Number > previous && track.Number <= kCueTrackLimit, "tracks 1..99, each once, in order");
        previous = track.Number;
    }

    const CueTrackList list = CueSheetToTrackList(sheet, ".", "/");
    Check(CountBreaks(list.List) == previous, "one line per track number up to the last");
    ConversionOptions options;
    options.Language = CdTextLanguage::Japanese;
    const ConversionResult result = ConvertTrackList(options, list.List);
    Check(result.Lines.size() == 3 + 2 * sheet.Tracks.size(), "the converter finds every track");
    // Plain texts come back as the sheet had them.
    for (std::size_t i = 0; i < sheet.Tracks.size(); ++i) {
        const CueTrack& track = sheet.Tracks[i];
        const SjisString label = TrackLabel(track.Number);
        Check(result.Lines[3 + 2 * i].starts_with(label + "M="), "track lines keep the sheet's numbers");
        if (!IsPlainAscii(track.Title) || !IsPlainAscii(track.Performer)) continue;
        const bool split = track.Title.find('/') != SjisString::npos;
        if (!split) {
            Check(result.Lines[3 + 2 * i] == label + "M=" + track.Title, "a plain title comes back");
            Check(result.Lines[4 + 2 * i] == label + "A=" + track.Performer, "a plain performer comes back");
        }
    }

    // With a separator no title holds, every plain title and performer comes back.
    const CueTrackList whole = CueSheetToWholeTitleList(sheet, ".", "/");
    if (whole.SplitTracks.empty()) {
        options.ArtistQuotation = whole.ArtistQuotation;
        const ConversionResult wholeResult = ConvertTrackList(options, whole.List);
        Check(wholeResult.Lines.size() == result.Lines.size(), "the converter finds every track of the whole list");
        for (std::size_t i = 0; i < sheet.Tracks.size(); ++i) {
            const CueTrack& track = sheet.Tracks[i];
            if (!IsPlainAscii(track.Title) || !IsPlainAscii(track.Performer)) continue;
            const SjisString label = TrackLabel(track.Number);
            Check(wholeResult.Lines[3 + 2 * i] == label + "M=" + track.Title, "a title comes back whole");
            Check(wholeResult.Lines[4 + 2 * i] == label + "A=" + track.Performer, "its performer comes back");
        }
    }

    // The CDTEXTFILE line changes nothing else the sheet says.
    const std::string named = WithCdTextFile(text, "disc.cdt");
    const CueSheet again = ReadCueSheet(named);
    Check(again.Title == sheet.Title && again.Performer == sheet.Performer, "the disc texts stay");
    Check(again.Tracks.size() == sheet.Tracks.size(), "the tracks stay");
    for (std::size_t i = 0; i < again.Tracks.size(); ++i) {
        Check(again.Tracks[i].Number == sheet.Tracks[i].Number && again.Tracks[i].Title == sheet.Tracks[i].Title &&
                  again.Tracks[i].Performer == sheet.Tracks[i].Performer,
              "each track's texts stay");
    }
    Check(named.find("CDTEXTFILE \"disc.cdt\"") != std::string::npos, "the line is there");
    Check(WithCdTextFile(named, "disc.cdt") == named, "naming the same file twice changes nothing more");
    return 0;
}
