#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

#include "core/byte_limits.h"
#include "forms/notice_text.h"
#include "forms/main_form_handlers.h"
#include "main_window_fixture.h"

namespace {

// The window shown and active, so that its keys reach it.
class EditTest : public MainWindowTest {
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
    }
};

TEST_F(EditTest, TheEditMenuHoldsUndoTidyAndSwap) {
    EXPECT_EQ(form->mUndo->text(), QStringLiteral("元に戻す(&U)"));
    EXPECT_EQ(form->mSwap->text(), QStringLiteral("タイトルとアーティストを入れ替える(&S)"));
    EXPECT_EQ(form->mUndo->objectName(), QStringLiteral("mUndo"));
    EXPECT_EQ(form->mSwap->objectName(), QStringLiteral("mSwap"));
    // Ctrl+Z stays each box's own: the menu item takes no key from them.
    EXPECT_TRUE(form->mUndo->shortcut().isEmpty());
}

TEST_F(EditTest, SwapAndTheMenusUndoWhereverTheFocusIs) {
    PasteButton(QStringLiteral("1. The Lakes / Summer Rain\n2. Nova / Night Drive\n"));
    form->TitleEdit->setFocus();
    Commit(form->TitleEdit, QStringLiteral("Best"));
    form->mSwap->trigger();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Summer Rain / The Lakes\n2. Night Drive / Nova\n"));
    form->mUndo->trigger();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. The Lakes / Summer Rain\n2. Nova / Night Drive\n"));
    // The focus stayed in the title box, whose text the list's undo left alone.
    EXPECT_EQ(QApplication::focusWidget(), form->TitleEdit);
    EXPECT_EQ(form->TitleEdit->text(), QStringLiteral("Best"));
    // Once more: the paste goes too, and the box is as it was at the start.
    form->mUndo->trigger();
    EXPECT_TRUE(form->BeforeMemo->toPlainText().isEmpty());
}

TEST_F(EditTest, CtrlZInTheListIsTheMenusUndoAndPutsTheTidysSeparatorBack) {
    PasteButton(QStringLiteral(u"1. 24/7 / Nova\n2. 1/2の月 / 山田花子\n"));
    QTest::keyClick(form->BeforeMemo, Qt::Key_T, Qt::ControlModifier);
    ASSERT_NE(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
    QTest::keyClick(form->BeforeMemo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral(u"1. 24/7 / Nova\n2. 1/2の月 / 山田花子\n"));
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
}

TEST_F(EditTest, CtrlZInAnotherBoxIsThatBoxsOwnUndo) {
    PasteButton(QStringLiteral("1. Song / Band\n"));
    form->TitleEdit->setFocus();
    QTest::keyClicks(form->TitleEdit, QStringLiteral("Best"));
    QTest::keyClick(form->TitleEdit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->TitleEdit->text().isEmpty());
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Song / Band\n"));
}

TEST_F(EditTest, ANewPasteGivesBackTheUsersSeparator) {
    PasteButton(QStringLiteral(u"1. 24/7 / Nova\n"));
    form->mTidy->trigger();
    ASSERT_NE(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
    PasteButton(QStringLiteral("1. Song / Band\n"));
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral("[EN]\n00M=\n00A=\n01M=Song\n01A=Band\n"));
}

// A page copied whole: an introduction longer than the box, then its table.
struct LongPage {
    QString page;
    QString tracks;  // the table tidied
};

LongPage MakeLongPage() {
    LongPage long_;
    for (int i = 0; i < 190; ++i) {
        long_.page += QStringLiteral("This album was recorded in the winter of 1998 at a small studio by the sea.\n");
    }
    long_.page += QStringLiteral("No.\tTitle\tArtist\tLength\n");
    for (int i = 1; i <= 30; ++i) {
        long_.page += QStringLiteral("%1.\t\"Song %1\"\tBand\t3:%2\n").arg(i).arg(i, 2, 10, QChar(u'0'));
        long_.tracks += QStringLiteral("%1%2. Song %2 / Band").arg(i == 1 ? QString() : QStringLiteral("\n")).arg(i);
    }
    return long_;
}

enum class PasteBy { Button, CtrlV };

class CutPasteTest : public EditTest, public ::testing::WithParamInterface<PasteBy> {};

TEST_P(CutPasteTest, IsToldAndTidiedWhole) {
    const LongPage long_ = MakeLongPage();
    QGuiApplication::clipboard()->setText(long_.page);
    if (GetParam() == PasteBy::Button) {
        QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    } else {
        form->BeforeMemo->setFocus();
        QTest::keyClick(form->BeforeMemo, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_LE(Bytes(form->BeforeMemo->toPlainText()), velkaro::kListByteLimit);
    EXPECT_TRUE(long_.page.startsWith(form->BeforeMemo->toPlainText()));
    const std::size_t shown = Bytes(form->BeforeMemo->toPlainText());
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], velkaro::ToQString(velkaro::FillIn(
                              velkaro::kCutPasteNoticeText,
                              {velkaro::Decimal(Bytes(long_.page)), velkaro::Decimal(velkaro::kListByteLimit),
                               velkaro::Decimal(Bytes(long_.page) - shown), u"89"})));
    QTest::keyClick(form->BeforeMemo, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), long_.tracks);
}

