#include "core/cdtext_block_text.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/ibm_kanji_table.h"

namespace velkaro {

namespace {

constexpr unsigned kFullWidthQuestionMark = 0x8148;  // ？

// Full-width forms of the single bytes 0x20..0x7E, all in JIS X 0208. The
// quotes become the typographic ones, as JIS X 0208 has no full-width
// straight quotes: the apostrophe ’ and the double quote ” (“ where it opens
// a quote, see OpensQuote). The tilde becomes the full-width tilde ～ (0x8160,
// the wave dash of JIS X 0208): code page 932 reads 0x7E as a tilde, and
// Japanese titles use it as a wave (「Summer Breeze ~夏の終わりに~」), where the
// overline ￣ that the half-width fold pairs with it would show.
constexpr std::array<unsigned short, 95> kWideAscii = {
    0x8140, 0x8149, 0x8168, 0x8194, 0x8190, 0x8193, 0x8195, 0x8166, 0x8169, 0x816A, 0x8196, 0x817B, 0x8143, 0x817C,
    0x8144, 0x815E, 0x824F, 0x8250, 0x8251, 0x8252, 0x8253, 0x8254, 0x8255, 0x8256, 0x8257, 0x8258, 0x8146, 0x8147,
    0x8183, 0x8181, 0x8184, 0x8148, 0x8197, 0x8260, 0x8261, 0x8262, 0x8263, 0x8264, 0x8265, 0x8266, 0x8267, 0x8268,
    0x8269, 0x826A, 0x826B, 0x826C, 0x826D, 0x826E, 0x826F, 0x8270, 0x8271, 0x8272, 0x8273, 0x8274, 0x8275, 0x8276,
    0x8277, 0x8278, 0x8279, 0x816D, 0x815F, 0x816E, 0x814F, 0x8151, 0x814D, 0x8281, 0x8282, 0x8283, 0x8284, 0x8285,
    0x8286, 0x8287, 0x8288, 0x8289, 0x828A, 0x828B, 0x828C, 0x828D, 0x828E, 0x828F, 0x8290, 0x8291, 0x8292, 0x8293,
    0x8294, 0x8295, 0x8296, 0x8297, 0x8298, 0x8299, 0x829A, 0x816F, 0x8162, 0x8170, 0x8160,
};

// Full-width forms of the half-width katakana and signs 0xA1..0xDF.
constexpr std::array<unsigned short, 63> kWideKana = {
    0x8142, 0x8175, 0x8176, 0x8141, 0x8145, 0x8392, 0x8340, 0x8342, 0x8344, 0x8346, 0x8348, 0x8383, 0x8385,
    0x8387, 0x8362, 0x815B, 0x8341, 0x8343, 0x8345, 0x8347, 0x8349, 0x834A, 0x834C, 0x834E, 0x8350, 0x8352,
    0x8354, 0x8356, 0x8358, 0x835A, 0x835C, 0x835E, 0x8360, 0x8363, 0x8365, 0x8367, 0x8369, 0x836A, 0x836B,
    0x836C, 0x836D, 0x836E, 0x8371, 0x8374, 0x8377, 0x837A, 0x837D, 0x837E, 0x8380, 0x8381, 0x8382, 0x8384,
    0x8386, 0x8388, 0x8389, 0x838A, 0x838B, 0x838C, 0x838D, 0x838F, 0x8393, 0x814A, 0x814B,
};

constexpr unsigned kBlank = 0x8140;  // 　
constexpr unsigned kOpeningDoubleQuote = 0x8167;  // “

// True when a double quote after the Japanese block text `out` opens a quote:
// at the start of the text, or after a blank or an opening bracket or quote
// (‘ “ （ 〔 ［ ｛ 〈 《 「 『 【, the odd codes 0x8165..0x8179 of JIS X 0208,
// each followed by its closing one). Anywhere else it closes one, as after a
// word or in 12" for inches.
bool OpensQuote(std::string_view out) {
    if (out.size() < 2) return true;
    const unsigned last = (unsigned{static_cast<unsigned char>(out[out.size() - 2])} << 8) |
                          static_cast<unsigned char>(out[out.size() - 1]);
    return last == kBlank || (last >= 0x8165 && last <= 0x817A && (last & 1) != 0);
}

constexpr unsigned char kVoicedMark = 0xDE;
constexpr unsigned char kSemiVoicedMark = 0xDF;

// The full-width kana a half-width one and the mark after it make, or 0 when
// they make none: カ..ト and ハ..ホ take the voiced mark (ガ is カ + 1), ハ..ホ
// the semi-voiced one too (パ is ハ + 2), and ウ with the voiced mark is ヴ.
unsigned JoinedKana(unsigned char kana, unsigned char mark) {
    if (mark == kVoicedMark) {
        if (kana == 0xB3) return 0x8394;
        if ((kana >= 0xB6 && kana <= 0xC4) || (kana >= 0xCA && kana <= 0xCE)) return kWideKana[kana - 0xA1] + 1u;
    } else if (mark == kSemiVoicedMark && kana >= 0xCA && kana <= 0xCE) {
        return kWideKana[kana - 0xA1] + 2u;
    }
    return 0;
}

struct Replacement {
    unsigned short code;
    const char* text;
};

// The characters of the NEC row 13 and of the IBM rows of code page 932 that
// have a near text in JIS X 0208; the IBM rows' kanji are in kIbmKanjiForms,
// and every other character outside JIS X 0208 becomes ？.
constexpr Replacement kNearJisText[] = {
    {0x8740, "\x81\x69\x82\x50\x81\x6A"},  // ① （１）
    {0x8741, "\x81\x69\x82\x51\x81\x6A"},  // ② （２）
    {0x8742, "\x81\x69\x82\x52\x81\x6A"},  // ③ （３）
    {0x8743, "\x81\x69\x82\x53\x81\x6A"},  // ④ （４）
    {0x8744, "\x81\x69\x82\x54\x81\x6A"},  // ⑤ （５）
    {0x8745, "\x81\x69\x82\x55\x81\x6A"},  // ⑥ （６）
    {0x8746, "\x81\x69\x82\x56\x81\x6A"},  // ⑦ （７）
    {0x8747, "\x81\x69\x82\x57\x81\x6A"},  // ⑧ （８）
    {0x8748, "\x81\x69\x82\x58\x81\x6A"},  // ⑨ （９）
    {0x8749, "\x81\x69\x82\x50\x82\x4F\x81\x6A"},  // ⑩ （１０）
    {0x874A, "\x81\x69\x82\x50\x82\x50\x81\x6A"},  // ⑪ （１１）
    {0x874B, "\x81\x69\x82\x50\x82\x51\x81\x6A"},  // ⑫ （１２）
    {0x874C, "\x81\x69\x82\x50\x82\x52\x81\x6A"},  // ⑬ （１３）
    {0x874D, "\x81\x69\x82\x50\x82\x53\x81\x6A"},  // ⑭ （１４）
    {0x874E, "\x81\x69\x82\x50\x82\x54\x81\x6A"},  // ⑮ （１５）
    {0x874F, "\x81\x69\x82\x50\x82\x55\x81\x6A"},  // ⑯ （１６）
    {0x8750, "\x81\x69\x82\x50\x82\x56\x81\x6A"},  // ⑰ （１７）
    {0x8751, "\x81\x69\x82\x50\x82\x57\x81\x6A"},  // ⑱ （１８）
    {0x8752, "\x81\x69\x82\x50\x82\x58\x81\x6A"},  // ⑲ （１９）
    {0x8753, "\x81\x69\x82\x51\x82\x4F\x81\x6A"},  // ⑳ （２０）
    {0x8754, "\x82\x68"},  // Ⅰ Ｉ
    {0x8755, "\x82\x68\x82\x68"},  // Ⅱ ＩＩ
    {0x8756, "\x82\x68\x82\x68\x82\x68"},  // Ⅲ ＩＩＩ
    {0x8757, "\x82\x68\x82\x75"},  // Ⅳ ＩＶ
    {0x8758, "\x82\x75"},  // Ⅴ Ｖ
    {0x8759, "\x82\x75\x82\x68"},  // Ⅵ ＶＩ
    {0x875A, "\x82\x75\x82\x68\x82\x68"},  // Ⅶ ＶＩＩ
    {0x875B, "\x82\x75\x82\x68\x82\x68\x82\x68"},  // Ⅷ ＶＩＩＩ
    {0x875C, "\x82\x68\x82\x77"},  // Ⅸ ＩＸ
    {0x875D, "\x82\x77"},  // Ⅹ Ｘ
    {0x875F, "\x83\x7E\x83\x8A"},  // ㍉ ミリ
    {0x8760, "\x83\x4C\x83\x8D"},  // ㌔ キロ
    {0x8761, "\x83\x5A\x83\x93\x83\x60"},  // ㌢ センチ
    {0x8762, "\x83\x81\x81\x5B\x83\x67\x83\x8B"},  // ㍍ メートル
    {0x8763, "\x83\x4F\x83\x89\x83\x80"},  // ㌘ グラム
    {0x8764, "\x83\x67\x83\x93"},  // ㌧ トン
    {0x8765, "\x83\x41\x81\x5B\x83\x8B"},  // ㌃ アール
    {0x8766, "\x83\x77\x83\x4E\x83\x5E\x81\x5B\x83\x8B"},  // ㌶ ヘクタール
    {0x8767, "\x83\x8A\x83\x62\x83\x67\x83\x8B"},  // ㍑ リットル
    {0x8768, "\x83\x8F\x83\x62\x83\x67"},  // ㍗ ワット
    {0x8769, "\x83\x4A\x83\x8D\x83\x8A\x81\x5B"},  // ㌍ カロリー
    {0x876A, "\x83\x68\x83\x8B"},  // ㌦ ドル
    {0x876B, "\x83\x5A\x83\x93\x83\x67"},  // ㌣ セント
    {0x876C, "\x83\x70\x81\x5B\x83\x5A\x83\x93\x83\x67"},  // ㌫ パーセント
    {0x876D, "\x83\x7E\x83\x8A\x83\x6F\x81\x5B\x83\x8B"},  // ㍊ ミリバール
    {0x876E, "\x83\x79\x81\x5B\x83\x57"},  // ㌻ ページ
    {0x876F, "\x82\x8D\x82\x8D"},  // ㎜ ｍｍ
    {0x8770, "\x82\x83\x82\x8D"},  // ㎝ ｃｍ
    {0x8771, "\x82\x8B\x82\x8D"},  // ㎞ ｋｍ
    {0x8772, "\x82\x8D\x82\x87"},  // ㎎ ｍｇ
    {0x8773, "\x82\x8B\x82\x87"},  // ㎏ ｋｇ
    {0x8774, "\x82\x83\x82\x83"},  // ㏄ ｃｃ
    {0x8775, "\x82\x8D\x82\x51"},  // ㎡ ｍ２
    {0x877E, "\x95\xBD\x90\xAC"},  // ㍻ 平成
    {0x8780, "\x81\x67"},  // 〝 “
    {0x8781, "\x81\x68"},  // 〟 ”
    {0x8782, "\x82\x6D\x82\x8F\x81\x44"},  // № Ｎｏ．
    {0x8783, "\x82\x6A\x81\x44\x82\x6A\x81\x44"},  // ㏍ Ｋ．Ｋ．
    {0x8784, "\x82\x73\x82\x64\x82\x6B"},  // ℡ ＴＥＬ
    {0x8785, "\x81\x69\x8F\xE3\x81\x6A"},  // ㊤ （上）
    {0x8786, "\x81\x69\x92\x86\x81\x6A"},  // ㊥ （中）
    {0x8787, "\x81\x69\x89\xBA\x81\x6A"},  // ㊦ （下）
    {0x8788, "\x81\x69\x8D\xB6\x81\x6A"},  // ㊧ （左）
    {0x8789, "\x81\x69\x89\x45\x81\x6A"},  // ㊨ （右）
    {0x878A, "\x81\x69\x8A\x94\x81\x6A"},  // ㈱ （株）
    {0x878B, "\x81\x69\x97\x4C\x81\x6A"},  // ㈲ （有）
    {0x878C, "\x81\x69\x91\xE3\x81\x6A"},  // ㈹ （代）
    {0x878D, "\x96\xBE\x8E\xA1"},  // ㍾ 明治
    {0x878E, "\x91\xE5\x90\xB3"},  // ㍽ 大正
    {0x878F, "\x8F\xBA\x98\x61"},  // ㍼ 昭和
    {0x8790, "\x81\xE0"},  // ≒ ≒
    {0x8791, "\x81\xDF"},  // ≡ ≡
    {0x8792, "\x81\xE7"},  // ∫ ∫
    {0x8794, "\x83\xB0"},  // ∑ Σ
    {0x8795, "\x81\xE3"},  // √ √
    {0x8796, "\x81\xDB"},  // ⊥ ⊥
    {0x8797, "\x81\xDA"},  // ∠ ∠
    {0x879A, "\x81\xE6"},  // ∵ ∵
    {0x879B, "\x81\xBF"},  // ∩ ∩
    {0x879C, "\x81\xBE"},  // ∪ ∪
    {0xEEEF, "\x82\x89"},  // ⅰ ｉ
    {0xEEF0, "\x82\x89\x82\x89"},  // ⅱ ｉｉ
    {0xEEF1, "\x82\x89\x82\x89\x82\x89"},  // ⅲ ｉｉｉ
    {0xEEF2, "\x82\x89\x82\x96"},  // ⅳ ｉｖ
    {0xEEF3, "\x82\x96"},  // ⅴ ｖ
    {0xEEF4, "\x82\x96\x82\x89"},  // ⅵ ｖｉ
    {0xEEF5, "\x82\x96\x82\x89\x82\x89"},  // ⅶ ｖｉｉ
    {0xEEF6, "\x82\x96\x82\x89\x82\x89\x82\x89"},  // ⅷ ｖｉｉｉ
    {0xEEF7, "\x82\x89\x82\x98"},  // ⅸ ｉｘ
    {0xEEF8, "\x82\x98"},  // ⅹ ｘ
    {0xEEF9, "\x81\xCA"},  // ￢ ¬
    {0xEEFA, "\x81\x62"},  // ￤ ｜
    {0xEEFB, "\x81\x66"},  // ＇ ’
    {0xEEFC, "\x81\x68"},  // ＂ ”
    {0xFA40, "\x82\x89"},  // ⅰ ｉ
    {0xFA41, "\x82\x89\x82\x89"},  // ⅱ ｉｉ
    {0xFA42, "\x82\x89\x82\x89\x82\x89"},  // ⅲ ｉｉｉ
    {0xFA43, "\x82\x89\x82\x96"},  // ⅳ ｉｖ
    {0xFA44, "\x82\x96"},  // ⅴ ｖ
    {0xFA45, "\x82\x96\x82\x89"},  // ⅵ ｖｉ
    {0xFA46, "\x82\x96\x82\x89\x82\x89"},  // ⅶ ｖｉｉ
    {0xFA47, "\x82\x96\x82\x89\x82\x89\x82\x89"},  // ⅷ ｖｉｉｉ
    {0xFA48, "\x82\x89\x82\x98"},  // ⅸ ｉｘ
    {0xFA49, "\x82\x98"},  // ⅹ ｘ
    {0xFA4A, "\x82\x68"},  // Ⅰ Ｉ
    {0xFA4B, "\x82\x68\x82\x68"},  // Ⅱ ＩＩ
    {0xFA4C, "\x82\x68\x82\x68\x82\x68"},  // Ⅲ ＩＩＩ
    {0xFA4D, "\x82\x68\x82\x75"},  // Ⅳ ＩＶ
    {0xFA4E, "\x82\x75"},  // Ⅴ Ｖ
    {0xFA4F, "\x82\x75\x82\x68"},  // Ⅵ ＶＩ
    {0xFA50, "\x82\x75\x82\x68\x82\x68"},  // Ⅶ ＶＩＩ
    {0xFA51, "\x82\x75\x82\x68\x82\x68\x82\x68"},  // Ⅷ ＶＩＩＩ
    {0xFA52, "\x82\x68\x82\x77"},  // Ⅸ ＩＸ
    {0xFA53, "\x82\x77"},  // Ⅹ Ｘ
    {0xFA54, "\x81\xCA"},  // ￢ ¬
    {0xFA55, "\x81\x62"},  // ￤ ｜
    {0xFA56, "\x81\x66"},  // ＇ ’
    {0xFA57, "\x81\x68"},  // ＂ ”
    {0xFA58, "\x81\x69\x8A\x94\x81\x6A"},  // ㈱ （株）
    {0xFA59, "\x82\x6D\x82\x8F\x81\x44"},  // № Ｎｏ．
    {0xFA5A, "\x82\x73\x82\x64\x82\x6B"},  // ℡ ＴＥＬ
    {0xFA5B, "\x81\xE6"},  // ∵ ∵
};

// The symbol rows of JIS X 0208 (lead bytes 0x81..0x84), as ranges of codes.
constexpr std::array<std::array<unsigned short, 2>, 19> kJisSymbolRanges = {{
    {0x8140, 0x817E}, {0x8180, 0x81AC}, {0x81B8, 0x81BF}, {0x81C8, 0x81CE}, {0x81DA, 0x81E8},
    {0x81F0, 0x81F7}, {0x81FC, 0x81FC}, {0x824F, 0x8258}, {0x8260, 0x8279}, {0x8281, 0x829A},
    {0x829F, 0x82F1}, {0x8340, 0x837E}, {0x8380, 0x8396}, {0x839F, 0x83B6}, {0x83BF, 0x83D6},
    {0x8440, 0x8460}, {0x8470, 0x847E}, {0x8480, 0x8491}, {0x849F, 0x84BE},
}};

void AppendCode(std::string& out, unsigned code) {
    out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
}

// ISO-8859-1 codes of the double-byte characters of code page 932 that it
// has: ¢ £ ¬ ° ± × ÷ § ¨ ´ ¶.
constexpr std::array<std::array<unsigned short, 2>, 11> kLatin1Signs = {{
    {0x814C, 0xB4},
    {0x814E, 0xA8},
    {0x817D, 0xB1},
    {0x817E, 0xD7},
    {0x8180, 0xF7},
    {0x818B, 0xB0},
    {0x8191, 0xA2},
    {0x8192, 0xA3},
    {0x8198, 0xA7},
    {0x81CA, 0xAC},
    {0x81F7, 0xB6},
}};

}  // namespace

bool IsJisX0208(unsigned char lead, unsigned char trail) {
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    const unsigned code = (unsigned{lead} << 8) | trail;
    if (lead >= 0x81 && lead <= 0x84) {
        return std::any_of(kJisSymbolRanges.begin(), kJisSymbolRanges.end(),
                           [code](const auto& range) { return code >= range[0] && code <= range[1]; });
    }
    // The kanji rows: level 1 from 0x889F, level 2 from 0x989F to 0xEAA4.
    if (lead == 0x88) return trail >= 0x9F;
    if (lead == 0x98) return trail <= 0x72 || trail >= 0x9F;
    if ((lead >= 0x89 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xE9)) return true;
    return lead == 0xEA && trail <= 0xA4;
}

std::string ToEnglishBlockText(std::string_view text, CdTextBlockTally& tally) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsLeadValue(byte) && i + 1 < text.size()) {
            const unsigned code = (unsigned{byte} << 8) | static_cast<unsigned char>(text[++i]);
            const auto sign = std::find_if(kLatin1Signs.begin(), kLatin1Signs.end(),
                                           [code](const auto& entry) { return entry[0] == code; });
            if (sign != kLatin1Signs.end()) {
                out.push_back(static_cast<char>((*sign)[1]));
                continue;
            }
        } else if (byte >= 0x20 && byte < 0x7F) {
            out.push_back(static_cast<char>(byte));
            continue;
        }
        out.push_back('?');
        ++tally.Replaced;
    }
    return out;
}

