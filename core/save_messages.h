#pragma once

#include <string_view>

namespace velkaro {

// The user-facing failure texts, in code page 932; %s stands for the path.
// Callers add the closing full stop where they show them.
inline constexpr std::string_view kCannotCreateFileText =
    "\x83\x74\x83\x40\x83\x43\x83\x8B %s \x82\xF0\x8D\xEC\x90\xAC\x82\xC5\x82\xAB\x82\xDC\x82\xB9\x82\xF1";  // ファイル %s を作成できません
inline constexpr std::string_view kStreamWriteErrorText =
    "\x83\x58\x83\x67\x83\x8A\x81\x5B\x83\x80\x82\xD6\x82\xCC\x8F\x91\x82\xAB\x8D\x9E\x82\xDD\x83\x47\x83\x89\x81"
    "\x5B";  // ストリームへの書き込みエラー
inline constexpr std::string_view kNothingToSaveText =
    "\x95\xDB\x91\xB6\x82\xB7\x82\xE9\x83\x8A\x83\x58\x83\x67\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1.";  // 保存するリストがありません.

}  // namespace velkaro
