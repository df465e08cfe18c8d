#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "paste/paste_words.h"

// One line of a pasted page, read on its own: what kind of line it is, and
// for a line that may be a track, the number that opens it and its cells.
namespace velkaro::paste {

// One byte: a paste has a record for each line.
enum class LineKind : std::uint8_t {
    Blank,
    Heading,  // "Track listing", 【収録曲】, "Side A"
    Disc,  // "Disc 2", 「ディスク: 1」
    Header,  // a column-header row, or one header word alone
    Footer,  // "Total length: 45:12", 「全10曲」
    Credit,  // "Written-By – X", 「作詞：X／作曲：Y」
    Performer,  // a credit naming the performer: 「歌：X」, "Performer: X"
    Link,  // an address, or a purchase or follow line
    Noise,  // what a web player shows beside a track: "Explicit", "Preview"
    Note,  // a note on a track under it: 「1stアルバム『…』収録」, 「…のカップリング曲。」
    PlaylistMark,  // "#EXTM3U" and a playlist's other marks
    PlaylistEntry,  // "#EXTINF:221,Artist - Title"
    FilePath,  // a playlist's file: ".../01 - Artist - Title.mp3"
    Duration,  // a time alone: "3:45", "(4:32)", 「4分32秒」
    Talk,  // an entry that is no song: "MC", "03:12 Band introduction", 「メンバー紹介」
    Content,  // anything else: a track, or talk around the list
};

// Digits of a track number: a disc holds 99 tracks, a list up to 9999 lines.
inline constexpr std::size_t kMostNumberDigits = 4;
// The highest track number a line can open with.
inline constexpr std::size_t kHighestTrackNumber = 9999;

// A number or position that opens a track ("1.", "01", "Track 1", "M-1",
// "A1", "1-01", 「１．」, "①"), or a timestamp ("0:00", "[12:31]").
struct Opening {
    // Four bytes for where the text after it starts: a paste has a record
    // for each line. A line longer than that can count (no box holds one)
    // keeps the largest end below kNoEnd.
    static constexpr std::uint32_t kNoEnd = UINT32_MAX;
    static constexpr std::uint32_t EndOf(std::size_t end) {
        return end < kNoEnd ? static_cast<std::uint32_t>(end) : kNoEnd - 1;
    }
    Opening() = default;
    Opening(std::size_t end, int number = 0, int disc = 0, bool timestamp = false, bool strong = true)
        : End(EndOf(end)), Number(number), Disc(disc), Timestamp(timestamp), Strong(strong) {}

    std::uint32_t End = 0;  // where the text after it starts
    int Number = 0;  // 0 for a timestamp
    int Disc = 0;  // the disc of "1-01", else 0
    bool Timestamp = false;
    // False for bare digits and a blank ("12 Monkeys"), which may be part of
    // a title; true with a sign, a track word or a position.
    bool Strong = true;
    // A bullet ("- ", "• ", "・") opens the line: a track of a list without numbers.
    bool Bullet = false;
    // An encore's mark ("EN1", "W-EN"): the show's numbering goes on, whatever the number.
    bool Encore = false;
};

// An opening or none, in the room of the opening alone: an end no line
// reaches marks none, where std::optional would add a word to the record
// of every line. It offers what std::optional offers to the readers of a line.
class MaybeOpening {
public:
    MaybeOpening() = default;
    MaybeOpening(std::nullopt_t) {}
    MaybeOpening(const Opening& opening) : value_(opening) {}
    MaybeOpening(const std::optional<Opening>& opening) {
        if (opening) value_ = *opening;
    }

