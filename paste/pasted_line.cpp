#include "paste/pasted_line.h"

#include "paste/credit_list.h"
#include "paste/pasted_text.h"

#include <algorithm>

namespace velkaro::paste {
namespace {

constexpr unsigned kCircledOne = U'①';
constexpr unsigned kCircledTwenty = U'⑳';
constexpr unsigned kIdeographicComma = U'、';
constexpr unsigned kMinutes = U'分';
constexpr unsigned kHours = U'時';
constexpr unsigned kSeconds = U'秒';
constexpr unsigned kAll = U'全';

// A header cell that is no header word is short and holds no digit: a
// column's name ("Key", 「収録盤」), not a title or a time.
constexpr std::size_t kLongestUnknownHeader = 12;  // characters
// Header words a row with such a cell needs: two, the title's and one more.
constexpr int kFewestKnownHeaderWords = 2;
// Bytes of a talk entry with its brackets and number: "[Band introduction 2]".
constexpr std::size_t kLongestTalk = 48;
// The circled numbers ① to ⑳ by which a Japanese setlist numbers its talk: 「MC①」.
constexpr unsigned kFirstCircledNumber = 0x2460;
constexpr unsigned kLastCircledNumber = 0x2473;
// Signs that join two talk entries into one chapter: "Crowd / intro".
constexpr std::string_view kTalkJoins[] = {" / ", " & ", ", ", " and "};

// Words of a heading that ends in a heading word ("Tonight's full setlist"):
// more is a sentence or a title. Its bytes, checked first, as most lines are longer.
constexpr std::size_t kMostHeadingWords = 4;
constexpr std::size_t kLongestHeadingLine = 96;
// A heading that opens with its heading word may say more of the show:
// "La scaletta del concerto (soggetta a cambiamenti)".
constexpr std::size_t kMostOpenedHeadingWords = 8;

// A link or button cell is short: "Buy track", "Download MP3", 「カートに入れる」.
constexpr std::size_t kLongestButton = 30;

struct Digits {
    int Value = 0;
    std::size_t Count = 0;
    std::size_t End = 0;
};

Digits ReadDigits(std::string_view text, std::size_t at, std::size_t most) {
    Digits digits{0, 0, at};
    for (unsigned key = 0; digits.End < text.size() && IsDigitKey(key = CharKey(text, digits.End));) {
        if (digits.Count < 9) digits.Value = digits.Value * 10 + static_cast<int>(key - '0');
        ++digits.Count;
        digits.End += CharSize(text, digits.End);
    }
    if (digits.Count > most) digits.Count = 0;
    return digits;
}

bool KeyAt(std::string_view text, std::size_t at, unsigned key) {
    return at < text.size() && CharKey(text, at) == key;
}

}  // namespace

bool IsDashKey(unsigned key) {
    // Hyphen, non-breaking hyphen, figure dash, en and em dash, bar, minus, wave dash.
    return key == '-' || key == '~' || (key >= 0x2010 && key <= 0x2015) || key == 0x2212 || key == 0x301C;
}

namespace {

// "3:45", "1:02:03", "04:32": the end of such a time at `at`, else npos.
std::size_t ReadClock(std::string_view text, std::size_t at) {
    const Digits minutes = ReadDigits(text, at, 3);
    if (minutes.Count == 0 || !KeyAt(text, minutes.End, ':')) return npos;
    std::size_t end = minutes.End + CharSize(text, minutes.End);
    const Digits seconds = ReadDigits(text, end, 2);
    if (seconds.Count != 2) return npos;
    end = seconds.End;
    if (KeyAt(text, end, ':')) {
        const Digits more = ReadDigits(text, end + CharSize(text, end), 2);
        if (more.Count != 2) return npos;
        end = more.End;
    }
    return end;
}

// 「0時02分」, a Japanese radio's time of day: the end of such a time at `at`, else npos.
std::size_t ReadJapaneseClock(std::string_view text, std::size_t at) {
    const Digits hours = ReadDigits(text, at, 2);
    if (hours.Count == 0 || !KeyAt(text, hours.End, kHours)) return npos;
    const Digits minutes = ReadDigits(text, hours.End + CharSize(text, hours.End), 2);
    if (minutes.Count == 0 || !KeyAt(text, minutes.End, kMinutes)) return npos;
    return minutes.End + CharSize(text, minutes.End);
}

// A clock of either form.
std::size_t ReadTimeOfDay(std::string_view text, std::size_t at) {
    const std::size_t end = ReadClock(text, at);
    return end != npos ? end : ReadJapaneseClock(text, at);
}

unsigned CloserOf(unsigned key) {
    switch (key) {
    case '(':
        return ')';
    case '[':
        return ']';
    case U'【':
        return U'】';
    case U'〔':
        return U'〕';
    case U'〈':
        return U'〉';
    case '<':
        return '>';
    default:
        return 0;
    }
}

// Blanks, then one dash or colon standing alone: "01 - Title", "0:00 - Title".
std::size_t SkipSeparators(std::string_view text, std::size_t at) {
    at = SkipBlanks(text, at);
    if (at < text.size()) {
        const unsigned key = CharKey(text, at);
        std::size_t after = at + CharSize(text, at);
        // "01 // Title": a doubled slash stands as one sign.
        if (key == '/' && after < text.size() && CharKey(text, after) == '/') after += CharSize(text, after);
        if ((IsDashKey(key) || key == ':' || key == '|' || key == '/') &&
            (after == text.size() || IsBlankKey(CharKey(text, after))))
            at = SkipBlanks(text, after);
    }
    return at;
}

// A sign, blank or full-width sign only: decoration such as "-----" or 「◆◆◆」.
bool IsDecoration(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (IsLetterKey(key) || IsDigitKey(key)) return false;
        if (key >= 0x80 && !IsSignKey(key)) return false;
    }
    return true;
}

// The text without signs and blanks at either end: "【収録曲】" reads as 収録曲.
std::string_view Core(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        const unsigned key = CharKey(text, start);
        const bool sign = (key < 0x80 && !IsLetterKey(key) && !IsDigitKey(key) && key != '#') || IsSignKey(key);
        if (!sign) break;
        start += CharSize(text, start);
    }
    std::size_t end = start;
    for (std::size_t at = start; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        const bool sign =
            (key < 0x80 && !IsLetterKey(key) && !IsDigitKey(key) && key != '.' && key != ')') || IsSignKey(key);
        if (!sign) end = at + CharSize(text, at);
    }
    return text.substr(start, end - start);
}

// A table of words with the keys their first characters have: every line
// is looked up in several tables, and most characters start no word.
struct WordTable {
    explicit WordTable(std::span<const std::string_view> words) : Words(words), Firsts(words), Buckets(words) {}
    std::span<const std::string_view> Words;
    FirstKeys Firsts;
    WordBuckets Buckets;
};

const WordTable& Headings() {
    static const WordTable table(kHeadings);
    return table;
}

const WordTable& SectionWords() {
    static const WordTable table(kSectionWords);
    return table;
}

const WordTable& NoiseWords() {
    static const WordTable table(kNoise);
    return table;
}

const WordTable& LinkWords() {
    static const WordTable table(kLinks);
    return table;
}

const FirstKeys& HeaderFirsts() {
    static const FirstKeys keys(kHeaderWords, [](const HeaderWord& word) { return word.Text; });
    return keys;
}

bool IsWholeWord(std::string_view text, std::span<const std::string_view> words) {
    for (std::string_view word : words) {
        if (MatchWordAt(text, 0, word) == text.size()) return true;
    }
    return false;
}

bool IsWholeWord(std::string_view text, const WordTable& table) {
    if (text.empty() || !table.Firsts.Has(CharKey(text, 0))) return false;
    for (const std::uint16_t index : table.Buckets.At(CharKey(text, 0))) {
        if (MatchWordAt(text, 0, table.Words[index]) == text.size()) return true;
    }
    return false;
}

