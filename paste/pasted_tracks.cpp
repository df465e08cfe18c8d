#include "paste/pasted_tracks.h"

#include <algorithm>
#include <deque>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>

#include "paste/chart_lines.h"
#include "paste/chosen_songs.h"
#include "paste/column_gaps.h"
#include "paste/concert_programme.h"
#include "paste/cover_artists.h"
#include "paste/personnel_section.h"
#include "paste/picker_names.h"
#include "paste/page_parts.h"
#include "paste/page_readings.h"
#include "paste/credit_list.h"
#include "paste/dated_headers.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"
#include "paste/quoted_lines.h"
#include "paste/quoted_titles.h"
#include "paste/shop_remarks.h"
#include "paste/glued_header_cells.h"
#include "paste/glued_rows.h"
#include "paste/quoted_prose.h"
#include "text/utf.h"
#include "paste/paste_words.h"
#include "paste/title_pairs.h"
#include "paste/title_remarks.h"
#include "paste/wiki_markup.h"
#include "paste/transcribed_titles.h"
#include "paste/work_notes.h"
#include "paste/wrapped_lines.h"
#include "paste/by_lines.h"
#include "paste/radio_notes.h"
#include "paste/section_end.h"
#include "paste/writer_marks.h"

namespace velkaro::paste {
namespace {

// A line after a track's number longer than this is talk: the longest
// titles seen run to about 150 bytes of UTF-8 (50 kanji).
constexpr std::size_t kLongestFollower = 200;
// Words of a shorter line that ends in a stop, exclamation or question mark
// before it reads as talk: titles that end so are short ("Help!", "Where
// Is My Mind?"), the talk between tracks is a sentence.
constexpr std::size_t kSentenceWords = 6;
// Words of a line not in title case that ends in a full stop before it
// reads as talk: one fewer, as titles seldom end in a stop and a page's
// closing line is short ("Más información en nuestra web.").
constexpr std::size_t kStopSentenceWords = 5;
// Bytes of a Japanese line ending in 「。」 before it reads as talk (8 kanji).
constexpr std::size_t kShortestJapaneseSentence = 24;
// Lines of one kind of opening (timestamps, bullets, numbers) before that
// kind marks the list's tracks: two, as a list of two tracks shows.
constexpr std::size_t kFewestMarkedTracks = 2;
// How much more the notes on one side of "A - B" must say "title" than on
// the other before they decide the order: a single "feat. X" may follow a
// title as well as a performer.
constexpr int kLeastEvidence = 2;
// Lines not numbered that hold both sides, and their share, before a line
// with one side only reads as talk: three of five, as a radio playlist with
// the news and the presenter's talk among three songs has it.
constexpr std::size_t kFewestTwoSidedLines = 3;
constexpr std::pair<std::size_t, std::size_t> kTwoSidedShare{3, 5};
// Lower-case words of a side opening in lower case before it is a remark on the song:
// five, as the longest lower-case names run to three or four ("of Montreal",
// "the pillows").
constexpr std::size_t kRemarkWords = 5;
// Share of the titles that end in a bracketed group of names before those
// groups are a column of credits: four in five, as a page that credits
// every track may leave one or two without.
constexpr std::pair<std::size_t, std::size_t> kCreditColumnShare{4, 5};
// Share of a Japanese compilation's bracketed singers written in kana or
// kanji, at least: a third, as many singers take Latin names, while a page
// glossing its titles in English has none.
constexpr std::pair<std::size_t, std::size_t> kJapaneseSingerShare{1, 3};
// Share of the titles that end in a full stop before the stop is the list's
// punctuation: three in five, as "Title..." and "Title?" end some without.
constexpr std::pair<std::size_t, std::size_t> kStopShare{3, 5};
// Share of the items before the last that end in ";" or "," before the
// stop after the last one ends the list's sentence: four in five, as a
// page may forget the sign after one item of a short list.
constexpr std::pair<std::size_t, std::size_t> kSentenceListShare{4, 5};
// Share of the numbered items with lines under them whose next line reads
// as the item going on before those lines are joined to them: more than
// half, as a list whose performers stand on the line under each title
// holds few that start in lower case or bring the list's separator.
constexpr std::pair<std::size_t, std::size_t> kWrappedShare{1, 2};
// Lines an item may be wrapped onto: two, as a title wraps once in a narrow
// column and the longest twice; lines beyond are talk, and joining each
// would copy the item again.
constexpr std::size_t kMostWrappedLines = 2;
// Lines naming a song twice, in katakana and in Latin letters, and their
// share of the lines the sign parts, before the sign parts no performer off
// anywhere: three and one in three, as the songs with a Japanese title of
// their own (「雨の日と月曜日は」) or a one-word one do not show it.
constexpr std::size_t kFewestTranscribedLines = 3;
constexpr std::pair<std::size_t, std::size_t> kTranscribedShare{1, 3};
// Letters of a word in small letters before it shows a side in sentence
// case: four, as the particles of names ("de", "van", "and", "the") are
// shorter.
constexpr std::size_t kShortestTitleWord = 4;
// Lines whose columns stand apart by runs of blanks, and their share, before
// the runs part title and performer: four in five, as a heading or a line
// of talk above a table copied as spaces has none, and three lines at the
// least, as two may hold a doubled blank by a slip of the keyboard.
constexpr std::size_t kFewestGapLines = 3;
constexpr std::pair<std::size_t, std::size_t> kColumnGapShare{4, 5};
// Lines holding one comma each, and their share, before the comma may part
// performer and title: four in five and three at the least, as titles hold
// commas of their own ("Yes, I Will") on a few lines of any list.
constexpr std::size_t kFewestCommaLines = 3;
constexpr std::pair<std::size_t, std::size_t> kCommaShare{4, 5};

// Share of the lines not yet split that must show one shape before it
// parts title and performer on all of them (a length between two words, a
// run of blanks, a quote after a name): four in five, as a table copied as
// text may miss a cell or two.
constexpr std::pair<std::size_t, std::size_t> kShapeShare{4, 5};
// Bytes of a lower-case sentence after "Name:" before it is talk without
// a comma: the few lower-case titles of that many words are shorter.
constexpr std::size_t kLongestTitleRemark = 60;
// A comment after each title ("01 Title - The quiet one."): lines of a page
// that comments on its songs, words of a short comment with its stop, and
// lower-case words of one without.
constexpr std::size_t kFewestCommentLines = 2;
constexpr std::size_t kFewestCommentWords = 2;
constexpr std::size_t kFewestStopCommentWords = 4;
constexpr std::size_t kCommentLowerWords = 4;
// Words of a comment that opens with a small letter ("slow jam with a long fade").
constexpr std::size_t kFewestLowerCommentWords = 3;
// Characters of a Japanese comment with its stop (「静かな曲です。」): a
// title that ends in one is shorter.
constexpr std::size_t kFewestJapaneseCommentChars = 6;
// Share of the titles that end in a time before a time glued to a title's
// last word is one: half, as a page that times its tracks may miss a few
// and glue a few.
constexpr std::pair<std::size_t, std::size_t> kTimedShare{1, 2};
// Times alone on their lines that open a radio playlist's blocks ("23:02",
// then title and artist) rather than end a web player's ("3:45" after
// them): at least this many, rising, with a whole block after the last
// and less than one before the first, where a player has the reverse.
constexpr std::size_t kFewestStartTimes = 3;
// Chapters of a video before its first and last tell the film's own: with
// fewer, "Intro" may be the one song between two.
constexpr std::size_t kFewestChapters = 4;

}  // namespace

// Control characters but TAB and the line breaks become blanks, and a byte
// that starts no character of UTF-8 a '?', so every later step reads whole
// characters; nothing when the paste holds none of them.
std::optional<std::string> Sanitize(std::string_view pasted) {
    // Read in place up to the first byte that changes: most pastes hold none,
    // and need no copy.
    std::optional<std::string> clean;
    std::size_t i = 0;
    while (i < pasted.size()) {
        const std::size_t ascii = detail::SkipPrintableAsciiWords(pasted, i);
        if (clean) clean->append(pasted.substr(i, ascii - i));
        i = ascii;
        if (i == pasted.size()) break;
        const auto byte = static_cast<unsigned char>(pasted[i]);
        // Line breaks and tabs stay, a run of them at once: a paste of a
        // page's blank region is little else.
        if (byte == '\n' || byte == '\r' || byte == '\t') {
            std::size_t run = i + 1;
            while (run < pasted.size() && (pasted[run] == '\n' || pasted[run] == '\r' || pasted[run] == '\t')) ++run;
            if (clean) clean->append(pasted.substr(i, run - i));
            i = run;
            continue;
        }
        std::size_t length = 1;
        char replacement = 0;  // 0: the character stays
        if (byte >= 0x80) {
            const detail::CodeUnitChar read = detail::ReadUtf8(pasted, i);
            length = read.Length;
            if (!read.Valid || (read.CodePoint >= 0x80 && read.CodePoint < 0xA0)) replacement = read.Valid ? ' ' : '?';
        } else if (!(byte == '\r' || byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7F))) {
            replacement = ' ';
        }
        if (replacement != 0 && !clean) {
            clean.emplace();
            clean->reserve(pasted.size());
            clean->append(pasted.substr(0, i));
        }
        if (clean) {
            if (replacement != 0) {
                *clean += replacement;
            } else {
                clean->append(pasted.substr(i, length));
            }
        }
        i += length;
    }
    return clean;
}

const char* PlaceInPaste(const Reading& reading, const char* at) {
    auto kept = reading.KeptFrom.upper_bound(at);
    if (kept == reading.KeptFrom.begin()) return at;
    --kept;
    return std::less_equal<const char*>()(at, kept->second.End) ? kept->second.From : at;
}

std::optional<std::string> PreparedPaste(std::string_view pasted) {
    std::optional<std::string> prepared = Sanitize(pasted);
    const auto text = [&] {
        return prepared ? std::string_view(*prepared) : pasted;
    };
    if (HoldsWikiMarkup(text())) prepared = WithoutWikiMarkup(prepared ? std::move(*prepared) : std::string(pasted));
    if (std::string split = SplitQuotedProse(text()); !split.empty()) prepared = std::move(split);
    if (std::string players = WithoutPersonnelSections(text()); !players.empty()) prepared = std::move(players);
    if (std::string picked = WithoutPickerNames(text()); !picked.empty()) prepared = std::move(picked);
    if (std::string titles = ProgrammeTitles(text()); !titles.empty()) return titles;
    return prepared;
}

// Talk is a sentence: several words and a full stop, or longer than any
// title; "Help!" and "Hey Ya!" are titles.
bool IsSentence(std::string_view text) {
    if (text.size() > kLongestFollower) return true;
    const std::size_t last = LastCharStart(text);
    if (last == npos) return false;
    const unsigned key = CharKey(text, last);
    if (key != '!' && key != '?' && key != U'。' && key != '.') return false;
    std::size_t words = 1;
    std::size_t capitals = 0;  // words opening with a capital letter
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == ' ') ++words;
        if ((at == 0 || text[at - 1] == ' ') && text[at] >= 'A' && text[at] <= 'Z') ++capitals;
    }
    // A title in title case is no sentence: "Waiting for the Return of Mr. Vane!".
    if (capitals * 2 > words) return false;
    return words >= kSentenceWords || (key == '.' && words >= kStopSentenceWords) ||
           (key == U'。' && text.size() > kShortestJapaneseSentence);
}

namespace {

// A track as the page's lines give it, before title and performer are told apart.
struct Record {
    std::string_view Text;  // a line's text after its number: title and maybe performer
    const PastedLine* Row = nullptr;  // a table row instead of Text
    const PastedLine* Header = nullptr;  // the row's header
    // Most records have none: a record a line, with no vector's room.
    SpareVector<std::string_view> Followers;
    std::string_view Performer;
    bool Playlist = false;
    bool Numbered = false;  // a track number opened the line
    bool Timed = false;  // a timestamp opened the line
};

// Seconds of "3:45" or "1:02:03", else -1. A row of numbers and colons
// longer than any clock, whose seconds a long cannot hold, counts as the
// longest time.
long ClockSeconds(std::string_view text) {
    constexpr long kMost = std::numeric_limits<long>::max();
    long total = 0;
    long part = -1;
    bool longest = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            part = (part < 0 ? 0 : part) * 10 + (c - '0');
            if (part > 100000) return -1;
        } else if (c == ':' && part >= 0) {
            longest = longest || part > kMost / 60 - total;
            if (!longest) total = (total + part) * 60;
            part = -1;
        } else {
            return -1;
        }
    }
    if (part < 0 || text.find(':') == npos) return -1;
    return longest || part > kMost - total ? kMost : total + part;
}

std::string_view WithoutTrailingDash(std::string_view text, bool& had) {
    text = TrimBlanks(text);
    const std::size_t last = LastCharStart(text);
    had = false;
    if (last == npos || last == 0) return text;
    const unsigned key = CharKey(text, last);
    if (IsDashKey(key)) {
        had = true;
        return TrimBlanks(text.substr(0, last));
    }
    return text;
}

Parts PartsOfRow(const Record& record) {
    const PastedLine& row = *record.Row;
    Parts parts;
    if (const PastedLine* header = record.Header) {
        for (std::size_t i = 0; i < header->Roles.size() && i < row.Cells.size(); ++i) {
            if (header->Roles[i] == ColumnRole::Title && parts.Title.empty()) parts.Title = row.Cells[i];
            if (header->Roles[i] == ColumnRole::Artist && parts.Artist.empty()) parts.Artist = row.Cells[i];
        }
        if (!parts.Title.empty()) return parts;
        parts.Artist = {};
    }
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < row.Cells.size(); ++i) {
        const std::string_view cell = row.Cells[i];
        if (texts.empty() && parts.Clock < 0 && static_cast<int>(i) != row.NumberCell) parts.Clock = ClockSeconds(cell);
        if (cell.empty() || IsDuration(cell) || IsButtonText(cell)) continue;
        texts.push_back(cell);
    }
    if (texts.empty()) return parts;
    // "Artist –" in one cell, the title in the next, as record databases lay out compilations.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        bool dash = false;
        const std::string_view artist = WithoutTrailingDash(texts[i], dash);
        if (dash && !artist.empty()) {
            parts.Artist = artist;
            parts.Title = texts[i + 1];
            return parts;
        }
    }
    // "–Artist" with its dash glued on, then the title, as a record
    // database's compilation writes the artist's column.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const std::string_view cell = texts[i];
        if (cell.size() < 2 || !IsDashKey(CharKey(cell, 0))) continue;
        const std::size_t name = CharSize(cell, 0);
        if (name >= cell.size() || IsBlankKey(CharKey(cell, name)) || IsDashKey(CharKey(cell, name))) continue;
        parts.Artist = cell.substr(name);
        parts.Title = texts[i + 1];
        return parts;
    }
    parts.Title = texts[0];
    if (texts.size() >= 2) {
        parts.Artist = texts[1];
        parts.CellGuess = !record.Header;
    } else {
        parts.Split = true;
    }
    return parts;
}

// Whether a word of `words` starts at a word start of `text`, in one pass:
// each character tries only the words of its bucket, those that begin with it.
bool HoldsWordOf(std::string_view text, std::span<const std::string_view> words, const WordBuckets& buckets) {
    bool wordStart = true;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (wordStart) {
            for (const std::uint16_t index : buckets.At(key)) {
                if (MatchAt(text, at, words[index]) != npos) return true;
            }
        }
        wordStart = !IsLetterKey(key) && !IsDigitKey(key);
    }
    return false;
}

// A version note's word ("Remix", "Live") starts a word of `text`.
bool HoldsVersionWord(std::string_view text) {
    static const WordBuckets buckets(kVersionWords);
    return HoldsWordOf(text, kVersionWords, buckets);
}

// A featuring word ("feat.", "with") starts a word of `text`.
bool HoldsFeaturingWord(std::string_view text) {
    static const WordBuckets buckets(kFeaturingWords);
    return HoldsWordOf(text, kFeaturingWords, buckets);
}

