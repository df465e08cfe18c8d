/*
 * Registers the IPA fonts as Qt's substitutes for the two Japanese families and builds the window
 * font from the Gothic one.
 */
#include "ui/Fonts.h"

#include <QString>

namespace velkaro {

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QString::fromUtf16(kGothicFamily), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QString::fromUtf16(kMinchoFamily), QStringLiteral("IPAPMincho"));
}

QFont WindowFont() {
    QFont font(QString::fromUtf16(kGothicFamily));
    font.setPixelSize(kWindowFontPixels);
    return font;
}

}  // namespace velkaro
