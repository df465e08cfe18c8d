/*
 * Hands both texts as UTF-16 views to the shared FitEdit, picked by its fifth argument, which does
 * the comparing and cutting, and converts its result to Qt's types.
 */
#include "ui/ByteLimit.h"

#include "forms/fit_edit.h"
#include "ui/SjisText.h"

namespace velkaro {

QtFittedEdit FitEdit(const QString& before, const QString& after, std::size_t limit, bool singleLine) {
    const FittedEdit shared = velkaro::FitEdit(Utf16View(before), Utf16View(after), limit, singleLine, u"\n");
    QtFittedEdit fit;
    fit.Start = static_cast<qsizetype>(shared.Start);
    fit.Length = static_cast<qsizetype>(shared.Length);
    fit.Inserted = QString::fromStdU16String(shared.Inserted);
    fit.NeedsFix = shared.NeedsFix;
    return fit;
}

}  // namespace velkaro
