/*
 * Works the main window as a user would: text goes into the boxes, a button is clicked and the
 * result box is compared as a whole. A result starts with the language marker, then the disc's
 * title as 00M and its artist as 00A, then an M and an A line for each track. Options and input
 * must be in place before Convert(), which clicks the real button. The other tests cover pasting,
 * the byte limit of the boxes and the About and End commands. Each test gets a fresh window and a
 * cleared clipboard from the fixture.
 */
#include <QCheckBox>
#include <QDialog>
#include <QMimeData>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/byte_limits.h"
#include "main_window_fixture.h"
#include "tests/support/case_name.h"
#include "ui/LimitedEdit.h"

namespace {

// The worked example: disc "Best" by "Band", an empty second line, and
// full-width letters in the third.
const QString kExampleList = QStringLiteral(u"1. Intro / Band\n\n3. Ｏｕｔｒｏ / Guest");

}  // namespace

class ConvertTest : public MainWindowTest {
protected:
    // Commit inserts at the cursor and does not replace, so this relies on both fields still being
    // empty.
    void EnterDisc() {
        Commit(form->TitleEdit, QStringLiteral("Best"));
        Commit(form->ArtistEdit, QStringLiteral("Band"));
    }
    void Convert() { QTest::mouseClick(form->ConvertButton, Qt::LeftButton); }
    // Qt takes a click on the box and its caption only, not the free space beside them.
    static void ClickBox(QWidget* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
};

// Track numbers follow the position of the line: the blank second line is counted but writes
// nothing, so the next track is 03. The full-width letters become ASCII in the result and in the
// input box too.
TEST_F(ConvertTest, EnglishBlockFoldsTheInputAndShowsTheLines) {
    EnterDisc();
    Commit(form->BeforeMemo, kExampleList);
    Convert();
    EXPECT_EQ(form->AfterMemo->toPlainText(),
              QStringLiteral("[EN]\n00M=Best\n00A=Band\n01M=Intro\n01A=Band\n03M=Outro\n03A=Guest\n"));
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Intro / Band\n\n3. Outro / Guest"));

    // The folded list converts to the same lines again.
    const QString first = form->AfterMemo->toPlainText();
    // This run reads the list as rewritten by the first one, so it shows that folding text already
    // folded changes nothing.
    Convert();
    EXPECT_EQ(form->AfterMemo->toPlainText(), first);
}

TEST_F(ConvertTest, JapaneseBlockKeepsTheInputAndDropsTheIdeographicSpaceAfterTheSlash) {
    EnterDisc();
    ClickBox(form->LanguageJapaneseRadio);
    // If the click missed the radio button, the rest would be testing the English block.
    ASSERT_EQ(form->LanguageIndex(), 1);
    const QString list = QStringLiteral(u"1. Intro / Band\n\n3. 終曲 /　ゲスト");
    Commit(form->BeforeMemo, list);
    Convert();
    EXPECT_EQ(form->AfterMemo->toPlainText(),
              QStringLiteral(u"[JP]\n00M=Best\n00A=Band\n01M=Intro\n01A=Band\n03M=終曲\n03A=ゲスト\n"));
    // The wide space is left out of the result only; the list in the input box still has it.
    EXPECT_EQ(form->BeforeMemo->toPlainText(), list);
}

// Nothing is required of the user: with no disc and no list the marker and both disc lines still
// appear, the latter with empty values.
TEST_F(ConvertTest, EmptyInputGivesTheThreeHeaderLines) {
    Convert();
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral("[EN]\n00M=\n00A=\n"));
}

TEST_F(ConvertTest, ConvertingReplacesTheEarlierResult) {
    QTest::keyClicks(form->AfterMemo, QStringLiteral("typed by hand"));
    // The default separators split this line: "." ends the number, and "/" parts title "A" from
    // artist "B".
    Commit(form->BeforeMemo, QStringLiteral("1. A / B"));
    Convert();
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral("[EN]\n00M=\n00A=\n01M=A\n01A=B\n"));
}

