#include "cli/input_text.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "cli/character_warning.h"
#include "text/codec.h"
#include "text/text_file.h"

namespace velkaro::cli {
namespace {

std::string Plural(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

constexpr std::uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of `word` that equals `value`, and no other bit.
constexpr std::uint64_t BytesEqual(std::uint64_t word, unsigned char value) {
    const std::uint64_t x = word ^ (kEveryByte * value);
    return ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
}

// True when every CR is followed by an LF, every LF follows a CR and there is
// no zero byte: eight bytes at a time, where the LFs must stand exactly one
// byte after the CRs.
bool IsNormalCp932(std::string_view bytes) {
    const char* const data = bytes.data();
    std::size_t i = 0;
    bool crBefore = false;  // the byte before i is a CR
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word;
            std::memcpy(&word, data + i, sizeof word);
            const std::uint64_t crs = BytesEqual(word, '\r');
            const std::uint64_t lfs = BytesEqual(word, '\n');
            if (BytesEqual(word, 0) != 0 || lfs != ((crs << 8) | (crBefore ? 0x80u : 0u))) return false;
            crBefore = (crs >> 63) != 0;
        }
    }
    for (; i < bytes.size(); ++i) {
        const char byte = data[i];
        if (byte == '\0' || (byte == '\n') != crBefore) return false;
        crBefore = byte == '\r';
    }
    return !crBefore;
}

}  // namespace

std::vector<std::string> InputWarnings(const InputReport& report, std::string_view name) {
    const auto lacking = [](const CharacterTally& tally) {
        if (tally.Count == 0) return LackingCharacters{};
        return LackingCharacters{
            tally.Count, "line " + std::to_string(tally.First.Line) + ", column " + std::to_string(tally.First.Column)};
    };
    std::vector<std::string> warnings;
    if (auto warning = CharacterWarning(name, lacking(report.Approximated), lacking(report.Replaced)))
        warnings.push_back(std::move(*warning));
    if (const std::size_t cut = report.CutLines.Count; cut > 0) {
        const std::string limit = std::to_string(kMaxLineBytes);
        warnings.push_back(cut == 1
                               ? std::string(name) + ": line " + std::to_string(report.CutLines.First.Line) +
                                     " is longer than " + limit + " bytes; only its first " + limit + " were converted"
                               : std::string(name) + ": " + Plural(cut, "line") + " are longer than " + limit +
                                     " bytes, the first is line " + std::to_string(report.CutLines.First.Line) +
                                     "; only the first " + limit + " bytes of each were converted");
    }
    return warnings;
}

namespace {

std::size_t CutUtf8(std::string_view line, std::size_t length) {
    // Back over the continuation bytes of a sequence the cut would split.
    std::size_t cut = length;
    while (cut > 0 && length - cut < 3 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
    return cut;
}

std::size_t CutCp932(std::string_view line, std::size_t length) {
    // The byte before a run of lead-valued bytes ends a character, so the
    // run pairs up from its start: an odd run ends in a lead byte.
    std::size_t run = 0;
    while (run < length && IsLeadValue(static_cast<unsigned char>(line[length - 1 - run]))) ++run;
    return run % 2 == 1 ? length - 1 : length;
}

}  // namespace

CharacterCut CutFor(InputEncoding encoding) {
    return encoding == InputEncoding::Utf8 ? CutUtf8 : CutCp932;
}

std::string_view NormalizeCp932(std::string_view bytes, SjisString& scratch) {
    // Most lists already have CR LF everywhere: check that first, without a copy.
    if (IsNormalCp932(bytes)) return bytes;

    scratch.clear();
    scratch.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\0') continue;
        if (byte == '\r' || byte == '\n') {
            scratch += "\r\n";
            if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        scratch += byte;
    }
    return scratch;
}

InputDecoder::InputDecoder(InputEncoding encoding, std::string name, bool foldToHalfWidth)
    : encoding_(encoding), name_(std::move(name)), fold_(foldToHalfWidth) {}

void InputDecoder::Check(std::string_view block, std::uint64_t offset, std::size_t linesBefore) const {
    const std::uint64_t skipped =
        encoding_ == InputEncoding::Utf8 && offset == 0 && block.starts_with(kUtf8ByteOrderMark)
            ? kUtf8ByteOrderMark.size()
            : 0;
    block.remove_prefix(static_cast<std::size_t>(skipped));
    const bool utf8 = encoding_ == InputEncoding::Utf8;
    const std::size_t valid = utf8 ? ValidUtf8Length(block) : ValidCp932Length(block);
    if (valid != block.size()) {
        TextPosition position = utf8 ? PositionOfOffset(block, valid) : PositionOfCp932Offset(block, valid);
        position.Line += linesBefore;
        throw InputError(name_ + (utf8 ? " is not valid UTF-8" : " is not valid code page 932") + " at byte offset " +
                         std::to_string(offset + skipped + valid) + " (line " + std::to_string(position.Line) +
                         ", column " + std::to_string(position.Column) + ")" +
                         (utf8 ? "; for code page 932 input use --input-encoding cp932" : ""));
    }
}

void InputDecoder::CheckHead(std::string_view head) const {
    RefuseUtf16(head.substr(0, std::min(head.size(), kUtf16HeadBytes)));
}

void InputDecoder::RefuseUtf16(std::string_view head) const {
    std::optional<TextFileEncoding> order;
    std::string_view mark = "without a byte-order mark";
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) {
        order = head[0] == '\xFE' ? TextFileEncoding::Utf16BigEndian : TextFileEncoding::Utf16LittleEndian;
        mark = "with a byte-order mark";
    } else if (std::memchr(head.data(), 0, head.size()) != nullptr) {
        order = Utf16WithoutMark(head);
    }
    if (!order) return;
    const bool big = *order == TextFileEncoding::Utf16BigEndian;
    throw InputError(name_ + " is UTF-16 (" + (big ? "big" : "little") + "-endian, " + std::string(mark) +
                     "), which --input-encoding does not take (utf-8 or cp932): save it as UTF-8 first, for "
                     "example with iconv -f UTF-16" +
                     (big ? "BE" : "LE") + " -t UTF-8");
}

