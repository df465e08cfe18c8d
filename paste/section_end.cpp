#include "paste/section_end.h"

#include <string_view>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Lines in a row, no prose between, before a heading can end them: fewer
// may be prose's own short lines, or a list's lead-in.
constexpr std::size_t kFewestListLines = 3;

bool IsProse(const PastedLine& line) {
    return line.Kind == LineKind::Content && line.Cells.empty() && IsSentence(line.Text);
}

bool IsListLine(const PastedLine& line) {
    return line.Kind == LineKind::Content && !line.Open && !IsSentence(line.Text);
}

bool EndsInColon(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    const unsigned key = CharKey(text, LastCharStart(text));
    return key == ':' || key == U'：';
}

// "Encore:", "Set acustico:": a part of the show, whose songs follow.
bool NamesPartOfShow(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (at > 0 && IsLetterKey(CharKey(text, LastCharStart(text.substr(0, at))))) continue;
        for (const std::string_view word : kShowPartWords) {
            if (MatchWordAt(text, at, word) != npos) return true;
        }
    }
    return false;
}

}  // namespace

std::size_t ListSectionEnd(const Reading& reading) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (IsProse(line)) {
            run = 0;
            continue;
        }
        // A heading of its own ("Tracklist:") starts a list, or a part of it;
        // any other after the songs, the next section.
        const bool text = line.Kind == LineKind::Content || line.Kind == LineKind::Heading;
        if (run >= kFewestListLines && text && !line.Open && line.Cells.empty() && EndsInColon(line.Text) &&
            !NamesPartOfShow(line.Text) && !IsHeadingWord(line.Text))
            return i;
        if (IsListLine(line)) ++run;
    }
    return reading.End;
}

}  // namespace velkaro::paste
