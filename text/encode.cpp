#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "text/approximation_map.h"
#include "text/codec.h"
#include "text/system_cp932.h"
#include "text/utf.h"
#include "text/web_text_map.h"

namespace velkaro {
namespace {

using detail::CodeUnitChar;

// Code points that code page 932 tables of some systems map to the bytes
// 0x80, 0xA0 and 0xFD-0xFF, which are no characters in code page 932 and which
// the decoder turns into U+FFFD. Refusing them here keeps both platforms alike.
bool IsRefused(char32_t codePoint) {
    return (codePoint >= 0x80 && codePoint <= 0x9F) || (codePoint >= 0xF8F0 && codePoint <= 0xF8F3);
}

// What each character of the Basic Multilingual Plane becomes, worked out
// once per thread and character (the web-text map, the table of near texts,
// the refused code points, then the system's table): a long text then costs a look-up per character
// rather than a system call. The system's table maps each character alone,
// so asking one at a time gives what a run would give.
class Cp932Memo {
public:
    static constexpr std::uint16_t kLacking = 1;
    // Written as its near text from the approximation table.
    static constexpr std::uint16_t kApproximated = 2;

    // The bytes of `codePoint` (0x80 to 0xFFFF): one byte, or lead byte times
    // 256 plus trail byte; kLacking when code page 932 lacks it, kApproximated
    // when it has a near text. No character from 0x80 up is the byte 1 or 2.
    std::uint16_t Bytes(char32_t codePoint) {
        std::uint16_t& known = bytes_[codePoint];
        if (known == kNotAsked) known = Ask(codePoint);
        return known;
    }

    // Beyond the memo's plane: asked of the system each time, as such
    // characters are rare and code page 932 has none of them.
    bool EncodeSupplementary(char32_t codePoint, std::string& out) {
        std::u16string pair;
        detail::AppendUtf16(pair, codePoint);
        return System().Encode(pair, out) == pair.size();
    }

private:
    static constexpr std::uint16_t kNotAsked = 0;

    std::uint16_t Ask(char32_t codePoint) {
        std::string bytes(detail::MapWebText(codePoint));
        if (bytes.empty()) {
            if (detail::MapApproximation(codePoint)) return kApproximated;
            if (IsRefused(codePoint)) return kLacking;
            const char16_t unit = static_cast<char16_t>(codePoint);
            if (System().Encode(std::u16string_view(&unit, 1), bytes) != 1) return kLacking;
        }
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[i]));
        };
        if (bytes.size() == 1) return byte(0);
        if (bytes.size() == 2) return static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
        return kLacking;
    }

    detail::SystemEncoder& System() {
        if (!system_) system_ = std::make_unique<detail::SystemEncoder>();
        return *system_;
    }

    static std::uint16_t* ClearedTable() {
        // Cleared memory from the system: only the pages of the characters
        // met are ever touched.
        auto* table = static_cast<std::uint16_t*>(std::calloc(0x10000, sizeof(std::uint16_t)));
        if (!table) throw std::bad_alloc();
        return table;
    }

    struct Free {
        void operator()(std::uint16_t* table) const { std::free(table); }
    };
    std::unique_ptr<std::uint16_t[], Free> bytes_{ClearedTable()};
    std::unique_ptr<detail::SystemEncoder> system_;
};

Cp932Memo& ThreadMemo() {
    thread_local Cp932Memo memo;
    return memo;
}

// ASCII other than the line breaks and NUL goes over as it is.
constexpr bool IsPlainAscii(char32_t unit) {
    return unit < 0x80 && unit != U'\r' && unit != U'\n' && unit != 0;
}
constexpr char32_t UnitValue(char unit) {
    return static_cast<unsigned char>(unit);
}
constexpr char32_t UnitValue(char16_t unit) {
    return unit;
}

class Encoder {
public:
    explicit Encoder(std::size_t sizeHint, bool reportInvalid) : reportInvalid_(reportInvalid) {
        result_.Text.reserve(sizeHint);
    }