void InputDecoder::RefuseZeroByte(std::string_view block, std::size_t zero, std::uint64_t offset,
                                  std::size_t linesBefore) const {
    TextPosition position =
        encoding_ == InputEncoding::Utf8 ? PositionOfOffset(block, zero) : PositionOfCp932Offset(block, zero);
    position.Line += linesBefore;
    throw InputError(name_ + " holds a zero byte at byte offset " + std::to_string(offset + zero) + " (line " +
                     std::to_string(position.Line) + ", column " + std::to_string(position.Column) +
                     "): it is no text file");
}

SjisString InputDecoder::TakeText(std::string_view decoded) {
    for (SjisString* held : {&text_, &folded_}) {
        if (decoded.data() == held->data() && decoded.size() == held->size()) return std::exchange(*held, {});
    }
    return SjisString(decoded);
}

std::string_view InputDecoder::Decode(std::string_view block, std::uint64_t offset, std::size_t linesBefore) {
    if (encoding_ == InputEncoding::Cp932) {
        // One pass checks the bytes, sees whether the breaks need work and
        // folds. Folding leaves every CR, LF and zero byte where it was.
        const Cp932Scan scan = fold_ ? ScanAndFoldCp932(block, folded_) : ScanCp932(block);
        // Only a block whose breaks need work, or that is bad, can hold a
        // zero byte; one before the first bad byte is the first fault.
        if (!scan.CrLfOnly || scan.ValidLength != block.size()) {
            if (const void* zero = std::memchr(block.data(), 0, scan.ValidLength))
                RefuseZeroByte(block, static_cast<std::size_t>(static_cast<const char*>(zero) - block.data()), offset,
                               linesBefore);
        }
        if (scan.ValidLength != block.size()) Check(block, offset, linesBefore);
        const std::string_view text = fold_ ? std::string_view(folded_) : block;
        return scan.CrLfOnly ? text : NormalizeCp932(text, text_);
    }

    std::uint64_t skipped = 0;
    if (offset == 0 && block.starts_with(kUtf8ByteOrderMark)) {
        skipped = kUtf8ByteOrderMark.size();
        block.remove_prefix(kUtf8ByteOrderMark.size());
    }
    // The caller counts the lines before the block; the position, those in it.
    const auto where = [&](std::size_t offsetInBlock) {
        TextPosition position = PositionOfOffset(block, offsetInBlock);
        position.Line += linesBefore;
        return position;
    };
    EncodeResult result = EncodeUtf8(block);
    // The first fault is the one reported, whatever the blocks.
    if (result.FirstZeroOffset && (!result.FirstInvalidOffset || *result.FirstZeroOffset < *result.FirstInvalidOffset))
        RefuseZeroByte(block, *result.FirstZeroOffset, offset + skipped, linesBefore);
    if (result.FirstInvalidOffset) {
        // Rare: the check finds the same byte and says where it is.
        std::string_view whole = block;
        if (skipped != 0) whole = std::string_view(block.data() - skipped, block.size() + skipped);
        Check(whole, offset, linesBefore);
    }
    report_.Approximated.Add(result.ApproximatedCount, [&] { return where(result.FirstApproximatedOffset); });
    report_.Replaced.Add(result.ReplacedCount, [&] { return where(result.FirstReplacedOffset); });
    text_ = std::move(result.Text);
    if (!fold_) return text_;
    FoldToHalfWidth(text_, folded_);
    return folded_;
}

SjisString EncodeOptionText(std::string_view option, std::string_view value, std::size_t maxBytes,
                            std::optional<std::string>& warning) {
    // A break would put a line of its own into the file; the window's one-line
    // edits cannot hold one either.
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw InputError(std::string(option) + " holds a line break");
    EncodeResult result = EncodeUtf8(value);
    if (result.FirstInvalidOffset)
        throw InputError(std::string(option) + " is not valid UTF-8 at byte offset " +
                         std::to_string(*result.FirstInvalidOffset));
    if (result.Text.size() > maxBytes)
        throw InputError(std::string(option) + " is " + Plural(result.Text.size(), "byte") +
                         " long in code page 932; at most " + std::to_string(maxBytes) + " are allowed");
    warning = CharacterWarning(result, option, [value](std::size_t offset) {
        return "column " + std::to_string(PositionOfOffset(value, offset).Column);
    });
    return std::move(result.Text);
}

}  // namespace velkaro::cli
