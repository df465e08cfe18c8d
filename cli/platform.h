#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the command-line converter needs of the system, one file per platform.
namespace velkaro::cli {

// The arguments after the program name, as UTF-8.
std::vector<std::string> ReadArguments(int argc, char** argv);

// Standard input and output carry bytes: no line-break translation.
void UseBinaryStreams();

// One line of UTF-8 text on standard error.
void WriteErrorLine(std::string_view utf8);

}  // namespace velkaro::cli
