#include "paste/pasted_tracks.h"

#include <algorithm>
#include <map>
#include <optional>

#include "paste/pasted_line.h"
#include "paste/pasted_text.h"
#include "paste/run_together_cells.h"
#include "text/utf.h"
#include "paste/paste_words.h"

namespace velkaro::paste {
namespace {

// A line after a track's number longer than this is talk: the longest
// titles seen run to about 150 bytes of UTF-8 (50 kanji).
constexpr std::size_t kLongestFollower = 200;
// Words of a shorter line that ends in a stop, exclamation or question mark
// before it reads as talk: titles that end so are short ("Help!", "Where
// Is My Mind?"), the talk between tracks is a sentence.
constexpr std::size_t kSentenceWords = 6;
// Bytes of a Japanese line ending in 「。」 before it reads as talk (8 kanji).
constexpr std::size_t kShortestJapaneseSentence = 24;
// Lines of one kind of opening (timestamps, bullets, numbers) before that
// kind marks the list's tracks: two, as a list of two tracks shows.
constexpr std::size_t kFewestMarkedTracks = 2;
// How much more the notes on one side of "A - B" must say "title" than on
// the other before they decide the order: a single "feat. X" may follow a
// title as well as a performer.
constexpr int kLeastEvidence = 2;
// Numbered items on one line before it is a list run together ("1. A 2. B
// 3. C"); a title holds two numbers at most ("1. 2 Become 1"). A setlist run
// together with slashes needs two more, as "Title / Artist" holds one.
constexpr std::size_t kFewestRunOnItems = 3;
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
// Share of the titles that end in a full stop before the stop is the list's
// punctuation: three in five, as "Title..." and "Title?" end some without.
constexpr std::pair<std::size_t, std::size_t> kStopShare{3, 5};

// Times alone on their lines that open a radio playlist's blocks ("23:02",
// then title and artist) rather than end a web player's ("3:45" after
// them): at least this many, rising, with a whole block after the last
// and less than one before the first, where a player has the reverse.
constexpr std::size_t kFewestStartTimes = 3;

// Control characters but TAB and the line breaks become blanks, and a byte
// that starts no character of UTF-8 a '?', so every later step reads whole
// characters.
std::string Sanitize(std::string_view pasted) {
    std::string clean;
    clean.reserve(pasted.size());
    std::size_t i = 0;
    while (i < pasted.size()) {
        const std::size_t ascii = detail::SkipPrintableAsciiWords(pasted, i);
        clean.append(pasted.substr(i, ascii - i));
        i = ascii;
        if (i == pasted.size()) break;
        const auto byte = static_cast<unsigned char>(pasted[i]);
        if (byte >= 0x80) {
            const detail::CodeUnitChar read = detail::ReadUtf8(pasted, i);
            if (read.Valid && !(read.CodePoint >= 0x80 && read.CodePoint < 0xA0)) {
                clean.append(pasted.substr(i, read.Length));
            } else {
                clean += read.Valid ? ' ' : '?';
            }
            i += read.Length;
            continue;
        }
        clean += (byte == '\r' || byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7F))
                     ? static_cast<char>(byte)
                     : ' ';
        ++i;
    }
    return clean;
}

// Where in `line` the numbers 1, 2, 3 ... open items at word starts
// ("1. A 2. B 3. C"), when at least kFewestRunOnItems do; else empty.
std::vector<std::size_t> RunOnNumbers(std::string_view line) {
    std::vector<std::size_t> starts;
    int expected = 1;
    bool wordStart = true;
    for (std::size_t at = 0; at < line.size();) {
        const unsigned key = CharKey(line, at);
        if (wordStart && IsDigitKey(key)) {
            int value = 0;
            std::size_t end = at;
            while (end < line.size() && end - at < 4 && line[end] >= '0' && line[end] <= '9')
                value = value * 10 + (line[end++] - '0');
            const bool sign = end < line.size() && (line[end] == '.' || line[end] == ')');
            const bool decimal = sign && end + 1 < line.size() && line[end + 1] >= '0' && line[end + 1] <= '9';
            if (value == expected && sign && !decimal) {
                starts.push_back(at);
                ++expected;
            }
            at = end > at ? end : at + 1;
            wordStart = false;
            continue;
        }
        wordStart = IsBlankKey(key);
        at += CharSize(line, at);
    }
    if (starts.size() < kFewestRunOnItems) starts.clear();
    return starts;
}

// Where the first track starts after a lead-in that ends in a colon with no
// blank after it ("…tracklist:01. Title"), else npos. A clock ("0:01.") has
// a digit before its colon.
std::size_t LeadInCut(std::string_view line) {
    for (std::size_t colon = line.find(':'); colon != npos; colon = line.find(':', colon + 1)) {
        if (colon == 0 || IsDigitKey(static_cast<unsigned char>(line[colon - 1]))) continue;
        std::size_t at = colon + 1;
        while (at < line.size() && line[at] == '0') ++at;
        if (at + 1 < line.size() && line[at] == '1' && (line[at + 1] == '.' || line[at + 1] == ')') && at - colon <= 2)
            return colon + 1;
    }
    return npos;
}

// Lists that a page ran into one line, cut into lines of their own: at
// rising numbers, or at the slashes of a setlist ("A / B / C / D / E").
std::string SplitRunOnLines(std::string text) {
    std::string out;
    bool changed = false;
    std::size_t start = 0;
    while (start <= text.size()) {
        // By hand: find_first_of tries the two signs at every byte, one call each.
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const std::string_view line = std::string_view(text).substr(start, end - start);
        std::vector<std::size_t> cuts;
        if (line.find('\t') == npos && line.find(" | ") == npos) {
            cuts = RunOnNumbers(line);
            // A numbered line with slashes is a track whose title holds them.
            const std::string_view trimmed = TrimBlanks(line);
            const bool numbered = !trimmed.empty() && IsDigitKey(CharKey(trimmed, 0));
            if (cuts.empty() && !numbered) {
                std::size_t slashes = 0;
                for (std::size_t at = line.find(" / "); at != npos; at = line.find(" / ", at + 3)) ++slashes;
                if (slashes + 1 >= kFewestRunOnItems + 2) {
                    for (std::size_t at = line.find(" / "); at != npos; at = line.find(" / ", at + 3))
                        cuts.push_back(at + 3);
                    cuts.insert(cuts.begin(), 0);
                }
            }
        }
        if (cuts.empty() && line.find('\t') == npos) {
            // "Here's the tracklist:01. Artist – Title": the lead-in ran into the first track.
            if (const std::size_t cut = LeadInCut(line); cut != npos) cuts = {0, cut};
        }
        if (cuts.empty()) {
            if (changed) out.append(line);
        } else {
            // Until a line is cut the text stands as it is, with no copy.
            if (!changed) out.assign(text, 0, start);
            changed = true;
            for (std::size_t i = 0; i < cuts.size(); ++i) {
                if (i == 0 && cuts[0] > 0) {
                    out.append(line.substr(0, cuts[0]));
                    out += '\n';
                }
                std::string_view piece = line.substr(cuts[i], i + 1 < cuts.size() ? cuts[i + 1] - cuts[i] : npos);
                // The slash between setlist items goes with the cut.
                if (piece.size() >= 3 && piece.substr(piece.size() - 3) == " / " && i + 1 < cuts.size())
                    piece.remove_suffix(3);
                // "Setlist: Open Road", "Encore: Homeward": the heading on a line of its own.
                if (const std::size_t colon = piece.find(": ");
                    colon != npos && IsHeadingWord(piece.substr(0, colon))) {
                    out.append(piece.substr(0, colon + 1));
                    out += '\n';
                    piece.remove_prefix(colon + 2);
                }
                out.append(piece);
                if (i + 1 < cuts.size()) out += '\n';
            }
        }
        if (end == text.size()) break;
        if (changed) out += text[end];
        start = end + 1;
    }
    if (!changed) return text;
    return out;
}

// Calls `visit` with each line of `text`, in order: LF, CR LF and a lone CR
// each end a line. Read in place, so that a paste of many short lines needs
// no list of them.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        visit(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) visit(text.substr(start));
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
    return words >= kSentenceWords || (key == U'。' && text.size() > kShortestJapaneseSentence);
}

