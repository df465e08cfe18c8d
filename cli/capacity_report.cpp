/*
 * Puts a finished CD-TEXT count into words, either as warnings about exceeded limits or as the
 * full report; it counts nothing itself and prints nothing.
 */
#include "cli/capacity_report.h"

namespace velkaro::cli {

// The two limits are tested separately, so a list may earn both warnings, packs first. The texts
// carry no line end, since WriteErrorLine adds it.
std::vector<std::string> CapacityWarnings(const CdTextCapacity& capacity) {
    std::vector<std::string> warnings;
    // Reaching the limit exactly still fits. PacksWithRepetition is only mentioned: the warning
    // comes even if that smaller count would fit.
    if (capacity.Packs > kCdTextPackLimit) {
        warnings.push_back("the CD-TEXT needs " + std::to_string(capacity.Packs) + " packs, more than the " +
                           std::to_string(kCdTextPackLimit) + " a disc holds; a writer that stores a text equal to " +
                           "the previous track's as a TAB needs " + std::to_string(capacity.PacksWithRepetition) +
                           "; writers cut the text off or refuse to write it");
    }
    if (capacity.Tracks > kCdTrackLimit) {
        warnings.push_back("the list holds " + std::to_string(capacity.Tracks) + " tracks, more than the " +
                           std::to_string(kCdTrackLimit) + " a disc holds");
    }
    return warnings;
}

// Each line ends in '\n' here because PrintOut writes the text unchanged.
std::string CapacityReport(const CdTextCapacity& capacity) {
    return "CD-TEXT packs: " + std::to_string(capacity.Packs) + " of " + std::to_string(kCdTextPackLimit) + " (" +
           std::to_string(capacity.PacksWithRepetition) + " with repeated texts stored as a TAB)\n" +
           "text bytes: " + std::to_string(capacity.TextBytes) + " (titles " + std::to_string(capacity.Titles.Bytes) +
           ", artists " + std::to_string(capacity.Performers.Bytes) + "; 12 to a pack)\n" +
           "tracks: " + std::to_string(capacity.Tracks) + " of " + std::to_string(kCdTrackLimit) + "\n";
}

}  // namespace velkaro::cli
