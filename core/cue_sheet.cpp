#include "core/cue_sheet.h"

#include <algorithm>
#include <map>

#include "core/byte_limits.h"
#include "core/separator_fallbacks.h"

namespace velkaro {

namespace {

bool IsBlank(char byte) {
    return byte == ' ' || byte == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Only the word is folded, and only its ASCII letters, so the keyword has to be passed in
// capitals.
bool SameKeyword(std::string_view word, std::string_view keyword) {
    return word.size() == keyword.size() && std::equal(word.begin(), word.end(), keyword.begin(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
           });
}

// A line's first word and the rest after it.
struct Command {
    std::string_view Keyword;
    std::string_view Rest;
};

Command SplitCommand(std::string_view line) {
    line = TrimBlanks(line);
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    // An empty rest still points into the line, so ReadCueSheet can compute an offset for a
    // command without a value.
    return {line.substr(0, end), TrimBlanks(line.substr(end))};
}

// A quoted value is what lies between the first and the last quote; a quote
// cannot be the second byte of a code page 932 character, so a byte search
// finds it. An unclosed quote runs to the end of the line.
std::string_view Value(std::string_view rest) {
    if (rest.empty() || rest.front() != '"') return rest;
    const std::size_t close = rest.rfind('"');
    // When the opening quote is the only one, rfind finds that quote again, at 0.
    return close == 0 ? rest.substr(1) : rest.substr(1, close - 1);
}

// Calls `use` with each line of `text` and the position of its start.
template <class Use>
void ForEachLine(std::string_view text, Use&& use) {
    // Ends a line at CR, LF or CR LF, the pair counting as one break. Empty lines are passed on,
    // but a final break adds none: "A", CR LF, CR LF, "B" gives "A", "" and "B".
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        use(text.substr(start, end - start), start);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
}

}  // namespace

CueSheet ReadCueSheet(std::string_view text) {
    CueSheet sheet;
    // A map keeps its elements in place as others are added, so `current` and the field addresses
    // in `spans` stay valid. It also sorts the tracks and joins repeated TRACK lines with the same
    // number.
    std::map<std::size_t, CueTrack> tracks;
    // Where the text each field holds now was found; a later line replaces it.
    std::map<const SjisString*, CueTextSpan> spans;
    bool inTracks = false;
    CueTrack* current = nullptr;
    ForEachLine(text, [&](std::string_view line, std::size_t) {
        const Command command = SplitCommand(line);
        if (SameKeyword(command.Keyword, "TRACK")) {
            inTracks = true;
            // Until a valid number is read no track is current, so the texts under a bad TRACK
            // line are dropped and do not land on the track before it.
            current = nullptr;
            const std::string_view word = SplitCommand(command.Rest).Keyword;
            std::size_t number = 0;
            std::size_t digits = 0;
            for (; digits < word.size() && word[digits] >= '0' && word[digits] <= '9'; ++digits) {
                number = number * 10 + static_cast<std::size_t>(word[digits] - '0');
                // Stopping at the first value over the limit keeps a long row of digits from
                // overflowing; the range check below then rejects the number.
                if (number > kCueTrackLimit) break;
            }
            if (digits > 0 && number >= 1 && number <= kCueTrackLimit) {
                current = &tracks[number];
                current->Number = number;
            } else if (!sheet.BadTrackNumber) {
                // Only the first bad number is kept. A TRACK line without a number gives an empty
                // span at the place where it would stand.
                sheet.BadTrackNumber = CueTextSpan{static_cast<std::size_t>(word.data() - text.data()), word.size()};
            }
            return;
        }
        const bool title = SameKeyword(command.Keyword, "TITLE");
        if (!title && !SameKeyword(command.Keyword, "PERFORMER")) return;
        SjisString* target = nullptr;
        if (!inTracks) {
            target = title ? &sheet.Title : &sheet.Performer;
        } else if (current) {
            target = title ? &current->Title : &current->Performer;
        }
        if (!target) return;
        const std::string_view value = Value(command.Rest);
        target->assign(value);
        spans[target] = {static_cast<std::size_t>(value.data() - text.data()), value.size()};
    });
    // The tracks come out in ascending order, which CueSheetToTrackList needs. The addresses in
    // `spans` still point at the emptied map elements, but only the spans are read from here on.
    for (auto& [number, track] : tracks) sheet.Tracks.push_back(std::move(track));
    for (const auto& [target, span] : spans) sheet.TextSpans.push_back(span);
    // The map ordered the spans by field address, which says nothing about their place in the
    // text.
    std::sort(sheet.TextSpans.begin(), sheet.TextSpans.end(),
              [](const CueTextSpan& a, const CueTextSpan& b) { return a.Offset < b.Offset; });
    return sheet;
}

bool HasFileBeforeTracks(std::string_view text) {
    bool file = false;
    bool track = false;
    ForEachLine(text, [&](std::string_view line, std::size_t) {
        // ForEachLine cannot be stopped early, so lines after the first TRACK are skipped here and
        // a FILE among them does not count.
        if (track) return;
        const std::string_view keyword = SplitCommand(line).Keyword;
        file = file || SameKeyword(keyword, "FILE");
        track = SameKeyword(keyword, "TRACK");
    });
    return file && track;
}

CueTrackList CueSheetToTrackList(const CueSheet& sheet, const SjisString& titleQuotation,
                                 const SjisString& artistQuotation) {
    CueTrackList list;
    list.ArtistQuotation = artistQuotation;
    list.Title = CutAtCharacter(sheet.Title, kDiscTextByteLimit);
    list.Artist = CutAtCharacter(sheet.Performer, kDiscTextByteLimit);
    list.TitleCut = list.Title.size() < sheet.Title.size();
    list.ArtistCut = list.Artist.size() < sheet.Performer.size();
    std::size_t line = 1;
    for (const CueTrack& track : sheet.Tracks) {
        for (; line < track.Number; ++line) list.List += "\r\n";
        if (!titleQuotation.empty()) list.List += std::to_string(track.Number) + titleQuotation + " ";
        list.List += track.Title;
        if (!artistQuotation.empty()) {
            // The converter cuts at the first separator of the line: one in
            // the title, or one that a title's end and the separator make
            // ("a/" + "//"), comes before the one written.
            const std::string written =
                track.Title + (track.Performer.empty() ? "" : artistQuotation + track.Performer);
            const std::size_t cut = FindBytes(artistQuotation, written);
            if (!track.Performer.empty()) list.List += artistQuotation + track.Performer;
            if (cut > 0 && cut <= track.Title.size()) list.SplitTracks.push_back(track.Number);
        }
        list.List += "\r\n";
        line = track.Number + 1;
    }
    return list;
}

CueTrackList CueSheetToWholeTitleList(const CueSheet& sheet, const SjisString& titleQuotation,
                                      const SjisString& artistQuotation) {
    CueTrackList list = CueSheetToTrackList(sheet, titleQuotation, artistQuotation);
    if (list.SplitTracks.empty()) return list;
    for (const std::string_view fallback : kRareArtistQuotationFallbacks) {
        if (fallback == titleQuotation) continue;
        CueTrackList again = CueSheetToTrackList(sheet, titleQuotation, SjisString(fallback));
        if (again.SplitTracks.empty()) return again;
    }
    return list;
}

std::string WithCdTextFile(std::string_view cue, std::string_view name) {
    // A UTF-8 byte-order mark is not part of the first line's keyword.
    const std::string_view mark = cue.starts_with("\xEF\xBB\xBF") ? cue.substr(0, 3) : std::string_view();
    const std::string_view text = cue.substr(mark.size());
    std::string lineBreak = "\r\n";
    // The new line takes the break that the sheet's first line uses; CR LF serves only for a sheet
    // without any.
    if (const std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos) {
        lineBreak = text.substr(at, text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
    }
    const std::string line = "CDTEXTFILE \"" + std::string(name) + "\"";

    // Burners read the first CDTEXTFILE line or the last one: the sheet keeps
    // only the new one, which must come before the tracks. An old line that
    // stands there keeps its place.
    std::string out(mark);
    bool placed = false;
    bool inTracks = false;
    ForEachLine(text, [&](std::string_view current, std::size_t start) {
        std::size_t end = start + current.size();
        // ForEachLine leaves the break out, so it is added back here. Kept lines are then copied
        // byte for byte, even where a sheet mixes its breaks.
        if (end < text.size()) end += text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1;
        const std::string_view whole = text.substr(start, end - start);
        const Command command = SplitCommand(current);
        if (!inTracks && (SameKeyword(command.Keyword, "FILE") || SameKeyword(command.Keyword, "TRACK"))) {
            inTracks = true;
            // This is the last place before the tracks. Once `placed` is set, any CDTEXTFILE line
            // further down is left out.
            if (!placed) out += line + lineBreak;
            placed = true;
        }
        if (!SameKeyword(command.Keyword, "CDTEXTFILE")) {
            out += whole;
        } else if (!placed) {
            out += line;
            // The old line's own break is kept, or none if it ended the sheet without one.
            out += whole.substr(current.size());
            placed = true;
        }
    });
    if (!placed) {
        // Without a FILE, TRACK or old CDTEXTFILE line the new line goes to the end, and an
        // unfinished last line is closed first. A sheet of nothing but the byte-order mark has no
        // line to close, hence the size test.
        if (!out.empty() && out.back() != '\r' && out.back() != '\n' && out.size() > mark.size()) out += lineBreak;
        out += line + lineBreak;
    }
    return out;
}

}  // namespace velkaro
