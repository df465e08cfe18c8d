#pragma once

#include <string_view>

#include "forms/save_filters.h"

namespace velkaro {

// The open dialog's filter entries, in the dialog's order: what this program
// saves, then what it takes besides. The first is selected.
struct OpenFilter {
    std::u16string_view Caption;
    std::u16string_view Pattern;
};
inline constexpr OpenFilter kOpenFilters[] = {
    {kSaveFilters[0].Caption, kSaveFilters[0].Pattern},
    {kSaveFilters[1].Caption, kSaveFilters[1].Pattern},
    {u"キューシート (*.cue)", u"*.cue"},
    {u"All Files (*.*)", u"*.*"},
};

}  // namespace velkaro
