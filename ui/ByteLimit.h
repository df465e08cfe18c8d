#pragma once

#include <QString>

#include <cstddef>

namespace velkaro {

// FittedEdit in Qt's types: how to correct the text an edit put into a
// control so that it fits.
struct QtFittedEdit {
    // The inserted text's place in the edited text.
    qsizetype Start = 0;
    qsizetype Length = 0;
    // What should stand there instead.
    QString Inserted;
    bool NeedsFix = false;
};

// Finds what an edit inserted by comparing the text before and after it, and
// fits that insertion in: brought into code page 932, cut at its first line
// break for a one-line control, and cut at a character boundary so that the
// whole text holds at most `limit` bytes. Text outside the insertion was
// accepted before and stays; when it alone exceeds the limit, nothing can be
// inserted.
QtFittedEdit FitEdit(const QString& before, const QString& after, std::size_t limit, bool singleLine);

}  // namespace velkaro
