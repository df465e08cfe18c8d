#include <cstdio>

#include "cli/platform.h"

namespace velkaro::cli {

std::vector<std::string> ReadArguments(int argc, char** argv) {
    return {argv + 1, argv + argc};
}

void UseBinaryStreams() {}

void WriteErrorLine(std::string_view utf8) {
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace velkaro::cli
