#pragma once

#include <string_view>

namespace velkaro::paste {

// A line of credits as Japanese pages set it under a track: roles joined by
// 「・」 or "/", a name after each role, the pairs parted by blanks or
// slashes: 「作詞・歌唱 白石 / 作編曲 秋野 / ミックス Rio」. No colon is
// needed, so the line reads as neither a track nor its performer.
bool IsCreditList(std::string_view text);

// Whether `text` ends with a role and its colon and no name (「作詞:遠藤 /
// 作曲:」): the page broke the line there, and the next line holds the name.
bool EndsWithOpenRole(std::string_view text);

}  // namespace velkaro::paste
