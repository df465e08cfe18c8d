#include "text/text_file.h"

#include <algorithm>

#include "text/utf.h"
#include "text/utf16_bytes.h"

namespace velkaro {

namespace {

bool IsHighSurrogateUnit(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

// The length of `bytes` without a UTF-8 sequence cut short at its end.
std::size_t WithoutCutUtf8(std::string_view bytes) {
    // A UTF-8 character has at most four bytes, so a cut one leaves at most three. For a text
    // ending in E3 81, the first step passes over 81, the second finds E3 with length 3 > 2, and
    // both bytes go. With E3 81 82 the length equals `back` and everything stays.
    for (std::size_t back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: its lead byte is further back
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? bytes.size() - back : bytes.size();
    }
    return bytes.size();
}

// The length of `bytes` without a lead byte whose trail byte the cut took.
std::size_t WithoutCutCp932(std::string_view bytes) {
    // A trail byte can have the value of a lead byte, so characters cannot be told apart from the
    // end and the walk starts at the front. A lead byte in last place carries `at` one past the
    // size, and `start` is then where that byte lies.
    std::size_t start = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        start = at;
        at += IsLeadValue(static_cast<unsigned char>(bytes[at])) ? 2 : 1;
    }
    return at > bytes.size() ? start : bytes.size();
}

// The counts of an encoding, with their places in `source` (UTF-8 bytes or
// UTF-16 units).
template <class Source>
void TakeEncoded(TextFile& file, EncodeResult&& encoded, Source source) {
    // The offsets count units of `source`, not bytes of the encoded text, so the places are looked
    // up in `source`.
    const auto lacking = [&](std::size_t count, std::size_t first) {
        return count == 0 ? LackingCount{} : LackingCount{count, PositionOfOffset(source, first)};
    };
    file.Approximated = lacking(encoded.ApproximatedCount, encoded.FirstApproximatedOffset);
    file.Replaced = lacking(encoded.ReplacedCount, encoded.FirstReplacedOffset);
    file.Text = std::move(encoded.Text);
}

void FromUtf8(TextFile& file, std::string_view utf8) {
    file.Encoding = TextFileEncoding::Utf8;
    EncodeResult encoded = EncodeUtf8(utf8);
    if (encoded.FirstInvalidOffset) file.FirstInvalid = PositionOfOffset(utf8, *encoded.FirstInvalidOffset);
    TakeEncoded(file, std::move(encoded), utf8);
}

void FromUtf16(TextFile& file, std::string_view bytes, bool bigEndian, bool whole) {
    file.Encoding = bigEndian ? TextFileEncoding::Utf16BigEndian : TextFileEncoding::Utf16LittleEndian;
    std::u16string units = Utf16UnitsFromBytes(bytes, bigEndian);
    // A head may end inside a surrogate pair.
    if (!whole && !units.empty() && IsHighSurrogateUnit(units.back())) units.pop_back();
    for (std::size_t pos = 0; pos < units.size() && !file.FirstInvalid;) {
        const detail::CodeUnitChar read = detail::ReadUtf16(units, pos);
        if (!read.Valid) file.FirstInvalid = PositionOfOffset(units, pos);
        pos += read.Length;
    }
    if (whole && bytes.size() % 2 != 0) {
        // A lone last byte is half a character.
        if (!file.FirstInvalid) file.FirstInvalid = PositionOfOffset(units, units.size());
        units.push_back(u'\uFFFD');
    }
    EncodeResult encoded = EncodeUtf16(units);
    if (encoded.FirstZeroOffset) {
        file.Result = TextFile::Outcome::NotText;
        file.ZeroByte = PositionOfOffset(std::u16string_view(units), *encoded.FirstZeroOffset);
        return;
    }
    TakeEncoded(file, std::move(encoded), std::u16string_view(units));
}

void FromCp932(TextFile& file, std::string_view bytes, bool whole) {
    file.Encoding = TextFileEncoding::Cp932;
    if (!whole) bytes = bytes.substr(0, WithoutCutCp932(bytes));
    SjisString& text = file.Text;
    // Each lone CR or LF grows by one byte; the extra sixteenth covers one such break in every
    // sixteen bytes, and beyond that the string just grows.
    text.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // An LF is written as CR here and gets its LF below, while the LF of a CR LF pair is
        // skipped, so "a LF b CR LF" becomes "a CR LF b CR LF". Going byte by byte is enough,
        // because trail bytes start at 0x40 and are never CR or LF.
        text += bytes[i] == '\n' ? '\r' : bytes[i];
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += '\n';
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        }
    }
    // The offset belongs to the converted text, so the place is looked up there. Line and column
    // still fit the file, since each kind of break counts as one line.
    if (const std::size_t valid = ValidCp932Length(text); valid < text.size()) {
        file.FirstInvalid = PositionOfCp932Offset(text, valid);
    }
}

// Where the zero byte at `offset` lies, read as the bytes before it would be.
TextPosition ZeroBytePosition(std::string_view bytes, std::size_t offset) {
    std::string_view before = bytes.substr(0, offset);
    if (before.starts_with(kUtf8ByteOrderMark)) before.remove_prefix(kUtf8ByteOrderMark.size());
    // Only the bytes before the zero decide how they are read; binary data after it has no say.
    if (ValidUtf8Length(before) == before.size()) return PositionOfOffset(before, before.size());
    return PositionOfCp932Offset(before, before.size());
}

}  // namespace

