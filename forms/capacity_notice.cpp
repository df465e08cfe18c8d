#include "forms/capacity_notice.h"

#include <optional>

#include "core/cdtext_block.h"
#include "core/cdtext_capacity.h"
#include "forms/notice_text.h"

namespace velkaro {

namespace {

std::u16string TextName(const CdTextLine& line) {
    if (line.Track == 0) {
        return std::u16string(line.Title ? kDiscTitleName : kDiscArtistName);
    }
    return FillIn(line.Title ? kTrackTitleName : kTrackArtistName, {Decimal(line.Track)});
}

}  // namespace

std::u16string CapacityNotice(const std::vector<SjisString>& resultLines) {
    const CdTextCapacity capacity = CountCdTextPacks(resultLines);

    // The block's marker may come after the texts: sizes are judged at the end.
    CdTextBlockLines block;
    std::optional<CdTextLine> longest;
    SjisString longestText;
    std::vector<std::size_t> sizes;
    for (const SjisString& line : resultLines) {
        if (const std::optional<CdTextLine> text = block.Read(line)) {
            sizes.push_back(text->Text.size());
            if (!longest || text->Text.size() > longest->Text.size()) {
                longestText = text->Text;
                longest = text;
                longest->Text = longestText;
            }
        }
    }
    const std::size_t textLimit = kCdTextStoredTextLimit - block.Terminator();

    std::u16string parts;
    const auto add = [&parts](std::u16string part) {
        if (!parts.empty()) parts += u"\n";
        parts += part;
    };
    if (capacity.Tracks > kCdTrackLimit) {
        add(FillIn(kTracksOverText,
                   {Decimal(capacity.Tracks), Decimal(kCdTrackLimit), Decimal(capacity.Tracks - kCdTrackLimit)}));
    }
    if (capacity.Packs > kCdTextPackLimit) {
        add(FillIn(kPacksOverText,
                   {Decimal(capacity.Packs), Decimal(kCdTextPackLimit), Decimal(capacity.Packs - kCdTextPackLimit)}));
    }
    if (longest && longest->Text.size() > textLimit) {
        std::size_t over = 0;
        for (const std::size_t size : sizes) over += size > textLimit ? 1 : 0;
        add(FillIn(kTextOverText, {TextName(*longest), Decimal(longest->Text.size()), Decimal(textLimit),
                                   Decimal(longest->Text.size() - textLimit), Decimal(over)}));
    }
    return parts.empty() ? std::u16string() : FillIn(kCapacityNoticeText, {parts});
}

}  // namespace velkaro
