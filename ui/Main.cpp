#include "ui/Main.h"

#include <QAction>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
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
#include <QTextCursor>
#include <QTextDocument>

#include <stdexcept>
#include <string>

#include "forms/main_form_layout.h"
#include "forms/open_filters.h"
#include "forms/save_filters.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/LimitedEdit.h"
#include "ui/LimitedMemo.h"
#include "ui/MessageBoxes.h"
#include "ui/QtText.h"

namespace velkaro {

namespace {

QStringList SaveFilterCaptions() {
    QStringList captions;
    for (const SaveFilter& filter : kSaveFilters) {
        captions << ToQString(filter.Caption);
    }
    return captions;
}

QStringList OpenFilterCaptions() {
    QStringList captions;
    for (const OpenFilter& filter : kOpenFilters) {
        captions << ToQString(filter.Caption);
    }
    return captions;
}

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The byte-limited boxes; the other kinds are the common widgets.
QWidget* MakeLimitedBox(const ControlDesign& row, QWidget* parent) {
    switch (row.Kind) {
    case ControlKind::Memo:
        return new LimitedMemo(row.ByteLimit, parent);
    case ControlKind::Edit:
        return new LimitedEdit(row.ByteLimit, parent);
    default:
        return nullptr;
    }
}

QString QStringOf(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

}  // namespace

TMainForm::TMainForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      showNotice_(&velkaro::ShowNotice),
      showError_(&ShowErrorReport) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(ToQString(kMainFormCaption));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setFixedSize(kMainFormClientWidth, kMainFormClientHeight);
    setCentralWidget(client);
    CreateMenu();
    CreateControls(client);
    // The window takes exactly the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    BeforeMemo->setFocus();
}

void TMainForm::CreateMenu() {
    MainMenu1 = Named(menuBar(), "MainMenu1");
    mFile = Named(MainMenu1->addMenu(ToQString(kFileMenuText)), "mFile");
    mFileOpen = Named(mFile->addAction(ToQString(kFileOpenText)), "mFileOpen");
    mFileOpen->setShortcut(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(kFileOpenKey)));
    mFileSave = Named(mFile->addAction(ToQString(kFileSaveText)), "mFileSave");
    mEnd = Named(mFile->addAction(ToQString(kEndText)), "mEnd");
    mEdit = Named(MainMenu1->addMenu(ToQString(kEditMenuText)), "mEdit");
    mUndo = Named(mEdit->addAction(ToQString(kUndoListText)), "mUndo");
    mEdit->addSeparator();
    mTidy = Named(mEdit->addAction(ToQString(kTidyListText)), "mTidy");
    mTidy->setShortcut(QKeyCombination(Qt::ControlModifier, static_cast<Qt::Key>(kTidyListKey)));
    mSwap = Named(mEdit->addAction(ToQString(kSwapTitlesText)), "mSwap");
    mHelp = Named(MainMenu1->addMenu(ToQString(kHelpMenuText)), "mHelp");
    mAbout = Named(mHelp->addAction(ToQString(kAboutText)), "mAbout");
    // Menus are windows of their own and do not inherit the window's font.
    for (QMenu* menu : {mFile, mEdit, mHelp}) {
        menu->setFont(WindowFont());
    }

    connect(mFileOpen, &QAction::triggered, this, &TMainForm::mFileOpenClick);
    connect(mFileSave, &QAction::triggered, this, &TMainForm::mFileSaveClick);
    connect(mEnd, &QAction::triggered, this, &TMainForm::mEndClick);
    connect(mUndo, &QAction::triggered, this, &TMainForm::mUndoClick);
    connect(mTidy, &QAction::triggered, this, &TMainForm::mTidyClick);
    connect(mSwap, &QAction::triggered, this, &TMainForm::mSwapClick);
    connect(mAbout, &QAction::triggered, this, &TMainForm::mAboutClick);

    // "ファイル" has no mnemonic, so the keyboard reaches the menus by F10,
    // which opens the first one; Alt alone already enters the menu bar.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] { MainMenu1->setActiveAction(mFile->menuAction()); });
}

