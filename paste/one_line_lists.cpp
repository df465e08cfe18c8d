#include "paste/one_line_lists.h"

#include <algorithm>
#include <array>
#include <utility>

#include "paste/paste_words.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// Numbered items on one line before it is a list run together ("1. A 2. B
// 3. C"); a title holds two numbers at most ("1. 2 Become 1"). A setlist run
// together with slashes needs two more, as "Title / Artist" holds one.
constexpr std::size_t kFewestRunOnItems = 3;
// Items between commas before a line is a list: four, as a title may hold
// two commas ("Me, Myself, and I") and "Title, Artist" holds one.
constexpr std::size_t kFewestCommaItems = 4;
// Items between middle dots (" · ", " • ") before a line is a list: four,
// as a line may set a title and its performer or label apart with one or two.
constexpr std::size_t kFewestDotItems = 4;
// Bytes of the heading word and number that open a disc inside a run
// ("CD 2: "), at most: "Disc 12: " is nine.
constexpr std::size_t kLongestDiscHeading = 12;
// Bytes and words of an item between commas: a title's ("Lonely Keeper
// Behind the Window of a Quiet House" has nine words); a clause of a
// sentence runs longer.
constexpr std::size_t kLongestCommaItem = 120;
constexpr std::size_t kCommaItemWords = 10;
// Words of the heading before a colon that opens a comma list ("Main Set:",
// "Encore 1:"); a sentence's lead-in runs longer.
constexpr std::size_t kHeadingWords = 3;

// The words that end a setlist's main set inside a run of numbered items
// ("… 16. Song encore Song", 「18. 曲 アンコール1 19. 曲」). Only these: other
// heading words ("Songs", "Tracks") end titles too.
// The music played as the band walks on or off ("追い出しSE: Song") ends
// the songs the same way: what follows it is no song of the show.
const std::array<std::string_view, 8> kRunOnHeadings = {
    "encore",          "encores",         Chars(u8"アンコール"), Chars(u8"ダブルアンコール"), Chars(u8"追い出しse"),
    Chars(u8"登場se"), Chars(u8"終演se"), Chars(u8"退場se"),
};

const std::string_view kIdeographicComma = Chars(u8"、");

// The words that open a setlist's heading on a line of its own ("Set 2",
// "Encore 1", 「本編」), under which one line lists the set's songs between
// commas. Only these: under "Tracks" a line "Title, Artist" is one track.
// A main set's heading over the first list starts the show: what the page
// says above it (the date, the venue, the post's title) is no song.
struct SetHeading {
    std::string_view Word;
    bool Main;
};
const std::array<SetHeading, 15> kSetHeadings = {{
    {"set", true},
    {"1st set", true},
    {"2nd set", true},
    {"3rd set", true},
    {"main set", true},
    {"first set", true},
    {"second set", true},
    {"third set", true},
    {Chars(u8"本編"), true},
    {"encore", false},
    {Chars(u8"アンコール"), false},
    {Chars(u8"ダブルアンコール"), false},
    {"zugabe", false},
    {"zugaben", false},
    {"rappel", false},
}};

// The set heading that `line` is, or nothing.
const SetHeading* SetHeadingOf(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty()) return nullptr;
    static const FirstKeys firsts(kSetHeadings, [](const SetHeading& heading) { return heading.Word; });
    if (!firsts.Has(CharKey(trimmed, 0)) || trimmed.find(", ") != npos) return nullptr;
    // The words first, as every line of a paste is asked; the whole line
    // read only where one opens it.
    for (const SetHeading& heading : kSetHeadings)
        if (MatchWordAt(trimmed, 0, heading.Word) != npos)
            return ReadPastedLine(trimmed, {}).Kind == LineKind::Heading ? &heading : nullptr;
    return nullptr;
}

bool IsSetHeading(std::string_view line) {
    return SetHeadingOf(line) != nullptr;
}

