#include "core/cdtext_pack_reader.h"

#include <array>

#include "core/cdtext_pack_format.h"

namespace velkaro {

namespace {

constexpr unsigned char kLastPackType = 0x8F;
constexpr std::size_t kHeaderBytes = 4;

unsigned char Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// The packs without the header and the trailing zero; empty when `bytes` is
// no run of packs with them.
std::string_view Packs(std::string_view bytes) {
    if (bytes.size() % kCdTextPackBytes == 1 || bytes.size() % kCdTextPackBytes == kHeaderBytes + 1) {
        if (bytes.back() != '\0') return {};
        bytes.remove_suffix(1);
    }
    if (bytes.size() % kCdTextPackBytes == kHeaderBytes) {
        // The header gives the length of what follows it, plus its own two
        // reserved bytes.
        const std::size_t length = (std::size_t{Byte(bytes, 0)} << 8) | Byte(bytes, 1);
        if (length != bytes.size() - 2 || Byte(bytes, 2) != 0 || Byte(bytes, 3) != 0) return {};
        bytes.remove_prefix(kHeaderBytes);
    }
    if (bytes.empty() || bytes.size() % kCdTextPackBytes != 0) return {};
    return bytes;
}

// The block number a pack belongs to: bits 4 to 6 of its fourth byte.
unsigned BlockOf(std::string_view pack) {
    return (Byte(pack, 3) >> 4) & 0x07;
}

// The texts of one kind, run together in the block's packs, cut at their
// terminators. A double-byte text ends at a zero pair on a character's
// boundary.
std::vector<std::string> SplitTexts(const std::string& run, std::size_t firstTrack, bool doubleByte,
                                    std::size_t lastTrack) {
    std::vector<std::string> texts(lastTrack + 1);
    const std::size_t step = doubleByte ? 2 : 1;
    const std::string tab(step, '\t');
    std::size_t track = firstTrack;
    std::size_t start = 0;
    for (std::size_t i = 0; i + step <= run.size() && track <= lastTrack; i += step) {
        if (run[i] != '\0' || (doubleByte && run[i + 1] != '\0')) continue;
        std::string text = run.substr(start, i - start);
        // A TAB stands for the previous track's text, the disc's excepted.
        if (text == tab && track >= 2) text = texts[track - 1];
        texts[track++] = std::move(text);
        start = i + step;
    }
    return texts;
}

}  // namespace

std::optional<CdTextPackBlock> ReadCdTextPackFile(std::string_view bytes) {
    if (bytes.size() > kCdTextPackFileByteLimit) return std::nullopt;
    const std::string_view packs = Packs(bytes);
    if (packs.empty()) return std::nullopt;
    const unsigned block = BlockOf(packs.substr(0, kCdTextPackBytes));

    std::array<std::string, 2> runs;
    std::array<std::optional<std::size_t>, 2> firstTracks;
    std::array<unsigned char, 3 * kCdTextBytesPerPack> sizes{};
    unsigned sizePacks = 0;
    for (std::size_t at = 0; at < packs.size(); at += kCdTextPackBytes) {
        const std::string_view pack = packs.substr(at, kCdTextPackBytes);
        const unsigned char type = Byte(pack, 0);
        if (type < kCdTextTitlePack || type > kLastPackType) return std::nullopt;
        if (BlockOf(pack) != block) continue;
        const std::string_view payload = pack.substr(kCdTextPayloadOffset, kCdTextBytesPerPack);
        if (type == kCdTextSizePack) {
            const unsigned index = Byte(pack, 1);
            if (index >= 3) return std::nullopt;
            for (std::size_t i = 0; i < payload.size(); ++i) {
                sizes[index * kCdTextBytesPerPack + i] = static_cast<unsigned char>(payload[i]);
            }
            sizePacks |= 1u << index;
        } else if (type == kCdTextTitlePack || type == kCdTextPerformerPack) {
            const std::size_t kind = type - kCdTextTitlePack;
            // The pack's track is that of the text its payload opens with;
            // the first pack's is the first text's. Bit 7 flags an extension.
            if (!firstTracks[kind]) firstTracks[kind] = Byte(pack, 1) & 0x7F;
            runs[kind].append(payload);
        }
    }
    if (sizePacks != 0x07) return std::nullopt;

    CdTextPackBlock result;
    switch (sizes[0]) {
    case kCdTextCharacterCodeLatin1:
        result.Characters = CdTextPackBlock::Code::Latin1;
        break;
    case kCdTextCharacterCodeAscii:
        result.Characters = CdTextPackBlock::Code::Ascii;
        break;
    case kCdTextCharacterCodeMsJis:
        result.Characters = CdTextPackBlock::Code::MsJis;
        break;
    default:
        return std::nullopt;
    }
    result.FirstTrack = sizes[1];
    result.LastTrack = sizes[2];
    if (result.FirstTrack < 1 || result.LastTrack < result.FirstTrack || result.LastTrack > kCdTrackLimit) {
        return std::nullopt;
    }
    const bool doubleByte = result.Characters == CdTextPackBlock::Code::MsJis;
    result.Titles = SplitTexts(runs[0], firstTracks[0].value_or(0), doubleByte, result.LastTrack);
    result.Performers = SplitTexts(runs[1], firstTracks[1].value_or(0), doubleByte, result.LastTrack);
    return result;
}

}  // namespace velkaro
