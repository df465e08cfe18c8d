#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Lists that a page ran into one line ("1. A 2. B 3. C", "A / B / C / D /
// E", "Main Set: A, B, C, D"), cut into lines of their own: one reading of
// the paste, which the page readings score against the paste as it stands.
namespace velkaro::paste {

// What the whole paste says about its lines, for the cuts that need it.
struct PasteFacts {
    // Lines of comma-separated items make the list: they hold more items
    // than the paste has other lines of text.
    bool CommaLists = false;
    // The line stands under a setlist's heading of its own line ("Encore 1"):
    // two items between commas make it a list.
    bool UnderSetHeading = false;
    // Where the heading of a setlist's main set starts, over the paste's
    // first list ("Set 1" and a line of songs): the text above it is the
    // page's (a date, a venue), none of the show. npos when there is none.
    std::size_t SetsStart = std::string_view::npos;
    // Some list stands under a set's heading of its own line.
    bool SetsUnderHeadings = false;
    // The speakers of a transcript, as its lines open ("森田:", 「若井：」): the
    // names whose colon ends a list run into the talk after it.
    std::vector<std::string_view> Speakers;
};

// One way a line may be a list run together: where its items start (the
// first may be after a lead-in), or nothing when the line is no such list.
struct OneLineList {
    std::string_view Name;
    std::vector<std::size_t> (*Cuts)(std::string_view line, const PasteFacts& facts);
    std::string_view Reason;
};

// The ways in order; a line is cut by the first that cuts it.
extern const std::span<const OneLineList> kOneLineLists;

PasteFacts FactsOfPaste(std::string_view text);

// `text` with every list run into one line cut into its items, a heading
// inside the run ("… 18. Song Encore 19. Song") on a line of its own; an
// empty text, and no copy, when no line is such a list.
std::string SplitRunOnLines(std::string_view text);

}  // namespace velkaro::paste