void TMainForm::CreateControls(QWidget* client) {
    controls_ = MakeDesignedWidgets(client, MainFormControls(), &MakeLimitedBox, LabelSize::Designed);
    // The row's kind decides the widget made for it; a field that does not
    // match its row is a programming error, caught at start-up.
    auto control = [this]<typename T>(T*& field, std::string_view name) {
        field = qobject_cast<T*>(controls_.at(name));
        if (field == nullptr) {
            throw std::logic_error("the layout row " + std::string(name) + " makes another kind of control");
        }
    };
    control(BeforeMemo, "BeforeMemo");
    control(AfterMemo, "AfterMemo");
    control(ConvertButton, "ConvertButton");
    control(ArtistQuotationEdit, "ArtistQuotationEdit");
    control(TitleEdit, "TitleEdit");
    control(ArtistEdit, "ArtistEdit");
    control(BitBtn1, "BitBtn1");
    control(LanguageRadioGroup, "LanguageRadioGroup");
    control(LanguageEnglishRadio, "LanguageEnglishRadio");
    control(LanguageJapaneseRadio, "LanguageJapaneseRadio");
    control(AllSetCheckBox, "AllSetCheckBox");
    control(BitBtn2, "BitBtn2");
    control(TitleQuotationEdit, "TitleQuotationEdit");
    control(Label1, "Label1");
    control(Label2, "Label2");
    control(Label3, "Label3");
    control(Label4, "Label4");
    control(Label5, "Label5");
    control(Label6, "Label6");

    BeforeMemo->SetCutHandler([this](std::size_t bytes) { handlers_.NoticeCutText(TextBox::List, bytes); });
    TitleEdit->SetCutHandler([this](std::size_t bytes) { handlers_.NoticeCutText(LineEdit::DiscTitle, bytes); });
    ArtistEdit->SetCutHandler([this](std::size_t bytes) { handlers_.NoticeCutText(LineEdit::DiscArtist, bytes); });
    // The handlers put what the file gives into the box themselves.
    BeforeMemo->SetFileDropHandler([this](const std::filesystem::path& path) {
        handlers_.TakeDroppedFile(path);
        return std::optional<std::u16string>();
    });
    ConvertButton->setIcon(ButtonIcon(ButtonPicture::Convert));
    BitBtn1->setIcon(ButtonIcon(ButtonPicture::Save));
    BitBtn2->setIcon(ButtonIcon(ButtonPicture::Paste));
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
    SaveDialog1->setNameFilters(SaveFilterCaptions());
    SaveDialog1->setOption(QFileDialog::DontConfirmOverwrite);
    // The extension given to a name typed without one follows the entry
    // the user picks.
    connect(SaveDialog1, &QFileDialog::filterSelected, this,
            [this](const QString& filter) { FollowSaveFilter(SaveFilterCaptions().indexOf(filter)); });
    FollowSaveFilter(0);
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

void TMainForm::FollowSaveFilter(qsizetype filter) {
    SaveDialog1->setDefaultSuffix(
        ToQString(SaveFilterAt(filter < 0 ? 0 : static_cast<std::size_t>(filter)).DefaultExtension));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // Alt with a letter is a menu's mnemonic, as on Windows: one that no menu
    // takes ("ファイル" has none) types nothing, where Qt would type it.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The list box's undo is the menu's, which puts back the separators
        // a tidy or a paste set with the list.
        if (watched == BeforeMemo && key->matches(QKeySequence::Undo)) {
            mUndoClick();
            return true;
        }
        // A paste that replaces the list is the paste button's, told when cut.
        if (watched == BeforeMemo && key->matches(QKeySequence::Paste)) {
            handlers_.PasteIntoList();
            return true;
        }
        const Qt::KeyboardModifiers modifiers = key->modifiers();
        // Ctrl with Alt is AltGr on Windows, which types characters.
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key->text().isEmpty() &&
            key->text().front().isPrint()) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

std::optional<ChosenFile> TMainForm::RunSaveDialog(const SaveDialogStart& start) {
    SaveDialog();
    const QStringList filters = SaveFilterCaptions();
    if (start.Path.empty()) {
        SaveDialog1->setDirectory(saveStartDirectory_);
        SaveDialog1->selectFile(QString());
        SaveDialog1->selectNameFilter(filters.value(static_cast<qsizetype>(start.FilterIndex)));
        FollowSaveFilter(static_cast<qsizetype>(start.FilterIndex));
    } else {
        // The filter first: choosing it rewrites the name's extension.
        const QString path = QStringOf(start.Path);
        SaveDialog1->selectNameFilter(filters.value(static_cast<qsizetype>(start.FilterIndex)));
        FollowSaveFilter(static_cast<qsizetype>(start.FilterIndex));
        SaveDialog1->setDirectory(QFileInfo(path).absolutePath());
        SaveDialog1->selectFile(path);
    }
    if (SaveDialog1->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    const QStringList files = SaveDialog1->selectedFiles();
    if (files.isEmpty()) {
        return std::nullopt;
    }
    const qsizetype filter = filters.indexOf(SaveDialog1->selectedNameFilter());
    return ChosenFile{std::filesystem::path(files.front().toStdU16String()),
                      static_cast<std::size_t>(filter < 0 ? 0 : filter)};
}

LimitedMemo& TMainForm::Box(TextBox box) const {
    switch (box) {
    case TextBox::List:
        return *BeforeMemo;
    case TextBox::Result:
        return *AfterMemo;
    }
    throw std::logic_error("no such text box");
}

LimitedEdit& TMainForm::Edit(LineEdit edit) const {
    switch (edit) {
    case LineEdit::DiscTitle:
        return *TitleEdit;
    case LineEdit::DiscArtist:
        return *ArtistEdit;
    case LineEdit::TitleSeparator:
        return *TitleQuotationEdit;
    case LineEdit::ArtistSeparator:
        return *ArtistQuotationEdit;
    }
    throw std::logic_error("no such edit");
}

QAbstractButton& TMainForm::Button(Choice choice) const {
    switch (choice) {
    case Choice::AllTracksDiscArtist:
        return *AllSetCheckBox;
    case Choice::JapaneseBlock:
        return *LanguageJapaneseRadio;
    }
    throw std::logic_error("no such choice");
}

std::u16string TMainForm::Text(TextBox box) const {
    return Box(box).toPlainText().toStdU16String();
}

void TMainForm::ShowWhole(TextBox box, std::u16string_view text, std::size_t bytes) {
    Box(box).SetTextUnlimited(ToQString(text), bytes);
}

void TMainForm::ReplaceLine(TextBox box, std::size_t index, std::u16string_view text) {
    Box(box).ReplaceLineUnlimited(static_cast<int>(index), ToQString(text));
}

void TMainForm::Undo(TextBox box) {
    Box(box).undo();
}

bool TMainForm::SelectsAll(TextBox box) const {
    const LimitedMemo& memo = Box(box);
    const QTextCursor cursor = memo.textCursor();
    return memo.document()->isEmpty() ||
           (cursor.selectionStart() == 0 && cursor.selectionEnd() == memo.document()->characterCount() - 1);
}

void TMainForm::PasteAtCaret(TextBox box) {
    Box(box).paste();
}

void TMainForm::ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) {
    Box(box).ReplaceTextUndoably(ToQString(text), bytes);
}

std::u16string TMainForm::Text(LineEdit edit) const {
    return Edit(edit).text().toStdU16String();
}

void TMainForm::SetText(LineEdit edit, std::u16string_view text) {
    Edit(edit).setText(ToQString(text));
}

void TMainForm::SetEnabled(LineEdit edit, bool enabled) {
    Edit(edit).setEnabled(enabled);
}

bool TMainForm::Checked(Choice choice) const {
    return Button(choice).isChecked();
}

std::u16string TMainForm::ClipboardText() const {
    return QGuiApplication::clipboard()->text().toStdU16String();
}

void TMainForm::SetChecked(Choice choice, bool checked) {
    if (choice == Choice::JapaneseBlock && !checked) {
        LanguageEnglishRadio->setChecked(true);
        return;
    }
    Button(choice).setChecked(checked);
}

std::optional<std::filesystem::path> TMainForm::ChooseOpenFile(const std::filesystem::path& start) {
    if (chooseOpenFile_) {
        const std::optional<QString> path = chooseOpenFile_();
        if (!path) return std::nullopt;
        return std::filesystem::path(path->toStdU16String());
    }
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(OpenFilterCaptions());
    dialog.setDirectory(start.empty() ? QDir::currentPath() : QFileInfo(QStringOf(start)).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return std::filesystem::path(dialog.selectedFiles().front().toStdU16String());
}

std::optional<ChosenFile> TMainForm::ChooseSaveFile(const SaveDialogStart& start) {
    if (!chooseFile_) {
        return RunSaveDialog(start);
    }
    const std::optional<QString> path = chooseFile_();
    if (!path) {
        return std::nullopt;
    }
    return ChosenFile{std::filesystem::path(path->toStdU16String()), start.FilterIndex};
}

void TMainForm::ShowNotice(std::u16string_view text) {
    showNotice_(ToQString(text));
}

void TMainForm::ShowError(std::u16string_view text) {
    showError_(ToQString(text));
}

std::u16string TMainForm::SystemText(const char* text) const {
    return QString::fromLocal8Bit(text).toStdU16String();
}

void TMainForm::Close() {
    close();
}

void TMainForm::ShowAbout() {
    if (aboutForm_ != nullptr) {
        aboutForm_->exec();
    }
}

}  // namespace velkaro
