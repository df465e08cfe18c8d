#include <sys/resource.h>

#include <csignal>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "main_window_fixture.h"

namespace {

// Root writes to read-only files, so a full disk is played by a file-size
// limit; with SIGXFSZ ignored, a write past it fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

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