// A word from a table at a word start anywhere in `text`.
bool HoldsWord(std::string_view text, const WordTable& table) {
    unsigned before = ' ';
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        const bool wordStart = !IsLetterKey(before) && !IsDigitKey(before);
        before = key;
        if (!wordStart || !table.Firsts.Has(key)) continue;
        for (const std::uint16_t index : table.Buckets.At(key)) {
            if (MatchWordAt(text, at, table.Words[index]) != npos) return true;
        }
    }
    return false;
}

int ReadDisc(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && CloserOf(CharKey(text, start)) != 0) start += CharSize(text, start);
    for (std::string_view word : kDiscWords) {
        std::size_t at = MatchAt(text, start, word);
        if (at == npos) continue;
        at = SkipBlanks(text, at);
        if (at < text.size()) {
            const unsigned key = CharKey(text, at);
            if (key == ':' || key == '.' || key == '-' || key == '#') at = SkipBlanks(text, at + CharSize(text, at));
        }
        int number = 0;
        std::size_t end = npos;
        if (const Digits digits = ReadDigits(text, at, 2); digits.Count > 0) {
            number = digits.Value;
            end = digits.End;
        } else {
            for (std::size_t i = 0; i < kNumberWords.size(); ++i) {
                if (const std::size_t e = MatchWordAt(text, at, kNumberWords[i]); e != npos) {
                    number = static_cast<int>(i) + 1;
                    end = e;
                    break;
                }
            }
        }
        if (end == npos || number == 0) continue;
        while (end < text.size() && !IsBlankKey(CharKey(text, end)) && CloserOf(CharKey(text, end)) == 0 &&
               !IsLetterKey(CharKey(text, end)) && !IsDigitKey(CharKey(text, end)) && CharKey(text, end) < 0x80 &&
               CharKey(text, end) != ':' && CharKey(text, end) != '-') {
            end += CharSize(text, end);  // closing brackets
        }
        if (end == text.size()) return number;
        const unsigned next = CharKey(text, end);
        if (IsBlankKey(next) || next == ':' || IsDashKey(next) || IsSignKey(next) || next == ')' || next == ']')
            return number;
    }
    return 0;
}

// "Tonight's setlist", 「当日のセットリスト」: a few words, then a heading
// that may follow them (kHeadingTails).
bool EndsInHeading(std::string_view core) {
    if (core.size() > kLongestHeadingLine || core.empty()) return false;
    // The tails' last characters, so that most lines are turned away at once.
    static const FirstKeys lasts(kHeadingTails, [](std::string_view tail) { return tail.substr(LastCharStart(tail)); });
    if (!lasts.Has(CharKey(core, LastCharStart(core)))) return false;
    std::size_t blanks = 0;
    for (const char c : core) blanks += c == ' ' ? 1 : 0;
    if (blanks + 1 > kMostHeadingWords) return false;
    for (std::string_view tail : kHeadingTails) {
        if (tail.size() >= core.size()) continue;
        const std::size_t at = core.size() - tail.size();
        if (MatchAt(core, at, tail) != core.size()) continue;
        // A word of its own, or after Japanese text: 「当日のセットリスト」.
        const unsigned before = CharKey(core, LastCharStart(core.substr(0, at)));
        if (IsBlankKey(before) || (static_cast<unsigned char>(core[at]) >= 0x80 && before >= 0x80)) return true;
    }
    return false;
}

// Where the side words and numbers after `at` end ("Hour 1 Part 2": at
// " Part 2"), else `at`.
std::size_t AfterMoreSides(std::string_view core, std::size_t at) {
    for (bool more = true; more;) {
        more = false;
        const std::size_t from = SkipBlanks(core, at);
        if (from == at) break;
        for (std::string_view word : kSideWords) {
            const std::size_t end = MatchWordAt(core, from, word);
            if (end == npos) continue;
            const std::size_t number = SkipBlanks(core, end);
            const Digits digits = ReadDigits(core, number, 2);
            if (number == end || digits.Count == 0) continue;
            at = digits.End;
            more = true;
            break;
        }
    }
    return at;
}

// "Setlist from the show in Leeds", "La scaletta del concerto (salvo
// variazioni)": a heading word first, maybe after an article, then what the
// list is of. The opening word tells the heading, so the words may be more.
bool OpensWithHeading(std::string_view core) {
    if (core.size() > kLongestHeadingLine || core.empty()) return false;
    std::size_t blanks = 0;
    for (const char c : core) blanks += c == ' ' ? 1 : 0;
    if (blanks + 1 > kMostOpenedHeadingWords) return false;
    std::size_t start = 0;
    for (std::string_view article : kHeadingArticles) {
        const std::size_t end = MatchWordAt(core, 0, article);
        if (end != npos && end < core.size() && core[end] == ' ') {
            start = SkipBlanks(core, end);
            break;
        }
    }
    for (std::string_view tail : kHeadingTails) {
        const std::size_t end = MatchWordAt(core, start, tail);
        if (end == npos || end == core.size()) continue;
        const unsigned next = CharKey(core, end);
        if (IsBlankKey(next) || next == ':' || next == U'：' || next == '(' || next == U'（') return true;
    }
    return false;
}

bool IsSideHeading(std::string_view core) {
    for (std::string_view word : kSideWords) {
        std::size_t at = MatchWordAt(core, 0, word);
        if (at == npos) continue;
        at = SkipBlanks(core, at);
        if (at < core.size() && (IsLetterKey(CharKey(core, at)) || IsDigitKey(CharKey(core, at)))) {
            std::size_t end = at + 1;
            if (end < core.size() && IsDigitKey(CharKey(core, at)) && IsDigitKey(CharKey(core, end))) ++end;
            // "Hour 1 Part 2 - 20:47": a part of a part, maybe with the time it began.
            end = AfterMoreSides(core, end);
            if (end == core.size()) return true;
            // "Hour 2—On This Day": the part's own name after a dash or colon.
            const std::size_t sign = SkipBlanks(core, end);
            // "Side 4 (bonus tracks)": a note on the side in brackets that close the line.
            if (sign > end && (KeyAt(core, sign, '(') || KeyAt(core, sign, '[')) &&
                CharKey(core, LastCharStart(core)) == (core[sign] == '(' ? ')' : ']'))
                return true;
            if (sign < core.size() && (IsDashKey(CharKey(core, sign)) || CharKey(core, sign) == ':') &&
                (sign > end || CharKey(core, sign) != '-'))
                return true;
        }
        if (IsWholeWord(core.substr(at), kNumberWords)) return true;
    }
    // 「A面」, "A-Side"
    if (core.size() >= 1 && IsLetterKey(CharKey(core, 0))) {
        const std::size_t at = CharSize(core, 0);
        if (MatchAt(core, at, Chars(u8"面")) == core.size()) return true;
        if (MatchAt(core, at, "-side") == core.size() || MatchAt(core, at, " side") == core.size()) return true;
    }
    return false;
}

bool IsFooter(std::string_view text) {
    static const WordTable footers(kFooters);
    static const WordTable pageFooters(kPageFooters);
    if (text.empty()) return false;
    const unsigned first = CharKey(text, 0);
    // "Last updated: …", a sponsor's line: the page's frame, whatever follows.
    if (pageFooters.Firsts.Has(first)) {
        for (std::string_view word : kPageFooters) {
            const std::size_t end = MatchWordAt(text, 0, word);
            if (end == npos) continue;
            if (end == text.size()) return true;
            const unsigned next = CharKey(text, end);
            if (IsBlankKey(next) || next == ':' || next == U'：' || next == ',') return true;
        }
    }
    if (!footers.Firsts.Has(first) && !IsDigitKey(first) && first != kAll) return false;
    for (std::string_view word : kFooters) {
        std::size_t at = MatchWordAt(text, 0, word);
        if (at == npos) continue;
        at = SkipBlanks(text, at);
        if (KeyAt(text, at, ':')) at = SkipBlanks(text, at + CharSize(text, at));
        const std::string_view rest = TrimBlanks(text.substr(at));
        if (rest.empty() || IsDuration(rest)) return true;
    }
    // "12 tracks", 「全12曲」
    std::size_t at = 0;
    if (KeyAt(text, 0, kAll)) at = CharSize(text, 0);
    const Digits digits = ReadDigits(text, at, 3);
    if (digits.Count == 0) return false;
    at = SkipBlanks(text, digits.End);
    for (std::string_view word : kFooterCounts) {
        const std::size_t end = MatchWordAt(text, at, word);
        if (end == npos) continue;
        if (end == text.size()) return true;
        const unsigned next = CharKey(text, end);
        if (IsBlankKey(next) || next == ':' || next == ',' || next == '/' || next == '(' || next >= 0x80) return true;
    }
    return false;
}

