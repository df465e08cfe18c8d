#include "paste/concert_programme.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <optional>
#include <span>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// A programme's page names, outside its works, the ensemble that plays
// them all and the programme itself (or its conductor): one word of each
// table. An ensemble's name alone stands on a radio playlist too ("BBC
// Symphony Orchestra"), and "programme" alone on a radio show's page, whose
// "Title / Artist" lines name performers; "concert" or "band" alone, which
// a live setlist of songs holds, are in neither.
const std::array<std::string_view, 21> kEnsembleWords = {
    "orchestra",
    "philharmonic",
    "wind ensemble",
    "symphonic band",
    "concert band",
    "brass band",
    "community band",
    "banda municipal",
    "orchester",  // also "Blasorchester"
    "orquesta",
    "orchestre",
    Chars(u8"sinfónica"),
    Chars(u8"吹奏楽"),
    Chars(u8"管弦楽"),
    Chars(u8"交響楽"),
    Chars(u8"楽団"),
    Chars(u8"オーケストラ"),
    Chars(u8"ウインドアンサンブル"),
    Chars(u8"ブラスバンド"),
    // "ウィンドアンサンブル", "ウィンドオーケストラ", "ウィンドフィルハーモニー".
    Chars(u8"ウィンド"),
    Chars(u8"シンフォニックバンド"),
};
const std::array<std::string_view, 11> kProgrammeWords = {
    "programme",           "program",       "programm",      "programa",        "repertoire",    "conductor",
    Chars(u8"プログラム"), Chars(u8"曲目"), Chars(u8"演目"), Chars(u8"演奏会"), Chars(u8"指揮"),
};

// Works on the page before it reads as a programme: a page that names an
// orchestra once beside a "Title / Artist" or two is a playlist.
constexpr std::size_t kFewestWorks = 3;
// The share of the page's lines of text that must be works, more than a
// third: a short programme's page holds about as many lines of heading,
// ensemble, conductor, venue and tickets as it has works.
constexpr std::pair<std::size_t, std::size_t> kWorkShare{1, 3};

// The signs between composer and title: a slash with blanks on both sides
// (a slash without any stands inside titles: "Lovers in Japan/Reign of
// Love"), or a full-width one, which Japanese programmes set without blanks.
const std::array<std::string_view, 2> kComposerSlashes = {
    " / ",
    Chars(u8"／"),
};

// Bytes of a label before its colon on a programme's page: 「お問い合わせ先：」 is eighteen.
constexpr std::size_t kLongestLabel = 30;
// Bytes of a composer's name in brackets with nothing else to tell it by.
constexpr std::size_t kLongestComposer = 60;

// Years a work may be dated with in its line.
constexpr int kEarliestYear = 1000;
constexpr int kLatestYear = 2099;

// Whether a word of `words` stands anywhere in `text`, in one pass: each
// character tries only the words of its bucket, those that may begin with it.
bool HoldsWordOf(std::string_view text, std::span<const std::string_view> words, const WordBuckets& buckets) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        for (const std::uint16_t index : buckets.At(CharKey(text, at)))
            if (MatchAt(text, at, words[index]) != npos) return true;
    }
    return false;
}

const WordBuckets kEnsembleBuckets(kEnsembleWords);
const WordBuckets kProgrammeBuckets(kProgrammeWords);

// The brackets a programme sets a composer or a year in.
struct Brackets {
    std::string_view Open;
    std::string_view Close;
};
const std::array<Brackets, 2> kBrackets = {{
    {"(", ")"},
    {Chars(u8"（"), Chars(u8"）")},
}};

// The bracketed group at the end of `text`: where it opens and what it
// holds; npos when `text` ends in none.
struct Group {
    std::size_t Open = npos;
    std::string_view Inside;
};

