/*
 * Routes each text line to the layout of its kind while lines_ follows the block and the highest
 * track across both kinds. Sizes are worked out only in Count, because a later "[JP]" or higher
 * track changes the total of texts already added.
 */
#include "core/cdtext_capacity.h"

namespace velkaro {

void CdTextPackCounter::AddLine(std::string_view line) {
    if (const std::optional<CdTextLine> text = lines_.Read(line)) Add(*text);
}

void CdTextPackCounter::AddSavedLine(std::string_view line) {
    if (const std::optional<CdTextLine> text = lines_.ReadSaved(line)) Add(*text);
}

// Call this before the buffer behind AddSavedText goes, as the next text of either kind is
// compared with the previous one.
void CdTextPackCounter::KeepTexts() {
    titles_.Keep();
    performers_.Keep();
}

// The text file's bytes are the text itself.
void CdTextPackCounter::Add(const CdTextLine& line) {
    (line.Title ? titles_ : performers_).Add(line.Track, line.Text);
}

CdTextCapacity CdTextPackCounter::Count() const {
    CdTextCapacity count;
    count.Tracks = lines_.LastTrack();
    const std::size_t terminator = lines_.Terminator();
    // A kind without any line takes no packs.
    const auto finish = [&](const CdTextKindLayout& kind, CdTextKindCount& plain, CdTextKindCount& repeated) {
        // Without this check an unused kind would still be charged a terminator for every track,
        // and so packs.
        if (!kind.Used()) return;
        plain = kind.Count(count.Tracks, terminator, false);
        repeated = kind.Count(count.Tracks, terminator, true);
    };
    finish(titles_, count.Titles, count.TitlesWithRepetition);
    finish(performers_, count.Performers, count.PerformersWithRepetition);
    count.TextBytes = count.Titles.Bytes + count.Performers.Bytes;
    // Titles of 13 bytes and performers of 12 take 2 + 1 + 3 = 6 packs.
    if (count.Titles.Packs + count.Performers.Packs > 0) {
        count.Packs = count.Titles.Packs + count.Performers.Packs + kCdTextSizePacks;
        count.PacksWithRepetition =
            count.TitlesWithRepetition.Packs + count.PerformersWithRepetition.Packs + kCdTextSizePacks;
    }
    return count;
}

CdTextCapacity CountCdTextPacks(const std::vector<SjisString>& lines) {
    CdTextPackCounter counter;
    for (const SjisString& line : lines) {
        counter.AddLine(line);
    }
    return counter.Count();
}

}  // namespace velkaro
