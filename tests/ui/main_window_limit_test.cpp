#include <QAbstractScrollArea>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include "main_window_fixture.h"
#include "core/byte_limits.h"
#include "tests/support/case_name.h"
#include "ui/LimitedEdit.h"

namespace {

struct LimitCase {
    const char* name;
    std::size_t limit;
};

// Lets a case name its control without a form at hand.
QWidget* Control(velkaro::TMainForm& form, const char* name) {
    return form.centralWidget()->findChild<QWidget*>(QString::fromLatin1(name));
}

QString TextOf(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    return static_cast<QPlainTextEdit*>(control)->toPlainText();
}

void Drop(QWidget* control, const QMimeData& data) {
    QWidget* target = control;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        target = area->viewport();
    }
    const QPointF at(target->width() / 2, 4);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // A dropped file is taken once the drop is over.
    QCoreApplication::sendPostedEvents();
}

QMimeData* TextData(const QString& text) {
    auto* data = new QMimeData;
    data->setText(text);
    return data;
}

}  // namespace

class ByteLimitTest : public MainWindowTest, public ::testing::WithParamInterface<LimitCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        control = Control(*form, GetParam().name);
        ASSERT_NE(control, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->clear();
        }
        // One byte short of the limit.
        filled = QString(static_cast<qsizetype>(GetParam().limit - 1), QLatin1Char('a'));
        Commit(control, filled);
        ASSERT_EQ(TextOf(control), filled);
    }

    QWidget* control = nullptr;
    QString filled;
};

TEST_P(ByteLimitTest, TypingStopsAtTheLimit) {
    QTest::keyClicks(control, QStringLiteral("bc"));
    EXPECT_EQ(TextOf(control), filled + QStringLiteral("b"));
}

TEST_P(ByteLimitTest, DoubleByteCharacterAcrossTheLimitIsLeftOut) {
    Commit(control, QStringLiteral(u"あ"));
    EXPECT_EQ(TextOf(control), filled);
}

TEST_P(ByteLimitTest, PasteIsCutAtACharacterBoundary) {
    QGuiApplication::clipboard()->setText(QStringLiteral(u"bあc"));
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(TextOf(control), filled + QStringLiteral("b"));
}

TEST_P(ByteLimitTest, DroppedTextIsCutAtACharacterBoundary) {
    std::unique_ptr<QMimeData> data(TextData(QStringLiteral(u"bあc")));
    Drop(control, *data);
    const QString text = TextOf(control);
    EXPECT_EQ(Bytes(text), GetParam().limit);
    EXPECT_EQ(text.count(QLatin1Char('b')), 1);
    EXPECT_FALSE(text.contains(QStringLiteral(u"あ")));
}

TEST_P(ByteLimitTest, CharacterThatComesOutLongerIsLeftOutWholeAcrossTheLimit) {
    // ß is written as "ss": one byte is left, and half of it is no answer.
    Commit(control, QStringLiteral(u"\u00DF"));
    EXPECT_EQ(TextOf(control), filled);
}

TEST_P(ByteLimitTest, ReplacingASelectionFreesItsBytes) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->selectAll();
    } else {
        static_cast<QPlainTextEdit*>(control)->selectAll();
    }
    Commit(control, QStringLiteral(u"あ"));
    EXPECT_EQ(TextOf(control), QStringLiteral(u"あ"));
}

INSTANTIATE_TEST_SUITE_P(Controls, ByteLimitTest,
                         ::testing::Values(LimitCase{"BeforeMemo", velkaro::kListByteLimit},
                                           LimitCase{"AfterMemo", velkaro::kListByteLimit},
                                           LimitCase{"TitleEdit", velkaro::kDiscTextByteLimit},
                                           LimitCase{"ArtistEdit", velkaro::kDiscTextByteLimit},
                                           LimitCase{"TitleQuotationEdit", velkaro::kSeparatorByteLimit},
                                           LimitCase{"ArtistQuotationEdit", velkaro::kSeparatorByteLimit}),
                         velkaro::test::CaseName());

TEST_F(MainWindowTest, SeparatorTakesSharpSAsItsTwoBytes) {
    form->ArtistQuotationEdit->clear();
    Commit(form->ArtistQuotationEdit, QStringLiteral(u"\u00DF"));
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("ss"));
    Commit(form->ArtistQuotationEdit, QStringLiteral(u"\u00E9"));
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("ss"));

    form->TitleQuotationEdit->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral(u"-\u00DF"));
    QTest::keyClick(form->TitleQuotationEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->TitleQuotationEdit->text(), QStringLiteral("-"));
}

