#pragma once

#include <string_view>

// A shop's remark in brackets after a title: the song's release history
// (「あおぞら列車 (2011年セカンドシングル)」, 「(ドラマ「…」主題歌)」), the
// shop's words, not the song's. A version note (「(Instrumental)」, 「(TV
// size)」) is the title's own and is told apart before this is asked.
namespace velkaro::paste {

// Whether the text inside a title's last brackets is such a remark: it is
// written in Japanese and holds a word of a release's history.
bool IsReleaseRemark(std::string_view inside);

}  // namespace velkaro::paste
