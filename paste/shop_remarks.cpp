#include "paste/shop_remarks.h"

#include "paste/paste_words.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Kana and kanji start here: a remark of a Japanese shop is written in them.
constexpr char32_t kFirstKana = 0x3040;

// 「2011年」: a year's mark after its digits; alone (「少年」) it is a word.
bool HoldsYear(std::string_view text) {
    bool digit = false;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (key == U'年' && digit) return true;
        digit = IsDigitKey(key);
    }
    return false;
}

}  // namespace

bool IsReleaseRemark(std::string_view inside) {
    bool japanese = false;
    for (std::size_t at = 0; at < inside.size() && !japanese; at += CharSize(inside, at))
        japanese = CodePointAt(inside, at) >= kFirstKana;
    if (!japanese) return false;
    if (HoldsYear(inside)) return true;
    for (const std::string_view word : kReleaseRemarkWords) {
        if (Find(inside, word) != npos) return true;
    }
    return false;
}

}  // namespace velkaro::paste
