#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace velkaro {

namespace {

void ShowBox(QMessageBox::Icon icon, const QString& text) {
    // No parent: a parentless dialog is placed in the middle of the screen.
    QMessageBox box(icon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace

void ShowNotice(const QString& text) {
    ShowBox(QMessageBox::NoIcon, text);
}

void ShowErrorReport(const QString& text) {
    ShowBox(QMessageBox::Critical, text);
}

}  // namespace velkaro