    template <class Text, class Read>
    EncodeResult Run(Text text, Read read) {
        Cp932Memo* memo = nullptr;
        for (std::size_t pos = 0; pos < text.size();) {
            // Runs of plain ASCII in one go: most lists are mostly ASCII.
            std::size_t plain = pos;
            if constexpr (std::is_same_v<typename Text::value_type, char>) {
                // Whole words of printable ASCII, then a tab or other control byte on its own.
                for (;;) {
                    plain = detail::SkipPrintableAsciiWords(text, plain);
                    if (plain == text.size() || !IsPlainAscii(UnitValue(text[plain]))) break;
                    ++plain;
                }
            } else {
                while (plain < text.size() && IsPlainAscii(UnitValue(text[plain]))) ++plain;
            }
            if (plain > pos) {
                previous_ = UnitValue(text[plain - 1]);
                accentDropped_ = false;
                std::string& out = Out();
                if constexpr (std::is_same_v<typename Text::value_type, char>) {
                    out.append(text.data() + pos, plain - pos);
                    pos = plain;
                } else {
                    for (; pos < plain; ++pos) out += static_cast<char>(text[pos]);
                }
                continue;
            }
            if constexpr (std::is_same_v<typename Text::value_type, char>) {
                // No combining accent is three bytes long in UTF-8.
                if (const char32_t codePoint = detail::ReadPlainThreeByteUtf8(text, pos); codePoint != 0) {
                    previous_ = codePoint;
                    accentDropped_ = false;
                    if (!memo) memo = &ThreadMemo();
                    Emit(memo->Bytes(codePoint), codePoint, pos);
                    pos += 3;
                    continue;
                }
            }
            const CodeUnitChar c = read(text, pos);
            const std::size_t at = pos;
            pos += c.Length;
            if (c.Valid && detail::IsCombiningAccent(c.CodePoint) &&
                (accentDropped_ || detail::TakesCombiningAccent(previous_))) {
                // Dropped, so that decomposed text comes out as precomposed does.
                Approximate(at, {});
                accentDropped_ = true;
                continue;
            }
            accentDropped_ = false;
            previous_ = c.Valid ? c.CodePoint : 0;
            if (!c.Valid) {
                if (reportInvalid_ && !result_.FirstInvalidOffset) result_.FirstInvalidOffset = at;
                Replace(at);
            } else if (c.CodePoint == 0) {
                // A SjisString never holds a zero byte.
                if (!result_.FirstZeroOffset) result_.FirstZeroOffset = at;
            } else if (c.CodePoint == U'\r') {
                Out() += "\r\n";
                if (pos < text.size() && text[pos] == '\n') ++pos;
            } else if (c.CodePoint == U'\n') {
                Out() += "\r\n";
            } else if (c.CodePoint < 0x80) {
                Out() += static_cast<char>(c.CodePoint);
            } else if (c.CodePoint < 0x10000) {
                if (!memo) memo = &ThreadMemo();
                Emit(memo->Bytes(c.CodePoint), c.CodePoint, at);
            } else if (const auto approximation = detail::MapApproximation(c.CodePoint)) {
                Approximate(at, *approximation);
            } else {
                if (!memo) memo = &ThreadMemo();
                if (!memo->EncodeSupplementary(c.CodePoint, Out())) Replace(at);
            }
        }
        Out();
        return std::move(result_);
    }

private:
    // The text, with the gathered bytes in it.
    std::string& Out() {
        result_.Text.append(pending_.data(), pendingSize_);
        pendingSize_ = 0;
        return result_.Text;
    }

    // Gathers the bytes of characters that follow each other: an append per
    // character would cost more than its look-up.
    void Put(std::uint16_t bytes) {
        if (pendingSize_ + 2 > pending_.size()) Out();
        if (bytes > 0xFF) pending_[pendingSize_++] = static_cast<char>(bytes >> 8);
        pending_[pendingSize_++] = static_cast<char>(bytes & 0xFF);
    }

    void Emit(std::uint16_t bytes, char32_t codePoint, std::size_t offset) {
        if (bytes == Cp932Memo::kLacking) {
            Replace(offset);
        } else if (bytes == Cp932Memo::kApproximated) {
            Approximate(offset, *detail::MapApproximation(codePoint));
        } else {
            Put(bytes);
        }
    }

    void Approximate(std::size_t offset, std::string_view text) {
        if (result_.ApproximatedCount++ == 0) result_.FirstApproximatedOffset = offset;
        Out() += text;
    }

    void Replace(std::size_t offset) {
        if (result_.ReplacedCount++ == 0) result_.FirstReplacedOffset = offset;
        Out() += '?';
    }

    EncodeResult result_;
    bool reportInvalid_;
    // The character before, for a combining accent that follows it.
    char32_t previous_ = 0;
    bool accentDropped_ = false;
    std::array<char, 256> pending_;
    std::size_t pendingSize_ = 0;
};

}  // namespace

EncodeResult EncodeUtf16(std::u16string_view text) {
    return Encoder(text.size(), false).Run(text, detail::ReadUtf16);
}

EncodeResult EncodeUtf8(std::string_view text) {
    return Encoder(text.size(), true).Run(text, detail::ReadUtf8);
}

}  // namespace velkaro
