#include "ui/About.h"

#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>

#include "forms/about_form_layout.h"
#include "ui/FrameExtents.h"
#include "ui/HTLabel.h"

namespace velkaro {

namespace {

const QString kOkPicture = QStringLiteral(":/about/ok.png");

// Outer size and first position of the window, frame included.
constexpr QPoint kFirstPosition(kAboutFormFirstPlace.Left, kAboutFormFirstPlace.Top);
constexpr QSize kOuterSize(kAboutFormFirstPlace.Width, kAboutFormFirstPlace.Height);

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

const ControlDesign& Design(const char* name) {
    return FindControl(AboutFormControls(), name);
}

QString DesignedText(const char* name) {
    return ToQString(Design(name).Text);
}

QPoint Position(const char* name) {
    return QPoint(Design(name).Place.Left, Design(name).Place.Top);
}

QRect Geometry(const char* name) {
    const Bounds place = Design(name).Place;
    return QRect(place.Left, place.Top, place.Width, place.Height);
}

QFont FontOf(const FontDesign& font) {
    QFont designed(ToQString(font.Family));
    designed.setPixelSize(font.Pixels);
    designed.setBold(font.Bold);
    designed.setUnderline(font.Underline);
    return designed;
}

QFont DesignedFont(const char* name) {
    return FontOf(Design(name).Font);
}

QColor DesignedColor(const char* name) {
    const FontColor& color = Design(name).Font.Color;
    return QColor(color.Red, color.Green, color.Blue);
}

void SetTextColor(QWidget* widget, const QColor& color) {
    QPalette colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    widget->setPalette(colors);
}

template <typename Label>
Label* Place(Label* label, const QString& text, QPoint position) {
    label->setText(text);
    label->move(position);
    label->adjustSize();
    return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return Place(label, DesignedText(name), Position(name));
}

}  // namespace

TAboutForm::TAboutForm(LinkPlatform& platform, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    // A plain window's border, which window managers give minimise and
    // maximise buttons; dialog windows often lose them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString(kAboutFormCaption));
    setFont(FontOf(kWindowFont));

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(Geometry("GroupBox1"));

    // Fonts before the captions, so that each label sizes itself in its own.
    Label1 = new QLabel(GroupBox1);
    Label1->setFont(DesignedFont("Label1"));
    SetTextColor(Label1, DesignedColor("Label1"));
    Label9 = new QLabel(GroupBox1);
    Label9->setFont(DesignedFont("Label9"));
    SetTextColor(Label9, DesignedColor("Label9"));
    Label2 = new QLabel(GroupBox1);
    Label2->setFont(DesignedFont("Label2"));
    SetTextColor(Label2, DesignedColor("Label2"));
    Label3 = new QLabel(GroupBox1);
    Label3->setFont(DesignedFont("Label3"));
    HTLabel1 = new THTLabel(platform, linkSettings_, GroupBox1);
    HTLabel1->setFont(DesignedFont("HTLabel1"));
    SetTextColor(HTLabel1, DesignedColor("HTLabel1"));
    HTLabel2 = new THTLabel(platform, linkSettings_, GroupBox1);
    HTLabel2->setFont(DesignedFont("HTLabel2"));
    SetTextColor(HTLabel2, DesignedColor("HTLabel2"));
    Label6 = new QLabel(GroupBox1);
    Label6->setFont(DesignedFont("Label6"));

    Label1->setObjectName(QStringLiteral("Label1"));
    Place(Label1, DesignedText("Label1"), Position("Label1"));
    Label9->setObjectName(QStringLiteral("Label9"));
    Place(Label9, DesignedText("Label9"), Position("Label9"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Place(Label2, DesignedText("Label2"), Position("Label2"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Place(Label3, DesignedText("Label3"), Position("Label3"));
    Label8 = MakeLabel(GroupBox1, "Label8");
    Label4 = MakeLabel(GroupBox1, "Label4");
    HTLabel1->setObjectName(QStringLiteral("HTLabel1"));
    Place(HTLabel1, DesignedText("HTLabel1"), Position("HTLabel1"));
    Label5 = MakeLabel(GroupBox1, "Label5");
    HTLabel2->setObjectName(QStringLiteral("HTLabel2"));
    Place(HTLabel2, DesignedText("HTLabel2"), Position("HTLabel2"));
    Label6->setObjectName(QStringLiteral("Label6"));
    Place(Label6, DesignedText("Label6"), Position("Label6"));
    Label7 = MakeLabel(GroupBox1, "Label7");

    BitBtn1 = new QPushButton(QIcon(kOkPicture), DesignedText("BitBtn1"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(Geometry("BitBtn1"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    // Until a window manager has framed it, the frame is not known; the
    // outer size is made right once it is.
    resize(kOuterSize);
    move(kFirstPosition);
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // There is no cancel button, so Esc has nothing to press. Only the key is
    // stopped: the close box still rejects through closeEvent.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is not on the screen yet: a frame known now gives the right
    // size at once, without a visible correction once it is framed.
    if (!frameAsked_) {
        frameAsked_ = true;
        if (const auto frame = AskFrameExtents(*this))
            setGeometry(QRect(pos() + QPoint(frame->left(), frame->top()), kOuterSize.shrunkBy(*frame)));
    }
    FitOuterSize();
}

bool TAboutForm::event(QEvent* event) {
    // A window manager frames the window after it is shown and reports the
    // frame then; framing moves the window's inside, which comes as a move.
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) FitOuterSize();
    return handled;
}

void TAboutForm::FitOuterSize() {
    if (frameFitted_ || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    if (frame.isNull()) return;
    // Once only: from then on the size is the user's.
    frameFitted_ = true;
    resize(kOuterSize - frame);
}

}  // namespace velkaro
