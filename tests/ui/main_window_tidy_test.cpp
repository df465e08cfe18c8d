#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/byte_limits.h"
#include "main_window_fixture.h"

namespace {

// An encyclopedia's track listing as a browser copies it.
const QString kTablePaste = QStringLiteral(
    "Track listing\n"
    "No.\tTitle\tArtist\tProducer(s)\tLength\n"
    "1.\t\"Summer Rain\"\tThe Lakes\tNova\t3:30\n"
    "2.\t\"Night Drive (Live)\"\tNova\t\t4:00\n"
    "Total length:\t7:30\n");
const QString kTableList = QStringLiteral("1. Summer Rain / The Lakes\n2. Night Drive (Live) / Nova");

}  // namespace

// The window shown and active, so that its menu keys reach it.
class TidyTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void PasteButton(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
        ASSERT_EQ(form->BeforeMemo->toPlainText(), text);
    }
    void CtrlT() { QTest::keyClick(form->BeforeMemo, Qt::Key_T, Qt::ControlModifier); }
    void CtrlZ() { QTest::keyClick(form->BeforeMemo, Qt::Key_Z, Qt::ControlModifier); }
};

TEST_F(TidyTest, TheEditMenuStandsBetweenFileAndHelpWithCtrlT) {
    EXPECT_EQ(form->MainMenu1->actions(),
              (QList<QAction*>{form->mFile->menuAction(), form->mEdit->menuAction(), form->mHelp->menuAction()}));
    EXPECT_EQ(form->mEdit->title(), QStringLiteral("編集(&E)"));
    EXPECT_EQ(form->mEdit->objectName(), QStringLiteral("mEdit"));
    EXPECT_TRUE(form->mEdit->actions().contains(form->mTidy));
    EXPECT_EQ(form->mTidy->text(), QStringLiteral("リストを整える(&T)"));
    EXPECT_EQ(form->mTidy->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(form->mEdit->font(), form->mFile->font());
}

TEST_F(TidyTest, CtrlTTidiesThePasteAndCtrlZBringsItBack) {
    PasteButton(kTablePaste);
    CtrlT();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), kTableList);
    // The caret at the start, where the user begins to check the list.
    EXPECT_EQ(form->BeforeMemo->textCursor().position(), 0);
    CtrlZ();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), kTablePaste);
    // Redo takes the tidy again, which the box's limit lets through.
    QTest::keyClick(form->BeforeMemo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), kTableList);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(TidyTest, TheMenuItemTidiesWhereverTheFocusIs) {
    PasteButton(kTablePaste);
    form->TitleEdit->setFocus();
    form->mTidy->trigger();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), kTableList);
    QTest::keyClick(form->TitleEdit, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), kTableList);
    EXPECT_TRUE(form->TitleEdit->text().isEmpty());
}

TEST_F(TidyTest, SeparatorsHeldByTitlesAreReplacedVisiblyAndConvertGivesEveryTrack) {
    PasteButton(QStringLiteral(u"1. 24/7 / Nova\n2. 1/2の月 / 山田花子\n"));
    CtrlT();
    EXPECT_NE(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
    EXPECT_FALSE(form->ArtistQuotationEdit->text().isEmpty());
    QTest::mouseClick(form->LanguageJapaneseRadio, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    EXPECT_EQ(form->AfterMemo->toPlainText(),
              QStringLiteral(u"[JP]\n00M=\n00A=\n01M=24/7\n01A=Nova\n02M=1/2の月\n02A=山田花子\n"));
}

TEST_F(TidyTest, ATidiedListBeyondTheLimitIsShownWholeAndUndoneWhole) {
    // A table's rows gain their numbers and separators and grow past the limit.
    QString paste = QStringLiteral("Title\tArtist\n");
    for (int i = 0; i < 99; ++i) {
        const QString letters = QString(QChar(u'a' + i / 26)) + QChar(u'a' + i % 26);
        paste += QStringLiteral(
                     "A song about the morning light and the evening rain over the harbour, part %1"
                     "\tThe Harbour Lights %1\n")
                     .arg(letters);
    }
    ASSERT_LE(Bytes(paste), velkaro::kListByteLimit);
    PasteButton(paste);
    CtrlT();
    const QString tidied = form->BeforeMemo->toPlainText();
    EXPECT_GT(Bytes(tidied), velkaro::kListByteLimit);
    EXPECT_TRUE(
        tidied.endsWith(QStringLiteral("\n99. A song about the morning light and the evening rain over the harbour, "
                                       "part du / The Harbour Lights du")));
    CtrlZ();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), paste);
    QTest::keyClick(form->BeforeMemo, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), tidied);
}
