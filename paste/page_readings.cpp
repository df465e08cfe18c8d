#include "paste/page_readings.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "paste/one_line_lists.h"
#include "paste/pasted_text.h"

namespace velkaro::paste {
namespace {

// The weights of a reading's score, in points. A line explained counts as
// much as a line left out, so a reading gains nothing by leaving out what
// another takes in. A number that follows on counts as much as one that
// does not, so numbers read as the tracks' must rise on at least half the
// lines. A track without the mark most tracks have costs more than a line
// explained and a line left out together: the lead-in or talk among
// numbered lines is no track, and leaving it out is right.
constexpr long kExplainedLine = 4;
constexpr long kLeftOutLine = 4;
constexpr long kRisingNumber = 4;
constexpr long kStrayNumber = 4;
constexpr long kUnmarkedTrack = 12;
// A time in the same place after every track (a web player's block ends in
// it) against one after some lines only: less than a line explained, so a
// block that drops two of its lines loses to a line a track, and more than
// half of one, so a block that drops one wins.
constexpr long kDurationInPlace = 3;
// A track without the time most tracks have in that place costs more than
// one with it gains: it is most likely no track but the page's heading or
// a note ("Paper Boats - Single" above a shop's blocks), and three tracks
// in place outweigh it.
constexpr long kDurationAmiss = 6;
// A track read from a row's cells under a header that names the columns:
// the page's own table. Less than a line explained, so a reading never
// gains a table by leaving lines out.
constexpr long kHeadedRow = 2;
// A track whose reading found its performer beside its title (a line
// under it, a cell, a credit): both sides present. Less than a line
// explained, so pairing two tracks into one never pays by itself.
constexpr long kBothSides = 2;
// Tracks that make a pattern of marks or times: two, as a list of two shows.
constexpr std::size_t kFewestForPattern = 2;

bool HasTrackOpening(const Reading& reading) {
    for (std::size_t i = 0; i < reading.End; ++i) {
        if (IsTrackOpening(reading.Lines[i])) return true;
    }
    return false;
}

bool HasDurationLines(const Reading& reading) {
    std::size_t durations = 0;
    for (std::size_t i = 0; i < reading.End && durations < kFewestForPattern; ++i)
        durations += reading.Lines[i].Kind == LineKind::Duration ? 1 : 0;
    return durations >= kFewestForPattern;
}

bool Always(const Reading&) {
    return true;
}

constexpr PageReading kReadingTable[] = {
    {"chart places", HasChartPlaces, PartsOfChart,
     "a chart or ranking: places (1位, 第3位) open the songs, the talk between them about the songs"},
    {"numbered lines", HasTrackOpening, PartsOfNumberedLines,
     "numbers, timestamps, bullets or playlist entries open the tracks; the lines under one give its title or "
     "performer, other text is talk"},
    {"player blocks", HasDurationLines, PartsOfPlayerBlocks,
     "a web player without numbers: title, performer and time on lines of their own, the time ending a track"},
    {"one line a track", Always, PartsOfLines,
     "every line of text is a track, a sentence is talk: a plain list, a table's rows, \"A - B\" lines"},
};

// Whether the opening of `line` follows on from the number before
// (`previous`, -1 for none), which it then becomes: a number one more, or
// one again where a side or part starts over; a timestamp, a bullet or a
// playlist's entry is always in order.
bool FollowsOn(const PastedLine& line, int& previous) {
    // An encore's mark ("EN1") goes on with the show's numbers.
    if (line.Kind != LineKind::Content || !line.Open || line.Open->Timestamp || line.Open->Bullet || line.Open->Encore)
        return true;
    const bool follows = line.Open->Number == previous + 1 || line.Open->Number <= 1;
    previous = line.Open->Number;
    return follows;
}

// Where a duration stands for a track: at the end of its line (or in a
// cell), or alone on the line after it.
enum class TimePlace { None, OnLine, NextLine };

TimePlace PlaceOfTime(const Reading& reading, std::size_t last) {
    const PastedLine& line = reading.Lines[last];
    // A duration ends in a digit or a bracket: most lines need no closer look.
    const char end = line.Text.empty() ? ' ' : line.Text.back();
    const bool mayEndInTime = (end >= '0' && end <= '9') || static_cast<unsigned char>(end) >= 0x80 || end == ')' ||
                              end == ']' || end == '"' || end == '\'';
    if (mayEndInTime && WithoutTrailingDuration(line.Text).size() != line.Text.size()) return TimePlace::OnLine;
    for (const std::string_view cell : line.Cells) {
        if (IsDuration(cell)) return TimePlace::OnLine;
    }
    if (last + 1 < reading.End && reading.Lines[last + 1].Kind == LineKind::Duration) return TimePlace::NextLine;
    return TimePlace::None;
}

// The line of `reading` that holds `at`, a place in the text read. Parts
// come in the page's order, so the search starts at `hint`, the line found
// last, and walks on a few lines before it looks through them all.
std::size_t LineOf(const Reading& reading, const char* at, std::size_t hint) {
    const std::less<const char*> before;
    const std::vector<PastedLine>& lines = reading.Lines;
    if (hint < lines.size() && !before(at, lines[hint].Text.data())) {
        for (std::size_t i = hint, steps = 0; steps < 4; ++i, ++steps) {
            if (i + 1 == lines.size() || before(at, lines[i + 1].Text.data())) return i;
        }
    }
    const auto after = std::upper_bound(lines.begin(), lines.end(), at, [&](const char* place, const PastedLine& line) {
        return before(place, line.Text.data());
    });
    return after == lines.begin() ? 0 : static_cast<std::size_t>(after - lines.begin()) - 1;
}

constexpr std::string_view kAsPasted = "as pasted";

struct Candidate {
    std::string_view Name;
    long Points = 0;
    std::vector<FoundTrack> Tracks;
    std::size_t Left = 0;
};

// The best reading of `text`, its tracks made.
Candidate BestOf(std::string_view text, std::string_view titleQuotation, std::string_view artistQuotation,
                 TrackOrder order) {
    Reading reading = ReadLines(text, titleQuotation);
    const PageReading* best = nullptr;
    std::vector<Parts> bestParts;
    std::size_t bestTalk = 0;
    long bestPoints = 0;
    // One reading's parts are held at a time, beside the lines: the best's
    // go before the next reading is made, and the best is made again where
    // a later one lost to it.
    bool bestHeld = false;
    for (const PageReading& row : kPageReadings) {
        if (!row.Applies(reading)) continue;
        std::vector<Parts>().swap(bestParts);
        bestHeld = false;
        std::size_t talk = 0;
        std::vector<Parts> parts = row.Read(reading, talk);
        const long points = ScoreReading(reading, parts, talk).Points();
        if (best && points <= bestPoints) continue;
        best = &row;
        bestParts = std::move(parts);
        bestHeld = true;
        bestTalk = talk;
        bestPoints = points;
    }
    if (!bestHeld) {
        std::size_t talk = 0;
        bestParts = best->Read(reading, talk);
    }
    Candidate candidate;
    candidate.Name = best->Name;
    candidate.Points = bestPoints;
    candidate.Left = bestTalk;
    // A later disc's lines that could be tracks.
    for (std::size_t i = reading.End; i < reading.Lines.size(); ++i) {
        const LineKind kind = reading.Lines[i].Kind;
        if (kind == LineKind::Content || kind == LineKind::PlaylistEntry || kind == LineKind::FilePath)
            ++candidate.Left;
    }
    // The parts view the text and the joined texts the reading keeps, never
    // its lines: the lines go before the tracks are made, which hold as much again.
    std::vector<PastedLine>().swap(reading.Lines);
    reading.Headers.clear();
    candidate.Tracks = TracksOfParts(std::move(bestParts), artistQuotation, order, candidate.Left);
    return candidate;
}

struct TextReading {
    std::string_view Name;
    // The text parted anew, or an empty text when this reading changes nothing.
    std::string (*Part)(std::string_view text);
    std::string_view Reason;
};

constexpr TextReading kTextReadings[] = {
    {"lists run into one line cut", SplitRunOnLines,
     "a list a page ran into one line: its items on lines of their own, where the items rise or a sign parts them"},
};

// The paste as it stands, and as each reading of kTextReadings parts it:
// the best wins, the earlier on a tie. One parted text is held at a time.
std::pair<Candidate, std::string_view> BestReading(std::string_view clean, std::string_view titleQuotation,
                                                   std::string_view artistQuotation, TrackOrder order) {
    Candidate best = BestOf(clean, titleQuotation, artistQuotation, order);
    std::string_view name = kAsPasted;
    for (const TextReading& row : kTextReadings) {
        const std::string parted = row.Part(clean);
        if (parted.empty()) continue;
        Candidate candidate = BestOf(parted, titleQuotation, artistQuotation, order);
        if (candidate.Points <= best.Points) continue;
        best = std::move(candidate);
        name = row.Name;
    }
    return {std::move(best), name};
}

}  // namespace

const std::span<const PageReading> kPageReadings = kReadingTable;

long ReadingScore::Points() const {
    return kExplainedLine * static_cast<long>(Explained) - kLeftOutLine * static_cast<long>(LeftOut) +
           kRisingNumber * static_cast<long>(Rising) - kStrayNumber * static_cast<long>(Stray) -
           kUnmarkedTrack * static_cast<long>(Unmarked) + kDurationInPlace * static_cast<long>(DurationsInPlace) -
           kDurationAmiss * static_cast<long>(DurationsAmiss) + kHeadedRow * static_cast<long>(HeadedRows) +
           kBothSides * static_cast<long>(BothSides);
}

ReadingScore ScoreReading(const Reading& reading, const std::vector<Parts>& parts, std::size_t talk) {
    ReadingScore score;
    score.LeftOut = talk;
    if (reading.Lines.empty()) return score;
    std::vector<bool> explained(reading.Lines.size());
    std::size_t marked = 0;
    std::size_t tracks = 0;
    std::size_t onLine = 0;
    std::size_t nextLine = 0;
    std::optional<std::size_t> previousLine;
    std::size_t hint = 0;
    int previousNumber = -1;  // of the numbers read as the tracks'
    int previousMark = -1;  // of the numbers that mark the tracks' lines
    std::size_t marksInOrder = 0;
    for (const Parts& part : parts) {
        std::optional<std::size_t> first;
        std::size_t last = 0;
        for (const std::string_view side : {part.Title, part.Artist}) {
            if (side.empty()) continue;
            const std::size_t line = LineOf(reading, PlaceInPaste(reading, side.data()), hint);
            hint = line;
            first = first ? std::min(*first, line) : line;
            last = std::max(last, line);
            explained[line] = true;
        }
        if (!first) continue;
        ++tracks;
        if (!part.Title.empty() && !part.Artist.empty()) ++score.BothSides;
        if (!reading.Lines[*first].Cells.empty() && reading.Headers[*first]) ++score.HeadedRows;
        // The line that opened the track: its own, or one above it since the track before.
        std::optional<std::size_t> opening;
        const std::size_t lowest = !previousLine ? 0 : *previousLine < *first ? *previousLine + 1 : *first;
        const char* text = PlaceInPaste(reading, part.Title.empty() ? part.Artist.data() : part.Title.data());
        // A line whose number the text keeps ("12 Monkeys", "1000" under a
        // "5") marks the track without opening it.
        bool kept = false;
        for (std::size_t i = *first + 1; i-- > lowest;) {
            const PastedLine& line = reading.Lines[i];
            if (!IsTrackOpening(line)) continue;
            if (i == *first && line.Kind == LineKind::Content && line.Open && line.Cells.empty() &&
                std::less<const char*>()(text, line.Text.data() + line.Open->End)) {
                kept = true;
                continue;
            }
            opening = i;
            break;
        }
        if (part.Chart) {
            // A chart's place opened the song on its own line, counting up
            // or down: it is the track's mark, always in order.
            ++marked;
            ++marksInOrder;
            ++score.Rising;
            previousLine = previousLine ? std::max(*previousLine, last) : last;
            if (PlaceOfTime(reading, last) == TimePlace::OnLine) ++onLine;
            continue;
        }
        // An encore's mark ("EN1") says nothing of how the main set is marked.
        const PastedLine& markLine = reading.Lines[opening ? *opening : *first];
        const bool encore = markLine.Kind == LineKind::Content && markLine.Open && markLine.Open->Encore;
        if ((opening || kept) && !encore) {
            ++marked;
            const PastedLine& line = reading.Lines[opening ? *opening : *first];
            if (FollowsOn(line, previousMark)) ++marksInOrder;
        }
        previousLine = previousLine ? std::max(*previousLine, last) : last;
        // The reading read the opening as the track's: a number it took
        // (not "12 Monkeys" left whole), a playlist's entry, or a mark it
        // took off the line.
        bool claimed = opening && (part.Numbered || part.Playlist);
        if (opening && !claimed && *opening == *first) {
            const PastedLine& line = reading.Lines[*opening];
            claimed = line.Kind == LineKind::Content && line.Open && (line.Open->Timestamp || line.Open->Bullet);
        }
        if (claimed) {
            explained[*opening] = true;
            if (FollowsOn(reading.Lines[*opening], previousNumber)) {
                ++score.Rising;
            } else {
                ++score.Stray;
            }
        }
        switch (PlaceOfTime(reading, last)) {
        case TimePlace::OnLine:
            ++onLine;
            break;
        case TimePlace::NextLine:
            ++nextLine;
            break;
        case TimePlace::None:
            break;
        }
    }
    score.Explained = static_cast<std::size_t>(std::count(explained.begin(), explained.end(), true));
    // One number is no pattern: "Intro" above "1. Outro" is a track as much as the numbered line.
    if (score.Rising + score.Stray < kFewestForPattern) score.Rising = score.Stray = 0;
    // Marks that follow on are the page's own: a track without one is not like the others.
    if (marked >= kFewestForPattern && marksInOrder * 2 >= marked) score.Unmarked = tracks - marked;
    const std::size_t inPlace = std::max(onLine, nextLine);
    if (inPlace >= kFewestForPattern) {
        score.DurationsInPlace = inPlace;
        score.DurationsAmiss = tracks - inPlace;
    }
    return score;
}

ReadingChoice ChooseReading(std::string_view pasted, std::string_view titleQuotation,
                            std::string_view artistQuotation) {
    const std::optional<std::string> prepared = PreparedPaste(pasted);
    const auto [best, text] =
        BestReading(prepared ? *prepared : pasted, titleQuotation, artistQuotation, TrackOrder::Guess);
    return {best.Name, text};
}

std::vector<FoundTrack> ReadBestReading(std::string_view clean, std::string_view titleQuotation,
                                        std::string_view artistQuotation, TrackOrder order, std::size_t& left) {
    auto [best, text] = BestReading(clean, titleQuotation, artistQuotation, order);
    left = best.Left;
    return std::move(best.Tracks);
}

}  // namespace velkaro::paste