// Whether a side is written in sentence case: it opens with a capital, as
// a title does, and a word after the first, before any bracket, is in small
// letters and too long for a particle of a name ("de", "and", "the" stand
// in names; "perdida", "lights" do not). Names capitalise each word.
bool InSentenceCase(std::string_view side) {
    // A remark on the song opens in small letters: "a slow song about the sea".
    if (side.empty() || side[0] < 'A' || side[0] > 'Z') {
        const char32_t first = side.empty() ? 0 : CodePointAt(side, 0);
        if (first < 0xC0 || first > 0xDE) return false;
    }
    bool wordStart = false;
    for (std::size_t at = 0; at < side.size(); ++at) {
        const char c = side[at];
        // A note in brackets is no part of the name or title: "(a short bridge)".
        if (c == '(' || c == '[') break;
        if (wordStart && c >= 'a' && c <= 'z') {
            std::size_t end = at;
            while (end < side.size() && ((side[end] >= 'a' && side[end] <= 'z') || side[end] == '\'')) ++end;
            const bool wordEnds = end == side.size() || side[end] == ' ' || side[end] == ',';
            // "Lumen with Dara Vance", "Ana feat. Leo": a word that joins names is no sign of a title.
            const auto joins = [&](std::span<const std::string_view> words) {
                return std::any_of(words.begin(), words.end(),
                                   [&](std::string_view word) { return MatchAt(side, at, word) != npos; });
            };
            if (end - at >= kShortestTitleWord && wordEnds && !joins(kGuestWords) && !joins(kFeaturingWords))
                return true;
            at = end;
        }
        wordStart = c == ' ';
    }
    return false;
}

// How strongly a side of "A - B" reads as a title: quoted, a version note in
// brackets, or sentence case; a featuring word outside brackets reads as a
// performer.
int TitleEvidence(std::string_view side) {
    int score = InSentenceCase(side) ? 1 : 0;
    // Most sides open with no quote, told by their first character.
    static const FirstKeys kQuoteFirsts(kQuotes, [](const QuotePair& quote) { return quote.Open; });
    if (!side.empty() && kQuoteFirsts.Has(CharKey(side, 0))) {
        // Once however many pairs open with that quote.
        if (std::any_of(kQuotes.begin(), kQuotes.end(),
                        [&](const QuotePair& quote) { return MatchAt(side, 0, quote.Open) != npos; }))
            score += 2;
    }
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        const unsigned key = CharKey(side, at);
        if (key == '(' || key == '[') {
            if (HoldsVersionWord(side.substr(at + CharSize(side, at)))) ++score;
            break;
        }
        // Each character tries only the words that begin with it.
        static const WordBuckets featuring(kFeaturingWords);
        static const WordBuckets joins(kJoinWords);
        const bool afterBlank = at > 0 && IsBlankKey(CharKey(side, LastCharStart(side.substr(0, at))));
        if (at == 0 || afterBlank) {
            for (const std::uint16_t index : featuring.At(key)) {
                if (MatchAt(side, at, kFeaturingWords[index]) != npos) {
                    --score;
                    break;
                }
            }
        }
        // Names joined: "A & B", "A vs. B", 「A × B」.
        if (afterBlank) {
            for (const std::uint16_t index : joins.At(key)) {
                // A name must follow the join.
                if (const std::size_t end = MatchWordAt(side, at, kJoinWords[index]);
                    end != npos && end < side.size()) {
                    --score;
                    break;
                }
            }
        }
    }
    return score;
}

struct Split {
    std::string_view Left;
    std::string_view Right;
};

// Signs between title and performer are matched as written: 「／」 is no
// "/", so "24/7" stays whole.
std::optional<Split> SplitAt(std::string_view text, std::string_view sign) {
    const std::size_t at = text.find(sign);
    if (at == npos) return std::nullopt;
    // "Artist, “Title”": the quote after the comma stays with the title.
    const std::size_t skip = sign.size() > 2 && sign.substr(0, 2) == ", " ? 2 : sign.size();
    Split split{TrimBlanks(text.substr(0, at)), TrimBlanks(text.substr(at + skip))};
    // A sign with nothing on one side splits nothing off ("／／- N"): read
    // again, the rest would lose its next sign, one a round.
    if (split.Left.empty() || split.Right.empty()) return std::nullopt;
    return split;
}

// " - ", " – ", " — ": a dash with a blank on either side.
bool IsBlankDash(std::string_view sign) {
    if (sign.size() < 3 || sign.front() != ' ' || sign.back() != ' ') return false;
    const std::string_view dash = sign.substr(1, sign.size() - 2);
    return CharSize(dash, 0) == dash.size() && IsDashKey(CharKey(dash, 0));
}

// `text` split at `sign` where it stands once, glued between two words
// ("Manon Ricci-Tendresse"); a name that holds it twice is left whole.
std::optional<Split> SplitAtGlued(std::string_view text, std::string_view sign) {
    const std::size_t at = text.find(sign);
    if (at == npos || at == 0 || text.find(sign, at + sign.size()) != npos) return std::nullopt;
    const std::size_t after = at + sign.size();
    if (after >= text.size()) return std::nullopt;
    const unsigned before = CharKey(text, LastCharStart(text.substr(0, at)));
    const unsigned next = CharKey(text, after);
    const auto word = [](unsigned key) {
        return IsLetterKey(key) || (key >= 0xC0 && !IsSignKey(key) && !IsBlankKey(key));
    };
    if (!word(before) || !word(next)) return std::nullopt;
    return Split{TrimBlanks(text.substr(0, at)), TrimBlanks(text.substr(after))};
}

// A side of "A – B" that describes the song rather than naming anyone: it
// runs to a sentence of lower-case words ("Title – a slow song about the
// sea"). Names in lower case are short ("of Montreal"), and a note on a
// name's record is mostly the record's title ("v.E.R.a. from “Some Album”").
bool IsRemark(std::string_view side) {
    const auto lower = [](char c) {
        return c >= 'a' && c <= 'z';
    };
    if (side.empty()) return false;
    std::size_t words = lower(side[0]) ? 1 : 0;
    for (std::size_t at = 1; at < side.size(); ++at) {
        if (side[at - 1] == ' ' && lower(side[at])) ++words;
    }
    // A capital at the start ("RnB song about a girl who …") takes twice the words.
    return words >= (lower(side[0]) ? kRemarkWords : 2 * kRemarkWords);
}

// Whether a side is written in capitals: two capital letters at least and
// no small one ("LAS GAVIOTAS"), as forums and radio lists write names.
bool InCapitals(std::string_view side) {
    std::size_t capitals = 0;
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        const char32_t code = CodePointAt(side, at);
        if ((code >= 'a' && code <= 'z') || (code >= 0xDF && code <= 0xFF && code != 0xF7)) return false;
        if ((code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7)) ++capitals;
    }
    return capitals >= 2;
}

// "ARTIST, Title" on nearly every line: the one comma of each line parts
// the two where the list shows which side names the performer, by a side
// in capitals against one that is not, a side met again, or version and
// guest notes. Without such signs a comma is a title's own ("Hello,
// Goodbye") and nothing is split; `order`, when not a guess, then says
// which side stands first. True when the lines were split.
bool SplitAtCommas(std::vector<Parts*>& lines, TrackOrder order) {
    std::size_t held = 0;
    int evidence = 0;  // above zero: the performer stands first
    std::map<std::string_view, int> lefts;
    std::map<std::string_view, int> rights;
    for (const Parts* parts : lines) {
        const std::size_t comma = parts->Title.find(", ");
        if (comma == npos || parts->Title.find(", ", comma + 2) != npos) continue;
        const std::optional<Split> split = SplitAt(parts->Title, ", ");
        if (!split) continue;
        ++held;
        if (lefts[split->Left]++ > 0) ++evidence;
        if (rights[split->Right]++ > 0) --evidence;
        evidence += TitleEvidence(split->Right) - TitleEvidence(split->Left);
        const bool left = InCapitals(split->Left);
        const bool right = InCapitals(split->Right);
        if (left != right) evidence += left ? 1 : -1;
    }
    if (held < kFewestCommaLines || held * kCommaShare.second < lines.size() * kCommaShare.first) return false;
    if (evidence < kLeastEvidence && -evidence < kLeastEvidence) return false;
    // The order asked for decides, once the list shows the comma parts two sides.
    const bool artistFirst = order == TrackOrder::Guess ? evidence > 0 : order == TrackOrder::ArtistTitle;
    // A line with more commas is parted at the one next to the name: names
    // seldom hold one, titles may ("Agua de mayo, otra vez").
    for (Parts* parts : lines) {
        const std::size_t comma = artistFirst ? parts->Title.find(", ") : parts->Title.rfind(", ");
        if (comma == npos) continue;
        const Split split{TrimBlanks(parts->Title.substr(0, comma)), TrimBlanks(parts->Title.substr(comma + 2))};
        if (split.Left.empty() || split.Right.empty()) continue;
        parts->Title = artistFirst ? split.Right : split.Left;
        parts->Artist = artistFirst ? split.Left : split.Right;
        parts->WasSplit = true;
    }
    return true;
}

// A version note after the performer belongs to the title: "Title / Name
// (Remixed by X)", also before the record a DJ's list names ("Name (Live)
// from “Album”"). A note of a guest stays: "Name (feat. X)" names performers.
void MoveVersionNoteToTitle(Parts& parts) {
    const std::string_view artist = parts.Artist;
    // Each group is read once: the next is looked for after its closer.
    for (std::size_t open = artist.find('('); open != npos && open > 0; open = artist.find('(', open + 1)) {
        const std::size_t close = artist.find(')', open);
        if (close == npos) return;
        if (!IsBlankKey(static_cast<unsigned char>(artist[open - 1]))) {
            open = close;
            continue;
        }
        const std::string_view inside = artist.substr(open + 1, close - open - 1);
        if (!HoldsVersionWord(inside) || HoldsFeaturingWord(inside)) {
            open = close;
            continue;
        }
        const std::string_view rest = TrimBlanks(artist.substr(close + 1));
        if (!rest.empty() && MatchAt(rest, 0, "from ") == npos) return;
        const std::string_view name = TrimBlanks(artist.substr(0, open));
        if (name.empty()) return;
        parts.TitleNote = artist.substr(open, close + 1 - open);
        parts.Artist = name;
        return;
    }
}

// "Title - [Acoustic] - stripped back and lovely": a version note in
// brackets opens the side after the title and a remark in small letters
// follows it after a dash. The note goes with the title, the remark goes;
// "Title - [Acoustic] - Name" keeps the name as its performer.
// Where the note of such a side ends and what follows its dash starts; npos
// for both when the side opens with no version note and a dash.
struct NoteThenDash {
    std::size_t NoteEnd = npos;
    std::size_t Rest = npos;
};
NoteThenDash VersionNoteThenDash(std::string_view side) {
    if (side.empty() || (side[0] != '(' && side[0] != '[')) return {};
    const std::size_t close = side.find(side[0] == '(' ? ')' : ']');
    if (close == npos || !HoldsVersionWord(side.substr(1, close - 1))) return {};
    const std::size_t dash = SkipBlanks(side, close + 1);
    if (dash >= side.size() || !IsDashKey(CharKey(side, dash))) return {};
    return {close + 1, SkipBlanks(side, dash + CharSize(side, dash))};
}

void MoveVersionBeforeRemark(Parts& parts) {
    const std::string_view side = TrimBlanks(parts.Artist);
    if (!parts.TitleNote.empty()) return;
    const NoteThenDash note = VersionNoteThenDash(side);
    if (note.Rest >= side.size()) return;
    parts.TitleNote = side.substr(0, note.NoteEnd);
    const bool remark = side[note.Rest] >= 'a' && side[note.Rest] <= 'z';
    parts.Artist = remark ? std::string_view{} : side.substr(note.Rest);
}

// How many of the titles hold each sign of kSplitSigns, byte for byte as
// find() tells it, in one pass over each title: a sign is compared only
// where a byte starts one. Empty when the table has more signs than a mask
// holds, for the caller to count them one by one.
std::vector<std::size_t> SplitSignCounts(const std::vector<Parts*>& lines) {
    using Mask = std::uint64_t;
    if (kSplitSigns.size() > 64) return {};
    std::array<Mask, 256> starting{};  // bit i: sign i starts with this byte
    for (std::size_t i = 0; i < kSplitSigns.size(); ++i) {
        if (!kSplitSigns[i].Text.empty()) starting[static_cast<unsigned char>(kSplitSigns[i].Text[0])] |= Mask{1} << i;
    }
    std::vector<std::size_t> counts(kSplitSigns.size());
    for (const Parts* parts : lines) {
        const std::string_view title = parts->Title;
        Mask held = 0;
        for (std::size_t at = 0; at < title.size(); ++at) {
            for (Mask maybe = starting[static_cast<unsigned char>(title[at])] & ~held; maybe != 0; maybe &= maybe - 1) {
                const auto i = static_cast<std::size_t>(std::countr_zero(maybe));
                const std::string_view sign = kSplitSigns[i].Text;
                // Compared here, not by memcmp: a sign is a few bytes, and the call would cost more.
                std::size_t same = 1;
                while (same < sign.size() && at + same < title.size() && title[at + same] == sign[same]) ++same;
                if (same == sign.size()) held |= Mask{1} << i;
            }
        }
        for (; held != 0; held &= held - 1) ++counts[static_cast<std::size_t>(std::countr_zero(held))];
    }
    return counts;
}

// A side wholly in one pair of quotes: "Iron Meadow" with its quotes, 「夜明け」.
bool IsQuoted(std::string_view side) {
    for (const QuotePair& quote : kQuotes) {
        const std::size_t open = MatchAt(side, 0, quote.Open);
        if (open == npos || side.size() < open + quote.Close.size()) continue;
        if (side.substr(side.size() - quote.Close.size()) == quote.Close) return true;
    }
    return false;
}

// Tells title and performer apart on lines that hold both, choosing one sign
// for the whole list: the one most lines hold. The window's own artist
// separator with blanks around it comes first, and so does its bare form
// when every line holds it: a list already written that way stays so.
// A side of "A - B" that reads as a comment on the song: a sentence with a
// stop and lower-case words ("Big horns, what a day!"), or prose
// of many lower-case words with a comma. Titles that end in "!" are in
// title case, and many languages write titles of lower-case words.
bool IsCommentSide(std::string_view side) {
    const auto lower = [](char c) {
        return c >= 'a' && c <= 'z';
    };
    std::size_t words = 1;
    std::size_t lowers = side.empty() || !lower(side[0]) ? 0 : 1;
    for (std::size_t at = 1; at < side.size(); ++at) {
        if (side[at - 1] != ' ' || side[at] == ' ') continue;
        ++words;
        if (lower(side[at])) ++lowers;
    }
    const std::size_t last = LastCharStart(side);
    const unsigned key = last == npos ? 0 : CharKey(side, last);
    const bool stop = key == '.' || key == '!' || key == '?' || key == U'。';
    // Japanese has no small letters: a sentence of its characters with its stop.
    std::size_t wide = 0;
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        if (CodePointAt(side, at) >= 0x3040) ++wide;
    }
    // "Stop the Clock!": a title in title case has more capitals than small
    // words. A name in small letters is short ("of Montreal"). A full stop
    // also ends every line of some lists ("Artist - Me quedo contigo."): a
    // comment it ends runs longer.
    const std::size_t fewest = key == '.' ? kFewestStopCommentWords : kFewestCommentWords;
    return (stop && words >= fewest && lowers * 2 >= words) ||
           (!side.empty() && lower(side[0]) && words >= kFewestLowerCommentWords) ||
           (stop && wide >= kFewestJapaneseCommentChars) || (lowers >= kCommentLowerWords && side.find(", ") != npos);
}

// Whether the sides after `sign` are comments, not names: prose on most of
// the lines that hold the sign, and seldom on the side before it.
bool AreComments(const std::vector<Parts*>& lines, std::string_view sign) {
    if (TrimBlanks(sign).empty()) return false;
    std::size_t held = 0, after = 0, before = 0;
    for (const Parts* parts : lines) {
        const std::optional<Split> split = SplitAt(parts->Title, sign);
        if (!split) continue;
        ++held;
        if (IsCommentSide(split->Right)) ++after;
        if (IsCommentSide(split->Left)) ++before;
    }
    // Some titles read as a comment too ("the LONG way home"): far fewer than the comments.
    return after >= kFewestCommentLines && after * 2 > held && before * 3 < after;
}