TEST_F(MainWindowTest, PasteAtTheInputLimitKeepsAnApproximationWhole) {
    const QString filled(velkaro::kListByteLimit - 2, QLatin1Char('a'));
    Commit(form->BeforeMemo, filled);
    QGuiApplication::clipboard()->setText(QStringLiteral(u"\u00E9\u00DF\u00E9"));
    QTest::keyClick(form->BeforeMemo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), filled + QStringLiteral("e"));
}

TEST_F(MainWindowTest, CombiningAccentTypedAfterItsLetterIsLeftOff) {
    for (QWidget* control : {static_cast<QWidget*>(form->TitleEdit), static_cast<QWidget*>(form->BeforeMemo)}) {
        Commit(control, QStringLiteral("Bjo"));
        Commit(control, QStringLiteral(u"\u0308"));
        Commit(control, QStringLiteral("rk"));
        EXPECT_EQ(TextOf(control), QStringLiteral("Bjork"));
    }
}

TEST_F(MainWindowTest, LineBreakAtTheLimitIsNotSplit) {
    const QString filled(10239, QLatin1Char('a'));
    Commit(form->BeforeMemo, filled);
    QTest::keyClick(form->BeforeMemo, Qt::Key_Return);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), filled);
    QGuiApplication::clipboard()->setText(QStringLiteral("\nb"));
    QTest::keyClick(form->BeforeMemo, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), filled);
}

TEST_F(MainWindowTest, LineBreaksCountTwoBytes) {
    QString lines;
    for (int i = 0; i < 2000; ++i) {
        lines += QStringLiteral("abcd\n");
    }
    // Lines of six bytes: 1706 of them fit, and a last one without its break.
    QGuiApplication::clipboard()->setText(lines + lines);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    const QString text = form->BeforeMemo->toPlainText();
    EXPECT_EQ(Bytes(text), velkaro::kListByteLimit);
    EXPECT_EQ(text.count(QLatin1Char('\n')), 1706);
    EXPECT_TRUE(text.endsWith(QStringLiteral("\nabcd")));
}

TEST_F(MainWindowTest, HugePasteKeepsItsHead) {
    QString huge = QStringLiteral(u"曲");
    huge += QString(4'000'000, QLatin1Char('x'));
    QGuiApplication::clipboard()->setText(huge);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form->BeforeMemo->toPlainText(),
              QStringLiteral(u"曲") + QString(velkaro::kListByteLimit - 2, QLatin1Char('x')));
}

TEST_F(MainWindowTest, OneLineEditTakesTheFirstLineOfAPaste) {
    QGuiApplication::clipboard()->setText(QStringLiteral("Best\nof"));
    QTest::keyClick(form->TitleEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->TitleEdit->text(), QStringLiteral("Best"));
}

TEST_F(MainWindowTest, UndoAndRedoStayWithinTheLimit) {
    Commit(form->BeforeMemo, QStringLiteral("short"));
    form->BeforeMemo->selectAll();
    QGuiApplication::clipboard()->setText(QString(20000, QLatin1Char('x')));
    QTest::keyClick(form->BeforeMemo, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(form->BeforeMemo->toPlainText(), QString(velkaro::kListByteLimit, QLatin1Char('x')));
    QTest::keyClick(form->BeforeMemo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("short"));
    form->BeforeMemo->redo();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QString(velkaro::kListByteLimit, QLatin1Char('x')));
}

struct MappingCase {
    const char* name;
    const char16_t* typed;
    const char16_t* shown;
};

class MappingTest : public MainWindowTest, public ::testing::WithParamInterface<MappingCase> {};

