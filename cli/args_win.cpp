#include <atomic>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include "cli/platform.h"

namespace velkaro::cli {
namespace {

std::string WideToUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size - 1));
    return utf8;
}

// The console's events as the signals they stand for: the console closing,
// a logoff or a shutdown hang up.
int SignalOf(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
        return SIGINT;
    case CTRL_BREAK_EVENT:
        return SIGBREAK;
    default:
        return 1;  // SIGHUP
    }
}

HANDLE mainThread = nullptr;
std::atomic<bool> armed{false};
std::atomic<int> interruption{0};

// Runs on a thread of its own. The temporary is open on the main thread and
// Windows removes no open file, so the main thread is told to stop (its
// read cut short), removes the file as it unwinds and ends the program.
BOOL WINAPI OnConsoleEvent(DWORD event) {
    if (!armed) return FALSE;  // nothing to remove: the usual end
    interruption = SignalOf(event);
    CancelSynchronousIo(mainThread);
    // The program ends when the main thread is done; should it not get
    // there (Windows ends a closing console's programs after 5 s), end here.
    WaitForSingleObject(mainThread, 4000);
    ExitProcess(static_cast<UINT>(128 + interruption));
}

}  // namespace

// main's char** comes through the ANSI code page without best fit, so a wave
// dash in a title would arrive as '?': take the UTF-16 command line instead.
std::vector<std::string> ReadArguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wide) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(WideToUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}

void UseBinaryStreams() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

void RemoveOnInterrupt(const std::vector<std::filesystem::path>& temporaries) {
    bool any = false;
    for (const std::filesystem::path& path : temporaries) any = any || !path.empty();
    if (mainThread == nullptr && any) {
        DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &mainThread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS);
        SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
    }
    armed = any;
}

InterruptionsHeld::InterruptionsHeld() = default;
InterruptionsHeld::~InterruptionsHeld() = default;

int Interruption() {
    return interruption;
}

// A console shows UTF-16 whatever its code page; a pipe or file gets UTF-8.
void WriteErrorLine(std::string_view utf8) {
    HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::string line(utf8);
        line += '\n';
        const int size = MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), nullptr, 0);
        if (size > 0) {
            std::wstring wide(static_cast<std::size_t>(size), L'\0');
            MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), wide.data(), size);
            DWORD written = 0;
            if (WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr)) return;
        }
    }
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
}

}  // namespace velkaro::cli
