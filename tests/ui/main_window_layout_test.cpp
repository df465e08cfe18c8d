#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "main_window_fixture.h"
#include "tests/support/case_name.h"

namespace {

struct Placement {
    const char* name;
    QRect geometry;
    const char16_t* text;
    bool bold;
};

const Placement kPlacements[] = {
    {"BeforeMemo", {8, 160, 297, 321}, u"", false},
    {"AfterMemo", {320, 160, 297, 321}, u"", false},
    {"ConvertButton", {272, 488, 81, 33}, u"変換", false},
    {"ArtistQuotationEdit", {192, 112, 113, 20}, u"/", true},
    {"TitleEdit", {128, 8, 489, 20}, u"", false},
    {"ArtistEdit", {128, 32, 489, 20}, u"", false},
    {"BitBtn1", {496, 488, 115, 33}, u"B's形式で保存", false},
    {"LanguageRadioGroup", {320, 82, 297, 47}, u"言語の選択", false},
    {"AllSetCheckBox", {136, 56, 473, 17}, u"このアーティスト名で全ての曲をセットする", false},
    {"BitBtn2", {64, 488, 169, 33}, u"クリップボードから貼り付け", false},
    {"TitleQuotationEdit", {192, 88, 113, 20}, u".", true},
    {"Label2", {8, 12, 113, 12}, u"CDのタイトル         = ", false},
    {"Label3", {8, 36, 111, 12}, u"CDのアーティスト名 =", false},
    {"Label6", {8, 92, 175, 12}, u"番号とタイトルの区切り             =", false},
    {"Label1", {8, 116, 176, 12}, u"タイトルとアーティスト名の区切り =", false},
    {"Label4", {16, 144, 281, 12}, u"以下のテキストボックスに一覧を貼り付けてください", true},
    {"Label5", {328, 144, 281, 12}, u"以下のテキストボックスに変換結果が表示されます", true},
};

QString TextOf(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) return memo->toPlainText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
    return QStringLiteral("<unknown kind>");
}

}  // namespace

class ControlPlacement : public MainWindowTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(ControlPlacement, StandsWhereDesignedWithItsTextAndFont) {
    const Placement& placement = GetParam();
    auto* widget = form->centralWidget()->findChild<QWidget*>(QString::fromLatin1(placement.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), placement.geometry);
    EXPECT_EQ(TextOf(widget), QString::fromUtf16(placement.text));
    EXPECT_EQ(widget->font().bold(), placement.bold);
    EXPECT_EQ(widget->font().pixelSize(), 12);
    EXPECT_EQ(widget->font().family(), QStringLiteral(u"ＭＳ Ｐゴシック"));
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ControlPlacement, ::testing::ValuesIn(kPlacements), velkaro::test::CaseName());

