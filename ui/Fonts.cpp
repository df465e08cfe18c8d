#include "ui/Fonts.h"

#include <QString>

namespace velkaro {

void InstallFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral(u"ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral(u"ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho"));
}

QFont WindowFont() {
    QFont font(QString::fromUtf16(kWindowFontFamily));
    font.setPixelSize(kWindowFontPixels);
    return font;
}

}  // namespace velkaro
