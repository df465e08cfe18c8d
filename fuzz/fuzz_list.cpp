// Raw bytes as a list read by velkaro-convert, in either encoding, through
// blocks of any size; the bytes are repeated so that lines run far past the
// 4096 bytes a line keeps. Checks that the block-wise conversion gives what the
// whole text gives, and (with -malloc_limit_mb) that no line, however long,
// makes the reader hold it whole.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "cli/input_text.h"
#include "cli/line_block_reader.h"
#include "cli/list_conversion.h"
#include "fuzz/property_check.h"

namespace velkaro::fuzz {
namespace {

// `bytes` over and over, `times` times, at most `chunk` bytes per read.
cli::ReadBytes Repeated(const std::string& bytes, std::size_t times, std::size_t chunk) {
    return [&bytes, times, chunk, at = std::size_t{0}](char* buffer, std::size_t size) mutable {
        const std::size_t total = bytes.size() * times;
        std::size_t count = std::min({size, chunk, total - at});
        for (std::size_t i = 0; i < count; ++i) buffer[i] = bytes[(at + i) % bytes.size()];
        at += count;
        return count;
    };
}

}  // namespace
}  // namespace velkaro::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace velkaro;
    using namespace velkaro::fuzz;
    FuzzedDataProvider data(bytes, size);
    cli::ListConversion conversion;
    conversion.Encoding = data.ConsumeBool() ? cli::InputEncoding::Cp932 : cli::InputEncoding::Utf8;
    conversion.Options.Language = data.ConsumeBool() ? CdTextLanguage::Japanese : CdTextLanguage::English;
    conversion.BlockSize = data.ConsumeIntegralInRange<std::size_t>(1, 3 * cli::kMaxLineBytes);
    const std::size_t chunk = data.ConsumeIntegralInRange<std::size_t>(1, 70000);
    const std::size_t times = data.ConsumeIntegralInRange<std::size_t>(1, 300);
    const std::string list = data.ConsumeRemainingBytesAsString();
    if (list.empty()) return 0;

    // What is written, as its length and a hash: a long line repeated makes
    // more than the memory bound allows to keep.
    struct Written {
        std::size_t Size = 0;
        std::uint64_t Hash = 0xCBF29CE484222325ULL;
        std::string End;
    };
    const auto convert = [&](std::size_t blockSize, std::size_t readSize) {
        cli::ListConversion with = conversion;
        with.BlockSize = blockSize;
        Written written;
        const cli::WriteBytes write = [&written](std::string_view block) {
            written.Size += block.size();
            for (const char byte : block)
                written.Hash = (written.Hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
        };
        try {
            const cli::InputReport report = cli::ConvertList(with, Repeated(list, times, readSize), write);
            written.End = std::to_string(report.CutLines.Count) + " cut, the first on line " +
                          std::to_string(report.CutLines.First.Line);
        } catch (const cli::InputError& error) {
            // What came before the bad byte depends on where the blocks end.
            written = Written{};
            written.End = error.what();
        }
        return written;
    };
    const Written blockWise = convert(conversion.BlockSize, chunk);
    const Written whole = convert(cli::kDefaultBlockSize, 1 << 20);
    Check(blockWise.End == whole.End, "the same end whatever the blocks");
    Check(blockWise.Size == whole.Size && blockWise.Hash == whole.Hash, "the same bytes whatever the blocks");
    return 0;
}
