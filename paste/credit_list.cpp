#include "paste/credit_list.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Names after one role before the line reads as talk that happens to open
// with a role word: a role names a few people ("作曲 A B C"), a sentence runs on.
constexpr int kMostNamesPerRole = 4;

// Signs that part the tokens of a credit line: blanks, and the slashes and
// bars between its pairs.
bool IsPartingKey(unsigned key) {
    return IsBlankKey(key) || key == '/' || key == U'／' || key == '|' || key == U'｜';
}

// Signs that join two roles of one name: 「作詞・作曲」, 「作詞&作曲」.
bool IsJoiningKey(unsigned key) {
    return key == U'・' || key == U'･' || key == '&' || key == U'、' || key == ',';
}

// The end of the longest Japanese role word at `at`, else npos. English
// words are left to the credit lines with a colon: "Guitar Hero" is a title.
std::size_t RoleEnd(std::string_view text, std::size_t at) {
    if (at >= text.size() || static_cast<unsigned char>(text[at]) < 0x80) return npos;
    // Each line is tried, so a character tries only the words that begin with it.
    static const WordBuckets credits(kCredits);
    static const WordBuckets performers(kPerformers);
    const unsigned key = CharKey(text, at);
    std::size_t best = npos;
    for (const auto& [words, buckets] : {std::pair{kCredits, &credits}, std::pair{kPerformers, &performers}}) {
        for (const std::uint16_t index : buckets->At(key)) {
            const std::string_view word = words[index];
            if (static_cast<unsigned char>(word[0]) < 0x80) continue;
            const std::size_t end = MatchAt(text, at, word);
            if (end != npos && (best == npos || end > best)) best = end;
        }
    }
    return best;
}

enum class Token { Name, Role, RoleAndName };

// A token is roles joined by signs, maybe with a colon and the name after it.
Token ReadToken(std::string_view token) {
    std::size_t at = 0;
    while (true) {
        const std::size_t end = RoleEnd(token, at);
        if (end == npos) return Token::Name;
        at = end;
        if (at == token.size()) return Token::Role;
        const unsigned key = CharKey(token, at);
        if (key == ':') {
            at += CharSize(token, at);
            return at == token.size() ? Token::Role : Token::RoleAndName;
        }
        if (!IsJoiningKey(key)) return Token::Name;
        at += CharSize(token, at);
        if (at == token.size()) return Token::Name;
    }
}

}  // namespace

bool IsCreditList(std::string_view text) {
    int groups = 0;  // runs of roles, each followed by its names
    int rolesInFirst = 0;
    int names = 0;  // names after the current run of roles
    bool inRoles = false;
    bool first = true;
    std::size_t at = 0;
    while (at < text.size()) {
        if (IsPartingKey(CharKey(text, at))) {
            at += CharSize(text, at);
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !IsPartingKey(CharKey(text, end))) end += CharSize(text, end);
        const Token token = ReadToken(text.substr(at, end - at));
        at = end;
        if (first && token == Token::Name) return false;
        first = false;
        if (token == Token::Name) {
            if (inRoles) ++groups;
            inRoles = false;
            if (++names > kMostNamesPerRole) return false;
            continue;
        }
        if (inRoles) {
            // "作詞 / 作曲 A": two roles of one name.
            if (groups == 0) ++rolesInFirst;
        } else {
            if (groups == 0) rolesInFirst = 1;
            names = 0;
        }
        inRoles = token == Token::Role;
        const bool firstRun = groups == 0;
        if (token == Token::RoleAndName) {
            ++groups;
            names = 1;
        }
        if (firstRun) {
            // Joined roles in one token count as several: 「作詞・歌唱」.
            const std::string_view roles = text.substr(0, end);
            for (std::size_t i = 0; i < roles.size(); i += CharSize(roles, i)) {
                if (IsJoiningKey(CharKey(roles, i))) {
                    rolesInFirst = 2;
                    break;
                }
            }
        }
    }
    // A role alone at the end names nobody: 「作詞:」 above the name's own line.
    if (inRoles) return false;
    return groups >= 2 || (groups == 1 && rolesInFirst >= 2);
}

bool EndsWithOpenRole(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t start = text.size();
    while (start > 0) {
        const std::size_t before = LastCharStart(text.substr(0, start));
        if (IsPartingKey(CharKey(text, before))) break;
        start = before;
    }
    const std::string_view token = text.substr(start);
    const std::size_t last = LastCharStart(token);
    return last != npos && last > 0 && CharKey(token, last) == ':' && ReadToken(token) == Token::Role;
}

}  // namespace velkaro::paste
