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

class TLimitedEdit;
class TLimitedMemo;

// The program's one working window: options, the input box, the result box,
// and the commands that paste, convert and save.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);

    // What the window asks of the desktop, replaceable so that tests can stand in.
    using TChooseFile = std::function<std::optional<QString>()>;
    using TShowText = std::function<void(const QString& text)>;
    void SetChooseFile(TChooseFile chooseFile) { chooseFile_ = std::move(chooseFile); }
    void SetShowNotice(TShowText showNotice) { showNotice_ = std::move(showNotice); }
    void SetShowError(TShowText showError) { showError_ = std::move(showError); }

    // The About box, created hidden at start-up and shown by mAboutClick.
    void SetAboutForm(QDialog* aboutForm) { aboutForm_ = aboutForm; }

    // 0 for "英語", 1 for "日本語".
    int LanguageIndex() const;

    QMenuBar* MainMenu1;
    QMenu* mFile;
    QAction* mFileSave;
    QAction* mEnd;
    QMenu* mHelp;
    QAction* mAbout;

    TLimitedMemo* BeforeMemo;
    TLimitedMemo* AfterMemo;
    QPushButton* ConvertButton;
    TLimitedEdit* ArtistQuotationEdit;
    TLimitedEdit* TitleEdit;
    TLimitedEdit* ArtistEdit;
    QPushButton* BitBtn1;
    QGroupBox* LanguageRadioGroup;
    QRadioButton* LanguageEnglishRadio;
    QRadioButton* LanguageJapaneseRadio;
    QCheckBox* AllSetCheckBox;
    QPushButton* BitBtn2;
    TLimitedEdit* TitleQuotationEdit;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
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
    TChooseFile chooseFile_;
    TShowText showNotice_;
    TShowText showError_;
    // The save dialog's start, and what the user last confirmed in it.
    QString saveStartDirectory_;
    QString savedPath_;
    QString savedFilter_;
    QString typedSaveName_;
};

}  // namespace velkaro
