/*
 * Parses title and artist lines and turns the sizes a layout has gathered into bytes and packs.
 * Each parsed line can raise the highest track and a later marker can switch the block, so Count
 * takes both as arguments.
 */
#include "core/cdtext_block.h"

#include <limits>

#include "core/sjis_view.h"

namespace velkaro {

namespace {

constexpr char kTab = '\t';

}  // namespace

std::optional<CdTextLine> ParseCdTextLine(std::string_view line) {
    std::size_t i = 0;
    std::size_t track = 0;
    constexpr std::size_t kMaxTrack = std::numeric_limits<std::size_t>::max() / 10 - 10;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        // Digits past the limit are skipped but still consumed, so the product cannot overflow and
        // the kind letter is still found.
        if (track < kMaxTrack) track = track * 10 + static_cast<std::size_t>(line[i] - '0');
        ++i;
    }
    if (i == 0 || i + 1 >= line.size() || (line[i] != 'M' && line[i] != 'A') || line[i + 1] != '=') {
        return std::nullopt;
    }
    return CdTextLine{track, line[i] == 'M', line.substr(i + 2)};
}

std::optional<CdTextLine> CdTextBlockLines::Read(std::string_view line) {
    return ReadSaved(view::WithoutTrailingIdeographicSpace(view::WithoutOuterSpaces(line)));
}

// One result object, so that it is built in place: this runs for every line
// velkaro-convert writes.
std::optional<CdTextLine> CdTextBlockLines::ReadSaved(std::string_view line) {
    std::optional<CdTextLine> parsed = ParseCdTextLine(line);
    if (parsed) {
        Take(parsed->Track);
    } else if (line == "[JP]" || line == "[EN]") {
        japanese_ = line == "[JP]";
    }
    return parsed;
}

CdTextKindCount CdTextKindLayout::Count(std::size_t lastTrack, std::size_t terminator, bool withRepetition) const {
    // Each track after the last text costs one terminator: with next_ at 3 and lastTrack 5, three
    // more.
    const std::size_t stored = texts_ + (lastTrack + 1 > next_ ? lastTrack + 1 - next_ : 0);
    CdTextKindCount count;
    count.Bytes = textBytes_ + stored * terminator;
    // A repeat swaps its bytes for one TAB as wide as the terminator: "Band" in the English block
    // loses 4 and gains 1.
    if (withRepetition) count.Bytes = count.Bytes - repeatedBytes_ + repeated_ * terminator;
    count.Packs = CdTextPacksFor(count.Bytes);
    return count;
}

void AppendStoredText(std::string& out, std::string_view bytes, bool repeated, std::size_t terminator) {
    if (repeated) {
        out.append(terminator, kTab);
    } else {
        out.append(bytes);
    }
    out.append(terminator, '\0');
}

}  // namespace velkaro
