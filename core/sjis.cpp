#include "core/sjis.h"

#include "core/sjis_view.h"

namespace velkaro {
namespace {

unsigned char ByteAt(std::string_view text, std::size_t zeroBasedIndex) {
    return static_cast<unsigned char>(text[zeroBasedIndex]);
}

// How many lead-valued bytes stand right before `end`, counting back no further
// than `floor`, a known character start. The byte before such a run ends a
// character, so the run pairs up from its first byte: an odd count makes the
// byte at `end` a trail byte. This gives the same answer as a scan from the
// start for every text without zero bytes.
std::size_t LeadValuedRunBefore(std::string_view text, std::size_t end, std::size_t floor = 0) {
    std::size_t start = end;
    while (start > floor && IsLeadValue(ByteAt(text, start - 1))) {
        --start;
    }
    return end - start;
}

}  // namespace

std::size_t detail::FindWholeCharacters(std::string_view needle, std::string_view text) {
    if (needle.empty()) {
        return 0;
    }
    // A byte-wise hit can start on the trail byte of a double-byte character
    // (0x5C, the backslash, is the trail byte of ソ). Counting back from a hit
    // stops at the last known character start, so no byte is looked at twice.
    std::size_t knownStart = 0;
    std::size_t from = 0;
    while (true) {
        // A one-byte needle, the usual separator, is found without comparing
        // the empty rest of it.
        const std::size_t hit = needle.size() == 1 ? text.find(needle.front(), from) : text.find(needle, from);
        if (hit == std::string_view::npos) {
            return 0;
        }
        if (LeadValuedRunBefore(text, hit, knownStart) % 2 == 0) {
            return hit + 1;
        }
        knownStart = hit + 1;  // The hit was a trail byte, so the next byte starts a character.
        from = hit + 1;
    }
}

ByteKind ByteKindAt(std::string_view text, std::size_t index) {
    if (index == 0 || index > text.size()) {
        return ByteKind::SingleByte;
    }
    if (LeadValuedRunBefore(text, index - 1) % 2 == 1) {
        return ByteKind::TrailByte;
    }
    return IsLeadValue(ByteAt(text, index - 1)) ? ByteKind::LeadByte : ByteKind::SingleByte;
}

namespace view {

std::string_view detail::WithoutEndingIdeographicSpace(std::string_view text) {
    // 「メ@」 also ends in 0x81 0x40, but there the 0x81 is the trail byte of メ.
    return LeadValuedRunBefore(text, text.size() - 2) % 2 == 0 ? text.substr(0, text.size() - 2) : text;
}

}  // namespace view

SjisString TrimSpaces(const SjisString& text) {
    return SjisString(view::WithoutOuterSpaces(text));
}

SjisString StripLeadingIdeographicSpace(const SjisString& text) {
    return SjisString(view::WithoutLeadingIdeographicSpace(text));
}

SjisString StripTrailingIdeographicSpace(const SjisString& text) {
    return SjisString(view::WithoutTrailingIdeographicSpace(text));
}

SjisString CutAtCharacter(const SjisString& text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + (IsLeadValue(static_cast<unsigned char>(text[end])) ? 2 : 1);
        if (next > maxBytes) break;
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace velkaro
