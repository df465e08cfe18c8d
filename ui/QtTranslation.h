#pragma once

#include <QLocale>

class QTranslator;

namespace velkaro {

// Installs Qt's own translation (the save dialog, the text boxes' menus, the
// message boxes' buttons) for `locale`'s languages where Qt has one, and
// otherwise Japanese, the language of the windows themselves. Returns the
// installed translator, owned by the application, or nullptr where Qt's own
// English stands: for English, whose translation is empty, or when no
// translation is on the machine.
QTranslator* InstallQtTranslation(const QLocale& locale = QLocale::system());

}  // namespace velkaro
