#include "forms/dropped_file.h"

#include <fstream>

#include "core/byte_limits.h"
#include "text/error_report.h"

namespace velkaro {

namespace {

std::u16string Number(std::size_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

bool EndsInCue(const std::filesystem::path& path) {
    std::u16string extension = path.extension().u16string();
    for (char16_t& c : extension) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return extension == u".cue";
}

std::u16string ShownPath(const std::filesystem::path& path) {
    std::filesystem::path shown = path;
    return shown.make_preferred().u16string();
}

DroppedFile Refusal(std::u16string report) {
    DroppedFile dropped;
    dropped.Report = WithFullStop(report);
    return dropped;
}

}  // namespace

DroppedFile ReadDroppedFile(const std::filesystem::path& path, std::size_t byteLimit, const SjisString& titleQuotation,
                            const SjisString& artistQuotation) {
    const std::u16string shown = ShownPath(path);
    const std::u16string unreadable = u"ファイル " + shown + u" を読み込めません";
    std::error_code statusError;
    const std::filesystem::file_status status = std::filesystem::status(path, statusError);
    if (statusError || !std::filesystem::exists(status)) {
        return Refusal(unreadable);
    }
    // A pipe or a device would keep the window waiting, or never end.
    if (!std::filesystem::is_regular_file(status)) {
        return Refusal(ErrorReport(kNotTextFileText, shown));
    }
    std::ifstream file(path, std::ios::binary);
    bool failed = !file;
    const ReadFileBytes read = [&](char* buffer, std::size_t size) -> std::size_t {
        if (failed) return 0;
        file.read(buffer, static_cast<std::streamsize>(size));
        failed = file.bad();
        return failed ? 0 : static_cast<std::size_t>(file.gcount());
    };
    // One byte beyond the limit tells a larger file.
    const std::string bytes = ReadAtMost(read, kCueSheetByteLimit + 1);
    if (failed) {
        return Refusal(unreadable);
    }

    DroppedFile dropped;
    if (bytes.size() <= kCueSheetByteLimit) {
        dropped.Sheet = ReadCueSheetFile(bytes, titleQuotation, artistQuotation);
        if (dropped.Sheet.Result == CueSheetFile::Outcome::Sheet &&
            (EndsInCue(path) || !dropped.Sheet.List.List.empty())) {
            dropped.Result = DroppedFile::Outcome::CueSheet;
            return dropped;
        }
    }
    const std::size_t head = DroppedHeadBytes(byteLimit);
    const TextFile text = ReadTextFile(std::string_view(bytes).substr(0, head), bytes.size() <= head);
    if (text.Result == TextFile::Outcome::NotText) {
        return Refusal(ErrorReport(kNotTextFileText, shown));
    }
    dropped.Result = DroppedFile::Outcome::List;
    dropped.List = text.Text;
    return dropped;
}

std::vector<std::u16string> CueSheetNotices(const CueTrackList& list, std::u16string_view artistSeparator) {
    std::vector<std::u16string> notices;
    if (!list.SplitTracks.empty()) {
        std::u16string tracks;
        for (const std::size_t track : list.SplitTracks) tracks += (tracks.empty() ? u"" : u", ") + Number(track);
        notices.push_back(u"トラック " + tracks + u" のタイトルにはアーティスト名の区切り「" +
                          std::u16string(artistSeparator) + u"」があり, 変換するとそこで切れます.");
    }
    return notices;
}

}  // namespace velkaro
