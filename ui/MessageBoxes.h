#pragma once

#include <QString>

namespace velkaro {

// The error report's rule: a full stop is added when the text's last
// character sorts after "." in code page 932 byte order, which is always so
// for a double-byte character.
QString WithFullStop(const QString& text);

// A modal notice in the middle of the screen: the application's title as
// caption, no icon, one OK button.
void ShowNotice(const QString& text);

// The same box with the error icon, for errors that end a command.
void ShowErrorReport(const QString& text);

}  // namespace velkaro
