#include "core/cdtext_track_list.h"

#include <string>
#include <utility>
#include <vector>

#include "core/byte_limits.h"
#include "core/converter.h"
#include "core/separator_fallbacks.h"

namespace velkaro {

namespace {

SjisString Render(const CdTextContent& content, std::string_view titleQuotation, std::string_view artistQuotation) {
    SjisString list;
    for (std::size_t i = 0; i < content.Tracks.size(); ++i) {
        if (const std::optional<CdTextTrackTexts>& track = content.Tracks[i]) {
            list += std::to_string(i + 1);
            list += titleQuotation;
            list += ' ';
            list += track->Title;
            if (!track->Artist.empty()) {
                list += ' ';
                list += artistQuotation;
                list += ' ';
                list += track->Artist;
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
