#include "paste/cover_artists.h"

#include <cstddef>
#include <string_view>

#include "paste/pasted_text.h"
#include "paste/transcribed_titles.h"

namespace velkaro::paste {
namespace {

// Lines with a slash before they read as covers: one line alone may be a
// title with its own slash.
constexpr std::size_t kFewestCovers = 2;

// Where the one bare slash of `title` is ("曲名/ARTIST": no blank on either
// side, which a title's own " / " or 「A / B」 would have), else npos.
std::size_t BareSlash(std::string_view title) {
    const std::size_t at = title.find('/');
    if (at == npos || at == 0 || at + 1 >= title.size() || title.find('/', at + 1) != npos) return npos;
    if (IsBlankKey(CharKey(title, LastCharStart(title.substr(0, at)))) || IsBlankKey(CharKey(title, at + 1)))
        return npos;
    // 「曲名 (歌手A/歌手B)」: a slash inside brackets joins names.
    int depth = 0;
    for (std::size_t near = 0; near < at; near += CharSize(title, near)) {
        const unsigned key = CharKey(title, near);
        if (key == '(' || key == U'（' || key == '[' || key == U'「' || key == U'【') ++depth;
        if (key == ')' || key == U'）' || key == ']' || key == U'」' || key == U'】') --depth;
    }
    return depth > 0 ? npos : at;
}

}  // namespace

bool SplitCoverArtists(std::vector<Parts*>& lines) {
    std::size_t numbered = 0;
    std::size_t japanese = 0;
    std::size_t covers = 0;
    std::size_t transcribed = 0;  // 「邦題/Original Title」: one song named twice
    for (const Parts* parts : lines) {
        if (parts->Numbered) ++numbered;
        if (HoldsJapanese(parts->Title)) ++japanese;
        const std::size_t at = BareSlash(parts->Title);
        if (at == npos) continue;
        ++covers;
        if (ReadsAsTranscription(parts->Title.substr(0, at), parts->Title.substr(at + 1))) ++transcribed;
    }
    // A numbered Japanese list, the slash on fewer than half its lines (on
    // more, the page's own sign is read as such), and mostly no song's two
    // titles: a cover's title may happen to match its artist's words.
    if (covers < kFewestCovers || transcribed * 2 >= covers || covers * 2 >= lines.size() ||
        numbered * 2 <= lines.size() || japanese * 2 <= lines.size())
        return false;
    for (Parts* parts : lines) {
        const std::size_t at = BareSlash(parts->Title);
        if (at == npos || !parts->Numbered) continue;
        parts->Artist = TrimBlanks(parts->Title.substr(at + 1));
        parts->Title = TrimBlanks(parts->Title.substr(0, at));
        parts->Split = false;
        parts->WasSplit = true;
    }
    return true;
}

}  // namespace velkaro::paste
