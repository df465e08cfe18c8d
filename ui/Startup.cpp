#include "ui/Startup.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "link/link_platform.h"
#include "velkaro/product.h"
#include "ui/About.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Main.h"
#include "ui/QtTranslation.h"

namespace velkaro {

int RunVelkaro(QApplication& app, const std::function<void()>& afterShow) {
    // The display name is left to follow the application name: setting it
    // would make Qt append it to every other window's title.
    QApplication::setApplicationName(QStringLiteral(VELKARO_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(VELKARO_FILE_VERSION));
    // Ties the window to its menu entry where the window class cannot (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(VELKARO_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    InstallFontSubstitutes();
    // Every window of the program in the main window's face: message boxes,
    // the save dialog and menus are windows of their own and would otherwise
    // take the desktop's font.
    QApplication::setFont(WindowFont());
    InstallQtTranslation();

    // Qt's own file dialog keeps its history in the user's settings when it
    // closes; the program remembers nothing between runs, so that goes to a
    // directory that lives for this run only.
    const QTemporaryDir runSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, runSettings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, runSettings.path());

    const std::unique_ptr<LinkPlatform> linkPlatform = MakeSystemLinkPlatform();
    TMainForm MainForm;
    // Hidden until asked for; it lives, and closes, with the main window.
    auto* AboutForm = new TAboutForm(*linkPlatform, &MainForm);
    MainForm.SetAboutForm(AboutForm);
    MainForm.show();
    if (afterShow) {
        QTimer::singleShot(0, &MainForm, afterShow);
    }
    return app.exec();
}

}  // namespace velkaro
