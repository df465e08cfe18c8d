#include "cli/input_text.h"

#include <cstring>

#include "text/codec.h"

namespace velkaro::cli {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string Plural(std::size_t count, std::string_view noun) {
    return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

SjisString NormalizeCp932(std::string_view bytes) {
    SjisString text;
    text.reserve(bytes.size() + bytes.size() / 16);
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Copy the plain stretch up to the next CR, LF or zero byte in one go.
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != '\0') ++end;
        text.append(bytes.data() + start, end - start);
        if (end == bytes.size()) break;
        if (bytes[end] == '\0') {
            start = end + 1;
            continue;
        }
        text += "\r\n";
        start = end + 1;
        if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return text;
}

InputText ReadInputText(std::string_view bytes, InputEncoding encoding, std::string_view name) {
    InputText input;
    if (encoding == InputEncoding::Cp932) {
        input.Text = NormalizeCp932(bytes);
        return input;
    }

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
                         ", column " + std::to_string(where.Column) + "); for code page 932 input use --input-encoding cp932");
    }
    if (result.ReplacedCount > 0) {
        const TextPosition where = PositionOfOffset(bytes, result.FirstReplacedOffset);
        input.Warning = Plural(result.ReplacedCount, "character") + " of " + std::string(name) +
                        " not in code page 932 written as '?', the first at line " + std::to_string(where.Line) +
                        ", column " + std::to_string(where.Column);
    }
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
    if (result.ReplacedCount > 0) {
        const TextPosition where = PositionOfOffset(value, result.FirstReplacedOffset);
        warning = Plural(result.ReplacedCount, "character") + " of " + std::string(option) +
                  " not in code page 932 written as '?', the first at column " + std::to_string(where.Column);
    }
    return std::move(result.Text);
}

}  // namespace velkaro::cli
