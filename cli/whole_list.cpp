#include "cli/whole_list.h"

#include <limits>

#include "core/track_list_tidy.h"
#include "text/codec.h"
#include "text/text_file.h"

namespace velkaro::cli {

WholeList ReadWholeList(const ReadBytes& read, InputEncoding encoding, const std::string& name, bool tidy,
                        std::string_view titleQuotation, std::string_view artistQuotation) {
    WholeList whole;
    {
        const std::string bytes = ReadAtMost(read, std::numeric_limits<std::size_t>::max());
        InputDecoder decoder(encoding, name);
        decoder.CheckHead(bytes);
        whole.List = SjisString(decoder.Decode(bytes, 0, 0));
        whole.Report = decoder.Report();
    }
    whole.TitleQuotation = titleQuotation;
    whole.ArtistQuotation = artistQuotation;
    if (tidy) {
        TidiedList tidied = TidyTrackList(whole.List, titleQuotation, artistQuotation);
        whole.List = std::move(tidied.List);
        whole.TitleQuotation = std::move(tidied.TitleQuotation);
        whole.ArtistQuotation = std::move(tidied.ArtistQuotation);
    }
    return whole;
}

std::string ListText(const SjisString& list) {
    std::string text = DecodeToUtf8(list, "\n");
    if (!text.empty() && text.back() != '\n') text += '\n';
    return text;
}

std::string SeparatorNote(const WholeList& list, std::string_view titleQuotation, std::string_view artistQuotation) {
    std::string note;
    const auto add = [&](std::string_view option, std::string_view before, const SjisString& after) {
        if (after == before) return;
        if (!note.empty()) note += "; ";
        note += "the tidied list is read with " + std::string(option) + " '" + DecodeToUtf8(after) + "' in place of '" +
                DecodeToUtf8(before) + "'";
    };
    add("--number-separator", titleQuotation, list.TitleQuotation);
    add("--artist-separator", artistQuotation, list.ArtistQuotation);
    return note;
}

}  // namespace velkaro::cli