// Where a rating's number ("4.7", "4,5", "5") at `at` ends, else npos.
std::size_t RatingNumberEnd(std::string_view text, std::size_t at) {
    const Digits whole = ReadDigits(text, at, 2);
    if (whole.Count == 0 || whole.Count > 2) return npos;
    std::size_t end = whole.End;
    if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',')) {
        const Digits part = ReadDigits(text, end + 1, 2);
        if (part.Count > 0) end = part.End;
    }
    return end;
}

// Bytes of the longest rating line: 「5つ星のうち4.7」 is 22, "4.5 out of 5 stars" 18,
// "1,234,567 global ratings" 24.
constexpr std::size_t kLongestRating = 40;

// "4.7 out of 5 stars", 「5つ星のうち4.7」: a rating, no track.
bool IsRating(std::string_view text) {
    // Each form is short and opens with a digit or a word of letters: most lines are told at once.
    if (text.empty() || text.size() > kLongestRating ||
        !(IsDigitKey(CharKey(text, 0)) || IsLetterKey(CharKey(text, 0))))
        return false;
    for (const RatingForm& form : kRatingForms) {
        std::size_t at = 0;
        if (!form.Before.empty()) {
            at = MatchWordAt(text, 0, form.Before);
            if (at == npos) continue;
            at = SkipBlanks(text, at);
        }
        at = RatingNumberEnd(text, at);
        if (at == npos) continue;
        if (!form.Between.empty()) {
            at = MatchWordAt(text, SkipBlanks(text, at), form.Between);
            if (at == npos) continue;
            at = RatingNumberEnd(text, SkipBlanks(text, at));
            if (at == npos) continue;
        }
        const std::string_view rest = TrimBlanks(text.substr(at));
        if (rest.empty() || IsWholeWord(rest, kRatingUnits)) return true;
    }
    // "1,204 ratings": the digits with the commas of thousands, then the count's word.
    std::size_t at = 0;
    while (at < text.size() && (IsDigitKey(CharKey(text, at)) || (at > 0 && text[at] == ','))) ++at;
    return at > 0 && IsWholeWord(TrimBlanks(text.substr(at)), kRatingCounts);
}

// "[b] signifies a co-producer", "^a denotes …", "* denotes a bonus track":
// the legend of a footnote mark, no track.
bool IsFootnoteLegend(std::string_view text) {
    std::size_t at = 0;
    if (KeyAt(text, 0, '[')) {
        const std::size_t close = text.find(']');
        // A mark of a letter or two or a number: "[a]", "[12]".
        if (close == npos || close > 4) return false;
        at = close + 1;
    } else if (KeyAt(text, 0, '^')) {
        at = 1;
        while (at < text.size() && at <= 3 && IsLetterKey(CharKey(text, at))) ++at;
    } else {
        while (at < text.size() && (text[at] == '*' || CharKey(text, at) == U'†' || CharKey(text, at) == U'‡'))
            at += CharSize(text, at);
    }
    if (at == 0) return false;
    at = SkipBlanks(text, at);
    for (const std::string_view word : kLegendWords)
        if (const std::size_t end = MatchWordAt(text, at, word); end != npos && end < text.size()) return true;
    return false;
}

enum class CreditKind { None, Credit, Performer };

struct CreditLine {
    CreditKind Kind = CreditKind::None;
    std::string_view Name;
};

// The performer a credit line names, without the remark that runs on after
// it: 「歌: 名前、資生堂'78春 CMソング。同年に…」. A sentence ends at 「。」, and
// a part after 「、」 that holds a digit is no name but a note on the song.
std::string_view PerformerName(std::string_view name) {
    if (const std::size_t stop = Find(name, Chars(u8"。")); stop != npos) name = TrimBlanks(name.substr(0, stop));
    for (std::size_t comma = Find(name, Chars(u8"、")); comma != npos; comma = Find(name, Chars(u8"、"), comma + 1)) {
        const std::size_t next = Find(name, Chars(u8"、"), comma + 1);
        const std::string_view part = name.substr(comma, next == npos ? npos : next - comma);
        bool digit = false;
        for (std::size_t at = 0; at < part.size() && !digit; at += CharSize(part, at))
            digit = IsDigitKey(CharKey(part, at));
        if (digit) return TrimBlanks(name.substr(0, comma));
    }
    return name;
}

// The signs that bullet a list, as pages copy them.
bool IsBulletKey(unsigned key) {
    switch (key) {
    case '-':
    case '*':
    case '+':
    case '#':  // a numbered item of wiki source: "# Title"
    case U'•':
    case U'・':
    case U'●':
    case U'○':
    case U'■':
    case U'□':
    case U'◆':
    case U'◇':
    case U'▪':
    case U'►':
    case U'▶':
    case U'‣':
    case U'–':
    case U'—':
    case U'·':
    case U'♪':  // notes, as blogs bullet their songs: 「♪ 曲名」, "♬ 01 | Title |"
    case U'♫':
    case U'♬':
        return true;
    default:
        return false;
    }
}

// "2 ", "2.1 ", "3.1.2 ": where the text after an encyclopedia's section
// number starts, else npos. A stop after the number ("2. Title") makes it a track's.
std::size_t SectionNumberEnd(std::string_view text) {
    std::size_t at = 0;
    for (int part = 0;; ++part) {
        const Digits digits = ReadDigits(text, at, 2);
        if (digits.Count == 0) return npos;
        at = digits.End;
        if (at < text.size() && IsBlankKey(CharKey(text, at))) return SkipBlanks(text, at);
        if (part == 3 || !KeyAt(text, at, '.')) return npos;
        ++at;
    }
}

// "1st", "2nd", "10th" at `at`: the end of the ordinal, else npos.
std::size_t OrdinalEnd(std::string_view text, std::size_t at) {
    const Digits digits = ReadDigits(text, at, 3);
    if (digits.Count == 0) return npos;
    for (std::string_view suffix : {"st", "nd", "rd", "th"}) {
        if (const std::size_t end = MatchAt(text, digits.End, suffix); end != npos) return end;
    }
    return npos;
}

// A note on the track above it (see LineKind::Note). Its text may be cut
// where the page had links: "2nd", then 「シングル「」, then 「…」のカップリング曲。」.
bool IsNote(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    std::size_t at = 0;
    bool ordinal = false;
    if (const std::size_t end = OrdinalEnd(text, 0); end != npos) {
        if (end == text.size()) return true;  // "2nd" cut off before its link
        const unsigned next = CharKey(text, end);
        if (next < 0x80 && !IsBlankKey(next)) return false;  // "1st Avenue"
        at = SkipBlanks(text, end);
        ordinal = true;
    }
    for (std::string_view word : kNoteOpenings) {
        const std::size_t end = MatchAt(text, at, word);
        if (end == npos) continue;
        if (ordinal || end == text.size()) return true;
        const unsigned next = CharKey(text, end);
        if (next == U'「' || next == U'『' || next == U'、' || next == U'。') return true;
    }
    // The ending, before one stop.
    std::string_view body = text;
    if (const std::size_t last = LastCharStart(body); last != npos && CharKey(body, last) == U'。')
        body = TrimBlanks(body.substr(0, last));
    for (std::string_view word : kNoteEndings) {
        if (word.size() < body.size() && MatchAt(body, body.size() - word.size(), word) == body.size()) return true;
    }
    return false;
}

