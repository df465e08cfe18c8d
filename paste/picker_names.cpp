#include "paste/picker_names.h"

#include <array>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Lines that end so before the page reads as such a list: a title may end
// in " /Name" once ("Harbour Lights /Lantern Song" is rare, but written).
constexpr std::size_t kFewestPickers = 3;
// Words and bytes of a picker's name: a first name, or a first and last
// name with an initial ("Jenny Lo", "Anna M. Berg").
constexpr std::size_t kPickerWords = 3;
constexpr std::size_t kLongestPicker = 40;
// Share of the lines with the pair's dash that end in a picker's name before
// the list is a picked one: more than half, as a radio page names who picked
// most songs but not the guests' or the news jingle's, and its heading
// ("Sunday Selection – picked by you") has a dash too.
constexpr std::size_t kPickerShare = 2;

// The dashes with blanks around them that set artist and title apart.
const std::array<std::string_view, 3> kPairDashes = {
    " - ",
    Chars(u8" – "),
    Chars(u8" — "),
};

bool HoldsPairDash(std::string_view line) {
    for (const std::string_view dash : kPairDashes)
        if (line.find(dash) != npos) return true;
    return false;
}

// Where the picker's " /Name" at the end of `line` starts, else npos.
std::size_t PickerAt(std::string_view line) {
    const std::size_t at = line.rfind(" /");
    if (at == npos || at + 2 >= line.size()) return npos;
    const std::string_view name = TrimBlanks(line.substr(at + 2));
    if (name.empty() || name.size() > kLongestPicker || name.find('/') != npos) return npos;
    // Glued: a slash with a blank after it sets a title and its artist apart.
    if (IsBlankKey(CharKey(line, at + 2))) return npos;
    std::size_t words = 1;
    for (const char c : name) words += c == ' ' ? 1 : 0;
    if (words > kPickerWords || !HoldsPairDash(line.substr(0, at))) return npos;
    return at;
}

}  // namespace

std::string WithoutPickerNames(std::string_view text) {
    // A picker's " /Name" has no blank after its slash: a paste with fewer
    // such slashes than a list of pickers holds is none, told in one search.
    std::size_t glued = 0;
    for (std::size_t at = text.find(" /"); at != npos && glued < kFewestPickers; at = text.find(" /", at + 2))
        glued += at + 2 < text.size() && static_cast<unsigned char>(text[at + 2]) > 0x20 ? 1 : 0;
    if (glued < kFewestPickers) return {};
    // Most lines with the pair's dash end with a name so, or the names are
    // a title's and the list is no picked one.
    std::size_t pairs = 0;
    std::size_t pickers = 0;
    ForEachLine(text, [&](std::string_view line) {
        line = TrimBlanks(line);
        if (!HoldsPairDash(line)) return;
        ++pairs;
        pickers += PickerAt(line) != npos ? 1 : 0;
    });
    if (pickers < kFewestPickers || pickers * kPickerShare <= pairs) return {};
    return RewriteLines(text, [](std::string_view line, std::string& out) {
        const std::string_view trimmed = TrimBlanks(line);
        const std::size_t at = HoldsPairDash(trimmed) ? PickerAt(trimmed) : npos;
        if (at == npos) return false;
        out.append(line.substr(0, static_cast<std::size_t>(trimmed.data() - line.data()) + at));
        return true;
    });
}

}  // namespace velkaro::paste
