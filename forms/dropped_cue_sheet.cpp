#include "forms/dropped_cue_sheet.h"

#include <fstream>
#include <string>

#include "core/byte_limits.h"
#include "core/file_extension.h"
#include "forms/control_text.h"
#include "forms/dropped_text.h"

namespace velkaro {

namespace {

// `text` cut to at most `maxBytes` at a character boundary.
SjisString CutAtCharacter(const SjisString& text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + (IsLeadValue(static_cast<unsigned char>(text[end])) ? 2 : 1);
        if (next > maxBytes) {
            break;
        }
        end = next;
    }
    return text.substr(0, end);
}

bool EndsInCue(const std::filesystem::path& path) {
    return EndsInExtension(path.extension().u16string(), ".cue");
}

}  // namespace

std::optional<CueTrackList> DroppedCueSheet(std::string_view bytes, bool cueName, const SjisString& titleQuotation,
                                            const SjisString& artistQuotation) {
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (!utf16 && bytes.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const CueSheet sheet = ReadCueSheet(EncodeControlText(DecodeDroppedText(bytes)));
    if (!cueName && sheet.Tracks.empty()) {
        return std::nullopt;
    }
    CueTrackList list = CueSheetToTrackList(sheet, titleQuotation, artistQuotation);
    list.Title = CutAtCharacter(list.Title, kDiscTextByteLimit);
    list.Artist = CutAtCharacter(list.Artist, kDiscTextByteLimit);
    return list;
}

std::optional<CueTrackList> ReadDroppedCueSheet(const std::filesystem::path& path, const SjisString& titleQuotation,
                                                const SjisString& artistQuotation) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // One byte beyond the cap tells a larger file.
    std::string bytes(kDroppedCueSheetCap + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (file.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kDroppedCueSheetCap) {
        return std::nullopt;
    }
    return DroppedCueSheet(bytes, EndsInCue(path), titleQuotation, artistQuotation);
}

}  // namespace velkaro
