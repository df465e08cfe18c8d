#pragma once

#include <filesystem>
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

// From now on an interruption (SIGINT, SIGTERM, SIGHUP; on Windows Ctrl+C,
// Ctrl+Break or the console closing) removes the files `temporaries` before
// the program ends with the status 128 + the signal's number; empty paths
// remove nothing. The files must be the program's own to remove.
void RemoveOnInterrupt(const std::vector<std::filesystem::path>& temporaries);

// Holds interruptions back while it lives, so that one arriving while a
// temporary file is created is handled once RemoveOnInterrupt knows the file.
// Windows needs none: there the program removes the file as it unwinds.
class InterruptionsHeld {
public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;
};

// On Windows: the signal number of an interruption the program should end
// for, once it has cleaned up, or 0.
int Interruption();

}  // namespace velkaro::cli
