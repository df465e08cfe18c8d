#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/argument_parser.h"
#include "cli/line_block_reader.h"
#include "core/sjis.h"
#include "text/codec.h"

namespace velkaro::cli {

// Bad input: the message names what and where.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Characters of one kind that the encoder reported, over the whole input:
// how many, and where the first one is.
struct CharacterTally {
    std::size_t Count = 0;
    TextPosition First;  // meaningful when Count > 0

    // Adds `count` characters, the first of them at `first` (asked only when
    // this is the first time any are added).
    template <class FirstPosition>
    void Add(std::size_t count, FirstPosition&& first) {
        if (count == 0) return;
        if (Count == 0) First = first();
        Count += count;
    }
};

// What reading the input found that deserves a warning.
struct InputReport {
    CharacterTally Approximated;
    CharacterTally Replaced;
    // Lines longer than kMaxLineBytes, cut to that; First.Line is the first.
    CharacterTally CutLines;
};

// Warnings for the user, one line each, about INPUT named `name`.
std::vector<std::string> InputWarnings(const InputReport& report, std::string_view name);

// Turns INPUT, block by block, into code page 932 with CR LF line breaks.
// Every block must start at the start of a line (LineBlockReader's blocks).
class InputDecoder {
public:
    // `name` says where the bytes come from, for the messages. With
    // `foldToHalfWidth` the text is also folded (FoldToHalfWidth), in the
    // pass that checks code page 932 input.
    InputDecoder(InputEncoding encoding, std::string name, bool foldToHalfWidth = false);

    // The block as code page 932; valid until the next call. `offset` is where
    // the block starts in the input and `linesBefore` how many lines come
    // before it, for the messages. Throws InputError for input that is not
    // valid in its encoding, naming the first bad byte.
    std::string_view Decode(std::string_view block, std::uint64_t offset, std::size_t linesBefore);

    // `decoded`, what Decode last returned, as a string of its own: moved out
    // of the decoder where it holds it, so that a whole input is not held
    // twice, else copied.
    SjisString TakeText(std::string_view decoded);

    // Throws the InputError that Decode would for bad input in the block,
    // without decoding it.
    void Check(std::string_view block, std::uint64_t offset, std::size_t linesBefore) const;

    // Throws the InputError for UTF-16, which neither encoding reads, naming
    // its byte order: `head` is the input's first kUtf16HeadBytes (or all of
    // a shorter one), so that the answer does not depend on the blocks.
    void CheckHead(std::string_view head) const;

    const InputReport& Report() const { return report_; }

private:
    void RefuseUtf16(std::string_view head) const;
    // Throws the InputError for the zero byte at `zero` in the block: no
    // list holds one (the rule of text/text_file.h).
    [[noreturn]] void RefuseZeroByte(std::string_view block, std::size_t zero, std::uint64_t offset,
                                     std::size_t linesBefore) const;

    InputEncoding encoding_;
    std::string name_;
    bool fold_;
    SjisString text_;
    SjisString folded_;
    InputReport report_;
};

// The longest part of `line`, at most `length` bytes, that ends between two
// characters in `encoding`; `line` holds more than `length` bytes.
CharacterCut CutFor(InputEncoding encoding);

// LF, CR LF and a lone CR as CR LF, and no zero bytes (InputDecoder refuses
// them first): `bytes` itself when it is so already, else `scratch` filled
// with the result. Neither CR nor LF can
// be the second byte of a double-byte character, so this works byte-wise.
std::string_view NormalizeCp932(std::string_view bytes, SjisString& scratch);

// An option's UTF-8 text in code page 932; throws InputError when it is not
// valid UTF-8, holds a line break or is longer than `maxBytes`.
SjisString EncodeOptionText(std::string_view option, std::string_view value, std::size_t maxBytes,
                            std::optional<std::string>& warning);

}  // namespace velkaro::cli
