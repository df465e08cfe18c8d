#include "cli/cue_input.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "cli/character_warning.h"
#include "core/byte_limits.h"
#include "core/cue_sheet.h"
#include "text/codec.h"
#include "text/text_file.h"

namespace velkaro::cli {

namespace {

// `text` cut to at most `maxBytes` at a character boundary.
SjisString CutAtCharacter(const SjisString& text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + (IsLeadValue(static_cast<unsigned char>(text[end])) ? 2 : 1);
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, std::min(end, text.size()));
}

}  // namespace

CueInput ReadCueInput(const ReadBytes& read, std::string_view name, const ConversionOptions& options) {
    std::string bytes;
    char buffer[64 * 1024];
    for (std::size_t got; (got = read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, got);

    const EncodeResult encoded = EncodeTextFile(bytes);
    CueInput input;
    // Offsets count from after a byte-order mark.
    const std::string_view text = std::string_view(bytes).substr(bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    if (auto warning = CharacterWarning(encoded, name, [&](std::size_t offset) {
            const TextPosition at = PositionOfOffset(text, offset);
            return "line " + std::to_string(at.Line) + ", column " + std::to_string(at.Column);
        }))
        input.Warnings.push_back(std::move(*warning));

    const CueTrackList list =
        CueSheetToTrackList(ReadCueSheet(encoded.Text), options.TitleQuotation, options.ArtistQuotation);
    input.List = list.List;
    const std::pair<SjisString*, const SjisString*> disc[] = {{&input.Title, &list.Title},
                                                              {&input.Artist, &list.Artist}};
    for (const auto& [target, source] : disc) {
        *target = CutAtCharacter(*source, kDiscTextByteLimit);
        if (target->size() < source->size()) {
            input.Warnings.push_back("the disc " + std::string(target == &input.Title ? "TITLE" : "PERFORMER") +
                                     " of " + std::string(name) + " is longer than " +
                                     std::to_string(kDiscTextByteLimit) +
                                     " bytes in code page 932; only its first ones are used");
        }
    }
    if (!list.SplitTracks.empty()) {
        std::string tracks;
        for (const std::size_t track : list.SplitTracks) tracks += (tracks.empty() ? "" : ", ") + std::to_string(track);
        input.Warnings.push_back(std::string(list.SplitTracks.size() == 1 ? "track " : "tracks ") + tracks + " of " +
                                 std::string(name) + (list.SplitTracks.size() == 1 ? " has" : " have") +
                                 " the artist separator in the title, which is cut there");
    }
    return input;
}

ReadBytes ReadFromText(const std::string& bytes) {
    auto position = std::make_shared<std::size_t>(0);
    return [&bytes, position](char* buffer, std::size_t size) {
        const std::size_t count = std::min(size, bytes.size() - *position);
        std::memcpy(buffer, bytes.data() + *position, count);
        *position += count;
        return count;
    };
}

}  // namespace velkaro::cli
