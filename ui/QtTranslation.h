#pragma once

#include <QLocale>

class QTranslator;

namespace velkaro {

// Installs Qt's own translation (the save dialog, the text boxes' menus, the
// message boxes' buttons) for `locale`'s languages, and Japanese where Qt has
// none of them, so that nothing around the Japanese window reads in a third
// language by accident. Returns the installed translator, owned by the
// application, or nullptr where Qt's own English stands: for English, whose
// translation is empty, or when no translation is on the machine.
QTranslator* InstallQtTranslation(const QLocale& locale = QLocale::system());

}  // namespace velkaro
