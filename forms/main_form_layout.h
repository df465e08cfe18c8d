#pragma once

#include <span>
#include <string_view>

#include "forms/control_design.h"
#include "velkaro/product.h"

namespace velkaro {

// The main window as designed, at 96 DPI: every control and label, in tab
// order first and then the labels. Both front ends build the window from it.
std::span<const ControlDesign> MainFormControls();

inline constexpr int kMainFormClientWidth = 626;
inline constexpr int kMainFormClientHeight = 527;
inline constexpr std::u16string_view kMainFormCaption = kProductName16;

inline constexpr std::u16string_view kFileMenuText = u"ファイル";
inline constexpr std::u16string_view kFileOpenText = u"開く(&O)...";
// Ctrl with this letter opens a file from anywhere in the window.
inline constexpr char kFileOpenKey = 'O';
inline constexpr std::u16string_view kFileSaveText = u"B's形式で保存(&S)...";
inline constexpr std::u16string_view kEndText = u"終了(&E)";
inline constexpr std::u16string_view kEditMenuText = u"編集(&E)";
// Takes back the list box's last change, wherever the focus is; Ctrl+Z in
// the list box is the same, in any other box that box's own undo.
inline constexpr std::u16string_view kUndoListText = u"元に戻す(&U)";
inline constexpr std::u16string_view kTidyListText = u"リストを整える(&T)";
// Ctrl with this letter tidies the list from anywhere in the window.
inline constexpr char kTidyListKey = 'T';
// Fixes a list read the wrong way round ("Artist - Title").
inline constexpr std::u16string_view kSwapTitlesText = u"タイトルとアーティストを入れ替える(&S)";
inline constexpr std::u16string_view kHelpMenuText = u"ヘルプ(&H)";
inline constexpr std::u16string_view kAboutText = u"" VELKARO_PRODUCT_NAME u"について(&A)";

}  // namespace velkaro
