#include "forms/save_filters.h"

#include <iterator>

#include "core/file_extension.h"

namespace velkaro {

const SaveFilter& SaveFilterAt(std::size_t filterIndex) {
    return kSaveFilters[filterIndex < std::size(kSaveFilters) ? filterIndex : 0];
}

SaveFormat SaveFormatFor(std::size_t filterIndex, const std::filesystem::path& path) {
    // A name the user typed with its extension says what it wants, whichever
    // entry the dialog kept from the last save.
    const std::u16string extension = path.extension().u16string();
    if (EndsInExtension(extension, ".cdt")) {
        return SaveFormat::PackFile;
    }
    if (EndsInExtension(extension, ".txt")) {
        return SaveFormat::CdTextFile;
    }
    const SaveFormat format = SaveFilterAt(filterIndex).Format;
    return format == SaveFormat::ByName ? SaveFormat::CdTextFile : format;
}

std::filesystem::path WithDefaultExtension(const std::filesystem::path& path, std::size_t filterIndex) {
    // "disc.v2" already has an extension and stays; "disc" gets one.
    if (path.empty() || path.has_extension() || !path.has_filename()) {
        return path;
    }
    std::filesystem::path named = path;
    named += u".";
    named += SaveFilterAt(filterIndex).DefaultExtension;
    return named;
}

}  // namespace velkaro