Group TrailingGroup(std::string_view text) {
    for (const Brackets& brackets : kBrackets) {
        if (text.size() <= brackets.Close.size() || !text.ends_with(brackets.Close)) continue;
        const std::size_t open = text.rfind(brackets.Open);
        if (open == npos) continue;
        const std::size_t inside = open + brackets.Open.size();
        return {open, text.substr(inside, text.size() - brackets.Close.size() - inside)};
    }
    return {};
}

// A year in brackets at the end of `text` ("(1998)", 「(1976年・昭和51年)」):
// where its bracket opens, else npos.
std::size_t TrailingYear(std::string_view text) {
    const Group group = TrailingGroup(text);
    if (group.Open == npos || group.Inside.size() < 4) return npos;
    int year = 0;
    for (std::size_t at = 0; at < 4; ++at) {
        if (group.Inside[at] < '0' || group.Inside[at] > '9') return npos;
        year = year * 10 + (group.Inside[at] - '0');
    }
    // The year alone, or with 年 and the era's year after it.
    if (group.Inside.size() > 4 && MatchAt(group.Inside, 4, Chars(u8"年")) == npos) return npos;
    return year >= kEarliestYear && year <= kLatestYear ? group.Open : npos;
}

// A composer's name as a programme writes it in brackets after the title
// without a year: with its initials ("(J.R.ホールデン)", "(K.L.ヴァイスベルク)"),
// or in katakana with its middle dot 「(ハロルド・ウィンター)」. A version note
// in brackets 「(改訂版)」 is neither.
bool IsComposerName(std::string_view inside) {
    if (inside.size() <= 2 || inside.size() >= kLongestComposer) return false;
    if (inside[0] >= 'A' && inside[0] <= 'Z' && inside[1] == '.' && inside.find(' ') == npos) return true;
    bool dot = false;
    for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) {
        const unsigned key = CharKey(inside, at);
        dot = dot || key == U'・';
        if (!(key >= U'ァ' && key <= U'ー')) return false;  // katakana, the middle dot and the long sound
    }
    return dot;
}

// What a programme notes in brackets after a work that is no composer: its
// version 「(改訂版)」「(原典版)」, its premiere 「(初演)」, an excerpt, a medley.
const std::array<std::string_view, 7> kWorkNotes = {
    Chars(u8"版"), Chars(u8"初演"), Chars(u8"抜粋"), Chars(u8"メドレー"), Chars(u8"より"), "version", "live",
};

// Any name in brackets after a work: no digit, nothing of kWorkNotes, no
// lower-case word ("(live)"). Read so only on a page with a concert's parts.
bool MayBeComposer(std::string_view inside) {
    inside = TrimBlanks(inside);
    if (inside.empty() || inside.size() >= kLongestComposer || (inside[0] >= 'a' && inside[0] <= 'z')) return false;
    for (const char c : inside)
        if (c >= '0' && c <= '9') return false;
    for (const std::string_view note : kWorkNotes)
        if (Find(inside, note) != npos) return false;
    return true;
}

// Signs of the composer's side of "A / B": an arranger or composer named
// ("編曲", "arr."), or initials before the name ("J.K.ローデン", "R.ハーディ").
const std::array<std::string_view, 6> kComposerMarks = {
    Chars(u8"編曲"), Chars(u8"作曲"), "arr.", "arr ", "comp.", Chars(u8"編"),
};
// Signs of the title's side: the quotes of a work's name, an opus, 「より」.
const std::array<std::string_view, 10> kWorkMarks = {
    Chars(u8"「"),   Chars(u8"『"),   Chars(u8"《"),     "op.",           "no.",
    Chars(u8"より"), Chars(u8"組曲"), Chars(u8"行進曲"), Chars(u8"序曲"), Chars(u8"交響曲"),
};

const WordBuckets kComposerBuckets(kComposerMarks);
const WordBuckets kWorkBuckets(kWorkMarks);

// How much `side` reads as a composer's rather than a work's.
int ComposerLikeness(std::string_view side) {
    side = TrimBlanks(side);
    int likeness = 0;
    if (side.size() > 2 && side[0] >= 'A' && side[0] <= 'Z' && side[1] == '.') ++likeness;
    if (HoldsWordOf(side, kComposerMarks, kComposerBuckets)) ++likeness;
    if (HoldsWordOf(side, kWorkMarks, kWorkBuckets)) --likeness;
    return likeness;
}

