/*
 * Words the warning about characters that code page 932 lacks. The overload for an EncodeResult
 * turns its counts and offsets into LackingCharacters and hands them to the other, which picks the
 * sentence.
 */
#include "cli/character_warning.h"

namespace velkaro::cli {

std::optional<std::string> CharacterWarning(std::string_view name, const LackingCharacters& approximated,
                                            const LackingCharacters& replaced) {
    // Only the leading count needs a singular form.
    const auto count = [](std::size_t n) {
        return std::to_string(n) + (n == 1 ? " character" : " characters");
    };
    // Both phrases are built up front, even for a count of zero, where First may be empty; the
    // tests below decide which are used.
    const std::string approximatedText =
        "approximated (e for e-acute, ss for sharp s), the first at " + approximated.First;
    const std::string replacedText = "written as '?', the first at " + replaced.First;
    const std::string lacking = " of " + std::string(name) + " not in code page 932";
    // Both kinds share one sentence that opens with the sum: 2 approximated and 1 replaced start
    // with "3 characters", then give 2 and 1.
    if (approximated.Count > 0 && replaced.Count > 0)
        return count(approximated.Count + replaced.Count) + lacking + ": " + std::to_string(approximated.Count) + " " +
               approximatedText + "; " + std::to_string(replaced.Count) + " " + replacedText;
    if (approximated.Count > 0) return count(approximated.Count) + lacking + " " + approximatedText;
    if (replaced.Count > 0) return count(replaced.Count) + lacking + " " + replacedText;
    return std::nullopt;
}

std::optional<std::string> CharacterWarning(const EncodeResult& result, std::string_view name,
                                            const DescribeOffset& describe) {
    // With a count of zero the offset marks no character, so describe is not called.
    const auto lacking = [&](std::size_t n, std::size_t first) {
        return n == 0 ? LackingCharacters{} : LackingCharacters{n, describe(first)};
    };
    return CharacterWarning(name, lacking(result.ApproximatedCount, result.FirstApproximatedOffset),
                            lacking(result.ReplacedCount, result.FirstReplacedOffset));
}

}  // namespace velkaro::cli