std::size_t Words(std::string_view text) {
    std::size_t words = text.empty() ? 0 : 1;
    for (const char c : text) words += c == ' ' ? 1 : 0;
    return words;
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

bool IsTableRow(std::string_view line) {
    return line.find('\t') != npos || line.find(" | ") != npos;
}

bool OpensWithDigit(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    return !trimmed.empty() && IsDigitKey(CharKey(trimmed, 0));
}

std::vector<std::size_t> AtRisingNumbers(std::string_view line, const PasteFacts&) {
    if (IsTableRow(line)) return {};
    return RunOnNumbers(line);
}

// The number that opens `text` at `at` ("09.", "10)"), and where the text
// after its sign starts; -1 when none opens it there.
int NumberAt(std::string_view text, std::size_t at, std::size_t& end) {
    int value = 0;
    end = at;
    while (end < text.size() && end - at < 4 && text[end] >= '0' && text[end] <= '9')
        value = value * 10 + (text[end++] - '0');
    if (end == at || end >= text.size() || (text[end] != '.' && text[end] != ')')) return -1;
    ++end;
    return value;
}

// "09. "Title" 10. "Title"": a numbered line holding the next number after a
// blank, where a copy lost the line break between two items. The cut stands
// only where the whole paste's numbers then follow on, which the readings'
// score tells.
std::vector<std::size_t> AtNextNumber(std::string_view line, const PasteFacts&) {
    if (IsTableRow(line)) return {};
    const std::size_t start = static_cast<std::size_t>(TrimBlanks(line).data() - line.data());
    std::size_t end = 0;
    const int own = NumberAt(line, start, end);
    if (own < 0) return {};
    for (std::size_t at = end; at < line.size();) {
        if (!IsBlankKey(CharKey(line, at))) {
            at += CharSize(line, at);
            continue;
        }
        // A run of blanks is looked past once: every blank in it leads to
        // the same next word.
        const std::size_t next = SkipBlanks(line, at);
        at = next;
        std::size_t after = 0;
        if (next >= line.size() || NumberAt(line, next, after) != own + 1) continue;
        // A blank or a quote after the sign: "2.5" or "1.5x" is no number of a list.
        if (after == line.size() || IsBlankKey(CharKey(line, after)) || IsSignKey(CharKey(line, after)) ||
            line[after] == '"')
            return {0, next};
    }
    return {};
}

std::vector<std::size_t> AtSetlistSlashes(std::string_view line, const PasteFacts&) {
    // A numbered line with slashes is a track whose title holds them.
    if (IsTableRow(line) || OpensWithDigit(line)) return {};
    std::size_t items = 1;
    for (std::size_t at = line.find(" / "); at != npos; at = line.find(" / ", at + 3)) ++items;
    if (items < kFewestRunOnItems + 2) return {};
    std::vector<std::size_t> cuts{0};
    for (std::size_t at = line.find(" / "); at != npos; at = line.find(" / ", at + 3)) cuts.push_back(at + 3);
    return cuts;
}

// The items of a comma list ("Main Set: A, B, C, D"): where each starts
// after the heading, and whether a heading opened the line; nothing when
// the line is no list of titles.
struct CommaItems {
    std::vector<std::size_t> Starts;
    bool Headed = false;
};

CommaItems CommaItemsOf(std::string_view line, bool underSetHeading) {
    CommaItems items;
    const std::string_view trimmed = TrimBlanks(line);
    // Under a set's heading a Japanese page may part its songs with 「、」;
    // anywhere else that comma parts a sentence's clauses.
    const std::string_view comma = line.find(", ") != npos ? std::string_view(", ")
                                   : underSetHeading       ? kIdeographicComma
                                                           : std::string_view();
    if (trimmed.empty() || IsTableRow(line) || OpensWithDigit(line) || comma.empty() || line.find(comma) == npos)
        return items;
    // A sentence ends in a stop; a list of titles does not.
    const unsigned last = CharKey(trimmed, LastCharStart(trimmed));
    if (last == '.' || last == U'。') return items;
    std::size_t start = static_cast<std::size_t>(trimmed.data() - line.data());
    items.Headed = underSetHeading;
    if (const std::size_t colon = line.find(": ", start); colon != npos) {
        const std::string_view heading = line.substr(start, colon - start);
        if (heading.find(", ") == npos && Words(heading) <= kHeadingWords) {
            start = SkipBlanks(line, colon + 1);
            items.Headed = true;
        }
    }
    for (std::size_t at = start; at <= line.size();) {
        std::size_t end = line.find(comma, at);
        if (end == npos) end = line.size();
        const std::string_view item = TrimBlanks(line.substr(at, end - at));
        if (item.empty() || item.size() > kLongestCommaItem || Words(item) > kCommaItemWords || IsDuration(item))
            return {};
        items.Starts.push_back(at);
        if (end == line.size()) break;
        at = end + comma.size();
    }
    return items;
}

bool IsCommaList(const CommaItems& items) {
    return items.Starts.size() >= kFewestCommaItems || (items.Headed && items.Starts.size() >= 2);
}

std::vector<std::size_t> AtCommas(std::string_view line, const PasteFacts& facts) {
    if (!facts.CommaLists) return {};
    CommaItems items = CommaItemsOf(line, facts.UnderSetHeading);
    if (!IsCommaList(items)) return {};
    // Where the sets stand under headings of their own lines, a line of
    // short clauses under none is the review's ("Hot night, full house, …").
    if (facts.SetsUnderHeadings && !items.Headed) return {};
    return std::move(items.Starts);
}

// The signs between the items of a list run together with dots, blanks on
// both sides: a dot inside a name ("Mr·Kite", 「ナカ・ムラ」) has none.
const std::array<std::string_view, 2> kItemDots = {
    Chars(u8" \u00B7 "),  // middle dot
    Chars(u8" \u2022 "),  // bullet
};

// What a site's menu, footer or share bar lists between its dots. A song may
// be called "Home" or "News", so it takes two of them to make a menu.
const std::array<std::string_view, 24> kMenuItems = {
    "home",   "news",  "about",   "about us", "contact", "tour",    "tour dates", "store",
    "shop",   "merch", "share",   "tweet",    "email",   "log in",  "login",      "sign in",
    "search", "blog",  "privacy", "terms",    "faq",     "imprint", "impressum",  "facebook",
};
constexpr std::size_t kFewestMenuItems = 2;

bool IsMenuItem(std::string_view item) {
    item = TrimBlanks(item);
    for (const std::string_view word : kMenuItems)
        if (MatchAt(item, 0, word) == item.size()) return true;
    return IsButtonText(item);
}

// The length of a disc heading ("CD 2:", "Disc 1 :") at `at`, else 0.
std::size_t DiscHeadingAt(std::string_view line, std::size_t at) {
    for (const std::string_view word : kDiscWords) {
        std::size_t end = MatchWordAt(line, at, word);
        if (end == npos) continue;
        end = SkipBlanks(line, end);
        const std::size_t digits = end;
        while (end < line.size() && IsDigitKey(CharKey(line, end))) end += CharSize(line, end);
        if (end == digits) continue;
        end = SkipBlanks(line, end);
        if (end >= line.size() || line[end] != ':' || end + 1 - at > kLongestDiscHeading) continue;
        return end + 1 - at;
    }
    return 0;
}

// "CD 1: A · B · C · D CD 2: E · F": cut at each dot and around each disc
// heading, which then stands on a line of its own.
std::vector<std::size_t> AtItemDots(std::string_view line, const PasteFacts&) {
    if (IsTableRow(line)) return {};
    for (const std::string_view dot : kItemDots) {
        // Most lines hold too few dots: counted before any room is taken.
        std::size_t dots = 0;
        for (std::size_t at = line.find(dot); at != npos && dots + 1 < kFewestDotItems;
             at = line.find(dot, at + dot.size()))
            ++dots;
        if (dots + 1 < kFewestDotItems) continue;
        std::vector<std::size_t> cuts{0};
        for (std::size_t at = line.find(dot); at != npos; at = line.find(dot, at + dot.size()))
            cuts.push_back(at + dot.size());
        if (cuts.size() < kFewestDotItems) continue;
        // A site's menu or share bar ("Home · News · Tour · Store") is no list of songs.
        std::size_t menuItems = 0;
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const std::size_t end = i + 1 < cuts.size() ? cuts[i + 1] - dot.size() : line.size();
            menuItems += IsMenuItem(line.substr(cuts[i], end - cuts[i])) ? 1 : 0;
        }
        if (menuItems >= kFewestMenuItems) return {};
        std::vector<std::size_t> withHeadings;
        for (std::size_t at = 0; at < line.size(); at += CharSize(line, at)) {
            if (at > 0 && !IsBlankKey(CharKey(line, LastCharStart(line.substr(0, at))))) continue;
            if (const std::size_t length = DiscHeadingAt(line, at); length > 0) {
                if (at > 0) withHeadings.push_back(at);
                withHeadings.push_back(SkipBlanks(line, at + length));
            }
        }
        // A short lead-in before the first item ("Played tonight: A · B").
        if (const std::size_t colon = line.find(": ");
            colon != npos && colon < cuts[1] && Words(TrimBlanks(line.substr(0, colon))) <= kHeadingWords)
            withHeadings.push_back(SkipBlanks(line, colon + 1));
        cuts.insert(cuts.end(), withHeadings.begin(), withHeadings.end());
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        return cuts;
    }
    return {};
}

