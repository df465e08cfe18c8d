#pragma once

#include <QDialog>

#include "link/link_platform.h"
#include "link/link_settings.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace velkaro {

class THTLabel;

// The About box: the program's name and version and the project's addresses
// as live links. Made once, hidden, and shown modally as often as asked.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(LinkPlatform& platform, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;  // the frame around every label
    QLabel* Label1;  // the program's name
    QLabel* Label9;  // its name in capitals
    QLabel* Label2;  // the version
    QLabel* Label3;  // the rights notice, first line
    QLabel* Label8;  // the rights notice, second line
    QLabel* Label4;  // HTLabel1's caption
    THTLabel* HTLabel1;  // the mail address
    QLabel* Label5;  // HTLabel2's caption
    THTLabel* HTLabel2;  // the web page
    QLabel* Label6;  // the maker's group
    QLabel* Label7;  // the closing line
    QPushButton* BitBtn1;  // OK: closes the box

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the outer size the designed one once the frame is known.
    void FitOuterSize();

    // The link colours of both links, read by each as it is made.
    TSettings linkSettings_ = DefaultSettings();
    bool frameAsked_ = false;
    bool frameFitted_ = false;
};

}  // namespace velkaro