// The page's way with "A / B": which side names the composer, and whether
// a slash without blanks parts them (a page with the parts of a concert).
struct Layout {
    bool TitleFirst = false;
    bool BareSlash = false;
};

// The page's own lines that a colon parts as a composer's from a work:
// 「指揮：山田太郎」「会場：市民ホール」「ピアノ独奏：…」. A line whose side
// before the colon holds one of these is no work.
const std::array<std::string_view, 26> kInfoLabels = {
    Chars(u8"指揮"),       Chars(u8"会場"),         Chars(u8"日時"), Chars(u8"開場"), Chars(u8"開演"),
    Chars(u8"入場"),       Chars(u8"料金"),         Chars(u8"主催"), Chars(u8"後援"), Chars(u8"協賛"),
    Chars(u8"共催"),       Chars(u8"問い合わせ"),   Chars(u8"出演"), Chars(u8"独奏"), Chars(u8"司会"),
    Chars(u8"曲目"),       Chars(u8"チケット"),     Chars(u8"場所"), Chars(u8"演奏"), Chars(u8"管弦楽"),
    Chars(u8"ピアノ"),     Chars(u8"ヴァイオリン"), Chars(u8"ソロ"), Chars(u8"日程"), Chars(u8"時間"),
    Chars(u8"プログラム"),
};

// 「ベートーヴェン：交響曲第5番」, "L.v.ベートーヴェン:序曲": a composer written in
// Japanese before a colon, as Japanese programmes set it; npos when the
// line holds none, or a label of the page's own (kInfoLabels), or a time.
// English lines ("Conductor: Name", "Leitung: Name") are left alone, as
// their labels are too many to tell.
// 「会場：市民ホール」「指揮：山田太郎」: a line of the page's own, labelled,
// which a programme's page holds as many of as it likes: no work, and not
// counted against the works' share.
// The first colon of `text` within `within` bytes of its start, else npos;
// found by byte, as every line of a paste is asked.
std::size_t FirstColon(std::string_view text, std::size_t within) {
    const std::string_view start = text.substr(0, within + 1);
    return std::min(start.find(':'), start.find(Chars(u8"：")));
}

bool IsLabelledLine(std::string_view text) {
    const std::size_t colon = FirstColon(text, kLongestLabel);
    if (colon == npos) return false;
    for (const std::string_view label : kInfoLabels)
        if (Find(text.substr(0, colon), label) != npos) return true;
    return false;
}

std::pair<std::size_t, std::size_t> ComposerColon(std::string_view text) {
    // The first colon, within a composer's name of the start.
    const std::size_t at = FirstColon(text, kLongestComposer);
    if (at == npos || at == 0) return {npos, 0};
    const std::size_t size = text[at] == ':' ? 1 : Chars(u8"：").size();
    // "14:00" is a time.
    if (size == 1 && IsDigitKey(CharKey(text, LastCharStart(text.substr(0, at))))) return {npos, 0};
    const std::string_view composer = TrimBlanks(text.substr(0, at));
    // Written in Japanese, maybe after initials ("L.v.").
    std::size_t first = 0;
    while (first + 1 < composer.size() && composer[first] >= 'A' && composer[first] <= 'z' &&
           composer[first + 1] == '.')
        first += 2;
    if (first >= composer.size() || static_cast<unsigned char>(composer[first]) < 0x80) return {npos, 0};
    for (const std::string_view label : kInfoLabels)
        if (Find(composer, label) != npos) return {npos, 0};
    return {at, size};
}