INSTANTIATE_TEST_SUITE_P(Ways, CutPasteTest, ::testing::Values(PasteBy::Button, PasteBy::CtrlV),
                         [](const auto& row) { return row.param == PasteBy::Button ? "Button" : "CtrlV"; });

TEST_F(EditTest, CtrlVInTheMiddleOfTheListPastesAtTheCaretAndTellsACut) {
    PasteButton(QString(5000, QChar(u'a')));
    QTextCursor cursor = form->BeforeMemo->textCursor();
    cursor.setPosition(10);
    form->BeforeMemo->setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(QString(5300, QChar(u'b')));
    QTest::keyClick(form->BeforeMemo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(),
              QString(10, QChar(u'a')) + QString(5240, QChar(u'b')) + QString(4990, QChar(u'a')));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notices, QStringList{QStringLiteral(
                           u"入力欄に入るのは 10240 バイトまでのため, 貼り付けたうちの 60 バイトは入っていません.")});
}

TEST_F(EditTest, ConvertTellsWhatDoesNotFitADisc) {
    QString list;
    for (int i = 0; i < 120; ++i) list += QStringLiteral("1. Song / Band\n");
    PasteButton(list);
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0], QStringLiteral(u"この変換結果は CD に収まりません.\n"
                                         u"・トラックが 120 曲あり, CD に入る 99 曲を 21 曲超えています."));
    // The result is there whole all the same.
    EXPECT_TRUE(form->AfterMemo->toPlainText().endsWith(QStringLiteral("120M=Song\n120A=Band\n")));
}

TEST_F(EditTest, EscapeEndsNothingFromAnyControl) {
    PasteButton(QStringLiteral("1. Song / Band\n"));
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->BeforeMemo, form->AfterMemo, form->ConvertButton, form->ArtistQuotationEdit, form->TitleEdit,
             form->ArtistEdit, form->BitBtn1, form->LanguageEnglishRadio, form->AllSetCheckBox, form->BitBtn2,
             form->TitleQuotationEdit}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible()) << control->objectName().toStdString();
    }
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Song / Band\n"));
}

TEST_F(EditTest, APasteCutInTheDiscTitleSaysSoOnceThePasteIsOver) {
    QGuiApplication::clipboard()->setText(QString(300, QChar(u'T')));
    form->TitleEdit->setFocus();
    QTest::keyClick(form->TitleEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->TitleEdit->text(), QString(256, QChar(u'T')));
    EXPECT_TRUE(notices.isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(notices,
              QStringList{QStringLiteral(
                  u"CDのタイトルに入るのは 256 バイトまでのため, 貼り付けたうちの 44 バイトは入っていません.")});
    // Typing at the limit says nothing.
    notices.clear();
    QTest::keyClick(form->TitleEdit, Qt::Key_X);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(notices.isEmpty());
}

}  // namespace
