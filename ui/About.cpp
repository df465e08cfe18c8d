#include "ui/About.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include "ui/Fonts.h"
#include "ui/FrameExtents.h"
#include "ui/HTLabel.h"

namespace {

const QString kCaption = QStringLiteral("VELKAROについて");
const QString kProductName = QStringLiteral("Velkaro");
const QString kReading = QStringLiteral("(VELKARO)");
const QString kVersion = QStringLiteral("Version 1.0");
const QString kRights = QStringLiteral("Copyright (C) 2026 Velkaro Project");
const QString kRightsReserved = QStringLiteral("All rights reserved.");
const QString kMailTo = QStringLiteral("MailTo：");
const QString kMailAddress = QStringLiteral("velkaro@example.com");
const QString kInformation = QStringLiteral("Information：");
const QString kWebAddress = QStringLiteral("http://www.example.com/velkaro/");
const QString kGroupName = QStringLiteral("Velkaro Project");
const QString kApiNote = QStringLiteral("[This Application use Win32 API]");
const QString kOk = QStringLiteral("OK");
const QString kOkPicture = QStringLiteral(":/about/ok.png");

const QString kGothic = QString::fromUtf16(velkaro::kGothicFamily);
const QString kMincho = QString::fromUtf16(velkaro::kMinchoFamily);

// Outer size and first position of the window, frame included.
constexpr QPoint kFirstPosition(201, 133);
constexpr QSize kOuterSize(367, 313);

// Labels size themselves to their captions; only the designed sizes of the
// frame and the button are kept.
constexpr QRect kGroupBox1(16, 8, 329, 225);
constexpr QPoint kLabel1(56, 32);
constexpr QPoint kLabel9(136, 50);
constexpr QPoint kLabel2(120, 62);
constexpr QPoint kLabel3(96, 88);
constexpr QPoint kLabel8(112, 104);
constexpr QPoint kLabel4(40, 136);
constexpr QPoint kHTLabel1(88, 133);
constexpr QPoint kLabel5(16, 152);
constexpr QPoint kHTLabel2(88, 152);
constexpr QPoint kLabel6(88, 168);
constexpr QPoint kLabel7(72, 192);
constexpr QRect kBitBtn1(136, 248, 75, 25);

const QColor kNavy(0, 0, 128);
const QColor kBlack(0, 0, 0);
const QColor kLinkBlue(0, 0, 255);

QFont Font(const QString& family, int pixels, bool bold = false, bool underline = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    widget->setPalette(colors);
}

template <typename Label>
Label* Place(Label* label, const QString& text, QPoint position)
{
    label->setText(text);
    label->move(position);
    label->adjustSize();
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QPoint position)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return Place(label, text, position);
}

}  // namespace

TAboutForm::TAboutForm(velkaro::LinkPlatform& platform, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutForm"));
    // A plain window's border, which window managers give minimise and
    // maximise buttons; dialog windows often lose them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kCaption);
    setFont(Font(kGothic, 12));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(kGroupBox1);

    // Fonts before the captions, so that each label sizes itself in its own.
    Label1 = new QLabel(GroupBox1);
    Label1->setFont(Font(kMincho, 16, true));
    SetTextColor(Label1, kNavy);
    Label9 = new QLabel(GroupBox1);
    Label9->setFont(Font(kMincho, 11));
    SetTextColor(Label9, kBlack);
    Label2 = new QLabel(GroupBox1);
    Label2->setFont(Font(kMincho, 15, true));
    SetTextColor(Label2, kNavy);
    Label3 = new QLabel(GroupBox1);
    Label3->setFont(Font(kGothic, 13));
    HTLabel1 = new THTLabel(platform, GroupBox1);
    HTLabel1->setFont(Font(kGothic, 15, false, true));
    SetTextColor(HTLabel1, kLinkBlue);
    HTLabel2 = new THTLabel(platform, GroupBox1);
    HTLabel2->setFont(Font(kGothic, 12, false, true));
    SetTextColor(HTLabel2, kLinkBlue);
    Label6 = new QLabel(GroupBox1);
    Label6->setFont(Font(kGothic, 11));

    Label1->setObjectName(QStringLiteral("Label1"));
    Place(Label1, kProductName, kLabel1);
    Label9->setObjectName(QStringLiteral("Label9"));
    Place(Label9, kReading, kLabel9);
    Label2->setObjectName(QStringLiteral("Label2"));
    Place(Label2, kVersion, kLabel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Place(Label3, kRights, kLabel3);
    Label8 = MakeLabel(GroupBox1, QStringLiteral("Label8"), kRightsReserved, kLabel8);
    Label4 = MakeLabel(GroupBox1, QStringLiteral("Label4"), kMailTo, kLabel4);
    HTLabel1->setObjectName(QStringLiteral("HTLabel1"));
    Place(HTLabel1, kMailAddress, kHTLabel1);
    Label5 = MakeLabel(GroupBox1, QStringLiteral("Label5"), kInformation, kLabel5);
    HTLabel2->setObjectName(QStringLiteral("HTLabel2"));
    Place(HTLabel2, kWebAddress, kHTLabel2);
    Label6->setObjectName(QStringLiteral("Label6"));
    Place(Label6, kGroupName, kLabel6);
    Label7 = MakeLabel(GroupBox1, QStringLiteral("Label7"), kApiNote, kLabel7);

    BitBtn1 = new QPushButton(QIcon(kOkPicture), kOk, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(kBitBtn1);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // Until a window manager has framed it, the frame is not known; the
    // outer size is made right once it is.
    resize(kOuterSize);
    move(kFirstPosition);
}

void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button, so Esc has nothing to press. Only the key is
    // stopped: the close box still rejects through closeEvent.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The window is not on the screen yet: a frame known now gives the right
    // size at once, without a visible correction once it is framed.
    if (!frameAsked_) {
        frameAsked_ = true;
        if (const auto frame = velkaro::AskFrameExtents(*this))
            setGeometry(QRect(pos() + QPoint(frame->left(), frame->top()), kOuterSize.shrunkBy(*frame)));
    }
    FitOuterSize();
}

bool TAboutForm::event(QEvent* event)
{
    // A window manager frames the window after it is shown and reports the
    // frame then; framing moves the window's inside, which comes as a move.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        FitOuterSize();
    return handled;
}

void TAboutForm::FitOuterSize()
{
    if (frameFitted_ || !isVisible())
        return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull())
        return;
    // Once only: from then on the size is the user's.
    frameFitted_ = true;
    resize(kOuterSize - frame);
}