// Where the slash between composer and title is in `text`, and its size;
// npos when the line holds none, or more than one.
std::pair<std::size_t, std::size_t> ComposerSlash(std::string_view text, const Layout& layout) {
    for (const std::string_view slash : kComposerSlashes) {
        const std::size_t at = text.find(slash);
        if (at == npos || at == 0 || text.find(slash, at + slash.size()) != npos) continue;
        if (slash.front() != ' ' && text.find(" / ") != npos) continue;
        return {at, slash.size()};
    }
    // "J.K.ローデン/曲名": one slash without blanks, as Japanese bullets set it.
    if (layout.BareSlash) {
        const std::size_t at = text.find('/');
        if (at != npos && at > 0 && text.find('/', at + 1) == npos && !IsBlankKey(CharKey(text, at - 1)) &&
            at + 1 < text.size() && !IsBlankKey(CharKey(text, at + 1)))
            return {at, 1};
    }
    return ComposerColon(text);
}

// The title of a work's line (after any number or bullet), else nothing.
// `bare` tells whether it is a work only on a page with a concert's parts.
std::optional<std::string_view> WorkTitle(std::string_view text, const Layout& layout, bool& bare) {
    bare = false;
    // "Title (Composer)(1998)", "Title (Composer) (1998)", 「曲名(作曲者)(1976年・昭和51年)」.
    if (const std::size_t year = TrailingYear(text); year != npos) {
        const std::string_view before = TrimBlanks(text.substr(0, year));
        if (const Group composer = TrailingGroup(before); composer.Open != npos && composer.Open > 0) {
            const std::string_view title = TrimBlanks(before.substr(0, composer.Open));
            if (!title.empty()) return title;
        }
        return std::nullopt;
    }
    // "Composer / Title": one slash only, as a title with its own slash
    // beside a composer's is no line to guess at.
    const auto [at, size] = ComposerSlash(text, layout);
    if (at == npos) {
        // 「「ほしぞらの街」より(K.L.ヴァイスベルク)」: a composer's name alone in brackets;
        // 「祝典序曲(山城伊織)」 any name, on a page with the parts of a concert.
        const Group composer = TrailingGroup(text);
        if (composer.Open == npos || composer.Open == 0) return std::nullopt;
        if (!IsComposerName(composer.Inside)) {
            if (!layout.BareSlash || !MayBeComposer(composer.Inside)) return std::nullopt;
            bare = true;
        }
        const std::string_view title = TrimBlanks(text.substr(0, composer.Open));
        if (title.empty()) return std::nullopt;
        return title;
    }
    const std::string_view left = TrimBlanks(text.substr(0, at));
    const std::string_view right = TrimBlanks(text.substr(at + size));
    if (left.empty() || right.empty()) return std::nullopt;
    bare = size == 1 && text[at] == '/';
    return layout.TitleFirst ? left : right;
}

// 「第1部  テーマ」, "第二部", "1部", 「アンコール」, "Encore": a part of the
// concert, whose heading is no work.
// An English word heads a part only alone or before its number ("Encore",
// "Part 2"): "Opening Night" is a work; a Japanese one before anything
// (「アンコールEncore」).
const std::array<std::string_view, 7> kPartWords = {
    Chars(u8"アンコール"), "encore", Chars(u8"オープニング"), "opening", Chars(u8"エンディング"), "finale", "part",
};
// Numbers a part is counted with in kanji.
const std::array<std::string_view, 5> kKanjiNumbers = {
    Chars(u8"一"), Chars(u8"二"), Chars(u8"三"), Chars(u8"四"), Chars(u8"五"),
};
// Bytes of a part's heading with its theme; a work's line runs no longer,
// but a sentence that opens with 「第1部は」 does.
constexpr std::size_t kLongestPartHeading = 90;

// Signs a part's heading opens with: 「〜第1部〜」, 【第2部】, 「<一部>」,
// 「＜第1部＞」, 「〈第二部〉」, 「(アンコール)」.
const std::array<char32_t, 10> kPartDecorations = {
    U'【', '[', U'～', '<', U'＜', U'〈', U'《', '(', U'（', U'≪',
};

