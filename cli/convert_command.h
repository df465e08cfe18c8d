#pragma once

#include <string>
#include <vector>

namespace velkaro::cli {

enum ExitStatus : int { kExitDone = 0, kExitWriteFailed = 1, kExitBadInput = 2 };

// The whole program after the platform has handed over its arguments.
int RunConvert(const std::vector<std::string>& arguments);

}  // namespace velkaro::cli
