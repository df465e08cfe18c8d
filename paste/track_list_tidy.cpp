#include "paste/track_list_tidy.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_limits.h"
#include "core/converter.h"
#include "core/separator_fallbacks.h"
#include "core/sjis_view.h"
#include "paste/pasted_line.h"
#include "paste/pasted_text.h"
#include "paste/pasted_tracks.h"
#include "text/codec.h"
#include "text/utf.h"

namespace velkaro::paste {
namespace {

// The separators a list falls back on (core/separator_fallbacks.h), as the
// pasted text writes them.
template <std::size_t N>
std::array<std::string, N> InUtf8(const std::string_view (&cp932)[N]) {
    std::array<std::string, N> utf8;
    for (std::size_t i = 0; i < N; ++i) utf8[i] = DecodeToUtf8(cp932[i]);
    return utf8;
}

const auto& TitleQuotations() {
    static const auto table = InUtf8(kTitleQuotationFallbacks);
    return table;
}

const auto& ArtistQuotations() {
    static const auto table = InUtf8(kArtistQuotationFallbacks);
    return table;
}

// How many times a list is read back and written again before the tidy
// gives up and leaves the paste as it is; a list settles after one round in
// every case seen but garbage the fuzzer made, and each round reads the
// list once.
constexpr int kRounds = 4;

// Bytes of a list encoded at a time for the converter's checks: a piece's
// copy in code page 932 is held, not the whole list's (twice its size where
// it has many line breaks).
constexpr std::size_t kPieceBytes = 64 * 1024;

// A list in UTF-8, a paste or a written list, which the converter reads in
// code page 932, encoded a piece at a time.
struct ListText {
    std::string_view Utf8;
};

ListText PastedList(std::string_view utf8) {
    return {utf8};
}

// Hands `visit` the list in pieces, each ending a line (CR LF) but the
// last, as TrackListConverter takes them, while it returns true. A list is cut after a LF, or
// after a CR that no LF follows, so no line break and no character is split.
// Encoding piece by piece gives the bytes of encoding it whole: after a line
// break the encoder reads on as a fresh one does. With `breaksUnseen` a
// piece of line breaks alone, which holds only empty lines, is passed over
// unencoded: for a reader that counts no lines it holds nothing.
template <class Visit>
void ForEachPiece(const ListText& list, Visit visit, bool breaksUnseen = false) {
    const std::string_view text = list.Utf8;
    std::size_t start = 0;
    do {
        std::size_t end = start + kPieceBytes;
        while (end < text.size() && !(text[end - 1] == '\n' || (text[end - 1] == '\r' && text[end] != '\n'))) ++end;
        end = std::min(end, text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (!(breaksUnseen && piece.find_first_not_of("\r\n") == std::string_view::npos) &&
            !visit(std::string_view(EncodeUtf8(piece).Text)))
            return;
        start = end;
    } while (start < text.size());
}

// Render below writes a track's line as this number, the title, then the
// performer after this; WrittenLengths reads the lines back by these.
std::size_t NumberBytes(std::size_t track, std::string_view titleQuotation) {
    return titleQuotation.empty() ? 0 : std::to_string(track + 1).size() + titleQuotation.size() + 1;
}

std::size_t ArtistBytes(std::string_view artist, std::string_view artistQuotation) {
    return artist.empty() ? 0 : artistQuotation.size() + 2 + artist.size();
}

std::string Render(const std::vector<FoundTrack>& tracks, std::string_view titleQuotation,
                   std::string_view artistQuotation) {
    // Reserved whole: grown by doubling, a long list would take up to twice its room.
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        bytes += (i > 0 ? 1 : 0) + NumberBytes(i, titleQuotation) + tracks[i].Title.size() +
                 ArtistBytes(tracks[i].Artist, artistQuotation);
    }
    std::string list;
    list.reserve(bytes);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (i > 0) list += '\n';
        if (!titleQuotation.empty()) {
            list += std::to_string(i + 1);
            list += titleQuotation;
            list += ' ';
        }
        list += tracks[i].Title;
        if (!tracks[i].Artist.empty()) {
            list += ' ';
            list += artistQuotation;
            list += ' ';
            list += tracks[i].Artist;
        }
    }
    return list;
}

// Texts one after another in one string, with where each ends: a long list
// has many short texts, and a string of its own for each would cost more
// than its bytes.
class TextColumn {
public:
    // Room for `texts` texts of `bytes` bytes in all: grown by doubling, one
    // long title would take up to twice its room.
    void Reserve(std::size_t texts, std::size_t bytes) {
        ends_.reserve(texts);
        bytes_.reserve(bytes);
    }
    void Add(std::string_view text) {
        bytes_.append(text);
        ends_.push_back(bytes_.size());
    }
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t start = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_).substr(start, ends_[i] - start);
    }

