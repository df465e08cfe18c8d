/*
 * Loads Qt's own translation for a locale, or the Japanese one failing that, and installs it on
 * the application.
 */
#include "ui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace velkaro {

QTranslator* InstallQtTranslation(const QLocale& locale) {
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QString name = QStringLiteral("qtbase");
    const QString prefix = QStringLiteral("_");
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    // The C locale names no language at all: that is the Japanese default too.
    const bool loaded = (locale.language() != QLocale::C && translator->load(locale, name, prefix, directory)) ||
                        translator->load(QLocale(QLocale::Japanese, QLocale::Japan), name, prefix, directory);
    // installTranslator also returns false for an empty translation. The unique_ptr then deletes
    // the translator.
    if (!loaded || !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    // The application is its parent and deletes it from here on.
    return translator.release();
}

}  // namespace velkaro
