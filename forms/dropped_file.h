#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/cdtext_track_list.h"
#include "core/sjis.h"
#include "text/cue_sheet_file.h"
#include "text/saved_cdtext_file.h"

namespace velkaro {

// The refusal of a dropped file that is not text; %s stands for the path.
// The error report adds the full stop.
inline constexpr std::u16string_view kNotTextFileText = u"ファイル %s はテキストファイルではありません";

// How many bytes of a dropped file can fill a box of `byteLimit` bytes of
// code page 932: four bytes per byte (a four-byte UTF-8 character or a
// surrogate pair becomes one '?'), a byte-order mark and one character to
// spare, so the character the head may cut lies beyond the limit.
constexpr std::size_t DroppedHeadBytes(std::size_t byteLimit) {
    return 3 + 4 * byteLimit + 4;
}

// The most of a dropped text file read for the list, beyond what the box
// shows: the tidy reads the whole text, as it reads a long paste's, and the
// window keeps as much of a paste (1 Mi UTF-16 units, four bytes each at most
// in a file's encoding). A larger file is no track list.
inline constexpr std::size_t kDroppedTextByteLimit = 4 * 1024 * 1024;

// What a file dropped on the list box gives it.
struct DroppedFile {
    enum class Outcome {
        List,  // Text holds the text of the file, for the box to take as a paste
        CueSheet,  // Sheet holds the sheet, which fills the disc texts and the list
        CdText,  // Opened holds a CD-TEXT file of ours, which fills the window
        Refused,  // Report holds the error report, full stop included
    };
    Outcome Result = Outcome::Refused;
    // The file's characters as written, up to kDroppedTextByteLimit of its
    // bytes, with its own line breaks (List only).
    std::u16string Text;
    CueSheetFile Sheet;
    // The artist separator the sheet's list is written with (CueSheet only).
    SjisString ArtistQuotation;
    CdTextTrackList Opened;
    // What reading the CD-TEXT file left out or changed (CdText only).
    SavedCdText Saved;
    std::u16string Report;
};

// Reads a file dropped on a list box of `byteLimit` bytes. A CD-TEXT pack
// file, or a text file whose first line is "[EN]" or "[JP]", is a CD-TEXT
// file of ours, read whole up to kCdTextFileByteLimit. A cue sheet is a
// file whose name ends in .cue (in any case), or one whose head (what the box
// could show) has a FILE line before its first TRACK line: a list whose lines
// begin with "Track" stays a list. A sheet is read whole, up to
// kCueSheetByteLimit, and becomes a list with the separators given, or is
// refused as velkaro-convert refuses it. Where a title holds the artist
// separator, the first fallback separator that no title holds takes its
// place, so that the list converts to the sheet's own texts. Of any other
// file at most kDroppedTextByteLimit bytes are read, so a file of any size
// takes the time and memory of a small one; a zero byte among them refuses it
// as not text. A folder, a pipe or a device is refused.
DroppedFile ReadDroppedFile(const std::filesystem::path& path, std::size_t byteLimit, const SjisString& titleQuotation,
                            const SjisString& artistQuotation);

// The notices about a CD-TEXT file that the window took, in the order to
// show them.
std::vector<std::u16string> OpenedCdTextNotices(const DroppedFile& dropped);

// The notices about a sheet that the window took, in the order to show them;
// `artistSeparator` as the user typed it.
std::vector<std::u16string> CueSheetNotices(const CueTrackList& list, std::u16string_view artistSeparator);

}  // namespace velkaro
