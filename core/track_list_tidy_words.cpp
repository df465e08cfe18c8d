#include "core/track_list_tidy_words.h"

// The Japanese words stand as their code page 932 bytes, each with its text
// beside it. ASCII words match full-width letters and any case (CharKey).

namespace velkaro::paste {

// The words of a column-header row and the role of their column.
const HeaderWord kHeaderWordTable[] = {
    {"no.", ColumnRole::Number},
    {"no", ColumnRole::Number},
    {"#", ColumnRole::Number},
    {"track", ColumnRole::Number},
    {"tr.", ColumnRole::Number},
    {"position", ColumnRole::Number},
    {"pos.", ColumnRole::Number},
    {"\x8B\xC8\x8F\x87", ColumnRole::Number},  // 曲順
    {"\x94\xD4\x8D\x86", ColumnRole::Number},  // 番号
    {"\x83\x67\x83\x89\x83\x62\x83\x4E", ColumnRole::Number},  // トラック
    {"\x83\x69\x83\x93\x83\x6F\x81\x5B", ColumnRole::Number},  // ナンバー
    {"title", ColumnRole::Title},
    {"titles", ColumnRole::Title},
    {"song", ColumnRole::Title},
    {"song title", ColumnRole::Title},
    {"track title", ColumnRole::Title},
    {"name", ColumnRole::Title},
    {"track name", ColumnRole::Title},
    {"\x8B\xC8\x96\xBC", ColumnRole::Title},  // 曲名
    {"\x83\x5E\x83\x43\x83\x67\x83\x8B", ColumnRole::Title},  // タイトル
    {"\x8A\x79\x8B\xC8\x96\xBC", ColumnRole::Title},  // 楽曲名
    {"\x8B\xC8\x83\x5E\x83\x43\x83\x67\x83\x8B", ColumnRole::Title},  // 曲タイトル
    {"\x8E\xFB\x98\x5E\x8B\xC8", ColumnRole::Title},  // 収録曲
    {"artist", ColumnRole::Artist},
    {"artists", ColumnRole::Artist},
    {"artist(s)", ColumnRole::Artist},
    {"performer", ColumnRole::Artist},
    {"performer(s)", ColumnRole::Artist},
    {"performed by", ColumnRole::Artist},
    {"singer", ColumnRole::Artist},
    {"vocals", ColumnRole::Artist},
    {"\x83\x41\x81\x5B\x83\x65\x83\x42\x83\x58\x83\x67", ColumnRole::Artist},  // アーティスト
    {"\x83\x41\x81\x5B\x83\x65\x83\x42\x83\x58\x83\x67\x96\xBC", ColumnRole::Artist},  // アーティスト名
    {"\x89\xCC", ColumnRole::Artist},  // 歌
    {"\x89\xCC\x8E\xE8", ColumnRole::Artist},  // 歌手
    {"\x89\xCC\x8F\xA5", ColumnRole::Artist},  // 歌唱
    {"\x89\x89\x91\x74", ColumnRole::Artist},  // 演奏
    {"\x89\x89\x91\x74\x8E\xD2", ColumnRole::Artist},  // 演奏者
    {"\x82\xA4\x82\xBD", ColumnRole::Artist},  // うた
    {"length", ColumnRole::Length},
    {"time", ColumnRole::Length},
    {"duration", ColumnRole::Length},
    {"\x8E\x9E\x8A\xD4", ColumnRole::Length},  // 時間
    {"\x8D\xC4\x90\xB6\x8E\x9E\x8A\xD4", ColumnRole::Length},  // 再生時間
    {"\x8E\xFB\x98\x5E\x8E\x9E\x8A\xD4", ColumnRole::Length},  // 収録時間
    {"\x92\xB7\x82\xB3", ColumnRole::Length},  // 長さ
    {"writer", ColumnRole::Other},
    {"writers", ColumnRole::Other},
    {"writer(s)", ColumnRole::Other},
    {"written by", ColumnRole::Other},
    {"lyrics", ColumnRole::Other},
    {"lyricist", ColumnRole::Other},
    {"lyricist(s)", ColumnRole::Other},
    {"lyrics by", ColumnRole::Other},
    {"music", ColumnRole::Other},
    {"music by", ColumnRole::Other},
    {"composer", ColumnRole::Other},
    {"composer(s)", ColumnRole::Other},
    {"composers", ColumnRole::Other},
    {"producer", ColumnRole::Other},
    {"producer(s)", ColumnRole::Other},
    {"producers", ColumnRole::Other},
    {"arranger", ColumnRole::Other},
    {"arranger(s)", ColumnRole::Other},
    {"original artist", ColumnRole::Other},
    {"original artist(s)", ColumnRole::Other},
    {"album", ColumnRole::Other},
    {"genre", ColumnRole::Other},
    {"year", ColumnRole::Other},
    {"date added", ColumnRole::Other},
    {"date", ColumnRole::Other},
    {"added", ColumnRole::Other},
    {"plays", ColumnRole::Other},
    {"price", ColumnRole::Other},
    {"rating", ColumnRole::Other},
    {"grouping", ColumnRole::Other},
    {"comments", ColumnRole::Other},
    {"notes", ColumnRole::Other},
    {"note", ColumnRole::Other},
    {"kind", ColumnRole::Other},
    {"size", ColumnRole::Other},
    {"bit rate", ColumnRole::Other},
    {"sample rate", ColumnRole::Other},
    {"disc", ColumnRole::Other},
    {"disc number", ColumnRole::Other},
    {"track number", ColumnRole::Number},
    {"work", ColumnRole::Other},
    {"movement", ColumnRole::Other},
    {"movement number", ColumnRole::Other},
    {"\x8D\xEC\x8E\x8C", ColumnRole::Other},  // 作詞
    {"\x8D\xEC\x8B\xC8", ColumnRole::Other},  // 作曲
    {"\x95\xD2\x8B\xC8", ColumnRole::Other},  // 編曲
    {"\x8D\xEC\x8E\x8C\x81\x45\x8D\xEC\x8B\xC8", ColumnRole::Other},  // 作詞・作曲
    {"\x8D\xEC\x8E\x8C\x2F\x8D\xEC\x8B\xC8", ColumnRole::Other},  // 作詞/作曲
    {"\x8D\xEC\x8E\x8C\x8D\xEC\x8B\xC8", ColumnRole::Other},  // 作詞作曲
    {"\x83\x76\x83\x8D\x83\x66\x83\x85\x81\x5B\x83\x54\x81\x5B", ColumnRole::Other},  // プロデューサー
    {"\x8C\xB4\x8B\xC8", ColumnRole::Other},  // 原曲
    {"\x94\xF5\x8D\x6C", ColumnRole::Other},  // 備考
    {"\x89\xBF\x8A\x69", ColumnRole::Other},  // 価格
    {"\x8E\x8E\x92\xAE", ColumnRole::Other},  // 試聴
    {"\x8D\x77\x93\xFC", ColumnRole::Other},  // 購入
    {"\x83\x41\x83\x8B\x83\x6F\x83\x80", ColumnRole::Other},  // アルバム
    {"\x83\x57\x83\x83\x83\x93\x83\x8B", ColumnRole::Other},  // ジャンル
    {"\x83\x5E\x83\x43\x83\x41\x83\x62\x83\x76", ColumnRole::Other},  // タイアップ
    {"\x8E\xFB\x98\x5E", ColumnRole::Other},  // 収録
};

// Whole lines that head a track list.
const std::string_view kHeadingTable[] = {
    "track listing",
    "track listings",
    "tracklisting",
    "tracklist",
    "track list",
    "tracks",
    "track",
    "songs",
    "song list",
    "setlist",
    "set list",
    "contents",
    "standard edition",
    "deluxe edition",
    "bonus tracks",
    "bonus track",
    "listing",
    "\x8E\xFB\x98\x5E\x8B\xC8",  // 収録曲
    "\x8E\xFB\x98\x5E\x8B\xC8\x96\xDA",  // 収録曲目
    "\x8E\xFB\x98\x5E\x8A\x79\x8B\xC8",  // 収録楽曲
    "\x8B\xC8\x96\xDA",  // 曲目
    "\x8B\xC8\x96\xDA\x83\x8A\x83\x58\x83\x67",  // 曲目リスト
    "\x83\x67\x83\x89\x83\x62\x83\x4E\x83\x8A\x83\x58\x83\x67",  // トラックリスト
    "\x8E\xFB\x98\x5E\x93\xE0\x97\x65",  // 収録内容
    "\x83\x5A\x83\x62\x83\x67\x83\x8A\x83\x58\x83\x67",  // セットリスト
    "\x93\xE0\x97\x65",  // 内容
    "\x83\x7B\x81\x5B\x83\x69\x83\x58\x83\x67\x83\x89\x83\x62\x83\x4E",  // ボーナストラック
    "\x83\x67\x83\x89\x83\x62\x83\x4E",  // トラック
    "\x8F\x89\x89\xF1\x8C\xC0\x92\xE8\x94\xD5",  // 初回限定盤
    "\x92\xCA\x8F\xED\x94\xD5",  // 通常盤
    "cd",
    "\x8E\xFB\x98\x5E\x8B\xC8\x88\xEA\x97\x97",  // 収録曲一覧
    "\x8B\xC8\x83\x8A\x83\x58\x83\x67",  // 曲リスト
};

// A word that, with a number after it, heads a disc.
const std::string_view kDiscWordTable[] = {
    "disc", "disk", "cd",
    "\x83\x66\x83\x42\x83\x58\x83\x4E",  // ディスク
};

// A word that, with a letter or number, heads a side of a record.
const std::string_view kSideWordTable[] = {
    "side",
};

// Numbers written as words, one first.
const std::string_view kNumberWordTable[] = {
    "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
};

// Lines that open with these close a track list.
const std::string_view kFooterTable[] = {
    "total length",
    "total time",
    "total running time",
    "total playing time",
    "total duration",
    "running time",
    "\x8D\x87\x8C\x76\x8E\x9E\x8A\xD4",  // 合計時間
    "\x91\x8D\x8D\xC4\x90\xB6\x8E\x9E\x8A\xD4",  // 総再生時間
    "\x91\x8D\x8E\xFB\x98\x5E\x8E\x9E\x8A\xD4",  // 総収録時間
    "\x8E\xFB\x98\x5E\x8E\x9E\x8A\xD4",  // 収録時間
    "\x83\x67\x81\x5B\x83\x5E\x83\x8B\x83\x5E\x83\x43\x83\x80",  // トータルタイム
    "\x83\x67\x81\x5B\x83\x5E\x83\x8B",  // トータル
    "total",
};

// "12 tracks", 「全12曲」: a count and one of these closes a list.
const std::string_view kFooterCountTable[] = {
    "tracks", "songs",
    "\x8B\xC8",  // 曲
    "\x8B\xC8\x8E\xFB\x98\x5E",  // 曲収録
};

// A line opening with one of these and a dash or colon credits someone.
const std::string_view kCreditTable[] = {
    "written-by",
    "written by",
    "words by",
    "words & music by",
    "words and music by",
    "lyrics by",
    "lyrics",
    "music by",
    "music",
    "composed by",
    "composer",
    "arranged by",
    "arranger",
    "producer",
    "produced by",
    "co-producer",
    "mixed by",
    "mastered by",
    "recorded by",
    "engineer",
    "featuring",
    "vocals",
    "vocal",
    "backing vocals",
    "guitar",
    "bass",
    "drums",
    "keyboards",
    "piano",
    "programmed by",
    "remix",
    "remixed by",
    "lyricist",
    "written",
    "credits",
    "orchestrated by",
    "conductor",
    "strings",
    "horns",
    "saxophone",
    "trumpet",
    "percussion",
    "\x8D\xEC\x8E\x8C",  // 作詞
    "\x8D\xEC\x8B\xC8",  // 作曲
    "\x95\xD2\x8B\xC8",  // 編曲
    "\x8D\xEC\x8E\x8C\x81\x45\x8D\xEC\x8B\xC8",  // 作詞・作曲
    "\x8D\xEC\x8E\x8C\x2F\x8D\xEC\x8B\xC8",  // 作詞/作曲
    "\x8D\xEC\x81\x45\x95\xD2\x8B\xC8",  // 作・編曲
    "\x8D\xEC\x8B\xC8\x81\x45\x95\xD2\x8B\xC8",  // 作曲・編曲
    "\x8D\xEC\x8E\x8C\x8D\xEC\x8B\xC8",  // 作詞作曲
    "\x8E\x8C",  // 詞
    "\x8B\xC8",  // 曲
    "\x95\xD2",  // 編
    "\x83\x76\x83\x8D\x83\x66\x83\x85\x81\x5B\x83\x58",  // プロデュース
    "\x89\x89\x91\x74",  // 演奏
    "\x83\x7B\x81\x5B\x83\x4A\x83\x8B",  // ボーカル
    "\x83\x52\x81\x5B\x83\x89\x83\x58",  // コーラス
    "\x83\x4D\x83\x5E\x81\x5B",  // ギター
    "\x83\x78\x81\x5B\x83\x58",  // ベース
    "\x83\x68\x83\x89\x83\x80",  // ドラム
    "\x83\x68\x83\x89\x83\x80\x83\x58",  // ドラムス
    "\x83\x4C\x81\x5B\x83\x7B\x81\x5B\x83\x68",  // キーボード
    "\x83\x73\x83\x41\x83\x6D",  // ピアノ
    "\x83\x58\x83\x67\x83\x8A\x83\x93\x83\x4F\x83\x58",  // ストリングス
    "\x8D\xEC\x8E\x8C\x81\x45\x8D\xEC\x8B\xC8\x81\x45\x95\xD2\x8B\xC8",  // 作詞・作曲・編曲
    "\x8C\xB4\x8B\xC8",  // 原曲
    "\x83\x5E\x83\x43\x83\x41\x83\x62\x83\x76",  // タイアップ
};

// A credit line opening with one of these names the track's performer.
const std::string_view kPerformerTable[] = {
    "performer",
    "performed by",
    "artist",
    "\x89\xCC",  // 歌
    "\x89\x53",  // 唄
    "\x89\xCC\x8F\xA5",  // 歌唱
    "\x83\x41\x81\x5B\x83\x65\x83\x42\x83\x58\x83\x67",  // アーティスト
    "\x82\xA4\x82\xBD",  // うた
};

// A line holding one of these is a link or purchase line.
const std::string_view kLinkTable[] = {
    "http://",
    "https://",
    "www.",
    "itunes",
    "apple music",
    "spotify",
    "amazon",
    "youtube",
    "soundcloud",
    "bandcamp",
    "deezer",
    "subscribe",
    "buy now",
    "buy it",
    "download",
    "stream",
    "instagram",
    "twitter",
    "facebook",
    "tiktok",
    "follow me",
    "follow us",
    "\x8D\x77\x93\xFC",  // 購入
    "\x97\x5C\x96\xF1",  // 予約
    "\x94\x7A\x90\x4D",  // 配信
    "\x83\x5F\x83\x45\x83\x93\x83\x8D\x81\x5B\x83\x68",  // ダウンロード
    "\x83\x60\x83\x83\x83\x93\x83\x6C\x83\x8B\x93\x6F\x98\x5E",  // チャンネル登録
    "\x83\x58\x83\x67\x83\x8A\x81\x5B\x83\x7E\x83\x93\x83\x4F",  // ストリーミング
    "\x83\x4A\x81\x5B\x83\x67\x82\xC9\x93\xFC\x82\xEA\x82\xE9",  // カートに入れる
    "\x82\xA8\x8B\x43\x82\xC9\x93\xFC\x82\xE8",  // お気に入り
    "\x83\x8C\x83\x72\x83\x85\x81\x5B",  // レビュー
    "\x91\x97\x97\xBF",  // 送料
    "\x83\x7C\x83\x43\x83\x93\x83\x67",  // ポイント
};

// Whole lines that a web player shows beside a track.
const std::string_view kNoiseTable[] = {
    "e",
    "explicit",
    "preview",
    "play",
    "pause",
    "lyrics",
    "video",
    "music video",
    "mv",
    "popular",
    "more",
    "show more",
    "...",
    "\x81\x63",  // …
    "\x81\x45",  // ・
    "\x8E\x8E\x92\xAE",  // 試聴
    "\x89\xCC\x8E\x8C",  // 歌詞
    "\x8D\xC4\x90\xB6",  // 再生
    "\x81\xF4",  // ♪
    "\x81\xF4\x81\xF4",  // ♪♪
    "\x81\x99",  // ☆
    "\x81\x9A",  // ★
    "-",
    "--",
    "\x83\x72\x83\x66\x83\x49",  // ビデオ
    "\x83\x76\x83\x8C\x83\x72\x83\x85\x81\x5B",  // プレビュー
    "\x82\xE0\x82\xC1\x82\xC6\x8C\xA9\x82\xE9",  // もっと見る
    "\x91\xB1\x82\xAB\x82\xF0\x93\xC7\x82\xDE",  // 続きを読む
};

// Words that may stand before a track number: "Track 1", "Tr.01", "M-1", "#1".
const std::string_view kTrackWordTable[] = {
    "track",    "trk", "tr.", "tr", "m-", "m", "no.", "no", "#",
    "\x91\xE6",  // 第
};

// File name endings of a playlist's entries.
const std::string_view kAudioExtensionTable[] = {
    ".mp3",  ".flac", ".m4a", ".wav",  ".ogg", ".opus", ".aac", ".wma",
    ".aiff", ".aif",  ".ape", ".alac", ".mpc", ".wv",   ".mp4", ".dsf",
};

// Words that mark a side of "A - B" as the title: version notes.
const std::string_view kVersionWordTable[] = {
    "live",
    "remix",
    "mix",
    "version",
    "ver.",
    "edit",
    "instrumental",
    "inst.",
    "acoustic",
    "remaster",
    "remastered",
    "demo",
    "tv size",
    "off vocal",
    "karaoke",
    "bonus",
    "reprise",
    "interlude",
    "intro",
    "outro",
    "mono",
    "stereo",
    "unplugged",
    "extended",
    "radio",
    "club",
    "dub",
    "cover",
    "take",
    "session",
    "rehearsal",
    "bonus track",
    "movie",
    "version)",
    "\x83\x4A\x83\x89\x83\x49\x83\x50",  // カラオケ
    "\x83\x43\x83\x93\x83\x58\x83\x67",  // インスト
    "\x83\x89\x83\x43\x83\x75",  // ライブ
    "\x83\x8A\x83\x7E\x83\x62\x83\x4E\x83\x58",  // リミックス
    "\x83\x6F\x81\x5B\x83\x57\x83\x87\x83\x93",  // バージョン
    "\x83\x94\x83\x40\x81\x5B\x83\x57\x83\x87\x83\x93",  // ヴァージョン
    "\x83\x41\x83\x52\x81\x5B\x83\x58\x83\x65\x83\x42\x83\x62\x83\x4E",  // アコースティック
    "\x83\x49\x83\x8A\x83\x57\x83\x69\x83\x8B",  // オリジナル
};

// Words that, outside brackets, mark a side as the performer.
const std::string_view kFeaturingTable[] = {
    "feat.", "feat ", "ft.", "featuring", "with ",
};

// Quotes around a title, as opening and closing pairs.
const QuotePair kQuoteTable[] = {
    {"\"", "\""},
    {"\x81\x67", "\x81\x68"},  // “ ”
    {"\x81\x75", "\x81\x76"},  // 「 」
    {"\x81\x77", "\x81\x78"},  // 『 』
    {"\x81\x65", "\x81\x66"},  // ‘ ’
    {"'", "'"},
};

// Record databases put an en dash (code page 932 has it as ‐) between the
// performer and the title; a slash and a plain hyphen mostly follow the title.
const SplitSign kSplitSignTable[] = {
    {" / ", false},  // "1. Title / Artist"
    {"\x81\x5E", false},  // ／, with or without blanks
    {" - ", false},  // a plain hyphen
    {" \x81\x5D ", true},  // ‐, an en dash
    {" \x81\x5C ", false},  // ―, an em dash
    {" | ", false},  // a bar
};

const std::span<const HeaderWord> kHeaderWords = kHeaderWordTable;
const std::span<const std::string_view> kHeadings = kHeadingTable;
const std::span<const std::string_view> kDiscWords = kDiscWordTable;
const std::span<const std::string_view> kSideWords = kSideWordTable;
const std::span<const std::string_view> kNumberWords = kNumberWordTable;
const std::span<const std::string_view> kFooters = kFooterTable;
const std::span<const std::string_view> kFooterCounts = kFooterCountTable;
const std::span<const std::string_view> kCredits = kCreditTable;
const std::span<const std::string_view> kPerformers = kPerformerTable;
const std::span<const std::string_view> kLinks = kLinkTable;
const std::span<const std::string_view> kNoise = kNoiseTable;
const std::span<const std::string_view> kTrackWords = kTrackWordTable;
const std::span<const std::string_view> kAudioExtensions = kAudioExtensionTable;
const std::span<const std::string_view> kVersionWords = kVersionWordTable;
const std::span<const std::string_view> kFeaturingWords = kFeaturingTable;
const std::span<const QuotePair> kQuotes = kQuoteTable;
const std::span<const SplitSign> kSplitSigns = kSplitSignTable;

}  // namespace velkaro::paste
