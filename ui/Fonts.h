#pragma once

#include <QFont>

namespace velkaro {

inline constexpr char16_t kWindowFontFamily[] = u"ＭＳ Ｐゴシック";
inline constexpr int kWindowFontPixels = 12;

// Where the MS fonts are missing, their metric-compatible IPA fonts stand in,
// so the Japanese texts render and fit as the windows were designed.
void InstallFontSubstitutes();

// "ＭＳ Ｐゴシック", 12 pixels high.
QFont WindowFont();

}  // namespace velkaro