TEST_F(ConvertTest, OptionsComeFromTheControls) {
    // Separators typed over the defaults, and the disc artist for every track.
    form->TitleQuotationEdit->selectAll();
    // The selected default "." is overwritten by the first key, leaving "--" as the whole
    // separator.
    QTest::keyClicks(form->TitleQuotationEdit, QStringLiteral("--"));
    Commit(form->ArtistEdit, QStringLiteral("Band"));
    ClickBox(form->AllSetCheckBox);
    // The title is everything after "--". With the check box set the slash no longer splits, so
    // "Song / Guest" stays whole and the artist is "Band" from the disc field.
    Commit(form->BeforeMemo, QStringLiteral("1--Song / Guest"));
    Convert();
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral("[EN]\n00M=\n00A=Band\n01M=Song / Guest\n01A=Band\n"));
}

TEST_F(ConvertTest, ResultIsShownWholeBeyondTheBoxLimit) {
    // A full input box of short lines gives far more result than the box takes.
    QString list;
    // A line is added only while five bytes are free, so the list ends just short of the limit and
    // the input box can take all of it.
    while (Bytes(list) + 5 <= velkaro::kListByteLimit) {
        list += QStringLiteral("1.A\n");
    }
    QGuiApplication::clipboard()->setText(list);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    // The counts below hold only if the paste was not cut short.
    ASSERT_EQ(form->BeforeMemo->toPlainText(), list);
    Convert();
    const QString result = form->AfterMemo->toPlainText();
    // Each line ends in a line break, so the breaks give the number of tracks.
    const qsizetype tracks = list.count(QLatin1Char('\n'));
    EXPECT_GT(Bytes(result), velkaro::kListByteLimit);
    // Three header lines, then a title line and an artist line for each track.
    EXPECT_EQ(result.count(QLatin1Char('\n')), 3 + 2 * tracks);
    // Each input line says "1", yet the last artist line carries the number of the last line. The
    // artist is empty because the lines have no slash.
    EXPECT_TRUE(result.endsWith(QStringLiteral("%1A=\n").arg(tracks)));
}

TEST_F(ConvertTest, ResultBeyondTheLimitCanBeEditedButNotGrow) {
    QString list;
    for (int i = 0; i < 1000; ++i) {
        list += QStringLiteral("1.A\n");
    }
    QGuiApplication::clipboard()->setText(list);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    Convert();
    const QString result = form->AfterMemo->toPlainText();
    // The edits below mean something only when the result is already over the limit, where nothing
    // may be added beyond what is removed.
    ASSERT_GT(Bytes(result), velkaro::kListByteLimit);

    QTextCursor cursor = form->AfterMemo->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);  // "[EN]"
    form->AfterMemo->setTextCursor(cursor);
    // Replacing "[EN]" frees four bytes. "[JP]" takes all four and the kana, two bytes in code
    // page 932, no longer fits, so it is dropped.
    Commit(form->AfterMemo, QStringLiteral(u"[JP]あ"));
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral("[JP]") + result.mid(4));

    // The two keys delete "]" and "P", which frees two bytes. The first kana fills them and the
    // second is dropped, leaving "[J" and one kana before the old text.
    QTest::keyClick(form->AfterMemo, Qt::Key_Backspace);
    QTest::keyClick(form->AfterMemo, Qt::Key_Backspace);
    Commit(form->AfterMemo, QStringLiteral(u"あい"));
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral(u"[Jあ") + result.mid(4));
}

// The artist separator has no use while the disc artist serves all tracks. Only its enabled state
// follows the check box; the "/" must survive both clicks.
TEST_F(ConvertTest, AllSetGreysTheArtistSeparatorAndKeepsItsText) {
    ClickBox(form->AllSetCheckBox);
    EXPECT_TRUE(form->AllSetCheckBox->isChecked());
    EXPECT_FALSE(form->ArtistQuotationEdit->isEnabled());
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
    ClickBox(form->AllSetCheckBox);
    EXPECT_TRUE(form->ArtistQuotationEdit->isEnabled());
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("/"));
}

