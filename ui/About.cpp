#include "ui/About.h"

#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "forms/about_form_layout.h"
#include "ui/FrameExtents.h"
#include "ui/DesignedControls.h"
#include "ui/HTLabel.h"
#include "ui/QtText.h"

namespace velkaro {

namespace {

const QString kOkPicture = QStringLiteral(":/about/ok.png");

// Outer size and first position of the window, frame included.
constexpr QPoint kFirstPosition(kAboutFormFirstPlace.Left, kAboutFormFirstPlace.Top);
constexpr QSize kOuterSize(kAboutFormFirstPlace.Width, kAboutFormFirstPlace.Height);

}  // namespace

TAboutForm::TAboutForm(LinkPlatform& platform, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutForm"));
    // A plain window's border, which window managers give minimise and
    // maximise buttons; dialog windows often lose them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle(ToQString(kAboutFormCaption));
    setFont(DesignedFont(kWindowFont));

    const DesignedWidgets made = MakeDesignedWidgets(
        this, AboutFormControls(),
        [this, &platform](const ControlDesign& row, QWidget* frame) -> QWidget* {
            if (row.Kind != ControlKind::LinkLabel) {
                return nullptr;
            }
            return new THTLabel(platform, linkSettings_, frame);
        },
        LabelSize::FitCaption);
    auto control = [&made]<typename T>(T*& field, std::string_view name) {
        field = static_cast<T*>(made.at(name));
    };
    control(GroupBox1, "GroupBox1");
    control(Label1, "Label1");
    control(Label9, "Label9");
    control(Label2, "Label2");
    control(Label3, "Label3");
    control(Label8, "Label8");
    control(Label4, "Label4");
    control(HTLabel1, "HTLabel1");
    control(Label5, "Label5");
    control(HTLabel2, "HTLabel2");
    control(Label6, "Label6");
    control(Label7, "Label7");
    control(BitBtn1, "BitBtn1");

    BitBtn1->setIcon(QIcon(kOkPicture));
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
