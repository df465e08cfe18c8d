#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/sjis.h"
#include "text/codec.h"

namespace velkaro {

// The byte-order mark a UTF-8 file may open with.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// How a text file of unknown encoding is written: a byte-order mark says
// UTF-8 or UTF-16; without one, zero bytes that are the other halves of ASCII
// characters say UTF-16 (Utf16WithoutMark), a file that is valid UTF-8
// throughout is UTF-8, and anything else is taken as code page 932 already.
enum class TextFileEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian, Cp932 };

// The one rule for zero bytes, for every reader of a file the user hands
// over: no list or cue sheet holds the character U+0000, so a file with a
// zero byte that is not UTF-16 (nor a U+0000 in UTF-16) is refused as not
// text. Dropping the bytes instead would turn a picture or an audio file
// into a list of stray characters, and unrecognised UTF-16 into others.
//
// The byte order of `head`, the start of a file without a byte-order mark,
// when it is UTF-16: no U+0000, and its line breaks are a byte and a zero in
// that order, or, for a single line, most of its characters are ASCII in that
// order (the ideographic space U+3000 and 一 U+4E00 are a zero and a byte,
// so Japanese text alone says little). Nullopt otherwise.
std::optional<TextFileEncoding> Utf16WithoutMark(std::string_view head);
// How much of `head` Utf16WithoutMark looks at: many lines.
inline constexpr std::size_t kUtf16HeadBytes = 64 * 1024;

// Characters of one kind that code page 932 lacks: how many, and where the
// first of them is.
struct LackingCount {
    std::size_t Count = 0;
    TextPosition First;  // meaningful when Count > 0
};

// A file that the user hands over as text (a list or a cue sheet dropped on
// the window, a cue sheet given to velkaro-convert), in code page 932.
struct TextFile {
    enum class Outcome {
        Text,
        // A zero byte outside UTF-16, or U+0000 in it: a picture, a
        // program, an audio file. ZeroByte says where.
        NotText,
    };
    Outcome Result = Outcome::Text;
    TextFileEncoding Encoding = TextFileEncoding::Utf8;
    // In code page 932, every line break (LF, CR LF, CR) as CR LF.
    SjisString Text;
    // Characters of UTF-8 and UTF-16 that code page 932 lacks, written as
    // their closest text and as '?'. Places count from after a byte-order mark.
    LackingCount Approximated;
    LackingCount Replaced;
    // The first place that is not valid in the file's encoding. UTF-8 and
    // UTF-16 write it as '?'; code page 932 keeps its bytes as they are, so a
    // caller that needs valid text can look at the parts it uses.
    std::optional<TextPosition> FirstInvalid;
    TextPosition ZeroByte;  // NotText only
};

// Reads `bytes`, the whole file or, when `whole` is false, the head of a
// longer one: a character that the head cuts at its end is left off, and does
// not make UTF-8 look invalid.
TextFile ReadTextFile(std::string_view bytes, bool whole = true);

// The characters of `bytes`, a file that ReadTextFile found to be written in
// `encoding`, as Unicode and with its own line breaks: for a reader that keeps
// what code page 932 lacks (the tidy of a list reads the page's own quotes
// and dashes). A byte-order mark is left off, and so is a character cut at the
// end of a head (`whole` false); an invalid sequence becomes U+FFFD.
std::u16string TextFileUnicode(std::string_view bytes, TextFileEncoding encoding, bool whole = true);

// Fills `buffer` with up to `size` bytes and returns how many; 0 only at the end.
using ReadFileBytes = std::function<std::size_t(char* buffer, std::size_t size)>;

// The first `limit` bytes that `read` yields, or all of them when there are
// fewer: a file of any size costs no more than `limit` bytes of memory.
std::string ReadAtMost(const ReadFileBytes& read, std::size_t limit);

}  // namespace velkaro