// Signs that close a part's heading: 「(アンコール)」, "<Encore>", 「〜第1部〜」.
const std::array<char32_t, 10> kPartClosers = {
    U'】', ']', U'～', '>', U'＞', U'〉', U'》', ')', U'）', U'≫',
};

bool IsPartCloser(unsigned key) {
    return IsDashKey(key) || std::find(kPartClosers.begin(), kPartClosers.end(), key) != kPartClosers.end();
}

bool IsPartDecoration(unsigned key) {
    return IsDashKey(key) || std::find(kPartDecorations.begin(), kPartDecorations.end(), key) != kPartDecorations.end();
}

bool IsPartHeading(std::string_view text) {
    // Decorations around it: 「〜第1部〜」, 【第2部】.
    std::size_t at = 0;
    while (at < text.size() && IsPartDecoration(CharKey(text, at))) at += CharSize(text, at);
    if (text.size() > kLongestPartHeading) return false;
    // A sentence on the part ends in a stop; asked last, as most lines head no part.
    const auto noSentence = [&] {
        return Find(text, Chars(u8"。")) == npos;
    };
    for (const std::string_view word : kPartWords) {
        const std::size_t end = MatchWordAt(text, at, word);
        if (end == npos) continue;
        if (static_cast<unsigned char>(word[0]) >= 0x80) return noSentence();
        std::size_t next = SkipBlanks(text, end);
        // Closed as it was opened: "(Encore)", "<Part 2>".
        while (next < text.size() && IsPartCloser(CharKey(text, next))) next += CharSize(text, next);
        if (next == text.size() || IsDigitKey(CharKey(text, next)) || CharKey(text, next) == ':') return noSentence();
    }
    if (const std::size_t end = MatchAt(text, at, Chars(u8"第")); end != npos) at = end;
    const std::size_t digits = at;
    while (at < text.size() && IsDigitKey(CharKey(text, at))) at += CharSize(text, at);
    if (at == digits) {
        for (const std::string_view number : kKanjiNumbers)
            if (const std::size_t end = MatchAt(text, at, number); end != npos) at = end;
        if (at == digits) return false;
    }
    const std::size_t end = MatchAt(text, at, Chars(u8"部"));
    // 「第1部は…」 opens a sentence on the part.
    return end != npos && MatchAt(text, end, Chars(u8"は")) == npos && noSentence();
}

// 「~曲A、曲B、曲C より~」: what a medley on the line above holds, no work.
bool IsMedleyContents(std::string_view text) {
    if (text.empty()) return false;
    const unsigned first = CharKey(text, 0);
    const unsigned last = CharKey(text, LastCharStart(text));
    const bool waves =
        (first == '~' || first == U'〜' || first == U'～') && (last == '~' || last == U'〜' || last == U'～');
    return waves && Find(text, Chars(u8"より")) != npos;
}

// 「ほか」, "etc.": the programme's "and more", no work.
const std::array<std::string_view, 5> kAndMore = {
    Chars(u8"ほか"), Chars(u8"他"), Chars(u8"など"), "etc.", "and more",
};

// Bytes of the longest word of kAndMore and kIntermissions: "intermission".
constexpr std::size_t kLongestAndMore = 12;

// 「休憩」, "Interval": the break between the halves, no work either.
const std::array<std::string_view, 5> kIntermissions = {
    Chars(u8"休憩"), "intermission", "interval", "pause", "pausa",
};

bool IsAndMore(std::string_view text) {
    // The longest of the words, so that most lines are told at once.
    if (text.size() > kLongestAndMore) return false;
    for (const std::string_view word : kAndMore)
        if (MatchWordAt(text, 0, word) == text.size()) return true;
    for (const std::string_view word : kIntermissions)
        if (MatchWordAt(text, 0, word) == text.size()) return true;
    return false;
}