private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};

// The lengths of the tracks' texts as Render wrote them into a list: the
// list itself holds the texts, found again from these, and a copy of them
// would cost as much as the list.
class WrittenLengths {
public:
    explicit WrittenLengths(const std::vector<FoundTrack>& tracks) {
        lengths_.reserve(tracks.size());
        for (const FoundTrack& track : tracks) lengths_.push_back({track.Title.size(), track.Artist.size()});
    }

    // Whether `tracks` are the tracks whose texts `list`, written by Render
    // with these separators, holds.
    bool AreIn(std::string_view list, std::string_view titleQuotation, std::string_view artistQuotation,
               const std::vector<FoundTrack>& tracks) const {
        if (tracks.size() != lengths_.size()) return false;
        std::size_t at = 0;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            at += (i > 0 ? 1 : 0) + NumberBytes(i, titleQuotation);
            const std::string_view title = list.substr(at, lengths_[i].Title);
            at += lengths_[i].Title;
            const std::string_view artist = lengths_[i].Artist == 0
                                                ? std::string_view()
                                                : list.substr(at + artistQuotation.size() + 2, lengths_[i].Artist);
            at += lengths_[i].Artist == 0 ? 0 : artistQuotation.size() + 2 + lengths_[i].Artist;
            if (title != tracks[i].Title || artist != tracks[i].Artist) return false;
        }
        return true;
    }

private:
    struct Lengths {
        std::size_t Title;
        std::size_t Artist;
    };
    std::vector<Lengths> lengths_;
};

// The tracks as the converter must give them, in code page 932, per block.
struct Expected {
    TextColumn Japanese;  // title, artist, title, ...
    TextColumn English;
};

Expected ExpectedOf(const std::vector<FoundTrack>& tracks) {
    Expected expected;
    // Code page 932 takes at most the bytes of UTF-8 for nearly every character.
    std::size_t bytes = 0;
    for (const FoundTrack& track : tracks) bytes += track.Title.size() + track.Artist.size();
    expected.Japanese.Reserve(2 * tracks.size(), bytes);
    expected.English.Reserve(2 * tracks.size(), bytes);
    // Trimmed as the converter trims: a character that code page 932 writes
    // as nothing (an invisible mark) may leave a blank at an end. Over
    // views, with one buffer for the folding: a long list has many texts.
    SjisString folding;
    for (const FoundTrack& track : tracks) {
        for (const bool title : {true, false}) {
            const SjisString encoded = EncodeUtf8(title ? track.Title : track.Artist).Text;
            const auto trimmed = [title](std::string_view text) {
                text = view::WithoutOuterSpaces(text);
                return title ? view::WithoutTrailingIdeographicSpace(text) : view::WithoutLeadingIdeographicSpace(text);
            };
            const std::string_view cp932 = trimmed(encoded);
            FoldToHalfWidth(cp932, folding);
            expected.English.Add(trimmed(folding));
            expected.Japanese.Add(cp932);
        }
    }
    return expected;
}