TEST_F(ConvertTest, PasteButtonReplacesTheInput) {
    // Commit leaves the cursor behind this text, so a button that merely inserted would give both
    // lists joined.
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    QGuiApplication::clipboard()->setText(QStringLiteral(u"1. 新しい / 一覧"));
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral(u"1. 新しい / 一覧"));
}

TEST_F(ConvertTest, PasteButtonWithNoTextOnTheClipboardLeavesTheBoxEmpty) {
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    // Having no text to offer does not keep the button from removing the old list.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QString());
}

// A clipboard that nobody owns offers data of no format at all.
struct OwnerlessPasteCase {
    const char* name;
    // A plain function pointer, so the lambdas below capture nothing and get the window as an
    // argument; it does not exist yet when the cases are built.
    void (*paste)(velkaro::TMainForm& form);
    // What the input box then holds: the paste button clears it first.
    const char16_t* input;
    // No way of pasting here may change the result box, not even Ctrl+V inside it.
    const char16_t* result;
};

class OwnerlessClipboardTest : public MainWindowTest, public ::testing::WithParamInterface<OwnerlessPasteCase> {};

TEST_P(OwnerlessClipboardTest, PastesNothing) {
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    Commit(form->AfterMemo, QStringLiteral("old result"));
    // The clipboard takes ownership of the object, so the test does not delete it.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    // The case under test is data with no format at all, which is not the same as an empty text,
    // so the premise is checked first.
    ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->formats().isEmpty());
    GetParam().paste(*form);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QString::fromUtf16(GetParam().input));
    EXPECT_EQ(form->AfterMemo->toPlainText(), QString::fromUtf16(GetParam().result));
}

// Ctrl+V inserts at the cursor and finds nothing to insert, so both boxes keep their text in those
// two cases.
INSTANTIATE_TEST_SUITE_P(Paste, OwnerlessClipboardTest,
                         ::testing::Values(OwnerlessPasteCase{"PasteButton",
                                                              [](velkaro::TMainForm& form) {
                                                                  QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
                                                              },
                                                              u"", u"old result"},
                                           OwnerlessPasteCase{"CtrlVInTheInput",
                                                              [](velkaro::TMainForm& form) {
                                                                  form.BeforeMemo->setFocus();
                                                                  QTest::keyClick(form.BeforeMemo, Qt::Key_V,
                                                                                  Qt::ControlModifier);
                                                              },
                                                              u"old list", u"old result"},
                                           OwnerlessPasteCase{"CtrlVInTheResult",
                                                              [](velkaro::TMainForm& form) {
                                                                  form.AfterMemo->setFocus();
                                                                  QTest::keyClick(form.AfterMemo, Qt::Key_V,
                                                                                  Qt::ControlModifier);
                                                              },
                                                              u"old list", u"old result"}),
                         velkaro::test::CaseName());

TEST_F(ConvertTest, AboutCommandShowsTheAboutBoxModally) {
    QDialog about(form.get());
    form->SetAboutForm(&about);
    bool wasModal = false;
    // The command blocks until the dialog closes, so the check is queued beforehand and runs in
    // the dialog's own event loop. Its reject() ends that loop; without it trigger() would not
    // return.
    QTimer::singleShot(0, &about, [&] {
        wasModal = about.isVisible() && about.isModal();
        about.reject();
    });
    form->mAbout->trigger();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(about.isVisible());
}

TEST_F(ConvertTest, EndClosesTheWindowWithoutAsking) {
    form->show();
    // Makes sure a converted result that has not been saved is present when the window is closed.
    Commit(form->BeforeMemo, QStringLiteral("1. A"));
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    form->mEnd->trigger();
    EXPECT_FALSE(form->isVisible());
    // All three recorders staying untouched shows that closing raised no notice, no error and no
    // save dialog.
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(dialogRuns, 0);
}
