#include "forms/pack_file_notice.h"

#include <string_view>

namespace velkaro {

namespace {

// A long list of cut texts would fill the box: the first few say enough.
constexpr std::size_t kNamedCutTexts = 5;

std::u16string Count(std::size_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

std::u16string CharacterNotice(const CdTextPackFile& file) {
    if (!file.Japanese) {
        if (file.Tally.Replaced == 0) {
            return {};
        }
        return u"ISO-8859-1 にない " + Count(file.Tally.Replaced) +
               u" 文字を「?」で書きました. かなと漢字は日本語のブロックに書けます.";
    }
    std::u16string parts;
    if (file.Tally.Approximated > 0) {
        parts += u"近い文字に " + Count(file.Tally.Approximated) + u" 文字";
    }
    if (file.Tally.Replaced > 0) {
        parts += (parts.empty() ? u"" : u", ") + (u"「？」に " + Count(file.Tally.Replaced) + u" 文字");
    }
    if (parts.empty()) {
        return {};
    }
    return u"JIS X 0208 にない文字を書き換えました: " + parts + u".";
}

std::u16string Place(const CdTextPlace& place) {
    const std::u16string_view kind = place.Title ? u"タイトル" : u"アーティスト";
    return (place.Track == 0 ? u"ディスクの" : u"トラック " + Count(place.Track) + u" の") + std::u16string(kind);
}

std::u16string CutNotice(const CdTextPackFile& file) {
    if (file.Cut.empty()) {
        return {};
    }
    std::u16string named;
    for (std::size_t k = 0; k < file.Cut.size() && k < kNamedCutTexts; ++k) {
        named += (k == 0 ? u"" : u", ") + Place(file.Cut[k]);
    }
    if (file.Cut.size() > kNamedCutTexts) {
        named += u" ほか " + Count(file.Cut.size() - kNamedCutTexts) + u" 個";
    }
    return u"長すぎる文字列を " + Count(CdTextLongestText(file.Japanese)) +
           u" バイトに切って書きました (CD-TEXT を読むどのプログラムも読める長さ): " + named + u".";
}

}  // namespace

std::u16string PackFileNotice(const CdTextPackFile& file) {
    const std::u16string characters = CharacterNotice(file);
    const std::u16string cut = CutNotice(file);
    if (characters.empty() || cut.empty()) {
        return characters + cut;
    }
    return characters + u" " + cut;
}

}  // namespace velkaro