// Whether ConvertTrackList, with these separators and in this block, gives
// exactly the expected tracks, for a list handed over piece by piece;
// `numbered` also needs them numbered 1..n, else an empty line may skip a
// number, as in the designed form.
class ConvertCheck {
public:
    ConvertCheck(const TextColumn& expected, std::string_view titleQuotation, std::string_view artistQuotation,
                 CdTextLanguage language, bool numbered, bool allSet)
        : expected_(expected),
          numbered_(numbered),
          converter_(Options(titleQuotation, artistQuotation, language, allSet),
                     [this](const ResultLine& line) { Take(line); }) {}
    ConvertCheck(const ConvertCheck&) = delete;
    ConvertCheck& operator=(const ConvertCheck&) = delete;

    void Feed(std::string_view piece) {
        if (same_) converter_.Convert(piece);
    }
    // No track has come out wrong so far.
    bool Same() const { return same_; }
    bool Passed() const { return same_ && index_ == expected_.size(); }

private:
    static ConversionOptions Options(std::string_view titleQuotation, std::string_view artistQuotation,
                                     CdTextLanguage language, bool allSet) {
        ConversionOptions options;
        options.Language = language;
        options.AllSet = allSet;
        options.TitleQuotation = titleQuotation;
        options.ArtistQuotation = artistQuotation;
        return options;
    }

    void Take(const ResultLine& line) {
        if (!same_ || !line.Track || *line.Track == 0) return;
        const std::size_t track = index_ / 2;
        if (index_ >= expected_.size() || (numbered_ && *line.Track != track + 1)) {
            same_ = false;
            return;
        }
        same_ = line.Value == expected_[index_];
        ++index_;
    }

    const TextColumn& expected_;
    const bool numbered_;
    std::size_t index_ = 0;
    bool same_ = true;
    TrackListConverter converter_;
};

// Under `allSet` the converter takes the whole line after the number as the
// title, and the tracks have no artists of their own. Both blocks read each
// piece as it comes, so a paste is encoded once.
bool ConvertsToInBoth(const ListText& list, const Expected& expected, std::string_view titleQuotation,
                      std::string_view artistQuotation, bool numbered, bool allSet) {
    ConvertCheck japanese(expected.Japanese, titleQuotation, artistQuotation, CdTextLanguage::Japanese, numbered,
                          allSet);
    ConvertCheck english(expected.English, titleQuotation, artistQuotation, CdTextLanguage::English, numbered, allSet);
    // Without numbers to check, empty lines tell nothing: the converter
    // only counts them.
    ForEachPiece(
        list,
        [&](std::string_view piece) {
            japanese.Feed(piece);
            if (japanese.Same()) english.Feed(piece);
            return japanese.Same() && english.Same();
        },
        !numbered);
    return japanese.Passed() && english.Passed();
}

// A separator the list can show and read back: valid UTF-8, no control characters, not
// only blanks, and for the number separator no digits, which would run into
// the number.
bool IsUsable(std::string_view separator, bool number) {
    if (ValidUtf8Length(separator) != separator.size()) return false;
    // It must be written in code page 932 as it is, and fit its box.
    const EncodeResult cp932 = EncodeUtf8(separator);
    if (cp932.ReplacedCount > 0 || cp932.ApproximatedCount > 0 || cp932.Text.size() > kSeparatorByteLimit) return false;
    bool visible = false;
    for (std::size_t at = 0; at < separator.size(); at += CharSize(separator, at)) {
        const unsigned key = CharKey(separator, at);
        if (key < 0x20 || key == 0x7F || (key >= 0x80 && key < 0xA0) || key == 0xFFFD) return false;
        if (number && IsDigitKey(key)) return false;
        if (!IsBlankKey(key)) visible = true;
    }
    return visible;
}