// Where the first track starts after a lead-in that ends in a colon with no
// blank after it ("…tracklist:01. Title"), else npos. A clock ("0:01.") has
// a digit before its colon.
std::vector<std::size_t> AfterLeadIn(std::string_view line, const PasteFacts&) {
    if (line.find('\t') != npos) return {};
    for (std::size_t colon = line.find(':'); colon != npos; colon = line.find(':', colon + 1)) {
        if (colon == 0 || IsDigitKey(static_cast<unsigned char>(line[colon - 1]))) continue;
        std::size_t at = colon + 1;
        while (at < line.size() && line[at] == '0') ++at;
        if (at + 1 < line.size() && line[at] == '1' && (line[at + 1] == '.' || line[at + 1] == ')') && at - colon <= 2)
            return {0, colon + 1};
    }
    return {};
}

// Characters of a speaker's name before the colon that opens a line of a
// transcript ("森田:", "Ken:"); a longer lead-in is a sentence's.
constexpr std::size_t kLongestSpeakerName = 8;
// Speakers kept from a paste: a talk has a host and a few guests, and a
// paste of many "Word:" lines must not make each line search them all.
constexpr std::size_t kMostSpeakers = 16;
// Items a list run together inside talk needs: as many as a list run
// together at word starts.
constexpr std::size_t kFewestGluedItems = kFewestRunOnItems;

