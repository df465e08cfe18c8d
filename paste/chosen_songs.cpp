#include "paste/chosen_songs.h"

#include <optional>

#include "paste/pasted_text.h"
#include "paste/quoted_lines.h"

namespace velkaro::paste {
namespace {

// Words of a chooser's name: a first name and a surname or two, maybe a
// title ("Dr. Ruth Okafor"); more is a sentence that happens to hold a colon.
constexpr std::size_t kMostChooserWords = 4;
// Lines led by a chooser that make the page's form: two, and at least
// half of the lines that could be tracks, so that one "Heading: A - 'B'"
// among plain lines keeps its colon.
constexpr std::size_t kFewestChoiceLines = 2;
constexpr std::pair<std::size_t, std::size_t> kChoiceLineShare{1, 2};

// The dashes between blanks that part performer and title on such a line.
const std::string_view kChoiceDashes[] = {" - ", Chars(u8" – "), Chars(u8" — ")};

}  // namespace

std::size_t ChoiceStart(std::string_view line, bool quoted) {
    const std::size_t colon = line.find(": ");
    if (colon == npos || colon == 0) return 0;
    const std::string_view name = TrimBlanks(line.substr(0, colon));
    if (name.empty()) return 0;
    std::size_t words = 1;
    for (std::size_t at = 0; at < name.size(); at += CharSize(name, at)) {
        const unsigned key = CharKey(name, at);
        // A quote, a dash or a digit before the colon: a title or a time, no name.
        if (IsDigitKey(key) || IsDashKey(key) || key == '"' || key == '\'') return 0;
        if (IsBlankKey(key) && ++words > kMostChooserWords) return 0;
    }
    const std::size_t start = SkipBlanks(line, colon + 1);
    const std::string_view rest = line.substr(start);
    for (std::string_view dash : kChoiceDashes) {
        const std::size_t at = rest.find(dash);
        if (at == npos || at == 0) continue;
        if (!quoted || OneQuotedTitle(rest.substr(at + dash.size()))) return start;
    }
    return 0;
}

void WithoutChoosers(std::vector<Parts>& all) {
    const auto candidate = [](const Parts& parts) {
        return parts.Split && !parts.Talk && parts.Artist.empty();
    };
    std::size_t lines = 0;
    std::size_t led = 0;
    for (const Parts& parts : all) {
        if (!candidate(parts)) continue;
        ++lines;
        if (ChoiceStart(TrimBlanks(parts.Title), true) != 0) ++led;
    }
    if (led < kFewestChoiceLines || led * kChoiceLineShare.second < lines * kChoiceLineShare.first) return;
    for (Parts& parts : all) {
        if (!candidate(parts)) continue;
        const std::string_view text = TrimBlanks(parts.Title);
        // Once the page is of this form, a line whose title lost its quotes is led so too.
        if (const std::size_t start = ChoiceStart(text, false); start != 0) parts.Title = text.substr(start);
    }
}

}  // namespace velkaro::paste
