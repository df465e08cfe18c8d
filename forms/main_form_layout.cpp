#include "forms/main_form_layout.h"

#include <cstddef>

namespace velkaro {

namespace {

constexpr std::size_t kMemoByteLimit = 10240;
constexpr std::size_t kTitleByteLimit = 256;
constexpr std::size_t kQuotationByteLimit = 2;

using enum ControlKind;

constexpr ControlDesign kControls[] = {
    Control("BeforeMemo", Memo, {8, 160, 297, 321}, u"", kWindowFont, 0, kMemoByteLimit),
    Control("AfterMemo", Memo, {320, 160, 297, 321}, u"", kWindowFont, 1, kMemoByteLimit),
    Control("ConvertButton", PictureButton, {272, 488, 81, 33}, u"変換", kWindowFont, 2),
    Control("ArtistQuotationEdit", Edit, {192, 112, 113, 20}, u"/", kBoldWindowFont, 3, kQuotationByteLimit),
    Control("TitleEdit", Edit, {128, 8, 489, 20}, u"", kWindowFont, 4, kTitleByteLimit),
    Control("ArtistEdit", Edit, {128, 32, 489, 20}, u"", kWindowFont, 5, kTitleByteLimit),
    Control("BitBtn1", PictureButton, {496, 488, 115, 33}, u"B's形式で保存", kWindowFont, 6),
    Control("LanguageRadioGroup", RadioGroup, {320, 82, 297, 47}, u"言語の選択", kWindowFont, 7),
    // The group's two columns; the first item is selected at start.
    Control("LanguageEnglishRadio", RadioButton, {8, 20, 136, 20}, u"英語", kWindowFont, 7, 0, "LanguageRadioGroup"),
    Control("LanguageJapaneseRadio", RadioButton, {152, 20, 136, 20}, u"日本語", kWindowFont, 7, 0,
            "LanguageRadioGroup"),
    Control("AllSetCheckBox", CheckBox, {136, 56, 473, 17}, u"このアーティスト名で全ての曲をセットする", kWindowFont,
            8),
    Control("BitBtn2", PictureButton, {64, 488, 169, 33}, u"クリップボードから貼り付け", kWindowFont, 9),
    Control("TitleQuotationEdit", Edit, {192, 88, 113, 20}, u".", kBoldWindowFont, 10, kQuotationByteLimit),
    Control("Label2", Label, {8, 12, 113, 12}, u"CDのタイトル         = ", kWindowFont),
    Control("Label3", Label, {8, 36, 111, 12}, u"CDのアーティスト名 =", kWindowFont),
    Control("Label6", Label, {8, 92, 175, 12}, u"番号とタイトルの区切り             =", kWindowFont),
    Control("Label1", Label, {8, 116, 176, 12}, u"タイトルとアーティスト名の区切り =", kWindowFont),
    Control("Label4", Label, {16, 144, 281, 12}, u"以下のテキストボックスに一覧を貼り付けてください", kBoldWindowFont),
    Control("Label5", Label, {328, 144, 281, 12}, u"以下のテキストボックスに変換結果が表示されます", kBoldWindowFont),
};

}  // namespace

std::span<const ControlDesign> MainFormControls() {
    return kControls;
}

}  // namespace velkaro
