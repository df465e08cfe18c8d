#pragma once

#include <filesystem>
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
// path from the folder the sheet really lies in (links resolved, as a burner
// that opens the sheet's folder finds it), with '/' between folders.
std::string CdTextFileName(const std::string& cuePath, const std::string& packPath);

// The cue sheet of --cue as it is to be written: its path and its bytes with
// the CDTEXTFILE line naming the pack file.
struct CueSheetRewrite {
    std::filesystem::path Path;
    std::string Bytes;
};

// Reads the cue sheet at `cuePath` (UTF-8) and gives it the CDTEXTFILE line
// for the pack file at `packPath` in the sheet's own encoding: UTF-8, UTF-16
// in the byte order of its byte-order mark, or code page 932. Writes nothing.
// Throws InputError when the sheet cannot be read, is not a regular file,
// has other hard links (replacing it would part them) or cannot hold the
// name.
CueSheetRewrite RewriteCueSheet(const std::string& cuePath, const std::string& packPath);

}  // namespace velkaro::cli
