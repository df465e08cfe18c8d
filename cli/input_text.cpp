#include "cli/input_text.h"

#include <cstring>

#include "cli/character_warning.h"
#include "text/codec.h"

namespace velkaro::cli {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string Plural(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

SjisString NormalizeCp932(std::string&& bytes) {
    // Most lists already have CR LF everywhere: check that first, without a copy.
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    bool normal = std::memchr(begin, '\0', bytes.size()) == nullptr;
    for (const char* cr = begin; normal;) {
        cr = static_cast<const char*>(std::memchr(cr, '\r', static_cast<std::size_t>(end - cr)));
        if (!cr) break;
        normal = cr + 1 < end && cr[1] == '\n';
        cr += 2;
    }
    for (const char* lf = begin; normal;) {
        lf = static_cast<const char*>(std::memchr(lf, '\n', static_cast<std::size_t>(end - lf)));
        if (!lf) break;
        normal = lf > begin && lf[-1] == '\r';
        ++lf;
    }
    if (normal) return std::move(bytes);

    SjisString text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char byte = bytes[i];
        if (byte == '\0') continue;
        if (byte == '\r' || byte == '\n') {
            text += "\r\n";
            if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        text += byte;
    }
    return text;
}

InputText ReadInputText(std::string&& inputBytes, InputEncoding encoding, std::string_view name) {
    InputText input;
    if (encoding == InputEncoding::Cp932) {
        input.Text = NormalizeCp932(std::move(inputBytes));
        return input;
    }

    std::string_view bytes = inputBytes;
    std::size_t skipped = 0;
    if (bytes.starts_with(kUtf8ByteOrderMark)) {
        skipped = kUtf8ByteOrderMark.size();
        bytes.remove_prefix(skipped);
    }
    EncodeResult result = EncodeUtf8(bytes);
    if (result.FirstInvalidOffset) {
        const TextPosition where = PositionOfOffset(bytes, *result.FirstInvalidOffset);
        throw InputError(std::string(name) + " is not valid UTF-8 at byte offset " +
                         std::to_string(*result.FirstInvalidOffset + skipped) + " (line " + std::to_string(where.Line) +
                         ", column " + std::to_string(where.Column) +
                         "); for code page 932 input use --input-encoding cp932");
    }
    input.Warning = CharacterWarning(result, name, [bytes](std::size_t offset) {
        const TextPosition where = PositionOfOffset(bytes, offset);
        return "line " + std::to_string(where.Line) + ", column " + std::to_string(where.Column);
    });
    input.Text = std::move(result.Text);
    return input;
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
