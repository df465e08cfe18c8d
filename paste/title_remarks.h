#pragma once

#include <string_view>

// What a blogger, a DJ or a fan writes around a title that names no part of
// the recording: "(new song!)", "(the second taste of their next album, out
// in the autumn", 「(新曲未発表曲)」, a catalogue number "(ABC042)", a leading
// 「(アンコール)」 or "Hidden Track ". A version note ("(Night Owl remix)",
// "(Live)", "(feat. X)", 「(TV size)」) is the recording's and stays.
namespace velkaro::paste {

// `title` without such remarks at its start and end; `title` itself when it
// holds none. A title that is nothing but a remark ("(曲名不明)") stays whole.
std::string_view WithoutTitleRemarks(std::string_view title);

// `name` without the remarks in brackets at its end, as after a title; the
// prefixes a title may have are left alone.
std::string_view WithoutTrailingRemarks(std::string_view name);

// `title` without the prose a host ran on after it on the same line
// ("Coldwater Road Buy it at the merch stand!"): a word in capitals that a
// small word other than a title's own follows starts it, and it ends in a
// stop. `title` itself when no such prose follows.
std::string_view WithoutProseTail(std::string_view title);

}  // namespace velkaro::paste
