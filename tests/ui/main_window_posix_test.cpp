#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

    Commit(form->BeforeMemo, QString(3000, QLatin1Char('x')));
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    chosenPath = path;
    {
        FileSizeLimit limit(1024);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    }
    EXPECT_EQ(errors, QStringList{QStringLiteral(u"ストリームへの書き込みエラー.")});
    EXPECT_EQ(FileBytes(path), QByteArray("[EN]\r\n00M=Old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"list.txt"});
}
