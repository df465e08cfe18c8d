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
#include "forms/main_form_commands.h"
#include "forms/main_form_layout.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/LimitedEdit.h"
#include "ui/LimitedMemo.h"
#include "ui/MemoResultBox.h"
#include "ui/MessageBoxes.h"
#include "ui/SjisText.h"

namespace velkaro {

namespace {

const ControlDesign& Design(const char* name) {
    return FindControl(MainFormControls(), name);
}

QString DesignedText(const char* name) {
    return ToQString(Design(name).Text);
}

QStringList SaveFilterCaptions() {
    QStringList captions;
    for (const SaveFilter& filter : kSaveFilters) {
        captions << ToQString(filter.Caption);
    }
    return captions;
}

const QString kCaption = ToQString(kMainFormCaption);

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Positions and sizes in pixels of the parent, as designed.
void Place(QWidget* widget) {
    const Bounds place = Design(widget->objectName().toLatin1().constData()).Place;
    widget->setGeometry(place.Left, place.Top, place.Width, place.Height);
}

QFont BoldFont(QFont font) {
    font.setBold(true);
    return font;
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
    mFileSave = Named(mFile->addAction(ToQString(kFileSaveText)), "mFileSave");
    mEnd = Named(mFile->addAction(ToQString(kEndText)), "mEnd");
    mHelp = Named(MainMenu1->addMenu(ToQString(kHelpMenuText)), "mHelp");
    mAbout = Named(mHelp->addAction(ToQString(kAboutText)), "mAbout");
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
    BeforeMemo = Named(new LimitedMemo(Design("BeforeMemo").ByteLimit, client), "BeforeMemo");
    AfterMemo = Named(new LimitedMemo(Design("AfterMemo").ByteLimit, client), "AfterMemo");
    ConvertButton = Named(new QPushButton(ButtonIcon(ButtonPicture::Convert), DesignedText("ConvertButton"), client),
                          "ConvertButton");
    ArtistQuotationEdit =
        Named(new LimitedEdit(Design("ArtistQuotationEdit").ByteLimit, client), "ArtistQuotationEdit");
    TitleEdit = Named(new LimitedEdit(Design("TitleEdit").ByteLimit, client), "TitleEdit");
    ArtistEdit = Named(new LimitedEdit(Design("ArtistEdit").ByteLimit, client), "ArtistEdit");
    BitBtn1 = Named(new QPushButton(ButtonIcon(ButtonPicture::Save), DesignedText("BitBtn1"), client), "BitBtn1");
    LanguageRadioGroup = Named(new QGroupBox(DesignedText("LanguageRadioGroup"), client), "LanguageRadioGroup");
    LanguageEnglishRadio =
        Named(new QRadioButton(DesignedText("LanguageEnglishRadio"), LanguageRadioGroup), "LanguageEnglishRadio");
    LanguageJapaneseRadio =
        Named(new QRadioButton(DesignedText("LanguageJapaneseRadio"), LanguageRadioGroup), "LanguageJapaneseRadio");
    AllSetCheckBox = Named(new QCheckBox(DesignedText("AllSetCheckBox"), client), "AllSetCheckBox");
    BitBtn2 = Named(new QPushButton(ButtonIcon(ButtonPicture::Paste), DesignedText("BitBtn2"), client), "BitBtn2");
    TitleQuotationEdit = Named(new LimitedEdit(Design("TitleQuotationEdit").ByteLimit, client), "TitleQuotationEdit");
    Label2 = Named(new QLabel(DesignedText("Label2"), client), "Label2");
    Label3 = Named(new QLabel(DesignedText("Label3"), client), "Label3");
    Label6 = Named(new QLabel(DesignedText("Label6"), client), "Label6");
    Label1 = Named(new QLabel(DesignedText("Label1"), client), "Label1");
    Label4 = Named(new QLabel(DesignedText("Label4"), client), "Label4");
    Label5 = Named(new QLabel(DesignedText("Label5"), client), "Label5");

    for (QWidget* control : std::initializer_list<QWidget*>{
             BeforeMemo, AfterMemo, ConvertButton, ArtistQuotationEdit, TitleEdit, ArtistEdit, BitBtn1,
             LanguageRadioGroup, LanguageEnglishRadio, LanguageJapaneseRadio, AllSetCheckBox, BitBtn2,
             TitleQuotationEdit, Label2, Label3, Label6, Label1, Label4, Label5}) {
        Place(control);
        if (Design(control->objectName().toLatin1().constData()).Font.Bold) {
            control->setFont(BoldFont(WindowFont()));
        }
    }

    BeforeMemo->SetAcceptsFiles(true);
    connect(BeforeMemo, &LimitedMemo::FileRefused, this, [this](const QString& report) { showError_(report); });
    ArtistQuotationEdit->setText(DesignedText("ArtistQuotationEdit"));
    TitleQuotationEdit->setText(DesignedText("TitleQuotationEdit"));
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
    SaveDialog1->setNameFilters(SaveFilterCaptions());
    SaveDialog1->setDefaultSuffix(ToQString(kDefaultSaveExtension));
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
        if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key->text().isEmpty() &&
            key->text().front().isPrint()) {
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
        OptionControls controls;
        controls.LanguageIndex = LanguageIndex();
        controls.Title = ToSjis(TitleEdit->text());
        controls.Artist = ToSjis(ArtistEdit->text());
        controls.AllSet = AllSetCheckBox->isChecked();
        controls.TitleQuotation = ToSjis(TitleQuotationEdit->text());
        controls.ArtistQuotation = ToSjis(ArtistQuotationEdit->text());

        const ConvertedBoxes boxes = ConvertBoxes(controls, ToSjis(BeforeMemo->toPlainText()));
        if (boxes.BeforeText) {
            BeforeMemo->SetTextUnlimited(FromSjis(*boxes.BeforeText));
        }
        // Setting the result replaces the earlier one, which is the clearing.
        AfterMemo->SetTextUnlimited(FromSjis(boxes.AfterText));
    });
}

void TMainForm::BitBtn2Click() {
    RunCommand([this] {
        BeforeMemo->clear();
        BeforeMemo->paste();
    });
}

void TMainForm::AllSetCheckBoxClick() {
    ArtistQuotationEdit->setEnabled(ArtistQuotationEnabled(AllSetCheckBox->isChecked()));
}

void TMainForm::mFileSaveClick() {
    RunCommand([this] {
        MemoResultBox resultBox(*AfterMemo);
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
        SaveDialog1->selectNameFilter(SaveFilterCaptions().front());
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
    QString report;
    try {
        command();
        return;
    } catch (const SaveError& error) {
        report = ToQString(SaveErrorReport(error));
    } catch (const std::exception& error) {
        report = WithFullStop(QString::fromLocal8Bit(error.what()));
    }
    showError_(report);
}

}  // namespace velkaro
