#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "text/codec.h"

namespace velkaro::cli {

// Characters of one kind that code page 932 lacks: how many, and where the
// first of them is, as a message says it ("line 2, column 7").
struct LackingCharacters {
    std::size_t Count = 0;
    std::string First;
};

// The warning about characters of `name` that code page 932 lacks: how many
// were written as their closest text and how many as '?', and where the
// first of each is. Nothing when there were none.
std::optional<std::string> CharacterWarning(std::string_view name, const LackingCharacters& approximated,
                                            const LackingCharacters& replaced);

// How a position in the encoded text reads in a message: "column 7" for an
// option.
using DescribeOffset = std::function<std::string(std::size_t offset)>;

// The same for one encoded text.
std::optional<std::string> CharacterWarning(const EncodeResult& result, std::string_view name,
                                            const DescribeOffset& describe);

}  // namespace velkaro::cli
