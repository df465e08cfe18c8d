/*
 * Checks the way from a converted result to a saved file: convert, start the save by button or
 * menu, answer the dialog, then compare the file's bytes with the box. Most tests use the
 * fixture's form, where chosenPath stands in for the dialog's answer and dialogRuns counts how
 * often it was asked. Two tests open a window with the real dialog and answer it from a timer.
 * Every save needs a result in the box first, since an empty one is refused before the dialog
 * opens.
 */
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"

class SaveTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    // A result with blanks and ideographic spaces for the tidy to remove.
    void ShowUntidyResult() {
        Commit(form->TitleEdit, QStringLiteral(" Best "));
        Commit(form->BeforeMemo, QStringLiteral(u"1. 終曲　 / Band \n2. Song 　"));
        QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
        // Pins down the blanks still left at the line ends, after Best and after Song, so that
        // their absence later is the work of the save.
        ASSERT_EQ(form->AfterMemo->toPlainText(),
                  QStringLiteral(u"[EN]\n00M= Best \n00A=\n01M=終曲\n01A=Band\n02M=Song \n02A=\n"));
        // And a line edited by hand.
        QTextCursor end = form->AfterMemo->textCursor();
        // The caret goes to the end, so that the new line follows the converted ones.
        end.movePosition(QTextCursor::End);
        form->AfterMemo->setTextCursor(end);
        Commit(form->AfterMemo, QStringLiteral(u"03M=Song　　\n"));
    }

    // The blank before Best stays, the one after it goes. Of the two ideographic spaces in the
    // last line one is removed, and the other remains as the bytes 81 40. Breaks are written as CR
    // LF.
    static std::string TidySavedBytes() {
        return QByteArray(
                   "[EN]\r\n00M= Best\r\n00A=\r\n01M=\x8F\x49\x8B\xC8\r\n01A=Band\r\n02M=Song\r\n02A=\r\n"
                   "03M=Song\x81\x40\r\n")
            .toStdString();
    }

    // Deleted with its content when the test ends.
    QTemporaryDir dir;
};

TEST_F(SaveTest, EmptyResultIsRefusedWithANotice) {
    // A path is ready, so a save that went ahead by mistake would leave a file behind.
    chosenPath = dir.filePath(QStringLiteral("never.txt"));
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(notices, QStringList{QStringLiteral(u"保存するリストがありません.")});
    EXPECT_EQ(dialogRuns, 0);
    EXPECT_FALSE(QFile::exists(*chosenPath));
}

