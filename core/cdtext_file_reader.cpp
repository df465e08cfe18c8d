#include "core/cdtext_file_reader.h"

#include "core/cdtext_block.h"

namespace velkaro {

namespace {

// Each line without its break, whichever break it has.
template <class Use>
void ForEachLine(std::string_view text, Use use) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        use(text.substr(start, end - start));
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

bool IsCdTextFileText(std::string_view text) {
    const std::string_view first = FirstLine(text);
    return first == "[EN]" || first == "[JP]";
}

CdTextContent ReadCdTextFile(std::string_view text) {
    CdTextContent content;
    CdTextBlockLines lines;
    ForEachLine(text, [&](std::string_view line) {
        const std::optional<CdTextLine> parsed = lines.Read(line);
        if (!parsed) return;
        if (parsed->Track == 0) {
            (parsed->Title ? content.Title : content.Artist) = SjisString(parsed->Text);
            return;
        }
        if (parsed->Track > kOpenedTrackLimit) {
            ++content.LinesLeftOut;
            return;
        }
        if (content.Tracks.size() < parsed->Track) content.Tracks.resize(parsed->Track);
        std::optional<CdTextTrackTexts>& track = content.Tracks[parsed->Track - 1];
        if (!track) track.emplace();
        (parsed->Title ? track->Title : track->Artist) = SjisString(parsed->Text);
    });
    content.Japanese = lines.Japanese();
    return content;
}

}  // namespace velkaro