void SplitTitles(std::vector<Parts>& all, std::string_view artistQuotation, TrackOrder order) {
    std::vector<Parts*> lines;
    // Room for every line at once: a list that grows is held twice while it moves.
    lines.reserve(all.size());
    for (Parts& parts : all) {
        if (parts.Split) lines.push_back(&parts);
    }
    if (lines.empty()) return;
    // "日本語題 / English title", 「邦題 - "Original"」: one song's two titles, kept whole.
    if (order == TrackOrder::Guess) {
        std::vector<std::pair<std::string_view, std::string_view>> sides;
        sides.reserve(lines.size());
        for (std::string_view slash :
             {std::string_view(" / "), Chars(u8"／"), std::string_view(" - "), Chars(u8" – ")}) {
            sides.clear();
            for (const Parts* parts : lines) {
                if (const std::optional<Split> split = SplitAt(parts->Title, slash))
                    sides.emplace_back(split->Left, split->Right);
            }
            if (sides.size() * 2 >= lines.size() && AreTitlePairs(sides)) return;
        }
    }
    const std::vector<std::size_t> signCounts = SplitSignCounts(lines);
    const auto count = [&](std::string_view sign) {
        for (std::size_t i = 0; i < signCounts.size(); ++i) {
            if (kSplitSigns[i].Text == sign) return signCounts[i];
        }
        return static_cast<std::size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const Parts* parts) { return parts->Title.find(sign) != npos; }));
    };
    const auto enough = [&](std::size_t held) {
        return held > 0 && held * 2 >= lines.size();
    };
    std::string own;
    bool ownBlank = false;
    if (!TrimBlanks(artistQuotation).empty()) {
        own += ' ';
        own.append(artistQuotation);
        own += ' ';
        ownBlank = enough(count(own));
    }
    std::optional<SplitSign> chosen;
    bool ownBare = false;
    if (!ownBlank) {
        // A sign that holds the window's ("//" around "/") and stands on
        // every line is that sign, not the window's.
        const bool widerSign = std::any_of(kSplitSigns.begin(), kSplitSigns.end(), [&](const SplitSign& sign) {
            return sign.Text.size() > artistQuotation.size() && sign.Text.find(artistQuotation) != npos &&
                   TrimBlanks(sign.Text) != TrimBlanks(artistQuotation) && count(sign.Text) == lines.size();
        });
        if (!widerSign && !TrimBlanks(artistQuotation).empty() && count(artistQuotation) == lines.size()) {
            ownBare = true;
        } else {
            std::size_t best = 0;
            for (const SplitSign& sign : kSplitSigns) {
                const std::size_t held = count(sign.Text);
                if (held > best && enough(held)) {
                    best = held;
                    chosen = sign;
                }
            }
        }
    }

    // A table copied as spaces: runs of blanks part the columns on nearly
    // every line, and no sign stands on more. Its columns are ordered as
    // the cells of a row without a header are. A second column of names
    // listed with commas, or any after a quoted title, credits the writers,
    // as an encyclopedia's table does: performers joined are "A & B", "A feat. B".
    if (!ownBlank && !ownBare) {
        std::size_t gapped = 0;
        std::size_t listed = 0;
        for (const Parts* parts : lines) {
            const std::vector<std::string_view> cells = GapCells(parts->Title);
            if (cells.size() < 2) continue;
            ++gapped;
            // After a quoted title the cells are the writers' too: an
            // encyclopedia's table ("Title" | Writer(s) | Length).
            if (cells[1].find(", ") != npos || IsQuoted(cells[0])) ++listed;
        }
        if (gapped >= kFewestGapLines && gapped * kColumnGapShare.second >= lines.size() * kColumnGapShare.first &&
            gapped > (chosen ? count(chosen->Text) : 0) && listed * 2 < gapped) {
            for (Parts* parts : lines) {
                const std::vector<std::string_view> cells = GapCells(parts->Title);
                if (cells.size() < 2) continue;
                parts->Title = cells[0];
                parts->Artist = cells[1];
                parts->WasSplit = true;
                parts->CellGuess = true;
            }
            return;
        }
    }

    if (!ownBlank && !ownBare && !chosen && SplitAtCommas(lines, order)) return;
    if (!ownBlank && !ownBare && !chosen && order == TrackOrder::Guess && SplitCoverArtists(lines)) return;

    // 「ミッドナイト・ミラー・レーン / Midnight Mirror Lane」 on a good share of
    // the lines: each names a song twice, and every line stays whole.
    if (const std::string_view sign = ownBlank  ? std::string_view(own)
                                      : ownBare ? artistQuotation
                                      : chosen  ? chosen->Text
                                                : std::string_view();
        !sign.empty()) {
        std::size_t held = 0;
        std::size_t transcribed = 0;
        for (const Parts* parts : lines) {
            const std::optional<Split> split = SplitAt(parts->Title, sign);
            if (!split) continue;
            ++held;
            if (ReadsAsTranscription(split->Left, split->Right)) ++transcribed;
        }
        if (transcribed >= kFewestTranscribedLines &&
            transcribed * kTranscribedShare.second >= held * kTranscribedShare.first)
            return;
    }

    // "01 Title - The quiet one.": the songwriter's comment after each title.
    const bool comments = AreComments(lines, ownBlank  ? std::string_view(own)
                                             : ownBare ? artistQuotation
                                             : chosen  ? chosen->Text
                                                       : std::string_view());
    // "4. Title / slow jam with a long fade" on the few lines of a setlist that note something.
    const bool ownComments = !own.empty() && AreComments(lines, own);
    // Which side is the performer, for a sign other than the window's own.
    bool artistFirst = false;
    if (chosen) {
        std::map<std::string_view, int> lefts;
        std::map<std::string_view, int> rights;
        int evidence = 0;
        std::size_t held = 0;
        std::size_t playlist = 0;
        for (const Parts* parts : lines) {
            const std::optional<Split> split = SplitAt(parts->Title, chosen->Text);
            if (!split) continue;
            ++held;
            ++lefts[split->Left];
            ++rights[split->Right];
            evidence += TitleEvidence(split->Left) - TitleEvidence(split->Right);
            // A remark on the song stands after its title.
            evidence += (IsRemark(split->Right) ? 1 : 0) - (IsRemark(split->Left) ? 1 : 0);
            // "Title - [Acoustic] - …": the title's version note opens the side after it,
            // against the one TitleEvidence gave that side for its version word.
            if (VersionNoteThenDash(split->Right).Rest != npos) evidence += 2;
            if (parts->Playlist) ++playlist;
        }
        const auto most = [](const std::map<std::string_view, int>& sides) {
            int top = 0;
            for (const auto& [side, times] : sides) top = std::max(top, times);
            return static_cast<std::size_t>(top);
        };
        const std::size_t left = most(lefts);
        const std::size_t right = most(rights);
        // A name met again on the same side counts toward its being the
        // performer, one for each time it comes back.
        const auto repeats = [](const std::map<std::string_view, int>& sides) {
            int again = 0;
            for (const auto& [side, times] : sides) again += times - 1;
            return again;
        };
        evidence += repeats(rights) - repeats(lefts);
        // The side repeated on (nearly) every line is the performer.
        if (order != TrackOrder::Guess) {
            artistFirst = order == TrackOrder::ArtistTitle;
        } else if (held >= 2 && left >= 2 && left * 5 >= held * 3 && left > right) {
            artistFirst = true;
        } else if (held >= 2 && right >= 2 && right * 5 >= held * 3 && right > left) {
            artistFirst = false;
        } else if (evidence >= kLeastEvidence || -evidence >= kLeastEvidence) {
            artistFirst = evidence < 0;
        } else {
            artistFirst = playlist * 2 > held ? true : chosen->ArtistFirst;
        }
    }

    for (Parts* parts : lines) {
        std::optional<Split> split;
        bool first = false;
        // The window's own sign comes first where the list is written with
        // it; where the list's sign is another, a line holding both parts
        // at the list's ("Kid Vex / Marrow – Walk That Line").
        const bool ownFirst = !own.empty() && (ownBlank || !chosen);
        if (ownFirst) split = SplitAt(parts->Title, own);
        bool viaOwn = ownFirst && split;  // split at the window's sign
        if (!split && ownBare) split = SplitAt(parts->Title, artistQuotation);
        if (!split && chosen) {
            split = SplitAt(parts->Title, chosen->Text);
            if (!split && !chosen->Loose.empty()) {
                // The quote that opens the title stays with it, to go as a pair.
                split = SplitAt(parts->Title, chosen->Loose);
                const std::size_t quote = TrimBlanks(chosen->Loose).size();
                if (split && split->Right.data() >= parts->Title.data() + quote)
                    split->Right = std::string_view(split->Right.data() - quote, split->Right.size() + quote);
            }
            if (!split && !chosen->Glued.empty()) split = SplitAtGlued(parts->Title, chosen->Glued);
            // Where the list's sign is a dash between blanks, a line may set another dash there.
            if (!split && IsBlankDash(chosen->Text)) {
                for (const SplitSign& other : kSplitSigns) {
                    if (IsBlankDash(other.Text) && (split = SplitAt(parts->Title, other.Text))) break;
                }
            }
            first = artistFirst;
        }
        if (!split && !own.empty() && !ownFirst) {
            split = SplitAt(parts->Title, own);
            viaOwn = true;
        }
        if (!split) continue;
        if (comments || (viaOwn && ownComments)) {
            // The comment goes; a version note in brackets after the sign
            // ("Stars - [live at the mill]", "Title - [Acoustic] - lovely") is the title's.
            parts->Title = split->Left;
            parts->Artist = split->Right;
            MoveVersionBeforeRemark(*parts);
            const std::string_view right = TrimBlanks(split->Right);
            const std::size_t last = LastCharStart(right);
            if (parts->TitleNote.empty() && last != npos && last > 0 && (right[0] == '[' || right[0] == '(') &&
                right.find(right[0] == '[' ? ']' : ')') == last && !IsCommentSide(right))
                parts->TitleNote = right;
            parts->Artist = {};
            parts->WasSplit = true;
            continue;
        }
        parts->Title = first ? split->Right : split->Left;
        parts->Artist = first ? split->Left : split->Right;
        parts->WasSplit = true;
        MoveVersionNoteToTitle(*parts);
        MoveVersionBeforeRemark(*parts);
        // A side wholly in brackets is a remark on the track, not a name:
        // "Title – (a short bridge)".
        const auto bracketed = [](std::string_view side) {
            const std::size_t last = LastCharStart(side);
            return last != npos && last > 0 && CharKey(side, 0) == '(' && CharKey(side, last) == ')';
        };
        if (bracketed(parts->Artist) || IsRemark(parts->Artist)) {
            parts->Artist = {};
        } else if (const std::string_view bare = WithoutProseTail(WithoutTitleRemarks(parts->Title));
                   first && IsRemark(bare) && (bare.find(", ") != npos || bare.size() > kLongestTitleRemark)) {
            // "L'actualité musicale: les concerts, les ventes …": what the
            // colon leads to is a list of news, not a title.
            parts->Talk = true;
        } else if (bracketed(parts->Title) && !parts->Artist.empty()) {
            parts->Title = parts->Artist;
            parts->Artist = {};
        }
    }
}

// "Guest: Name", "Request: Name": one word and a colon before the performer
// say what part the song has in the show.
std::string_view WithoutRole(std::string_view artist) {
    const std::size_t colon = artist.find(": ");
    if (colon == npos || colon == 0 || artist.substr(0, colon).find(' ') != npos) return artist;
    const std::string_view rest = TrimBlanks(artist.substr(colon + 2));
    return rest.empty() ? artist : rest;
}

// "prod. Name", "written by Name": a side that credits the producer or the writers.
bool IsCreditSide(std::string_view side) {
    // Gathered once, with their first keys: every split line is looked up.
    static const std::vector<std::string_view> marks = [] {
        std::vector<std::string_view> all(kCreditMarks.begin(), kCreditMarks.end());
        for (std::string_view word : kCredits) {
            if (word.size() > 3 && word.substr(word.size() - 3) == " by") all.push_back(word);
        }
        return all;
    }();
    static const FirstKeys firsts(marks);
    if (side.empty() || !firsts.Has(CharKey(side, 0))) return false;
    return std::any_of(marks.begin(), marks.end(),
                       [&](std::string_view mark) { return MatchWordAt(side, 0, mark) != npos; });
}

}  // namespace

// Kana or a kanji: a Japanese name or title.
bool HoldsJapanese(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const char32_t code = CodePointAt(text, at);
        if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF)) return true;
    }
    return false;
}

namespace {

// Roles before the performers, and credits in their place. (Who picked each
// song, " /Name", goes before the lines are read: paste/picker_names.h.)
void WithoutRolesAndCredits(std::vector<Parts>& all) {
    for (Parts& parts : all) {
        if (!parts.WasSplit) continue;
        parts.Artist = WithoutRole(parts.Artist);
        if (IsCreditSide(parts.Artist)) parts.Artist = {};
    }
}

// Where a quoted title after a name ends `text` ("Лина Вольская «Северный
// ветер»", "Die Lichter „Sommerregen“"): the opener's start, else npos.
std::size_t ClosingQuote(std::string_view text) {
    // Most lines end in no closer's last byte: one look rules them out.
    static const std::array<bool, 256> closerEnds = [] {
        std::array<bool, 256> ends{};
        for (const QuotePair& quote : kQuotes) ends[static_cast<unsigned char>(quote.Close.back())] = true;
        return ends;
    }();
    if (text.empty() || !closerEnds[static_cast<unsigned char>(text.back())]) return npos;
    for (const QuotePair& quote : kQuotes) {
        if (quote.Open == "'" || quote.InnerOnly || text.size() <= quote.Close.size() ||
            text.substr(text.size() - quote.Close.size()) != quote.Close)
            continue;
        const std::size_t open = text.rfind(quote.Open, text.size() - quote.Close.size() - 1);
        if (open == npos || open == 0 || !IsBlankKey(CharKey(text, LastCharStart(text.substr(0, open))))) continue;
        // "Title / Artist from 「Album」": with a sign before it the quote names the record.
        const std::string_view before = text.substr(0, open);
        const bool sign = std::any_of(kSplitSigns.begin(), kSplitSigns.end(), [&](const SplitSign& split) {
            return split.Text.size() >= 3 && before.find(split.Text) != npos;
        });
        return sign ? npos : open;
    }
    return npos;
}

// The sign a page may still set between the name and the quote: "Name — «Title»", "Name: «Title»".
std::string_view WithoutTrailingSign(std::string_view name) {
    name = TrimBlanks(name);
    const std::size_t last = LastCharStart(name);
    if (last == npos || last == 0) return name;
    const unsigned key = CharKey(name, last);
    return IsDashKey(key) || key == ':' || key == ',' ? TrimBlanks(name.substr(0, last)) : name;
}

// Where nearly every line not yet split ends in a quoted title after a
// name, as Russian and German playlists write "Name «Title»", the name is
// the performer.
void SplitAtClosingQuotes(std::vector<Parts>& all, TrackOrder order) {
    std::size_t lines = 0;
    std::size_t quoted = 0;
    for (const Parts& parts : all) {
        if (!parts.Split) continue;
        ++lines;
        if (ClosingQuote(TrimBlanks(parts.Title)) != npos) ++quoted;
    }
    if (quoted < kFewestMarkedTracks || quoted * kShapeShare.second < lines * kShapeShare.first) return;
    for (Parts& parts : all) {
        if (!parts.Split) continue;
        const std::string_view text = TrimBlanks(parts.Title);
        const std::size_t open = ClosingQuote(text);
        if (open == npos) continue;
        std::string_view artist = WithoutTrailingSign(text.substr(0, open));
        std::string_view title = text.substr(open);
        if (artist.empty()) continue;
        if (order == TrackOrder::TitleArtist) std::swap(title, artist);
        parts.Title = title;
        parts.Artist = artist;
        parts.Split = false;
        parts.WasSplit = true;
    }
}

// "2.43": a length as some tables write it, minutes and two digits of seconds.
bool IsDottedTime(std::string_view token) {
    const std::size_t dot = token.find('.');
    if (dot == npos || dot == 0 || dot > 2 || token.size() != dot + 3) return false;
    for (std::size_t at = 0; at < token.size(); ++at) {
        if (at != dot && (token[at] < '0' || token[at] > '9')) return false;
    }
    return token[dot + 1] < '6';
}

// Where in `text` the one length between two words stands ("Copper Run
// 2.43 The Go Kites"): the token's start and end, or npos when none or several.
std::pair<std::size_t, std::size_t> MiddleTime(std::string_view text) {
    std::pair<std::size_t, std::size_t> found{npos, npos};
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ') ++at;
        const std::string_view token = text.substr(start, at - start);
        const bool middle = start > 0 && at < text.size();
        if (middle && !token.empty() && IsDigitKey(static_cast<unsigned char>(token[0])) &&
            (IsDuration(token) || IsDottedTime(token))) {
            if (found.first != npos) return {npos, npos};
            found = {start, at};
        }
        while (at < text.size() && text[at] == ' ') ++at;
    }
    return found;
}

