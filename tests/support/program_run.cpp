#include "tests/support/program_run.h"

#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include "tests/support/temp_dir.h"
#include "tests/support/utf8.h"

namespace velkaro::test {
namespace {

#ifdef _WIN32
// The C runtime's rule: backslashes escape only when a quote follows, so a
// path ending in one (a folder with its separator) must not eat the quote.
std::string Quote(const std::string& argument) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}
const char* const kNullDevice = "NUL";
#else
std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}
const char* const kNullDevice = "/dev/null";
#endif

int RunShell(const std::string& command) {
#ifdef _WIN32
    // cmd.exe strips the outermost quotes; the command line is UTF-8 here and
    // the ANSI entry point could not carry every character.
    const std::string wrapped = "\"" + command + "\"";
    const int size = MultiByteToWideChar(CP_UTF8, 0, wrapped.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, wrapped.c_str(), -1, wide.data(), size);
    // -1 is the runtime's "could not start the command interpreter", never a
    // status of ours; Wine under a parallel test load now and then gives it
    // once, so the command is tried again.
    int status = _wsystem(wide.c_str());
    if (status == -1) status = _wsystem(wide.c_str());
    return status;
#else
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace

ProgramRun RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& scratch, const RunSettings& settings) {
    const std::filesystem::path out = scratch / "stdout.bin";
    const std::filesystem::path err = scratch / "stderr.txt";
    std::string command;
    if (settings.WorkingFolder) {
#ifdef _WIN32
        command = "cd /d " + Quote(PathText(*settings.WorkingFolder)) + " && ";
#else
        command = "cd " + Quote(PathText(*settings.WorkingFolder)) + " && ";
#endif
    }
    command += Quote(PathText(program));
    for (const std::string& argument : arguments) command += " " + Quote(argument);
    command += " < " + (settings.Input ? Quote(PathText(*settings.Input)) : std::string(kNullDevice));
    command += " > " + (settings.OutputDevice.empty() ? Quote(PathText(out)) : settings.OutputDevice);
    command += " 2> " + Quote(PathText(err));

    ProgramRun run;
    run.ExitStatus = RunShell(command);
    if (settings.OutputDevice.empty()) run.Out = ReadFileBytes(out);
    run.Err = ReadFileBytes(err);
    return run;
}

}  // namespace velkaro::test
