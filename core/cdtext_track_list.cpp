#include "core/cdtext_track_list.h"

#include <string>
#include <utility>
#include <vector>

#include "core/byte_limits.h"
#include "core/converter.h"
#include "core/separator_fallbacks.h"

namespace velkaro {

namespace {

constexpr std::string_view kIdeographicSpace = "\x81\x40";

// True when the last character is an ideographic space, and not a trail
// byte 0x81 and a '@' that look like one.
bool EndsWithIdeographicSpace(std::string_view text) {
    std::size_t last = 0;
    for (std::size_t at = 0; at < text.size(); at += IsLeadValue(static_cast<unsigned char>(text[at])) ? 2 : 1) {
        last = at;
    }
    return text.size() >= 2 && text.substr(last) == kIdeographicSpace;
}

// A text as the list writes it: the converter takes one ideographic space off
// the start of a title or an artist and off the end of a title, so one more
// there keeps the text's own.
SjisString Listed(const SjisString& text, bool title) {
    SjisString listed;
    if (text.starts_with(kIdeographicSpace)) listed += kIdeographicSpace;
    listed += text;
    if (title && EndsWithIdeographicSpace(text)) listed += kIdeographicSpace;
    return listed;
}

SjisString Render(const CdTextContent& content, std::string_view titleQuotation, std::string_view artistQuotation) {
    SjisString list;
    for (std::size_t i = 0; i < content.Tracks.size(); ++i) {
        if (const std::optional<CdTextTrackTexts>& track = content.Tracks[i]) {
            list += std::to_string(i + 1);
            list += titleQuotation;
            list += ' ';
            list += Listed(track->Title, true);
            if (!track->Artist.empty()) {
                list += ' ';
                list += artistQuotation;
                list += ' ';
                list += Listed(track->Artist, false);
            }
        }
        list += "\r\n";
    }
    return list;
}

// True when converting `list` with these separators gives every track of
// `content` its texts again, as the block folds them, and nothing else.
bool ReadsBack(const SjisString& list, const CdTextContent& content, std::string_view titleQuotation,
               std::string_view artistQuotation) {
    ConversionOptions options;
    options.Language = content.Japanese ? CdTextLanguage::Japanese : CdTextLanguage::English;
    options.TitleQuotation = titleQuotation;
    options.ArtistQuotation = artistQuotation;
    // The tracks' lines as the file has them, in order: title, then artist.
    std::vector<std::pair<std::size_t, const SjisString*>> expected;
    for (std::size_t i = 0; i < content.Tracks.size(); ++i) {
        if (!content.Tracks[i]) continue;
        expected.emplace_back(i + 1, &content.Tracks[i]->Title);
        expected.emplace_back(i + 1, &content.Tracks[i]->Artist);
    }
    std::size_t next = 0;
    bool same = true;
    ConvertTrackListInto(options, list, [&](const ResultLine& line) {
        if (!same || !line.Track || *line.Track == 0) return;
        if (next >= expected.size() || *line.Track != expected[next].first) {
            same = false;
            return;
        }
        const SjisString& text = *expected[next++].second;
        same = line.Value == (content.Japanese ? text : FoldToHalfWidth(text));
    });
    return same && next == expected.size();
}

}  // namespace

CdTextTrackList CdTextToTrackList(const CdTextContent& content) {
    CdTextTrackList list;
    list.Japanese = content.Japanese;
    list.Title = CutAtCharacter(content.Title, kDiscTextByteLimit);
    list.Artist = CutAtCharacter(content.Artist, kDiscTextByteLimit);
    list.TitleCut = list.Title.size() < content.Title.size();
    list.ArtistCut = list.Artist.size() < content.Artist.size();
    for (std::string_view title : kTitleQuotationFallbacks) {
        for (std::string_view artist : kArtistQuotationFallbacks) {
            SjisString rendered = Render(content, title, artist);
            if (ReadsBack(rendered, content, title, artist)) {
                list.List = std::move(rendered);
                list.TitleQuotation = title;
                list.ArtistQuotation = artist;
                return list;
            }
        }
    }
    // Texts that hold every separator there is: the usual ones, and the
    // converter cuts where it finds them.
    list.TitleQuotation = kDefaultTitleQuotation;
    list.ArtistQuotation = kDefaultArtistQuotation;
    list.List = Render(content, list.TitleQuotation, list.ArtistQuotation);
    list.ReadsBack = false;
    return list;
}

}  // namespace velkaro