// A length that stands between title and performer on nearly every line
// not yet split is their separator, as a table copied without its cells
// gives "1 Copper Run 2.43 The Go Kites"; the title comes first, as the
// columns stand.
void SplitAtMiddleTimes(std::vector<Parts>& all, TrackOrder order) {
    std::size_t lines = 0;
    std::size_t timed = 0;
    for (const Parts& parts : all) {
        if (!parts.Split) continue;
        ++lines;
        if (MiddleTime(TrimBlanks(parts.Title)).first != npos) ++timed;
    }
    if (timed < kFewestMarkedTracks || timed * kShapeShare.second < lines * kShapeShare.first) return;
    for (Parts& parts : all) {
        if (!parts.Split) continue;
        const std::string_view text = TrimBlanks(parts.Title);
        const auto [start, end] = MiddleTime(text);
        if (start == npos) continue;
        std::string_view title = WithoutTrailingDuration(text.substr(0, start));
        std::string_view artist = WithoutLeadingSeparators(text.substr(end));
        if (order == TrackOrder::ArtistTitle) std::swap(title, artist);
        parts.Title = title;
        parts.Artist = artist;
        parts.Split = false;
        parts.WasSplit = true;
    }
}

// Rows of cells without a header name no order: a start time rising from
// row to row makes them a mix's, "time | artist | title"; a name met again
// in one column, or version notes in the other, tell it as on "A - B" lines.
void OrderGuessedCells(std::vector<Parts>& all, TrackOrder order) {
    std::vector<Parts*> rows;
    for (Parts& parts : all) {
        if (parts.CellGuess) rows.push_back(&parts);
    }
    if (rows.size() < kFewestMarkedTracks) return;
    bool swap = order == TrackOrder::ArtistTitle;
    if (order == TrackOrder::Guess) {
        bool rising = true;
        for (std::size_t i = 0; i < rows.size() && rising; ++i)
            rising = rows[i]->Clock >= 0 && (i == 0 || rows[i]->Clock > rows[i - 1]->Clock);
        // A radio playlist's blocks under their times: the artist first, as
        // stations' pages write it, but for Japanese pages, which put the title first.
        if (std::all_of(rows.begin(), rows.end(), [](const Parts* parts) { return parts->TimedBlock; })) {
            const auto japanese = std::count_if(rows.begin(), rows.end(), [](const Parts* parts) {
                return HoldsJapanese(parts->Title) || HoldsJapanese(parts->Artist);
            });
            rising = static_cast<std::size_t>(japanese) * 2 <= rows.size();
        }
        std::map<std::string_view, int> firsts;
        std::map<std::string_view, int> seconds;
        int evidence = 0;  // above zero: the first column reads as the title
        for (const Parts* parts : rows) {
            evidence += firsts[parts->Title]++ > 0 ? -1 : 0;
            evidence += seconds[parts->Artist]++ > 0 ? 1 : 0;
            evidence += TitleEvidence(parts->Title) - TitleEvidence(parts->Artist);
        }
        if (evidence >= kLeastEvidence || -evidence >= kLeastEvidence) {
            swap = evidence < 0;
        } else {
            swap = rising;
        }
    }
    if (!swap) return;
    for (Parts* parts : rows) std::swap(parts->Title, parts->Artist);
}

// Whether a bracketed note belongs to the title: a version ("(Live)",
// "(2004 Remaster)") or a guest ("(feat. X)"); else it credits writers or
// producers, or remarks on the track.
bool IsTitleNote(std::string_view inside) {
    // "(con Sara Vento, Mia Sole)", "(with Ana & Tom)": the guests, as the featuring words name them.
    const bool guests = std::any_of(kGuestWords.begin(), kGuestWords.end(),
                                    [&](std::string_view word) { return MatchAt(inside, 0, word) != npos; });
    return guests || HoldsVersionWord(inside) || HoldsFeaturingWord(inside);
}

// End of the bracketed group that opens `text` (after its closer), or npos.
std::size_t GroupEnd(std::string_view text) {
    int depth = 0;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const unsigned key = CharKey(text, at);
        if (key == '(' || key == '[') ++depth;
        if (key == ')' || key == ']') {
            if (--depth == 0) return at + CharSize(text, at);
        }
    }
    return npos;
}

// Kana and kanji start here.
constexpr char32_t kFirstKanaOfTitle = 0x3040;

bool GoesOnAfterCornerQuote(const QuotePair& quote, std::string_view rest) {
    if (rest.empty() || (quote.Close != Chars(u8"」") && quote.Close != Chars(u8"』"))) return false;
    const unsigned key = CharKey(rest, 0);
    if (CodePointAt(rest, 0) < kFirstKanaOfTitle || IsSignKey(key) || IsBlankKey(key)) return false;
    for (const std::string_view word : kTieInWords) {
        if (Find(rest, word) != npos) return false;
    }
    return !IsReleaseRemark(rest);
}

// What stays of the text after a quoted title: its version and guest notes
// ("Title" (Live), 「曲名」feat. X). Writers run on after the quote ("Title"
// Writer A, Writer B), a bracketed credit or a remark go.
std::string_view KeptAfterQuote(std::string_view rest) {
    rest = TrimBlanks(rest);
    if (rest.empty()) return rest;
    for (std::string_view word : kFeaturingWords) {
        if (MatchAt(rest, 0, word) != npos) return rest;
    }
    std::size_t kept = 0;
    std::size_t at = 0;
    while (at < rest.size()) {
        const unsigned key = CharKey(rest, at);
        if (key != '(' && key != '[') break;
        const std::size_t end = GroupEnd(rest.substr(at));
        if (end == npos) break;
        if (!IsTitleNote(rest.substr(at, end))) break;
        kept = at + end;
        at = SkipBlanks(rest, kept);
    }
    return TrimBlanks(rest.substr(0, kept));
}

// A title without its last bracketed group when that names several people
// ("Title (Writer A, Writer B)", "Title (Produced by X)") and no version.
std::string_view WithoutCreditGroup(std::string_view title) {
    const std::size_t last = LastCharStart(title);
    if (last == npos || last == 0 || CharKey(title, last) != ')') return title;
    const std::size_t open = title.rfind('(');
    if (open == npos || open == 0) return title;
    const std::string_view inside = title.substr(open + 1, last - open - 1);
    if (IsTitleNote(inside) || inside.find('(') != npos) return title;
    const bool credit = inside.find(", ") != npos || inside.find(" & ") != npos || Find(inside, " by ") != npos ||
                        MatchAt(inside, 0, "by ") != npos || Find(inside, "written") != npos ||
                        Find(inside, "produced") != npos;
    bool digits = false;
    for (char c : inside) digits = digits || (c >= '0' && c <= '9');
    if (!credit || digits) return title;
    const std::string_view rest = TrimBlanks(title.substr(0, open));
    return rest.empty() ? title : rest;
}

// A title without its last bracketed group when that may name a person:
// no version, no digits, nothing bracketed inside ("Title (Toby Gad)").
std::string_view WithoutNameGroup(std::string_view title) {
    title = TrimBlanks(title);
    const std::size_t last = LastCharStart(title);
    if (last == npos || last == 0 || CharKey(title, last) != ')') return title;
    const std::size_t open = title.rfind('(');
    if (open == npos || open == 0) return title;
    const std::string_view inside = title.substr(open + 1, last - open - 1);
    if (inside.empty() || IsTitleNote(inside) || inside.find('(') != npos) return title;
    for (char c : inside) {
        if (c >= '0' && c <= '9') return title;
    }
    const std::string_view rest = TrimBlanks(title.substr(0, open));
    return rest.empty() ? title : rest;
}

// Whether the full stop that ends `text` is its last word's own: an
// abbreviation ("6 A.M.", "Jr.", "Vol."), letters each with a stop
// ("U.S.A."), or dots ("Wait...").
bool EndsInOwnStop(std::string_view text) {
    const std::size_t last = LastCharStart(text);
    if (last == npos || last == 0 || CharKey(text, last) != '.') return false;
    if (CharKey(text, LastCharStart(text.substr(0, last))) == '.') return true;
    std::size_t start = last;
    while (start > 0) {
        const std::size_t before = LastCharStart(text.substr(0, start));
        if (IsBlankKey(CharKey(text, before)) || CharKey(text, before) == '(') break;
        start = before;
    }
    const std::string_view word = text.substr(start);
    if (std::any_of(kStopAbbreviations.begin(), kStopAbbreviations.end(),
                    [&](std::string_view abbreviation) { return MatchAt(word, 0, abbreviation) == word.size(); }))
        return true;
    // "U.S.A.": one letter before each stop, two stops at the least.
    std::size_t stops = 0;
    for (std::size_t at = 0; at < word.size(); at += 2) {
        if (at + 1 >= word.size() || !IsLetterKey(CharKey(word, at)) || word[at + 1] != '.') return false;
        ++stops;
    }
    return stops >= 2;
}

// `text` without one full stop at its end, unless the stop is its own.
std::string_view WithoutStop(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t last = LastCharStart(text);
    if (last == npos || last == 0 || CharKey(text, last) != '.' || EndsInOwnStop(text)) return text;
    return TrimBlanks(text.substr(0, last));
}

// Whether the page ends its items with a full stop: most titles without a
// performer end in one, so it is the list's, not the titles'.
bool EndInStops(const std::vector<Parts>& all) {
    std::size_t titles = 0;
    std::size_t stops = 0;
    for (const Parts& parts : all) {
        // A title ending in its own stop ("6 A.M.", "Wait...") tells nothing of the list's.
        if (!parts.Artist.empty() || parts.WasSplit || EndsInOwnStop(TrimBlanks(parts.Title))) continue;
        ++titles;
        if (WithoutStop(parts.Title).size() != TrimBlanks(parts.Title).size()) ++stops;
    }
    return stops >= kFewestMarkedTracks && stops * kStopShare.second >= titles * kStopShare.first;
}

// Whether the page ends its items with a ";" or "," and the last with a
// full stop, as a sentence ends ("- Title;" … "- Last Title."): that stop
// is the list's too.
bool EndsAsSentence(const std::vector<Parts>& all) {
    if (all.size() <= kFewestMarkedTracks) return false;
    std::size_t marked = 0;
    for (std::size_t i = 0; i + 1 < all.size(); ++i) {
        const std::string_view title = TrimBlanks(all[i].Title);
        const std::size_t last = LastCharStart(title);
        if (last != npos && (CharKey(title, last) == ';' || CharKey(title, last) == ',')) ++marked;
    }
    return marked >= kFewestMarkedTracks &&
           marked * kSentenceListShare.second >= (all.size() - 1) * kSentenceListShare.first;
}

// The bracketed group that ends `text`, "(…)", "（…）", "[…]" or 【…】: where
// it opens (npos when none) and its inside. Found from the end, so that a
// cleaner taking off one group after another reads each once.
struct Group {
    std::size_t Open = npos;
    std::string_view Inside;
};

Group LastGroup(std::string_view text) {
    const std::size_t last = LastCharStart(text);
    if (last == npos || last == 0) return {};
    const unsigned closer = CharKey(text, last);
    const unsigned opener = closer == ')'     ? '('
                            : closer == ']'   ? '['
                            : closer == U'】' ? U'【'
                            : closer == U'）' ? U'（'
                                              : 0;
    if (opener == 0) return {};
    for (std::size_t at = last; at > 0;) {
        at = LastCharStart(text.substr(0, at));
        const unsigned key = CharKey(text, at);
        if (key == closer) return {};  // nested: left as it is
        if (key == opener) {
            if (at == 0) return {};
            const std::size_t inside = at + CharSize(text, at);
            return {at, TrimBlanks(text.substr(inside, last - inside))};
        }
    }
    return {};
}

// Names joined without blanks or with a middle dot, as credit columns write
// them: "Hallet/Kvale/Odden", "Hallet,Kvale", "Ferro · Valmonte".
bool JoinsNames(std::string_view inside) {
    for (std::size_t at = 1; at + 1 < inside.size(); ++at) {
        const char c = inside[at];
        // A letter, or a byte of a character beyond ASCII ("Ø", "é").
        const auto letter = [](char near) {
            return (near >= 'a' && near <= 'z') || (near >= 'A' && near <= 'Z') ||
                   static_cast<unsigned char>(near) >= 0x80;
        };
        if ((c == '/' || c == ',' || c == '&') && letter(inside[at - 1]) && letter(inside[at + 1])) return true;
    }
    return Find(inside, Chars(u8" · ")) != npos;
}

// Whether the tracks' bracketed groups are a column of credits: nearly
// every title ends in one and some name several people ("(A & B)"), so a
// group naming one person is a credit too.
bool HasCreditColumn(const std::vector<Parts>& all) {
    std::size_t groups = 0;
    std::size_t several = 0;
    for (const Parts& parts : all) {
        const std::string_view title = TrimBlanks(parts.Title);
        if (WithoutNameGroup(title).size() == title.size()) continue;
        ++groups;
        if (WithoutCreditGroup(title).size() != title.size() || JoinsNames(LastGroup(title).Inside)) ++several;
    }
    return groups >= kFewestMarkedTracks && several > 0 &&
           groups * kCreditColumnShare.second >= all.size() * kCreditColumnShare.first;
}

// A title without the punctuation of the list around it: a ";" or ":" or
// "," that ends the item, and a quote that opens it and is never closed.
std::string_view WithoutListPunctuation(std::string_view title) {
    while (true) {
        const std::size_t last = LastCharStart(title);
        if (last == npos || last == 0) break;
        const unsigned key = CharKey(title, last);
        if (key != ';' && key != ':' && key != ',') break;
        // ":KILO/NIGHT:": colons around the whole title are its own.
        if (key == ':' && CharKey(title, 0) == ':') break;
        title = TrimBlanks(title.substr(0, last));
    }
    // Most titles open with no quote: told by their first character before the quotes are tried.
    static const FirstKeys kQuoteFirsts(kQuotes, [](const QuotePair& quote) { return quote.Open; });
    if (title.empty() || !kQuoteFirsts.Has(CharKey(title, 0))) return title;
    for (const QuotePair& quote : kQuotes) {
        const std::size_t open = MatchAt(title, 0, quote.Open);
        if (open == npos) continue;
        if (Find(title, quote.Close, open) == npos) {
            // The closer lost, the stop after the title stands inside: "A Better Fire.
            return WithoutStop(title.substr(open));
        }
        break;
    }
    return title;
}

// The singer that a Japanese list puts after the title: 「曲名(Vo.名前)」,
// 「曲名　Vo.名前」; the title and the singer, else nothing.
std::optional<Split> VocalCredit(std::string_view title) {
    for (std::string_view mark : kSingerMarks) {
        // The mark counts after a blank or an opening bracket only: 「恋の歌:二番」 holds none.
        // The match may be longer than the mark: full-width letters match it too.
        for (std::size_t at = Find(title, mark), end = 0; at != npos; at = Find(title, mark, end)) {
            end = MatchAt(title, at, mark);
            if (end == npos) end = at + CharSize(title, at);
            if (at == 0) continue;
            const std::size_t before = LastCharStart(title.substr(0, at));
            const unsigned key = CharKey(title, before);
            std::string_view name = TrimBlanks(title.substr(end));
            if (key == '(') {
                const std::size_t close = LastCharStart(name);
                if (close == npos || CharKey(name, close) != ')') continue;
                name = TrimBlanks(name.substr(0, close));
                if (name.empty()) continue;
                return Split{TrimBlanks(title.substr(0, before)), name};
            }
            if (!IsBlankKey(key) || name.empty()) continue;
            return Split{TrimBlanks(title.substr(0, before)), name};
        }
    }
    return std::nullopt;
}

