#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "cli/argument_parser.h"
#include "cli/input_text.h"
#include "cli/line_block_reader.h"
#include "core/cdtext_capacity.h"
#include "core/converter.h"

namespace velkaro::cli {

// Takes the file's bytes as they are made; throws to stop the conversion.
using WriteBytes = std::function<void(std::string_view bytes)>;

// A block this size keeps the whole round of a block (read, decode, fold,
// convert, write) inside the processor's caches.
inline constexpr std::size_t kDefaultBlockSize = 64 * 1024;

struct ListConversion {
    ConversionOptions Options;
    InputEncoding Encoding = InputEncoding::Utf8;
    // Where the list comes from, for the messages.
    std::string InputName;
    std::size_t BlockSize = kDefaultBlockSize;
};

// Converts the list that `read` yields, a block at a time, and hands `write`
// the bytes that a save of the unedited result box writes, as they are made:
// memory stays the same whatever the size of the list. Throws InputError for
// bad input; what was written before it stays written. `counter`, when given,
// counts the CD-TEXT that the lines need, as they are saved.
InputReport ConvertList(const ListConversion& conversion, const ReadBytes& read, const WriteBytes& write,
                        CdTextPackCounter* counter = nullptr);

}  // namespace velkaro::cli
