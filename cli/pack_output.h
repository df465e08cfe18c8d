#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/cdtext_pack_file.h"

namespace velkaro::cli {

// Takes the text file's bytes as the conversion makes them (whole lines
// with CR LF) and builds the pack file from them.
class PackFileLines {
public:
    void Write(std::string_view bytes);
    CdTextPackFile Build();

private:
    std::string pending_;
    CdTextPackFileBuilder builder_;
};

// What re-encoding the texts for their block changed, one warning each.
std::vector<std::string> PackFileWarnings(const CdTextPackFile& file);

// The lines --check prints for a pack file.
std::string PackFileReport(const CdTextPackFile& file);

// The name the cue sheet at `cuePath` gives the pack file at `packPath`: its
// path from the sheet's folder, with '/' between folders.
std::string CdTextFileName(const std::string& cuePath, const std::string& packPath);

// Gives the cue sheet at `cuePath` (UTF-8 path) a CDTEXTFILE line with
// `name` (UTF-8), in the sheet's own encoding, replacing it atomically.
// Throws InputError when the sheet cannot be read or cannot hold the name,
// SaveError when it cannot be written.
void AddCdTextFileLine(const std::string& cuePath, const std::string& name);

}  // namespace velkaro::cli
