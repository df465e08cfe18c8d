// Stands in for the mail program and the web browser: registered as their
// handler, it writes how it was started to record_command_line.txt beside
// itself. First line: the command line as received; then one argument per
// line. UTF-8, LF line ends.
#include <windows.h>
#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string Utf8(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size - 1));
    return out;
}

std::filesystem::path OwnDirectory()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return std::filesystem::path(path).parent_path();
}

}  // namespace

int main()
{
    const wchar_t* commandLine = GetCommandLineW();
    std::string record = Utf8(commandLine) + "\n";
    int count = 0;
    if (wchar_t** args = CommandLineToArgvW(commandLine, &count)) {
        for (int i = 1; i < count; ++i)
            record += Utf8(args[i]) + "\n";
        LocalFree(args);
    }

    // Written whole under another name first: the script waits for the file
    // to appear and must never read half of it.
    const std::filesystem::path directory = OwnDirectory();
    const std::filesystem::path partial = directory / L"record_command_line.part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << record;
        if (!out.flush())
            return 1;
    }
    std::error_code error;
    std::filesystem::rename(partial, directory / L"record_command_line.txt", error);
    return error ? 1 : 0;
}
