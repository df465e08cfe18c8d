#pragma once

#include <span>
#include <string_view>

#include "forms/control_design.h"
#include "velkaro/product.h"

namespace velkaro {

// The About box as designed, at 96 DPI. The labels lie in GroupBox1, at
// positions relative to it; they size themselves to their captions.
std::span<const ControlDesign> AboutFormControls();

inline constexpr std::u16string_view kAboutFormCaption = u"" VELKARO_INTERNAL_NAME u"について";
// Outer size and first position, frame included.
inline constexpr Bounds kAboutFormFirstPlace{201, 133, 367, 313};

}  // namespace velkaro
