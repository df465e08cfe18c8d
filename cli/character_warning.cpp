#include "cli/character_warning.h"

namespace velkaro::cli {

std::optional<std::string> CharacterWarning(const EncodeResult& result, std::string_view name,
                                            const DescribeOffset& describe) {
    const auto count = [](std::size_t n) { return std::to_string(n) + (n == 1 ? " character" : " characters"); };
    const std::string approximated =
        "approximated (e for e-acute, ss for sharp s), the first at " + describe(result.FirstApproximatedOffset);
    const std::string replaced = "written as '?', the first at " + describe(result.FirstReplacedOffset);
    const std::string lacking = " of " + std::string(name) + " not in code page 932";
    if (result.ApproximatedCount > 0 && result.ReplacedCount > 0)
        return count(result.ApproximatedCount + result.ReplacedCount) + lacking + ": " +
               std::to_string(result.ApproximatedCount) + " " + approximated + "; " +
               std::to_string(result.ReplacedCount) + " " + replaced;
    if (result.ApproximatedCount > 0) return count(result.ApproximatedCount) + lacking + " " + approximated;
    if (result.ReplacedCount > 0) return count(result.ReplacedCount) + lacking + " " + replaced;
    return std::nullopt;
}

}  // namespace velkaro::cli
