#include "paste/work_notes.h"

#include <array>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// The parts a song plays in a series, a film or a game, as the note names
// them after the work, maybe with a number ("OP2", "ED 1"). Only these: a
// label or a version in brackets ("[Warp]", "[Live]") stays for the other rules.
const std::array<std::string_view, 16> kThemeRoles = {
    "op",
    "ed",
    "opening",
    "ending",
    "opening theme",
    "ending theme",
    "theme song",
    "insert song",
    Chars(u8"オープニング"),
    Chars(u8"エンディング"),
    Chars(u8"オープニングテーマ"),
    Chars(u8"エンディングテーマ"),
    Chars(u8"主題歌"),
    Chars(u8"挿入歌"),
    Chars(u8"劇中歌"),
    Chars(u8"イメージソング"),
};

// The brackets such a note stands in: the note's opener and closer.
struct NoteBrackets {
    std::string_view Open;
    std::string_view Close;
};
const std::array<NoteBrackets, 3> kNoteBrackets = {{
    {"[", "]"},
    {Chars(u8"［"), Chars(u8"］")},
    {Chars(u8"【"), Chars(u8"】")},
}};

// Whether `text`, the end of a note after its colon, is a role of
// kThemeRoles with maybe a number after it.
bool IsThemeRole(std::string_view text) {
    text = TrimBlanks(text);
    while (!text.empty() && IsDigitKey(CharKey(text, LastCharStart(text)))) text = text.substr(0, LastCharStart(text));
    text = TrimBlanks(text);
    for (const std::string_view role : kThemeRoles)
        if (MatchAt(text, 0, role) == text.size()) return true;
    return false;
}

}  // namespace

std::string_view WithoutWorkNote(std::string_view title) {
    const std::string_view trimmed = TrimBlanks(title);
    for (const NoteBrackets& brackets : kNoteBrackets) {
        if (trimmed.size() <= brackets.Close.size() ||
            trimmed.substr(trimmed.size() - brackets.Close.size()) != brackets.Close)
            continue;
        const std::size_t open = trimmed.rfind(brackets.Open);
        if (open == std::string_view::npos || open == 0) continue;
        const std::string_view note = trimmed.substr(
            open + brackets.Open.size(), trimmed.size() - brackets.Close.size() - open - brackets.Open.size());
        // The work, a colon, the role: "Series: ED", 「作品名 : 挿入歌」.
        std::size_t colon = note.rfind(':');
        const std::size_t wide = note.rfind(Chars(u8"："));
        if (wide != std::string_view::npos && (colon == std::string_view::npos || wide > colon)) colon = wide + 2;
        if (colon == std::string_view::npos || colon == 0 || !IsThemeRole(note.substr(colon + 1))) continue;
        const std::string_view rest = TrimBlanks(trimmed.substr(0, open));
        if (!rest.empty()) return rest;
    }
    return title;
}

}  // namespace velkaro::paste
