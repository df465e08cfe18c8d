#include "core/cdtext_capacity.h"

#include <limits>

#include "core/sjis_view.h"

namespace velkaro {

namespace {

std::size_t PacksFor(std::size_t bytes) {
    return (bytes + kCdTextBytesPerPack - 1) / kCdTextBytesPerPack;
}

// "NNM=" or "NNA=" with any number of digits; the number and the text after "=".
struct TextLine {
    std::size_t Track = 0;
    char Kind = 0;
    std::string_view Text;
};

bool ParseTextLine(std::string_view line, TextLine& parsed) {
    std::size_t i = 0;
    std::size_t track = 0;
    constexpr std::size_t kMaxTrack = std::numeric_limits<std::size_t>::max() / 10 - 10;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        if (track < kMaxTrack) track = track * 10 + static_cast<std::size_t>(line[i] - '0');
        ++i;
    }
    if (i == 0 || i + 1 >= line.size() || (line[i] != 'M' && line[i] != 'A') || line[i + 1] != '=') return false;
    parsed = {track, line[i], line.substr(i + 2)};
    return true;
}

}  // namespace

void CdTextPackCounter::AddLine(std::string_view line) {
    AddSavedLine(view::StripTrailingIdeographicSpace(view::TrimSpaces(line)));
}

void CdTextPackCounter::AddSavedLine(std::string_view tidy) {
    if (tidy == "[JP]" || tidy == "[EN]") {
        doubleByte_ = tidy == "[JP]";
        return;
    }
    TextLine parsed;
    if (!ParseTextLine(tidy, parsed)) return;
    if (parsed.Track > tracks_) tracks_ = parsed.Track;
    AddText(parsed.Kind == 'M' ? titles_ : performers_, parsed.Track, parsed.Text);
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
        plain.Packs = PacksFor(plain.Bytes);
        repeated.Bytes = kind.BytesWithRepetition + missing;
        repeated.Packs = PacksFor(repeated.Bytes);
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