std::string ToJapaneseBlockText(std::string_view text, CdTextBlockTally& tally) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (IsLeadValue(byte) && i + 1 < text.size()) {
            const auto trail = static_cast<unsigned char>(text[++i]);
            if (IsJisX0208(byte, trail)) {
                out.push_back(static_cast<char>(byte));
                out.push_back(static_cast<char>(trail));
                continue;
            }
            const unsigned code = (unsigned{byte} << 8) | trail;
            const auto near = std::lower_bound(std::begin(kNearJisText), std::end(kNearJisText), code,
                                               [](const Replacement& entry, unsigned key) { return entry.code < key; });
            const auto kanji =
                std::lower_bound(kIbmKanjiForms.begin(), kIbmKanjiForms.end(), code,
                                 [](const IbmKanjiForm& entry, unsigned key) { return entry.code < key; });
            if (near != std::end(kNearJisText) && near->code == code) {
                out += near->text;
                ++tally.Approximated;
            } else if (kanji != kIbmKanjiForms.end() && kanji->code == code) {
                AppendCode(out, kanji->jis);
                ++tally.Approximated;
            } else {
                AppendCode(out, kFullWidthQuestionMark);
                ++tally.Replaced;
            }
        } else if (byte >= 0x20 && byte < 0x7F) {
            AppendCode(out, byte == '"' && OpensQuote(out) ? kOpeningDoubleQuote : kWideAscii[byte - 0x20]);
            ++tally.Widened;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            const unsigned joined = i + 1 < text.size() ? JoinedKana(byte, static_cast<unsigned char>(text[i + 1])) : 0;
            if (joined != 0) ++i;
            AppendCode(out, joined != 0 ? joined : kWideKana[byte - 0xA1]);
            ++tally.Widened;
        } else {
            // Control bytes, the bytes code page 932 leaves undefined and a
            // lead byte cut off at the end.
            AppendCode(out, kFullWidthQuestionMark);
            ++tally.Replaced;
        }
    }
    return out;
}

