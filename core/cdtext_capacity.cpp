#include "core/cdtext_capacity.h"

#include "core/cdtext_line.h"
#include "core/sjis_view.h"

namespace velkaro {

void CdTextPackCounter::AddLine(std::string_view line) {
    AddSavedLine(view::StripTrailingIdeographicSpace(view::TrimSpaces(line)));
}

void CdTextPackCounter::AddSavedLine(std::string_view tidy) {
    if (tidy == "[JP]" || tidy == "[EN]") {
        doubleByte_ = tidy == "[JP]";
        return;
    }
    const std::optional<CdTextLine> parsed = ParseCdTextLine(tidy);
    if (!parsed) return;
    if (parsed->Track > tracks_) tracks_ = parsed->Track;
    AddText(parsed->Title ? titles_ : performers_, parsed->Track, parsed->Text);
}

void CdTextPackCounter::AddText(Kind& kind, std::size_t track, std::string_view text) {
    // Tracks the list skipped, and a missing disc text, are stored empty.
    if (track > kind.Texts) {
        const std::size_t skipped = track - kind.Texts;
        kind.Bytes += skipped * Terminator();
        kind.BytesWithRepetition += skipped * Terminator();
        kind.Previous.clear();
        kind.Texts = track;
    }
    const std::size_t bytes = text.size() + Terminator();
    kind.Bytes += bytes;
    // The disc's text and track 1 are always written out; an empty text is
    // shorter than a TAB.
    const bool repeated = track >= 2 && track == kind.Texts && !text.empty() && text == kind.Previous;
    kind.BytesWithRepetition += repeated ? 2 * Terminator() : bytes;
    kind.Previous.assign(text);
    if (track + 1 > kind.Texts) kind.Texts = track + 1;
}

CdTextCapacity CdTextPackCounter::Count() const {
    CdTextCapacity count;
    count.Tracks = tracks_;
    // Every track on the disc has a text of each kind stored, empty or not.
    const auto finish = [&](const Kind& kind, CdTextKindCount& plain, CdTextKindCount& repeated) {
        if (kind.Texts == 0) return;
        const std::size_t missing = (tracks_ + 1 - kind.Texts) * Terminator();
        plain.Bytes = kind.Bytes + missing;
        plain.Packs = CdTextPacksFor(plain.Bytes);
        repeated.Bytes = kind.BytesWithRepetition + missing;
        repeated.Packs = CdTextPacksFor(repeated.Bytes);
    };
    finish(titles_, count.Titles, count.TitlesWithRepetition);
    finish(performers_, count.Performers, count.PerformersWithRepetition);
    count.TextBytes = count.Titles.Bytes + count.Performers.Bytes;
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
