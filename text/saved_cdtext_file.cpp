#include "text/saved_cdtext_file.h"

#include <algorithm>
#include <string>

#include "core/cdtext_block_text.h"
#include "core/cdtext_file_reader.h"
#include "text/codec.h"
#include "text/text_file.h"

namespace velkaro {

namespace {

CdTextContent PackFileContent(const CdTextPackBlock& block, SavedCdText& counts) {
    CdTextContent content;
    content.Japanese = block.Characters == CdTextPackBlock::Code::MsJis;
    // A Japanese block holds what was typed half-width full width; the list
    // shows it as typed, which the block gives back as it was.
    const auto text = [&](const std::vector<std::string>& texts, std::size_t track) {
        if (track >= texts.size()) return SjisString();
        const SjisString cp932 = PackTextToCp932(texts[track], block.Characters, counts);
        return content.Japanese ? FromJapaneseBlockText(cp932) : cp932;
    };
    content.Title = text(block.Titles, 0);
    content.Artist = text(block.Performers, 0);
    content.Tracks.resize(block.LastTrack);
    for (std::size_t track = block.FirstTrack; track <= block.LastTrack; ++track) {
        CdTextTrackTexts texts{text(block.Titles, track), text(block.Performers, track)};
        // The block gives a track the list skipped empty texts. The last
        // track stays even so: it says how many tracks the disc has.
        if (texts.Title.empty() && texts.Artist.empty() && track != block.LastTrack) continue;
        content.Tracks[track - 1] = std::move(texts);
    }
    return content;
}

// True when a text file is taken as code page 932, which is what this
// program writes: valid code page 932 without a UTF-8 byte-order mark, and
// not UTF-8 with a character of three bytes or more. Code page 932 text can
// be valid UTF-8 by chance, the half-width katakana of the English block
// most of all (ﾃｽ is C3 BD, UTF-8's ý), but only in two-byte sequences;
// kana and kanji in UTF-8 take three.
bool TakenAsCp932(std::string_view bytes) {
    if (bytes.starts_with(kUtf8ByteOrderMark) || ValidCp932Length(bytes) != bytes.size()) return false;
    if (ValidUtf8Length(bytes) != bytes.size()) return true;
    return std::none_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) >= 0xE0; });
}

}  // namespace

SjisString PackTextToCp932(std::string_view bytes, CdTextPackBlock::Code code, SavedCdText& counts) {
    std::u16string unicode;
    if (code == CdTextPackBlock::Code::MsJis) {
        // A byte that is no character becomes U+FFFD, and so '?' below.
        unicode = DecodeToUtf16(bytes);
    } else {
        // ISO-8859-1 is the first 256 code points of Unicode.
        for (const char byte : bytes) unicode.push_back(static_cast<char16_t>(static_cast<unsigned char>(byte)));
    }
    // A line break inside a text would split the list's line.
    for (char16_t& unit : unicode) {
        if (unit == u'\r' || unit == u'\n') unit = u' ';
    }
    EncodeResult encoded = EncodeUtf16(unicode);
    counts.Approximated += encoded.ApproximatedCount;
    counts.Replaced += encoded.ReplacedCount;
    return std::move(encoded.Text);
}

std::optional<SavedCdText> ReadSavedCdText(std::string_view bytes) {
    SavedCdText saved;
    if (const std::optional<CdTextPackBlock> block = ReadCdTextPackFile(bytes)) {
        saved.Kind = SavedCdText::Form::PackFile;
        saved.Content = PackFileContent(*block, saved);
        return saved;
    }
    saved.Kind = SavedCdText::Form::TextFile;
    if (TakenAsCp932(bytes)) {
        if (!IsCdTextFileText(bytes)) return std::nullopt;
        saved.Content = ReadCdTextFile(bytes);
        return saved;
    }
    // Edited elsewhere and saved in another encoding.
    const TextFile text = ReadTextFile(bytes);
    if (text.Result != TextFile::Outcome::Text || !IsCdTextFileText(text.Text)) return std::nullopt;
    saved.Content = ReadCdTextFile(text.Text);
    return saved;
}

}  // namespace velkaro
