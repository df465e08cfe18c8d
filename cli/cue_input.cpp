#include "cli/cue_input.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "cli/character_warning.h"
#include "cli/input_text.h"
#include "core/byte_limits.h"
#include "core/cue_sheet.h"
#include "text/codec.h"
#include "text/cue_sheet_file.h"

namespace velkaro::cli {

namespace {

std::string At(const TextPosition& position) {
    return "line " + std::to_string(position.Line) + ", column " + std::to_string(position.Column);
}

std::string_view EncodingName(TextFileEncoding encoding) {
    switch (encoding) {
    case TextFileEncoding::Utf8:
        return "UTF-8";
    case TextFileEncoding::Utf16LittleEndian:
    case TextFileEncoding::Utf16BigEndian:
        return "UTF-16";
    case TextFileEncoding::Cp932:
        break;
    }
    return "code page 932";
}

// Throws the InputError of a sheet that cannot be taken.
void RefuseUnlessSheet(const CueSheetFile& file, const std::string& name) {
    switch (file.Result) {
    case CueSheetFile::Outcome::Sheet:
        return;
    case CueSheetFile::Outcome::TooLarge:
        throw InputError(name + " is larger than " + std::to_string(kCueSheetByteLimit / (1024 * 1024)) +
                         " MiB, more than a cue sheet can be");
    case CueSheetFile::Outcome::NotText:
        throw InputError(name + " is not a text file: a zero byte at " + At(file.Where));
    case CueSheetFile::Outcome::NotValid:
        throw InputError(name + " is not valid " + std::string(EncodingName(file.Encoding)) + " at " + At(file.Where));
    case CueSheetFile::Outcome::BadTrackNumber:
        throw InputError(name + ": TRACK " + DecodeToUtf8(file.TrackNumber) + " at " + At(file.Where) +
                         " is no track from 1 to " + std::to_string(kCueTrackLimit) + ", the tracks a disc can hold");
    }
}

}  // namespace

CueInput ReadCueInput(const ReadBytes& read, std::string_view name, const ConversionOptions& options) {
    const CueSheetFile file =
        ReadCueSheetFile(ReadAtMost(read, kCueSheetByteLimit + 1), options.TitleQuotation, options.ArtistQuotation);
    RefuseUnlessSheet(file, std::string(name));

    CueInput input;
    const auto lacking = [](const LackingCount& count) {
        return count.Count == 0 ? LackingCharacters{} : LackingCharacters{count.Count, At(count.First)};
    };
    if (auto warning = CharacterWarning(name, lacking(file.Approximated), lacking(file.Replaced)))
        input.Warnings.push_back(std::move(*warning));

    const CueTrackList& list = file.List;
    input.List = list.List;
    input.ArtistQuotation = list.ArtistQuotation;
    if (list.ArtistQuotation != options.ArtistQuotation) {
        input.Notes.push_back("a title of " + std::string(name) + " holds '" + DecodeToUtf8(options.ArtistQuotation) +
                              "': its list is read with --artist-separator '" + DecodeToUtf8(list.ArtistQuotation) +
                              "'");
    }
    input.Title = list.Title;
    input.Artist = list.Artist;
    for (const auto& [cut, keyword] : {std::pair{list.TitleCut, "TITLE"}, std::pair{list.ArtistCut, "PERFORMER"}}) {
        if (cut) {
            input.Warnings.push_back("the disc " + std::string(keyword) + " of " + std::string(name) +
                                     " is longer than " + std::to_string(kDiscTextByteLimit) +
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
