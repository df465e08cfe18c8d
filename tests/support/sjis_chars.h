#pragma once

#include <string>

// Code page 932 spellings of the characters the core tests lean on. Many of
// them have a trail byte that is also a meaningful ASCII byte.
namespace velkaro::test {

inline const std::string kIdeographicSpace = "\x81\x40";  // 　
inline const std::string kSo = "\x83\x5C";  // ソ, trail byte is '\'
inline const std::string kPo = "\x83\x7C";  // ポ, trail byte is '|'
inline const std::string kMe = "\x83\x81";  // メ, trail byte has a lead value
inline const std::string kA = "\x83\x41";  // ア
inline const std::string kGa = "\x83\x4B";  // ガ, voiced: not folded
inline const std::string kHyou = "\x95\x5C";  // 表, trail byte is '\'
inline const std::string kSong = "\x83\x5C\x83\x93\x83\x4F";  // ソング
inline const std::string kSinger = "\x89\xCC\x8E\xE8";  // 歌手
inline const std::string kPieceName = "\x8B\xC8\x96\xBC";  // 曲名
inline const std::string kFinale = "\x8F\x49\x8B\xC8";  // 終曲
inline const std::string kGuest = "\x83\x51\x83\x58\x83\x67";  // ゲスト
inline const std::string kFullSlash = "\x81\x5E";  // ／
inline const std::string kFullStop = "\x81\x44";  // ．
inline const std::string kFullHyphen = "\x81\x7C";  // －
inline const std::string kFullOutro = "\x82\x6E\x82\x95\x82\x94\x82\x92\x82\x8F";  // Ｏｕｔｒｏ
inline const std::string kFullBand = "\x82\x61\x82\x81\x82\x8E\x82\x84";  // Ｂａｎｄ
inline const std::string kFullSongLatin = "\x82\x72\x82\x8F\x82\x8E\x82\x87";  // Ｓｏｎｇ

}  // namespace velkaro::test
