#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "ui/SjisText.h"

namespace velkaro {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: a parentless dialog is placed in the middle of the screen.
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

QString WithFullStop(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    const qsizetype width = text.size() >= 2 && text.back().isLowSurrogate() ? 2 : 1;
    const SjisString last = ToSjis(text.right(width));
    if (!last.empty() && static_cast<unsigned char>(last.front()) > static_cast<unsigned char>('.')) {
        return text + QLatin1Char('.');
    }
    return text;
}

void ShowNotice(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowErrorReport(const QString& text) {
    ShowBox(QMessageBox::Critical, text);
}

}  // namespace velkaro