// A track as the page's lines give it, before title and performer are told apart.
struct Record {
    std::string_view Text;  // a line's text after its number: title and maybe performer
    const PastedLine* Row = nullptr;  // a table row instead of Text
    const PastedLine* Header = nullptr;  // the row's header
    std::vector<std::string_view> Followers;
    std::string_view Performer;
    bool Playlist = false;
    bool Numbered = false;  // a track number opened the line
    bool Timed = false;  // a timestamp opened the line
};

struct Parts {
    std::string_view Title;
    std::string_view Artist;
    bool Split = false;  // Title still holds the performer, to be split off
    bool Playlist = false;
    bool Numbered = false;  // a track number opened the line
    bool WasSplit = false;  // SplitTitles split it
    // A row without a header whose first two text cells were taken as title
    // and performer, in that order, for want of anything better.
    bool CellGuess = false;
    // A block under its time of day, a radio playlist's: title and
    // performer guessed as for cells.
    bool TimedBlock = false;
    // Seconds of the time in a cell before that row's text, else -1: a
    // start time when the rows' times rise, a length when they do not.
    long Clock = -1;
};

// Seconds of "3:45" or "1:02:03", else -1.
long ClockSeconds(std::string_view text) {
    long total = 0;
    long part = -1;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            part = (part < 0 ? 0 : part) * 10 + (c - '0');
            if (part > 100000) return -1;
        } else if (c == ':' && part >= 0) {
            total = (total + part) * 60;
            part = -1;
        } else {
            return -1;
        }
    }
    return part < 0 || text.find(':') == npos ? -1 : total + part;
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
// each character tries only the words that begin with it.
bool HoldsWordOf(std::string_view text, std::span<const std::string_view> words) {
    static const WordBuckets versions(kVersionWords, [](std::string_view word) { return word; });
    static const WordBuckets featuring(kFeaturingWords, [](std::string_view word) { return word; });
    const WordBuckets& buckets = words.data() == kVersionWords.data() ? versions : featuring;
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

// How strongly a side of "A - B" reads as a title: quoted, or a version
// note in brackets; a featuring word outside brackets reads as a performer.
int TitleEvidence(std::string_view side) {
    int score = 0;
    if (!side.empty()) {
        for (const QuotePair& quote : kQuotes) {
            if (MatchAt(side, 0, quote.Open) != npos) score += 2;
        }
    }
    for (std::size_t at = 0; at < side.size(); at += CharSize(side, at)) {
        const unsigned key = CharKey(side, at);
        if (key == '(' || key == '[') {
            if (HoldsWordOf(side.substr(at + CharSize(side, at)), kVersionWords)) ++score;
            break;
        }
        // Each character tries only the words that begin with it.
        static const WordBuckets featuring(kFeaturingWords, [](std::string_view word) { return word; });
        static const WordBuckets joins(kJoinWords, [](std::string_view word) { return word; });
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
void SplitTitles(std::vector<Parts>& all, std::string_view artistQuotation, TrackOrder order) {
    std::vector<Parts*> lines;
    for (Parts& parts : all) {
        if (parts.Split) lines.push_back(&parts);
    }
    if (lines.empty()) return;
    const auto count = [&](std::string_view sign) {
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
        if (!own.empty()) split = SplitAt(parts->Title, own);
        if (!split && ownBare) split = SplitAt(parts->Title, artistQuotation);
        if (!split && chosen) {
            split = SplitAt(parts->Title, chosen->Text);
            if (split && chosen->BareTitleOnly && IsQuoted(split->Left)) split.reset();
            if (!split && !chosen->Loose.empty()) {
                // The quote that opens the title stays with it, to go as a pair.
                split = SplitAt(parts->Title, chosen->Loose);
                const std::size_t quote = TrimBlanks(chosen->Loose).size();
                if (split && split->Right.data() >= parts->Title.data() + quote)
                    split->Right = std::string_view(split->Right.data() - quote, split->Right.size() + quote);
            }
            first = artistFirst;
        }
        if (!split) continue;
        parts->Title = first ? split->Right : split->Left;
        parts->Artist = first ? split->Left : split->Right;
        parts->WasSplit = true;
        // A side wholly in brackets is a remark on the track, not a name:
        // "Title – (a short bridge)".
        const auto bracketed = [](std::string_view side) {
            const std::size_t last = LastCharStart(side);
            return last != npos && last > 0 && CharKey(side, 0) == '(' && CharKey(side, last) == ')';
        };
        if (bracketed(parts->Artist) || IsRemark(parts->Artist)) {
            parts->Artist = {};
        } else if (bracketed(parts->Title) && !parts->Artist.empty()) {
            parts->Title = parts->Artist;
            parts->Artist = {};
        }
    }
}

// Kana or a kanji: a Japanese name or title.
bool HoldsJapanese(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const char32_t code = CodePointAt(text, at);
        if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF)) return true;
    }
    return false;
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
    return HoldsWordOf(inside, kVersionWords) || HoldsWordOf(inside, kFeaturingWords);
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

// `text` without one full stop at its end; "Wait..." keeps its dots.
std::string_view WithoutStop(std::string_view text) {
    text = TrimBlanks(text);
    const std::size_t last = LastCharStart(text);
    if (last == npos || last == 0 || CharKey(text, last) != '.') return text;
    if (CharKey(text, LastCharStart(text.substr(0, last))) == '.') return text;
    return TrimBlanks(text.substr(0, last));
}

// Whether the page ends its items with a full stop: most titles without a
// performer end in one, so it is the list's, not the titles'.
bool EndInStops(const std::vector<Parts>& all) {
    std::size_t titles = 0;
    std::size_t stops = 0;
    for (const Parts& parts : all) {
        if (!parts.Artist.empty() || parts.WasSplit) continue;
        ++titles;
        if (WithoutStop(parts.Title).size() != TrimBlanks(parts.Title).size()) ++stops;
    }
    return stops >= kFewestMarkedTracks && stops * kStopShare.second >= titles * kStopShare.first;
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
        if (WithoutCreditGroup(title).size() != title.size()) ++several;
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
        title = TrimBlanks(title.substr(0, last));
    }
    for (const QuotePair& quote : kQuotes) {
        const std::size_t open = MatchAt(title, 0, quote.Open);
        if (open == npos) continue;
        if (Find(title, quote.Close, open) == npos) {
            // The closer lost, the stop after the title stands inside: "A Better Fire.
            std::string_view inside = TrimBlanks(title.substr(open));
            const std::size_t last = LastCharStart(inside);
            if (last != npos && last > 0 && CharKey(inside, last) == '.' &&
                CharKey(inside, LastCharStart(inside.substr(0, last))) != '.')
                inside = TrimBlanks(inside.substr(0, last));
            return inside;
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

// A title without the shop's cells that a copy ran on to it, glued:
// 「夜間飛行試聴¥255購入」, buttons (kShopButtons) and prices, from the end.
std::string_view WithoutShopTail(std::string_view title) {
    // A yen price is whole ("¥255"); a dollar's, euro's or pound's has its
    // cents ("$1.29"), so that "Cost $100" keeps its sum.
    const auto currency = [](unsigned key, bool cents) {
        return key == U'¥' || key == U'￥' || (cents && (key == '$' || key == U'€' || key == U'£'));
    };
    std::string_view rest = TrimBlanks(title);
    while (true) {
        std::size_t cut = npos;
        for (std::string_view button : kShopButtons) {
            if (rest.size() > button.size() && rest.substr(rest.size() - button.size()) == button)
                cut = rest.size() - button.size();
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
        for (const QuotePair& quote : kQuotes) {
            const std::size_t open = MatchAt(next, 0, quote.Open);
            if (open == npos) continue;
            // A closer that ends the whole text closes the opener at its start,
            // whatever quotes stand between them.
            const std::string_view whole = next;
            const bool closesAll = quote.Open != quote.Close && whole.size() >= open + quote.Close.size() &&
                                   whole.substr(whole.size() - quote.Close.size()) == quote.Close;
            const std::size_t close = closesAll ? whole.size() - quote.Close.size() : Find(next, quote.Close, open);
            if (close == npos || close == open) continue;
            const std::size_t after = MatchAt(next, close, quote.Close);
            if (quote.InnerOnly && after < next.size()) continue;
            // "Title's" is no quote: the closer of a straight quote must end a word.
            if (after < next.size() && quote.Open == quote.Close && quote.Open == "'") {
                const unsigned key = CharKey(next, after);
                if (IsLetterKey(key) || IsDigitKey(key)) continue;
            }
            const std::string_view rest = KeptAfterQuote(std::string_view(next).substr(after));
            // Appended, not joined with +: GCC 12 warns of an overlap that is none.
            std::string_view inside = TrimBlanks(std::string_view(next).substr(open, close - open));
            // "A Better Fire." with the list's stop inside the quotes; "Wait..." keeps its dots.
            if (const std::size_t last = LastCharStart(inside);
                after >= next.size() && last != npos && last > 0 && CharKey(inside, last) == '.' &&
                CharKey(inside, LastCharStart(inside.substr(0, last))) != '.')
                inside = TrimBlanks(inside.substr(0, last));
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
            cleaned = WithoutShopTail(cleaned);
            next = std::string(cleaned);
        }
        // Nothing but signs: no title, as a second reading would find.
        if (next.empty()) return next;
        if (next == text) break;
        text = std::move(next);
    }
    return text;
}

// `name` cut before a blank and a Japanese credit word with its colon
// ("水野かおる 作詞:高森律子"). English words are left: "Bass: " or "Music: "
// may stand in a name.
std::string_view WithoutCreditsAfterName(std::string_view name) {
    for (std::size_t at = 1; at < name.size(); at += CharSize(name, at)) {
        if (!IsBlankKey(CharKey(name, at))) continue;
        const std::size_t word = SkipBlanks(name, at);
        if (word >= name.size() || static_cast<unsigned char>(name[word]) < 0x80) continue;
        for (std::string_view credit : kCredits) {
            if (credit.empty() || static_cast<unsigned char>(credit[0]) < 0x80) continue;
            const std::size_t end = MatchAt(name, word, credit);
            if (end == npos || end >= name.size()) continue;
            const unsigned key = CharKey(name, end);
            if (key == ':' || key == U'：') return TrimBlanks(name.substr(0, at));
        }
    }
    return name;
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

struct Reading {
    std::vector<PastedLine> Lines;
    std::size_t End = 0;  // lines from here on belong to a later disc
    // For each line, the last header row with columns above it, if any.
    std::vector<const PastedLine*> Headers;
};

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
        for (PastedLine& line : lines) {
            if (line.Kind == LineKind::Content && line.Cells.empty() && !line.Open) {
                if (std::vector<ColumnRole> roles = RunTogetherHeader(line.Text); !roles.empty()) {
                    line.Kind = LineKind::Header;
                    line.HeaderWords = static_cast<int>(roles.size());
                    line.NamesTitle = true;
                    line.Roles = std::move(roles);
                    runTogether = &line;
                    continue;
                }
            }
            if (line.Kind == LineKind::Header) runTogether = nullptr;
            if (!runTogether || line.Kind != LineKind::Content || !line.Open || line.Open->Timestamp ||
                !line.Cells.empty())
                continue;
            std::vector<std::string_view> cells = RunTogetherCells(line.Text.substr(line.Open->End));
            if (cells.empty()) continue;
            // The number's own column, already read.
            if (runTogether->Roles.front() == ColumnRole::Number) {
                cells.insert(cells.begin(), std::string_view());
                line.NumberCell = 0;
            }
            line.Cells = std::move(cells);
        }
    }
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
        if (line.Kind == LineKind::Disc) {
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

// True when the numbered lines number the tracks: enough of them, each mostly
// one after the one before (a timestamp or a playlist entry always is).
bool IsNumbered(const Reading& reading) {
    std::size_t numbered = 0;
    std::size_t inOrder = 0;
    std::size_t plain = 0;
    int previous = -1;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (line.Kind == LineKind::Content && !line.Open) ++plain;
        // An encore's mark says nothing of the main set's numbers: a setlist
        // without numbers marks its encores too.
        if (!IsTrackOpening(line) || (line.Kind == LineKind::Content && line.Open->Encore)) continue;
        ++numbered;
        const bool ordered = line.Kind != LineKind::Content || line.Open->Timestamp || line.Open->Bullet ||
                             (previous >= 0 && line.Open->Number == previous + 1) ||
                             (previous < 0 && line.Open->Number <= 1);
        if (ordered) ++inOrder;
        if (line.Kind == LineKind::Content) previous = line.Open->Number;
    }
    if (numbered == 1) return plain == 0;
    return numbered >= 2 && inOrder * 2 >= numbered;
}

Record RecordOf(const Reading& reading, std::size_t i, bool numbered) {
    const PastedLine& line = reading.Lines[i];
    Record record;
    if (!line.Cells.empty()) {
        record.Row = &line;
        record.Header = reading.Headers[i];
    } else if (line.Open && (numbered || line.Open->Strong || line.Kind == LineKind::FilePath)) {
        record.Text = TrimBlanks(line.Text.substr(line.Open->End));
    } else {
        record.Text = line.Text;
    }
    record.Playlist = line.Kind == LineKind::PlaylistEntry || line.Kind == LineKind::FilePath;
    // In a numbered list a bare "4 Title" is numbered too: talk there has no number.
    record.Numbered = line.Open && !line.Open->Timestamp && !line.Open->Bullet && (line.Open->Strong || numbered);
    record.Timed = line.Open && line.Open->Timestamp;
    return record;
}

// `talk` counts the lines of text after the first track that follow no
// track and are left out.
std::vector<Record> NumberedRecords(const Reading& reading, std::size_t& talk) {
    std::vector<Record> records;
    bool following = false;
    bool afterEntry = false;
    int lastNumber = -1;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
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
        if (IsTrackOpening(line)) {
            records.push_back(RecordOf(reading, i, true));
            if (line.Kind == LineKind::Content && line.Open) lastNumber = line.Open->Number;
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

// Resolves the lines that followed each numbered line: the title and the
// performer of a number alone, or the performer of a numbered title, where
// the tracks before the last follow one pattern (the last may be followed by
// talk, which `talk` counts: the lines after the list that could be tracks).
std::vector<Parts> PartsOfNumbered(std::vector<Record>& records, std::size_t& talk) {
    std::vector<Parts> all;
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
        std::vector<std::string_view>& followers = record.Followers;
        const bool last = i + 1 == records.size();
        const std::size_t limit =
            last ? (earlier == 0 ? std::min<std::size_t>(followers.size(), 2) : typical) : followers.size();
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

std::vector<Parts> PartsOfUnnumbered(const Reading& reading, std::size_t& talk) {
    std::size_t durations = 0;
    std::size_t contents = 0;
    for (std::size_t i = 0; i < reading.End; ++i) {
        const LineKind kind = reading.Lines[i].Kind;
        if (kind == LineKind::Duration) ++durations;
        if (kind == LineKind::Content) ++contents;
    }
    std::vector<Parts> all;
    // A web player without numbers: title, performer, time; the time ends a track.
    if (durations >= 2 && durations * 3 >= contents) {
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
    for (std::size_t i = 0; i < reading.End; ++i) {
        const PastedLine& line = reading.Lines[i];
        if (line.Kind == LineKind::Content && line.Cells.empty() && IsSentence(line.Text)) {
            ++talk;  // a lead-in or a remark: "We counted 24 songs tonight."
            continue;
        }
        if (line.Kind == LineKind::Content || line.Kind == LineKind::Noise || line.MayBeTrack) {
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

}  // namespace

std::vector<FoundTrack> FindTracks(std::string_view pasted, std::string_view titleQuotation,
                                   std::string_view artistQuotation, TrackOrder order, std::size_t* leftOut) {
    const std::string clean = SplitRunOnLines(Sanitize(pasted));
    const Reading reading = ReadLines(clean, titleQuotation);
    std::size_t left = 0;
    // A later disc's lines that could be tracks.
    for (std::size_t i = reading.End; i < reading.Lines.size(); ++i) {
        const LineKind kind = reading.Lines[i].Kind;
        if (kind == LineKind::Content || kind == LineKind::PlaylistEntry || kind == LineKind::FilePath) ++left;
    }
    std::vector<Parts> all;
    if (IsNumbered(reading)) {
        std::vector<Record> records = NumberedRecords(reading, left);
        all = PartsOfNumbered(records, left);
    } else {
        all = PartsOfUnnumbered(reading, left);
    }
    // "Title – 3:45": the time goes before the sign is looked for.
    for (Parts& parts : all) {
        if (parts.Split) parts.Title = WithoutTrailingDuration(parts.Title);
    }
    SplitTitles(all, artistQuotation, order);
    OrderGuessedCells(all, order);
    // Where nearly every line not numbered is "A - B", one without its two
    // sides is a heading, a date or the talk between tracks ("News and
    // weather" in a radio playlist).
    {
        std::size_t candidates = 0;
        std::size_t split = 0;
        for (const Parts& parts : all) {
            if (parts.Numbered || parts.Playlist || !(parts.Split || parts.WasSplit)) continue;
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

    std::vector<FoundTrack> tracks;
    tracks.reserve(all.size());
    const bool creditColumn = HasCreditColumn(all);
    const bool listStops = EndInStops(all);
    for (const Parts& parts : all) {
        std::string_view title = creditColumn ? WithoutNameGroup(parts.Title) : parts.Title;
        std::string_view artist = parts.Artist;
        if (artist.empty()) {
            if (const std::optional<Split> vocal = VocalCredit(title)) {
                title = vocal->Left;
                artist = vocal->Right;
            }
        }
        if (listStops) title = WithoutStop(title);
        FoundTrack track{CleanTitle(title), CleanArtist(artist)};
        if (track.Title.empty()) std::swap(track.Title, track.Artist);
        if (track.Title.empty()) {
            ++left;
            continue;
        }
        tracks.push_back(std::move(track));
    }
    if (leftOut) *leftOut = left;
    return tracks;
}

}  // namespace velkaro::paste
