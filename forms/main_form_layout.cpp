/*
 * Describes the main window as one table fixed at compile time and hands it out as a read-only
 * span. The separator boxes start with the converter's defaults: each default is widened into an
 * array, a view is laid over the array, and the table row is given the view, so the three must be
 * declared in that order.
 */
#include "forms/main_form_layout.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "core/byte_limits.h"
#include "core/converter.h"

namespace velkaro {

namespace {

// An ASCII text of the core as the UTF-16 text a control starts with.
template <std::size_t Size>
constexpr std::array<char16_t, Size> WidenAscii(std::string_view ascii) {
    // Size must not exceed the text's length, as the loop reads Size characters. The cast suits
    // ASCII only: where char is signed, a byte of 0x80 or more would widen to 0xFF80 or above.
    std::array<char16_t, Size> wide{};
    for (std::size_t i = 0; i < Size; ++i) wide[i] = static_cast<char16_t>(ascii[i]);
    return wide;
}

// The separator boxes start with the converter's own defaults.
constexpr auto kTitleQuotationWide = WidenAscii<kDefaultTitleQuotation.size()>(kDefaultTitleQuotation);
constexpr auto kArtistQuotationWide = WidenAscii<kDefaultArtistQuotation.size()>(kDefaultArtistQuotation);
// The length is passed because the array has no terminating zero.
constexpr std::u16string_view kTitleQuotationStart(kTitleQuotationWide.data(), kTitleQuotationWide.size());
constexpr std::u16string_view kArtistQuotationStart(kArtistQuotationWide.data(), kArtistQuotationWide.size());

using enum ControlKind;

// The number after the font is the place in the tab order, 0 to 10, and the rows follow it; the
// radio buttons share their group's 7 and are placed relative to it. Across, BeforeMemo ends at 8
// + 297 = 305, short of AfterMemo at 320, which ends at 617 of the 626 client width.
constexpr ControlDesign kControls[] = {
    Control("BeforeMemo", Memo, {8, 160, 297, 321}, u"", kWindowFont, 0, kListByteLimit),
    Control("AfterMemo", Memo, {320, 160, 297, 321}, u"", kWindowFont, 1, kListByteLimit),
    Control("ConvertButton", PictureButton, {272, 488, 81, 33}, u"変換", kWindowFont, 2),
    Control("ArtistQuotationEdit", Edit, {192, 112, 113, 20}, kArtistQuotationStart, kBoldWindowFont, 3,
            kSeparatorByteLimit),
    Control("TitleEdit", Edit, {128, 8, 489, 20}, u"", kWindowFont, 4, kDiscTextByteLimit),
    Control("ArtistEdit", Edit, {128, 32, 489, 20}, u"", kWindowFont, 5, kDiscTextByteLimit),
    Control("BitBtn1", PictureButton, {496, 488, 115, 33}, u"B's形式で保存", kWindowFont, 6),
    Control("LanguageRadioGroup", RadioGroup, {320, 82, 297, 47}, u"言語の選択", kWindowFont, 7),
    // The group's two columns; the first item is selected at start.
    Control("LanguageEnglishRadio", RadioButton, {8, 20, 136, 20}, u"英語", kWindowFont, 7, 0, "LanguageRadioGroup"),
    Control("LanguageJapaneseRadio", RadioButton, {152, 20, 136, 20}, u"日本語", kWindowFont, 7, 0,
            "LanguageRadioGroup"),
    Control("AllSetCheckBox", CheckBox, {136, 56, 473, 17}, u"このアーティスト名で全ての曲をセットする", kWindowFont,
            8),
    Control("BitBtn2", PictureButton, {64, 488, 169, 33}, u"クリップボードから貼り付け", kWindowFont, 9),
    Control("TitleQuotationEdit", Edit, {192, 88, 113, 20}, kTitleQuotationStart, kBoldWindowFont, 10,
            kSeparatorByteLimit),
    Control("Label2", Label, {8, 12, 113, 12}, u"CDのタイトル         = ", kWindowFont),
    Control("Label3", Label, {8, 36, 111, 12}, u"CDのアーティスト名 =", kWindowFont),
    Control("Label6", Label, {8, 92, 175, 12}, u"番号とタイトルの区切り             =", kWindowFont),
    Control("Label1", Label, {8, 116, 176, 12}, u"タイトルとアーティスト名の区切り =", kWindowFont),
    Control("Label4", Label, {16, 144, 281, 12}, u"以下のテキストボックスに一覧を貼り付けてください", kBoldWindowFont),
    Control("Label5", Label, {328, 144, 281, 12}, u"以下のテキストボックスに変換結果が表示されます", kBoldWindowFont),
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ControlDesign> MainFormControls() {
    return kControls;
}

}  // namespace velkaro
