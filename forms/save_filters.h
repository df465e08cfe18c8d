#pragma once

#include <cstddef>
#include <string_view>

namespace velkaro {

// What a save writes, chosen by the save dialog's filter entry.
enum class SaveFormat {
    CdTextFile,  // the result box's lines, tidied, as the CD-TEXT text file
};

// The save dialog's filter entries, in the dialog's order, each a caption,
// its pattern and what saving under it writes. The first is selected at the
// first save.
struct SaveFilter {
    std::u16string_view Caption;
    std::u16string_view Pattern;
    SaveFormat Format;
};
inline constexpr SaveFilter kSaveFilters[] = {
    {u"B's Recorder CD-TEXT File (*.txt)", u"*.txt", SaveFormat::CdTextFile},
    {u"All Files (*.*)", u"*.*", SaveFormat::CdTextFile},
};
// Appended to a name typed without an extension.
inline constexpr std::u16string_view kDefaultSaveExtension = u"txt";

}  // namespace velkaro
