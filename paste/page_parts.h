#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paste/pasted_line.h"
#include "paste/pasted_tracks.h"

// What the page readings share with the rest of the tidy: the paste read
// line by line, the parts of the tracks a reading finds in it, and the
// readings' building blocks, which pasted_tracks.cpp defines.
namespace velkaro::paste {

// For each line, the last header row with columns above it, if any, kept
// as the lines where that changes: a paste has few header rows and may
// have very many lines. Filled line by line, in order.
class HeaderOfLines {
public:
    // Nothing to reserve: the changes are few, whatever the lines.
    void reserve(std::size_t) {}
    void push_back(const PastedLine* header) {
        if (changes_.empty() ? header != nullptr : changes_.back().Header != header)
            changes_.push_back({size_, header});
        ++size_;
    }
    std::size_t size() const { return size_; }
    const PastedLine* operator[](std::size_t line) const {
        const auto after = std::upper_bound(changes_.begin(), changes_.end(), line,
                                            [](std::size_t at, const Change& change) { return at < change.Line; });
        return after == changes_.begin() ? nullptr : std::prev(after)->Header;
    }
    void clear() {
        std::vector<Change>().swap(changes_);
        size_ = 0;
    }

private:
    struct Change {
        std::size_t Line;
        const PastedLine* Header;
    };
    std::vector<Change> changes_;
    std::size_t size_ = 0;
};

struct Reading {
    std::vector<PastedLine> Lines;
    std::size_t End = 0;  // lines from here on belong to a later disc
    // For each line, the last header row with columns above it, if any.
    HeaderOfLines Headers;
    // Texts joined from several lines (an item wrapped onto the next line),
    // which the parts of the tracks view as long as the reading lives.
    mutable std::deque<std::string> Kept;
    // Each kept text by its first byte: where it ends, and the place in the
    // paste of the line it was joined onto.
    struct KeptText {
        const char* End;
        const char* From;
    };
    mutable std::map<const char*, KeptText, std::less<>> KeptFrom;
};

// Where `at`, a place in a text a reading's parts view, lies in the paste:
// a place in a joined text counts as the start of the line it was joined onto.
const char* PlaceInPaste(const Reading& reading, const char* at);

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
    // A radio page's news entry, "The news: the festivals, the charts", no track.
    bool Talk = false;
    // A block under its time of day, a radio playlist's: title and
    // performer guessed as for cells.
    bool TimedBlock = false;
    bool Chart = false;  // a chart's place ("1位") opened it
    // A version note that the page put after the performer ("Title / Name
    // (Remixed by X)"), to follow the title.
    std::string_view TitleNote;
    // Seconds of the time in a cell before that row's text, else -1: a
    // start time when the rows' times rise, a length when they do not.
    long Clock = -1;
};

// `pasted` with control characters made blanks and broken UTF-8 made '?';
// nothing when it holds neither.
std::optional<std::string> Sanitize(std::string_view pasted);
// The paste as every reading reads it: sanitized, wiki source as its page
// shows it; nothing, and no copy, when the paste reads as it stands.
std::optional<std::string> PreparedPaste(std::string_view pasted);

// Each line of `clean` read alone, then as part of the page: header words,
// the kind of opening that marks the tracks, where the first disc ends.
Reading ReadLines(std::string_view clean, std::string_view titleQuotation);

// A line that opens a track: a number or mark, a playlist's entry or file.
bool IsTrackOpening(const PastedLine& line);

// Talk: a sentence, or longer than any title.
bool IsSentence(std::string_view text);

// Kana or a kanji: a Japanese name or title.
bool HoldsJapanese(std::string_view text);

// The readings: each gives the parts of the tracks it finds, in the page's
// order, and adds to `talk` the lines that could be tracks and are left out.
// Numbered (or timestamped) lines open the tracks; the lines under one
// give its title or performer.
std::vector<Parts> PartsOfNumberedLines(const Reading& reading, std::size_t& talk);
// A web player without numbers: title, performer and time on lines of their own.
std::vector<Parts> PartsOfPlayerBlocks(const Reading& reading, std::size_t& talk);
// One line a track.
std::vector<Parts> PartsOfLines(const Reading& reading, std::size_t& talk);
// A chart: places ("1位", 「第3位」) open more lines than track numbers do;
// the lines between are talk about the songs.
bool HasChartPlaces(const Reading& reading);
std::vector<Parts> PartsOfChart(const Reading& reading, std::size_t& talk);

// The tracks of the parts a reading found: titles split from performers,
// talk among "A - B" lines left out, titles and performers cleaned.
std::vector<FoundTrack> TracksOfParts(std::vector<Parts> all, std::string_view artistQuotation, TrackOrder order,
                                      std::size_t& left);

}  // namespace velkaro::paste