// Whether `text` ends in a credit word and its colon, the name to follow on
// the next line: "- 作詞:", 「春日徹 / 作曲:」.
bool EndsAwaitingName(std::string_view text) {
    const std::size_t last = LastCharStart(text);
    if (last == npos || last == 0) return false;
    const unsigned key = CharKey(text, last);
    if (key != ':') return false;
    const std::string_view before = TrimBlanks(text.substr(0, last));
    for (std::string_view credit : kCredits) {
        if (credit.empty() || static_cast<unsigned char>(credit[0]) < 0x80 || credit.size() > before.size()) continue;
        const std::size_t at = before.size() - credit.size();
        if (MatchAt(before, at, credit) != before.size()) continue;
        if (at == 0) return true;
        const unsigned prior = CharKey(before, LastCharStart(before.substr(0, at)));
        if (IsBlankKey(prior) || prior == '/' || prior == U'／' || prior == U'、' || prior == '(' || IsBulletKey(prior))
            return true;
    }
    return false;
}

// After a credit's role, the record database's further roles and notes:
// "Remix, Producer – X", "Written-By, Arranged By – X", "Vocals [Featuring] – X".
std::size_t AfterMoreRoles(std::string_view text, std::size_t at) {
    while (true) {
        const std::size_t next = SkipBlanks(text, at);
        if (KeyAt(text, next, '[')) {
            const std::size_t close = text.find(']', next);
            if (close == npos) return at;
            at = close + 1;
            continue;
        }
        if (!KeyAt(text, next, ',')) return at;
        const std::size_t role = SkipBlanks(text, next + 1);
        std::size_t end = npos;
        for (std::string_view word : kCredits) {
            end = MatchWordAt(text, role, word);
            if (end != npos) break;
        }
        if (end == npos) return at;
        at = end;
    }
}

CreditLine ReadCredit(std::string_view text) {
    static const WordTable credits(kCredits);
    static const WordTable performers(kPerformers);
    std::size_t start = 0;
    while (start < text.size() && CloserOf(CharKey(text, start)) != 0) start += CharSize(text, start);
    if (start == text.size()) return {};
    const unsigned first = CharKey(text, start);
    if (!credits.Firsts.Has(first) && !performers.Firsts.Has(first)) return {};
    static const WordBuckets creditBuckets(kCredits);
    static const WordBuckets performerBuckets(kPerformers);
    const auto tryWords = [&](std::span<const std::string_view> words, const WordBuckets& buckets,
                              CreditKind kind) -> CreditLine {
        for (const std::uint16_t index : buckets.At(first)) {
            const std::string_view word = words[index];
            std::size_t at = MatchWordAt(text, start, word);
            if (at == npos) continue;
            at = AfterMoreRoles(text, at);
            const bool by = word.size() > 3 && word.substr(word.size() - 3) == " by";
            const std::size_t sign = SkipBlanks(text, at);
            if (sign < text.size()) {
                const unsigned key = CharKey(text, sign);
                if (key == ':' || key == '=' || key == '/' || IsDashKey(key)) {
                    at = sign + CharSize(text, sign);
                } else if (!(by && sign > at)) {
                    continue;
                }
            } else if (!by) {
                continue;
            }
            return {kind, TrimBlanks(text.substr(at))};
        }
        return {};
    };
    if (CreditLine line = tryWords(kPerformers, performerBuckets, CreditKind::Performer);
        line.Kind != CreditKind::None) {
        line.Name = PerformerName(line.Name);
        return line;
    }
    return tryWords(kCredits, creditBuckets, CreditKind::Credit);
}

// A talk entry, alone or after its time or number: "MC", "MC2", "45:10
// Band introduction". The line becomes a Talk line; its opening is kept
// for the page that reads "Talk" as a title after all.
bool ReadTalk(PastedLine& pasted, std::string_view core) {
    // A page numbers its songs, not its talk: "2. Talk" is a song, and so
    // is a live album's "1. SE" or "7. MC", a track of its own on the disc.
    if (pasted.Open && !pasted.Open->Timestamp && !pasted.Open->Bullet) return false;
    // Talk entries are short; most lines are asked, and most are longer.
    const std::string_view text = pasted.Open ? pasted.Text.substr(pasted.Open->End) : pasted.Text;
    if (text.size() > kLongestTalk) return false;
    std::string_view rest = pasted.Open ? Core(text) : core;
    // "(MC)", "[MC]": Core keeps a closing bracket, which ends many titles.
    if (const std::size_t last = LastCharStart(rest);
        last != npos && last > 0 && CharKey(rest, last) == ')' && rest.find('(') == npos)
        rest = TrimBlanks(rest.substr(0, last));
    if (rest.empty()) return false;
    static const FirstKeys firsts(kTalkEntries, [](const TalkEntry& entry) { return entry.Text; });
    if (!firsts.Has(CharKey(rest, 0))) return false;
    // "SE.Walk-on music", "MC: thanks", "MC (the tour)": talk that names
    // what was heard or said.
    for (const TalkEntry& entry : kTalkEntries) {
        const std::size_t after = MatchWordAt(rest, 0, entry.Text);
        if (entry.AlsoTitle || after == npos || after >= rest.size()) continue;
        // "MC (the tour's story)": a note on the talk in brackets.
        const std::size_t note = SkipBlanks(rest, after);
        const unsigned sign = CharKey(rest, after);
        if (((sign == '.' || sign == ':') && after + CharSize(rest, after) < rest.size()) ||
            (note > after && note < rest.size() && CharKey(rest, note) == '(')) {
            pasted.Kind = LineKind::Talk;
            return true;
        }
    }
    // "MC2", "MC 3", 「MC①」: a show numbers its talk too.
    std::size_t end = rest.size();
    while (end > 0 && rest[end - 1] >= '0' && rest[end - 1] <= '9') --end;
    if (const std::size_t last = LastCharStart(rest.substr(0, end));
        last != npos && CharKey(rest, last) >= kFirstCircledNumber && CharKey(rest, last) <= kLastCircledNumber)
        end = last;
    if (end < rest.size()) rest = TrimBlanks(rest.substr(0, end));
    // "Crowd / intro", "Tuning & talk": entries joined are talk where each
    // is, or where one is and the others are a video's edge chapters.
    bool alsoTitle = true;
    bool talk = false;
    for (std::size_t from = 0; from <= rest.size();) {
        std::size_t to = rest.size();
        std::size_t next = npos;
        for (std::string_view join : kTalkJoins) {
            if (const std::size_t at = Find(rest, join, from); at != npos && at < to) {
                to = at;
                next = at + join.size();
            }
        }
        const std::string_view part = TrimBlanks(rest.substr(from, to - from));
        const TalkEntry* found = nullptr;
        for (const TalkEntry& entry : kTalkEntries) {
            if (!part.empty() && MatchWordAt(part, 0, entry.Text) == part.size()) {
                found = &entry;
                break;
            }
        }
        if (found) {
            talk = true;
            alsoTitle = alsoTitle && found->AlsoTitle;
        } else if (next == npos && from == 0) {
            return false;
        } else if (!IsWholeWord(part, kEdgeChapters)) {
            return false;
        }
        if (next == npos) break;
        from = next;
    }
    if (!talk) return false;
    pasted.Kind = LineKind::Talk;
    pasted.TalkAlsoTitle = alsoTitle;
    return true;
}

// Header words from `at` to the end of `text`: how many, or 0 when something else is there.
int CountHeaderWords(std::string_view text, std::vector<ColumnRole>* roles) {
    int count = 0;
    std::size_t at = SkipBlanks(text, 0);
    while (at < text.size()) {
        if (!HeaderFirsts().Has(CharKey(text, at))) return 0;
        std::size_t best = npos;
        ColumnRole role = ColumnRole::Other;
        static const WordBuckets buckets(kHeaderWords, [](const HeaderWord& word) { return word.Text; });
        for (const std::uint16_t index : buckets.At(CharKey(text, at))) {
            const HeaderWord& word = kHeaderWords[index];
            const std::size_t end = MatchWordAt(text, at, word.Text);
            if (end == npos || (end < text.size() && !IsBlankKey(CharKey(text, end)))) continue;
            if (best == npos || end > best) {
                best = end;
                role = word.Role;
            }
        }
        if (best == npos) return 0;
        if (roles) roles->push_back(role);
        ++count;
        at = SkipBlanks(text, best);
    }
    return count;
}

