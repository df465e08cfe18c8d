#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkaro {

// How to correct the text an edit put into a control so that it fits.
struct FittedEdit {
    // The inserted text's place in the edited text, in UTF-16 units.
    std::size_t Start = 0;
    std::size_t Length = 0;
    // What should stand there instead.
    std::u16string Inserted;
    bool NeedsFix = false;
    // Bytes of a pasted or dropped insertion (more than one character; its
    // first line in a one-line control) that the limit left out: a single
    // typed character that does not fit is no news.
    std::size_t LeftOutBytes = 0;
};

// Finds what an edit inserted by comparing the text before and after it, and
// fits that insertion in: brought into code page 932, cut at its first line
// break for a one-line control, and cut at a character boundary so that the
// whole text holds at most `limit` bytes. Text outside the insertion was
// accepted before and stays; when it alone exceeds the limit, nothing can be
// inserted. Line breaks in the fitted insertion are `lineBreak`.
FittedEdit FitEdit(std::u16string_view before, std::u16string_view after, std::size_t limit, bool singleLine,
                   std::u16string_view lineBreak);

}  // namespace velkaro
