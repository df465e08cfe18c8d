// Stands in for the mail program and the web browser: registered as their
// handler, it writes how it was started to record_command_line.txt beside
// itself. First line: the command line as received; then one argument per
// line. UTF-8, LF line ends.
#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/windows_platform/win_strings.h"

namespace {

using velkaro::test::OwnPath;
using velkaro::test::Utf8;

std::filesystem::path OwnDirectory() {
    return std::filesystem::path(OwnPath()).parent_path();
}

}  // namespace

int main() {
    const wchar_t* commandLine = GetCommandLineW();
    std::string record = Utf8(commandLine) + "\n";
    int count = 0;
    if (wchar_t** args = CommandLineToArgvW(commandLine, &count)) {
        for (int i = 1; i < count; ++i) record += Utf8(args[i]) + "\n";
        LocalFree(args);
    }

    // Written whole under another name first: the script waits for the file
    // to appear and must never read half of it.
    const std::filesystem::path directory = OwnDirectory();
    const std::filesystem::path partial = directory / L"record_command_line.part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << record;
        if (!out.flush()) return 1;
    }
    std::error_code error;
    std::filesystem::rename(partial, directory / L"record_command_line.txt", error);
    return error ? 1 : 0;
}
