/*
 * Folds code page 932 characters to keys, then matches, finds and trims text by those keys. The
 * tables are filled at compile time and CharKey reads them at each comparison. Find tries MatchAt
 * at successive characters, and MatchWordAt adds a check on what follows a match. Positions are
 * byte offsets that must lie on a character's first byte, since stepping from a trail byte can
 * misread the text after it.
 */
#include "core/pasted_text.h"

#include "core/sjis.h"
#include "core/sjis_view.h"

namespace velkaro::paste {
namespace {

struct WideSign {
    unsigned code;
    char ascii;
};

// Full-width signs that pages use where ASCII ones would do.
constexpr WideSign kWideSigns[] = {
    {0x8140, ' '}, {0x8143, ','}, {0x8144, '.'}, {0x8146, ':'}, {0x8148, '?'}, {0x8149, '!'}, {0x815E, '/'},
    {0x8169, '('}, {0x816A, ')'}, {0x816D, '['}, {0x816E, ']'}, {0x817C, '-'}, {0x8194, '#'}, {0x8195, '&'},
    {0x8196, '*'}, {0x817B, '+'}, {0x8181, '='}, {0x8183, '<'}, {0x8184, '>'},
};

// Upper and lower case of both widths meet in one key: 0x8263 gives 'a' + 3, the same 'd' as ASCII
// "D".
constexpr unsigned KeyOfCode(unsigned code) {
    if (code < 0x100) {
        return (code >= 'A' && code <= 'Z') ? code - 'A' + 'a' : code;
    }
    if (code >= 0x824F && code <= 0x8258) return '0' + (code - 0x824F);
    if (code >= 0x8260 && code <= 0x8279) return 'a' + (code - 0x8260);
    if (code >= 0x8281 && code <= 0x829A) return 'a' + (code - 0x8281);
    for (const WideSign& sign : kWideSigns) {
        if (sign.code == code) return static_cast<unsigned char>(sign.ascii);
    }
    // Must equal the lead * 256 + trail that CharKey computes for other leads.
    return code;
}

constexpr detail::KeyTables MakeKeyTables() {
    detail::KeyTables keys{};
    for (unsigned byte = 0; byte < 256; ++byte) {
        keys.Single[byte] = static_cast<unsigned short>(KeyOfCode(byte));
        keys.Signs[byte] = static_cast<unsigned short>(KeyOfCode(0x8100 + byte));
        keys.Letters[byte] = static_cast<unsigned short>(KeyOfCode(0x8200 + byte));
    }
    return keys;
}

}  // namespace

// Constant initialization makes the tables ready before any static FirstKeys object is built from
// them.
constexpr detail::KeyTables detail::kKeys = MakeKeyTables();

unsigned FirstKeys::CharKeyOf(std::string_view word) {
    return CharKey(word, 0);
}

bool IsDigitKey(unsigned key) {
    return key >= '0' && key <= '9';
}

bool IsLetterKey(unsigned key) {
    return key >= 'a' && key <= 'z';
}

bool IsBlankKey(unsigned key) {
    return key <= 0x20;
}

// The two positions advance separately because widths may differ: "disc" takes 4 bytes but can
// match 8 full-width ones, so callers must continue from the returned end, not from at +
// word.size().
std::size_t MatchAt(std::string_view text, std::size_t at, std::string_view word) {
    std::size_t w = 0;
    while (w < word.size()) {
        if (at >= text.size() || CharKey(text, at) != CharKey(word, w)) return npos;
        at += CharSize(text, at);
        w += CharSize(word, w);
    }
    return at;
}

// "disc" matches in "disc 2" but not in "discs" or "disc2"; a word ending in a sign may be
// followed by anything.
std::size_t MatchWordAt(std::string_view text, std::size_t at, std::string_view word) {
    const std::size_t end = MatchAt(text, at, word);
    if (end == npos || end >= text.size() || word.empty()) return end;
    const unsigned last = CharKey(word, LastCharStart(word));
    const unsigned next = CharKey(text, end);
    const bool wordLike = IsLetterKey(last) || IsDigitKey(last);
    return (wordLike && (IsLetterKey(next) || IsDigitKey(next))) ? npos : end;
}

std::size_t Find(std::string_view text, std::string_view word, std::size_t from) {
    if (word.empty()) return from <= text.size() ? from : npos;
    const unsigned first = CharKey(word, 0);
    for (std::size_t at = from; at < text.size(); at += CharSize(text, at)) {
        if (CharKey(text, at) == first && MatchAt(text, at, word) != npos) return at;
    }
    return npos;
}

// Repeats until the size stays the same, as removing one kind of blank can expose another.
std::string_view TrimBlanks(std::string_view text) {
    while (true) {
        const std::string_view trimmed =
            view::WithoutTrailingIdeographicSpace(view::WithoutLeadingIdeographicSpace(view::WithoutOuterSpaces(text)));
        if (trimmed.size() == text.size()) return text;
        text = trimmed;
    }
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlankKey(CharKey(text, at))) at += CharSize(text, at);
    return at;
}

// Walks from the front because a last byte alone may be a whole character or a trail byte.
std::size_t LastCharStart(std::string_view text) {
    std::size_t last = npos;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) last = at;
    return last;
}

}  // namespace velkaro::paste