TEST_F(MainWindowTest, ClientAreaIsFixedUnderTheMenuBarWithoutMaximise) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->centralWidget()->size(), QSize(626, 527));
    EXPECT_EQ(form->centralWidget()->y(), form->menuBar()->height());
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->windowTitle(), QStringLiteral(VELKARO_PRODUCT_NAME));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(MainWindowTest, MenusCarryTheirItems) {
    EXPECT_EQ(form->MainMenu1->objectName(), QStringLiteral("MainMenu1"));
    EXPECT_EQ(form->mFile->title(), QStringLiteral("ファイル"));
    EXPECT_EQ(form->mFileOpen->text(), QStringLiteral("開く(&O)..."));
    EXPECT_EQ(form->mFileOpen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(form->mFileSave->text(), QStringLiteral("B's形式で保存(&S)..."));
    EXPECT_EQ(form->mEnd->text(), QStringLiteral("終了(&E)"));
    EXPECT_EQ(form->mHelp->title(), QStringLiteral("ヘルプ(&H)"));
    EXPECT_EQ(form->mAbout->text(), QStringLiteral(VELKARO_PRODUCT_NAME "について(&A)"));
    EXPECT_EQ(form->mEdit->title(), QStringLiteral("編集(&E)"));
    EXPECT_EQ(form->mUndo->text(), QStringLiteral("元に戻す(&U)"));
    EXPECT_EQ(form->mTidy->text(), QStringLiteral("リストを整える(&T)"));
    EXPECT_EQ(form->mSwap->text(), QStringLiteral("タイトルとアーティストを入れ替える(&S)"));
    EXPECT_EQ(form->mFile->actions(), (QList<QAction*>{form->mFileOpen, form->mFileSave, form->mEnd}));
    const QList<QAction*> edit = form->mEdit->actions();
    ASSERT_EQ(edit.size(), 4);
    EXPECT_EQ(edit[0], form->mUndo);
    EXPECT_TRUE(edit[1]->isSeparator());
    EXPECT_EQ(edit[2], form->mTidy);
    EXPECT_EQ(edit[3], form->mSwap);
    EXPECT_EQ(form->mHelp->actions(), (QList<QAction*>{form->mAbout}));
}

TEST_F(MainWindowTest, StartsWithTheDesignedDefaults) {
    EXPECT_EQ(form->LanguageIndex(), 0);
    EXPECT_TRUE(form->LanguageEnglishRadio->isChecked());
    EXPECT_EQ(form->LanguageEnglishRadio->text(), QStringLiteral("英語"));
    EXPECT_EQ(form->LanguageJapaneseRadio->text(), QStringLiteral("日本語"));
    // Two columns side by side.
    EXPECT_EQ(form->LanguageEnglishRadio->y(), form->LanguageJapaneseRadio->y());
    EXPECT_LT(form->LanguageEnglishRadio->geometry().right(), form->LanguageJapaneseRadio->x());
    EXPECT_FALSE(form->AllSetCheckBox->isChecked());
    EXPECT_TRUE(form->ArtistQuotationEdit->isEnabled());
    for (QPlainTextEdit* memo :
         {static_cast<QPlainTextEdit*>(form->BeforeMemo), static_cast<QPlainTextEdit*>(form->AfterMemo)}) {
        EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(memo->isReadOnly());
    }
    for (QPushButton* button : {form->ConvertButton, form->BitBtn1, form->BitBtn2}) {
        EXPECT_EQ(button->iconSize(), QSize(16, 16));
        const QIcon icon = button->icon();
        const QImage normal = icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
        EXPECT_FALSE(normal.isNull());
        EXPECT_NE(normal, disabled);
        EXPECT_TRUE(disabled.allGray());
    }
}

TEST_F(MainWindowTest, FocusStartsInTheInputBoxAndTabFollowsTheDesignedOrder) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(order, (QStringList{"BeforeMemo", "AfterMemo", "ConvertButton", "ArtistQuotationEdit", "TitleEdit",
                                  "ArtistEdit", "BitBtn1", "LanguageEnglishRadio", "AllSetCheckBox", "BitBtn2",
                                  "TitleQuotationEdit", "BeforeMemo"}));
}

TEST_F(MainWindowTest, EnterStartsALineInTheBoxes) {
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->AfterMemo->setFocus();
    QTest::keyClicks(form->AfterMemo, QStringLiteral("a"));
    QTest::keyClick(form->AfterMemo, Qt::Key_Return);
    QTest::keyClicks(form->AfterMemo, QStringLiteral("b"));
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral("a\nb"));
    EXPECT_EQ(QApplication::focusWidget(), form->AfterMemo);
}

TEST_F(MainWindowTest, SaveDialogOffersTheCdTextFilterFirstAndNeverAsksBeforeReplacing) {
    QFileDialog* dialog = form->SaveDialog();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(),
              (QStringList{"B's Recorder CD-TEXT File (*.txt)", QStringLiteral(u"CD-TEXT パックファイル (*.cdt)"),
                           "All Files (*.*)"}));
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->parent(), form.get());
}
