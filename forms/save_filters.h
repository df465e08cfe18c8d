#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace velkaro {

// What a save writes, chosen by the save dialog's filter entry.
enum class SaveFormat {
    CdTextFile,  // the result box's lines, tidied, as the CD-TEXT text file
    PackFile,  // the same lines as a CD-TEXT pack file for other burners
    ByName,  // the text file, unless the name asks for the pack file
};

// The save dialog's filter entries, in the dialog's order, each a caption,
// its pattern, what saving under it writes and the extension given to a
// name typed without one. The first is selected at the first save.
struct SaveFilter {
    std::u16string_view Caption;
    std::u16string_view Pattern;
    SaveFormat Format;
    std::u16string_view DefaultExtension;
};
inline constexpr SaveFilter kSaveFilters[] = {
    {u"B's Recorder CD-TEXT File (*.txt)", u"*.txt", SaveFormat::CdTextFile, u"txt"},
    {u"CD-TEXT パックファイル (*.cdt)", u"*.cdt", SaveFormat::PackFile, u"cdt"},
    {u"All Files (*.*)", u"*.*", SaveFormat::ByName, u"txt"},
};

// The entry at `filterIndex`; the first for an index beyond the list.
const SaveFilter& SaveFilterAt(std::size_t filterIndex);

// What saving `path` under the entry at `filterIndex` writes: CdTextFile or
// PackFile. A name ending in .txt or .cdt (in any case) decides by itself;
// any other name takes the entry's format.
SaveFormat SaveFormatFor(std::size_t filterIndex, const std::filesystem::path& path);

// `path` with the entry's default extension appended when its name has none,
// for a dialog that cannot change its default extension with the entry.
std::filesystem::path WithDefaultExtension(const std::filesystem::path& path, std::size_t filterIndex);

}  // namespace velkaro