bool EndsWithWord(std::string_view text, std::string_view word) {
    if (word.size() > text.size()) return false;
    const std::size_t at = text.size() - word.size();
    if (MatchAt(text, at, word) != text.size()) return false;
    // The ending must start on a character of its own.
    std::size_t start = 0;
    while (start < at) start += CharSize(text, start);
    return start == at;
}

// A cell that may name a column this table alone has.
bool MayHeadAColumn(std::string_view cell) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < cell.size(); at += CharSize(cell, at)) {
        const unsigned key = CharKey(cell, at);
        if (IsDigitKey(key) || key == '"' || key == U'「' || key == U'『' || key == U'“') return false;
        if (++characters > kLongestUnknownHeader) return false;
    }
    return true;
}

// "-Intro-": a text between dashes, which are its own, not a bullet's.
bool EndsInDash(std::string_view text) {
    text = TrimBlanks(text);
    return !text.empty() && IsDashKey(CharKey(text, LastCharStart(text)));
}

// A hyphen or en dash glued to a word at the start of a line ("-Artist:
// Title", "–Title"), which radio pages use as a bullet; "-1" or "--" is none.
// So is a Japanese middle dot glued to the song's name (「・曲名」), as
// Japanese lists set their bullets, or to its quotes (「・「曲名」」).
bool IsGluedBullet(std::string_view text) {
    if (text.empty()) return false;
    const unsigned key = CharKey(text, 0);
    if (key != '-' && key != U'–' && key != U'・') return false;
    const std::size_t after = CharSize(text, 0);
    if (after >= text.size()) return false;
    if (key == U'・' && std::any_of(kQuotes.begin(), kQuotes.end(), [&](const QuotePair& quote) {
            return !quote.InnerOnly && quote.Open != "'" && MatchAt(text, after, quote.Open) != npos;
        }))
        return !EndsInDash(text);
    const unsigned next = CharKey(text, after);
    return (IsLetterKey(next) || (next >= 0xC0 && !IsSignKey(next) && !IsBlankKey(next))) && !EndsInDash(text);
}

// A row of a table drawn with bars: " | " between cells, or a bar at an end.
bool IsBarRow(std::string_view text) {
    if (text.find(" | ") != npos) return true;
    return text.size() > 2 && (text.front() == '|' || text.back() == '|') && text.find('|', 1) != npos &&
           text.find('|', 1) < text.size() - 1;
}

// "A - B" with blanks around the sign, as a track line has it.
bool HasTwoSides(std::string_view text) {
    for (const SplitSign& sign : kSplitSigns) {
        if (sign.Text.front() == ' ' && text.find(sign.Text) != npos) return true;
    }
    return false;
}

}  // namespace

bool IsHeadingWord(std::string_view text) {
    return IsWholeWord(Core(TrimBlanks(text)), Headings());
}

bool IsCreditText(std::string_view text) {
    return ReadCredit(TrimBlanks(text)).Kind == CreditKind::Credit;
}

namespace {

// A price: "$0.99", "€1,29", "¥250", 「250円」.
bool IsPrice(std::string_view text) {
    if (text.empty()) return false;
    const unsigned first = CharKey(text, 0);
    const std::size_t after = CharSize(text, 0);
    const bool currency = first == '$' || first == U'€' || first == U'£' || first == U'¥' || first == U'￥';
    if (currency && after < text.size() && IsDigitKey(CharKey(text, after))) return true;
    const std::size_t last = LastCharStart(text);
    return last > 0 && CharKey(text, last) == U'円' && IsDigitKey(CharKey(text, 0));
}

}  // namespace

bool IsButtonText(std::string_view text) {
    text = TrimBlanks(text);
    if (IsPrice(text)) return true;
    return IsWholeWord(text, NoiseWords()) || (HoldsWord(text, LinkWords()) && text.size() <= kLongestButton);
}

std::string_view WithoutLeadingSeparators(std::string_view text) {
    text = TrimBlanks(text);
    while (true) {
        const std::size_t at = SkipSeparators(text, 0);
        if (at == 0) return text;
        text = text.substr(at);
    }
}

bool IsDuration(std::string_view text) {
    text = TrimBlanks(text);
    if (text.empty()) return false;
    if (const unsigned closer = CloserOf(CharKey(text, 0)); closer != 0) {
        const std::size_t last = LastCharStart(text);
        if (last == 0 || CharKey(text, last) != closer) return false;
        text = TrimBlanks(text.substr(CharSize(text, 0), last - CharSize(text, 0)));
        if (text.empty()) return false;
    }
    if (ReadClock(text, 0) == text.size()) return true;
    const Digits minutes = ReadDigits(text, 0, 3);
    // "3'03", "3'03''", "3'03\"", as French and Italian shops write it.
    if (minutes.Count > 0 && (KeyAt(text, minutes.End, '\'') || KeyAt(text, minutes.End, U'′'))) {
        const Digits seconds = ReadDigits(text, minutes.End + CharSize(text, minutes.End), 2);
        if (seconds.Count != 2) return false;
        std::size_t end = seconds.End;
        while (end < text.size() && (CharKey(text, end) == '\'' || CharKey(text, end) == '"' ||
                                     CharKey(text, end) == U'″' || CharKey(text, end) == U'′'))
            end += CharSize(text, end);
        return end == text.size();
    }
    // 「4分32秒」, 「4分」
    if (minutes.Count == 0 || !KeyAt(text, minutes.End, kMinutes)) return false;
    const std::size_t at = minutes.End + CharSize(text, minutes.End);
    if (at == text.size()) return true;
    const Digits seconds = ReadDigits(text, at, 2);
    return seconds.Count > 0 && KeyAt(text, seconds.End, kSeconds) &&
           seconds.End + CharSize(text, seconds.End) == text.size();
}

namespace {

// "AM", "p.m.": a half of the day after a time.
bool IsDayHalf(std::string_view text) {
    // Most words at a title's end open with no letter a half opens with.
    static const FirstKeys kFirsts(kDayHalves);
    if (text.empty() || !kFirsts.Has(CharKey(text, 0))) return false;
    for (std::string_view half : kDayHalves) {
        if (MatchWordAt(text, 0, half) == text.size()) return true;
    }
    return false;
}

// "12:02 AM", "9:02pm": a clock and a half of the day.
bool IsTimeOfDay(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t end = ReadClock(text, 0);
    return end != npos && end < text.size() && IsDayHalf(TrimBlanks(text.substr(end)));
}

// Where the blanks before `at` start.
std::size_t SkipBlanksBack(std::string_view text, std::size_t at) {
    while (at > 0 && IsBlankKey(CharKey(text, LastCharStart(text.substr(0, at)))))
        at = LastCharStart(text.substr(0, at));
    return at;
}

}  // namespace

// Whether `text` may end in a duration: a digit, a closing bracket or
// 「秒」「分」 last. A cheap look at the last character, before the careful one.
bool MayEndInDuration(std::string_view text) {
    if (text.empty()) return false;
    const unsigned last = CharKey(text, LastCharStart(text));
    return IsDigitKey(last) || last == ')' || last == ']' || last == kSeconds || last == kMinutes || last == 'm' ||
           last == '.';
}

