#pragma once

#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>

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

// The program's one working window: options, the input box, the result box,
// and the commands that paste, convert and save.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    // What the window asks of the desktop, replaceable so that tests can stand in.
    using ChooseFileFunction = std::function<std::optional<QString>()>;
    using ShowTextFunction = std::function<void(const QString& text)>;
    void SetChooseFile(ChooseFileFunction chooseFile) { chooseFile_ = std::move(chooseFile); }
    void SetShowNotice(ShowTextFunction showNotice) { showNotice_ = std::move(showNotice); }
    void SetShowError(ShowTextFunction showError) { showError_ = std::move(showError); }

    // The About box, created hidden at start-up and shown by mAboutClick.
    void SetAboutForm(QDialog* aboutForm) { aboutForm_ = aboutForm; }

    // 0 for "英語", 1 for "日本語".
    int LanguageIndex() const;

    QMenuBar* MainMenu1;  // the menu bar
    QMenu* mFile;
    QAction* mFileSave;
    QAction* mEnd;  // ends the program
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
    void ConvertButtonClick();
    void BitBtn2Click();
    void AllSetCheckBoxClick();
    void mFileSaveClick();
    void mEndClick();
    void mAboutClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenu();
    void CreateControls(QWidget* client);
    void CreateSaveDialog();
    std::optional<QString> RunSaveDialog();
    // Runs a command; an error that escapes it goes to the error report.
    void RunCommand(const std::function<void()>& command);

    QButtonGroup* languageButtons_;
    QDialog* aboutForm_ = nullptr;
    ChooseFileFunction chooseFile_;
    ShowTextFunction showNotice_;
    ShowTextFunction showError_;
    // The save dialog's start, and what the user last confirmed in it.
    QString saveStartDirectory_;
    QString savedPath_;
    QString savedFilter_;
    QString typedSaveName_;
};

}  // namespace velkaro
