#include "core/track_list_tidy.h"

#include <string>
#include <vector>

#include "core/converter.h"
#include "core/pasted_line.h"
#include "core/pasted_tracks.h"
#include "core/separator_fallbacks.h"

namespace velkaro {
namespace {

using paste::FoundTrack;

// How many times a list is read back and written again before it is taken
// as it is; a list settles after one round in every case seen.
constexpr int kRounds = 4;

SjisString Render(const std::vector<FoundTrack>& tracks, std::string_view titleQuotation,
                  std::string_view artistQuotation) {
    SjisString list;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (i > 0) list += "\r\n";
        if (!titleQuotation.empty()) {
            list += std::to_string(i + 1);
            list += titleQuotation;
            list += ' ';
        }
        list += tracks[i].Title;
        if (!tracks[i].Artist.empty()) {
            list += ' ';
            list += artistQuotation;
            list += ' ';
            list += tracks[i].Artist;
        }
    }
    return list;
}

// True when ConvertTrackList, with these separators and in this block,
// gives exactly `tracks`, numbered 1..n.
bool ConvertsTo(std::string_view list, const std::vector<FoundTrack>& tracks, std::string_view titleQuotation,
                std::string_view artistQuotation, CdTextLanguage language) {
    ConversionOptions options;
    options.Language = language;
    options.TitleQuotation = titleQuotation;
    options.ArtistQuotation = artistQuotation;
    const bool english = language == CdTextLanguage::English;
    std::size_t index = 0;
    bool same = true;
    // The converter of pieces takes the list as it is, without a copy.
    TrackListConverter converter(options, [&](const ResultLine& line) {
        if (!same || !line.Track || *line.Track == 0) return;
        const std::size_t track = index / 2;
        const bool title = index % 2 == 0;
        ++index;
        if (track >= tracks.size() || *line.Track != track + 1) {
            same = false;
            return;
        }
        const SjisString& expected = title ? tracks[track].Title : tracks[track].Artist;
        same = english ? line.Value == FoldToHalfWidth(expected) : line.Value == expected;
    });
    converter.Convert(list);
    return same && index == 2 * tracks.size();
}

bool ConvertsToInBoth(std::string_view list, const std::vector<FoundTrack>& tracks, std::string_view titleQuotation,
                      std::string_view artistQuotation) {
    return ConvertsTo(list, tracks, titleQuotation, artistQuotation, CdTextLanguage::Japanese) &&
           ConvertsTo(list, tracks, titleQuotation, artistQuotation, CdTextLanguage::English);
}

// A separator the list can show and read back: whole characters of code page
// 932, no control bytes, not only blanks, and for the number separator no
// digits, which would run into the number.
bool IsUsable(std::string_view separator, bool number) {
    bool visible = false;
    for (std::size_t i = 0; i < separator.size(); ++i) {
        const auto byte = static_cast<unsigned char>(separator[i]);
        if (IsLeadValue(byte)) {
            if (i + 1 == separator.size()) return false;
            const auto trail = static_cast<unsigned char>(separator[++i]);
            if (!IsTrailValue(trail)) return false;
            if (number && byte == 0x82 && trail >= 0x4F && trail <= 0x58) return false;  // ０..９
            visible = true;
        } else if (byte < 0x20 || byte == 0x7F || byte == 0x80 || byte == 0xA0 || byte >= 0xFD) {
            return false;
        } else if (number && byte >= '0' && byte <= '9') {
            return false;
        } else if (byte != ' ') {
            visible = true;
        }
    }
    return visible;
}

template <class Range>
std::vector<std::string_view> Candidates(std::string_view current, const Range& fallbacks, bool number) {
    std::vector<std::string_view> candidates;
    if (IsUsable(current, number)) candidates.push_back(current);
    for (std::string_view fallback : fallbacks) {
        if (fallback != current) candidates.push_back(fallback);
    }
    return candidates;
}

// Writes the tracks with the window's separators where they serve, else
// with the first of the fallbacks that do. `tracks` may change: as a last
// resort, a title's slashes become full-width ones.
TidiedList Write(std::vector<FoundTrack>& tracks, std::string_view titleQuotation, std::string_view artistQuotation) {
    bool artists = false;
    for (const FoundTrack& track : tracks) artists = artists || !track.Artist.empty();
    // Without a number separator the lines carry no numbers; a title that
    // opens with one ("1 Giant Leap") would then read as numbered.
    bool numberedTitle = false;
    for (const FoundTrack& track : tracks) numberedTitle = numberedTitle || paste::ReadOpening(track.Title, "");
    const std::vector<std::string_view> titleCandidates =
        titleQuotation.empty() && !numberedTitle ? std::vector<std::string_view>{titleQuotation}
                                                 : Candidates(titleQuotation, kTitleQuotationFallbacks, true);
    std::vector<std::string_view> artistCandidates = Candidates(artistQuotation, kArtistQuotationFallbacks, false);
    // An empty artist separator serves a list without performers.
    if (!artists && artistQuotation.empty()) artistCandidates.insert(artistCandidates.begin(), artistQuotation);
    for (std::string_view title : titleCandidates) {
        for (std::string_view artist : artistCandidates) {
            SjisString list = Render(tracks, title, artist);
            if (ConvertsToInBoth(list, tracks, title, artist))
                return {std::move(list), SjisString(title), SjisString(artist)};
        }
    }
    for (FoundTrack& track : tracks) {
        for (std::size_t at = track.Title.find('/'); at != SjisString::npos; at = track.Title.find('/', at)) {
            track.Title.replace(at, 1, "\x81\x5E");
        }
    }
    return {Render(tracks, ".", "/"), ".", "/"};
}

}  // namespace

TidiedList TidyTrackList(std::string_view pasted, std::string_view titleQuotation, std::string_view artistQuotation) {
    std::vector<FoundTrack> tracks = paste::FindTracks(pasted, titleQuotation, artistQuotation);
    if (ConvertsToInBoth(pasted, tracks, titleQuotation, artistQuotation))
        return {SjisString(pasted), SjisString(titleQuotation), SjisString(artistQuotation)};
    // The written list is read back with its own separators until it reads
    // as written, so that a second tidy finds it already in form.
    TidiedList tidied = Write(tracks, titleQuotation, artistQuotation);
    for (int round = 0; round < kRounds; ++round) {
        std::vector<FoundTrack> again = paste::FindTracks(tidied.List, tidied.TitleQuotation, tidied.ArtistQuotation);
        if (again == tracks) break;
        tracks = std::move(again);
        tidied = Write(tracks, titleQuotation, artistQuotation);
    }
    return tidied;
}

}  // namespace velkaro