// A trailing "[Label]" of a DJ list or a footnote mark "[1]", not a version.
std::string_view WithoutTrailingLabel(std::string_view title) {
    const std::size_t last = LastCharStart(title);
    if (last == npos || last == 0 || CharKey(title, last) != ']') return title;
    const std::size_t open = title.rfind('[');
    if (open == npos || open == 0) return title;
    if (IsTitleNote(title.substr(open + 1, last - open - 1))) return title;
    const std::string_view rest = TrimBlanks(title.substr(0, open));
    return rest.empty() ? title : rest;
}

// Digits of an encyclopedia's footnote mark: "[1]" to "[999]".
constexpr std::size_t kMostFootnoteDigits = 3;

// `title` without the footnote mark an encyclopedia glues inside the title's
// last brackets: "Une rose (Roses in the Rain[1])". With a blank before
// it, "[1]" may be the title's own.
void WithoutFootnoteBeforeCloser(std::string& title) {
    const std::size_t size = title.size();
    if (size < 5 || title[size - 1] != ')' || title[size - 2] != ']') return;
    std::size_t open = size - 3;
    while (open > 0 && title[open] >= '0' && title[open] <= '9') --open;
    const std::size_t digits = size - 3 - open;
    if (title[open] != '[' || digits == 0 || digits > kMostFootnoteDigits || open == 0) return;
    if (IsBlankKey(CharKey(title, LastCharStart(std::string_view(title).substr(0, open))))) return;
    title.erase(open, size - 1 - open);
}

// `title` without the blank a page leaves before the closer of a guest note:
// "Hamnen (med Lisa Berg )", as a wiki mirror copies a link ending a note.
void WithoutBlankBeforeGuestCloser(std::string& title) {
    std::size_t end = title.size();
    if (end < 3 || title[end - 1] != ')' || title[end - 2] != ' ') return;
    const Group group = LastGroup(title);
    if (group.Open == npos) return;
    const std::string_view inside = TrimBlanks(group.Inside);
    const auto opens = [&](std::span<const std::string_view> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](std::string_view word) { return MatchAt(inside, 0, word) != npos; });
    };
    if (!opens(kGuestWords) && !opens(kFeaturingWords)) return;
    --end;
    std::size_t blank = end;
    while (blank > group.Open + 1 && title[blank - 1] == ' ') --blank;
    title.erase(blank, end - blank);
}

// A title without a button that a shop's row shows after it: 「試聴」, 「歌詞」.
// Only words beyond ASCII: "Play" or "More" may end an English title.
std::string_view WithoutTrailingButton(std::string_view title) {
    std::size_t start = title.size();
    while (start > 0) {
        const std::size_t before = LastCharStart(title.substr(0, start));
        if (IsBlankKey(CharKey(title, before))) break;
        start = before;
    }
    if (start == 0 || start == title.size() || static_cast<unsigned char>(title[start]) < 0x80) return title;
    if (!IsButtonText(title.substr(start))) return title;
    return TrimBlanks(title.substr(0, start));
}

bool IsHangulKey(unsigned key) {
    return (key >= 0xAC00 && key <= 0xD7A3) || (key >= 0x1100 && key <= 0x11FF) || (key >= 0x3130 && key <= 0x318F);
}

// `title` without the groups at its end that `drop` tells to go, one after
// another, unless nothing would be left.
template <class Drop>
std::string_view WithoutLastGroups(std::string_view title, Drop drop) {
    while (true) {
        const Group group = LastGroup(title);
        if (group.Open == npos) return title;
        const std::string_view rest = TrimBlanks(title.substr(0, group.Open));
        if (rest.empty() || !drop(group.Inside, rest)) return title;
        title = rest;
    }
}

bool HoldsHangul(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        if (IsHangulKey(CharKey(text, at))) return true;
    }
    return false;
}

// A group that adds nothing of the title's own: an empty "()" where a
// page's link stood, or a Korean page's gloss of a title in another script
// ("炎の歌 (불꽃의 노래)"), all Hangul after a title without any.
bool IsEmptyOrGloss(std::string_view inside, std::string_view rest) {
    if (inside.empty()) return true;
    for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) {
        const unsigned key = CharKey(inside, at);
        if (!IsHangulKey(key) && !IsBlankKey(key) && !IsSignKey(key) && !IsDigitKey(key)) return false;
    }
    return HoldsHangul(inside) && !HoldsHangul(rest);
}

// A full date: 「1978年1月21日」, "1978/01/21", "1978.1.21", "1978-01-21".
bool IsDate(std::string_view text) {
    std::size_t at = 0;
    int parts = 0;
    bool japanese = false;
    while (at < text.size()) {
        const std::size_t start = at;
        while (at < text.size() && IsDigitKey(CharKey(text, at))) at += CharSize(text, at);
        if (at == start) return false;
        ++parts;
        if (parts == 1 && at - start != 4) return false;  // a year first
        if (at == text.size()) break;
        const unsigned key = CharKey(text, at);
        if (key == U'年' || key == U'月' || key == U'日') {
            japanese = true;
        } else if (key != '/' && key != '.' && key != '-') {
            return false;
        }
        at += CharSize(text, at);
    }
    return parts == 3 || (japanese && parts == 2);
}

// The groups a title loses at its end: an empty one or a gloss (above), a
// release date 「(1978年1月21日)」, a link or button ("(lyrics)", "[video]"),
// the page's bonus mark ("(Bonus Track)"), a credit 「（作詞：X）」; a version
// note stays.
// A bracketed credit of writers, not of a version ("(Remix: X)") nor the
// singer ("(Vocal: X)", read as the performer).
// "Trad.", "traditional, arr. Name": the word alone, or before the arranger.
bool IsTraditionalCredit(std::string_view inside) {
    inside = TrimBlanks(inside);
    for (const std::string_view word : kTraditionalWords) {
        const std::size_t end = MatchWordAt(inside, 0, word);
        if (end == npos) continue;
        if (end == inside.size()) return true;
        const unsigned next = CharKey(inside, end);
        if (next == ',' || next == ';' || next == '/' || next == '.' || IsBlankKey(next)) return true;
    }
    return false;
}

bool IsCreditGroup(std::string_view inside) {
    if (IsTitleNote(inside)) return false;
    if (IsTraditionalCredit(inside)) return true;
    for (std::string_view mark : kSingerMarks) {
        if (MatchAt(inside, 0, mark) != npos) return false;
    }
    return IsCreditText(inside);
}

bool IsWholeWord(std::string_view text, std::span<const std::string_view> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view word) { return MatchWordAt(text, 0, word) == text.size(); });
}

// A setlist's note of another song quoted inside this one: "("Foxy Lady"
// snippet)", "(with a tease of X)". Looked for byte by byte, in small
// letters or with a capital, as every bracketed group of every title is asked.
bool IsQuotedSongNote(std::string_view inside) {
    for (const SnippetWord& word : kSnippetWords) {
        for (const std::string_view written : {word.Small, word.Capital}) {
            const std::size_t at = inside.find(written);
            if (at == npos) continue;
            const std::size_t end = at + written.size();
            if ((at == 0 || !IsLetterKey(CharKey(inside, LastCharStart(inside.substr(0, at))))) &&
                (end >= inside.size() || !IsLetterKey(CharKey(inside, end))))
                return true;
        }
    }
    return false;
}

bool IsPagesGroup(std::string_view inside, std::string_view rest) {
    // "(with a "Song" tease)" names no guest, though it opens as a guest's note does.
    if (IsEmptyOrGloss(inside, rest) || IsDate(inside) || IsQuotedSongNote(inside)) return true;
    if (IsTitleNote(inside) && !IsWholeWord(inside, kBonusWords)) return false;
    return IsButtonText(inside) || IsWholeWord(inside, kBonusWords) || IsCreditGroup(inside) || IsReleaseRemark(inside);
}

// `title` without the credits in brackets at its end.
std::string_view WithoutCreditGroups(std::string_view title) {
    return WithoutLastGroups(title, [](std::string_view inside, std::string_view) { return IsCreditGroup(inside); });
}

// The singer a Japanese list brackets after the title, 「曲名 (歌手名)」,
// 「曲名（歌手A／歌手B）」, 「曲名 (歌手名 ほか)」: the group that ends `title`
// when it holds no writer's mark, no digits, quote, version, tie-in,
// remark or note of the recording, and is no reading of the title; where
// it opens, else npos.
std::size_t SingerGroupOpen(std::string_view title) {
    title = TrimBlanks(title);
    const Group group = LastGroup(title);
    if (group.Open == npos || group.Inside.empty()) return npos;
    const std::string_view inside = group.Inside;
    const std::string_view rest = title.substr(group.Open);
    // A version is the title's, and so is a guest named alone ("(feat. X)"); a
    // singer with a guest, 「(歌手A feat. 歌手B)」, is the performer.
    const bool guestAlone = std::any_of(kFeaturingWords.begin(), kFeaturingWords.end(),
                                        [&](std::string_view word) { return MatchAt(inside, 0, word) != npos; }) ||
                            std::any_of(kGuestWords.begin(), kGuestWords.end(),
                                        [&](std::string_view word) { return MatchAt(inside, 0, word) != npos; });
    if (IsEmptyOrGloss(inside, rest) || guestAlone || HoldsVersionWord(inside)) return npos;
    if (!IsTitleNote(inside) && IsPagesGroup(inside, rest)) return npos;
    for (const std::span<const std::string_view> words :
         {kWriterMarks, kTieInWords, kReleaseRemarkWords, kRecordingNotes})
        for (const std::string_view word : words)
            if (Find(inside, word) != npos) return npos;
    // 「証(あかし)」: a reading in hiragana of a title in kanji.
    bool reading = true;
    for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) {
        const char32_t code = CodePointAt(inside, at);
        reading = reading && code >= 0x3040 && code <= 0x309F;
    }
    if (reading) return npos;
    for (std::size_t at = 0; at < inside.size(); at += CharSize(inside, at)) {
        const unsigned key = CharKey(inside, at);
        if (IsDigitKey(key) || key == U'「' || key == U'『' || key == '"' || key == '(' || key == U'（') return npos;
    }
    return group.Open;
}

// Whether the page brackets its singers after the titles: a Japanese page
// (writers there are marked, 「作詞」「曲」) where nearly every track ends in
// a singer's group. An English "Title (Writer A, Writer B)" stays a credit.
bool HasSingerColumn(const std::vector<Parts>& all) {
    std::size_t singers = 0;
    std::size_t japanese = 0;
    // One name on every line is a list of one performer's own songs, whose
    // brackets stay: a compilation names several.
    std::string_view first;
    bool several = false;
    std::size_t japaneseNames = 0;
    for (const Parts& parts : all) {
        if (!parts.Artist.empty()) return false;
        if (HoldsJapanese(parts.Title)) ++japanese;
        const std::size_t open = SingerGroupOpen(parts.Title);
        if (open == npos) continue;
        ++singers;
        const std::string_view name = LastGroup(TrimBlanks(parts.Title)).Inside;
        if (HoldsJapanese(name)) ++japaneseNames;
        if (first.empty()) first = name;
        several = several || name != first;
    }
    // Japanese titles with Latin words in brackets on nearly every line are
    // glossed in English (「夜空 (Night Sky)」): a compilation's singers are
    // Japanese names in good part.
    return several && singers > kFewestMarkedTracks && japanese * 2 > all.size() &&
           japaneseNames * kJapaneseSingerShare.second >= singers * kJapaneseSingerShare.first &&
           singers * kCreditColumnShare.second >= all.size() * kCreditColumnShare.first;
}

// A title cut before the page's bonus mark when a remark follows it:
// 「曲名【bonus track】*…のみ収録」. One pass: the first such mark cuts all after it.
std::string_view WithoutBonusRemark(std::string_view title) {
    for (std::size_t at = 1; at < title.size(); at += CharSize(title, at)) {
        const unsigned key = CharKey(title, at);
        if (key != '(' && key != '[' && key != U'【') continue;
        const std::size_t inside = at + CharSize(title, at);
        for (std::string_view bonus : kBonusWords) {
            const std::size_t end = MatchWordAt(title, inside, bonus);
            if (end == npos || end >= title.size()) continue;
            const unsigned closer = CharKey(title, end);
            if (closer != ')' && closer != ']' && closer != U'】') continue;
            const std::size_t after = SkipBlanks(title, end + CharSize(title, end));
            if (after >= title.size() || CharKey(title, after) != '*') continue;
            const std::string_view rest = TrimBlanks(title.substr(0, at));
            return rest.empty() ? title : rest;
        }
    }
    return title;
}

// A title without the shop's cells that a copy ran on to it, glued:
// 「夜間飛行試聴¥255購入」, buttons (kShopButtons) and prices, from the end.
std::string_view WithoutShopTail(std::string_view title) {
    // A yen price is whole ("¥255"); a dollar's, euro's or pound's has its
    // cents ("$1.29"), so that "Cost $100" keeps its sum.
    const auto currency = [](unsigned key, bool cents) {
        return key == U'¥' || key == U'￥' || (cents && (key == '$' || key == U'€' || key == U'£'));
    };
    // The last bytes of the buttons, so that a title ending in none of them is compared with none.
    static const std::array<bool, 256> kButtonEnds = [] {
        std::array<bool, 256> ends{};
        for (const std::string_view button : kShopButtons)
            if (!button.empty()) ends[static_cast<unsigned char>(button.back())] = true;
        return ends;
    }();
    std::string_view rest = TrimBlanks(title);
    while (true) {
        std::size_t cut = npos;
        if (!rest.empty() && kButtonEnds[static_cast<unsigned char>(rest.back())]) {
            for (std::string_view button : kShopButtons) {
                if (rest.size() > button.size() && rest.substr(rest.size() - button.size()) == button)
                    cut = rest.size() - button.size();
            }
        }
        if (cut == npos) {
            // A price: the digits of "¥255", "$1.29", 「255円」.
            std::size_t at = rest.size();
            const std::size_t last = LastCharStart(rest);
            const bool yen = last != npos && CharKey(rest, last) == U'円';
            if (yen) at = last;
            std::size_t digits = at;
            bool cents = false;
            while (digits > 0) {
                const std::size_t before = LastCharStart(rest.substr(0, digits));
                const unsigned key = CharKey(rest, before);
                if (!IsDigitKey(key) && key != '.' && key != ',') break;
                cents = cents || ((key == '.' || key == ',') && at - digits == 2);
                digits = before;
            }
            if (digits < at && digits > 0) {
                const std::size_t sign = LastCharStart(rest.substr(0, digits));
                if (!yen && currency(CharKey(rest, sign), cents)) cut = sign;
                if (yen && IsDigitKey(CharKey(rest, digits))) cut = digits;
            }
        }
        if (cut == npos || cut == 0) return rest;
        const std::string_view shorter = TrimBlanks(rest.substr(0, cut));
        if (shorter.empty()) return rest;
        rest = shorter;
    }
}

// A title without the footnote stars after it ("Undone*", "Undone **").
std::string_view WithoutFootnoteStars(std::string_view title) {
    std::string_view rest = title;
    while (!rest.empty() && rest.back() == '*') rest.remove_suffix(1);
    rest = TrimBlanks(rest);
    return rest.empty() ? title : rest;
}

// Whether `text` opens with a Japanese credit word and its colon: 「作曲：X」.
bool IsJapaneseCredit(std::string_view text) {
    if (text.empty()) return false;
    // Only the credit words that may open with the text's first character are tried.
    static const WordBuckets kCreditBuckets(kCredits);
    for (const std::uint16_t index : kCreditBuckets.At(CharKey(text, 0))) {
        const std::string_view credit = kCredits[index];
        if (static_cast<unsigned char>(credit[0]) < 0x80) continue;
        const std::size_t end = MatchAt(text, 0, credit);
        if (end == npos || end >= text.size()) continue;
        if (CharKey(text, end) == ':') return true;
    }
    return false;
}