template <class Range>
std::vector<std::string_view> Candidates(std::string_view current, const Range& fallbacks, bool number) {
    std::vector<std::string_view> candidates;
    if (IsUsable(current, number)) candidates.push_back(current);
    for (std::string_view fallback : fallbacks) {
        if (fallback != current) candidates.push_back(fallback);
    }
    return candidates;
}

struct Written {
    std::string List;
    std::string TitleQuotation;
    std::string ArtistQuotation;
};

// A title's characters that code page 932 writes with a "/" (the slash and
// those it stands in for) become full-width slashes: the last resort.
std::string WithoutSlashes(std::string_view title) {
    std::string out;
    for (std::size_t at = 0; at < title.size(); at += CharSize(title, at)) {
        const std::string_view character = title.substr(at, CharSize(title, at));
        const bool slash =
            character == "/" || (character.size() > 1 && EncodeUtf8(character).Text.find('/') != std::string::npos);
        out += slash ? std::string_view("／") : character;
    }
    return out;
}

bool HoldsSetlistSlashes(std::string_view text) {
    std::size_t slashes = 0;
    for (std::size_t at = text.find(" / "); at != std::string_view::npos; at = text.find(" / ", at + 3)) ++slashes;
    return slashes >= 2;
}

// A text's bars as full-width ones where they would make the written line a
// row of cells ("A | B"), which a second reading would cut apart.
std::string WithoutCellBars(std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '|') {
            out += "｜";
        } else {
            out += text[at];
        }
    }
    return out;
}

// Writes the tracks with the window's separators where they serve, else
// with the first of the fallbacks that do; each is checked on the list as
// the converter will see it, in code page 932.
// `known`, when given, is ExpectedOf(tracks) as they come in, which serves
// unless a bar had to change.
Written Write(std::vector<FoundTrack>& tracks, std::string_view titleQuotation, std::string_view artistQuotation,
              bool allSet, const Expected* known = nullptr) {
    bool barsChanged = false;
    for (FoundTrack& track : tracks) {
        for (std::string* text : {&track.Title, &track.Artist}) {
            if (text->find(" | ") != std::string::npos || text->starts_with('|') || text->ends_with('|')) {
                *text = WithoutCellBars(*text);
                barsChanged = true;
            }
        }
    }
    bool artists = false;
    for (const FoundTrack& track : tracks) artists = artists || !track.Artist.empty();
    // Without a number separator the lines carry no numbers; a title that
    // opens with one ("1 Giant Leap") would then read as numbered.
    // A text holding several " / " would read again as a setlist run into
    // one line, unless the line is numbered.
    // Asked only where it decides: with a number separator the lines are numbered anyway.
    bool numberedTitle = false;
    for (std::size_t i = 0; titleQuotation.empty() && i < tracks.size() && !numberedTitle; ++i) {
        const FoundTrack& track = tracks[i];
        numberedTitle =
            ReadOpening(track.Title, "") || HoldsSetlistSlashes(track.Title) || HoldsSetlistSlashes(track.Artist);
    }
    const std::vector<std::string_view> titleCandidates = titleQuotation.empty() && !numberedTitle
                                                              ? std::vector<std::string_view>{titleQuotation}
                                                              : Candidates(titleQuotation, TitleQuotations(), true);
    std::vector<std::string_view> artistCandidates = Candidates(artistQuotation, ArtistQuotations(), false);
    // An empty artist separator serves a list without performers.
    if (!artists && artistQuotation.empty()) artistCandidates.insert(artistCandidates.begin(), artistQuotation);
    std::optional<Expected> computed;
    if (!known || barsChanged) computed = ExpectedOf(tracks);
    const Expected& expected = computed ? *computed : *known;
    for (std::string_view title : titleCandidates) {
        const SjisString titleCp932 = EncodeUtf8(title).Text;
        for (std::string_view artist : artistCandidates) {
            std::string list = Render(tracks, title, artist);
            // Encoded a piece at a time, as a paste is: the list's copy in code page 932 is not held whole.
            if (ConvertsToInBoth(PastedList(list), expected, titleCp932, EncodeUtf8(artist).Text, true, allSet))
                return {std::move(list), std::string(title), std::string(artist)};
        }
    }
    for (FoundTrack& track : tracks) track.Title = WithoutSlashes(track.Title);
    return {Render(tracks, ".", "/"), ".", "/"};
}