// The colons after a speaker's name.
const std::array<std::string_view, 2> kSpeakerColons = {":", Chars(u8"：")};

// The name of the speaker that opens `line` ("森田:こんばんは", "森田 : …"),
// else empty.
std::string_view SpeakerOf(std::string_view line) {
    line = TrimBlanks(line);
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.size() && characters <= kLongestSpeakerName; at += CharSize(line, at)) {
        const unsigned key = CharKey(line, at);
        if (IsDigitKey(key)) return {};
        for (const std::string_view colon : kSpeakerColons)
            if (at > 0 && MatchAt(line, at, colon) == at + colon.size()) return TrimBlanks(line.substr(0, at));
        // A blank only before the colon: "森田 : こんばんは".
        if (IsBlankKey(key) && !std::any_of(kSpeakerColons.begin(), kSpeakerColons.end(), [&](std::string_view colon) {
                return MatchAt(line, SkipBlanks(line, at), colon) != npos;
            }))
            return {};
        ++characters;
    }
    return {};
}

// The script a character is written in, for where a name glued to a title
// starts: kanji, hiragana, katakana, Latin letters, or none of them.
int ScriptOf(char32_t code) {
    if (code >= 0x4E00 && code <= 0x9FFF) return 1;
    if (code >= 0x3040 && code <= 0x309F) return 2;
    if ((code >= 0x30A0 && code <= 0x30FF) || code == U'ー') return 3;
    if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) return 4;
    return 0;
}