// What enters a box is what will be saved: characters code page 932 lacks are
// mapped or become '?' as they are typed or pasted.
TEST_P(MappingTest, TextIsBroughtIntoCodePage932AsItEnters) {
    const QString typed = QString::fromUtf16(GetParam().typed);
    const QString shown = QString::fromUtf16(GetParam().shown);
    Commit(form->TitleEdit, typed);
    EXPECT_EQ(form->TitleEdit->text(), shown);
    QGuiApplication::clipboard()->setText(typed);
    QTest::mouseClick(form->BitBtn2, Qt::LeftButton);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), shown);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, MappingTest,
    ::testing::Values(MappingCase{"WaveDash", u"a\u301Cb", u"a\uFF5Eb"}, MappingCase{"Emoji", u"x\U0001F600y", u"x?y"},
                      MappingCase{"Hangul", u"\uD55C", u"?"}, MappingCase{"CircledDigit", u"\u2460", u"\u2460"},
                      MappingCase{"HalfWidthKatakana", u"\uFF71\uFF72", u"\uFF71\uFF72"},
                      MappingCase{"Backslash", u"a\\b", u"a\\b"},
                      MappingCase{"AccentedLetters", u"Beyonc\u00E9 / Mot\u00F6rhead", u"Beyonce / Motorhead"},
                      MappingCase{"SharpSLengthens", u"Stra\u00DFe", u"Strasse"},
                      MappingCase{"Guillemets", u"\u00ABJazz\u00BB", u"<<Jazz>>"},
                      MappingCase{"DecomposedAccent", u"Bjo\u0308rk", u"Bjork"},
                      MappingCase{"ThinSpace", u"a\u2009b", u"a b"},
                      MappingCase{"GreekKept", u"\u03A3\u00E9", u"\u03A3e"}),
    velkaro::test::CaseName());

struct FileCase {
    const char* name;
    QByteArray bytes;
    const char16_t* shown;
};

class DropFileTest : public MainWindowTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(DropFileTest, DroppedFileReplacesTheInput) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes);
    file.close();
    Commit(form->BeforeMemo, QStringLiteral("old list"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    Drop(form->BeforeMemo, data);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QString::fromUtf16(GetParam().shown));
}

namespace {

QByteArray Utf16(const QString& text, bool bigEndian) {
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = static_cast<char>(c.unicode() >> 8);
        const char low = static_cast<char>(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

const QString kDropped = QStringLiteral(u"1. 曲名 / 歌手\n2. Ｓｏｎｇ〜");

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Encodings, DropFileTest,
    ::testing::Values(FileCase{"Utf8", kDropped.toUtf8(), u"1. 曲名 / 歌手\n2. Ｓｏｎｇ～"},
                      FileCase{"Utf8WithMark", "\xEF\xBB\xBF" + kDropped.toUtf8(), u"1. 曲名 / 歌手\n2. Ｓｏｎｇ～"},
                      FileCase{"Utf16LittleEndian", Utf16(kDropped, false), u"1. 曲名 / 歌手\n2. Ｓｏｎｇ～"},
                      FileCase{"Utf16BigEndian", Utf16(kDropped, true), u"1. 曲名 / 歌手\n2. Ｓｏｎｇ～"},
                      FileCase{"CodePage932", QByteArray("1. \x8B\xC8\x96\xBC\r\n2. \x83\x5C"), u"1. 曲名\n2. ソ"}),
    velkaro::test::CaseName());

TEST_F(MainWindowTest, DroppedCueSheetFillsTheDiscAndTheList) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("disc.CUE"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        QStringLiteral(u"PERFORMER \"歌手\"\nTITLE \"曲集\"\nTRACK 01 AUDIO\n  TITLE \"A/B\"\n  PERFORMER \"X\"\n")
            .toUtf8());
    file.close();
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    Drop(form->BeforeMemo, data);
    EXPECT_EQ(form->TitleEdit->text(), QStringLiteral(u"曲集"));
    EXPECT_EQ(form->ArtistEdit->text(), QStringLiteral(u"歌手"));
    // Written with a separator that the title does not hold, which Convert then takes.
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. A/B//X\n"));
    EXPECT_EQ(form->ArtistQuotationEdit->text(), QStringLiteral("//"));
    EXPECT_TRUE(notices.isEmpty());
    QTest::mouseClick(form->ConvertButton, Qt::LeftButton);
    EXPECT_EQ(form->AfterMemo->toPlainText(), QStringLiteral(u"[EN]\n00M=曲集\n00A=歌手\n01M=A/B\n01A=X\n"));
}

// Only the head of a file that can fill the box is read: a bad byte far
// beyond it no longer makes the whole file look like code page 932.
TEST_F(MainWindowTest, HugeDroppedFileIsReadOnlyAsFarAsTheBoxHolds) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray kanji = QStringLiteral(u"曲").toUtf8();
    for (int i = 0; i < 200000; ++i) file.write(kanji);
    file.write("\xFF");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    Drop(form->BeforeMemo, data);
    // Two bytes each in code page 932.
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QString(velkaro::kListByteLimit / 2, QChar(u'曲')));
}