std::string_view WithoutTrailingDuration(std::string_view text) {
    text = TrimBlanks(text);
    if (!MayEndInDuration(text)) return text;
    // The last word, found from the end: a line of many words is not read
    // again from its start for each duration taken off it.
    std::size_t tokenStart = text.size();
    while (tokenStart > 0) {
        const std::size_t before = LastCharStart(text.substr(0, tokenStart));
        if (IsBlankKey(CharKey(text, before))) break;
        tokenStart = before;
    }
    if (tokenStart > 0 && IsDayHalf(text.substr(tokenStart))) {
        // "Title 12:02 AM": a radio line's time of day at its end.
        std::size_t clock = SkipBlanksBack(text, tokenStart);
        while (clock > 0 && !IsBlankKey(CharKey(text, LastCharStart(text.substr(0, clock)))))
            clock = LastCharStart(text.substr(0, clock));
        const std::string_view time = TrimBlanks(text.substr(clock, tokenStart - clock));
        if (clock > 0 && ReadClock(time, 0) == time.size()) tokenStart = clock;
    }
    if (tokenStart == 0 || !(IsDuration(text.substr(tokenStart)) || IsTimeOfDay(text.substr(tokenStart)))) return text;
    std::string_view rest = TrimBlanks(text.substr(0, tokenStart));
    // "Song - 3:45": the dash stood between the two.
    if (const std::size_t last = LastCharStart(rest); last != npos && last > 0) {
        const unsigned key = CharKey(rest, last);
        if ((IsDashKey(key) || key == '/' || key == '|') &&
            IsBlankKey(CharKey(rest, LastCharStart(rest.substr(0, last)))))
            rest = TrimBlanks(rest.substr(0, last));
    }
    return rest.empty() ? text : rest;
}

