#include "forms/fit_edit.h"

#include <algorithm>

#include "forms/control_text.h"

namespace velkaro {

namespace {

bool IsCombiningAccent(char16_t unit) {
    return unit >= 0x0300 && unit <= 0x036F;
}

}  // namespace

FittedEdit FitEdit(std::u16string_view before, std::u16string_view after, std::size_t limit, bool singleLine,
                   std::u16string_view lineBreak) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
        ++suffix;
    }
    // A combining accent is left off after a letter only when it is encoded
    // together with that letter, so the insertion takes the letter along.
    if (prefix > 0 && prefix < after.size() - suffix && IsCombiningAccent(after[prefix])) {
        --prefix;
    }
    // Keep surrogate pairs whole inside the insertion.
    if (prefix > 0 && IsHighSurrogate(after[prefix - 1])) {
        --prefix;
    }
    if (suffix > 0 && IsLowSurrogate(after[after.size() - suffix])) {
        --suffix;
    }

    FittedEdit fit;
    fit.Start = prefix;
    fit.Length = after.size() - prefix - suffix;
    const std::u16string inserted = PlainLineBreaks(after.substr(prefix, fit.Length));

    std::u16string_view fitting = inserted;
    if (singleLine) {
        fitting = fitting.substr(0, fitting.find_first_of(u"\r\n"));
    }
    const std::size_t kept = EncodeControlText(after.substr(0, prefix)).size() +
                             EncodeControlText(after.substr(after.size() - suffix)).size();
    const std::size_t room = kept < limit ? limit - kept : 0;
    const SjisString within = EncodeControlTextWithin(fitting, room);
    fit.Inserted = DecodeControlText(within, lineBreak);
    const bool oneCharacter =
        fitting.size() == 1 || (fitting.size() == 2 && IsHighSurrogate(fitting[0]) && IsLowSurrogate(fitting[1]));
    if (!oneCharacter) {
        fit.LeftOutBytes = EncodeControlText(fitting).size() - within.size();
    }

    fit.NeedsFix = fit.Inserted != inserted;
    return fit;
}

}  // namespace velkaro
