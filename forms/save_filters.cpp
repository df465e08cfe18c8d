/*
 * Turns the save dialog's filter index and path into the format to write and the final file name,
 * looking entries up through SaveFilterAt so that an index beyond the list acts as the first.
 */
#include "forms/save_filters.h"

#include <iterator>

#include "core/file_extension.h"

namespace velkaro {

const SaveFilter& SaveFilterAt(std::size_t filterIndex) {
    return kSaveFilters[filterIndex < std::size(kSaveFilters) ? filterIndex : 0];
}

SaveFormat SaveFormatFor(std::size_t filterIndex, const std::filesystem::path& path) {
    const SaveFormat format = SaveFilterAt(filterIndex).Format;
    if (format != SaveFormat::ByName) {
        return format;
    }
    return EndsInExtension(path.extension().u16string(), ".cdt") ? SaveFormat::PackFile : SaveFormat::CdTextFile;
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
