#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "forms/main_form_commands.h"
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
    return QString::fromStdU16String(WithFullStop(Utf16View(text)));
}

void ShowNotice(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowErrorReport(const QString& text) {
    ShowBox(QMessageBox::Critical, text);
}

}  // namespace velkaro