TEST_F(MainWindowTest, DroppedFileThatIsNotTextIsRefusedAndTheInputStays) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));
    file.close();
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    Drop(form->BeforeMemo, data);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("old list"));
    EXPECT_EQ(errors, QStringList{QStringLiteral(u"ファイル ") + QDir::toNativeSeparators(path) +
                                  QStringLiteral(u" はテキストファイルではありません.")});
}

TEST_F(MainWindowTest, TooLongDroppedFileIsCutAtACharacterBoundary) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(10239, 'a') + "\x82\xA0" + "bbb");
    file.close();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    Drop(form->BeforeMemo, data);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QString(10239, QLatin1Char('a')));
}

namespace {

QMimeData* FileData(const QString& path) {
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Lines that begin with "Track" make no cue sheet: the list stays, and so do
// the disc title and artist.
TEST_F(MainWindowTest, DroppedTrackListStaysAList) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tracks.txt"));
    WriteBytes(path, "Track 1. Intro / Band\r\nTrack 2. Outro / Band\r\n");
    form->TitleEdit->setText(QStringLiteral("Best"));
    form->ArtistEdit->setText(QStringLiteral("Band"));
    std::unique_ptr<QMimeData> data(FileData(path));
    Drop(form->BeforeMemo, *data);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("Track 1. Intro / Band\nTrack 2. Outro / Band\n"));
    EXPECT_EQ(form->TitleEdit->text(), QStringLiteral("Best"));
    EXPECT_EQ(form->ArtistEdit->text(), QStringLiteral("Band"));
    EXPECT_TRUE(notices.isEmpty());
}

// The notice waits until the drop is over: the source is not kept waiting on it.
TEST_F(MainWindowTest, NoticeOfADroppedSheetOpensAfterTheDrop) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("disc.cue"));
    WriteBytes(path,
               "TITLE \"" + QByteArray(300, 'T') + "\"\nFILE \"a.wav\" WAVE\nTRACK 01 AUDIO\n  TITLE \"Intro\"\n");
    std::unique_ptr<QMimeData> data(FileData(path));
    QWidget* target = form->BeforeMemo->viewport();
    const QPointF at(target->width() / 2, 4);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_TRUE(notices.isEmpty());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("1. Intro\n"));
    EXPECT_EQ(notices.size(), 1);
}

struct RefusedFileCase {
    const char* name;
    const char* file;
    // Makes the file at the path given.
    void (*make)(const QString& path);
    const char16_t* report;  // after "ファイル <path>"
};

class DroppedFileRefused : public MainWindowTest, public ::testing::WithParamInterface<RefusedFileCase> {};

// Refused with the error report; the box keeps its text and never gets the file's name.
TEST_P(DroppedFileRefused, KeepsTheInput) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(GetParam().file));
    GetParam().make(path);
    Commit(form->BeforeMemo, QStringLiteral("old list"));
    std::unique_ptr<QMimeData> data(FileData(path));
    Drop(form->BeforeMemo, *data);
    EXPECT_EQ(form->BeforeMemo->toPlainText(), QStringLiteral("old list"));
    EXPECT_EQ(errors, QStringList{QStringLiteral(u"ファイル ") + QDir::toNativeSeparators(path) +
                                  QString::fromUtf16(GetParam().report)});
    EXPECT_TRUE(notices.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, DroppedFileRefused,
    ::testing::Values(
        RefusedFileCase{"FolderNamedCue", "folder.cue", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); },
                        u" はテキストファイルではありません."},
        // Sparse: fifty megabytes cost nothing on disk.
        RefusedFileCase{"FiftyMegabyteSheet", "huge.cue",
                        [](const QString& path) {
                            QFile file(path);
                            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                            file.write("FILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\n");
                            ASSERT_TRUE(file.resize(50 * 1024 * 1024));
                        },
                        u" は 1 MiB より大きく, キューシートとして読めません."},
        RefusedFileCase{"Latin1DiscTitle", "disc.cue",
                        [](const QString& path) {
                            WriteBytes(path, "TITLE \"Caf\xE9 Noir\"\r\nFILE \"a.wav\" WAVE\r\nTRACK 01 AUDIO\r\n");
                        },
                        u" の 1 行目 11 文字目は シフト JIS (コードページ 932) の文字として正しくありません."},
        RefusedFileCase{"TrackBeyondNinetyNine", "disc.cue",
                        [](const QString& path) { WriteBytes(path, "FILE \"a.wav\" WAVE\nTRACK 100 AUDIO\n"); },
                        u" の 2 行目の TRACK 100 は 1 から 99 までのトラック番号ではありません."}),
    velkaro::test::CaseName());
