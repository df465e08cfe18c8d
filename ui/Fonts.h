#pragma once

#include <QFont>

#include "forms/control_design.h"

namespace velkaro {

// Where the MS fonts are missing, their metric-compatible IPA fonts stand in,
// so the Japanese texts render and fit as the windows were designed.
void InstallFontSubstitutes();

// The window font: the Gothic family, 12 pixels high.
QFont WindowFont();

}  // namespace velkaro
