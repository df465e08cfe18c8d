#include "cli/pack_output.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/input_text.h"
#include "core/cue_sheet.h"
#include "core/atomic_file_writer.h"
#include "text/codec.h"

namespace velkaro::cli {

namespace {

std::filesystem::path PathFromUtf8(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

std::string Place(const CdTextPlace& place) {
    return (place.Track == 0 ? std::string("the disc's ") : "track " + std::to_string(place.Track) + "'s ") +
           (place.Title ? "title" : "artist");
}

std::string Characters(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " character" : " characters");
}

}  // namespace

void PackFileLines::Write(std::string_view bytes) {
    pending_.append(bytes);
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find("\r\n", start)) != std::string::npos; start = end + 2) {
        builder_.AddSavedLine(std::string_view(pending_).substr(start, end - start));
    }
    pending_.erase(0, start);
}

CdTextPackFile PackFileLines::Build() {
    if (!pending_.empty()) builder_.AddSavedLine(pending_);
    pending_.clear();
    return builder_.Build();
}

std::vector<std::string> PackFileWarnings(const CdTextPackFile& file) {
    std::vector<std::string> warnings;
    const CdTextBlockTally& tally = file.Tally;
    std::string text;
    const auto add = [&text](std::size_t count, const std::optional<CdTextPlace>& first, std::string_view what) {
        if (count == 0 || !first) return;
        text += (text.empty() ? "" : "; ") + Characters(count) + " " + std::string(what) + ", the first in " +
                Place(*first);
    };
    if (file.Japanese) {
        add(tally.Widened, file.FirstWidened, "written full width");
        add(tally.Approximated, file.FirstApproximated,
            "outside JIS X 0208 written as their nearest text (a circled 1 as 1 in brackets)");
        add(tally.Replaced, file.FirstReplaced, "written as a full-width '?'");
        if (!text.empty()) warnings.push_back("pack file, Japanese block: " + text);
    } else {
        add(tally.Replaced, file.FirstReplaced, "not in ISO-8859-1 written as '?'");
        if (!text.empty())
            warnings.push_back("pack file, English block: " + text + "; a Japanese block (-j) holds kana and kanji");
    }
    return warnings;
}

std::string PackFileReport(const CdTextPackFile& file) {
    return "CD-TEXT packs: " + std::to_string(file.Packs) + " of " + std::to_string(kCdTextPackLimit) +
           " (the pack file, " + (file.Japanese ? "Japanese" : "English") + " block)\n" +
           "tracks: " + std::to_string(file.Tracks) + " of " + std::to_string(kCdTrackLimit) + "\n";
}

std::string CdTextFileName(const std::string& cuePath, const std::string& packPath) {
    std::error_code error;
    const std::filesystem::path pack = std::filesystem::absolute(PathFromUtf8(packPath), error);
    const std::filesystem::path folder = std::filesystem::absolute(PathFromUtf8(cuePath), error).parent_path();
    const std::filesystem::path relative = pack.lexically_relative(folder);
    return Utf8FromPath(relative.empty() ? pack : relative);
}

void AddCdTextFileLine(const std::string& cuePath, const std::string& name) {
    const std::filesystem::path path = PathFromUtf8(cuePath);
    // Closed before the new sheet takes its place: Windows refuses to
    // replace an open file.
    std::string sheet;
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        if (!in) throw InputError("cannot read the cue sheet '" + cuePath + "'");
        sheet = content.str();
    }
    if (name.find('"') != std::string::npos)
        throw InputError("a cue sheet cannot name '" + name + "': it holds a quote");

    // The name in the sheet's own encoding: UTF-8 when the sheet is, else
    // code page 932.
    std::string encodedName = name;
    if (!sheet.starts_with("\xEF\xBB\xBF") && ValidUtf8Length(sheet) != sheet.size()) {
        const EncodeResult encoded = EncodeUtf8(name);
        if (encoded.ReplacedCount + encoded.ApproximatedCount > 0)
            throw InputError("the cue sheet '" + cuePath + "' is in code page 932, which cannot write '" + name + "'");
        encodedName = encoded.Text;
    }
    WriteTextFile(path, WithCdTextFile(sheet, encodedName));
}

}  // namespace velkaro::cli
