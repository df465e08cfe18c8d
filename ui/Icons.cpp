/*
 * Builds the icons from pictures in the Qt resources, with a button's file names derived from its
 * enum value.
 */
#include "ui/Icons.h"

#include <QString>

namespace velkaro {

namespace {

QString PictureName(ButtonPicture picture) {
    switch (picture) {
    case ButtonPicture::Convert:
        return QStringLiteral("convert");
    case ButtonPicture::Save:
        return QStringLiteral("save");
    case ButtonPicture::Paste:
        return QStringLiteral("paste");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

}  // namespace

QIcon ButtonIcon(ButtonPicture picture) {
    const QString name = PictureName(picture);
    QIcon icon;
    // Save gives :/velkaro/save.png here and :/velkaro/save-disabled.png for the disabled state.
    icon.addFile(QStringLiteral(":/velkaro/%1.png").arg(name), QSize(16, 16), QIcon::Normal);
    icon.addFile(QStringLiteral(":/velkaro/%1-disabled.png").arg(name), QSize(16, 16), QIcon::Disabled);
    return icon;
}

QIcon ProgramIcon() {
    return QIcon(QStringLiteral(":/velkaro/velkaro.png"));
}

}  // namespace velkaro
