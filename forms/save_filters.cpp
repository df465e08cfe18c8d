#include "forms/save_filters.h"

#include <iterator>

namespace velkaro {

const SaveFilter& SaveFilterAt(std::size_t filterIndex) {
    return kSaveFilters[filterIndex < std::size(kSaveFilters) ? filterIndex : 0];
}

SaveFormat SaveFormatFor(std::size_t filterIndex, const std::filesystem::path& path) {
    const SaveFormat format = SaveFilterAt(filterIndex).Format;
    if (format != SaveFormat::ByName) {
        return format;
    }
    std::u16string extension = path.extension().u16string();
    for (char16_t& c : extension) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
    }
    return extension == u".cdt" ? SaveFormat::PackFile : SaveFormat::CdTextFile;
}

std::filesystem::path WithDefaultExtension(const std::filesystem::path& path, std::size_t filterIndex) {
    if (path.empty() || path.has_extension() || !path.has_filename()) {
        return path;
    }
    std::filesystem::path named = path;
    named += u".";
    named += SaveFilterAt(filterIndex).DefaultExtension;
    return named;
}

}  // namespace velkaro