TEST_F(SaveTest, CancelledDialogLeavesTheBoxAlone) {
    ShowUntidyResult();
    const QString before = form->AfterMemo->toPlainText();
    // No path means that the dialog was cancelled. The tidy may change the box only after a
    // confirmed save, so the text must be the same as before.
    chosenPath.reset();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_EQ(form->AfterMemo->toPlainText(), before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(notices.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// True saves through the button, false through the menu entry; both must behave alike.
class SaveTriggerTest : public SaveTest, public ::testing::WithParamInterface<bool> {
protected:
    void Save() {
        if (GetParam()) {
            QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        } else {
            form->mFileSave->trigger();
        }
    }
};

TEST_P(SaveTriggerTest, TidiesTheLinesShowsThemAndWritesTheBox) {
    ShowUntidyResult();
    chosenPath = dir.filePath(QStringLiteral(u"結果.txt"));
    Save();
    EXPECT_EQ(dialogRuns, 1);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(FileBytes(*chosenPath).toStdString(), TidySavedBytes());
    // The box must show the very lines that went to disk, not the untidy ones.
    EXPECT_EQ(Sjis(form->AfterMemo->toPlainText()), TidySavedBytes());
}

TEST_P(SaveTriggerTest, ReplacesAnExistingFileWithoutAsking) {
    chosenPath = dir.filePath(QStringLiteral("old.txt"));
    QFile old(*chosenPath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is much longer than the new text, so a tail left over from it would show in the
    // comparison.
    old.write(QByteArray(5000, 'z'));
    old.close();
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    Save();
    EXPECT_EQ(FileBytes(*chosenPath), QByteArray("[EN]\r\n00M=\r\n00A=\r\n"));
}

INSTANTIATE_TEST_SUITE_P(ButtonAndMenu, SaveTriggerTest, ::testing::Bool(),
                         [](const auto& row) { return row.param ? "Button" : "MenuItem"; });

TEST_F(SaveTest, FileThatCannotBeCreatedIsReportedWithItsPathAndAFullStop) {
    ShowUntidyResult();
    // The folder "missing" is not there, so the file cannot be created.
    chosenPath = dir.filePath(QStringLiteral("missing/list.txt"));
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(errors,
              QStringList{QStringLiteral(u"ファイル %1 を作成できません.").arg(QDir::toNativeSeparators(*chosenPath))});
    // The tidied lines stay in the box, and the window carries on.
    EXPECT_EQ(Sjis(form->AfterMemo->toPlainText()), TidySavedBytes());
    // The next save tidies once more: the second ideographic space goes too.
    chosenPath = dir.filePath(QStringLiteral("list.txt"));
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    std::string again = TidySavedBytes();
    // Only the hand-edited line has the two-byte space after Song, so the search cannot hit the
    // 02M line. Six bytes are four letters and that space.
    again.replace(again.find("Song\x81\x40"), 6, "Song");
    EXPECT_EQ(FileBytes(*chosenPath).toStdString(), again);
}

TEST_F(SaveTest, DirectoryAsTheTargetIsReportedAndKept) {
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    chosenPath = dir.path();
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().endsWith(QStringLiteral(u"を作成できません.")));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
}

TEST_F(SaveTest, DialogRemembersTheConfirmedPathAndFilterButNotACancel) {
    // A window with its real save dialog, answered from inside the dialog's
    // own event loop.
    velkaro::TMainForm window;
    window.SetShowError([this](const QString& text) { errors << text; });
    // Without a result the save would end in a notice and the dialog would never open.
    QTest::mouseClick(window.ConvertButton, Qt::LeftButton);
    QFileDialog* dialog = window.SaveDialog();
    const QString first = dir.filePath(QStringLiteral("first.txt"));
    const QString allFiles = QStringLiteral("All Files (*.*)");

    QStringList seenFiles;
    QStringList seenFilters;
    auto saveAnswering = [&](bool accept) {
        // The timer is set before the click, because the click does not return until the dialog is
        // closed. It fires inside the dialog's loop, notes what the dialog opened with, and then
        // answers.
        QTimer::singleShot(0, dialog, [&, accept] {
            seenFiles << QFileInfo(dialog->selectedFiles().value(0)).fileName();
            seenFilters << dialog->selectedNameFilter();
            if (accept) {
                dialog->selectNameFilter(allFiles);
                dialog->selectFile(first);
                // QFileDialog makes accept() protected; it can be called through the base class.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                // The cancelled round changes filter and name too, so the next round would show
                // them if a cancel were remembered.
                dialog->selectNameFilter(QStringLiteral("B's Recorder CD-TEXT File (*.txt)"));
                dialog->selectFile(dir.filePath(QStringLiteral("cancelled.txt")));
                dialog->reject();
            }
        });
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    };
    saveAnswering(true);
    saveAnswering(false);
    saveAnswering(false);

    // At first the dialog opens in the working directory with no name.
    EXPECT_EQ(seenFiles, (QStringList{QFileInfo(QDir::currentPath()).fileName(), "first.txt", "first.txt"}));
    EXPECT_EQ(seenFilters, (QStringList{"B's Recorder CD-TEXT File (*.txt)", allFiles, allFiles}));
    EXPECT_EQ(FileBytes(first), QByteArray("[EN]\r\n00M=\r\n00A=\r\n"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cancelled.txt"))));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SaveTest, ThePackFileEntryPicksTheFormatAndTheDefaultSuffix) {
    velkaro::TMainForm window;
    window.SetShowError([this](const QString& text) { errors << text; });
    QTest::mouseClick(window.ConvertButton, Qt::LeftButton);
    QFileDialog* dialog = window.SaveDialog();
    // These are the object names Qt gives the parts of its own dialog. A native dialog has no such
    // children, hence the null checks.
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(types, nullptr);
    ASSERT_NE(name, nullptr);

    // The user steps down the entries with the keyboard and types a bare name.
    QStringList suffixes;
    auto saveAs = [&](int downs, const QString& typed) {
        QTimer::singleShot(0, dialog, [&, downs, typed] {
            // Noted before and after the steps, so each round adds two entries to the list.
            suffixes << dialog->defaultSuffix();
            dialog->setDirectory(dir.path());
            for (int i = 0; i < downs; ++i) QTest::keyClick(types, Qt::Key_Down);
            suffixes << dialog->defaultSuffix();
            name->clear();
            QTest::keyClicks(name, typed);
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    };
    // The rounds build on each other: txt steps down to cdt, the next opens at cdt and steps down
    // to All Files, which gives txt again, and the last stays there.
    saveAs(1, QStringLiteral("disc"));
    saveAs(1, QStringLiteral("list"));
    saveAs(0, QStringLiteral("again.CDT"));

    EXPECT_EQ(suffixes, (QStringList{"txt", "cdt", "cdt", "txt", "txt", "txt"}));
    const QByteArray pack = FileBytes(dir.filePath(QStringLiteral("disc.cdt")));
    EXPECT_EQ(pack.size() % 18, 0);
    // A size of zero would pass the check above too, and front() needs at least one byte.
    ASSERT_FALSE(pack.isEmpty());
    EXPECT_EQ(static_cast<unsigned char>(pack.front()), 0x80);
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("list.txt"))), QByteArray("[EN]\r\n00M=\r\n00A=\r\n"));
    // A .cdt name under All Files is the pack file too.
    EXPECT_EQ(FileBytes(dir.filePath(QStringLiteral("again.CDT"))), pack);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SaveTest, ErrorInAnyCommandShowsOneReportAndTheWindowCarriesOn) {
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    chosenPath = dir.filePath(QStringLiteral("missing/a.txt"));
    // The same failing command runs twice. Two errors in all mean one report for each run, and
    // that the first failure does not block the second.
    form->mFileSave->trigger();
    form->mFileSave->trigger();
    EXPECT_EQ(errors.size(), 2);
    EXPECT_TRUE(form->ConvertButton->isEnabled());
}