// Where the speaker's 「名前:」 starts in the last item of a list run into
// talk ("19. 曲S若井:ついに…"): a name the transcript's lines open with
// before any colon, else the run of one script before the first colon;
// npos when no speaker follows.
std::size_t SpeakerAfterItem(std::string_view item, const PasteFacts& facts) {
    std::size_t first = npos;  // the first colon
    // The blanks that open the item are skipped once, not at every colon.
    const std::size_t lead = SkipBlanks(item, 0);
    for (std::size_t at = lead < item.size() ? lead + CharSize(item, lead) : lead; at < item.size();
         at += CharSize(item, at)) {
        const bool colon = std::any_of(kSpeakerColons.begin(), kSpeakerColons.end(),
                                       [&](std::string_view sign) { return MatchAt(item, at, sign) != npos; });
        if (!colon) continue;
        if (first == npos) first = at;
        const std::string_view before = TrimBlanks(item.substr(lead, at - lead));
        for (const std::string_view name : facts.Speakers)
            if (before.size() > name.size() && before.ends_with(name))
                return static_cast<std::size_t>(before.data() - item.data()) + before.size() - name.size();
    }
    if (first == npos) return npos;
    const std::string_view before = TrimBlanks(item.substr(0, first));
    if (before.empty()) return npos;
    const int script = ScriptOf(CodePointAt(before, LastCharStart(before)));
    std::size_t start = before.size();
    std::size_t characters = 0;
    while (start > 0 && characters < kLongestSpeakerName && script != 0) {
        const std::size_t previous = LastCharStart(before.substr(0, start));
        if (ScriptOf(CodePointAt(before, previous)) != script) break;
        start = previous;
        ++characters;
    }
    return start > 0 && start < before.size() ? static_cast<std::size_t>(before.data() - item.data()) + start : npos;
}

// 「…<トラックリスト>01. 曲A02. 曲B03. 曲C若井:…」: a numbered list run
// together inside a transcript's talk, with no blank before each next
// number. Two-digit numbers from 01 rising by one, each with ". ", cut it;
// a title may end in digits or letters ("Magic07."). The talk before the
// first number and from a speaker's name after the last item go on lines
// of their own.
std::vector<std::size_t> AtGluedNumbers(std::string_view line, const PasteFacts& facts) {
    if (IsTableRow(line)) return {};
    std::vector<std::size_t> cuts;
    std::size_t from = 0;
    for (int expected = 1; expected <= 99; ++expected) {
        const char number[] = {static_cast<char>('0' + expected / 10), static_cast<char>('0' + expected % 10), '.', ' ',
                               '\0'};
        const std::size_t at = line.find(number, from);
        if (at == npos) break;
        // The first number opens the list, not a longer one ("201. ").
        if (cuts.empty() && at > 0 && IsDigitKey(static_cast<unsigned char>(line[at - 1]))) break;
        cuts.push_back(at);
        from = at + 4;
    }
    if (cuts.size() < kFewestGluedItems) return {};
    // Only a run that lost its blanks: a list with a blank before each number is another row's.
    const bool glued = std::any_of(cuts.begin() + 1, cuts.end(), [&](std::size_t at) {
        return !IsBlankKey(CharKey(line, LastCharStart(line.substr(0, at))));
    });
    if (!glued) return {};
    const std::size_t last = cuts.back() + 4;
    if (const std::size_t speaker = SpeakerAfterItem(line.substr(last), facts); speaker != npos)
        cuts.push_back(last + speaker);
    return cuts;
}

