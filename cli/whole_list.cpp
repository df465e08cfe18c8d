#include "cli/whole_list.h"

#include <limits>

#include "text/codec.h"
#include "text/text_file.h"

namespace velkaro::cli {

WholeList ReadWholeList(const ReadBytes& read, InputEncoding encoding, const std::string& name, bool tidy,
                        std::string_view titleQuotation, std::string_view artistQuotation, paste::TrackOrder order,
                        bool allSet) {
    WholeList whole;
    whole.TitleQuotation = titleQuotation;
    whole.ArtistQuotation = artistQuotation;
    std::string bytes = ReadAtMost(read, std::numeric_limits<std::size_t>::max());
    InputDecoder decoder(encoding, name);
    decoder.CheckHead(bytes);
    whole.List = SjisString(decoder.Decode(bytes, 0, 0));
    whole.Report = decoder.Report();
    // The text as the user has it, before code page 932: UTF-8 input as it
    // is (the decoder found it valid), code page 932 input decoded.
    std::string pasted;
    if (encoding == InputEncoding::Utf8) {
        pasted = std::move(bytes);
        if (pasted.starts_with(kUtf8ByteOrderMark)) pasted.erase(0, kUtf8ByteOrderMark.size());
    } else {
        pasted = DecodeToUtf8(whole.List);
    }
    bytes = {};
    if (!tidy) {
        whole.Text = std::move(pasted);
        return whole;
    }
    const paste::TidiedPaste tidied =
        paste::TidyPaste(pasted, DecodeToUtf8(titleQuotation), DecodeToUtf8(artistQuotation), order, allSet);
    whole.TextLines = tidied.TextLines;
    whole.LinesLeftOut = tidied.LinesLeftOut;
    if (tidied.Changed) {
        whole.List = EncodeUtf8(tidied.List).Text;
        whole.TitleQuotation = EncodeUtf8(tidied.TitleQuotation).Text;
        whole.ArtistQuotation = EncodeUtf8(tidied.ArtistQuotation).Text;
        whole.Text = tidied.List;
    } else {
        whole.Text = std::move(pasted);
    }
    return whole;
}

std::string ListText(std::string_view text) {
    std::string lines;
    lines.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            lines += text[i];
        } else if (i + 1 == text.size() || text[i + 1] != '\n') {
            lines += '\n';
        }
    }
    if (!lines.empty() && lines.back() != '\n') lines += '\n';
    return lines;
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
    if (list.LinesLeftOut > 0) {
        if (!note.empty()) note += "; ";
        note += "the tidy left out " + std::to_string(list.LinesLeftOut) + " of " + std::to_string(list.TextLines) +
                " lines that might be tracks (text around a numbered list, a later disc); see --format list";
    }
    return note;
}

}  // namespace velkaro::cli
