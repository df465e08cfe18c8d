#include "core/cdtext_pack_file.h"

#include <array>
#include <utility>

#include "core/atomic_file_writer.h"
#include "core/cdtext_pack_format.h"

namespace velkaro {

namespace {

constexpr unsigned char kLanguageEnglish = 0x09;
constexpr unsigned char kLanguageJapanese = 0x69;
constexpr std::size_t kCrcOffset = 16;

// A text as the pack file holds it: re-encoded for its block.
std::string PackFileBytes(std::string_view text, bool japanese, CdTextBlockTally& tally) {
    return japanese ? ToJapaneseBlockText(text, tally) : ToEnglishBlockText(text, tally);
}

// Cuts `payload` to the longest text every reader takes, between two
// characters: a block's terminator is as wide as each of its characters (two
// zero bytes in the Japanese block, where every character is two bytes).
// True when it cut.
bool CutToStoredLimit(std::string& payload, std::size_t terminator) {
    std::size_t limit = kCdTextStoredTextLimit - terminator;
    if (payload.size() <= limit) return false;
    limit -= limit % terminator;
    payload.resize(limit);
    return true;
}

// CRC-16 of a pack's first 16 bytes: polynomial 0x1021, initial value 0,
// most significant bit first; the pack stores it inverted.
unsigned Crc16(const unsigned char* bytes, std::size_t size) {
    unsigned crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= unsigned{bytes[i]} << 8;
        for (int bit = 0; bit < 8; ++bit) {
            // Bits pushed above bit 15 stay in the wider variable. They do no harm, as only bit 15
            // is tested and nothing shifts down, so one mask at the end is enough.
            crc = (crc & 0x8000) ? ((crc << 1) ^ 0x1021) : (crc << 1);
        }
    }
    return crc & 0xFFFF;
}

// Lays texts out in packs the way libburn does: a pack carries the track
// of the text whose byte opens its payload and how many of that text's
// characters came before.
class PackWriter {
public:
    explicit PackWriter(bool doubleByte) : doubleByte_(doubleByte) {}

    void AddText(unsigned char type, std::size_t track, std::string_view payload) {
        for (std::size_t i = 0; i < payload.size(); ++i) {
            if (used_ == 0 || used_ == kCdTextBytesPerPack) {
                if (used_ != 0) Finish();
                const std::size_t characters = i / (doubleByte_ ? 2 : 1);
                Open(type, static_cast<unsigned char>(track), doubleByte_,
                     static_cast<unsigned char>(characters > 15 ? 15 : characters));
            }
            pack_[kCdTextPayloadOffset + used_++] = static_cast<unsigned char>(payload[i]);
        }
    }

    // The last pack of a kind is padded with zeros.
    void EndKind() {
        // Open cleared the pack, so the unused payload is zero already. Closing it here lets the
        // next kind start a pack under its own type.
        if (used_ != 0) Finish();
    }

    void AddSizePacks(std::size_t lastTrack, std::size_t titlePacks, std::size_t performerPacks) {
        std::array<unsigned char, 36> size{};
        size[0] = doubleByte_ ? kCdTextCharacterCodeMsJis : kCdTextCharacterCodeLatin1;
        size[1] = 1;
        size[2] = static_cast<unsigned char>(lastTrack);
        size[4 + (kCdTextTitlePack - 0x80)] = static_cast<unsigned char>(titlePacks);
        size[4 + (kCdTextPerformerPack - 0x80)] = static_cast<unsigned char>(performerPacks);
        size[4 + (kCdTextSizePack - 0x80)] = kCdTextSizePacks;
        // The last sequence number of block 0: these three packs included.
        size[20] = static_cast<unsigned char>(sequence_ + kCdTextSizePacks - 1);
        size[28] = doubleByte_ ? kLanguageJapanese : kLanguageEnglish;
        for (std::size_t k = 0; k < kCdTextSizePacks; ++k) {
            Open(kCdTextSizePack, static_cast<unsigned char>(k), false, 0);
            for (std::size_t i = 0; i < kCdTextBytesPerPack; ++i) {
                pack_[kCdTextPayloadOffset + used_++] = size[k * kCdTextBytesPerPack + i];
            }
            Finish();
        }
    }

    std::string Take() { return std::move(bytes_); }

private:
    void Open(unsigned char type, unsigned char track, bool doubleByte, unsigned char characters) {
        pack_ = {};
        pack_[0] = type;
        pack_[1] = track;
        // The number wraps past 255 only in a block that Build then refuses, so no wrapped number
        // gets out.
        pack_[2] = static_cast<unsigned char>(sequence_++);
        pack_[3] = static_cast<unsigned char>((doubleByte ? 0x80 : 0) | characters);
        used_ = 0;
    }

    void Finish() {
        // The CRC covers header and payload, so it can be taken only once the payload is complete.
        // It is stored high byte first.
        const unsigned crc = Crc16(pack_.data(), kCrcOffset) ^ 0xFFFF;
        pack_[kCrcOffset] = static_cast<unsigned char>(crc >> 8);
        pack_[kCrcOffset + 1] = static_cast<unsigned char>(crc & 0xFF);
        bytes_.append(reinterpret_cast<const char*>(pack_.data()), pack_.size());
        used_ = 0;
    }

    bool doubleByte_;
    std::array<unsigned char, kCdTextPackBytes> pack_{};
    std::size_t used_ = 0;
    std::size_t sequence_ = 0;
    std::string bytes_;
};

}  // namespace