constexpr OneLineList kListTable[] = {
    {"rising numbers", AtRisingNumbers,
     "\"1. A 2. B 3. C\": numbers that rise by one at word starts, three or more, are a list's, not a title's"},
    {"next number in a numbered line", AtNextNumber,
     "\"09. A 10. B\": a numbered line holding the number after its own, where a copy lost a line break"},
    {"setlist slashes", AtSetlistSlashes,
     "\"A / B / C / D / E\": a setlist's songs; \"Title / Artist\" holds one slash, so five items are needed"},
    {"comma lists", AtCommas,
     "\"Main Set: A, B, C, D\": only where such lines make the paste, never \"Title, Artist\" or a title's comma"},
    {"middle dots", AtItemDots,
     "\"CD 1: A · B · C · D CD 2: E\": four items or more between spaced dots, the disc headings on lines of their "
     "own"},
    {"numbers glued inside talk", AtGluedNumbers,
     "「…01. 曲A02. 曲B03. 曲C若井:…」: two-digit numbers from 01 rising by one with \". \", talk before the "
     "first and from a speaker's name after the last"},
    {"lead-in run into the first track", AfterLeadIn,
     "\"…tracklist:01. Title\": the colon before a first number with no blank after it ends the lead-in"},
};

// Where a heading word of kRunOnHeadings starts after a blank in `piece`,
// and where it ends with the number after it ("encore 1", 「アンコール1」).
struct Heading {
    std::size_t Start = npos;
    std::size_t End = npos;
};

Heading HeadingInside(std::string_view piece) {
    for (std::size_t at = 1; at < piece.size(); at += CharSize(piece, at)) {
        if (!IsBlankKey(CharKey(piece, LastCharStart(piece.substr(0, at))))) continue;
        for (const std::string_view word : kRunOnHeadings) {
            std::size_t end = MatchAt(piece, at, word);
            if (end == npos) continue;
            std::size_t after = SkipBlanks(piece, end);
            while (after < piece.size() && IsDigitKey(CharKey(piece, after))) after += CharSize(piece, after);
            if (after > SkipBlanks(piece, end)) end = after;
            if (end < piece.size() && CharKey(piece, end) == ':') ++end;
            if (end < piece.size() && !IsBlankKey(CharKey(piece, end))) continue;
            return {at, end};
        }
    }
    return {};
}

// One item of a cut line, on a line of its own; a heading before it
// ("Setlist: Open Road") or inside it ("Song encore Song") on its own line.
void AppendPiece(std::string& out, std::string_view piece, bool numbered) {
    if (const std::size_t colon = piece.find(": "); colon != npos && IsHeadingWord(piece.substr(0, colon))) {
        out.append(piece.substr(0, colon + 1));
        out += '\n';
        piece.remove_prefix(colon + 2);
    }
    if (numbered) {
        if (const Heading heading = HeadingInside(piece); heading.Start != npos) {
            out.append(TrimBlanks(piece.substr(0, heading.Start)));
            out += '\n';
            out.append(piece.substr(heading.Start, heading.End - heading.Start));
            const std::string_view rest = TrimBlanks(piece.substr(heading.End));
            if (!rest.empty()) {
                out += '\n';
                out.append(rest);
            }
            return;
        }
    }
    out.append(piece);
}

}  // namespace

const std::span<const OneLineList> kOneLineLists = kListTable;

// Calls `visit` with each line of `text` that holds more than blanks.
template <class Visit>
void ForEachTextLine(std::string_view text, Visit visit) {
    ForEachLine(text, [&](std::string_view line) {
        if (!TrimBlanks(line).empty()) visit(line);
    });
}