// Every line that holds text opens with its own line number and the number
// separator, as the user writes the designed form ("01.Song/Band", an
// empty line keeping its number).
bool IsNumberedByLine(const ListText& list, std::string_view titleQuotation) {
    if (titleQuotation.empty()) return false;
    std::size_t line = 0;
    bool any = false;
    bool numbered = true;
    ForEachPiece(list, [&](std::string_view cp932) {
        for (std::size_t start = 0; start <= cp932.size();) {
            std::size_t end = cp932.find("\r\n", start);
            const bool last = end == std::string_view::npos;
            if (last) end = cp932.size();
            std::string_view text = cp932.substr(start, end - start);
            // What follows a piece's last line break is no line: the next
            // piece starts it. An empty last line decides nothing.
            if (last && text.empty()) break;
            ++line;
            if (!text.empty()) {
                std::size_t at = text.find_first_not_of(' ');
                std::size_t number = 0;
                const std::size_t digits = at;
                while (at < text.size() && at - digits < 5 && text[at] >= '0' && text[at] <= '9')
                    number = number * 10 + static_cast<std::size_t>(text[at++] - '0');
                bool opens = at != digits && number == line;
                while (opens && at < text.size() && text[at] == ' ') ++at;
                opens = opens && text.substr(at, titleQuotation.size()) == titleQuotation;
                if (!opens) {
                    numbered = false;
                    return false;
                }
                any = true;
            }
            if (last) break;
            start = end + 2;
        }
        return true;
    });
    return numbered && any;
}

// Bytes of a track's texts without blanks and the artist separator: the
// tidy and the converter may split a line in two places and still agree.
SjisString Joined(std::string_view title, std::string_view artist, std::string_view artistQuotation) {
    SjisString joined;
    for (std::string_view part : {title, artist}) {
        for (std::size_t at = 0; at < part.size();) {
            if (!artistQuotation.empty() && part.substr(at, artistQuotation.size()) == artistQuotation) {
                at += artistQuotation.size();
            } else if (part[at] == ' ') {
                ++at;
            } else {
                joined += part[at++];
            }
        }
    }
    return joined;
}

// A list numbered line by line (IsNumberedByLine) is in the designed form
// when the tidy finds the same tracks, or finds no performer where the
// user's separator splits one off ("01.Song/Band" beside "05.Coda"): there
// the user's separators, which the converter reads, decide.
bool IsWrittenInForm(const ListText& list, const Expected& expected, std::string_view titleQuotation,
                     std::string_view artistQuotation, bool allSet) {
    if (!IsNumberedByLine(list, titleQuotation)) return false;
    ConversionOptions options;
    options.Language = CdTextLanguage::Japanese;
    options.AllSet = allSet;
    options.TitleQuotation = titleQuotation;
    options.ArtistQuotation = artistQuotation;
    std::vector<SjisString> converted;
    TrackListConverter converter(options, [&](const ResultLine& line) {
        if (line.Track && *line.Track != 0) converted.emplace_back(line.Value);
    });
    ForEachPiece(list, [&](std::string_view piece) {
        converter.Convert(piece);
        return true;
    });
    if (converted.size() != expected.Japanese.size()) return false;
    for (std::size_t i = 0; i + 1 < converted.size(); i += 2) {
        if (converted[i] == expected.Japanese[i] && converted[i + 1] == expected.Japanese[i + 1]) continue;
        // Where the tidy found a performer, the two must agree.
        if (!expected.Japanese[i + 1].empty() ||
            Joined(converted[i], allSet ? "" : converted[i + 1], artistQuotation) !=
                Joined(expected.Japanese[i], "", artistQuotation))
            return false;
    }
    return true;
}

