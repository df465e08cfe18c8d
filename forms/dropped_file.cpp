#include "forms/dropped_file.h"

#include <fstream>

#include "core/byte_limits.h"
#include "core/cdtext_file_reader.h"
#include "core/file_extension.h"
#include "text/codec.h"
#include "text/error_report.h"

namespace velkaro {

namespace {

std::u16string Number(std::size_t n) {
    const std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

bool EndsInCue(const std::filesystem::path& path) {
    return EndsInExtension(path.extension().u16string(), ".cue");
}

std::u16string ShownPath(const std::filesystem::path& path) {
    std::filesystem::path shown = path;
    return shown.make_preferred().u16string();
}

std::u16string_view EncodingName(TextFileEncoding encoding) {
    switch (encoding) {
    case TextFileEncoding::Utf8:
        return u"UTF-8";
    case TextFileEncoding::Utf16LittleEndian:
    case TextFileEncoding::Utf16BigEndian:
        return u"UTF-16";
    case TextFileEncoding::Cp932:
        break;
    }
    return u"シフト JIS (コードページ 932)";
}

// Why a sheet is refused, without the full stop.
std::u16string CueSheetRefusal(const CueSheetFile& sheet, std::u16string_view shown) {
    const std::u16string file = u"ファイル " + std::u16string(shown);
    const std::u16string line = Number(sheet.Where.Line) + u" 行目";
    switch (sheet.Result) {
    case CueSheetFile::Outcome::Sheet:
        break;
    case CueSheetFile::Outcome::TooLarge:
        return file + u" は " + Number(kCueSheetByteLimit / (1024 * 1024)) +
               u" MiB より大きく, キューシートとして読めません";
    case CueSheetFile::Outcome::NotText:
        return ErrorReport(kNotTextFileText, shown);
    case CueSheetFile::Outcome::NotValid:
        return file + u" の " + line + u" " + Number(sheet.Where.Column) + u" 文字目は " +
               std::u16string(EncodingName(sheet.Encoding)) + u" の文字として正しくありません";
    case CueSheetFile::Outcome::BadTrackNumber:
        return file + u" の " + line + u"の TRACK " + DecodeToUtf16(sheet.TrackNumber) + u" は 1 から " +
               Number(kCueTrackLimit) + u" までのトラック番号ではありません";
    }
    return {};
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
    const std::size_t head = DroppedHeadBytes(byteLimit);
    const bool cueName = EndsInCue(path);
    // One byte beyond tells a longer file.
    std::string bytes = ReadAtMost(read, cueName ? kCueSheetByteLimit + 1 : head + 1);
    if (failed) {
        return Refusal(unreadable);
    }
    DroppedFile dropped;
    const auto opened = [&dropped](const SavedCdText& saved) {
        dropped.Result = DroppedFile::Outcome::CdText;
        dropped.Opened = CdTextToTrackList(saved.Content);
        dropped.Saved = saved;
        return dropped;
    };
    if (!cueName) {
        const bool whole = bytes.size() <= head;
        // A pack file is binary, and a text file of ours is read whole.
        if (whole) {
            if (const std::optional<SavedCdText> saved = ReadSavedCdText(bytes)) return opened(*saved);
        }
        // Named as a pack file and none: "not text" would not say what is wrong.
        if (EndsInExtension(path.extension().u16string(), ".cdt")) {
            return Refusal(u"ファイル " + shown + u" は CD-TEXT パックファイルとして読めません");
        }
        const TextFile text = ReadTextFile(std::string_view(bytes).substr(0, head), whole);
        if (text.Result == TextFile::Outcome::NotText) {
            return Refusal(ErrorReport(kNotTextFileText, shown));
        }
        if (!whole && IsCdTextFileText(text.Text)) {
            bytes += ReadAtMost(read, kCdTextFileByteLimit + 1 - bytes.size());
            if (failed) {
                return Refusal(unreadable);
            }
            if (bytes.size() <= kCdTextFileByteLimit) {
                if (const std::optional<SavedCdText> saved = ReadSavedCdText(bytes)) return opened(*saved);
            }
            // Larger than any file of ours: read on as a list.
        }
        if (!HasFileBeforeTracks(text.Text)) {
            bool wholeFile = whole;
            if (!whole) {
                bytes += ReadAtMost(read, kDroppedTextByteLimit + 1 - bytes.size());
                if (failed) {
                    return Refusal(unreadable);
                }
                wholeFile = bytes.size() <= kDroppedTextByteLimit;
                if (!wholeFile) bytes.resize(kDroppedTextByteLimit);
            }
            dropped.Text = TextFileUnicode(bytes, text.Encoding, wholeFile);
            // The one rule for zero bytes holds for all that is read.
            if (dropped.Text.find(u'\0') != std::u16string::npos) {
                return Refusal(ErrorReport(kNotTextFileText, shown));
            }
            dropped.Result = DroppedFile::Outcome::List;
            return dropped;
        }
        bytes += ReadAtMost(read, kCueSheetByteLimit + 1 - bytes.size());
        if (failed) {
            return Refusal(unreadable);
        }
    }
    dropped.Sheet = ReadCueSheetFile(bytes, titleQuotation, artistQuotation);
    if (dropped.Sheet.Result != CueSheetFile::Outcome::Sheet) {
        return Refusal(CueSheetRefusal(dropped.Sheet, shown));
    }
    dropped.ArtistQuotation = dropped.Sheet.List.ArtistQuotation;
    dropped.Result = DroppedFile::Outcome::CueSheet;
    return dropped;
}

std::vector<std::u16string> OpenedCdTextNotices(const DroppedFile& dropped) {
    std::vector<std::u16string> notices;
    const CdTextTrackList& list = dropped.Opened;
    for (const auto& [cut, what] :
         {std::pair{list.TitleCut, u"タイトル"}, std::pair{list.ArtistCut, u"アーティスト名"}}) {
        if (cut) {
            notices.push_back(u"ディスクの" + std::u16string(what) + u"は " + Number(kDiscTextByteLimit) +
                              u" バイトを超えるため, 先頭の " + Number(kDiscTextByteLimit) + u" バイトまでを使います.");
        }
    }
    if (dropped.Saved.Content.LinesLeftOut > 0) {
        notices.push_back(u"トラック " + Number(kOpenedTrackLimit) + u" より後の " +
                          Number(dropped.Saved.Content.LinesLeftOut) + u" 行は読みませんでした.");
    }
    if (dropped.Saved.Approximated + dropped.Saved.Replaced > 0) {
        notices.push_back(u"シフト JIS にない " + Number(dropped.Saved.Approximated + dropped.Saved.Replaced) +
                          u" 文字を近い文字か「?」にしました.");
    }
    if (!list.ReadsBack) {
        notices.push_back(u"どの区切りもタイトルかアーティスト名にあるため, 変換するとそこで切れます.");
    }
    return notices;
}

std::vector<std::u16string> CueSheetNotices(const CueTrackList& list, std::u16string_view artistSeparator) {
    std::vector<std::u16string> notices;
    for (const auto& [cut, what] :
         {std::pair{list.TitleCut, u"タイトル"}, std::pair{list.ArtistCut, u"アーティスト名"}}) {
        if (cut) {
            notices.push_back(u"キューシートのディスクの" + std::u16string(what) + u"は " + Number(kDiscTextByteLimit) +
                              u" バイトを超えるため, 先頭の " + Number(kDiscTextByteLimit) + u" バイトまでを使います.");
        }
    }
    if (!list.SplitTracks.empty()) {
        std::u16string tracks;
        for (const std::size_t track : list.SplitTracks) tracks += (tracks.empty() ? u"" : u", ") + Number(track);
        notices.push_back(u"トラック " + tracks + u" のタイトルにはアーティスト名の区切り「" +
                          std::u16string(artistSeparator) + u"」があり, 変換するとそこで切れます.");
    }
    return notices;
}

}  // namespace velkaro
