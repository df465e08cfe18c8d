#include "paste/wrapped_lines.h"

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// From the CJK radicals on, scripts write words without blanks between
// them: a Japanese title wrapped mid-word joins again without one.
constexpr char32_t kFirstUnspacedScript = 0x2E80;

// A letter that only lower case writes: ASCII, and Latin-1's ß to ÿ but ÷.
bool IsLowerCaseLetter(std::string_view text, std::size_t at) {
    const char32_t code = CodePointAt(text, at);
    return (code >= 'a' && code <= 'z') || (code >= 0xDF && code <= 0xFF && code != 0xF7);
}

}  // namespace

bool HoldsSplitSign(std::string_view text) {
    for (const SplitSign& sign : kSplitSigns) {
        const std::string_view bare = TrimBlanks(sign.Text);
        // A comma or a blank alone would be found in any phrase.
        if (bare.empty() || bare == "," || bare.substr(0, 1) == ",") continue;
        // Between two parts: a dash that opens the line is a bullet.
        const std::size_t at = Find(text, sign.Text, 1);
        if (at == npos || TrimBlanks(text.substr(0, at)).empty()) continue;
        // Where the match ends: a full-width blank matches a blank of the sign.
        const std::size_t end = MatchAt(text, at, sign.Text);
        if (end != npos && end <= text.size() && !TrimBlanks(text.substr(end)).empty()) return true;
    }
    return false;
}

bool EndsMidPhrase(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t last = LastCharStart(text);
    if (last == npos) return false;
    const unsigned key = CharKey(text, last);
    if (IsLetterKey(key) || IsDigitKey(key) || key == ',' || key == '/' || IsDashKey(key)) return true;
    // Beyond ASCII: a letter of any script, not a sign (「」, ”, », 。).
    return key >= 0x80 && !IsSignKey(key) && !IsBlankKey(key);
}

bool GoesOnFrom(std::string_view text, std::string_view next, bool signsLead) {
    text = TrimBlanks(text);
    next = TrimBlanks(next);
    if (next.empty() || !EndsMidPhrase(text)) return false;
    const unsigned end = CharKey(text, LastCharStart(text));
    if (IsDashKey(end) || end == ',' || end == '/') return true;
    const unsigned first = CharKey(next, 0);
    if (signsLead && (IsDashKey(first) || first == '/')) {
        const std::size_t after = CharSize(next, 0);
        return after < next.size() && IsBlankKey(CharKey(next, after));
    }
    return IsLowerCaseLetter(next, 0);
}

bool JoinsWithoutBlank(std::string_view text, std::string_view next) {
    text = TrimBlanks(text);
    next = TrimBlanks(next);
    if (text.empty() || next.empty()) return false;
    return CodePointAt(text, LastCharStart(text)) >= kFirstUnspacedScript &&
           CodePointAt(next, 0) >= kFirstUnspacedScript;
}

bool BringsTheSeparator(std::string_view text, std::string_view next) {
    return EndsMidPhrase(text) && !HoldsSplitSign(text) && HoldsSplitSign(next);
}

}  // namespace velkaro::paste
