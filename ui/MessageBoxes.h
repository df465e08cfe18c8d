#pragma once

#include <QString>

namespace velkaro {

// A modal notice in the middle of the screen: the application's title as
// caption, no icon, one OK button.
void ShowNotice(const QString& text);

// The same box with the error icon, for errors that end a command.
void ShowErrorReport(const QString& text);

}  // namespace velkaro