// One line of the paste as the programme reads it.
struct Line {
    std::size_t End = 0;  // where its line break is, or the text's end
    std::size_t Opening = 0;  // where the text after a number or bullet starts
    std::optional<std::string_view> Title;  // a work's title
    std::string_view Text;  // the trimmed text after a number or bullet
    bool Numbered = false;
    bool Blank = false;
    bool Part = false;  // a part's heading
    bool Medley = false;  // the contents of the medley above
    bool AndMore = false;
    bool Labelled = false;  // the page's own labelled line: 「会場：…」
    // A work only on a page with the parts of a concert: a slash without
    // blanks parts composer and title, or any name in brackets follows it.
    bool Bare = false;
};

Line LineAt(std::string_view text, std::size_t start, const Layout& layout) {
    Line line;
    line.End = text.find('\n', start);
    if (line.End == npos) line.End = text.size();
    std::string_view content = text.substr(start, line.End - start);
    if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
    const std::string_view trimmed = TrimBlanks(content);
    line.Blank = trimmed.empty();
    line.Opening = start;
    if (line.Blank) return line;
    std::size_t after = static_cast<std::size_t>(trimmed.data() - text.data());
    const std::optional<Opening> opening = ReadOpening(trimmed, {});
    line.Numbered = opening && opening->Strong && opening->Number > 0;
    if (opening && opening->Strong) after += opening->End;
    line.Opening = after;
    line.Text = TrimBlanks(text.substr(after, start + content.size() - after));
    line.Title = WorkTitle(line.Text, layout, line.Bare);
    if (!line.Title) {
        line.Part = !line.Numbered && IsPartHeading(trimmed);
        line.Medley = IsMedleyContents(trimmed);
        line.AndMore = IsAndMore(line.Text);
        line.Labelled = IsLabelledLine(line.Text);
    }
    return line;
}

// Parts' headings a programme of works named alone needs: two parts, or
// a part and its encore.
constexpr std::size_t kFewestParts = 2;
// Characters of a line ending in "!" before it reads as a sentence of
// thanks rather than a work's title ("Go!").
constexpr std::size_t kShortestExclaimed = 15;
// The polite endings of the page's sentences that set no stop:
// 「…演奏しました」, 「…開始です」.
const std::array<std::string_view, 4> kSentenceEndings = {
    Chars(u8"ました"),
    Chars(u8"です"),
    Chars(u8"ます"),
    Chars(u8"ください"),
};

// A sentence of the page around the works: a stop or a comma of Japanese
// prose, a long exclamation, a polite ending.
bool IsPageSentence(std::string_view text) {
    if (Find(text, Chars(u8"。")) != npos || Find(text, Chars(u8"、")) != npos) return true;
    const std::size_t last = LastCharStart(text);
    const unsigned key = CharKey(text, last);
    if (key == '!' || key == U'！' || key == '?' || key == U'？') {
        std::size_t characters = 0;
        for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) ++characters;
        if (characters >= kShortestExclaimed) return true;
    }
    return std::any_of(kSentenceEndings.begin(), kSentenceEndings.end(),
                       [&](std::string_view ending) { return text.ends_with(ending); });
}

// Works of a part on one line before the page runs its works together:
// 「・曲A/曲B/曲C」. Two may be a title with its own slash.
constexpr std::size_t kFewestRunItems = 3;

// The slashes between works run together: a plain one, with or without
// blanks, or a full-width one.
const std::array<std::string_view, 2> kRunSlashes = {"/", Chars(u8"／")};

// The size of the slash of kRunSlashes at `at` in `text`, else 0.
std::size_t RunSlashAt(std::string_view text, std::size_t at) {
    for (const std::string_view slash : kRunSlashes)
        if (text.compare(at, slash.size(), slash) == 0) return slash.size();
    return 0;
}

// Calls `item` with each work of `text` between its slashes, in one pass.
template <class Item>
void ForEachSlashItem(std::string_view text, Item item) {
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t size = RunSlashAt(text, at); size > 0) {
            item(TrimBlanks(text.substr(from, at - from)));
            at += size;
            from = at;
        } else {
            at += CharSize(text, at);
        }
    }
    item(TrimBlanks(text.substr(from)));
}

