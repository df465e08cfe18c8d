#pragma once

#include <span>
#include <string_view>

// The words and signs by which the list tidy knows the parts of a pasted
// page: data, so that a new kind of page needs a row rather than code.
namespace velkaro::paste {

// A table's word written as a u8"" literal, as the text it is matched in holds it.
inline std::string_view Chars(std::u8string_view word) {
    return {reinterpret_cast<const char*>(word.data()), word.size()};
}

// What a column of a pasted table holds, by its header.
enum class ColumnRole { Number, Title, Artist, Length, Other };

struct HeaderWord {
    std::string_view Text;
    ColumnRole Role;
};

struct QuotePair {
    std::string_view Open;
    std::string_view Close;
    // Quotes a page sets only inside others ("« ‹ Petite › chanson »"): with
    // more text after the closer they are the title's own, not its quotes.
    bool InnerOnly = false;
};

// A sign between a title and its performer on one line, and which of the
// two stands first when the list itself does not tell.
struct SplitSign {
    std::string_view Text;
    bool ArtistFirst;
    // The sign as a line of the same list may write it carelessly, tried
    // where that line lacks Text: "The Lamps “Title”" among "Artist, “Title”".
    std::string_view Loose = {};
    // A sign glued between two words, tried where a line of the list lacks
    // Text and holds it once: "-Artist-Title" among "-Artist: Title".
    std::string_view Glued = {};
};

// An entry of a show or a broadcast that is no song: "MC", "Talk break".
struct TalkEntry {
    std::string_view Text;
    // A song's title too ("Talk"): talk only on a page that names other talk.
    bool AlsoTitle = false;
};

extern const std::span<const HeaderWord> kHeaderWords;
extern const std::span<const std::string_view> kHeadings;
extern const std::span<const std::string_view> kSectionWords;
extern const std::span<const std::string_view> kHeadingTails;
extern const std::span<const std::string_view> kDiscWords;
extern const std::span<const std::string_view> kSideWords;
extern const std::span<const std::string_view> kNumberWords;
extern const std::span<const std::string_view> kFooters;
extern const std::span<const std::string_view> kFooterCounts;
extern const std::span<const std::string_view> kPageFooters;
extern const std::span<const std::string_view> kCredits;
extern const std::span<const std::string_view> kPerformers;
extern const std::span<const std::string_view> kLinks;
extern const std::span<const std::string_view> kNoise;
extern const std::span<const std::string_view> kNoteOpenings;
extern const std::span<const std::string_view> kNoteEndings;
extern const std::span<const std::string_view> kCreditMarks;
extern const std::span<const std::string_view> kTrackWords;
extern const std::span<const std::string_view> kSingerMarks;
extern const std::span<const std::string_view> kSongWords;
extern const std::span<const std::string_view> kBonusWords;
extern const std::span<const std::string_view> kStopAbbreviations;
extern const std::span<const std::string_view> kRecordWords;
extern const std::span<const std::string_view> kTraditionalWords;
extern const std::span<const std::string_view> kFromWorkWords;

// A rating: `Before` the first number (or the only one), `Between` the two.
struct RatingForm {
    std::string_view Before;
    std::string_view Between;
};
extern const std::span<const RatingForm> kRatingForms;
extern const std::span<const std::string_view> kRatingUnits;
extern const std::span<const std::string_view> kRatingCounts;
// A word as written in small letters and with a capital.
struct SnippetWord {
    std::string_view Small;
    std::string_view Capital;
};
extern const std::span<const SnippetWord> kSnippetWords;
extern const std::span<const std::string_view> kLegendWords;
extern const std::span<const std::string_view> kAudioExtensions;
extern const std::span<const std::string_view> kVersionWords;
extern const std::span<const std::string_view> kFeaturingWords;
extern const std::span<const std::string_view> kTitleWords;
extern const std::span<const std::string_view> kJoinWords;
extern const std::span<const std::string_view> kGuestWords;
extern const std::span<const std::string_view> kRadioCredits;
extern const std::span<const std::string_view> kRadioNotes;
extern const std::span<const std::string_view> kShowPartWords;
extern const std::span<const std::string_view> kHeadingArticles;
extern const std::span<const std::string_view> kEditMarks;
extern const std::span<const TalkEntry> kTalkEntries;
extern const std::span<const std::string_view> kEncoreMarks;
extern const std::span<const std::string_view> kEdgeChapters;
extern const std::span<const std::string_view> kDayHalves;
extern const std::span<const std::string_view> kDayHalfPrefixes;
extern const std::span<const std::string_view> kVideoDiscs;
extern const std::span<const std::string_view> kShopButtons;
extern const std::span<const QuotePair> kQuotes;
extern const std::span<const SplitSign> kSplitSigns;
extern const std::span<const std::string_view> kChartMoveMarks;
extern const std::span<const std::string_view> kChartNoteWords;
extern const std::span<const std::string_view> kTieInWords;
extern const std::span<const std::string_view> kReleaseRemarkWords;
extern const std::span<const std::string_view> kWriterMarks;
extern const std::span<const std::string_view> kRecordingNotes;

}  // namespace velkaro::paste
