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

    SjisString bytes = ToSjis(inserted);
    if (singleLine) {
        // 0x0D is never a trail byte, so a byte-wise search is safe here.
        const auto lineBreak = bytes.find('\r');
        if (lineBreak != SjisString::npos) {
            bytes.resize(lineBreak);
        }
    }
    const std::size_t kept = SjisByteCount(after.left(prefix)) + SjisByteCount(after.right(suffix));
    const std::size_t room = kept < limit ? limit - kept : 0;
    if (bytes.size() > room) {
        bytes = CutToBytes(bytes, room);
    }
    fit.Inserted = FromSjis(bytes);

    fit.NeedsFix = fit.Inserted != WithPlainLineBreaks(inserted);
    return fit;
}

}  // namespace velkaro