std::size_t SlashItems(std::string_view text) {
    std::size_t items = 0;
    ForEachSlashItem(text, [&](std::string_view) { ++items; });
    return items;
}

void AppendSlashItems(std::string& out, std::string_view text) {
    bool firstItem = true;
    ForEachSlashItem(text, [&](std::string_view item) {
        if (item.empty()) return;
        if (!firstItem) out += '\n';
        out.append(item);
        firstItem = false;
    });
}

// A programme of works named alone under its parts' headings (「<一部>」,
// 「＜第2部＞」, 「(アンコール)」): the works are the lines from the first
// part on that are no sentence, up to the paragraph after the last part's
// works; the thanks and headings before the first part are the page's.
std::string PartsTitles(std::string_view text) {
    // The page's text names the concert or the band, told in a pass each before any line is read.
    if (!HoldsWordOf(text, kEnsembleWords, kEnsembleBuckets) && !HoldsWordOf(text, kProgrammeWords, kProgrammeBuckets))
        return {};
    std::size_t parts = 0;
    std::size_t works = 0;
    std::size_t first = npos;  // where the first part's heading starts
    std::size_t end = text.size();  // where the paragraph after the works starts
    bool programme = false;
    bool worksAfterPart = false;  // a work stands after the latest heading
    bool runs = false;  // a part's works run together on one line
    const Layout layout;
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start, layout);
        bool headingOrWork = false;  // a heading or a work, none of the page's own text
        if (!line.Blank) {
            const std::string_view content = TrimBlanks(text.substr(start, line.End - start));
            // 「第1部では…を演奏しました」 is a sentence on the part, no heading.
            const bool sentence = IsPageSentence(content);
            if (!sentence && IsPartHeading(content)) {
                ++parts;
                if (first == npos) first = start;
                end = text.size();
                worksAfterPart = false;
                headingOrWork = true;
            } else if (first == npos) {
                // A numbered track before the first part: a list whose parts are headings inside it.
                if (line.Numbered) return {};
            } else if (sentence) {
                if (worksAfterPart && end == text.size()) end = start;
            } else if (end == text.size() && !line.Medley && !line.AndMore) {
                ++works;
                worksAfterPart = true;
                headingOrWork = true;
                runs = runs || SlashItems(line.Text) >= kFewestRunItems;
            }
            // The page's own text, before, between or after the works, names the concert or the band.
            if (!headingOrWork)
                programme = programme || HoldsWordOf(content, kProgrammeWords, kProgrammeBuckets) ||
                            HoldsWordOf(content, kEnsembleWords, kEnsembleBuckets);
        }
        if (line.End == text.size()) break;
        start = line.End + 1;
    }
    if (!programme || parts < kFewestParts || works < kFewestWorks) return {};
    std::string out;
    out.reserve(text.size());
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start, layout);
        const std::string_view content = TrimBlanks(text.substr(start, line.End - start));
        if (start > first && start < end && !line.Blank && !line.Medley && !line.AndMore && !IsPageSentence(content) &&
            !IsPartHeading(content)) {
            if (runs && SlashItems(line.Text) > 1) {
                // 「・曲A/曲B/曲C」: each work on a line of its own, the bullet left out.
                AppendSlashItems(out, line.Text);
            } else {
                out.append(text.substr(start, line.End - start));
            }
        }
        if (line.End == text.size()) break;
        out += '\n';
        start = line.End + 1;
    }
    return out;
}

