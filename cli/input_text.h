#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "core/sjis.h"

namespace velkaro::cli {

// Bad input: the message names what and where.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct InputText {
    SjisString Text;
    // A warning about characters code page 932 lacks, when there were any.
    std::optional<std::string> Warning;
};

// INPUT's bytes as code page 932 with CR LF line breaks. `name` says where
// the bytes came from, for the messages. Throws InputError for UTF-8 input
// that is not valid UTF-8.
InputText ReadInputText(std::string&& bytes, InputEncoding encoding, std::string_view name);

// LF, CR LF and a lone CR as CR LF, and no zero bytes. Neither CR nor LF can
// be the second byte of a double-byte character, so this works byte-wise.
SjisString NormalizeCp932(std::string&& bytes);

// An option's UTF-8 text in code page 932; throws InputError when it is not
// valid UTF-8, holds a line break or is longer than `maxBytes`.
SjisString EncodeOptionText(std::string_view option, std::string_view value, std::size_t maxBytes,
                            std::optional<std::string>& warning);

}  // namespace velkaro::cli
