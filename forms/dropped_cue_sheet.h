#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/cue_sheet.h"
#include "core/sjis.h"

namespace velkaro {

// A cue sheet is a few kilobytes; a larger file is read as a plain list.
inline constexpr std::size_t kDroppedCueSheetCap = 1024 * 1024;

// The track list of a dropped file's bytes when it is a cue sheet: `cueName`
// (the name ends in .cue) or a sheet with TRACK lines. Encodings as for any
// dropped text; nothing for bytes that are not text. The disc title and
// artist are cut to what their edits hold.
std::optional<CueTrackList> DroppedCueSheet(std::string_view bytes, bool cueName, const SjisString& titleQuotation,
                                            const SjisString& artistQuotation);

// The same for a dropped file; nothing also when it cannot be read or is
// larger than kDroppedCueSheetCap.
std::optional<CueTrackList> ReadDroppedCueSheet(const std::filesystem::path& path, const SjisString& titleQuotation,
                                                const SjisString& artistQuotation);

}  // namespace velkaro