// Under every track taking the disc artist, a list in the designed form
// with performers ("1. Intro / Band", an empty line, "3. Outro / Guest")
// loses each line's performer where it stands, so that an empty line keeps
// its number; empty when the list is not in that form.
std::string WithoutPerformersInPlace(std::string_view pasted, std::string_view titleQuotation,
                                     std::string_view artistQuotation) {
    if (titleQuotation.empty() || artistQuotation.empty()) return {};
    std::string list;
    list.reserve(pasted.size());
    for (std::size_t start = 0; start <= pasted.size();) {
        std::size_t end = pasted.find('\n', start);
        if (end == std::string_view::npos) end = pasted.size();
        std::string_view line = pasted.substr(start, end - start);
        const bool carriageReturn = line.ends_with('\r');
        if (carriageReturn) line.remove_suffix(1);
        const std::size_t number = line.find(titleQuotation);
        const std::size_t cut =
            number == std::string_view::npos ? number : line.find(artistQuotation, number + titleQuotation.size());
        if (cut != std::string_view::npos) {
            line = line.substr(0, cut);
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        }
        list += line;
        if (carriageReturn) list += '\r';
        if (end < pasted.size()) list += '\n';
        start = end + 1;
    }
    // As the tidy writes any list: no line break after the last track.
    while (list.ends_with('\n') || list.ends_with('\r')) list.pop_back();
    return list;
}

std::size_t TextLineCount(std::string_view text) {
    std::size_t count = 0;
    bool blank = true;
    for (std::size_t at = 0; at < text.size(); at += CharSize(text, at)) {
        const char c = text[at];
        if (c == '\r' || c == '\n') {
            if (!blank) ++count;
            blank = true;
        } else if (!IsBlankKey(CharKey(text, at))) {
            blank = false;
        }
    }
    return blank ? count : count + 1;
}

}  // namespace