std::optional<TextFileEncoding> Utf16WithoutMark(std::string_view head) {
    head = head.substr(0, std::min(head.size(), kUtf16HeadBytes));
    // Per byte order: units that are ASCII characters, and line breaks.
    std::size_t ascii[2] = {0, 0};
    std::size_t breaks[2] = {0, 0};
    const std::size_t units = head.size() / 2;
    for (std::size_t k = 0; k < units; ++k) {
        const auto first = static_cast<unsigned char>(head[2 * k]);
        const auto second = static_cast<unsigned char>(head[2 * k + 1]);
        if (first == 0 && second == 0) return std::nullopt;
        for (int order = 0; order < 2; ++order) {
            const unsigned char low = order == 0 ? first : second;
            const unsigned char high = order == 0 ? second : first;
            if (high != 0 || low >= 0x80) continue;
            ++ascii[order];
            if (low == '\r' || low == '\n') ++breaks[order];
        }
    }
    const auto result = [](int order) {
        return order == 0 ? TextFileEncoding::Utf16LittleEndian : TextFileEncoding::Utf16BigEndian;
    };
    // Line breaks tell best: read the other way round, a CR or LF is a
    // character hardly any text holds (U+0D00, U+0A00). Even a line of kanji
    // has its CR LF, so ASCII is one unit in sixteen or more; a stray zero
    // byte after a line feed of other text is one alone.
    for (int order = 0; order < 2; ++order) {
        const std::size_t mine = ascii[order];
        if (breaks[order] > 0 && breaks[1 - order] == 0 && mine >= 2 && 16 * mine >= units) return result(order);
    }
    // A single line: mostly ASCII characters, a byte and a zero each. A stray
    // zero byte in other text is no such line.
    for (int order = 0; order < 2; ++order) {
        const std::size_t mine = ascii[order];
        if (breaks[1 - order] == 0 && mine > 2 * ascii[1 - order] && 2 * mine >= units) return result(order);
    }
    return std::nullopt;
}

TextFile ReadTextFile(std::string_view bytes, bool whole) {
    TextFile file;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        FromUtf16(file, bytes.substr(2), bytes[0] == '\xFE', whole);
        return file;
    }
    if (const std::size_t zero = bytes.find('\0'); zero != std::string_view::npos) {
        if (const std::optional<TextFileEncoding> utf16 = Utf16WithoutMark(bytes)) {
            FromUtf16(file, bytes, *utf16 == TextFileEncoding::Utf16BigEndian, whole);
            return file;
        }
        file.Result = TextFile::Outcome::NotText;
        file.ZeroByte = ZeroBytePosition(bytes, zero);
        return file;
    }
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        bytes.remove_prefix(kUtf8ByteOrderMark.size());
        FromUtf8(file, whole ? bytes : bytes.substr(0, WithoutCutUtf8(bytes)));
        return file;
    }
    const std::string_view utf8 = whole ? bytes : bytes.substr(0, WithoutCutUtf8(bytes));
    if (ValidUtf8Length(utf8) == utf8.size()) {
        FromUtf8(file, utf8);
    } else {
        FromCp932(file, bytes, whole);
    }
    return file;
}

std::u16string TextFileUnicode(std::string_view bytes, TextFileEncoding encoding, bool whole) {
    switch (encoding) {
    case TextFileEncoding::Utf16LittleEndian:
    case TextFileEncoding::Utf16BigEndian: {
        const bool bigEndian = encoding == TextFileEncoding::Utf16BigEndian;
        if (bytes.starts_with(bigEndian ? "\xFE\xFF" : "\xFF\xFE")) bytes.remove_prefix(2);
        if (!whole) bytes = bytes.substr(0, bytes.size() - bytes.size() % 2);
        std::u16string units = Utf16UnitsFromBytes(bytes, bigEndian);
        if (!whole && !units.empty() && IsHighSurrogateUnit(units.back())) units.pop_back();
        // A lone last byte is half a character.
        if (bytes.size() % 2 != 0) units.push_back(u'\uFFFD');
        return units;
    }
    case TextFileEncoding::Cp932:
        return DecodeToUtf16(whole ? bytes : bytes.substr(0, WithoutCutCp932(bytes)), u"\r\n");
    case TextFileEncoding::Utf8:
        break;
    }
    if (bytes.starts_with(kUtf8ByteOrderMark)) bytes.remove_prefix(kUtf8ByteOrderMark.size());
    return detail::Utf8ToUtf16(whole ? bytes : bytes.substr(0, WithoutCutUtf8(bytes)));
}

std::string ReadAtMost(const ReadFileBytes& read, std::size_t limit) {
    // The buffer starts small and doubles up to the limit: for 200 KiB it goes 64, 128, 200. A
    // limit of 0 never enters the loop and gives an empty string.
    std::string bytes(std::min<std::size_t>(limit, 64 * 1024), '\0');
    std::size_t size = 0;
    while (size < limit) {
        if (size == bytes.size()) bytes.resize(std::min(limit, 2 * bytes.size()));
        // A read may return less than asked for, so only 0 or a full limit ends the loop.
        const std::size_t got = read(bytes.data() + size, bytes.size() - size);
        if (got == 0) break;
        size += got;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace velkaro
