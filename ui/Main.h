#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>

#include "forms/main_form_handlers.h"
#include "forms/main_form_view.h"
#include "ui/DesignedControls.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace velkaro {

class LimitedEdit;
class LimitedMemo;

// The program's one working window in Qt: makes its controls from the layout
// table and its menu, and hands every command to the shared handlers.
class TMainForm : public QMainWindow, private MainFormView {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    // What the window asks of the desktop, replaceable so that tests can stand in.
    using ChooseFileFunction = std::function<std::optional<QString>()>;
    using ShowTextFunction = std::function<void(const QString& text)>;
    void SetChooseFile(ChooseFileFunction chooseFile) { chooseFile_ = std::move(chooseFile); }
    void SetChooseOpenFile(ChooseFileFunction chooseOpenFile) { chooseOpenFile_ = std::move(chooseOpenFile); }
    void SetShowNotice(ShowTextFunction showNotice) { showNotice_ = std::move(showNotice); }
    void SetShowError(ShowTextFunction showError) { showError_ = std::move(showError); }

    // The About box, created hidden at start-up and shown by mAboutClick.
    void SetAboutForm(QDialog* aboutForm) { aboutForm_ = aboutForm; }

    // 0 for "英語", 1 for "日本語".
    int LanguageIndex() const { return handlers_.LanguageIndex(); }

    QMenuBar* MainMenu1;  // the menu bar
    QMenu* mFile;
    QAction* mFileOpen;  // opens a saved file, a cue sheet or a list, Ctrl+O
    QAction* mFileSave;
    QAction* mEnd;  // ends the program
    QMenu* mEdit;
    QAction* mUndo;  // takes back the list box's last change
    QAction* mTidy;  // tidies the pasted list, Ctrl+T
    QAction* mSwap;  // swaps title and artist on every line of the list
    QMenu* mHelp;
    QAction* mAbout;  // shows the About box

    LimitedMemo* BeforeMemo;  // the track list as pasted
    LimitedMemo* AfterMemo;  // the converted lines, saved as the file
    QPushButton* ConvertButton;
    LimitedEdit* ArtistQuotationEdit;  // the separator between title and artist
    LimitedEdit* TitleEdit;  // the disc's title
    LimitedEdit* ArtistEdit;  // the disc's artist
    QPushButton* BitBtn1;  // saves
    QGroupBox* LanguageRadioGroup;  // which block: English or Japanese
    QRadioButton* LanguageEnglishRadio;
    QRadioButton* LanguageJapaneseRadio;
    QCheckBox* AllSetCheckBox;  // gives every track the disc's artist
    QPushButton* BitBtn2;  // pastes the clipboard into BeforeMemo
    LimitedEdit* TitleQuotationEdit;  // the separator between track number and title
    QLabel* Label1;  // ArtistQuotationEdit's caption
    QLabel* Label2;  // TitleEdit's caption
    QLabel* Label3;  // ArtistEdit's caption
    QLabel* Label4;  // heading over BeforeMemo
    QLabel* Label5;  // heading over AfterMemo
    QLabel* Label6;  // TitleQuotationEdit's caption
    // Made at the first save, which halves the start-up time, and kept from
    // then on; SaveDialog() makes it when needed.
    QFileDialog* SaveDialog1 = nullptr;
    QFileDialog* SaveDialog();

public slots:
    void ConvertButtonClick() { handlers_.Convert(); }
    void BitBtn2Click() { handlers_.PasteList(); }
    void mTidyClick() { handlers_.TidyList(); }
    void mSwapClick() { handlers_.SwapTitlesAndArtists(); }
    void mUndoClick() { handlers_.UndoList(); }
    void AllSetCheckBoxClick() { handlers_.FollowAllTracksDiscArtist(); }
    void mFileOpenClick() { handlers_.OpenFile(); }
    void mFileSaveClick() { handlers_.SaveResult(); }
    void mEndClick() { handlers_.Quit(); }
    void mAboutClick() { handlers_.ShowAbout(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void CreateControls(QWidget* client);
    void CreateSaveDialog();
    // Sets the dialog's default suffix to that of entry `filter` of kSaveFilters.
    void FollowSaveFilter(qsizetype filter);
    std::optional<ChosenFile> RunSaveDialog(const SaveDialogStart& start);

    // The window as the handlers see it.
    LimitedMemo& Box(TextBox box) const;
    LimitedEdit& Edit(LineEdit edit) const;
    QAbstractButton& Button(Choice choice) const;
    std::u16string Text(TextBox box) const override;
    void ShowWhole(TextBox box, std::u16string_view text, std::size_t bytes) override;
    void ReplaceLine(TextBox box, std::size_t index, std::u16string_view text) override;
    void Undo(TextBox box) override;
    bool SelectsAll(TextBox box) const override;
    void PasteAtCaret(TextBox box) override;
    void ReplaceAllUndoably(TextBox box, std::u16string_view text, std::size_t bytes) override;
    std::u16string Text(LineEdit edit) const override;
    void SetText(LineEdit edit, std::u16string_view text) override;
    void SetEnabled(LineEdit edit, bool enabled) override;
    bool Checked(Choice choice) const override;
    std::u16string ClipboardText() const override;
    void SetChecked(Choice choice, bool checked) override;
    std::optional<std::filesystem::path> ChooseOpenFile(const std::filesystem::path& start) override;
    std::optional<ChosenFile> ChooseSaveFile(const SaveDialogStart& start) override;
    void ShowNotice(std::u16string_view text) override;
    void ShowError(std::u16string_view text) override;
    std::u16string SystemText(const char* text) const override;
    void Close() override;
    void ShowAbout() override;

    MainFormHandlers handlers_{*this, u"\n"};
    DesignedWidgets controls_;
    QButtonGroup* languageButtons_;
    QDialog* aboutForm_ = nullptr;
    ChooseFileFunction chooseFile_;
    ChooseFileFunction chooseOpenFile_;
    ShowTextFunction showNotice_;
    ShowTextFunction showError_;
    // Where the save dialog first opens, and the name the user last typed in it.
    QString saveStartDirectory_;
    QString typedSaveName_;
};

}  // namespace velkaro
