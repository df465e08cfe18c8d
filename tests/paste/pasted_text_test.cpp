// The byte tests that rule a word out before it is compared must never rule
// out a word that matches: checked against the keys themselves for every
// character of the Basic Multilingual Plane.
#include "paste/pasted_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "text/utf.h"

namespace velkaro::paste {
namespace {

std::string Utf8Of(char32_t code) {
    std::string text;
    detail::AppendUtf8(text, code);
    return text;
}

std::vector<std::string> EveryCharacter() {
    std::vector<std::string> characters;
    for (char32_t code = 1; code < 0x10000; ++code) {
        if (code < 0xD800 || code > 0xDFFF) characters.push_back(Utf8Of(code));
    }
    characters.push_back(Utf8Of(0x1F3B5));
    return characters;
}

TEST(PastedText, FirstCharactersRuledOutOnlyWhereTheirKeysDiffer) {
    const std::vector<std::string> characters = EveryCharacter();
    // Words open with ASCII, with the characters that key as ASCII and their
    // neighbours, and with characters that key as themselves.
    std::vector<std::string> openings;
    for (char32_t code = 1; code < 0x80; ++code) openings.push_back(Utf8Of(code));
    for (const char32_t code : {0xA0, 0xA1, 0x9F, 0x3000, 0x3001, 0x300C, 0xFF00, 0xFF01, 0xFF21, 0xFF41, 0xFF5E,
                                0xFF5F, 0xFF0E, 0x201C, 0x00AB, 0x66F2}) {
        openings.push_back(Utf8Of(code));
    }
    std::size_t wrong = 0;
    for (const std::string& opening : openings) {
        const std::string word = opening + "x";
        const unsigned wordKey = CharKey(word, 0);
        for (const std::string& character : characters) {
            const std::string text = character + "x";
            if (FirstCharsDiffer(text, 0, word) && CharKey(text, 0) == wordKey) {
                if (++wrong <= 5) ADD_FAILURE() << "text " << text << " word " << word;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(PastedText, SecondLettersRuledOutOnlyWhereTheirKeysDiffer) {
    const std::vector<std::string> characters = EveryCharacter();
    for (char32_t second = 1; second < 0x80; ++second) {
        for (const std::string& other : characters) {
            const std::string word = "d" + Utf8Of(second);
            const std::string text = "D" + other;
            if (FirstCharsDiffer(text, 0, word) && CharKey(text, 1) == CharKey(word, 1))
                ADD_FAILURE() << "text " << text << " word " << word;
        }
    }
}

// Find as the keys define it: at each character, the word's keys from there.
std::size_t FindByKeys(std::string_view text, std::string_view word, std::size_t from) {
    for (std::size_t at = from; at < text.size(); at += CharSize(text, at)) {
        if (MatchAtFromStart(text, at, word) != npos) return at;
    }
    return npos;
}

TEST(PastedText, FindSkipsOnlyCharactersThatCannotOpenTheWord) {
    const std::vector<std::string> characters = EveryCharacter();
    std::vector<std::string> words;
    for (const char32_t code :
         {0x41, 0x61, 0x20, 0x2E, 0xA0, 0x3000, 0x3001, 0x300C, 0xFF21, 0xFF41, 0xFF0E, 0x201C, 0x66F2, 0x1F3B5}) {
        words.push_back(Utf8Of(code) + "x");
    }
    std::size_t wrong = 0;
    for (const std::string& word : words) {
        for (const std::string& character : characters) {
            // Each character once before an "x", where it may open a match, and once
            // before the word's first character, which then opens a near miss.
            const std::string text =
                "\xE6\x9B\xB2" + character + "x" + character + word.substr(0, word.size() - 1) + "y";
            for (const std::size_t from : {std::size_t{0}, std::size_t{3}, 3 + character.size()}) {
                if (Find(text, word, from) != FindByKeys(text, word, from) && ++wrong <= 5)
                    ADD_FAILURE() << "text " << text << " word " << word << " from " << from;
            }
        }
    }
    EXPECT_EQ(wrong, 0u);
}

}  // namespace
}  // namespace velkaro::paste
