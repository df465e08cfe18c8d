#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "main_window_fixture.h"

namespace {

// A Japanese disc as the window saves it: a title holding the usual artist
// separator, a gap at track 2.
const QByteArray kSavedFile =
    velkaro::EncodeControlText(
        u"[JP]\r\n00M=Best\r\n00A=Band\r\n01M=24/7\r\n01A=Nova\r\n03M=夜明け\r\n03A=山田花子\r\n")
        .c_str();

}  // namespace

// The window shown and active, so that its menu keys reach it.
class OpenTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        form->SetChooseOpenFile([this] {
            ++openRuns;
            return openPath;
        });
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
    std::optional<QString> openPath;
    int openRuns = 0;
};

TEST_F(OpenTest, CtrlOOpensASavedFileAndSavingItsConversionGivesTheSameBytes) {
    form->AllSetCheckBox->click();
    openPath = Write(QStringLiteral("disc.txt"), kSavedFile);
    form->TitleEdit->setFocus();
    QTest::keyClick(form->TitleEdit, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(openRuns, 1);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(form->LanguageJapaneseRadio->isChecked());
    EXPECT_FALSE(form->AllSetCheckBox->isChecked());
    EXPECT_TRUE(form->ArtistQuotationEdit->isEnabled());
    EXPECT_EQ(form->TitleEdit->text(), QStringLiteral("Best"));
    EXPECT_EQ(form->ArtistEdit->text(), QStringLiteral("Band"));
    const QString separator = form->ArtistQuotationEdit->text();
    EXPECT_NE(separator, QStringLiteral("/"));
    EXPECT_EQ(form->BeforeMemo->toPlainText(),
              QStringLiteral(u"1. 24/7 %1 Nova\n\n3. 夜明け %1 山田花子\n").arg(separator));

    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    chosenPath = dir.filePath(QStringLiteral("again.txt"));
    form->mFileSave->trigger();
    EXPECT_EQ(FileBytes(*chosenPath), kSavedFile);
}

TEST_F(OpenTest, AnyOtherTextTakesTheListsPlaceAsADropDoes) {
    form->BeforeMemo->setPlainText(QStringLiteral("old"));
    openPath = Write(QStringLiteral("list.txt"), "1. Intro / Band\r\n");
    form->mFileOpen->trigger();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Intro / Band\n"));
    // A cancelled dialog changes nothing.
    openPath.reset();
    form->mFileOpen->trigger();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Intro / Band\n"));
    EXPECT_TRUE(errors.isEmpty());
}

// Qt's own dialog: an open dialog with the entries for what the window takes.
TEST_F(OpenTest, TheDialogOffersTheSavedFilesCueSheetsAndAnyFile) {
    form->SetChooseOpenFile(nullptr);
    QStringList filters;
    bool opening = false;
    QTimer::singleShot(0, form.get(), [&] {
        auto* dialog = form->findChild<QFileDialog*>(QStringLiteral("OpenDialog1"));
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        opening = dialog->acceptMode() == QFileDialog::AcceptOpen;
        dialog->reject();
    });
    form->mFileOpen->trigger();
    EXPECT_TRUE(opening);
    EXPECT_EQ(filters, (QStringList{QStringLiteral("B's Recorder CD-TEXT File (*.txt)"),
                                    QStringLiteral(u"CD-TEXT パックファイル (*.cdt)"),
                                    QStringLiteral(u"キューシート (*.cue)"), QStringLiteral("All Files (*.*)")}));
}
