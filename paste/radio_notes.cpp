#include "paste/radio_notes.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// The signs between title and performer on such a page.
constexpr std::string_view kSides[] = {" \xE2\x80\x93 ", " \xE2\x80\x94 ", " - "};
// Two lines crediting writers tell the page: one may be a title's own "tekst".
constexpr std::size_t kFewestNotedLines = 2;
// Most lines that have two sides hold the notes; the others are read the same way.
constexpr std::pair<std::size_t, std::size_t> kNotedShare{1, 2};

// Whether a note's word opens the text at `at`: a writer's mark, or with
// `records` also the record's.
bool OpensNote(std::string_view text, std::size_t at, bool records) {
    for (const std::string_view note : kRadioCredits) {
        if (MatchWordAt(text, at, note) != npos) return true;
    }
    if (!records) return false;
    for (const std::string_view note : kRadioNotes) {
        if (MatchWordAt(text, at, note) != npos) return true;
    }
    return false;
}

// Where the first note opened by such a word starts (the comma before it), else npos.
std::size_t NotesStart(std::string_view text, bool records) {
    for (std::size_t comma = text.find(','); comma != npos; comma = text.find(',', comma + 1)) {
        const std::size_t word = SkipBlanks(text, comma + 1);
        if (word == comma + 1) continue;  // "1,5": no comma of a list
        if (OpensNote(text, word, records)) return comma;
    }
    return npos;
}

struct Sides {
    std::string_view Title;
    std::string_view Performer;
    bool Noted = false;
    bool Credited = false;  // a writer's mark among the notes
};

// The title and performer of a line, the notes cut off; nothing without a side sign.
std::optional<Sides> SidesOf(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t notes = NotesStart(text, true);
    const std::string_view kept = notes == npos ? text : TrimBlanks(text.substr(0, notes));
    std::size_t sign = npos;
    std::size_t signSize = 0;
    for (const std::string_view side : kSides) {
        const std::size_t at = kept.find(side);
        if (at != npos && at < sign) {
            sign = at;
            signSize = side.size();
        }
    }
    // "Title, Performer, muz. A": a comma in the dash's place, where notes follow.
    if (sign == npos && notes != npos) {
        sign = kept.rfind(", ");
        signSize = 2;
    }
    if (sign == npos || sign == 0) return std::nullopt;
    const std::string_view title = TrimBlanks(kept.substr(0, sign));
    const std::string_view performer = TrimBlanks(kept.substr(sign + signSize));
    if (title.empty() || performer.empty()) return std::nullopt;
    return Sides{title, performer, notes != npos, NotesStart(text, false) != npos};
}

bool Candidate(const Parts& parts) {
    return parts.Split && parts.Artist.empty() && !parts.Talk;
}

}  // namespace

void SplitNotedRadioLines(std::vector<Parts>& all) {
    std::size_t sided = 0;
    std::size_t noted = 0;
    std::size_t credited = 0;
    for (const Parts& parts : all) {
        if (!Candidate(parts)) continue;
        const std::optional<Sides> sides = SidesOf(parts.Title);
        if (!sides) continue;
        ++sided;
        if (sides->Noted) ++noted;
        if (sides->Credited) ++credited;
    }
    if (credited < kFewestNotedLines || noted * kNotedShare.second < sided * kNotedShare.first) return;
    for (Parts& parts : all) {
        if (!Candidate(parts)) continue;
        const std::optional<Sides> sides = SidesOf(parts.Title);
        if (!sides) continue;
        parts.Title = sides->Title;
        parts.Artist = sides->Performer;
        parts.Split = false;
        parts.WasSplit = true;
    }
}

}  // namespace velkaro::paste
