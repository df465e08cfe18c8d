#include "cli/saved_input.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "cli/input_text.h"
#include "core/byte_limits.h"
#include "core/cdtext_file_reader.h"
#include "core/cdtext_pack_reader.h"
#include "core/cdtext_track_list.h"
#include "text/saved_cdtext_file.h"
#include "text/text_file.h"

namespace velkaro::cli {

std::size_t RecognitionBytes() {
    return kCdTextPackFileByteLimit + 1;
}

bool LooksSaved(std::string_view head) {
    if (head.size() <= kCdTextPackFileByteLimit && ReadCdTextPackFile(head)) return true;
    return IsCdTextFileText(ReadTextFile(head, head.size() < RecognitionBytes()).Text);
}

SavedInput ReadSavedInput(std::string head, const ReadBytes& read, std::string_view name, SavedForm form) {
    const std::string quoted(name);
    if (head.size() < kCdTextFileByteLimit + 1) head += ReadAtMost(read, kCdTextFileByteLimit + 1 - head.size());
    if (head.size() > kCdTextFileByteLimit) {
        throw InputError(quoted + " is larger than " + std::to_string(kCdTextFileByteLimit / (1024 * 1024)) +
                         " MiB, more than a CD-TEXT file can be");
    }
    const std::optional<SavedCdText> saved = ReadSavedCdText(head);
    const bool pack = saved && saved->Kind == SavedCdText::Form::PackFile;
    if (form == SavedForm::PackFile && !pack) {
        throw InputError(quoted + (saved ? " is a CD-TEXT text file, no pack file (use --input-format cdtext)"
                                         : " is no CD-TEXT pack file: no run of 18-byte packs with its size packs"));
    }
    if (form == SavedForm::TextFile && (!saved || pack)) {
        throw InputError(quoted + (saved ? " is a CD-TEXT pack file, no text file (use --input-format cdt)"
                                         : " is no CD-TEXT text file: its first line is not [EN] or [JP]"));
    }
    if (!saved) throw InputError(quoted + " is neither a CD-TEXT pack file nor a CD-TEXT text file");

    const CdTextTrackList list = CdTextToTrackList(saved->Content);
    SavedInput input;
    input.List = list.List;
    input.Title = list.Title;
    input.Artist = list.Artist;
    input.TitleQuotation = list.TitleQuotation;
    input.ArtistQuotation = list.ArtistQuotation;
    input.Japanese = list.Japanese;
    for (const auto& [cut, what] : {std::pair{list.TitleCut, "title"}, std::pair{list.ArtistCut, "artist"}}) {
        if (cut) {
            input.Warnings.push_back("the disc " + std::string(what) + " of " + quoted + " is longer than " +
                                     std::to_string(kDiscTextByteLimit) +
                                     " bytes in code page 932; only its first ones are used");
        }
    }
    if (saved->Content.LinesLeftOut > 0) {
        input.Warnings.push_back(std::to_string(saved->Content.LinesLeftOut) + " lines of " + quoted +
                                 " for tracks beyond " + std::to_string(kOpenedTrackLimit) + " are left out");
    }
    if (const std::size_t lacking = saved->Approximated + saved->Replaced; lacking > 0) {
        input.Warnings.push_back(std::to_string(lacking) + " characters of " + quoted +
                                 " that code page 932 lacks became their nearest text or \"?\"");
    }
    if (!list.ReadsBack) {
        input.Warnings.push_back("the texts of " + quoted +
                                 " hold every separator there is; the converter cuts them where it finds one");
    }
    return input;
}

ReadBytes Prepended(const std::string& head, ReadBytes rest) {
    auto position = std::make_shared<std::size_t>(0);
    return [&head, position, rest = std::move(rest)](char* buffer, std::size_t size) {
        if (*position < head.size()) {
            const std::size_t count = std::min(size, head.size() - *position);
            std::memcpy(buffer, head.data() + *position, count);
            *position += count;
            return count;
        }
        return rest(buffer, size);
    };
}

}  // namespace velkaro::cli
