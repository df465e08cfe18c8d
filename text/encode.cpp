#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

class Encoder {
public:
    explicit Encoder(std::size_t sizeHint, bool reportInvalid) : reportInvalid_(reportInvalid) {
        result_.Text.reserve(sizeHint);
    }

    template <class Text, class Read>
    EncodeResult Run(Text text, Read read) {
        for (std::size_t pos = 0; pos < text.size();) {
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
            std::optional<std::string_view> approximation;
            if (c.Valid && c.CodePoint >= 0x80) approximation = detail::MapApproximation(c.CodePoint);
            if (c.Valid && c.CodePoint >= 0x80 && !IsRefused(c.CodePoint) && detail::MapWebText(c.CodePoint).empty() &&
                !approximation) {
                // Batched, so the system converts long runs in one call.
                runOffsets_.push_back(at);
                if (c.CodePoint >= 0x10000) runOffsets_.push_back(at);
                detail::AppendUtf16(run_, c.CodePoint);
                continue;
            }
            Flush();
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
            } else if (approximation) {
                Approximate(at, *approximation);
            } else {
                Replace(at);
            }
        }
        Flush();
        return std::move(result_);
    }

private:
    void Replace(std::size_t offset) {
        if (result_.ReplacedCount++ == 0) result_.FirstReplacedOffset = offset;
        result_.Text += '?';
    }

    void Approximate(std::size_t offset, std::string_view text) {
        if (result_.ApproximatedCount++ == 0) result_.FirstApproximatedOffset = offset;
        result_.Text += text;
    }

    void Flush() {
        std::size_t done = 0;
        while (done < run_.size()) {
            done += system_.Encode(std::u16string_view(run_).substr(done), result_.Text);
            if (done >= run_.size()) break;
            Replace(runOffsets_[done]);
            done += detail::ReadUtf16(run_, done).Length;
        }
        run_.clear();
        runOffsets_.clear();
    }

    EncodeResult result_;
    bool reportInvalid_;
    // The character before, for a combining accent that follows it.
    char32_t previous_ = 0;
    bool accentDropped_ = false;
    detail::SystemEncoder system_;
    std::u16string run_;
    std::vector<std::size_t> runOffsets_;  // input offset of each unit of run_
};

}  // namespace

EncodeResult EncodeUtf16(std::u16string_view text) {
    return Encoder(text.size(), false).Run(text, detail::ReadUtf16);
}

EncodeResult EncodeUtf8(std::string_view text) {
    return Encoder(text.size(), true).Run(text, detail::ReadUtf8);
}

}  // namespace velkaro