// The works named with their composers (by a slash or a year).
std::string ComposedTitles(std::string_view text) {
    // Only a paste with a composer's sign can be a programme.
    if (text.find('/') == npos && text.find(kComposerSlashes[1]) == npos && text.find(")") == npos &&
        text.find(kBrackets[1].Close) == npos && text.find(':') == npos && text.find(Chars(u8"：")) == npos)
        return {};
    // Nor can one whose text names no ensemble or no programme: told in a
    // pass each, before any line is read.
    if (!HoldsWordOf(text, kEnsembleWords, kEnsembleBuckets) || !HoldsWordOf(text, kProgrammeWords, kProgrammeBuckets))
        return {};
    // The first pass reads a slash without blanks as a composer's too, and
    // counts such works apart: they are works only on a page with the parts
    // of a concert.
    Layout layout;
    layout.BareSlash = true;
    std::size_t works = 0;
    std::size_t bareWorks = 0;
    std::size_t texts = 0;
    std::size_t first = npos;  // where the first work's line starts
    std::size_t last = 0;  // and the last one's
    std::size_t firstBare = npos;  // the same, counting the works of bare slashes
    std::size_t lastBare = 0;
    bool parts = false;
    bool ensemble = false;
    bool programme = false;
    bool aboveIsText = false;  // the line above may be the title of a medley
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start, layout);
        if (!line.Blank) {
            parts = parts || line.Part;
            if (line.Title) {
                ++texts;
                ++(line.Bare ? bareWorks : works);
                if (firstBare == npos) firstBare = start;
                lastBare = start;
                if (!line.Bare) {
                    if (first == npos) first = start;
                    last = start;
                }
            } else if (line.Medley) {
                // Its medley's title above is a work, not the page's text.
                if (aboveIsText) ++works;
            } else if (!line.Part && !line.AndMore && !line.Labelled) {
                ++texts;
            }
            if (!line.Numbered && (!line.Title || line.Bare) && !line.Medley) {
                // The page's own text names them; a numbered line is a track ("3. Orchestral Interlude").
                const std::string_view content = text.substr(start, line.End - start);
                ensemble = ensemble || HoldsWordOf(content, kEnsembleWords, kEnsembleBuckets);
                programme = programme || HoldsWordOf(content, kProgrammeWords, kProgrammeBuckets);
            }
            aboveIsText = !line.Title && !line.Medley && !line.Part && !line.AndMore;
        }
        if (line.End == text.size()) break;
        start = line.End + 1;
    }
    layout.BareSlash = parts;
    if (parts) {
        works += bareWorks;
        first = firstBare;
        last = lastBare;
    }
    if (!ensemble || !programme || works < kFewestWorks || works * kWorkShare.second <= texts * kWorkShare.first)
        return {};
    // A programme's works: the side with more signs of a composer's is the composer's.
    int left = 0;
    int right = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start, layout);
        if (const auto [at, size] = ComposerSlash(line.Text, layout); line.Title && at != npos) {
            left += ComposerLikeness(line.Text.substr(0, at));
            right += ComposerLikeness(line.Text.substr(at + size));
        }
        if (line.End == text.size()) break;
        start = line.End + 1;
    }
    layout.TitleFirst = right > left;
    std::string out;
    out.reserve(text.size());
    for (std::size_t start = 0; start <= text.size();) {
        const Line line = LineAt(text, start, layout);
        if (line.Title) {
            out.append(text.substr(start, line.Opening - start));
            out.append(*line.Title);
        } else if (start > first && start < last && !line.Part && !line.Medley && !line.AndMore && !line.Labelled) {
            // A movement, a soloist or a medley's title between the works stays for the readings.
            out.append(text.substr(start, line.End - start));
        } else if (start > last && !line.Blank && !line.Part && !line.Medley && !line.AndMore) {
            // After the last work, a medley's title, the line of what it holds under it.
            if (line.End < text.size() && LineAt(text, line.End + 1, layout).Medley)
                out.append(text.substr(start, line.End - start));
        }
        if (line.End == text.size()) break;
        out += '\n';
        start = line.End + 1;
    }
    return out;
}

}  // namespace

// Passes over the lines, keeping none: a paste may hold millions. Most
// pastes are no programme, and take one.
std::string ProgrammeTitles(std::string_view text) {
    std::string titles = ComposedTitles(text);
    return titles.empty() ? PartsTitles(text) : titles;
}

}  // namespace velkaro::paste
