#include "cli/whole_list.h"

#include <limits>

#include "text/codec.h"
#include "text/text_file.h"

namespace velkaro::cli {

WholeList ReadWholeList(const ReadBytes& read, InputEncoding encoding, const std::string& name, bool tidy,
                        std::string_view titleQuotation, std::string_view artistQuotation, paste::TrackOrder order,
                        bool allSet, bool listText) {
    WholeList whole;
    whole.TitleQuotation = titleQuotation;
    whole.ArtistQuotation = artistQuotation;
    std::string bytes = ReadAtMost(read, std::numeric_limits<std::size_t>::max());
    // The reader doubles its room as it reads: what is left over goes back
    // before the input is decoded beside it.
    bytes.shrink_to_fit();
    InputDecoder decoder(encoding, name);
    decoder.CheckHead(bytes);
    const auto decode = [&] {
        return decoder.TakeText(decoder.Decode(bytes, 0, 0));
    };
    whole.List = decode();
    whole.Report = decoder.Report();
    // The text as the user has it, before code page 932: UTF-8 input as it
    // is (the decoder found it valid), code page 932 input decoded.
    std::string decoded;
    std::string_view pasted = bytes;
    if (encoding == InputEncoding::Utf8) {
        if (pasted.starts_with(kUtf8ByteOrderMark)) pasted.remove_prefix(kUtf8ByteOrderMark.size());
    } else {
        decoded = DecodeToUtf8(whole.List);
        pasted = decoded;
    }
    if (!tidy) {
        if (listText) whole.Text = pasted;
        return whole;
    }
    // Not held while the tidy runs: the input decodes again, the same, if
    // the tidy leaves it as it is.
    SjisString().swap(whole.List);
    const paste::TidiedPaste tidied =
        paste::TidyPaste(pasted, DecodeToUtf8(titleQuotation), DecodeToUtf8(artistQuotation), order, allSet);
    whole.TextLines = tidied.TextLines;
    whole.LinesLeftOut = tidied.LinesLeftOut;
    if (tidied.Changed) {
        std::string().swap(decoded);
        std::string().swap(bytes);
        whole.List = EncodeUtf8(tidied.List).Text;
        whole.TitleQuotation = EncodeUtf8(tidied.TitleQuotation).Text;
        whole.ArtistQuotation = EncodeUtf8(tidied.ArtistQuotation).Text;
        if (listText) whole.Text = tidied.List;
    } else {
        if (listText) whole.Text = pasted;
        std::string().swap(decoded);
        whole.List = decode();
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