// `name` or a title cut before a blank and a Japanese credit word with its
// colon ("水野かおる 作詞:高森律子", 「曲名　作曲：X」). English words are left:
// "Bass: " or "Music: " may stand in a name.
std::string_view WithoutCreditsAfterName(std::string_view name) {
    // The credit words are Japanese: a name of ASCII alone holds none.
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return name;
    // Nor one without a colon of either width after them.
    if (name.find(':') == npos && name.find(Chars(u8"：")) == npos) return name;
    for (std::size_t at = 1; at < name.size(); at += CharSize(name, at)) {
        if (!IsBlankKey(CharKey(name, at))) continue;
        const std::size_t word = SkipBlanks(name, at);
        if (word >= name.size() || static_cast<unsigned char>(name[word]) < 0x80) continue;
        static const WordBuckets kCreditBuckets(kCredits);
        for (const std::uint16_t index : kCreditBuckets.At(CharKey(name, word))) {
            const std::string_view credit = kCredits[index];
            if (static_cast<unsigned char>(credit[0]) < 0x80) continue;
            const std::size_t end = MatchAt(name, word, credit);
            if (end == npos || end >= name.size()) continue;
            const unsigned key = CharKey(name, end);
            if (key == ':' || key == U'：') return TrimBlanks(name.substr(0, at));
        }
    }
    return name;
}

// Cleans a title to a fixed point, so that reading the written list again
// finds the same title.
std::string CleanTitle(std::string_view title) {
    std::string text(TrimBlanks(title));
    // Each round makes the text shorter or ends.
    while (true) {
        // Durations at the end, and a dash or colon standing alone before
        // the title ("01 - - Title"), all at once without a copy.
        std::string_view view = text;
        while (true) {
            const std::string_view shorter = WithoutLeadingSeparators(WithoutTrailingDuration(view));
            if (shorter.size() == view.size()) break;
            view = shorter;
        }
        std::string next(view);
        // Quotes around the whole title go; before a note they go as a pair.
        // Most titles open with none, told by their first character.
        static const FirstKeys kQuoteFirsts(kQuotes, [](const QuotePair& quote) { return quote.Open; });
        for (const QuotePair& quote :
             !next.empty() && kQuoteFirsts.Has(CharKey(next, 0)) ? kQuotes : kQuotes.first(0)) {
            const std::size_t open = MatchAt(next, 0, quote.Open);
            if (open == npos) continue;
            // A closer that ends the whole text closes the opener at its start,
            // whatever quotes stand between them.
            const std::string_view whole = next;
            const bool endsWithCloser = whole.size() >= open + quote.Close.size() &&
                                        whole.substr(whole.size() - quote.Close.size()) == quote.Close;
            // A straight quote closes the whole too where the quotes inside
            // pair up: "Tide (90stilt's "No Low Tide" mix)".
            const auto innerPairs = [&] {
                if (!endsWithCloser || whole.size() - quote.Close.size() <= open) return false;
                const std::string_view inside = whole.substr(open, whole.size() - quote.Close.size() - open);
                std::size_t inner = 0;
                for (std::size_t at = Find(inside, quote.Open); at != npos; at = Find(inside, quote.Open, at + 1))
                    ++inner;
                // One pair inside, so that a text of quotes alone is not
                // taken apart a pair a round.
                return inner == 2;
            };
            const bool closesAll = endsWithCloser && (quote.Open != quote.Close || innerPairs());
            const std::size_t close = closesAll ? whole.size() - quote.Close.size() : Find(next, quote.Close, open);
            if (close == npos || close == open) continue;
            const std::size_t after = MatchAt(next, close, quote.Close);
            if (quote.InnerOnly && after < next.size()) continue;
            // "Title's" is no quote: the closer of a straight quote must end a word.
            if (after < next.size() && quote.Open == quote.Close && quote.Open == "'") {
                const unsigned key = CharKey(next, after);
                if (IsLetterKey(key) || IsDigitKey(key)) continue;
            }
            // 「「ひかりの街」より」: a selection from the quoted work is its own title, quotes and all.
            if (IsWholeWord(TrimBlanks(std::string_view(next).substr(after)), kFromWorkWords)) continue;
            // 「ひかりの街」序曲: a word run on to a corner quote goes on with
            // the title, quotes and all, unless it tells the song's work
            // (「…」主題歌) or release.
            if (GoesOnAfterCornerQuote(quote, std::string_view(next).substr(after))) break;
            const std::string_view rest = KeptAfterQuote(std::string_view(next).substr(after));
            // Appended, not joined with +: GCC 12 warns of an overlap that is none.
            std::string_view inside = TrimBlanks(std::string_view(next).substr(open, close - open));
            // "A Better Fire." with the list's stop inside the quotes; "Wait..." and "6 A.M." keep theirs.
            if (after >= next.size()) inside = WithoutStop(inside);
            std::string joined(inside);
            if (!rest.empty()) {
                joined += ' ';
                joined.append(rest);
            }
            next = std::string(TrimBlanks(joined));
            break;
        }
        {
            std::string_view cleaned = WithoutListPunctuation(next);
            cleaned = WithoutCreditGroup(cleaned);
            cleaned = WithoutTrailingLabel(cleaned);
            cleaned = WithoutFootnoteStars(cleaned);
            cleaned = WithoutTrailingButton(cleaned);
            cleaned = WithoutBonusRemark(cleaned);
            cleaned = WithoutLastGroups(cleaned, IsPagesGroup);
            // 「曲名　作詞：X　作曲：Y」, "Title 作詩:NAME": credits run on after the title.
            cleaned = WithoutCreditsAfterName(cleaned);
            cleaned = WithoutShopTail(cleaned);
            cleaned = WithoutTitleRemarks(cleaned);
            next = std::string(cleaned);
            WithoutFootnoteBeforeCloser(next);
            WithoutBlankBeforeGuestCloser(next);
        }
        // Nothing but signs: no title, as a second reading would find.
        if (next.empty()) return next;
        if (next == text) break;
        text = std::move(next);
    }
    return text;
}

// A performer as a record database writes it: "Name (2)", "Name*".
std::string CleanArtist(std::string_view artist) {
    if (IsDuration(artist)) return {};
    std::string_view text = TrimBlanks(artist);
    // 「Vo.名前」: the singer's mark goes with the split that found it.
    if (const std::size_t end = MatchAt(text, 0, "vo."); end != npos && end < text.size())
        text = TrimBlanks(text.substr(end));
    // 「歌手 作詞:X/作曲:Y」: the credits a Japanese list runs on after the singer.
    text = WithoutCreditsAfterName(text);
    // 「曲名　作詞：X　作曲：Y」 split at its blank: no performer, only credits.
    if (IsJapaneseCredit(text)) return {};
    // "K. L. Marwood (23 OST)": the record the track is from.
    if (const auto [open, inside] = LastGroup(text); open != npos) {
        for (std::string_view word : kRecordWords) {
            const std::size_t last = inside.size() >= word.size() ? inside.size() - word.size() : npos;
            if (last == npos || MatchAt(inside, last, word) != inside.size()) continue;
            if (last > 0 && !IsBlankKey(CharKey(inside, LastCharStart(inside.substr(0, last))))) continue;
            text = TrimBlanks(text.substr(0, open));
            break;
        }
    }
    // "Name (new song!)", 「名前(新曲)」: the page's remark after the performer.
    text = WithoutTrailingRemarks(text);
    // "Artist • Album • 2019": a web player's line under the title.
    for (std::string_view dot : {Chars(u8" • "), Chars(u8" · ")}) {
        if (const std::size_t at = text.find(dot); at != npos && at > 0) text = TrimBlanks(text.substr(0, at));
    }
    // "Artist from “Album”", as a DJ's list names the record.
    for (std::string_view from : {std::string_view(" from \""), Chars(u8" from “"), Chars(u8" from 「")}) {
        if (const std::size_t at = Find(text, from); at != npos && at > 0) text = TrimBlanks(text.substr(0, at));
    }
    // Each round makes the text shorter or ends; the text is copied once.
    while (true) {
        std::string_view view = WithoutTrailingDuration(text);
        const std::size_t last = LastCharStart(view);
        if (last != npos && last > 0 && CharKey(view, last) == '*') {
            view = TrimBlanks(view.substr(0, last));
        } else if (last != npos && CharKey(view, last) == ')') {
            std::size_t open = last;
            std::size_t at = last;
            while (at > 0) {
                const std::size_t before = LastCharStart(view.substr(0, at));
                const unsigned key = CharKey(view, before);
                if (key == '(') {
                    open = before;
                    break;
                }
                if (!IsDigitKey(key)) break;
                at = before;
            }
            if (open != last && open > 0 && open + 1 < last &&
                IsBlankKey(CharKey(view, LastCharStart(view.substr(0, open)))))
                view = TrimBlanks(view.substr(0, open));
        }
        if (view.empty() || view.size() == text.size()) break;
        text = view;
    }
    return std::string(text);
}

}  // namespace

// A video's chapters: "Intro" as the first that is no talk and "Outro" as
// the last are the film's own, no songs, where the timestamps mark the list.
void MarkEdgeChapters(std::vector<PastedLine>& lines) {
    std::vector<PastedLine*> chapters;
    for (PastedLine& line : lines) {
        if ((line.Kind == LineKind::Content || line.Kind == LineKind::Talk) && line.Open && line.Open->Timestamp &&
            line.Cells.empty())
            chapters.push_back(&line);
    }
    if (chapters.size() < kFewestChapters) return;
    // Talk may stand outside them ("0:00 Before the show", "1:30 Intro").
    const auto passTalk = [](PastedLine* chapter) {
        if (chapter->Kind == LineKind::Talk) return true;
        if (IsWholeWord(TrimBlanks(chapter->Text.substr(chapter->Open->End)), kEdgeChapters))
            chapter->Kind = LineKind::Talk;
        return false;
    };
    for (auto at = chapters.begin(); at != chapters.end() && passTalk(*at); ++at) {
    }
    for (auto at = chapters.rbegin(); at != chapters.rend() && passTalk(*at); ++at) {
    }
}

Reading ReadLines(std::string_view clean, std::string_view titleQuotation) {
    Reading reading;
    {
        // A run of blank lines is kept as one: every reading below takes
        // one blank line as it takes several, and a paste of many empty
        // lines must not cost a record each.
        const auto blank = [](std::string_view text) {
            return TrimBlanks(text).empty();
        };
        std::size_t count = 0;
        bool afterBlank = false;
        ForEachLine(clean, [&](std::string_view text) {
            const bool empty = blank(text);
            if (!(empty && afterBlank)) ++count;
            afterBlank = empty;
        });
        // Reserved whole: a long paste has many lines, and a growing vector
        // would hold up to twice their room.
        reading.Lines.reserve(count);
        reading.Headers.reserve(count);
        ForEachLine(clean, [&](std::string_view text) {
            if (!reading.Lines.empty() && reading.Lines.back().Kind == LineKind::Blank && blank(text)) return;
            reading.Lines.push_back(ReadPastedLine(text, titleQuotation));
        });
    }
    std::vector<PastedLine>& lines = reading.Lines;
    // A credit cut after its word ("- 作詞:") has its name on the next line,
    // which is part of the credit, not a line of the track.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        PastedLine& next = lines[i + 1];
        if (lines[i].AwaitsName && next.Kind == LineKind::Content && next.Cells.empty() &&
            (!next.Open || next.Open->Bullet || !next.Open->Strong))
            next.Kind = LineKind::Credit;
    }
    // Header words alone on their lines head columns only where one of them
    // names the title: "Title", "Artist", "Time" do; "Work", "Time" of an
    // unnumbered list of songs are titles.
    for (std::size_t i = 0; i < lines.size();) {
        if (lines[i].Kind != LineKind::Header || lines[i].HeaderWords != 1 || !lines[i].Cells.empty()) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool title = false;
        while (end < lines.size() && lines[end].Kind == LineKind::Header && lines[end].Cells.empty()) {
            title = title || lines[end].NamesTitle;
            ++end;
        }
        const bool block = end - i >= 2 && title;
        for (; i < end; ++i) {
            PastedLine& line = lines[i];
            if (block || line.HeaderWords != 1) continue;
            // A shop's button under a track (「試聴」, 「購入」) is no title.
            line.Kind = IsButtonText(line.Text) ? LineKind::Noise : LineKind::Content;
            line.Open = ReadOpening(line.Text, titleQuotation);
        }
    }
    // A header whose words ran together ("No TitreParolesMusique Durée"):
    // the numbered rows under it ran their cells together too.
    {
        const PastedLine* runTogether = nullptr;
        int expected = 1;  // the number the next row should have
        // The last row when its header has a length column and the row
        // showed none yet: the next line may be its wrapped end.
        PastedLine* unfinished = nullptr;
        std::string_view unfinishedText;  // that row's text after its number
        const auto cellsOf = [&](std::string_view text) {
            std::vector<std::string_view> cells = RunTogetherCells(text);
            if (cells.empty()) return cells;
            const std::span<const ColumnRole> roles(runTogether->Roles.begin(), runTogether->Roles.size());
            // The number's own column, already read.
            if (roles.front() == ColumnRole::Number) cells.insert(cells.begin(), std::string_view());
            JoinTitleBeforeLength(cells, roles);
            return cells;
        };
        const auto holdsLength = [](const std::vector<std::string_view>& cells) {
            return std::any_of(cells.begin(), cells.end(), [](std::string_view cell) { return IsDuration(cell); });
        };
        for (PastedLine& line : lines) {
            if (line.Kind == LineKind::Content && line.Cells.empty() && !line.Open) {
                int disc = 0;
                if (std::vector<ColumnRole> roles = RunTogetherHeader(line.Text, disc); !roles.empty()) {
                    line.Kind = LineKind::Header;
                    line.DiscNumber = disc;
                    line.HeaderWords = static_cast<int>(roles.size());
                    line.NamesTitle = true;
                    line.Roles = std::move(roles);
                    runTogether = &line;
                    expected = 1;
                    unfinished = nullptr;
                    continue;
                }
            }
            if (line.Kind == LineKind::Header) runTogether = nullptr;
            if (line.Kind == LineKind::Disc) expected = 1;
            if (!runTogether || line.Kind != LineKind::Content || !line.Cells.empty()) {
                unfinished = nullptr;
                continue;
            }
            // 「2走れ!1:51」, 「324時間の約束2:03」: a number run on to its
            // title, read as the number the rows have come to.
            if ((!line.Open || line.Open->Number != expected) && (!line.Open || !line.Open->Timestamp)) {
                if (const std::size_t end = RunTogetherNumber(line.Text, expected); end != npos)
                    line.Open = Opening{end, expected, 0, false, true};
            }
            // "2. A Song That Goes On and" / "OnThe Greyfields2:45": a row
            // wrapped before its length goes on in a line without a number,
            // which brings the length.
            if (unfinished && !line.Open) {
                std::string joined(unfinishedText);
                if (!JoinsWithoutBlank(unfinishedText, line.Text)) joined += ' ';
                joined.append(line.Text);
                reading.Kept.push_back(std::move(joined));
                const std::string_view kept = reading.Kept.back();
                reading.KeptFrom.emplace(kept.data(), Reading::KeptText{kept.data() + kept.size(),
                                                                        PlaceInPaste(reading, unfinishedText.data())});
                if (std::vector<std::string_view> cells = cellsOf(kept); holdsLength(cells)) {
                    unfinished->Cells = std::move(cells);
                    line.Kind = LineKind::Noise;  // now part of the row above
                }
                unfinished = nullptr;
                continue;
            }
            unfinished = nullptr;
            if (!line.Open || line.Open->Timestamp) continue;
            expected = line.Open->Number + 1;
            const std::string_view text = line.Text.substr(line.Open->End);
            std::vector<std::string_view> cells = cellsOf(text);
            if (cells.empty()) continue;
            if (runTogether->Roles.front() == ColumnRole::Number) line.NumberCell = 0;
            const bool lengthColumn = std::find(runTogether->Roles.begin(), runTogether->Roles.end(),
                                                ColumnRole::Length) != runTogether->Roles.end();
            if (lengthColumn && !holdsLength(cells)) {
                unfinished = &line;
                unfinishedText = TrimBlanks(text);
            }
            line.Cells = std::move(cells);
        }
    }
    CutRowsRunTogether(lines);
    // Times alone that open blocks rather than end them: each opens a block.
    {
        std::vector<std::size_t> times;
        std::vector<std::size_t> runs;  // content lines after each time
        std::size_t before = 0;  // content lines before the first time
        bool rising = true;
        long previous = -1;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].Kind == LineKind::Content) {
                if (times.empty()) {
                    ++before;
                } else {
                    ++runs.back();
                }
            }
            if (lines[i].Kind != LineKind::Duration) continue;
            const long seconds = ClockSeconds(lines[i].Text);
            rising = rising && seconds > previous;
            previous = seconds;
            times.push_back(i);
            runs.push_back(0);
        }
        if (rising && times.size() >= kFewestStartTimes) {
            std::map<std::size_t, std::size_t> sizes;
            for (std::size_t k = 0; k + 1 < runs.size(); ++k) ++sizes[runs[k]];
            const auto typical = std::max_element(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
                                     return a.second < b.second;
                                 })->first;
            if (typical >= 1 && runs.back() == typical && before < typical) {
                for (const std::size_t i : times) {
                    lines[i].Kind = LineKind::Content;
                    lines[i].Open = Opening{lines[i].Text.size(), 0, 0, true, true};
                }
            }
        }
    }
    // "Talk" is talk where the page names other talk too ("MC", "SE");
    // alone it is a song's title.
    if (std::none_of(lines.begin(), lines.end(),
                     [](const PastedLine& line) { return line.Kind == LineKind::Talk && !line.TalkAlsoTitle; })) {
        for (PastedLine& line : lines) {
            if (line.Kind == LineKind::Talk) line.Kind = LineKind::Content;
        }
    }
    MarkEdgeChapters(lines);
    // One kind of opening marks the tracks of a list: where timestamps or
    // bullets mark most, a number that opens another line is part of its
    // text ("7 - 8 pm" above a radio playlist), and where numbers do, a
    // bullet opens a note under a track.
    {
        std::size_t numbers = 0, timestamps = 0, bullets = 0;
        for (const PastedLine& line : lines) {
            if (line.Kind != LineKind::Content || !line.Open || !line.Cells.empty()) continue;
            if (line.Open->Timestamp) {
                ++timestamps;
            } else if (line.Open->Bullet) {
                ++bullets;
            } else {
                ++numbers;
            }
        }
        const bool marksWin = timestamps + bullets > numbers && timestamps + bullets >= kFewestMarkedTracks;
        const bool numbersWin = numbers >= kFewestMarkedTracks && numbers > bullets;
        for (PastedLine& line : lines) {
            if (line.Kind != LineKind::Content || !line.Open || !line.Cells.empty()) continue;
            const bool mark = line.Open->Timestamp || line.Open->Bullet;
            if ((marksWin && !mark && !line.Open->Strong) || (marksWin && !mark && timestamps > bullets) ||
                (numbersWin && line.Open->Bullet))
                line.Open.reset();
        }
    }
    // A credit broken after its role's colon (「作詞:遠藤 / 作曲:」) goes on
    // with the name on the next line: credits, not the track's performer.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const PastedLine& line = lines[i];
        PastedLine& next = lines[i + 1];
        if ((line.Kind == LineKind::Credit || line.Kind == LineKind::Heading) && next.Kind == LineKind::Content &&
            !next.Open && next.Cells.empty() && !IsSentence(next.Text) && EndsWithOpenRole(line.Text))
            next.Kind = LineKind::Credit;
    }
    const PastedLine* header = nullptr;
    for (const PastedLine& line : lines) {
        reading.Headers.push_back(header);
        if (line.Kind == LineKind::Header && line.Roles.size() >= 2) header = &line;
    }
    // One CD: a second disc heading, or a track of another disc, ends it.
    reading.End = lines.size();
    int disc = 0;
    int positionDisc = 0;
    bool tracksSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PastedLine& line = lines[i];
        // A product's video disc after its CD: the videos are no tracks of the CD.
        if (line.Kind == LineKind::Disc && line.VideoDisc) {
            if (disc != 0 || tracksSeen) {
                reading.End = i;
                break;
            }
            continue;
        }
        tracksSeen = tracksSeen || line.Kind == LineKind::Content;
        // A header row naming its disc (「No.Disc 2 曲名時間」) heads that disc.
        if (line.Kind == LineKind::Disc || (line.Kind == LineKind::Header && line.DiscNumber > 0)) {
            if (disc != 0) {
                reading.End = i;
                break;
            }
            disc = line.DiscNumber;
        }
        if (line.Open && line.Open->Disc > 0) {
            if (positionDisc == 0) positionDisc = line.Open->Disc;
            if (line.Open->Disc != positionDisc) line.Kind = LineKind::Heading;
        }
    }
    return reading;
}

