#include "link/strip_placeholder.h"

#include <string_view>

namespace velkaro {

namespace {

bool EraseWithByteBefore(std::string& command, std::string_view placeholder) {
    const auto at = command.find(placeholder);
    if (at == std::string::npos) return false;
    const auto from = at == 0 ? 0 : at - 1;
    command.erase(from, at + placeholder.size() - from);
    return true;
}

}  // namespace

std::string StripPlaceholder(std::string command) {
    // Byte-wise is safe here: '"', '%' and '1' are never trail bytes in code
    // page 932 (trail bytes start at 0x40).
    if (!EraseWithByteBefore(command, "\"%1\"")) EraseWithByteBefore(command, "%1");
    return command;
}

}  // namespace velkaro
