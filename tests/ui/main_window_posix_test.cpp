/*
 * Checks two cases that rest on POSIX file behaviour: a save whose write fails at a size limit,
 * and a dropped named pipe. Both read the outcome from the fixture's errors.
 */
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include "main_window_fixture.h"
#include "tests/support/file_size_limit.h"

using velkaro::test::FileSizeLimit;

TEST_F(MainWindowTest, FailedWriteIsReportedAndTheExistingFileStaysWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("[EN]\r\n00M=Old\r\n");
    old.close();

    // 3000 characters outgrow the limit of 1024 set below, so the write must fail.
    Commit(form->BeforeMemo, QString(3000, QLatin1Char('x')));
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    chosenPath = path;
    {
        // The block ends the limit's lifetime before the checks.
        FileSizeLimit limit(1024);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    }
    EXPECT_EQ(errors, QStringList{QStringLiteral(u"ストリームへの書き込みエラー.")});
    // The old content must survive, and the next check allows no half-written file beside it.
    EXPECT_EQ(FileBytes(path), QByteArray("[EN]\r\n00M=Old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.txt"});
}

// A pipe would never end, nor a device; neither is read, and its name never
// goes into the box.
TEST_F(MainWindowTest, DroppedFifoIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe.cue"));
    // Nobody writes to this pipe, so an ordinary open for reading would block the test.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QWidget* target = form->BeforeMemo->viewport();
    const QPointF at(target->width() / 2, 4);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("old list"));
    // The path needs no conversion, as native separators are slashes here.
    EXPECT_EQ(errors,
              QStringList{QStringLiteral(u"ファイル ") + path + QStringLiteral(u" はテキストファイルではありません.")});
}
