#include <QApplication>
#include <QDialog>
#include <QFont>

#include <gtest/gtest.h>

#include "ui/Main.h"
#include "ui/Startup.h"

TEST(StartupTest, NamesTheProgramShowsTheMainWindowAndKeepsTheAboutBoxHidden) {
    auto& app = *static_cast<QApplication*>(QCoreApplication::instance());
    QStringList visible;
    QStringList hidden;
    QString title;
    const int code = velkaro::RunVelkaro(app, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName().isEmpty()) continue;
            (window->isVisible() ? visible : hidden) << window->objectName();
            if (window->objectName() == QStringLiteral("MainForm")) {
                title = window->windowTitle();
                window->close();
            }
        }
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral("Velkaro"));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral("Velkaro"));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral("1.0.0.4"));
    EXPECT_EQ(title, QStringLiteral("Velkaro"));
    EXPECT_TRUE(visible.contains(QStringLiteral("MainForm")));
    EXPECT_TRUE(hidden.contains(QStringLiteral("AboutForm")));
    EXPECT_EQ(QFont::substitute(QStringLiteral(u"ＭＳ Ｐゴシック")).toLower(), QStringLiteral("ipapgothic"));
    EXPECT_EQ(QFont::substitute(QStringLiteral(u"ＭＳ Ｐ明朝")).toLower(), QStringLiteral("ipapmincho"));
}