CdTextTooLarge::CdTextTooLarge(std::size_t packs, std::size_t tracks)
    : std::runtime_error("the CD-TEXT needs " + std::to_string(packs) + " packs (a disc holds " +
                         std::to_string(kCdTextPackLimit) + ") and " + std::to_string(tracks) +
                         " tracks (a disc holds " + std::to_string(kCdTrackLimit) + ")"),
      packs_(packs),
      tracks_(tracks) {}

void CdTextPackFileBuilder::AddLine(std::string_view line) {
    Add(lines_.Read(line));
}

void CdTextPackFileBuilder::AddSavedLine(std::string_view line) {
    Add(lines_.ReadSaved(line));
}

void CdTextPackFileBuilder::Add(const std::optional<CdTextLine>& line) {
    if (!line) return;
    Kind& kind = line->Title ? titles_ : performers_;
    kind.Used = true;
    if (line->Track <= kCdTrackLimit) {
        if (kind.Texts.size() <= line->Track) kind.Texts.resize(line->Track + 1);
        kind.Texts[line->Track] = SjisString(line->Text);
        return;
    }
    // Beyond what a disc holds only the size is kept, to say what the list
    // would need.
    CdTextBlockTally ignored;
    std::string payload = PackFileBytes(line->Text, lines_.Japanese(), ignored);
    CutToStoredLimit(payload, lines_.Terminator());
    kind.Beyond.Add(line->Track, payload);
}

CdTextPackFile CdTextPackFileBuilder::Build() const {
    CdTextPackFile file;
    file.Japanese = lines_.Japanese();
    // A disc has at least one track, even when the list only names the disc.
    file.Tracks = lines_.LastTrack() == 0 ? 1 : lines_.LastTrack();
    const std::size_t lastStored = file.Tracks < kCdTrackLimit ? file.Tracks : kCdTrackLimit;
    const std::size_t terminator = lines_.Terminator();

    PackWriter writer(file.Japanese);
    std::array<std::size_t, 2> packs{};
    const std::array<std::pair<const Kind*, unsigned char>, 2> kinds{
        {{&titles_, kCdTextTitlePack}, {&performers_, kCdTextPerformerPack}}};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const auto& [kind, type] = kinds[k];
        // A list without any text still gets a block readers take: empty titles.
        const bool nothing = !titles_.Used && !performers_.Used;
        if (!kind->Used && !(nothing && type == kCdTextTitlePack)) continue;
        CdTextKindLayout layout;
        std::string stored;
        for (std::size_t track = 0; track <= lastStored; ++track) {
            const SjisString* text = track < kind->Texts.size() && kind->Texts[track] ? &*kind->Texts[track] : nullptr;
            CdTextBlockTally tally;
            std::string payload = text ? PackFileBytes(*text, file.Japanese, tally) : std::string();
            const CdTextPlace place{track, type == kCdTextTitlePack};
            if (CutToStoredLimit(payload, terminator)) file.Cut.push_back(place);
            if (tally.Widened > 0 && !file.FirstWidened) file.FirstWidened = place;
            if (tally.Approximated > 0 && !file.FirstApproximated) file.FirstApproximated = place;
            if (tally.Replaced > 0 && !file.FirstReplaced) file.FirstReplaced = place;
            file.Tally += tally;
            stored.clear();
            AppendStoredText(stored, payload, layout.Add(track, payload), terminator);
            writer.AddText(type, track, stored);
        }
        writer.EndKind();
        packs[k] = CdTextPacksFor(layout.Count(lastStored, terminator, true).Bytes +
                                  kind->Beyond.Count(file.Tracks, terminator, true).Bytes);
    }
    file.Packs = packs[0] + packs[1] + kCdTextSizePacks;
    if (!file.Fits()) return file;
    writer.AddSizePacks(file.Tracks, packs[0], packs[1]);
    file.Bytes = writer.Take();
    return file;
}

CdTextPackFile MakeCdTextPackFile(const std::vector<SjisString>& lines) {
    CdTextPackFileBuilder builder;
    for (const SjisString& line : lines) {
        builder.AddLine(line);
    }
    return builder.Build();
}

void WriteCdTextPackFile(const std::filesystem::path& path, const CdTextPackFile& file) {
    // Empty bytes are refused too, so a CdTextPackFile that was never built cannot replace an
    // existing file with an empty one.
    if (!file.Fits() || file.Bytes.empty()) throw CdTextTooLarge(file.Packs, file.Tracks);
    WriteTextFile(path, file.Bytes);
}

SjisString CdTextTooLargeText(std::size_t packs, std::size_t tracks) {
    // CD-TEXT が大きすぎて書けません: パック N 個 (ディスクに 255 個まで), トラック N (99 まで).
    return "CD-TEXT \x82\xAA\x91\xE5\x82\xAB\x82\xB7\x82\xAC\x82\xC4\x8F\x91\x82\xAF\x82\xDC\x82\xB9\x82\xF1: "
           "\x83\x70\x83\x62\x83\x4E " +
           std::to_string(packs) + " \x8C\xC2 (\x83\x66\x83\x42\x83\x58\x83\x4E\x82\xC9 " +
           std::to_string(kCdTextPackLimit) + " \x8C\xC2\x82\xDC\x82\xC5), \x83\x67\x83\x89\x83\x62\x83\x4E " +
           std::to_string(tracks) + " (" + std::to_string(kCdTrackLimit) + " \x82\xDC\x82\xC5).";
}

}  // namespace velkaro
