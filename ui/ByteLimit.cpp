#include "ui/ByteLimit.h"

#include <algorithm>

#include "ui/SjisText.h"

namespace velkaro {

TFittedEdit FitEdit(const QString& before, const QString& after, std::size_t limit, bool singleLine) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    // A combining accent is left off after a letter only when it is encoded
    // together with that letter, so the insertion takes the letter along.
    if (prefix > 0 && prefix < after.size() - suffix && after[prefix].unicode() >= 0x0300 &&
        after[prefix].unicode() <= 0x036F) {
        --prefix;
    }
    // Keep surrogate pairs whole inside the insertion.
    if (prefix > 0 && after[prefix - 1].isHighSurrogate()) {
        --prefix;
    }
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) {
        --suffix;
    }

    TFittedEdit fit;
    fit.Start = prefix;
    fit.Length = after.size() - prefix - suffix;
    const QString inserted = after.mid(prefix, fit.Length);

    QString fitting = WithPlainLineBreaks(inserted);
    if (singleLine) {
        for (qsizetype i = 0; i < fitting.size(); ++i) {
            if (fitting[i] == QLatin1Char('\r') || fitting[i] == QLatin1Char('\n')) {
                fitting.truncate(i);
                break;
            }
        }
    }
    const std::size_t kept = SjisByteCount(after.left(prefix)) + SjisByteCount(after.right(suffix));
    const std::size_t room = kept < limit ? limit - kept : 0;
    fit.Inserted = FromSjis(ToSjisWithin(fitting, room));

    fit.NeedsFix = fit.Inserted != WithPlainLineBreaks(inserted);
    return fit;
}

}  // namespace velkaro