    explicit operator bool() const { return value_.End != kNone; }
    bool has_value() const { return value_.End != kNone; }
    Opening& operator*() { return value_; }
    const Opening& operator*() const { return value_; }
    Opening* operator->() { return &value_; }
    const Opening* operator->() const { return &value_; }
    void reset() { value_ = None(); }

private:
    static constexpr std::uint32_t kNone = Opening::kNoEnd;
    static Opening None() {
        Opening none;
        none.End = kNone;
        return none;
    }
    Opening value_ = None();
};

// A vector that costs one pointer while empty, as the cells of most lines
// are: a paste has a record for each line. Its items live in one block
// after their count and room, where a vector would take a block of its own
// besides. It offers what a vector offers to the readers of a line, for
// items copied as bytes (views, roles).
template <class T>
class SpareVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

public:
    SpareVector() = default;
    SpareVector(const SpareVector& other) { Assign(other.begin(), other.size()); }
    SpareVector(SpareVector&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    SpareVector& operator=(const SpareVector& other) {
        if (this != &other) Assign(other.begin(), other.size());
        return *this;
    }
    SpareVector& operator=(SpareVector&& other) noexcept {
        if (this != &other) {
            Free();
            block_ = std::exchange(other.block_, nullptr);
        }
        return *this;
    }
    // Takes a list made whole elsewhere, in a block of its size; an empty one costs nothing.
    SpareVector& operator=(std::vector<T>&& items) {
        Assign(items.data(), items.size());
        std::vector<T>().swap(items);
        return *this;
    }
    ~SpareVector() { Free(); }

    bool empty() const { return size() == 0; }
    std::size_t size() const { return block_ ? block_->Size : 0; }
    T& operator[](std::size_t i) { return begin()[i]; }
    const T& operator[](std::size_t i) const { return begin()[i]; }
    T* begin() { return block_ ? Items(block_) : nullptr; }
    T* end() { return begin() + size(); }
    const T* begin() const { return block_ ? Items(block_) : nullptr; }
    const T* end() const { return begin() + size(); }
    T& front() { return *begin(); }
    const T& front() const { return *begin(); }
    T& back() { return end()[-1]; }
    const T& back() const { return end()[-1]; }
    void push_back(T item) {
        // Grown by doubling from one, as a vector grows.
        if (!block_ || block_->Size == block_->Room) Grow(block_ ? 2 * block_->Room : 1);
        Items(block_)[block_->Size++] = item;
    }
    void pop_back() { --block_->Size; }
    void erase(const T* at) {
        T* const items = begin();
        const auto index = static_cast<std::size_t>(at - items);
        std::memmove(items + index, items + index + 1, (block_->Size - index - 1) * sizeof(T));
        --block_->Size;
    }
    void erase(const T* first, const T* last) {
        if (first == last) return;
        T* const items = begin();
        const auto from = static_cast<std::size_t>(first - items);
        const auto to = static_cast<std::size_t>(last - items);
        std::memmove(items + from, items + to, (block_->Size - to) * sizeof(T));
        block_->Size -= to - from;
    }
    // New items are value-initialized, as a vector's are.
    void resize(std::size_t count) {
        if (count <= size()) {
            if (block_) block_->Size = count;
            return;
        }
        if (!block_ || count > block_->Room) Grow(count);
        for (std::size_t i = block_->Size; i < count; ++i) Items(block_)[i] = T();
        block_->Size = count;
    }
    void clear() { Free(); }

private:
    struct Head {
        std::size_t Size;
        std::size_t Room;
    };
    static_assert(sizeof(Head) % alignof(T) == 0);
    static T* Items(Head* block) { return reinterpret_cast<T*>(block + 1); }
    static const T* Items(const Head* block) { return reinterpret_cast<const T*>(block + 1); }

    void Grow(std::size_t room) {
        auto* grown = static_cast<Head*>(::operator new(sizeof(Head) + room * sizeof(T)));
        grown->Size = size();
        grown->Room = room;
        if (block_) std::memcpy(static_cast<void*>(Items(grown)), Items(block_), block_->Size * sizeof(T));
        Free();
        block_ = grown;
    }
    void Assign(const T* items, std::size_t count) {
        if (count == 0) {
            Free();
            return;
        }
        auto* block = static_cast<Head*>(::operator new(sizeof(Head) + count * sizeof(T)));
        block->Size = count;
        block->Room = count;
        std::memcpy(static_cast<void*>(Items(block)), items, count * sizeof(T));
        Free();
        block_ = block;
    }
    void Free() {
        ::operator delete(block_);
        block_ = nullptr;
    }

    Head* block_ = nullptr;
};

struct PastedLine {
    // The trimmed line; for a Performer line the performer, for a playlist
    // entry what follows its comma, for a file path the file's name without
    // its folder and extension.
    std::string_view Text;
    // Content and Header lines with a TAB: the trimmed cells, empty ones kept.
    SpareVector<std::string_view> Cells;
    // Header lines: the role of each cell.
    SpareVector<ColumnRole> Roles;
    // Content and FilePath: the number that opens Text, or the first cell.
    MaybeOpening Open;
    // The numbers, then the kind and the flags, so that the record has no
    // gaps between its fields: a paste has one for each line.
    int DiscNumber = 0;  // Disc lines, and a header row that names its disc
    // Header lines: how many header words; one alone may be a title.
    int HeaderWords = 0;
    // Content lines with cells: the cell that held the opening number, now
    // holding what followed it (empty for a number alone); -1 when none.
    int NumberCell = -1;
    LineKind Kind = LineKind::Blank;
    // Disc lines: a video disc's heading ("DVD"), without a number.
    bool VideoDisc = false;
    // Talk lines: the entry may be a song's title too ("Talk").
    bool TalkAlsoTitle = false;
    // Header lines: one of the words names the title column ("Title", 曲名).
    bool NamesTitle = false;
    // Credit and link lines shaped as "A - B" without an address ("Music -
    // Madonna", "Download - Artist"): in a list without numbers, a track.
    bool MayBeTrack = false;
    // A credit that ends in its word and colon (「作曲:」), its name on the next line.
    bool AwaitsName = false;
};

// `titleQuotation`, the window's number separator, also ends a number.
PastedLine ReadPastedLine(std::string_view line, std::string_view titleQuotation);

std::optional<Opening> ReadOpening(std::string_view text, std::string_view titleQuotation);

bool IsDuration(std::string_view text);

// A word that heads a list or part of it: "Setlist", "Encore", 「収録曲」.
bool IsHeadingWord(std::string_view text);

// A credit that is no performer's, as a line or a bracketed note opens:
// "Text: X / Musik: Y", 「作詞：X」, "Written by X".
bool IsCreditText(std::string_view text);

// A cell that a page shows as a link or a button: "lyrics", "Buy track", 「試聴」.
bool IsButtonText(std::string_view text);

// A hyphen or any dash a page may put between two parts of a line.
bool IsDashKey(unsigned key);

// `text` without the dashes, colons and bars that stand alone at its start
// ("- Title"), which a number before it would take as its own.
std::string_view WithoutLeadingSeparators(std::string_view text);

// `text` without a duration at its end ("Song 3:45", "Song (3:45)", "Song -
// 3:45"), unless nothing else would be left.
std::string_view WithoutTrailingDuration(std::string_view text);

// `text` without a time glued to its last word ("Mar3:24"), which only a
// list whose other lines end in a time shows to be one.
std::string_view WithoutGluedDuration(std::string_view text);

}  // namespace velkaro::paste
