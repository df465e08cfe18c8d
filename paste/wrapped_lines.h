#pragma once

#include <string_view>

// A numbered item that a page wrapped onto the next line without a number
// ("1. No fue sencillo" / "volver a casa - Writer"): whether that next line goes
// on with the item rather than naming its performer or starting talk.
namespace velkaro::paste {

// Whether `text` stops short of its end: it ends in a letter, a digit, a
// comma, a slash or a dash, not in a stop, a question or exclamation mark
// or a closing quote or bracket, after which a phrase is complete.
bool EndsMidPhrase(std::string_view text);

// Whether `text` holds a sign between title and performer with its blanks
// (" - ", " / ") and text on both sides; a comma or a blank alone does not
// count.
bool HoldsSplitSign(std::string_view text);

// Whether the line `next` reads as the rest of `text` by itself: `text`
// ends in a dash, a slash or a comma, or `next` opens with a lower-case
// letter (a phrase going on) or, where `signsLead` (the list parts its
// lines with such signs), with a dash or a slash and a blank: the sign
// before the performer, not a bullet opening a note. Both are trimmed.
bool GoesOnFrom(std::string_view text, std::string_view next, bool signsLead);

// Whether the two lines join without a blank between them: both meet in a
// script that writes none between its words (Japanese, Chinese).
bool JoinsWithoutBlank(std::string_view text, std::string_view next);

// Whether `next` holds a sign between title and performer ("A - B") that
// `text` lacks, so that the two lines together make one "Title - Artist".
bool BringsTheSeparator(std::string_view text, std::string_view next);

}  // namespace velkaro::paste