PasteFacts FactsOfPaste(std::string_view text) {
    std::size_t listItems = 0;
    std::size_t longLists = 0;
    std::size_t otherLines = 0;
    std::size_t lists = 0;
    std::size_t firstCount = 0;
    bool sameCounts = true;
    bool headedAll = true;  // every list stands under a set's heading
    const SetHeading* above = nullptr;  // the set heading on the line above
    std::size_t aboveStart = 0;
    std::size_t setsStart = npos;
    bool setsFound = false;  // a list under a set heading came
    std::vector<std::string_view> speakers;
    ForEachTextLine(text, [&](std::string_view line) {
        if (const std::string_view speaker = speakers.size() < kMostSpeakers ? SpeakerOf(line) : std::string_view();
            !speaker.empty() && std::find(speakers.begin(), speakers.end(), speaker) == speakers.end())
            speakers.push_back(speaker);
        const SetHeading* under = std::exchange(above, nullptr);
        const CommaItems items = CommaItemsOf(line, under != nullptr);
        if (!IsCommaList(items)) {
            ++otherLines;
            above = SetHeadingOf(line);
            aboveStart = static_cast<std::size_t>(line.data() - text.data());
            return;
        }
        // Lists above the first set's heading are no set's ("Live: Hall, City").
        if (under && !setsFound && under->Main) setsStart = aboveStart;
        setsFound = setsFound || under;
        listItems += items.Starts.size();
        // A set's heading above makes a short line of songs a list as well.
        if (items.Starts.size() >= kFewestCommaItems || under) ++longLists;
        headedAll = headedAll && under;
        if (lists++ == 0) firstCount = items.Starts.size();
        sameCounts = sameCounts && items.Starts.size() == firstCount;
    });
    PasteFacts facts;
    facts.Speakers = std::move(speakers);
    // Several lines of as many items each are rows of a table's columns, not lists.
    // A table's rows stand under no set's heading each.
    if (longLists == 0 || (lists >= 2 && sameCounts && !headedAll)) return facts;
    // The headings between the lists are none of the other lines; looked for
    // only now, as most pastes hold no comma list.
    if (listItems <= otherLines) {
        bool under = false;
        ForEachTextLine(text, [&](std::string_view line) {
            const bool list = IsCommaList(CommaItemsOf(line, std::exchange(under, false)));
            if (!list && (IsHeadingWord(line) || IsSetHeading(line))) {
                --otherLines;
                under = IsSetHeading(line);
            }
        });
    }
    facts.CommaLists = listItems > otherLines;
    if (facts.CommaLists) {
        facts.SetsStart = setsStart;
        facts.SetsUnderHeadings = setsFound;
    }
    return facts;
}

std::string SplitRunOnLines(std::string_view text) {
    PasteFacts facts = FactsOfPaste(text);
    bool underSetHeading = false;
    return RewriteLines(text, [&](std::string_view line, std::string& out) {
        // Blank lines may stand between a set's heading and its songs.
        if (TrimBlanks(line).empty()) return false;
        if (static_cast<std::size_t>(line.data() - text.data()) < facts.SetsStart && facts.SetsStart != npos)
            return true;
        facts.UnderSetHeading = std::exchange(underSetHeading, false);
        if (facts.CommaLists && line.find(", ") == npos) underSetHeading = IsSetHeading(line);
        std::vector<std::size_t> cuts;
        const OneLineList* cutBy = nullptr;
        for (const OneLineList& list : kOneLineLists) {
            if (line.empty()) break;
            cuts = list.Cuts(line, facts);
            if (!cuts.empty()) {
                cutBy = &list;
                break;
            }
        }
        if (cuts.empty()) return false;
        const bool numbered = cutBy == &kListTable[0];
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            if (i == 0 && cuts[0] > 0) {
                out.append(line.substr(0, cuts[0]));
                out += '\n';
            }
            std::string_view piece = line.substr(cuts[i], i + 1 < cuts.size() ? cuts[i + 1] - cuts[i] : npos);
            // The slash or comma between items goes with the cut.
            if (i + 1 < cuts.size()) {
                if (piece.size() >= 3 && piece.substr(piece.size() - 3) == " / ") piece.remove_suffix(3);
                for (const std::string_view dot : kItemDots)
                    if (piece.size() >= dot.size() && piece.substr(piece.size() - dot.size()) == dot)
                        piece.remove_suffix(dot.size());
                piece = TrimBlanks(piece);
                if (!piece.empty() && piece.back() == ',') piece.remove_suffix(1);
                if (piece.ends_with(kIdeographicComma))
                    piece = TrimBlanks(piece.substr(0, piece.size() - kIdeographicComma.size()));
            }
            AppendPiece(out, piece, numbered);
            if (i + 1 < cuts.size()) out += '\n';
        }
        return true;
    });
}

}  // namespace velkaro::paste
