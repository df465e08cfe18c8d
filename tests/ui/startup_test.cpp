#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ui/About.h"
#include "ui/HTLabel.h"
#include "ui/LimitedEdit.h"
#include "ui/LimitedMemo.h"
#include "ui/Main.h"
#include "ui/Startup.h"
#include "velkaro/product.h"

namespace {

// Starts the program as it starts for real, runs `whileUp` with its main
// window once that is shown, and closes it.
int RunWithMainForm(const std::function<void(velkaro::TMainForm&)>& whileUp) {
    auto& app = *static_cast<QApplication*>(QCoreApplication::instance());
    return velkaro::RunVelkaro(app, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<velkaro::TMainForm*>(window)) {
                whileUp(*form);
                form->close();
            }
        }
    });
}

// A menu's item texts, without the shortcuts shown beside them.
QStringList ItemTexts(std::unique_ptr<QMenu> menu) {
    QStringList texts;
    for (const QAction* item : menu->actions()) {
        if (!item->isSeparator()) {
            texts << item->text().section(QLatin1Char('\t'), 0, 0);
        }
    }
    return texts;
}

}  // namespace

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
    EXPECT_EQ(QApplication::applicationName(), QStringLiteral(VELKARO_PRODUCT_NAME));
    EXPECT_EQ(QApplication::applicationDisplayName(), QStringLiteral(VELKARO_PRODUCT_NAME));
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral(VELKARO_FILE_VERSION));
    EXPECT_EQ(title, QStringLiteral(VELKARO_PRODUCT_NAME));
    EXPECT_TRUE(visible.contains(QStringLiteral("MainForm")));
    EXPECT_TRUE(hidden.contains(QStringLiteral("AboutForm")));
    EXPECT_EQ(QFont::substitute(QStringLiteral(u"ＭＳ Ｐゴシック")).toLower(), QStringLiteral("ipapgothic"));
    EXPECT_EQ(QFont::substitute(QStringLiteral(u"ＭＳ Ｐ明朝")).toLower(), QStringLiteral("ipapmincho"));
}

// The tests run in the C locale (qapplication_main.cpp), which names no
// language: Qt's texts are in Japanese then.
TEST(StartupTest, QtsOwnTextsAreJapanese) {
    QString title;
    QStringList buttons;
    QStringList memoMenu;
    QStringList editMenu;
    RunWithMainForm([&](velkaro::TMainForm& form) {
        QFileDialog* dialog = form.SaveDialog();
        title = dialog->windowTitle();
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            buttons << button->text();
        }
        memoMenu = ItemTexts(std::unique_ptr<QMenu>(form.BeforeMemo->createStandardContextMenu()));
        editMenu = ItemTexts(std::unique_ptr<QMenu>(form.TitleEdit->createStandardContextMenu()));
    });
    EXPECT_EQ(title, QStringLiteral("名前を付けて保存"));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("保存(&S)"), QStringLiteral("キャンセル")}));
    const QStringList japaneseMenu{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                   QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                   QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                   QStringLiteral("すべてを選択")};
    EXPECT_EQ(memoMenu, japaneseMenu);
    EXPECT_EQ(editMenu, japaneseMenu);
}

// Windows of their own (message boxes, the save dialog, menus) take the
// application's font, not their parent's.
TEST(StartupTest, EveryWindowUsesTheProportionalGothicFace) {
    QStringList faces;
    RunWithMainForm([&](velkaro::TMainForm& form) {
        const QMessageBox box;
        const auto* about = form.findChild<velkaro::TAboutForm*>();
        ASSERT_NE(about, nullptr);
        for (const QWidget* window :
             std::initializer_list<const QWidget*>{&box, form.SaveDialog(), about->HTLabel1->ContextMenu()}) {
            const QFontInfo face(window->font());
            faces << QStringLiteral("%1 %2px").arg(face.family()).arg(face.pixelSize());
        }
    });
    const QString gothic = QStringLiteral("IPAPGothic 12px");
    EXPECT_EQ(faces, (QStringList{gothic, gothic, gothic}));
}
