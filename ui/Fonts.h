#pragma once

#include <QFont>

namespace velkaro {

// The designed font families; InstallFontSubstitutes gives them stand-ins.
inline constexpr char16_t kGothicFamily[] = u"ＭＳ Ｐゴシック";
inline constexpr char16_t kMinchoFamily[] = u"ＭＳ Ｐ明朝";
inline constexpr int kWindowFontPixels = 12;

// Where the MS fonts are missing, their metric-compatible IPA fonts stand in,
// so the Japanese texts render and fit as the windows were designed.
void InstallFontSubstitutes();

// The window font: the Gothic family, 12 pixels high.
QFont WindowFont();

}  // namespace velkaro
