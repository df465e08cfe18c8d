#include "cli/pack_output.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/input_text.h"
#include "cli/utf8_path.h"
#include "core/cue_sheet.h"
#include "text/codec.h"
#include "text/text_file.h"
#include "text/utf.h"
#include "text/utf16_bytes.h"

namespace velkaro::cli {

namespace {

std::string Place(const CdTextPlace& place) {
    // Track 0 stands for the disc itself: it gives "the disc's title", while track 3 without Title
    // gives "track 3's artist".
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
    // A piece may end anywhere, even between CR and LF: after "01M=A\r" nothing is found and all
    // of it waits, and a following "\n02M=B" completes "01M=A" and leaves "02M=B" pending.
    for (std::size_t end; (end = pending_.find("\r\n", start)) != std::string::npos; start = end + 2) {
        builder_.AddSavedLine(std::string_view(pending_).substr(start, end - start));
    }
    // Erased once, after the loop, because start and end count from the front of the buffer.
    pending_.erase(0, start);
}

CdTextPackFile PackFileLines::Build() {
    // A last line without CR LF is still pending here; clearing it afterwards keeps a second call
    // from adding it again.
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
    if (!file.Cut.empty()) {
        // A list of long titles would name every track: the first few say enough.
        constexpr std::size_t kNamed = 5;
        std::string named;
        for (std::size_t k = 0; k < file.Cut.size() && k < kNamed; ++k) {
            named += (k == 0 ? "" : ", ") + Place(file.Cut[k]);
        }
        if (file.Cut.size() > kNamed) named += " and " + std::to_string(file.Cut.size() - kNamed) + " more";
        warnings.push_back("pack file: " + named + (file.Cut.size() == 1 ? " was" : " were") + " cut to " +
                           std::to_string(CdTextLongestText(file.Japanese)) +
                           " bytes, the longest text every CD-TEXT reader takes");
    }
    return warnings;
}

std::string PackFileReport(const CdTextPackFile& file) {
    return "CD-TEXT packs: " + std::to_string(file.Packs) + " of " + std::to_string(kCdTextPackLimit) +
           " (the pack file, " + (file.Japanese ? "Japanese" : "English") + " block)\n" +
           "tracks: " + std::to_string(file.Tracks) + " of " + std::to_string(kCdTrackLimit) + "\n";
}

std::string CdTextFileName(const std::string& cuePath, const std::string& packPath) {
    namespace fs = std::filesystem;
    std::error_code error;
    // The pack file need not exist yet, and weakly_canonical leaves a path
    // relative when none of it exists: the folder, which does, is made
    // canonical, and the file name added.
    const fs::path absolutePack = fs::absolute(PathFromUtf8(packPath), error);
    fs::path folder = fs::weakly_canonical(absolutePack.parent_path(), error);
    if (error) folder = absolutePack.parent_path().lexically_normal();
    const fs::path pack = folder / absolutePack.filename();
    fs::path sheet = fs::canonical(PathFromUtf8(cuePath), error);
    if (error) sheet = fs::absolute(PathFromUtf8(cuePath), error);
    const fs::path relative = pack.lexically_relative(sheet.parent_path());
    return Utf8FromPath(relative.empty() ? pack : relative);
}

namespace {

constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::string ReadSheet(const std::string& cuePath, const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const std::string name = "the cue sheet '" + cuePath + "'";
    std::error_code error;
    // A missing sheet passes this check and the next one, and is reported when the open fails.
    const fs::file_status status = fs::status(path, error);
    // Replacing a device or a FIFO with a file would be no rewrite of it.
    if (fs::is_directory(status)) throw InputError("cannot read " + name + ": it is a directory; nothing written");
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw InputError("cannot use " + name + ": it is not a regular file; nothing written");
    std::string sheet;
    {
        // Closed before the new sheet takes its place: Windows refuses to
        // replace an open file.
        errno = 0;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw InputError("cannot read " + name + ": " + std::strerror(errno != 0 ? errno : ENOENT) +
                             "; nothing written");
        std::ostringstream content;
        // An empty file sets the fail bit of content, not of in, so it comes back as an empty
        // sheet.
        content << in.rdbuf();
        if (in.bad()) throw InputError("cannot read " + name + "; nothing written");
        sheet = std::move(content).str();
    }
    // The sheet is replaced by a new file, which its other names would not
    // reach; writing it in place could leave it half written.
    if (const std::uintmax_t links = fs::hard_link_count(path, error); !error && links > 1) {
        throw InputError(name + " has " + std::to_string(links) +
                         " hard links, which a rewritten sheet would part; nothing written");
    }
    return sheet;
}

// A UTF-16 sheet gets its line as UTF-16 in its byte order, after its mark
// when it has one; the sheet goes through UTF-8 only when it comes back
// unchanged.
std::string RewriteUtf16(const std::string& cuePath, std::string_view sheet, bool bigEndian, bool marked,
                         const std::string& name) {
    const std::string_view mark = sheet.substr(0, marked ? 2 : 0);
    const std::string_view body = sheet.substr(mark.size());
    const std::u16string units = Utf16UnitsFromBytes(body, bigEndian);
    const std::string text = detail::Utf16ToUtf8(units);
    if (body.size() % 2 != 0 || detail::Utf8ToUtf16(text) != units) {
        throw InputError("the cue sheet '" + cuePath + "' is not valid UTF-16; nothing written");
    }
    return std::string(mark) + Utf16BytesFromUnits(detail::Utf8ToUtf16(WithCdTextFile(text, name)), bigEndian);
}

}  // namespace

CueSheetRewrite RewriteCueSheet(const std::string& cuePath, const std::string& packPath) {
    CueSheetRewrite rewrite;
    rewrite.Path = PathFromUtf8(cuePath);
    const std::string sheet = ReadSheet(cuePath, rewrite.Path);

    const std::string name = CdTextFileName(cuePath, packPath);
    if (name.find_first_of("\"\r\n") != std::string::npos)
        throw InputError("a cue sheet cannot name '" + name + "': it holds a quote or a line break; nothing written");
    if (sheet.starts_with(kUtf16LeMark) || sheet.starts_with(kUtf16BeMark)) {
        rewrite.Bytes = RewriteUtf16(cuePath, sheet, sheet.starts_with(kUtf16BeMark), true, name);
        return rewrite;
    }
    if (sheet.find('\0') != std::string::npos) {
        // UTF-16 without a mark, as the sheet was read; any other zero byte
        // is no text, which a line of single bytes would break.
        if (const std::optional<TextFileEncoding> order = Utf16WithoutMark(sheet)) {
            rewrite.Bytes = RewriteUtf16(cuePath, sheet, *order == TextFileEncoding::Utf16BigEndian, false, name);
            return rewrite;
        }
        throw InputError("the cue sheet '" + cuePath + "' holds zero bytes; nothing written");
    }
    // The name in the sheet's own encoding: UTF-8 when the sheet is, else
    // code page 932.
    std::string encodedName = name;
    if (!sheet.starts_with(kUtf8ByteOrderMark) && ValidUtf8Length(sheet) != sheet.size()) {
        const EncodeResult encoded = EncodeUtf8(name);
        if (encoded.ReplacedCount + encoded.ApproximatedCount > 0)
            throw InputError("the cue sheet '" + cuePath + "' is in code page 932, which cannot write '" + name +
                             "'; nothing written");
        encodedName = encoded.Text;
    }
    rewrite.Bytes = WithCdTextFile(sheet, encodedName);
    return rewrite;
}

}  // namespace velkaro::cli
