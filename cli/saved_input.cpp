#include "cli/saved_input.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "cli/input_text.h"
#include "core/byte_limits.h"
#include "core/cdtext_pack_reader.h"
#include "core/cdtext_track_list.h"
#include "text/saved_cdtext_file.h"
#include "text/text_file.h"

namespace velkaro::cli {

namespace {

// What tells the two forms apart: a UTF-8 byte-order mark, "[EN]" and a line
// break; or a pack's first bytes after the 4-byte header.
constexpr std::size_t kSniffBytes = 8;

unsigned char ByteAt(std::string_view bytes, std::size_t at) {
    return at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0xFF;
}

// A pack file opens with a pack type (0x80 to 0x8F), its track and its
// sequence number 0, with or without the header's two zero bytes before.
bool OpensLikePacks(std::string_view head) {
    const auto isType = [](unsigned char byte) {
        return byte >= 0x80 && byte <= 0x8F;
    };
    return (isType(ByteAt(head, 0)) && ByteAt(head, 2) == 0) ||
           (ByteAt(head, 2) == 0 && ByteAt(head, 3) == 0 && isType(ByteAt(head, 4)) && ByteAt(head, 6) == 0);
}

bool OpensLikeTextFile(std::string_view head) {
    if (head.starts_with(kUtf8ByteOrderMark)) head.remove_prefix(kUtf8ByteOrderMark.size());
    if (!head.starts_with("[EN]") && !head.starts_with("[JP]")) return false;
    return head.size() == 4 || head[4] == '\r' || head[4] == '\n';
}

}  // namespace

bool LooksSaved(std::string& head, const ReadBytes& read) {
    head = ReadAtMost(read, kSniffBytes);
    if (OpensLikeTextFile(head)) return true;
    if (!OpensLikePacks(head)) return false;
    // One byte beyond the largest pack file tells a longer input.
    head += ReadAtMost(read, kCdTextPackFileByteLimit + 1 - head.size());
    return head.size() <= kCdTextPackFileByteLimit && ReadCdTextPackFile(head).has_value();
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