bool IsTrackOpening(const PastedLine& line) {
    return (line.Kind == LineKind::Content && line.Open) || line.Kind == LineKind::PlaylistEntry ||
           line.Kind == LineKind::FilePath;
}

namespace {

Record RecordOf(const Reading& reading, std::size_t i, bool numbered) {
    const PastedLine& line = reading.Lines[i];
    Record record;
    if (!line.Cells.empty()) {
        record.Row = &line;
        record.Header = reading.Headers[i];
    } else if (line.Open && (numbered || line.Open->Strong || line.Kind == LineKind::FilePath)) {
        record.Text = TrimBlanks(line.Text.substr(line.Open->End));
        // "1.-Title": a dash glued to the number's stop goes with the number.
        if (line.Open->End > 0 && line.Text[line.Open->End - 1] == '.' && !record.Text.empty() &&
            record.Text.data() == line.Text.data() + line.Open->End && record.Text[0] == '-' &&
            record.Text.size() > 1 && !IsBlankKey(CharKey(record.Text, 1)) && record.Text[1] != '-')
            record.Text.remove_prefix(1);
    } else {
        record.Text = line.Text;
    }
    record.Playlist = line.Kind == LineKind::PlaylistEntry || line.Kind == LineKind::FilePath;
    // In a numbered list a bare "4 Title" is numbered too: talk there has no number.
    record.Numbered = line.Open && !line.Open->Timestamp && !line.Open->Bullet && (line.Open->Strong || numbered);
    record.Timed = line.Open && line.Open->Timestamp;
    return record;
}

// Whether `text` ends in a colon, as a credit whose name a page put on the next line.
bool EndsInColon(std::string_view text) {
    const std::size_t last = LastCharStart(text);
    return last != npos && CharKey(text, last) == ':';  // the full-width colon keys as ':'
}

// Where the title starts when `text` opens with the number `next` glued to
// a letter ("10Best"), else npos.
std::size_t GluedNextNumber(std::string_view text, int next) {
    int value = 0;
    std::size_t at = 0;
    while (at < text.size() && at < 4 && text[at] >= '0' && text[at] <= '9') value = value * 10 + (text[at++] - '0');
    if (at == 0 || at == text.size() || value != next) return npos;
    const unsigned key = CharKey(text, at);
    return IsLetterKey(key) || (key >= 0x80 && !IsSignKey(key) && !IsBlankKey(key)) ? at : npos;
}

// `talk` counts the lines of text after the first track that follow no
// track and are left out.
std::vector<Record> NumberedRecords(const Reading& reading, std::size_t& talk) {
    std::vector<Record> records;
    records.reserve(static_cast<std::size_t>(std::count_if(
        reading.Lines.begin(), reading.Lines.begin() + static_cast<std::ptrdiff_t>(reading.End), IsTrackOpening)));
    bool following = false;
    bool afterEntry = false;
    bool gluedNumbers = false;  // a number seen glued to its title ("01Welcome")
    // The line before was a credit ending in its colon ("作詞:"), the name on the line after.
    bool afterBareCredit = false;
    int lastNumber = -1;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (afterBareCredit && line.Kind == LineKind::Content && !line.Open && line.Cells.empty()) {
            // The credit's name, broken off at a link: "作詞:" / "春日徹 / 作曲:" / "柏木凛".
            afterBareCredit = EndsInColon(line.Text);
            continue;
        }
        afterBareCredit = line.Kind == LineKind::Credit && EndsInColon(line.Text);
        if (line.Kind == LineKind::FilePath && afterEntry) {
            afterEntry = false;  // the file of the entry before
            continue;
        }
        const bool numberAlone = line.Kind == LineKind::Content && line.Open && line.Cells.empty() &&
                                 !line.Open->Timestamp && line.Open->End == line.Text.size();
        // A web player's block: a number alone, then a title that is itself
        // a number ("77") and does not go on from the track's.
        if (IsTrackOpening(line) && numberAlone && following && !records.empty() && records.back().Text.empty() &&
            !records.back().Row && records.back().Followers.empty() && line.Open->Number != lastNumber + 1) {
            records.back().Followers.push_back(line.Text);
            continue;
        }
        // "10Best Cousin's Boat" after "09Winter Song": a number glued to its
        // title, read as one where the list glues its numbers and this one
        // goes on from the track before ("2nd verse" under track 1 is text).
        if (gluedNumbers && line.Kind == LineKind::Content && !line.Open && line.Cells.empty() && lastNumber > 0 &&
            !records.empty()) {
            if (const std::size_t end = GluedNextNumber(line.Text, lastNumber + 1); end != npos) {
                Record record;
                record.Text = TrimBlanks(line.Text.substr(end));
                record.Numbered = true;
                records.push_back(std::move(record));
                ++lastNumber;
                following = true;
                afterEntry = false;
                continue;
            }
        }
        if (IsTrackOpening(line)) {
            records.push_back(RecordOf(reading, i, true));
            if (line.Kind == LineKind::Content && line.Open) {
                lastNumber = line.Open->Number;
                const std::size_t end = line.Open->End;
                gluedNumbers = gluedNumbers || (!line.Open->Timestamp && end > 0 && end < line.Text.size() &&
                                                IsDigitKey(static_cast<unsigned char>(line.Text[end - 1])));
            }
            following = true;
            afterEntry = line.Kind == LineKind::PlaylistEntry;
            continue;
        }
        switch (line.Kind) {
        case LineKind::Content:
            if (following && !line.Cells.empty()) {
                // A row that a web player cut after the title: its first text cell.
                const auto cell = std::find_if(line.Cells.begin(), line.Cells.end(), [](std::string_view text) {
                    return !text.empty() && !IsDuration(text);
                });
                if (cell != line.Cells.end()) records.back().Followers.push_back(*cell);
            } else if (following && !IsSentence(line.Text)) {
                records.back().Followers.push_back(line.Text);
            } else {
                following = false;
                // Text before the first track is the page's lead-in, not
                // a track the list loses.
                if (!records.empty()) ++talk;
            }
            break;
        case LineKind::Performer:
            if (!records.empty() && following) records.back().Performer = line.Text;
            break;
        case LineKind::Blank:
        case LineKind::Heading:
        case LineKind::Talk:
            // A block of talk ("12:10 AM", "Talk break") is no track.
            if (following && !records.empty() && records.back().Text.empty() && !records.back().Row &&
                records.back().Followers.empty())
                records.pop_back();
            following = false;
            break;
        case LineKind::Disc:
        case LineKind::Footer:
            following = false;
            break;
        default:
            break;
        }
    }
    return records;
}

// Items a page wrapped onto the next line ("1. No fue sencillo" / "volver a casa
// - Writer"), joined again where most items before the last with a line
// under them read so: the next line goes on with the phrase or brings the
// list's separator.
void JoinWrappedLines(std::vector<Record>& records, const Reading& reading) {
    // Most lists have no line under an item but the last: nothing to read.
    if (std::none_of(records.begin(), records.end() - (records.empty() ? 0 : 1), [](const Record& record) {
            return !record.Row && !record.Text.empty() && !record.Followers.empty();
        }))
        return;
    // A dash that opens a line under a track is the list's sign only where
    // the list's lines hold such signs; else it is a bullet before a note.
    const bool signsLead = std::any_of(records.begin(), records.end(), [](const Record& record) {
        return HoldsSplitSign(record.Text) || (!record.Followers.empty() && HoldsSplitSign(record.Followers.front()));
    });
    // A line under a track that brings the sign is the item wrapped where
    // some numbered line holds the sign whole ("6. Ya mi kesho - Name"); where
    // none does, the lines under the titles are a layout of their own
    // ("Title" / "Artist - Album").
    const bool signOnItsLine =
        std::any_of(records.begin(), records.end(), [](const Record& record) { return HoldsSplitSign(record.Text); });
    const auto wraps = [signsLead, signOnItsLine](std::string_view text, std::string_view next) {
        return GoesOnFrom(text, next, signsLead) || (signOnItsLine && BringsTheSeparator(text, next));
    };
    std::size_t followed = 0;
    std::size_t wrapped = 0;
    // The last item is left out of the count: talk after the list may follow it.
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        const Record& record = records[i];
        if (record.Row || record.Text.empty() || record.Followers.empty()) continue;
        ++followed;
        if (wraps(record.Text, record.Followers.front())) ++wrapped;
    }
    if (wrapped == 0 || wrapped * kWrappedShare.second <= followed * kWrappedShare.first) return;
    for (Record& record : records) {
        if (record.Row || record.Text.empty()) continue;
        std::size_t joined = 0;
        while (joined < kMostWrappedLines && joined < record.Followers.size() &&
               wraps(record.Text, record.Followers[joined])) {
            std::string text(TrimBlanks(record.Text));
            if (!JoinsWithoutBlank(record.Text, record.Followers[joined])) text += ' ';
            text.append(TrimBlanks(record.Followers[joined]));
            const char* from = PlaceInPaste(reading, record.Text.data());
            reading.Kept.push_back(std::move(text));
            record.Text = reading.Kept.back();
            reading.KeptFrom.emplace(record.Text.data(),
                                     Reading::KeptText{record.Text.data() + record.Text.size(), from});
            ++joined;
        }
        record.Followers.erase(record.Followers.begin(),
                               record.Followers.begin() + static_cast<std::ptrdiff_t>(joined));
    }
}

// Resolves the lines that followed each numbered line: the title and the
// performer of a number alone, or the performer of a numbered title, where
// the tracks before the last follow one pattern (the last may be followed by
// talk, which `talk` counts: the lines after the list that could be tracks).
std::vector<Parts> PartsOfNumbered(std::vector<Record>& records, std::size_t& talk, const Reading& reading) {
    JoinWrappedLines(records, reading);
    std::vector<Parts> all;
    // Reserved whole, as every list of one a line below: a growing vector holds up to twice its room.
    all.reserve(records.size());
    std::map<std::size_t, std::size_t> patterns;
    std::size_t withFollowers = 0;
    for (std::size_t i = 0; i + 1 < records.size(); ++i) {
        ++patterns[std::min<std::size_t>(records[i].Followers.size(), 3)];
        if (!records[i].Followers.empty()) ++withFollowers;
    }
    std::size_t typical = 0;
    std::size_t often = 0;
    for (const auto& [size, times] : patterns) {
        if (times > often) {
            typical = size;
            often = times;
        }
    }
    const std::size_t earlier = records.empty() ? 0 : records.size() - 1;
    const bool artistLines = earlier > 0 && withFollowers * 3 >= earlier * 2;
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& record = records[i];
        SpareVector<std::string_view>& followers = record.Followers;
        const bool last = i + 1 == records.size();
        // The last item keeps the lines the others have, and a number alone its title's line.
        const std::size_t kept = record.Text.empty() && !record.Row ? std::max<std::size_t>(typical, 1) : typical;
        const std::size_t limit =
            last ? (earlier == 0 ? std::min<std::size_t>(followers.size(), 2) : kept) : followers.size();
        if (followers.size() > limit) {
            if (last) talk += followers.size() - limit;
            followers.resize(limit);
        }
        Parts parts;
        parts.Playlist = record.Playlist;
        if (record.Row) {
            parts = PartsOfRow(record);
            if (parts.Artist.empty() && artistLines && !followers.empty()) {
                parts.Artist = followers[0];
                parts.Split = false;
            }
        } else if (record.Text.empty()) {
            if (!followers.empty()) parts.Title = followers[0];
            if (followers.size() >= 2) parts.Artist = followers[1];
            parts.Split = parts.Artist.empty();
            // Which line of the block is the title, the page tells as a whole.
            parts.CellGuess = !parts.Split;
            parts.TimedBlock = parts.CellGuess && record.Timed;
        } else {
            parts.Title = record.Text;
            if (artistLines && !followers.empty()) {
                parts.Artist = followers[0];
            } else {
                parts.Split = true;
            }
        }
        if (!record.Performer.empty() && parts.Artist.empty()) {
            parts.Artist = record.Performer;
            parts.Split = false;
        }
        parts.Playlist = record.Playlist;
        parts.Numbered = record.Numbered;
        all.push_back(parts);
    }
    return all;
}

}  // namespace