std::string FromJapaneseBlockText(std::string_view text) {
    // The single byte each full-width code of kWideAscii stands for, or 0.
    const auto narrow = [](unsigned code) -> char {
        for (std::size_t i = 0; i < kWideAscii.size(); ++i) {
            if (kWideAscii[i] == code) return static_cast<char>(0x20 + i);
        }
        return code == kOpeningDoubleQuote ? '"' : '\0';
    };
    std::string out;
    out.reserve(text.size());
    // The text as written so far, for where a quote opens.
    std::string_view written = text.substr(0, 0);
    bool afterNarrowed = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsLeadValue(byte) || i + 1 >= text.size()) {
            out.push_back(text[i++]);
            afterNarrowed = false;
            continue;
        }
        const unsigned code = (unsigned{byte} << 8) | static_cast<unsigned char>(text[i + 1]);
        written = text.substr(0, i);
        char single = narrow(code);
        if (single == '"' && (code == kOpeningDoubleQuote) != OpensQuote(written)) single = '\0';
        if (single == ' ') {
            // A blank between two narrowed characters; one at an end would
            // be trimmed away, and one beside kana or kanji is the text's own.
            const bool nextNarrows = i + 3 < text.size() && IsLeadValue(static_cast<unsigned char>(text[i + 2])) &&
                                     narrow((unsigned{static_cast<unsigned char>(text[i + 2])} << 8) |
                                            static_cast<unsigned char>(text[i + 3])) > ' ';
            if (!afterNarrowed || !nextNarrows) single = '\0';
        }
        if (single != '\0') {
            out.push_back(single);
        } else {
            out.append(text.substr(i, 2));
        }
        afterNarrowed = single > ' ';
        i += 2;
    }
    return out;
}

}  // namespace velkaro