TidiedPaste TidyPaste(std::string_view pasted, std::string_view titleQuotation, std::string_view artistQuotation,
                      TrackOrder order, bool allSet) {
    TidiedPaste tidied;
    std::size_t leftOut = 0;
    std::vector<FoundTrack> tracks = FindTracks(pasted, titleQuotation, artistQuotation, order, &leftOut);
    // A list run into one line is read as the lines it is cut into, each
    // item a line: a track or a line left out.
    tidied.TextLines = std::max(TextLineCount(pasted), tracks.size() + leftOut);
    const std::vector<FoundTrack> withArtists = allSet ? tracks : std::vector<FoundTrack>{};
    const auto withoutArtists = [allSet](std::vector<FoundTrack>& found) {
        if (!allSet) return;
        for (FoundTrack& track : found) track.Artist.clear();
    };
    withoutArtists(tracks);
    // The tracks as the converter must give them, for the check below and the first writing.
    std::optional<Expected> expected = ExpectedOf(tracks);
    {
        // Untouched when the converter reads the paste as the tidy does.
        const ListText cp932 = PastedList(pasted);
        const SjisString titleCp932 = EncodeUtf8(titleQuotation).Text;
        const SjisString artistCp932 = EncodeUtf8(artistQuotation).Text;
        if (ConvertsToInBoth(cp932, *expected, titleCp932, artistCp932, false, allSet) ||
            IsWrittenInForm(cp932, *expected, titleCp932, artistCp932, allSet)) {
            tidied.List = std::string(pasted);
            tidied.TitleQuotation = std::string(titleQuotation);
            tidied.ArtistQuotation = std::string(artistQuotation);
            return tidied;
        }
        if (allSet && (ConvertsToInBoth(cp932, ExpectedOf(withArtists), titleCp932, artistCp932, false, false) ||
                       IsWrittenInForm(cp932, ExpectedOf(withArtists), titleCp932, artistCp932, false))) {
            std::string list = WithoutPerformersInPlace(pasted, titleQuotation, artistQuotation);
            if (!list.empty() &&
                ConvertsToInBoth(PastedList(list), ExpectedOf(tracks), titleCp932, artistCp932, false, true)) {
                tidied.Changed = true;
                tidied.List = std::move(list);
                tidied.TitleQuotation = std::string(titleQuotation);
                tidied.ArtistQuotation = std::string(artistQuotation);
                tidied.LinesLeftOut = leftOut;
                return tidied;
            }
        }
    }
    // A numbered list reads back cut after the highest number a line can
    // open with, and is then written again: cut here, the longer list is
    // neither written nor read.
    if (!titleQuotation.empty() && tracks.size() > kHighestTrackNumber) {
        expected.reset();
        tracks.erase(tracks.begin() + kHighestTrackNumber, tracks.end());
        tracks.shrink_to_fit();
        expected = ExpectedOf(tracks);
    }
    // The written list is read back with its own separators until it reads
    // as written, so that a second tidy finds it already in form.
    Written written = Write(tracks, titleQuotation, artistQuotation, allSet, &*expected);
    // Not held while the list is read back.
    expected.reset();
    bool settled = false;
    for (int round = 0; round < kRounds && !settled; ++round) {
        // Only the lengths of the tracks' texts are held while the list is
        // read back: the written list holds the texts themselves.
        const WrittenLengths asWritten(tracks);
        std::vector<FoundTrack>().swap(tracks);
        std::vector<FoundTrack> again =
            FindTracks(written.List, written.TitleQuotation, written.ArtistQuotation, TrackOrder::Guess);
        withoutArtists(again);
        settled = asWritten.AreIn(written.List, written.TitleQuotation, written.ArtistQuotation, again);
        if (settled) break;
        tracks = std::move(again);
        written = Write(tracks, titleQuotation, artistQuotation, allSet);
    }
    // No writing read back as written: a second tidy would change it again,
    // so the paste stays as the user has it.
    if (!settled) {
        tidied.List = std::string(pasted);
        tidied.TitleQuotation = std::string(titleQuotation);
        tidied.ArtistQuotation = std::string(artistQuotation);
        return tidied;
    }
    tidied.Changed = true;
    tidied.List = std::move(written.List);
    tidied.TitleQuotation = std::move(written.TitleQuotation);
    tidied.ArtistQuotation = std::move(written.ArtistQuotation);
    tidied.LinesLeftOut = leftOut;
    return tidied;
}

TidiedPasteText TidyPasteText(std::u16string_view pasted, std::u16string_view titleQuotation,
                              std::u16string_view artistQuotation, std::u16string_view lineBreak, bool allSet) {
    const TidiedPaste tidied = TidyPaste(detail::Utf16ToUtf8(pasted), detail::Utf16ToUtf8(titleQuotation),
                                         detail::Utf16ToUtf8(artistQuotation), TrackOrder::Guess, allSet);
    TidiedPasteText text;
    text.Changed = tidied.Changed;
    text.TextLines = tidied.TextLines;
    text.LinesLeftOut = tidied.LinesLeftOut;
    text.TitleQuotation = detail::Utf8ToUtf16(tidied.TitleQuotation);
    text.ArtistQuotation = detail::Utf8ToUtf16(tidied.ArtistQuotation);
    if (!tidied.Changed) {
        text.List = std::u16string(pasted);
        return text;
    }
    const std::u16string list = detail::Utf8ToUtf16(tidied.List);
    text.List.reserve(list.size());
    for (char16_t unit : list) {
        if (unit == u'\n') {
            text.List += lineBreak;
        } else {
            text.List += unit;
        }
    }
    return text;
}

}  // namespace velkaro::paste
