#include "paste/personnel_section.h"

#include <array>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// The headings of a section naming the players, alone on a line (a colon
// after them allowed). "Credits" or "Band" alone may be a song's title, so
// the heading counts only with a player's line under it.
const std::array<std::string_view, 25> kPersonnelHeadings = {
    "personnel",
    "technical personnel",
    "technical",
    "production",
    "additional personnel",
    "musicians",
    "additional musicians",
    "credits",
    "line-up",
    "lineup",
    "band",
    "band members",
    "performers",
    "musiciens",
    "besetzung",
    "musicisti",
    Chars(u8"músicos"),
    Chars(u8"参加ミュージシャン"),
    Chars(u8"ミュージシャン"),
    Chars(u8"参加メンバー"),
    Chars(u8"メンバー"),
    Chars(u8"演奏"),
    Chars(u8"クレジット"),
    Chars(u8"パーソネル"),
    Chars(u8"スタッフ"),
};

// Bytes of the longest heading above with a colon after it, and blanks.
constexpr std::size_t kLongestHeading = 32;

// What a player's line names beside the player, in Japanese; the English
// roles are the credit words (vocals, guitar, producer …).
const std::array<std::string_view, 16> kJapaneseRoles = {
    Chars(u8"ボーカル"),     Chars(u8"ヴォーカル"),     Chars(u8"ギター"),       Chars(u8"ベース"),
    Chars(u8"ドラム"),       Chars(u8"キーボード"),     Chars(u8"ピアノ"),       Chars(u8"コーラス"),
    Chars(u8"サックス"),     Chars(u8"トランペット"),   Chars(u8"トロンボーン"), Chars(u8"パーカッション"),
    Chars(u8"ストリングス"), Chars(u8"プログラミング"), Chars(u8"編曲"),         Chars(u8"エンジニア"),
};

// The line under the heading that names where the names come from
// ("Credits adapted from the liner notes."), before the players' lines.
const std::array<std::string_view, 3> kSourceNotes = {
    "adapted from",
    "taken from",
    "per the liner notes",
};

bool IsSourceNote(std::string_view line) {
    for (const std::string_view note : kSourceNotes)
        if (Find(line, note) != npos) return true;
    return false;
}

bool IsPersonnelHeading(std::string_view line) {
    line = TrimBlanks(line);
    // Most lines are longer than any heading, and are asked first of all.
    if (line.empty() || line.size() > kLongestHeading) return false;
    static const FirstKeys firsts(kPersonnelHeadings);
    if (!firsts.Has(CharKey(line, 0))) return false;
    if (const std::size_t last = LastCharStart(line);
        last != npos && last > 0 && (CharKey(line, last) == ':' || CharKey(line, last) == U'：'))
        line = TrimBlanks(line.substr(0, last));
    for (const std::string_view word : kPersonnelHeadings)
        if (MatchWordAt(line, 0, word) == line.size()) return true;
    return false;
}

bool NamesRole(std::string_view side) {
    side = TrimBlanks(side);
    if (side.empty()) return false;
    // "vocals, guitar": roles are written in small letters, names are not.
    const unsigned first = CharKey(side, 0);
    if (first >= 'a' && first <= 'z') return true;
    for (const std::string_view role : kCredits)
        if (Find(side, role) != npos) return true;
    for (const std::string_view role : kJapaneseRoles)
        if (Find(side, role) != npos) return true;
    return false;
}

// "Name – vocals, guitar", "Drums - Name (1 to 10)", "• Name (guitar)",
// 「山田花子 ‐ ボーカル」: a player and the parts they played.
bool IsPlayerLine(std::string_view line) {
    line = TrimBlanks(line);
    // A bullet before the name.
    for (const std::string_view bullet :
         {std::string_view("- "), std::string_view("* "), Chars(u8"• "), Chars(u8"・"), Chars(u8"● ")})
        if (MatchAt(line, 0, bullet) != npos) line = TrimBlanks(line.substr(bullet.size()));
    if (line.empty()) return false;
    for (std::size_t at = CharSize(line, 0); at < line.size(); at += CharSize(line, at)) {
        const unsigned key = CharKey(line, at);
        // "Name: vocals", 「ボーカル：山田花子」: a colon parts them as a dash does.
        const bool colon = key == ':' || key == U'：';
        if (!colon && ((!IsDashKey(key) && key != U'－') || key == '~')) continue;
        // A hyphen inside a word ("Jean-Luc") is no dash between two sides.
        const std::size_t after = at + CharSize(line, at);
        const bool spaced = IsBlankKey(CharKey(line, LastCharStart(line.substr(0, at)))) ||
                            (after < line.size() && IsBlankKey(CharKey(line, after)));
        if (!spaced && !colon) continue;
        return NamesRole(line.substr(after)) || NamesRole(line.substr(0, at));
    }
    // "Name (guitar, vocals)".
    const std::size_t open = line.find('(');
    return open != npos && open > 0 && line.back() == ')' && NamesRole(line.substr(open + 1));
}

// Whether a line of `text`, as the pass below parts them, is a heading: a
// section opens at none other, and most pastes hold none.
bool HoldsPersonnelHeading(std::string_view text) {
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        if (end > start && IsPersonnelHeading(text.substr(start, end - start))) return true;
        if (end == text.size()) break;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string WithoutPersonnelSections(std::string_view text) {
    if (!HoldsPersonnelHeading(text)) return {};
    // The section runs from its heading over its players' lines and blank
    // lines; a heading counts once the next line of text is a player's.
    bool inSection = false;
    bool pending = false;  // the line above was a heading, its section unsure
    std::size_t pendingStart = 0;
    std::string out;
    bool changed = false;
    std::size_t copied = 0;  // the paste up to here is in `out`, or unchanged
    for (std::size_t start = 0; start <= text.size();) {
        // By hand: most lines of a long paste are short. A CR ends a line
        // too (a paste from an old Mac's page); the empty line between the
        // CR and LF of a CR LF is a blank one.
        std::size_t end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
        const std::string_view line = text.substr(start, end - start);
        const bool blank = TrimBlanks(line).empty();
        if (blank && !inSection) {
            if (end == text.size()) break;
            start = end + 1;
            continue;
        }
        bool drop = false;
        if (blank) {
            drop = inSection;
        } else if (pending && (IsSourceNote(line) || IsPersonnelHeading(line))) {
            // The heading's section is still unsure; the note or the
            // subsection's heading ("Musicians" under "Personnel") goes with it.
        } else if (pending || inSection) {
            if (IsPlayerLine(line)) {
                if (pending) {
                    // The heading goes with the section it opens.
                    if (!changed) out.reserve(text.size());
                    out.append(text.substr(copied, pendingStart - copied));
                    copied = pendingStart;
                    while (copied < start) {
                        if (text[copied] == '\r' || text[copied] == '\n') out += text[copied];
                        ++copied;
                    }
                    changed = true;
                }
                inSection = true;
                drop = true;
            } else {
                inSection = false;
            }
            pending = false;
        }
        if (!blank && !drop && !inSection && !pending && IsPersonnelHeading(line)) {
            pending = true;
            pendingStart = start;
        }
        if (drop) {
            if (!changed) out.reserve(text.size());
            out.append(text.substr(copied, start - copied));
            // The line's text goes; its break, CR LF or LF, stays.
            copied = end > start && text[end - 1] == '\r' ? end - 1 : end;
            changed = true;
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    if (!changed) return {};
    out.append(text.substr(copied));
    return out;
}

}  // namespace velkaro::paste
