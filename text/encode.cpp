#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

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

// The system's answer for each character of the Basic Multilingual Plane,
// asked once per thread and character: a long text then costs a look-up per
// character rather than a system call. 0 is "not asked yet", 1 "code page
// 932 lacks it", anything else the code page 932 bytes (one byte, or lead
// byte times 256 plus trail byte). The system's table maps each character
// alone, so asking one at a time gives what a run would give.
class Cp932Memo {
public:
    // Appends the bytes of `codePoint` (below 0x10000) and returns true, or
    // returns false when code page 932 lacks it.
    bool Append(char32_t codePoint, std::string& out) {
        std::uint16_t& known = bytes_[codePoint];
        if (known == kNotAsked) known = Ask(codePoint);
        if (known == kLacking) return false;
        if (known > 0xFF) out += static_cast<char>(known >> 8);
        out += static_cast<char>(known & 0xFF);
        return true;
    }

private:
    static constexpr std::uint16_t kNotAsked = 0;
    static constexpr std::uint16_t kLacking = 1;

    std::uint16_t Ask(char32_t codePoint) {
        if (!system_) system_ = std::make_unique<detail::SystemEncoder>();
        const char16_t unit = static_cast<char16_t>(codePoint);
        std::string encoded;
        if (system_->Encode(std::u16string_view(&unit, 1), encoded) != 1 || encoded.empty() || encoded.size() > 2)
            return kLacking;
        const auto byte = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(encoded[i])); };
        return encoded.size() == 1 ? byte(0) : static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
    }

    std::array<std::uint16_t, 0x10000> bytes_{};
    std::unique_ptr<detail::SystemEncoder> system_;
};

// Made on the first character that needs it, so that a program that never
// meets one does not pay for clearing it.
Cp932Memo& ThreadMemo() {
    thread_local std::unique_ptr<Cp932Memo> memo;
    if (!memo) memo = std::make_unique<Cp932Memo>();
    return *memo;
}

// ASCII other than the line breaks and NUL goes over as it is.
constexpr bool IsPlainAscii(char32_t unit) { return unit < 0x80 && unit != U'\r' && unit != U'\n' && unit != 0; }
constexpr char32_t UnitValue(char unit) { return static_cast<unsigned char>(unit); }
constexpr char32_t UnitValue(char16_t unit) { return unit; }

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
            while (plain < text.size() && IsPlainAscii(UnitValue(text[plain]))) ++plain;
            if (plain > pos) {
                if constexpr (std::is_same_v<typename Text::value_type, char>) {
                    result_.Text.append(text.data() + pos, plain - pos);
                    pos = plain;
                } else {
                    for (; pos < plain; ++pos) result_.Text += static_cast<char>(text[pos]);
                }
                continue;
            }
            const CodeUnitChar c = read(text, pos);
            const std::size_t at = pos;
            pos += c.Length;
            if (!c.Valid) {
                if (reportInvalid_ && !result_.FirstInvalidOffset) result_.FirstInvalidOffset = at;
                Replace(at);
            } else if (c.CodePoint == 0) {
                // A SjisString never holds a zero byte.
            } else if (c.CodePoint == U'\r') {
                result_.Text += "\r\n";
                if (pos < text.size() && text[pos] == '\n') ++pos;
            } else if (c.CodePoint == U'\n') {
                result_.Text += "\r\n";
            } else if (c.CodePoint < 0x80) {
                result_.Text += static_cast<char>(c.CodePoint);
            } else if (const std::string_view mapped = detail::MapWebText(c.CodePoint); !mapped.empty()) {
                result_.Text += mapped;
            } else if (IsRefused(c.CodePoint)) {
                Replace(at);
            } else if (c.CodePoint < 0x10000) {
                if (!memo) memo = &ThreadMemo();
                if (!memo->Append(c.CodePoint, result_.Text)) Replace(at);
            } else if (!EncodeSupplementary(c.CodePoint)) {
                Replace(at);
            }
        }
        return std::move(result_);
    }

private:
    void Replace(std::size_t offset) {
        if (result_.ReplacedCount++ == 0) result_.FirstReplacedOffset = offset;
        result_.Text += '?';
    }

    // Beyond the memo's plane: asked of the system each time, as such
    // characters are rare and code page 932 has none of them.
    bool EncodeSupplementary(char32_t codePoint) {
        std::u16string pair;
        detail::AppendUtf16(pair, codePoint);
        detail::SystemEncoder system;
        return system.Encode(pair, result_.Text) == pair.size();
    }

    EncodeResult result_;
    bool reportInvalid_;
};

}  // namespace

EncodeResult EncodeUtf16(std::u16string_view text) {
    return Encoder(text.size(), false).Run(text, detail::ReadUtf16);
}

EncodeResult EncodeUtf8(std::string_view text) {
    return Encoder(text.size(), true).Run(text, detail::ReadUtf8);
}

}  // namespace velkaro
