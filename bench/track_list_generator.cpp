/*
 * Builds the list by cycling through fixed line endings behind a running number, so the same size
 * always gives the same bytes.
 */
#include "bench/track_list_generator.h"

#include <array>

namespace velkaro::bench {

std::string GenerateTrackList(std::size_t bytes) {
    static const std::array<std::string, 6> kLines = {
        ". \x83\x5C\x83\x93\x83\x4F / \x89\xCC\x8E\xE8",  // ソング / 歌手
        ". Intro / The Band",  //
        ". \x82\x6E\x82\x95\x82\x94\x82\x92\x82\x8F / Guest",  // Ｏｕｔｒｏ
        ". \x8F\x49\x8B\xC8\x81\x40/\x81\x40\x83\x51\x83\x58\x83\x67",  // 終曲　/　ゲスト
        ". \x83\x41\x83\x43\x83\x45 (Live) / \x82\x61\x82\x81\x82\x8E\x82\x84",  // アイウ (Live) / Ｂａｎｄ
        ". A very long English title, with a comma / Someone & Friends",
    };
    std::string text;
    // The last line may run past `bytes`, by less than its own length; the spare 128 bytes cover
    // that without reallocation.
    text.reserve(bytes + 128);
    for (std::size_t i = 0; text.size() < bytes; ++i) {
        // Numbers run from 1 to 99 and start over: i = 98 gives 99, i = 99 gives 1.
        text += std::to_string(i % 99 + 1);
        text += kLines[i % kLines.size()];
        text += "\r\n";
    }
    return text;
}

}  // namespace velkaro::bench
