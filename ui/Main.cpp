#include "ui/Main.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <exception>
#include <filesystem>

#include "core/cdtext.h"
#include "core/converter.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/LimitedEdit.h"
#include "ui/LimitedMemo.h"
#include "ui/MemoResultBox.h"
#include "ui/MessageBoxes.h"
#include "ui/SjisText.h"

namespace velkaro {

namespace {

constexpr int kClientWidth = 626;
constexpr int kClientHeight = 527;
constexpr std::size_t kMemoByteLimit = 10240;
constexpr std::size_t kTitleByteLimit = 256;
constexpr std::size_t kQuotationByteLimit = 2;

const QString kCaption = QStringLiteral("Velkaro");
const QString kFileMenuText = QStringLiteral("ファイル");
const QString kFileSaveText = QStringLiteral("B's形式で保存(&S)...");
const QString kEndText = QStringLiteral("終了(&E)");
const QString kHelpMenuText = QStringLiteral("ヘルプ(&H)");
const QString kAboutText = QStringLiteral("Velkaroについて(&A)");
const QString kConvertText = QStringLiteral("変換");
const QString kSaveButtonText = QStringLiteral("B's形式で保存");
const QString kPasteText = QStringLiteral("クリップボードから貼り付け");
const QString kLanguageText = QStringLiteral("言語の選択");
const QString kEnglishText = QStringLiteral("英語");
const QString kJapaneseText = QStringLiteral("日本語");
const QString kAllSetText = QStringLiteral("このアーティスト名で全ての曲をセットする");
const QString kLabel2Text = QStringLiteral("CDのタイトル         = ");
const QString kLabel3Text = QStringLiteral("CDのアーティスト名 =");
const QString kLabel6Text = QStringLiteral("番号とタイトルの区切り             =");
const QString kLabel1Text = QStringLiteral("タイトルとアーティスト名の区切り =");
const QString kLabel4Text = QStringLiteral("以下のテキストボックスに一覧を貼り付けてください");
const QString kLabel5Text = QStringLiteral("以下のテキストボックスに変換結果が表示されます");
const QString kTitleQuotationDefault = QStringLiteral(".");
const QString kArtistQuotationDefault = QStringLiteral("/");
const QStringList kSaveFilters = {QStringLiteral("B's Recorder CD-TEXT File (*.txt)"),
                                  QStringLiteral("All Files (*.*)")};
const QString kDefaultSuffix = QStringLiteral("txt");

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
}

QString PathText(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

QString SaveErrorText(const SaveError& error) {
    switch (error.Failure()) {
    case SaveFailure::CannotCreate:
        return FromSjis(kCannotCreateFileText).replace(QStringLiteral("%s"), PathText(error.Path()));
    case SaveFailure::CannotWrite:
        return FromSjis(kStreamWriteErrorText);
    }
    return QString::fromLocal8Bit(error.what());
}

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      chooseFile_([this] { return RunSaveDialog(); }),
      showNotice_(&ShowNotice),
      showError_(&ShowErrorReport) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    CreateMenu();
    CreateControls(client);
    // The window takes exactly the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BeforeMemo->setFocus();
}

void TMainForm::CreateMenu() {
    MainMenu1 = Named(menuBar(), "MainMenu1");
    mFile = Named(MainMenu1->addMenu(kFileMenuText), "mFile");
    mFileSave = Named(mFile->addAction(kFileSaveText), "mFileSave");
    mEnd = Named(mFile->addAction(kEndText), "mEnd");
    mHelp = Named(MainMenu1->addMenu(kHelpMenuText), "mHelp");
    mAbout = Named(mHelp->addAction(kAboutText), "mAbout");
    // Menus are windows of their own and do not inherit the window's font.
    mFile->setFont(WindowFont());
    mHelp->setFont(WindowFont());

    connect(mFileSave, &QAction::triggered, this, &TMainForm::mFileSaveClick);
    connect(mEnd, &QAction::triggered, this, &TMainForm::mEndClick);
    connect(mAbout, &QAction::triggered, this, &TMainForm::mAboutClick);

    // "ファイル" has no mnemonic, so the keyboard reaches the menus by F10,
    // which opens the first one; Alt alone already enters the menu bar.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { MainMenu1->setActiveAction(mFile->menuAction()); });
}

void TMainForm::CreateControls(QWidget* client) {
    BeforeMemo = Named(new TLimitedMemo(kMemoByteLimit, client), "BeforeMemo");
    AfterMemo = Named(new TLimitedMemo(kMemoByteLimit, client), "AfterMemo");
    ConvertButton = Named(new QPushButton(ButtonIcon(TButtonPicture::Convert), kConvertText, client), "ConvertButton");
    ArtistQuotationEdit = Named(new TLimitedEdit(kQuotationByteLimit, client), "ArtistQuotationEdit");
    TitleEdit = Named(new TLimitedEdit(kTitleByteLimit, client), "TitleEdit");
    ArtistEdit = Named(new TLimitedEdit(kTitleByteLimit, client), "ArtistEdit");
    BitBtn1 = Named(new QPushButton(ButtonIcon(TButtonPicture::Save), kSaveButtonText, client), "BitBtn1");
    LanguageRadioGroup = Named(new QGroupBox(kLanguageText, client), "LanguageRadioGroup");
    LanguageEnglishRadio = Named(new QRadioButton(kEnglishText, LanguageRadioGroup), "LanguageEnglishRadio");
    LanguageJapaneseRadio = Named(new QRadioButton(kJapaneseText, LanguageRadioGroup), "LanguageJapaneseRadio");
    AllSetCheckBox = Named(new QCheckBox(kAllSetText, client), "AllSetCheckBox");
    BitBtn2 = Named(new QPushButton(ButtonIcon(TButtonPicture::Paste), kPasteText, client), "BitBtn2");
    TitleQuotationEdit = Named(new TLimitedEdit(kQuotationByteLimit, client), "TitleQuotationEdit");
    Label2 = Named(new QLabel(kLabel2Text, client), "Label2");
    Label3 = Named(new QLabel(kLabel3Text, client), "Label3");
    Label6 = Named(new QLabel(kLabel6Text, client), "Label6");
    Label1 = Named(new QLabel(kLabel1Text, client), "Label1");
    Label4 = Named(new QLabel(kLabel4Text, client), "Label4");
    Label5 = Named(new QLabel(kLabel5Text, client), "Label5");

    // Positions and sizes in pixels of the client area, as designed.
    BeforeMemo->setGeometry(8, 160, 297, 321);
    AfterMemo->setGeometry(320, 160, 297, 321);
    ConvertButton->setGeometry(272, 488, 81, 33);
    ArtistQuotationEdit->setGeometry(192, 112, 113, 20);
    TitleEdit->setGeometry(128, 8, 489, 20);
    ArtistEdit->setGeometry(128, 32, 489, 20);
    BitBtn1->setGeometry(496, 488, 115, 33);
    LanguageRadioGroup->setGeometry(320, 82, 297, 47);
    LanguageEnglishRadio->setGeometry(8, 20, 136, 20);
    LanguageJapaneseRadio->setGeometry(152, 20, 136, 20);
    AllSetCheckBox->setGeometry(136, 56, 473, 17);
    BitBtn2->setGeometry(64, 488, 169, 33);
    TitleQuotationEdit->setGeometry(192, 88, 113, 20);
    Label2->setGeometry(8, 12, 113, 12);
    Label3->setGeometry(8, 36, 111, 12);
    Label6->setGeometry(8, 92, 175, 12);
    Label1->setGeometry(8, 116, 176, 12);
    Label4->setGeometry(16, 144, 281, 12);
    Label5->setGeometry(328, 144, 281, 12);

    ArtistQuotationEdit->setFont(BoldFont(WindowFont()));
    TitleQuotationEdit->setFont(BoldFont(WindowFont()));
    Label4->setFont(BoldFont(WindowFont()));
    Label5->setFont(BoldFont(WindowFont()));

    BeforeMemo->SetAcceptsFiles(true);
    ArtistQuotationEdit->setText(kArtistQuotationDefault);
    TitleQuotationEdit->setText(kTitleQuotationDefault);
    for (QPushButton* button : {ConvertButton, BitBtn1, BitBtn2}) {
        button->setIconSize(QSize(16, 16));
        // Enter presses the focused button, as Space does; the text boxes
        // keep Enter for their new lines.
        button->setAutoDefault(true);
    }

    languageButtons_ = new QButtonGroup(this);
    languageButtons_->addButton(LanguageEnglishRadio, 0);
    languageButtons_->addButton(LanguageJapaneseRadio, 1);
    LanguageEnglishRadio->setChecked(true);

    for (QWidget* box : std::initializer_list<QWidget*>{BeforeMemo, AfterMemo, ArtistQuotationEdit, TitleEdit,
                                                        ArtistEdit, TitleQuotationEdit}) {
        box->installEventFilter(this);
    }

    QWidget::setTabOrder(BeforeMemo, AfterMemo);
    QWidget::setTabOrder(AfterMemo, ConvertButton);
    QWidget::setTabOrder(ConvertButton, ArtistQuotationEdit);
    QWidget::setTabOrder(ArtistQuotationEdit, TitleEdit);
    QWidget::setTabOrder(TitleEdit, ArtistEdit);
    QWidget::setTabOrder(ArtistEdit, BitBtn1);
    QWidget::setTabOrder(BitBtn1, LanguageEnglishRadio);
    QWidget::setTabOrder(LanguageEnglishRadio, LanguageJapaneseRadio);
    QWidget::setTabOrder(LanguageJapaneseRadio, AllSetCheckBox);
    QWidget::setTabOrder(AllSetCheckBox, BitBtn2);
    QWidget::setTabOrder(BitBtn2, TitleQuotationEdit);

    connect(ConvertButton, &QPushButton::clicked, this, &TMainForm::ConvertButtonClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TMainForm::mFileSaveClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TMainForm::BitBtn2Click);
    connect(AllSetCheckBox, &QCheckBox::clicked, this, &TMainForm::AllSetCheckBoxClick);
}

QFileDialog* TMainForm::SaveDialog() {
    if (SaveDialog1 == nullptr) {
        CreateSaveDialog();
    }
    return SaveDialog1;
}

void TMainForm::CreateSaveDialog() {
    SaveDialog1 = Named(new QFileDialog(this), "SaveDialog1");
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setFileMode(QFileDialog::AnyFile);
    SaveDialog1->setNameFilters(kSaveFilters);
    SaveDialog1->setDefaultSuffix(kDefaultSuffix);
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    saveStartDirectory_ = QDir::currentPath();

    // Qt's own dialog gives a typed name the extension of the chosen filter's
    // first pattern, which makes "list.txt" into "list.*" under "All Files
    // (*.*)"; such a name is put back as it was.
    if (auto* nameEdit = SaveDialog1->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        connect(nameEdit, &QLineEdit::textChanged, this, [this, nameEdit](const QString& name) {
            if (name.endsWith(QStringLiteral(".*")) &&
                QFileInfo(name).completeBaseName() == QFileInfo(typedSaveName_).completeBaseName()) {
                nameEdit->setText(typedSaveName_);
                return;
            }
            typedSaveName_ = name;
        });
    }
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Alt with a letter is a menu's mnemonic, as on Windows: one that no menu
    // takes ("ファイル" has none) types nothing, where Qt would type it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Ctrl with Alt is AltGr on Windows, which types characters.
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
            !key->text().isEmpty() && key->text().front().isPrint()) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

int TMainForm::LanguageIndex() const {
    return languageButtons_->checkedId();
}

void TMainForm::ConvertButtonClick() {
    RunCommand([this] {
        ConversionOptions options;
        options.Language = LanguageIndex() == 0 ? CdTextLanguage::English : CdTextLanguage::Japanese;
        options.Title = ToSjis(TitleEdit->text());
        options.Artist = ToSjis(ArtistEdit->text());
        options.AllSet = AllSetCheckBox->isChecked();
        options.TitleQuotation = ToSjis(TitleQuotationEdit->text());
        options.ArtistQuotation = ToSjis(ArtistQuotationEdit->text());

        const SjisString input = ToSjis(BeforeMemo->toPlainText());
        const ConversionResult result = ConvertTrackList(options, input);
        // A list with nothing to fold stays as it is, which spares
        // rebuilding the box.
        if (result.FoldedInput && *result.FoldedInput != input) {
            BeforeMemo->SetTextUnlimited(FromSjis(*result.FoldedInput));
        }
        // Setting the result replaces the earlier one, which is the clearing.
        SjisString lines;
        for (const SjisString& line : result.Lines) {
            lines += line;
            lines += "\r\n";
        }
        AfterMemo->SetTextUnlimited(FromSjis(lines));
    });
}

void TMainForm::BitBtn2Click() {
    RunCommand([this] {
        BeforeMemo->clear();
        BeforeMemo->paste();
    });
}

void TMainForm::AllSetCheckBoxClick() {
    ArtistQuotationEdit->setEnabled(!AllSetCheckBox->isChecked());
}

void TMainForm::mFileSaveClick() {
    RunCommand([this] {
        TMemoResultBox resultBox(*AfterMemo);
        SaveResult(
            resultBox,
            [this]() -> std::optional<std::filesystem::path> {
                const std::optional<QString> path = chooseFile_();
                if (!path) {
                    return std::nullopt;
                }
                return std::filesystem::path(path->toStdU16String());
            },
            [this](const SjisString& message) { showNotice_(FromSjis(message)); });
    });
}

void TMainForm::mEndClick() {
    close();
}

void TMainForm::mAboutClick() {
    if (aboutForm_ != nullptr) {
        aboutForm_->exec();
    }
}

std::optional<QString> TMainForm::RunSaveDialog() {
    SaveDialog();
    if (savedPath_.isEmpty()) {
        SaveDialog1->setDirectory(saveStartDirectory_);
        SaveDialog1->selectFile(QString());
        SaveDialog1->selectNameFilter(kSaveFilters.front());
    } else {
        // The filter first: choosing it rewrites the name's extension.
        SaveDialog1->selectNameFilter(savedFilter_);
        SaveDialog1->setDirectory(QFileInfo(savedPath_).absolutePath());
        SaveDialog1->selectFile(savedPath_);
    }
    if (SaveDialog1->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = SaveDialog1->selectedFiles();
    if (files.isEmpty()) {
        return std::nullopt;
    }
    savedPath_ = files.front();
    savedFilter_ = SaveDialog1->selectedNameFilter();
    return savedPath_;
}

void TMainForm::RunCommand(const std::function<void()>& command) {
    QString message;
    try {
        command();
        return;
    } catch (const SaveError& error) {
        message = SaveErrorText(error);
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
    }
    showError_(WithFullStop(message));
}

}  // namespace velkaro
