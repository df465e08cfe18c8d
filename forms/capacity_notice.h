#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.h"

namespace velkaro {

// The notice after Convert when the result does not fit a disc; each %N is
// filled in by CapacityNotice. Its lines are the parts below, one for each
// limit the result passes, in this order.
inline constexpr std::u16string_view kCapacityNoticeText = u"この変換結果は CD に収まりません.\n%1";
// %1 tracks, %2 the disc's limit, %3 how many over.
inline constexpr std::u16string_view kTracksOverText = u"・トラックが %1 曲あり, CD に入る %2 曲を %3 曲超えています.";
// %1 packs, %2 the block's limit, %3 how many over.
inline constexpr std::u16string_view kPacksOverText =
    u"・CD-TEXT に %1 パックが要り, 1 ブロックに入る %2 パックを %3 パック超えています.";
// %1 which text, %2 its bytes, %3 what a reader takes, %4 how many over, %5
// how many texts are too long.
inline constexpr std::u16string_view kTextOverText =
    u"・%1は %2 バイトあり, CD-TEXT を読むソフトが受け取る %3 バイトを %4 バイト超えています (長すぎるテキストは %5 "
    u"個).";

// What kTextOverText names: the disc's own texts, then a track's.
inline constexpr std::u16string_view kDiscTitleName = u"ディスクのタイトル";
inline constexpr std::u16string_view kDiscArtistName = u"ディスクのアーティスト名";
// %1 the track number.
inline constexpr std::u16string_view kTrackTitleName = u"トラック %1 のタイトル";
inline constexpr std::u16string_view kTrackArtistName = u"トラック %1 のアーティスト名";

// The notice for the result lines as a save would write them ("[JP]",
// "00M=Best", ...; tidied here as a save tidies them): what passes the
// disc's limits and by how much, counted as velkaro-convert --check counts
// them; empty when the result fits.
std::u16string CapacityNotice(const std::vector<SjisString>& resultLines);

}  // namespace velkaro
