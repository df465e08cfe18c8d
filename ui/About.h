#pragma once

#include <QDialog>

#include "link/link_platform.h"

class QGroupBox;
class QLabel;
class QPushButton;
class THTLabel;

// The About box: the program's name and version and the project's addresses
// as live links. Made once, hidden, and shown modally as often as asked.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(velkaro::LinkPlatform& platform, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label9;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label8;
    QLabel* Label4;
    THTLabel* HTLabel1;
    QLabel* Label5;
    THTLabel* HTLabel2;
    QLabel* Label6;
    QLabel* Label7;
    QPushButton* BitBtn1;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the outer size the designed one once the frame is known.
    void FitOuterSize();

    bool frameAsked_ = false;
    bool frameFitted_ = false;
};
