#include "ui/HTLabel.h"

#include <QAction>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>

#include "link/link_appearance.h"
#include "link/open_link.h"
#include "text/codec.h"
#include "ui/QtText.h"

namespace velkaro {

namespace {

QColor ToQColor(const RgbColor& color) {
    return QColor(color.Red, color.Green, color.Blue);
}

}  // namespace

THTLabel::THTLabel(LinkPlatform& platform, TSettings& settings, QWidget* parent)
    : QLabel(parent), platform_(platform), settings_(settings), menu_(new QMenu(this)) {
    settings_ = platform_.ReadSettings();
    setCursor(Qt::PointingHandCursor);
    // The menu comes up on the right button's press, from mousePressEvent,
    // and the parent must not show one of its own on the release.
    setContextMenuPolicy(Qt::PreventContextMenu);

    openItem_ = menu_->addAction(ToQString(kLinkOpenText), this, &THTLabel::Click);
    copyItem_ = menu_->addAction(ToQString(kLinkCopyText), this, &THTLabel::CopyCaption);
    menu_->setDefaultAction(openItem_);
    // Styles differ in whether they embolden the default item; make sure.
    QFont bold = openItem_->font();
    bold.setBold(true);
    openItem_->setFont(bold);
}

void THTLabel::Click() {
    emit clicked();
    const auto caption = EncodeUtf16(text().toStdU16String()).Text;
    OpenLink(platform_, caption);
}

void THTLabel::CopyCaption() {
    QGuiApplication::clipboard()->setText(text());
}

void THTLabel::paintEvent(QPaintEvent* event) {
    // Only a real change is applied: each one asks for one more paint, which
    // then finds nothing left to change.
    const auto look = AppearanceFor(settings_, hover_, font().underline());
    const QColor color = ToQColor(look.Color);
    QPalette colors = palette();
    bool recolor = false;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (colors.color(group, QPalette::WindowText) != color) {
            colors.setColor(group, QPalette::WindowText, color);
            recolor = true;
        }
    }
    if (recolor) setPalette(colors);
    if (font().underline() != look.Underline) {
        QFont underlined = font();
        underlined.setUnderline(look.Underline);
        setFont(underlined);
    }
    QLabel::paintEvent(event);
}

void THTLabel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    hover_ = true;
    repaint();
}

void THTLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    hover_ = false;
    repaint();
}

void THTLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    // Taken, so that the release comes back here and not to the parent.
    event->accept();
    if (event->button() == Qt::LeftButton) leftPressed_ = true;
    if (event->button() == Qt::RightButton) menu_->popup(QCursor::pos());
}

void THTLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    const bool wasPressed = leftPressed_;
    leftPressed_ = false;
    if (wasPressed && rect().contains(event->position().toPoint())) Click();
}

}  // namespace velkaro