std::string_view WithoutGluedDuration(std::string_view text) {
    text = TrimBlanks(text);
    std::size_t start = text.size();
    while (start > 0 && (IsDigitKey(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == ':')) --start;
    if (start == 0 || start == text.size() || ReadClock(text, start) != text.size()) return text;
    // Glued to a word: a time after a blank is WithoutTrailingDuration's.
    const unsigned before = CharKey(text, LastCharStart(text.substr(0, start)));
    if (IsBlankKey(before) || IsDigitKey(before)) return text;
    return TrimBlanks(text.substr(0, start));
}

namespace {

// An encore's mark before a title: "EN1. Title", "EN-2 Title", "W-EN Title".
// Written in capitals, as setlists write it: "Wen" may open a title.
std::optional<Opening> ReadEncoreMark(std::string_view text) {
    if (text.empty() || (text[0] != 'E' && text[0] != 'W' && static_cast<unsigned char>(text[0]) < 0x80))
        return std::nullopt;
    for (std::string_view mark : kEncoreMarks) {
        std::size_t at = MatchAt(text, 0, mark);
        if (at == npos) continue;
        const bool second = CharKey(text, 0) == 'w';
        const Digits digits = ReadDigits(text, at, 2);
        // "EN" alone is a word ("EN Route"); the first encore's mark needs
        // its number, a sign ("EN. Title") or a Japanese title after it.
        if (digits.Count == 0 && !second) {
            const std::size_t next = SkipBlanks(text, at);
            if (next >= text.size()) continue;
            const unsigned key = CharKey(text, next);
            const bool sign = next == at && (key == '.' || key == ':' || key == ')');
            if (!sign && !(next > at && static_cast<unsigned char>(text[next]) >= 0x80 && !IsSignKey(key))) continue;
        }
        at = digits.Count > 0 ? digits.End : at;
        if (at < text.size()) {
            const unsigned key = CharKey(text, at);
            if (key == '.' || key == ':' || key == ')') {
                at += CharSize(text, at);
            } else if (!IsBlankKey(key) && !IsDashKey(key)) {
                continue;
            }
        }
        Opening opening{SkipSeparators(text, at), 0, 0, false, true};
        opening.Encore = true;
        return opening;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Opening> ReadOpening(std::string_view text, std::string_view titleQuotation) {
    if (text.empty()) return std::nullopt;
    // A bullet and a blank, maybe before a number or a timestamp.
    if (IsBulletKey(CharKey(text, 0))) {
        const std::size_t after = CharSize(text, 0);
        if (after < text.size() && IsBlankKey(CharKey(text, after))) {
            const std::size_t rest = SkipBlanks(text, after);
            if (rest == text.size()) return std::nullopt;
            if (std::optional<Opening> inner = ReadOpening(text.substr(rest), titleQuotation)) {
                inner->End = Opening::EndOf(inner->End + rest);
                return inner;
            }
            Opening bullet{rest, 0, 0, false, true};
            bullet.Bullet = true;
            return bullet;
        }
    }
    // "-Artist: Title": a radio page's dash glued to the line's first word.
    if (IsGluedBullet(text)) {
        Opening bullet{CharSize(text, 0), 0, 0, false, true};
        bullet.Bullet = true;
        return bullet;
    }
    // A timestamp: "0:00 Title", "[12:31] Title".
    {
        std::size_t open = 0;
        const unsigned closer = CloserOf(CharKey(text, 0));
        if (closer == ')' || closer == ']') open = CharSize(text, 0);
        std::size_t at = open;
        // A radio playlist's time of day: 「午後11:02」, "12:02 AM".
        bool dayHalf = false;
        static const FirstKeys prefixFirsts(kDayHalfPrefixes);
        for (std::string_view prefix :
             prefixFirsts.Has(CharKey(text, at)) ? kDayHalfPrefixes : std::span<const std::string_view>()) {
            const std::size_t end = MatchAt(text, at, prefix);
            if (end == npos || ReadTimeOfDay(text, SkipBlanks(text, end)) == npos) continue;
            at = SkipBlanks(text, end);
            dayHalf = true;
            break;
        }
        std::size_t end = ReadTimeOfDay(text, at);
        if (end != npos && !dayHalf) {
            for (std::string_view half : kDayHalves) {
                if (const std::size_t after = MatchWordAt(text, SkipBlanks(text, end), half); after != npos) {
                    end = after;
                    dayHalf = true;
                    break;
                }
            }
        }
        if (end != npos && closer != 0 && open > 0) end = KeyAt(text, end, closer) ? end + CharSize(text, end) : npos;
        // A time alone opens a table row only ("19:04<TAB>Artist – Title");
        // a line of its own that is a time is a duration, read before this.
        // A time of day alone opens a radio playlist's block.
        if (end != npos && end == text.size() && (open == 0 || dayHalf)) return Opening{end, 0, 0, true, true};
        if (end != npos && end < text.size()) {
            const std::size_t rest = SkipSeparators(text, end);
            if (rest > end || IsDashKey(CharKey(text, end))) {
                // "0:00 01. Title": the track's number after its time goes too.
                std::size_t after = rest;
                if (const std::optional<Opening> number = ReadOpening(text.substr(rest), titleQuotation);
                    number && !number->Timestamp && !number->Bullet && number->Strong &&
                    number->End < text.size() - rest)
                    after = rest + number->End;
                return Opening{after, 0, 0, true, true};
            }
        }
    }
    // "Bonus Track – Title": the track after the numbered ones, without a number.
    for (std::string_view bonus : kBonusWords) {
        const std::size_t end = MatchWordAt(text, 0, bonus);
        if (end == npos) continue;
        const std::size_t sign = SkipBlanks(text, end);
        if (sign >= text.size() || (!IsDashKey(CharKey(text, sign)) && CharKey(text, sign) != ':')) continue;
        const std::size_t rest = SkipBlanks(text, sign + CharSize(text, sign));
        // A dash needs a blank after it ("Bonus-Track"); 「：」 stands without one.
        if (rest < text.size() && (rest > sign + CharSize(text, sign) || CharKey(text, sign) == ':'))
            return Opening{rest, 0, 0, false, true};
    }
    std::size_t at = 0;
    unsigned closer = 0;
    if (const unsigned key = CharKey(text, 0); key == '(' || key == '[') {
        closer = CloserOf(key);
        at = CharSize(text, 0);
    }
    if (closer == 0) {
        if (const std::optional<Opening> encore = ReadEncoreMark(text)) return encore;
    }
    bool word = false;
    bool needsSign = false;
    if (closer == 0) {
        const auto tryWords = [&](std::span<const std::string_view> words) {
            for (std::string_view trackWord : words) {
                std::size_t end = MatchAt(text, at, trackWord);
                if (end == npos) continue;
                if (end < text.size() &&
                    (CharKey(text, end) == ' ' || CharKey(text, end) == '.' || CharKey(text, end) == '-'))
                    end += CharSize(text, end);
                if (end < text.size() && IsDigitKey(CharKey(text, end))) {
                    at = end;
                    word = true;
                    return true;
                }
            }
            return false;
        };
        if (!tryWords(kTrackWords)) needsSign = tryWords(kSongWords);
    }
    int disc = 0;
    int number = 0;
    std::size_t digits = 0;
    bool leadingZero = false;
    bool strong = word || closer != 0;
    const unsigned first = at < text.size() ? CharKey(text, at) : 0;
    if (!word && first >= kCircledOne && first <= kCircledTwenty) {
        // A circled number needs no sign after it: 「①夜明け」.
        return Opening{SkipSeparators(text, at + CharSize(text, at)), static_cast<int>(first - kCircledOne) + 1, 0,
                       false, true};
    } else {
        // Vinyl sides: "A1", "B4".
        if (!word && closer == 0 && at < text.size() && text[at] >= 'A' && text[at] <= 'H' && at + 1 < text.size() &&
            IsDigitKey(CharKey(text, at + 1))) {
            at += 1;
            strong = true;
        }
        const Digits read = ReadDigits(text, at, kMostNumberDigits);
        if (read.Count == 0) return std::nullopt;
        digits = read.Count;
        leadingZero = text[at] == '0';
        const Digits& digits_ = read;
        number = digits_.Value;
        at = digits_.End;
        // "1-01": disc 1, track 1.
        if (at < text.size() && text[at] == '-') {
            const Digits track = ReadDigits(text, at + 1, kMostNumberDigits);
            if (track.Count > 0 &&
                (track.End == text.size() || IsBlankKey(CharKey(text, track.End)) || CharKey(text, track.End) == '.')) {
                disc = digits_.Value;
                number = track.Value;
                strong = true;
                at = track.End;
            }
        }
    }
    if (closer != 0) {
        if (!KeyAt(text, at, closer)) return std::nullopt;
        at += CharSize(text, at);
    }
    // "1(A1)": the track's number, then its place on a side of the record.
    if (!word && closer == 0 && KeyAt(text, at, '(') && at + 2 < text.size() && text[at + 1] >= 'A' &&
        text[at + 1] <= 'H') {
        const Digits side = ReadDigits(text, at + 2, 2);
        if (side.Count > 0 && KeyAt(text, side.End, ')')) {
            at = side.End + 1;
            strong = true;
        }
    }
    if (at == text.size()) {
        if (needsSign) return std::nullopt;
        return Opening{at, number, disc, false, true};
    }
    // 「96位」, 「第1位」: a ranking's place, counted up or down; the page's
    // order numbers the tracks, as with bullets.
    if (!word || MatchAt(text, 0, Chars(u8"第")) != npos) {
        // A blank or sign after it: 「2位じゃダメなんですか」 is a title.
        if (const std::size_t end = MatchAt(text, at, Chars(u8"位"));
            end != npos && end < text.size() &&
            (IsBlankKey(CharKey(text, end)) || CharKey(text, end) == ':' || CharKey(text, end) == '.' ||
             IsDashKey(CharKey(text, end)) || CharKey(text, end) == U'「' || CharKey(text, end) == U'『')) {
            Opening rank{SkipSeparators(text, end), number, 0, false, true};
            rank.Bullet = true;
            return rank;
        }
    }
    // "1/. Title": a slash before the stop, as some diaries number their lines.
    if (!word && closer == 0 && KeyAt(text, at, '/') && KeyAt(text, at + 1, '.')) at += 1;
    const unsigned key = CharKey(text, at);
    if (needsSign && key != '.' && key != ':' && key != ')' && !IsDashKey(key)) return std::nullopt;
    // "M4「Title」": after a track word the title's quote may follow the number at once.
    if (word && std::any_of(kQuotes.begin(), kQuotes.end(),
                            [&](const QuotePair& quote) { return MatchAt(text, at, quote.Open) != npos; }))
        return Opening{at, number, disc, false, true};
    if (const std::size_t end = titleQuotation.empty() ? npos : MatchAt(text, at, titleQuotation); end != npos) {
        // "2014.10.30": a date, not track 2014.
        if (number >= 1000 && end < text.size() && IsDigitKey(CharKey(text, end))) return std::nullopt;
        at = end;
        strong = true;
        if ((key == '.' || key == ')') && KeyAt(text, at, '-')) at += 1;  // "1.-Title", as above
    } else if (key == '.' || key == ')' || key == ']' || key == ':' || key == kIdeographicComma || IsDashKey(key)) {
        at += CharSize(text, at);
        // "1.-Title", "1.- Title": a dash run on to the stop, as forums write.
        if ((key == '.' || key == ')') && KeyAt(text, at, '-')) at += 1;
        if (at < text.size() && IsDigitKey(CharKey(text, at))) return std::nullopt;  // 1.5, 3:45
        strong = true;
    } else if (digits >= 2 && leadingZero && !word && closer == 0 && !IsDigitKey(key) &&
               (IsLetterKey(key) || key >= 0x80)) {
        // "01Opening Night": a zero-padded number glued to its title.
        strong = true;
        return Opening{at, number, disc, false, strong};
    } else if (!IsBlankKey(key)) {
        return std::nullopt;  // 2nd, 1999, 3D
    }
    // "1.-Title", "3).- Title": Spanish pages set a dash after the stop; a
    // title between dashes keeps its own ("1.-instrumental-").
    if ((key == '.' || key == ')') && strong && KeyAt(text, at, '-') &&
        (at + 1 == text.size() || !IsDigitKey(CharKey(text, at + 1))) && !EndsInDash(text))
        at += 1;
    // Four bare digits are a year ("1999 Party"); a list's four-digit
    // numbers have their sign ("1000. Title").
    if (!strong && number >= 1000) return std::nullopt;
    return Opening{SkipSeparators(text, at), number, disc, false, strong};
}

PastedLine ReadPastedLine(std::string_view line, std::string_view titleQuotation) {
    PastedLine pasted;
    std::string_view text = TrimBlanks(line);
    // The edit links an encyclopedia's headings carry: "[編集]", "[edit]".
    for (std::string_view mark : kEditMarks) {
        while (MatchAt(text, 0, mark) != npos) text = TrimBlanks(text.substr(MatchAt(text, 0, mark)));
    }
    pasted.Text = text;
    if (text.empty()) return pasted;

    if (MatchAt(text, 0, "#ext") != npos) {
        if (const std::size_t end = MatchAt(text, 0, "#extinf:"); end != npos) {
            const std::size_t comma = Find(text, ",", end);
            pasted.Text = comma == npos ? std::string_view() : TrimBlanks(text.substr(MatchAt(text, comma, ",")));
            pasted.Kind = LineKind::PlaylistEntry;
        } else {
            pasted.Kind = LineKind::PlaylistMark;
        }
        return pasted;
    }
    for (std::string_view extension : kAudioExtensions) {
        if (!EndsWithWord(text, extension)) continue;
        std::size_t nameStart = 0;
        for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
            if (CharSize(text, at) == 1 && (text[at] == '/' || text[at] == '\\')) nameStart = at + 1;
        }
        pasted.Kind = LineKind::FilePath;
        pasted.Text = TrimBlanks(text.substr(nameStart, text.size() - extension.size() - nameStart));
        pasted.Open = ReadOpening(pasted.Text, titleQuotation);
        return pasted;
    }

    // Cells: between TABs, or between bars as markdown and forum tables
    // render them ("| 1. | Title |"), the outer bars' empty cells left out.
    const char cellSign = text.find('\t') != npos ? '\t' : IsBarRow(text) ? '|' : 0;
    if (cellSign != 0) {
        std::size_t start = 0;
        while (true) {
            const std::size_t sign = text.find(cellSign, start);
            pasted.Cells.push_back(TrimBlanks(text.substr(start, sign == npos ? npos : sign - start)));
            if (sign == npos) break;
            start = sign + 1;
        }
        if (cellSign == '|') {
            if (pasted.Cells.size() > 1 && pasted.Cells.back().empty()) pasted.Cells.pop_back();
            if (pasted.Cells.size() > 1 && pasted.Cells.front().empty()) pasted.Cells.erase(pasted.Cells.begin());
        }
    }

    // A header row: every cell, or every word, a header word.
    if (!pasted.Cells.empty()) {
        int words = 0;
        int unnamed = 0;  // short cells of no known header word: a column of the page's own
        bool all = true;
        for (std::string_view cell : pasted.Cells) {
            ColumnRole role = ColumnRole::Other;
            if (!cell.empty()) {
                std::vector<ColumnRole> roles;
                if (CountHeaderWords(cell, &roles) == 1) {
                    role = roles.front();
                    ++words;
                } else if (MayHeadAColumn(cell)) {
                    ++unnamed;
                } else {
                    all = false;
                    break;
                }
            }
            pasted.Roles.push_back(role);
        }
        // A header with a column of the page's own ("| No. | 曲名 | 収録盤 |
        // 時間 |") still names the others, where it names the title and the
        // known words outnumber the others: a row of text is no header.
        const bool named = std::find(pasted.Roles.begin(), pasted.Roles.end(), ColumnRole::Title) != pasted.Roles.end();
        if (unnamed > 0 && !(named && words >= kFewestKnownHeaderWords && unnamed < words)) all = false;
        if (all && words >= 1) {
            pasted.NamesTitle =
                std::find(pasted.Roles.begin(), pasted.Roles.end(), ColumnRole::Title) != pasted.Roles.end();
            pasted.Kind = LineKind::Header;
            pasted.HeaderWords = words;
            return pasted;
        }
        pasted.Roles.clear();
    } else {
        std::vector<ColumnRole> roles;
        if (const int words = CountHeaderWords(text, &roles); words > 0) {
            pasted.Kind = LineKind::Header;
            pasted.HeaderWords = words;
            pasted.NamesTitle = std::find(roles.begin(), roles.end(), ColumnRole::Title) != roles.end();
            return pasted;
        }
    }

    if (pasted.Cells.empty() && IsDuration(text)) {
        pasted.Kind = LineKind::Duration;
        return pasted;
    }
    if (const int disc = ReadDisc(text); disc > 0) {
        pasted.Kind = LineKind::Disc;
        pasted.DiscNumber = disc;
        return pasted;
    }
    const std::string_view core = Core(text);
    if (pasted.Cells.empty() && IsWholeWord(core, kVideoDiscs)) {
        pasted.Kind = LineKind::Disc;
        pasted.VideoDisc = true;
        return pasted;
    }
    if (IsDecoration(text) || IsWholeWord(core, Headings()) || IsSideHeading(core) || EndsInHeading(core) ||
        OpensWithHeading(core)) {
        pasted.Kind = LineKind::Heading;
        return pasted;
    }
    if (IsFooter(pasted.Cells.empty() ? text : text.substr(0, text.find('\t'))) ||
        (pasted.Cells.empty() && (IsRating(text) || IsFootnoteLegend(text)))) {
        pasted.Kind = LineKind::Footer;
        return pasted;
    }

    if (!pasted.Cells.empty()) {
        // "Written-By – X<TAB>3:45": a record database's credit under its
        // track, with the track's length beside it, is a credit line.
        std::string_view first;
        bool lengthsOnly = true;
        for (std::string_view cell : pasted.Cells) {
            if (cell.empty()) continue;
            if (first.empty()) {
                first = cell;
            } else if (!IsDuration(cell)) {
                lengthsOnly = false;
            }
        }
        if (const CreditLine credit = ReadCredit(first); lengthsOnly && credit.Kind != CreditKind::None) {
            pasted.Kind = credit.Kind == CreditKind::Performer ? LineKind::Performer : LineKind::Credit;
            pasted.Text = credit.Kind == CreditKind::Performer ? credit.Name : first;
            // In a list without numbers "Music – Madonna" may be a track, as on a line of its own.
            pasted.MayBeTrack = credit.Kind == CreditKind::Credit && HasTwoSides(first);
            pasted.Cells.clear();
            return pasted;
        }
    }
    pasted.Kind = LineKind::Content;
    if (!pasted.Cells.empty()) {
        for (std::size_t i = 0; i < pasted.Cells.size(); ++i) {
            if (pasted.Cells[i].empty()) continue;
            if (std::optional<Opening> opening = ReadOpening(pasted.Cells[i], titleQuotation)) {
                pasted.Open = opening;
                pasted.NumberCell = static_cast<int>(i);
                pasted.Cells[i] = pasted.Cells[i].substr(opening->End);
                // The opening's End counts within the first cell; the line's
                // text after it is not used for a table row.
                pasted.Open->End = Opening::EndOf(text.size());
            }
            break;
        }
        return pasted;
    }
    pasted.Open = ReadOpening(text, titleQuotation);
    // A bulleted credit under a track ("- 作詞: X") is a credit all the same.
    if (pasted.Open && pasted.Open->Bullet) {
        pasted.AwaitsName = EndsAwaitingName(text);
        const CreditLine credit = ReadCredit(text.substr(pasted.Open->End));
        if (credit.Kind == CreditKind::Performer) {
            pasted.Kind = LineKind::Performer;
            pasted.Text = credit.Name;
            pasted.Open.reset();
            return pasted;
        }
        if (credit.Kind == CreditKind::Credit || IsCreditList(text.substr(pasted.Open->End))) {
            pasted.Kind = LineKind::Credit;
            pasted.Open.reset();
            return pasted;
        }
        // A credit line may end as a note does (「歌: X、…CMソング。」): credits first.
        if (IsNote(text.substr(pasted.Open->End))) {
            pasted.Kind = LineKind::Note;
            pasted.Open.reset();
            return pasted;
        }
    }
    // "2 Track listing", "2.1 Standard edition", "4 Personnel": an
    // encyclopedia's section number before its heading.
    if (const std::size_t section = SectionNumberEnd(text); section != npos) {
        const std::string_view rest = Core(text.substr(section));
        if (IsWholeWord(rest, Headings()) || IsWholeWord(rest, SectionWords())) {
            pasted.Kind = LineKind::Heading;
            pasted.Open.reset();
            return pasted;
        }
    }
    if (ReadTalk(pasted, core)) return pasted;
    // A video's chapter that heads a part of the show: "17:05 Encore".
    if (pasted.Open && (pasted.Open->Timestamp || pasted.Open->Bullet) &&
        IsWholeWord(Core(text.substr(pasted.Open->End)), Headings())) {
        pasted.Kind = LineKind::Heading;
        pasted.Open.reset();
        return pasted;
    }
    if (pasted.Open) return pasted;
    // 「春日徹 / 作曲:」: a credit whose last name is on the next line, no lead-in.
    if (EndsAwaitingName(text)) {
        pasted.Kind = LineKind::Credit;
        pasted.AwaitsName = true;
        return pasted;
    }
    // A lead-in: "The songs, in order:", 「セットリストは以下の通り：」.
    if (const std::size_t last = LastCharStart(text);
        last > 0 && CharKey(text, last) == ':' && text.find(':') == last && text.find("：") == npos) {
        pasted.Kind = LineKind::Heading;
        return pasted;
    }

    // A shop's price on a line of its own, under or beside a track: no name.
    if (IsPrice(text)) {
        pasted.Kind = LineKind::Link;
        return pasted;
    }
    const CreditLine credit = ReadCredit(text);
    if (credit.Kind == CreditKind::Performer) {
        pasted.Kind = LineKind::Performer;
        pasted.Text = credit.Name;
        return pasted;
    }
    if (credit.Kind == CreditKind::None && IsNote(text)) {
        pasted.Kind = LineKind::Note;
        return pasted;
    }
    if (credit.Kind == CreditKind::Credit) {
        pasted.Kind = LineKind::Credit;
        pasted.MayBeTrack = HasTwoSides(text);
        return pasted;
    }
    if (IsCreditList(text)) {
        pasted.Kind = LineKind::Credit;
        return pasted;
    }
    if (HoldsWord(text, LinkWords())) {
        pasted.Kind = LineKind::Link;
        pasted.MayBeTrack = HasTwoSides(text) && Find(text, "://") == npos && Find(text, "www.") == npos;
    } else if (IsWholeWord(text, NoiseWords())) {
        pasted.Kind = LineKind::Noise;
    }
    return pasted;
}

}  // namespace velkaro::paste