std::vector<Parts> PartsOfNumberedLines(const Reading& reading, std::size_t& talk) {
    std::vector<Record> records = NumberedRecords(reading, talk);
    return PartsOfNumbered(records, talk, reading);
}

// The time ends a track.
std::vector<Parts> PartsOfPlayerBlocks(const Reading& reading, std::size_t&) {
    std::vector<Parts> all;
    std::vector<std::vector<std::string_view>> groups(1);
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (line.Kind == LineKind::Content) {
            groups.back().push_back(RecordOf(reading, i, false).Text.empty() ? line.Text
                                                                             : RecordOf(reading, i, false).Text);
        } else if (line.Kind == LineKind::Duration && !groups.back().empty()) {
            groups.emplace_back();
        }
    }
    // The first group longer than the others' usual size holds the
    // page's heading before the first track's lines.
    std::map<std::size_t, std::size_t> sizes;
    for (std::size_t g = 1; g + 1 < groups.size(); ++g) ++sizes[groups[g].size()];
    if (!sizes.empty()) {
        const auto usual = std::max_element(sizes.begin(), sizes.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
        const std::size_t typical = usual->first;
        // Every other group of one size: a first track with a line more is no heading's.
        if (typical >= 1 && usual->second + 2 == groups.size() && groups.front().size() > typical)
            groups.front().erase(groups.front().begin(), groups.front().end() - static_cast<long>(typical));
    }
    for (const std::vector<std::string_view>& group : groups) {
        if (group.empty()) continue;
        Parts parts;
        parts.Title = group[0];
        if (group.size() >= 2) parts.Artist = group[1];
        parts.Split = parts.Artist.empty();
        all.push_back(parts);
    }
    return all;
}

// "Artist - Title (Live) The remix slows the hook right down.",
// "Artist - Title Buy it at the merch stand!": a track with the host's remark
// after it, which alone makes no sentence of it.
bool HoldsBlankDash(std::string_view text) {
    return std::any_of(kSplitSigns.begin(), kSplitSigns.end(),
                       [&](const SplitSign& sign) { return IsBlankDash(sign.Text) && Find(text, sign.Text) != npos; });
}

bool IsRemarkedTrack(std::string_view text) {
    const std::string_view bare = WithoutProseTail(WithoutTitleRemarks(text));
    if (bare.size() == TrimBlanks(text).size() || IsSentence(bare)) return false;
    return HoldsBlankDash(bare);
}

// Share of the lines that may be tracks holding "A - B" before a sentence
// with a dash in it is such a track, not a lead-in: more than half, as on a
// radio page of "Artist - Title" lines; a lead-in "Album – the new record
// from …" above a list of bare titles is the only line with a dash.
constexpr std::size_t kDashPageShare = 2;

std::vector<Parts> PartsOfLines(const Reading& reading, std::size_t& talk) {
    const auto mayBeTrack = [](const PastedLine& line) {
        return line.Kind == LineKind::Content || line.Kind == LineKind::Noise || line.MayBeTrack;
    };
    std::vector<Parts> all;
    // Room for every line that may be a track, counted first, so the list
    // is never held twice while it grows, nor room kept for blank lines.
    all.reserve(static_cast<std::size_t>(std::count_if(
        reading.Lines.begin(), reading.Lines.begin() + static_cast<std::ptrdiff_t>(reading.End), mayBeTrack)));
    // Counted only when a sentence with a remark asks, as few pages hold one.
    std::optional<bool> dashPage;
    const auto isDashPage = [&] {
        if (!dashPage) {
            std::size_t lines = 0;
            std::size_t dashed = 0;
            for (std::size_t at = 0; at < reading.End; ++at) {
                if (!mayBeTrack(reading.Lines[at])) continue;
                ++lines;
                dashed += HoldsBlankDash(reading.Lines[at].Text) ? 1 : 0;
            }
            dashPage = dashed * kDashPageShare > lines;
        }
        return *dashPage;
    };
    // The article's next section after the list: talk, every line of it.
    const std::size_t end = ListSectionEnd(reading);
    talk += static_cast<std::size_t>(std::count_if(reading.Lines.begin() + static_cast<std::ptrdiff_t>(end),
                                                   reading.Lines.begin() + static_cast<std::ptrdiff_t>(reading.End),
                                                   mayBeTrack));
    for (std::size_t i = 0; i < end; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (line.Kind == LineKind::Content && line.Cells.empty() && IsSentence(line.Text) &&
            !(IsRemarkedTrack(line.Text) && isDashPage())) {
            ++talk;  // a lead-in or a remark: "We counted 24 songs tonight."
            continue;
        }
        if (mayBeTrack(line)) {
            const Record record = RecordOf(reading, i, false);
            Parts parts;
            if (record.Row) {
                parts = PartsOfRow(record);
            } else {
                parts.Title = record.Text;
                parts.Split = true;
            }
            all.push_back(parts);
        } else if (line.Kind == LineKind::Performer && !all.empty() && all.back().Artist.empty()) {
            all.back().Artist = line.Text;
            all.back().Split = false;
        }
    }
    return all;
}

bool HasChartPlaces(const Reading& reading) {
    std::size_t places = 0;
    std::size_t numbers = 0;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (line.Kind == LineKind::Blank || !line.Cells.empty()) continue;
        if (const std::optional<std::string_view> song = ChartSong(line.Text); song && !IsSentence(*song)) {
            ++places;
        } else if (IsTrackOpening(line)) {
            ++numbers;
        }
    }
    return places >= kFewestMarkedTracks && places > numbers;
}

std::vector<Parts> PartsOfChart(const Reading& reading, std::size_t& talk) {
    std::vector<Parts> all;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (line.Kind == LineKind::Blank || !line.Cells.empty()) continue;
        if (const std::optional<std::string_view> song = ChartSong(line.Text); song && !IsSentence(*song)) {
            Parts parts;
            parts.Title = *song;
            parts.Split = true;
            parts.Numbered = true;
            parts.Chart = true;
            all.push_back(parts);
        } else if (line.Kind == LineKind::Performer && !all.empty() && all.back().Artist.empty()) {
            all.back().Artist = line.Text;
            all.back().Split = false;
        } else if (line.Kind == LineKind::Content && !all.empty()) {
            ++talk;
        }
    }
    return all;
}

namespace {

// A chart's performers set without a sign: "Maple(森川遥斗)", "COLD SNAP RINNE".
void SplitChartNames(std::vector<Parts>& all) {
    std::vector<Parts*> lines;
    std::vector<std::string_view> titles;
    for (Parts& parts : all) {
        if (!parts.Split || parts.WasSplit || !parts.Artist.empty()) continue;
        lines.push_back(&parts);
        titles.push_back(WithoutTrailingDuration(parts.Title));
    }
    const std::vector<std::optional<ChartName>> names = ChartNames(titles);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!names[i]) continue;
        lines[i]->Title = names[i]->Title;
        lines[i]->Artist = names[i]->Artist;
        lines[i]->Split = false;
        lines[i]->WasSplit = true;
    }
}

// Lines that set the title in Japanese quotes with its performer beside it
// (「1.『あさもや』柚木多香子」), where the list's names read as performers.
void SplitQuotedTitles(std::vector<Parts>& all, bool chart) {
    std::vector<std::pair<Parts*, QuotedTitle>> quoted;
    std::vector<std::string_view> names;
    std::size_t lines = 0;
    for (Parts& parts : all) {
        if (!parts.Split || !parts.Artist.empty()) continue;
        ++lines;
        // Quotes and the signs before them are beyond ASCII: a title opening
        // in ASCII holds none, and is not read again for its time.
        const std::string_view text = TrimBlanks(parts.Title);
        if (!chart && (text.empty() || static_cast<unsigned char>(text[0]) < 0x80)) continue;
        if (const std::optional<QuotedTitle> title = ReadQuotedTitle(WithoutTrailingDuration(text), chart)) {
            quoted.emplace_back(&parts, *title);
            names.push_back(title->Name);
        }
    }
    if (!QuotesNamePerformers(names, lines)) return;
    std::map<std::string_view, int> times;
    for (std::string_view name : names) ++times[name];
    for (auto& [parts, title] : quoted) {
        // Outside a chart a bracketed name may gloss the title ("(Yoake no
        // Uta)"): it names the singer with a mark, or where it comes back.
        // Such a line is still a track of the list, not talk around it.
        if (!MayNamePerformer(title.Name) || (!chart && title.Bracketed && !title.Marked && times[title.Name] < 2)) {
            parts->Split = false;
            continue;
        }
        parts->Title = title.Title;
        parts->Artist = title.Name;
        parts->Split = false;
        parts->WasSplit = true;
    }
}

}  // namespace

// Words inside the brackets of a line before it is a remark of the show's
// host ("[A request from Tom in Leeds]"), not a track: a bracketed track or
// part ("[Intro]", "(Untitled)") has one or two.
constexpr std::size_t kBracketRemarkWords = 3;

// A radio page's lines wholly in brackets between the songs ("[Live in the
// studio]") are the host's remarks: talk, as long as the line has no
// number and no second side.
void MarkBracketedRemarks(std::vector<Parts>& all) {
    for (Parts& parts : all) {
        if (!parts.Split || parts.Numbered || parts.Playlist || !parts.Artist.empty()) continue;
        const std::string_view text = TrimBlanks(parts.Title);
        if (text.size() < 2 || (text.front() != '[' && text.front() != '(')) continue;
        const char closer = text.front() == '[' ? ']' : ')';
        if (text.back() != closer || text.find(closer) != text.size() - 1) continue;
        const auto words = static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1;
        if (words >= kBracketRemarkWords) parts.Talk = true;
    }
}

std::vector<FoundTrack> TracksOfParts(std::vector<Parts> all, std::string_view artistQuotation, TrackOrder order,
                                      std::size_t& left) {
    const bool chart = std::any_of(all.begin(), all.end(), [](const Parts& parts) { return parts.Chart; });
    SplitQuotedTitles(all, chart);
    // "Title – 3:45": the time goes before the sign is looked for, and so
    // does a credit in brackets, whose "/" parts no title from a performer
    // ("Title (Lyrics: X / Music: Y)"), and so does a note of the work a
    // song comes from, whose colon parts nothing ("Title [Series: ED]");
    // where most lines end in a time, a time glued to the title ("Mar3:24")
    // is one too.
    {
        const auto timed = static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const Parts& parts) {
            return WithoutTrailingDuration(parts.Title).size() != TrimBlanks(parts.Title).size();
        }));
        const bool glued = timed >= kFewestMarkedTracks && timed * kTimedShare.second >= all.size() * kTimedShare.first;
        for (Parts& parts : all) {
            if (parts.Split) parts.Title = WithoutWorkNote(WithoutCreditGroups(WithoutTrailingDuration(parts.Title)));
            if (glued) parts.Title = WithoutGluedDuration(parts.Title);
        }
    }
    KeepQuotedLines(all);
    WithoutChoosers(all);
    SplitAtMiddleTimes(all, order);
    SplitAtClosingQuotes(all, order);
    SplitByLines(all);
    SplitNotedRadioLines(all);
    SplitTitles(all, artistQuotation, order);
    if (chart) SplitChartNames(all);
    OrderGuessedCells(all, order);
    WithoutRolesAndCredits(all);
    MarkBracketedRemarks(all);
    // "Artist - Title Buy it at the merch stand!": the host's prose after the title.
    for (Parts& parts : all) {
        if (parts.WasSplit && !parts.Artist.empty()) parts.Title = WithoutProseTail(parts.Title);
    }
    WithoutWriterMarks(all);
    WithoutTranslatedTitles(all);
    // "Late Night Session — show of 12 March": the page's heading, no song.
    for (Parts& parts : all) {
        if (parts.WasSplit && !parts.Numbered && !parts.Playlist && (NamesADay(parts.Title) || NamesADay(parts.Artist)))
            parts.Talk = true;
    }
    // Where nearly every line not numbered is "A - B", one without its two
    // sides is a heading, a date or the talk between tracks ("News and
    // weather" in a radio playlist).
    {
        std::size_t candidates = 0;
        std::size_t split = 0;
        for (const Parts& parts : all) {
            if (parts.Numbered || parts.Playlist || parts.Talk || !(parts.Split || parts.WasSplit)) continue;
            ++candidates;
            if (parts.WasSplit) ++split;
        }
        if (split >= kFewestTwoSidedLines && split * kTwoSidedShare.second >= candidates * kTwoSidedShare.first) {
            const auto talk = [](const Parts& parts) {
                return !parts.Numbered && !parts.Playlist && parts.Split && !parts.WasSplit;
            };
            left += static_cast<std::size_t>(std::count_if(all.begin(), all.end(), talk));
            all.erase(std::remove_if(all.begin(), all.end(), talk), all.end());
        }
    }

    left +=
        static_cast<std::size_t>(std::count_if(all.begin(), all.end(), [](const Parts& parts) { return parts.Talk; }));
    all.erase(std::remove_if(all.begin(), all.end(), [](const Parts& parts) { return parts.Talk; }), all.end());
    std::vector<FoundTrack> tracks;
    tracks.reserve(all.size());
    const bool singerColumn = HasSingerColumn(all);
    const bool creditColumn = !singerColumn && HasCreditColumn(all);
    const bool listStops = EndInStops(all);
    const bool sentenceEnd = EndsAsSentence(all);
    for (const Parts& parts : all) {
        std::string_view title = creditColumn ? WithoutNameGroup(parts.Title) : parts.Title;
        std::string_view artist = parts.Artist;
        if (const std::size_t open = singerColumn ? SingerGroupOpen(title) : npos; open != npos) {
            const std::string_view whole = TrimBlanks(title);
            const Group group = LastGroup(whole);
            title = TrimBlanks(whole.substr(0, open));
            artist = group.Inside;
        } else if (artist.empty()) {
            if (const std::optional<Split> vocal = VocalCredit(title)) {
                title = vocal->Left;
                artist = vocal->Right;
            }
        }
        if (listStops || (sentenceEnd && &parts == &all.back())) title = WithoutStop(title);
        // 「愛 作詩:内山」: the credits a Japanese list runs on after the title.
        title = WithoutCreditsAfterName(title);
        std::string noted;
        if (!parts.TitleNote.empty()) {
            noted.assign(TrimBlanks(title));
            noted += ' ';
            noted.append(parts.TitleNote);
            title = noted;
        }
        FoundTrack track{CleanTitle(title), CleanArtist(artist)};
        if (track.Title.empty()) std::swap(track.Title, track.Artist);
        if (track.Title.empty()) {
            ++left;
            continue;
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

std::vector<FoundTrack> FindTracks(std::string_view pasted, std::string_view titleQuotation,
                                   std::string_view artistQuotation, TrackOrder order, std::size_t* leftOut) {
    std::size_t left = 0;
    const std::optional<std::string> prepared = PreparedPaste(pasted);
    std::vector<FoundTrack> tracks =
        ReadBestReading(prepared ? *prepared : pasted, titleQuotation, artistQuotation, order, left);
    if (leftOut) *leftOut = left;
    return tracks;
}

}  // namespace velkaro::paste
